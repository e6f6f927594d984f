/*
 * Draws one copy of one page of the collective order, taking the header and lines from the shared
 * collective state, which must be filled beforehand. The page number in the copy counts from zero
 * and stays below liczba_stron(). All positions are millimetres from the copy's corner, mostly in
 * line steps of kS. The rows of the page decide where the total, the signature place and the
 * length of the cut lines fall.
 */
#include "collective/CollectiveOrderPrint.h"

#include "collective/CollectiveState.h"
#include "domain/TextUtils.h"
#include "printing/PrintSurface.h"
#include "printing/PrintingClasses.h"
#include "printing/RunSurface.h"

namespace {

// Line step in millimetres.
constexpr double kS = 2.8;

// The room for the recipient's name on a line, in millimetres: up to the
// first digit of the longest amount the bank forms take.
constexpr double kSzerokoscNazwy = 23;

const QString kArial = QStringLiteral("Arial CE");

// The longest start of the text that the surface's current font fits into
// the width.
QString przytnij_do_szerokosci(const PrintSurface& s, const QString& tekst, double szerokosc) {
  // Drops one character at a time from the end; an empty text stops the loop. The width depends on
  // the font set on the surface, so the caller sets it first.
  QString t = tekst;
  while (!t.isEmpty() && s.TextWidth(t) > szerokosc) t.chop(1);
  return t;
}
const QString kCourier = QStringLiteral("Courier new CE");

}  // namespace

int CollectiveOrderPrint::liczba_stron() {
  const int liczba = stan_zbiorczego().zbiorczy_naglowek.liczba;
  // Division rounded up: 70 lines give 1 page, 71 give (71 + 69) / 70 = 2. An order without lines
  // still takes one page.
  return qMax(1, (liczba + kWierszyStrony - 1) / kWierszyStrony);
}

void CollectiveOrderPrint::DrukujZbiorowka(const PrintCopy& kopia, PrintSurface& printerk) {
  // A further page begins with its first copy.
  if (kopia.strona > 0 && !kopia.ostatnia) {
    if (kopia.PodgladCzyWydruk == 1) {
      printerk.NewPage();
    } else {
      nastepna_strona_podgladu(strona_podgladu());
    }
  }
  PrintSurface& s = powierzchnia_przebiegu(printerk, kopia.PodgladCzyWydruk);
  const double X0 = kopia.rozX;
  const double Y0 = kopia.rozY;
  const CollectiveHeader& n = stan_zbiorczego().zbiorczy_naglowek;
  const std::vector<CollectiveItem>& pozycje = stan_zbiorczego().zbiorcze_pozycje;

  s.ScaleMode(6);
  s.DrawWidth = 2;
  s.FontName = kArial;
  s.FontSize = 5;
  s.FontBold = false;
  s.ForeColor = kopia.KolorLini;

  // Sets the font, colour and position for each text, so no text depends on what was drawn before
  // it.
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

  const int strony = liczba_stron();
  // Line numbers run on across pages: with 100 lines, the page with strona 1 starts at 71 and ends
  // at 100.
  const int pierwszy = kopia.strona * kWierszyStrony + 1;
  const int ostatni = qMin(n.liczba, pierwszy + kWierszyStrony - 1);
  for (int i = pierwszy; i <= ostatni; ++i) {
    const double y = Y0 + 12 * kS + (i - pierwszy + 1) * kS + 1.5;
    const std::size_t slot = static_cast<std::size_t>(i - 1);
    const QString kwota = slot < pozycje.size() ? pozycje[slot].kwota : QString();
    const QString kontrahent = slot < pozycje.size() ? pozycje[slot].kontrahent : QString();
    // Padded with spaces to 20 characters; in a fixed-width font this lines the amounts up on
    // their last digit.
    tekst(X0 + 20, y, wyrownaj_do_prawej(kwota, 20), kCourier, 8, true, dane);
    tekst(X0 + 2, y, wyrownaj_do_prawej(QString::number(i), 4), kCourier, 8, false, etykiety);
    // The recipient between the number and the amount's digits, cut to the
    // room there.
    if (!kontrahent.trimmed().isEmpty()) {
      // The font is set here because the name is measured before tekst sets its own; otherwise it
      // would be cut by the widths of the Courier number above.
      s.FontName = kArial;
      s.FontSize = 6;
      s.FontBold = false;
      tekst(X0 + 9.5, y, przytnij_do_szerokosci(s, kontrahent.trimmed(), kSzerokoscNazwy), kArial, 6, false,
            dane);
    }
  }

  // The total under the last line; the earlier pages say where it goes on.
  const int wiersze = ostatni - pierwszy + 1;
  const double razem = Y0 + 15 * kS + (wiersze + 1) * kS;
  // Pages count from zero, so the last one is strony - 1.
  if (kopia.strona == strony - 1) {
    tekst(X0 + 5, razem, QStringLiteral("RAZEM : "), kCourier, 8, true, etykiety);
    tekst(X0 + 20, razem, wyrownaj_do_prawej(n.suma, 20), kCourier, 8, true, dane);
  } else {
    tekst(X0 + 5, razem, QStringLiteral("c.d. na następnej stronie"), kArial, 7, false, etykiety);
  }

  // The stamp and signature line moves down when the rows need the room.
  const int linia = wiersze <= 30 ? 50 : wiersze + 20;
  // Up to 30 rows the line stays at step 50; 31 rows give 51 and a full page of 70 gives 90. The
  // total then stands at step 86, four steps above.
  tekst(X0 + 1, Y0 + linia * kS, QString(43, QLatin1Char('.')), kCourier, 7, true, etykiety);
  tekst(X0 + 1, Y0 + (linia + 1) * kS, QStringLiteral("           (pieczęć i podpisy)             "),
        kCourier, 7, true, etykiety);
  if (strony > 1) {
    tekst(X0 + 45, Y0 + (linia + 2) * kS, QStringLiteral("strona %1 z %2").arg(kopia.strona + 1).arg(strony),
          kArial, 6, false, etykiety);
  }

  s.ForeColor = etykiety;
  s.DrawWidth = 1;
  s.DrawStyle = 1;
  s.Line(X0 - 5, Y0, X0 - 5, Y0 + (linia + 3) * kS);
  // Each copy draws the cut line on its left; only the last one also needs one on its right.
  if (kopia.ostatnia) s.Line(X0 + 64, Y0, X0 + 64, Y0 + (linia + 3) * kS);
  // Back to the solid style, so that later drawing on the same surface does not inherit the
  // dashes.
  s.DrawStyle = 0;
}
