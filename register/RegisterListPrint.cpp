/*
 * Draws the register's list as a ruled table, page after page. The kind, the group's name and the
 * source of the rows come from the shared RegisterState, which has to be filled before drawing
 * starts. DrukujListe draws the header, then gives PagedRows a callback that draws one row, adds
 * its amount and opens a further page, header included, when the current one is full. A running
 * position in millimetres joins these steps: the header returns where the rows begin and each row
 * moves it down. The totals follow once reading has ended without an error.
 */
#include "register/RegisterListPrint.h"

#include <QDate>
#include <optional>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "domain/DateText.h"
#include "widgets/Messages.h"
#include "domain/Money.h"
#include "domain/TextUtils.h"
#include "printing/PrintSurface.h"
#include "printing/PrintingClasses.h"
#include "printing/RunSurface.h"
#include "printing/SurfaceText.h"
#include "register/DocumentListModel.h"
#include "register/RegisterRows.h"
#include "register/RegisterState.h"

namespace {

// Line unit in millimetres; a row takes two.
constexpr double kH = 2.8;
// The column rules, relative to the origin.
constexpr double kPionowe[] = {-5, 5, 24, 50, 106, 180};
// The ends of the horizontal rules. They equal the first and last value of kPionowe, so the frame
// closes at its corners; change them together.
constexpr double kLewa = -5;
constexpr double kPrawa = 180;
// A preview page (portrait) breaks below this position.
constexpr double kKoniecPodgladu = 260;
// How many characters of the counterparty and of the title are printed.
constexpr int kDlugoscKontrahenta = 32;
// Counted after a payment mark has been put in front, so a marked title keeps fewer of its own
// characters.
constexpr int kDlugoscTytulu = 40;

const QString kArial = QStringLiteral("Arial CE");
const QString kCourier = QStringLiteral("Courier new CE");

// A kind other than 1 and 2 reads as bank transfers, here and in the column heads.
QString rodzaj_listy(int rodzaj) {
  switch (rodzaj) {
    case 1: return QStringLiteral("Przelewy ZUS");
    case 2: return QStringLiteral("Przelewy podatkowe");
    default: return QStringLiteral("Przelewy bankowe");
  }
}

// The heads of the counterparty's and the title's columns, as the list
// names what they hold.
std::pair<QString, QString> kolumny_opisu(int rodzaj) {
  switch (rodzaj) {
    case 1: return {QStringLiteral("Odbiorca"), QStringLiteral("Tytułem")};
    case 2: return {QStringLiteral("Urząd"), QStringLiteral("Zobowiązanie")};
    default: return {QStringLiteral("Kontrahent"), QStringLiteral("Tytułem")};
  }
}

// The page header: the kind and the group, the day, the column heads.
// Returns where the first row starts.
double naglowek(PrintSurface& s, double X, double Y, int KolorTekstu) {
  const RegisterState& r = stan_rejestru();
  ustaw_czcionke(s, kArial, 12, true);
  drukuj_tekst(s, X + kLewa, Y + 2 * kH, QStringLiteral("DOKUMENTY - ") + rodzaj_listy(r.rodzaj_listy));
  s.FontSize = 10;
  drukuj_tekst(s, X + kLewa, Y + 4 * kH, r.tytul_listy);
  s.FontSize = 7;
  drukuj_tekst(s, X + kLewa, Y + 6 * kH,
               QStringLiteral("Sporządzony dnia : ") + data_krotka(QDate::currentDate()));

  s.ForeColor = KolorTekstu;
  s.FontSize = 9;
  const auto [kontrahent, tytul] = kolumny_opisu(r.rodzaj_listy);
  const double y = Y + 8.5 * kH;
  drukuj_tekst(s, X - 4, y, QStringLiteral("LP"));
  drukuj_tekst(s, X + 6, y, QStringLiteral("Data"));
  drukuj_tekst(s, X + 25, y, QStringLiteral("Kwota"));
  drukuj_tekst(s, X + 51, y, kontrahent);
  drukuj_tekst(s, X + 107, y, tytul);
  // With kH at 2.8 the band of heads runs from Y + 22.4 to Y + 29.4; its lower rule is also the
  // upper rule of the first row.
  const double dol = Y + 10.5 * kH;
  s.Line(X + kLewa, Y + 8 * kH, X + kPrawa, Y + 8 * kH);
  s.Line(X + kLewa, dol, X + kPrawa, dol);
  for (const double x : kPionowe) s.Line(X + x, Y + 8 * kH, X + x, dol);
  return dol;
}

}  // namespace

