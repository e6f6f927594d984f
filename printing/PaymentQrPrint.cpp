#include "printing/PaymentQrPrint.h"

#include "bank_export/PaymentQrCode.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "printing/PrintSurface.h"

namespace {

constexpr int kBialy = 0xFFFFFF;
constexpr int kCzarny = 0;

}  // namespace

QString klucz_kodu_qr(int uklad) { return QStringLiteral("kodqr%1").arg(uklad); }

bool kod_qr_na_formularzu(int uklad) {
  return czytaj_ini(QStringLiteral("wydruk"), klucz_kodu_qr(uklad), sciezka_ini()).trimmed() ==
         QLatin1String("1");
}

bool drukuj_kod_qr(PrintSurface& s, double x, double y, double bokKoduMm, const QString& tresc) {
  if (bokKoduMm < kMinBokKoduQrMm) return false;
  const QRectF kwadrat = kwadrat_ze_strefa_ciszy(tresc, QPointF(x, y), bokKoduMm);
  const QList<QRectF> prostokaty = prostokaty_kodu_qr(tresc, kwadrat.topLeft(), kwadrat.width());
  if (prostokaty.isEmpty()) return false;
  const int szerokosc = s.DrawWidth;
  const int styl = s.DrawStyle;
  s.DrawWidth = 1;
  s.DrawStyle = 0;
  s.Line(kwadrat.left(), kwadrat.top(), kwadrat.right(), kwadrat.bottom(), kBialy, PrintSurface::Box::BF);
  for (const QRectF& r : prostokaty)
    s.Line(r.left(), r.top(), r.right(), r.bottom(), kCzarny, PrintSurface::Box::BF);
  s.DrawWidth = szerokosc;
  s.DrawStyle = styl;
  return true;
}
