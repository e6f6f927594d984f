#include "collective/StatementPrint.h"

#include <QSqlRecord>

#include "domain/AppError.h"
#include "domain/Money.h"
#include "domain/TextUtils.h"
#include "printing/PrintJob.h"
#include "printing/PrintSurface.h"
#include "printing/PrintingClasses.h"
#include "printing/RunSurface.h"
#include "printing/SurfaceText.h"

namespace {

// Line unit in millimetres.
constexpr double kH = 2.8;
// Left edges of the columns' rules, relative to the origin.
constexpr double kPionowe[] = {-5, 2, 19, 85, 120, 155, 180};
// A preview page breaks below this position.
constexpr double kKoniecPodgladu = 250;

const QString kArial = QStringLiteral("Arial CE");
const QString kCourier = QStringLiteral("Courier new CE");

// The page header. The title and the period are in the colour current when
// it starts, the rest in the text colour.
void naglowek(PrintSurface& s, const StatementHeader& n, double X, double Y, int KolorTekstu,
              const Money& poczatkowe) {
  ustaw_czcionke(s, kArial, 12, true);
  drukuj_tekst(s, X + 1, Y + 2 * kH, QStringLiteral("RAPORT - OPERACJE NA KONTACH"));
  s.FontSize = 10;
  drukuj_tekst(s, X + 80, Y + 2 * kH,
               QStringLiteral("w okresie od: ") + data_krotka(n.data_od) + QStringLiteral(" do: ") +
                   data_krotka(n.data_do));
  s.FontSize = 7;
  drukuj_tekst(s, X + 1, Y + 7 * kH, QStringLiteral("Dla Konta: "));
  s.ForeColor = KolorTekstu;
  s.FontSize = 9;
  drukuj_tekst(s, X + 25, Y + 7 * kH, n.lk + QLatin1Char(' ') + n.nr_banku + QLatin1Char(' ') + n.rachunek);
  s.FontBold = false;
  drukuj_tekst(s, X + 1, Y + 9 * kH,
               QStringLiteral("Firma:       ") + n.nazwa + QLatin1Char(' ') + n.nazwa_cd);
  s.FontBold = true;
  drukuj_tekst(s, X + 120, Y + 12 * kH, QStringLiteral("SALDO POCZĄTKOWE: ") + poczatkowe.toText());
  const struct {
    double x;
    const char* tytul;
  } kolumny[] = {{-3, "LP"},      {4, "DATA"},     {21, "KONTRAHENT"},
                 {92, "WYPŁATY"}, {122, "WPLATY"}, {157, "SALDO"}};
  for (const auto& k : kolumny) drukuj_tekst(s, X + k.x, Y + 15 * kH, QString::fromUtf8(k.tytul));

  s.Line(X - 5, Y + 14 * kH, X + 180, Y + 14 * kH);
  for (const double x : kPionowe) s.Line(X + x, Y + 14 * kH, X + x, Y + 17 * kH);
  s.Line(X - 5, Y + 17 * kH, X + 180, Y + 17 * kH);
}

QString pole(const QSqlRecord& r, const QString& nazwa) { return r.value(nazwa).toString(); }

}  // namespace