void RegisterListPrint::DrukujListe(const PrintCopy& kopia, PrintSurface& printerk) {
  // A pointer, because a page break can replace the surface and the later rows and totals must go
  // to the new one.
  PrintSurface* s = &poczatek_tabeli(kopia, printerk, kArial);
  const double X = kopia.rozX;
  const double Y = kopia.rozY;
  double gora = naglowek(*s, X, Y, kopia.KolorTekstu);

  const RegisterState& r = stan_rejestru();
  // Cash deposits are paid at a counter: they are summed apart from the
  // payments that leave the account.
  Money suma;
  Money sumaWplat;
  int wplaty = 0;
  int numer = 0;
  const auto wiersz = [&](const QStringList& teksty) {
    // Tested on the row's top before it is drawn, so a page opens only when a row is there to fill
    // it. In the preview a row starting at 260 still fits and ends at 265.6; otherwise the limit
    // is nine tenths of the height, 267.3 for a height of 297.
    const bool koniec_strony = kopia.PodgladCzyWydruk == 1 ? gora > s->ScaleHeight() - s->ScaleHeight() / 10
                                                           : gora > kKoniecPodgladu;
    if (koniec_strony) {
      s = &dalsza_strona_tabeli(*s, kopia);
      s->ForeColor = kopia.KolorLini;
      gora = naglowek(*s, X, Y, kopia.KolorTekstu);
    }
    const DocumentRow w = wiersz_dokumentu(r.rodzaj_listy, teksty);
    const double dol = gora + 2 * kH;
    const double y = gora + 0.5 * kH;
    for (const double x : kPionowe) s->Line(X + x, gora, X + x, dol);
    s->Line(X + kLewa, dol, X + kPrawa, dol);
    ustaw_czcionke(*s, kArial, 7, false);
    drukuj_tekst(*s, X - 4, y, QString::number(++numer));
    const QDate data = QDate::fromString(w.data, Qt::ISODate);
    drukuj_tekst(*s, X + 6, y, data.isValid() ? data_krotka(data) : w.data);
    drukuj_tekst(*s, X + 51, y, w.kolumna3.left(kDlugoscKontrahenta));
    // The deposit mark wins when a row is both a deposit and a split payment.
    const QString znak = w.wplata ? kZnakWplaty : (w.mpp ? kZnakMpp : QString());
    drukuj_tekst(*s, X + 107, y, (znak + w.kolumna4).left(kDlugoscTytulu));
    // An amount that does not parse is printed as stored and joins neither sum, yet its row is
    // still numbered and counted.
    const std::optional<Money> m = Money::parse(w.kwota);
    if (m) (w.wplata ? sumaWplat : suma) += *m;
    if (w.wplata) ++wplaty;
    ustaw_czcionke(*s, kCourier, 8, false);
    // Aligning by a number of characters lines the amounts up only in a fixed-width font, hence
    // Courier for this one cell.
    drukuj_tekst(*s, X + 25, y, wyrownaj_do_prawej(m ? m->toText() : w.kwota, 14));
    s->FontName = kArial;
    gora = dol;
  };
  try {
    if (r.lista_do_wydruku) PagedRows::dla_kazdego(stan().baza_danych, *r.lista_do_wydruku, wiersz);
  } catch (const AppError& e) {
    // The rows already drawn stay, but the return below skips the totals, so no sum of a partly
    // read list is printed.
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Critical);
    return;
  }
  ustaw_czcionke(*s, kArial, 9, true);
  drukuj_tekst(*s, X + kLewa, gora + kH, QStringLiteral("Dokumentów: %1").arg(numer));
  drukuj_tekst(*s, X + 25, gora + kH, QStringLiteral("SUMA : ") + suma.toText());
  // Amounts of 100 and 200 with a deposit of 50 give a count of 3, a sum of 300 and this extra
  // line with 1 and 50.
  if (wplaty > 0) {
    drukuj_tekst(*s, X + kLewa, gora + 3 * kH,
                 QStringLiteral("Wpłaty gotówkowe (w okienku, poza sumą): %1 na kwotę %2")
                     .arg(wplaty)
                     .arg(sumaWplat.toText()));
  }
}
