#include "bank_export/PaymentQrCode.h"

#include <qrencode.h>

#include <QPainter>
#include <memory>
#include <vector>

#include "bank_export/PaymentOrder.h"

namespace {

constexpr int kStrefaCiszy = 4;

QString pole(const QString& tekst, int maks) {
  QString t = tekst.simplified();
  t.replace(QLatin1Char('|'), QLatin1Char('/'));
  return t.left(maks);
}

// The modules of the code, row by row (true = dark), and its width.
struct Moduly {
  int bok = 0;
  std::vector<bool> ciemne;
  bool ciemny(int x, int y) const { return ciemne[static_cast<std::size_t>(y * bok + x)]; }
};

std::optional<Moduly> zakoduj_qr(const QString& tresc) {
  if (tresc.isEmpty() || tresc.size() > kMaksTresciKoduQr) return std::nullopt;
  const QByteArray utf8 = tresc.toUtf8();
  std::unique_ptr<QRcode, decltype(&QRcode_free)> kod(
      QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_L), &QRcode_free);
  if (!kod) return std::nullopt;
  Moduly m;
  m.bok = kod->width;
  m.ciemne.resize(static_cast<std::size_t>(m.bok) * static_cast<std::size_t>(m.bok));
  for (std::size_t i = 0; i < m.ciemne.size(); ++i) m.ciemne[i] = (kod->data[i] & 1) != 0;
  return m;
}

}  // namespace

bool waluta_kodu_qr(const QString& waluta) {
  const QString w = waluta.trimmed();
  return w.isEmpty() || w.compare(QLatin1String("PLN"), Qt::CaseInsensitive) == 0 ||
         w.compare(QStringLiteral("zł"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> tresc_kodu_qr(const QrCodeData& dane) {
  if (dane.kwotaGrosze < 0 || dane.kwotaGrosze > kMaksKwotaKoduQr) return std::nullopt;
  const QString rachunek = cyfry_rachunku(dane.rachunek);
  if (rachunek.size() != 26) return std::nullopt;
  QString nip = cyfry_rachunku(dane.nip);
  if (nip.size() != 10) nip.clear();
  const QStringList pola = {nip,
                            QStringLiteral("PL"),
                            rachunek,
                            QStringLiteral("%1").arg(dane.kwotaGrosze, 6, 10, QLatin1Char('0')),
                            pole(dane.nazwaOdbiorcy, 20),
                            pole(dane.tytul, 32),
                            QString(),
                            QString(),
                            QString()};
  return pola.join(QLatin1Char('|'));
}

QImage obraz_kodu_qr(const QString& tresc, int pikseleModulu) {
  const auto moduly = zakoduj_qr(tresc);
  if (!moduly || pikseleModulu < 1) return QImage();
  const int bok = (moduly->bok + 2 * kStrefaCiszy) * pikseleModulu;
  QImage obraz(bok, bok, QImage::Format_Grayscale8);
  obraz.fill(Qt::white);
  QPainter p(&obraz);
  for (int y = 0; y < moduly->bok; ++y) {
    for (int x = 0; x < moduly->bok; ++x) {
      if (moduly->ciemny(x, y)) {
        p.fillRect((x + kStrefaCiszy) * pikseleModulu, (y + kStrefaCiszy) * pikseleModulu, pikseleModulu,
                   pikseleModulu, Qt::black);
      }
    }
  }
  return obraz;
}

QList<QRectF> prostokaty_kodu_qr(const QString& tresc, const QPointF& lewyGorny, double bok) {
  const auto moduly = zakoduj_qr(tresc);
  if (!moduly) return {};
  const double modul = bok / (moduly->bok + 2 * kStrefaCiszy);
  QList<QRectF> prostokaty;
  for (int y = 0; y < moduly->bok; ++y) {
    for (int x = 0; x < moduly->bok;) {
      if (!moduly->ciemny(x, y)) {
        ++x;
        continue;
      }
      const int poczatek = x;
      while (x < moduly->bok && moduly->ciemny(x, y)) ++x;
      prostokaty.append(QRectF(lewyGorny.x() + (poczatek + kStrefaCiszy) * modul,
                               lewyGorny.y() + (y + kStrefaCiszy) * modul, (x - poczatek) * modul, modul));
    }
  }
  return prostokaty;
}

QRectF kwadrat_ze_strefa_ciszy(const QString& tresc, const QPointF& lewyGorny, double bokKodu) {
  const auto moduly = zakoduj_qr(tresc);
  if (!moduly) return {};
  const double strefa = bokKodu / moduly->bok * kStrefaCiszy;
  return {lewyGorny - QPointF(strefa, strefa), QSizeF(bokKodu + 2 * strefa, bokKodu + 2 * strefa)};
}

bool rysuj_kod_qr(QPainter& painter, const QPointF& lewyGorny, double bokKoduMm, const QString& tresc) {
  if (bokKoduMm < kMinBokKoduQrMm) return false;
  const QRectF kwadrat = kwadrat_ze_strefa_ciszy(tresc, lewyGorny, bokKoduMm);
  const QList<QRectF> prostokaty = prostokaty_kodu_qr(tresc, kwadrat.topLeft(), kwadrat.width());
  if (prostokaty.isEmpty()) return false;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.fillRect(kwadrat, Qt::white);
  for (const QRectF& r : prostokaty) painter.fillRect(r, Qt::black);
  painter.restore();
  return true;
}
