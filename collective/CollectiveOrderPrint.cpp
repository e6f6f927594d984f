#include "collective/CollectiveOrderPrint.h"

#include "collective/CollectiveState.h"
#include "core/TextUtils.h"
#include "printing/PrintSurface.h"
#include "printing/PrintingClasses.h"
#include "printing/RunSurface.h"

namespace {

// Line step in millimetres.
constexpr double kS = 2.8;

const QString kArial = QStringLiteral("Arial CE");
const QString kCourier = QStringLiteral("Courier new CE");

}  // namespace

void CollectiveOrderPrint::DrukujZbiorowka(const Kopia& kopia, PrintSurface& printerk) {
  PrintSurface& s = powierzchnia_przebiegu(printerk, kopia.PodgladCzyWydruk);
  const double X0 = kopia.rozX;
  const double Y0 = kopia.rozY;
  const NaglowekZbiorczego& n = stan_zbiorczego().zbiorczy_naglowek;
  const std::vector<PozycjaZbiorczego>& pozycje = stan_zbiorczego().zbiorcze_pozycje;

  s.ScaleMode(6);
  s.DrawWidth = 2;
  s.FontName = kArial;
  s.FontSize = 5;
  s.FontBold = false;
  s.ForeColor = kopia.KolorLini;

  const auto tekst = [&s](double x, double y, const QString& t, const QString& czcionka, double rozmiar,
                          bool gruba, int kolor) {
    s.FontName = czcionka;
    s.FontSize = rozmiar;
    s.FontBold = gruba;
    s.ForeColor = kolor;
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(t);
  };
  const int etykiety = kopia.KolorLini;
  const int dane = kopia.KolorTekstu;

  tekst(X0 + 1, Y0 + 2 * kS, QStringLiteral("ZBIORCZE POLECENIE"), kArial, 7, true, etykiety);
  tekst(X0 + 60, Y0 + 2 * kS, kopia.ostatnia ? QStringLiteral("D") : QStringLiteral("A"), kArial, 10, true,
        etykiety);
  tekst(X0 + 1, Y0 + 4 * kS, QStringLiteral("PRZELEWÓW z dn. "), kArial, 7, true, etykiety);
  tekst(X0 + 25, Y0 + 4 * kS, data_krotka(n.data), kArial, 7, true, dane);
  tekst(X0 + 1, Y0 + 6 * kS, QStringLiteral("Prosimy o wykonanie"), kArial, 7, false, etykiety);
  tekst(X0 + 1, Y0 + 7 * kS, QStringLiteral("załączonych poleceń"), kArial, 7, false, etykiety);
  tekst(X0 + 1, Y0 + 8 * kS, QStringLiteral("przelewów sztuk : "), kArial, 7, false, etykiety);
  tekst(X0 + 25, Y0 + 8 * kS, QString::number(n.liczba), kArial, 7, false, dane);
  tekst(X0 + 1, Y0 + 9 * kS, QStringLiteral("z naszego rachunku bankowego Nr."), kArial, 7, false, etykiety);
  tekst(X0 + 1, Y0 + 10 * kS, n.lk + QLatin1Char(' ') + n.nr_banku + QLatin1Char(' ') + n.rachunek, kCourier,
        8, true, dane);

  for (int i = 1; i <= n.liczba; ++i) {
    const double y = Y0 + 12 * kS + i * kS + 1.5;
    const std::size_t slot = static_cast<std::size_t>(i - 1);
    const QString kwota = slot < pozycje.size() ? pozycje[slot].kwota : QString();
    tekst(X0 + 20, y, wyrownaj_do_prawej(kwota, 20), kCourier, 8, true, dane);
    tekst(X0 + 2, y, wyrownaj_do_prawej(QString::number(i), 4), kCourier, 8, false, etykiety);
  }

  const double razem = Y0 + 15 * kS + (n.liczba + 1) * kS;
  tekst(X0 + 5, razem, QStringLiteral("RAZEM : "), kCourier, 8, true, etykiety);
  tekst(X0 + 20, razem, wyrownaj_do_prawej(n.suma, 20), kCourier, 8, true, dane);

  // The stamp and signature line moves down when the rows need the room.
  const int linia = n.liczba <= 30 ? 50 : n.liczba + 20;
  tekst(X0 + 1, Y0 + linia * kS, QString(43, QLatin1Char('.')), kCourier, 7, true, etykiety);
  tekst(X0 + 1, Y0 + (linia + 1) * kS, QStringLiteral("           (pieczęć i podpisy)             "),
        kCourier, 7, true, etykiety);

  s.ForeColor = etykiety;
  s.DrawWidth = 1;
  s.DrawStyle = 1;
  s.Line(X0 - 5, Y0, X0 - 5, Y0 + (linia + 3) * kS);
  if (kopia.ostatnia) s.Line(X0 + 64, Y0, X0 + 64, Y0 + (linia + 3) * kS);
  s.DrawStyle = 0;
}