void StatementPrint::DrukujZbiorowka(const PrintJob& zadanie, const PrintCopy& kopia,
                                     PrintSurface& printerk) {
  PrintSurface* s = &powierzchnia_przebiegu(printerk, kopia.PodgladCzyWydruk);
  const double X = kopia.rozX;
  const double Y = kopia.rozY;
  const StatementHeader& n = zadanie.statementHeader;
  // The balance runs as on the screen: from the starting balance when it
  // counts, from zero otherwise. The screen refuses a starting balance that
  // is no amount before printing; here it stops the run.
  const std::optional<Money> poczatkowe =
      n.czy_saldo_poczatkowe == -1 ? Money::parse(n.saldo_poczatkowe) : std::optional<Money>(Money());
  if (!poczatkowe) throw AppError(13, QStringLiteral("Niezgodność typów"));
  Money saldo = *poczatkowe;

  s->ScaleMode(6);
  s->DrawWidth = 2;
  ustaw_czcionke(*s, kArial, 5, false);
  s->ForeColor = kopia.KolorLini;
  naglowek(*s, n, X, Y, kopia.KolorTekstu, *poczatkowe);
  const QString kreska = QStringLiteral("-");

  const QList<QSqlRecord>& wiersze = zadanie.rows;
  if (wiersze.isEmpty()) return;
  int k = 0;
  for (qsizetype i = 0; i < wiersze.size(); ++i) {
    // A new page once the previous row went past the end of this one.
    if (kopia.PodgladCzyWydruk == 1) {
      if (s->CurrentY > s->ScaleHeight() - s->ScaleHeight() / 10) {
        s->NewPage();
        naglowek(*s, n, X, Y, kopia.KolorTekstu, *poczatkowe);
        k = 0;
      }
    } else if (s->CurrentY > kKoniecPodgladu) {
      s = &nastepna_strona_podgladu(*s);
      naglowek(*s, n, X, Y, kopia.KolorTekstu, *poczatkowe);
      k = 0;
    }

    const QSqlRecord& r = wiersze[i];
    const double gora = Y + (17 + 3 * k) * kH;
    const double dol = Y + (20 + 3 * k) * kH;
    const double y = Y + (18 + 3 * k) * kH;
    for (const double x : kPionowe) s->Line(X + x, gora, X + x, dol);
    s->Line(X - 5, dol, X + 180, dol);

    ustaw_czcionke(*s, kArial, 7, false);
    drukuj_tekst(*s, X - 3, y, QString::number(i + 1));
    drukuj_tekst(*s, X + 4, y, data_krotka(r.value(QStringLiteral("data")).toDate()));
    s->FontSize = 8;
    drukuj_tekst(*s, X + 21, y, pole(r, QStringLiteral("Kontrahent")).left(44));
    ustaw_czcionke(*s, kCourier, 8, false);
    const QString wyplata = pole(r, QStringLiteral("kwotawyplata"));
    const QString wplata = pole(r, QStringLiteral("kwotawplata"));
    if (wyplata != kreska) saldo -= Money::parseOrZero(wyplata);
    drukuj_tekst(*s, X + 85, y, wyrownaj_do_prawej(wyplata, 18));
    if (wplata != kreska) saldo += Money::parseOrZero(wplata);
    drukuj_tekst(*s, X + 120, y, wyrownaj_do_prawej(wplata, 18));
    drukuj_tekst(*s, X + 146, y, wyrownaj_do_prawej(saldo.toText(), 18));
    ustaw_czcionke(*s, kArial, 9, false);
    ++k;
  }

  // The totals row; the sums are the header's, not added up here.
  const double gora = Y + (17 + 3 * k) * kH;
  const double dol = Y + (20 + 3 * k) * kH;
  const double y = Y + (18 + 3 * k) * kH;
  for (const double x : {85.0, 120.0, 155.0, 180.0}) s->Line(X + x, gora, X + x, dol);
  s->Line(X + 85, dol, X + 180, dol);
  ustaw_czcionke(*s, kArial, 12, false);
  drukuj_tekst(*s, X + 40, y, QStringLiteral("SUMA : "));
  ustaw_czcionke(*s, kCourier, 8, true);
  drukuj_tekst(*s, X + 85, y, wyrownaj_do_prawej(n.suma_obciazen, 18));
  drukuj_tekst(*s, X + 116, y, wyrownaj_do_prawej(n.suma_wplywow, 20));
  drukuj_tekst(*s, X + 146, y, wyrownaj_do_prawej(saldo.toText(), 18));
  ustaw_czcionke(*s, kArial, 9, false);
}
