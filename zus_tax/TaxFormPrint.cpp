/*
 * Draws the tax payment form, background and captions included, together with the payment's data.
 * DrukujSkarbowy stores the surface, payment, offsets, cell width and colours in members, and the
 * drawing steps read them from there. The fixed layer is painted from the background upwards, so
 * the order of its steps matters: later white fills and lines cover earlier ones. The payment's
 * fields go on top of it at the end. Horizontal positions are mostly multiples of the cell width,
 * vertical ones are fixed numbers.
 */
#include "zus_tax/TaxFormPrint.h"

#include <QStringList>
#include <functional>
#include <vector>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "printing/EdgeTitle.h"
#include "printing/PrintPlan.h"
#include "printing/PrintSurface.h"
#include "printing/RunFailure.h"
#include "printing/RunSurface.h"
#include "printing/StaticLayer.h"
#include "zus_tax/FormText.h"
#include "printing/TaxPrint.h"

namespace {

using Box = PrintSurface::Box;

constexpr int kBialy = 0xFFFFFF;
// Cells across the form.
constexpr int kKratek = 27;

// A row of cells: its top and bottom, the boundaries without a divider, the
// boundaries with a full-height bar and the filled cells.
struct Wiersz {
  double gora, dol;
  std::vector<int> bez_dzielnika;
  std::vector<int> belki;
  std::vector<int> pelne;
};

bool zawiera(const std::vector<int>& l, int n) {
  for (const int v : l) {
    if (v == n) return true;
  }
  return false;
}

// Runs one drawing step so that an AppError in it marks the run as failed but lets the remaining
// steps draw. Other exceptions pass through.
void krok(RunFailure* niepowodzenie, const std::function<void()>& f) {
  try {
    f();
  } catch (const AppError&) {
    oznacz_blad_wydruku(niepowodzenie);
  }
}

}  // namespace

void TaxFormPrint::DrukujSkarbowy(const TaxPrint& payment, double rozX, double rozY, bool, PrintSurface& printerk,
                                  int PodgladCzyWydruk, int kolorwypelnienia, int KolorLini,
                                  double DlugoscKratki, int przebiegt) {
  PrintSurface& s = powierzchnia_przebiegu(printerk, PodgladCzyWydruk);
  s_ = &s;
  payment_ = &payment;
  rozX_ = rozX;
  rozY_ = rozY;
  k_ = DlugoscKratki;
  B_ = kolorwypelnienia;
  L_ = KolorLini;
  krok(niepowodzenie_, [&] {
    s.ScaleMode(6);
    s.DrawWidth = 2;
    s.FontName = QStringLiteral("Arial Ce");
    s.FontSize = 5;
  });
  // The form without the payment's data is drawn once for each layout and
  // then replayed; the key names everything it reads.
  const QString klucz = QStringList{QStringLiteral("TaxFormPrint"),
                                    QString::number(rozX, 'g', 17),
                                    QString::number(rozY, 'g', 17),
                                    QString::number(DlugoscKratki, 'g', 17),
                                    QString::number(kolorwypelnienia),
                                    QString::number(KolorLini),
                                    QString::number(przebiegt),
                                    QString::number(payment.printDate ? 1 : 0),
                                    payment.date,
                                    QString::number(payment.mode == PaymentMode::Deposit)}
                            .join(QLatin1Char('|'));
  // The date and the mode belong to the key because pola_podpisu prints the date and teksty places
  // the X within this layer; without them a replay could show another payment's values. Anything
  // new that these steps read must be added to the key.
  krok(niepowodzenie_, [&] {
    rysuj_czesc_stala(s, klucz, niepowodzenie_, [&](PrintSurface& z) {
      // The steps draw through s_, so it points at the layer's surface while they run.
      s_ = &z;
      krok(niepowodzenie_, [this] { tlo(); });
      krok(niepowodzenie_, [this] { biale_wiersze(); });
      krok(niepowodzenie_, [this] { pasy(); });
      krok(niepowodzenie_, [this] { ramka(); });
      krok(niepowodzenie_, [this] { pola_podpisu(); });
      krok(niepowodzenie_, [this] { linie_przerywane(); });
      krok(niepowodzenie_, [this] { pola_trybu(); });
      krok(niepowodzenie_, [this, przebiegt] { teksty(przebiegt); });
      // Without this, dane() would go on drawing to the layer's surface instead of the page.
      s_ = &s;
    });
  });
  // The payment's own texts differ from one document to the next, so they stay outside the stored
  // layer.
  krok(niepowodzenie_, [this] { dane(); });
  s.DrawStyle = 0;
  s.FillStyle = 1;
}

void TaxFormPrint::tlo() {
  PrintSurface& s = *s_;
  s.DrawStyle = 0;
  s.Line(x(0), y(0), x(kKratek * k_), y(82), B_, Box::BF);
}

void TaxFormPrint::biale_wiersze() {
  PrintSurface& s = *s_;
  const double g = kKratek * k_;
  static const Wiersz kWiersze[] = {
      {3, 8, {}, {}, {}},         {10, 16, {}, {}, {}},
      {20, 26, {1, 2}, {10}, {}}, {28.5, 34.5, {7, 8, 9, 10, 11, 12, 13, 14, 15}, {}, {7, 10, 14}},
      {37, 43, {}, {2, 10}, {}},  {45.2, 51.2, {}, {}, {}},
      {54, 60, {}, {}, {}},       {62, 68, {}, {21, 22}, {14, 16, 17, 18, 26}},
      {70.2, 76.2, {}, {6}, {}},
  };
  s.DrawWidth = 2;
  s.DrawStyle = 0;
  for (const Wiersz& w : kWiersze) {
    // The white strip covers the whole width of the background and must come before the dividers,
    // which would otherwise vanish under it.
    s.Line(x(0), y(w.gora), x(g), y(w.dol), kBialy, Box::BF);
    // The first row's dividers reach below it, into the background.
    const bool pierwszy = w.gora == 3;
    const double dol = pierwszy ? 9 : w.dol;
    // Boundaries 0 and 27 are left out, since ramka draws the outer edges.
    for (int n = 1; n < kKratek; ++n) {
      if (zawiera(w.bez_dzielnika, n)) continue;
      const double bx = n * k_;
      // A divider is a thin line with a small block at its foot, 0.8 wide and 2 high. In the row
      // from 10 to 16 the block covers 14 to 16; in the first row, where dol is 9, it covers 7 to
      // 9.
      s.Line(x(bx), y(w.gora), x(bx), y(dol), B_);
      s.Line(x(bx - 0.4), y(dol - 2), x(bx + 0.4), y(dol), B_, Box::BF);
    }
    for (const int n : w.belki) s.Line(x(n * k_ - 0.4), y(w.gora), x(n * k_ + 0.4), y(w.dol), B_, Box::BF);
    // Filled cells separate the fields of a row. In the row at 62, cells 14 and 16 to 18 isolate
    // the identifier type in cell 15 from the identifier and from the year, which starts in cell
    // 19; dane() uses the same cell numbers.
    for (const int c : w.pelne) s.Line(x(c * k_), y(w.gora), x((c + 1) * k_), y(w.dol), B_, Box::BF);
  }
  // The box of the symbol.
  s.DrawWidth = 1;
  // A box drawn with Box::B takes its inside from FillStyle and FillColor, so both are set before
  // it and FillStyle is put back to 1 afterwards.
  s.FillStyle = 0;
  s.FillColor = kBialy;
  s.Line(x(25 * k_), y(77), x(g), y(82), L_, Box::B);
  s.FillStyle = 1;
}

void TaxFormPrint::pasy() {
  PrintSurface& s = *s_;
  const double g = kKratek * k_;
  const double k = k_;
  s.DrawWidth = 3;
  // The strips are filled boxes 0.4 thick, given by their corners. The top edge at 18 leaves out 0
  // to 3 and 9 to 40, where teksty prints "Lk." at 0.5 and the account caption at 11.
  const struct {
    double x1, y1, x2, y2;
  } kPasy[] = {
      {40, 18, g, 18.4},
      {3, 18, 9, 18.4},
      {0, 26, g, 26.4},
      {0, 34.2, 7 * k, 34.6},
      {15 * k, 34.6, g, 35},
      {0, 18, 0.4, 34.2},
      {g, 18, g + 0.4, 34.7},
      {7 * k, 26, 7 * k + 0.4, 34.2},
      {15 * k, 26, 15 * k + 0.4, 34.2},
      {2 * k, 18, 2 * k + 0.4, 26},
  };
  for (const auto& p : kPasy) s.Line(x(p.x1), y(p.y1), x(p.x2), y(p.y2), L_, Box::BF);
}

void TaxFormPrint::ramka() {
  PrintSurface& s = *s_;
  const double g = kKratek * k_;
  s.DrawWidth = 2;
  // The lines at 0 and 77 run from -5 to 141 whatever the cell width is, while the right side of
  // the frame follows k_: with cells of 5 it stands at 135.
  s.Line(x(-5), y(0), x(141), y(0), L_);
  s.Line(x(0), y(0), x(0), y(77), L_);
  s.Line(x(g), y(0), x(g), y(77), L_);
  s.Line(x(0), y(77), x(g), y(77), L_);
  s.Line(x(-5), y(77), x(141), y(77), L_);
}

void TaxFormPrint::pola_podpisu() {
  PrintSurface& s = *s_;
  s.DrawWidth = 1;
  s.FillStyle = 0;
  s.FillColor = kBialy;
  s.Line(x(0), y(77.5), x(63), y(96), L_, Box::B);
  // This box is centred on (101, 86.75), from (91 + 111) / 2 and (77.5 + 96) / 2, which is where
  // linie_przerywane puts its circle. Move the two together.
  s.Line(x(91), y(77.5), x(111), y(96), L_, Box::B);
  s.FillStyle = 1;
  if (payment_->printDate) drukuj_date(s, payment_->date, x(5), y(79));
}

void TaxFormPrint::linie_przerywane() {
  PrintSurface& s = *s_;
  s.DrawWidth = 1;
  s.DrawStyle = 1;
  s.Line(x(136), y(0), x(136), y(105), L_);
  s.Line(x(0), y(101), x(145), y(101), L_);
  s.ForeColor = L_;
  s.FillStyle = 0;
  s.FillColor = kBialy;
  // The circle has to follow pola_podpisu, whose white box would cover it. Its radius of 7 stays
  // within the box's half-width of 10 and half-height of 9.25.
  s.Circle(x(101), y(86.75), 7);
  s.FillStyle = 1;
  s.DrawStyle = 0;
}

void TaxFormPrint::pola_trybu() {
  PrintSurface& s = *s_;
  s.DrawWidth = 1;
  s.FillStyle = 0;
  s.FillColor = kBialy;
  // The two mode boxes occupy cells 8 and 9 and are filled white, so they must be drawn before
  // teksty writes the letters into them.
  s.Line(x(8 * k_), y(28), x(9 * k_), y(33.5), L_, Box::B);
  s.Line(x(9 * k_), y(28), x(10 * k_), y(33.5), L_, Box::B);
  s.FillStyle = 1;
}

void TaxFormPrint::teksty(int przebiegt) {
  PrintSurface& s = *s_;
  const double g = kKratek * k_;
  const double k = k_;
  s.PaintPicture(EdgeTitle::drukuj_pionowo(QStringLiteral("Polecenie przelewu/wpłata gotówkowa"), L_), x(-3),
                 y(0));
  static const QString kOdcinki[] = {
      QStringLiteral("    Odcinek dla banku odbiorcy"),
      QStringLiteral("Odcinek dla  odbiorcy"),
      QStringLiteral("Odcinek dla banku zleceniodawcy"),
      QStringLiteral("Odcinek dla  zleceniodawcy"),
  };
  // The run number is held within 1 to 4 before it becomes an index, so 0 takes the first title
  // and 5 the last one.
  s.PaintPicture(EdgeTitle::drukuj_pionowo(kOdcinki[qBound(1, przebiegt, 4) - 1], L_), x(g + 1), y(0));

  s.FontName = QStringLiteral("Arial CE");
  s.FontBold = false;
  s.ForeColor = L_;
  s.FontSize = 5;
  const struct {
    double x, y;
    QString tekst;
  } kNapisy[] = {
      {0.5, 0.5, QStringLiteral("Nazwa i adres organu podatkowego")},
      {0.5, 8, QStringLiteral("Nazwa i adres organu podatkowego cd.")},
      {0.5, 17, QStringLiteral("Lk.")},
      {11, 17, QStringLiteral("nr.rachunku bankowego organu podatkowego")},
      {0.5, 34.5, QStringLiteral(" nr. rachunku bankowego zobowiązanego (przelew) kwota słownie (wpłata)")},
      {0.5, 43, QStringLiteral("nazwa i adres zobowiązanego ")},
      {0.5, 51, QStringLiteral("nazwa i adres zobowiązanego cd.")},
      {0.5, 60, QStringLiteral("NIP lub identyfikator uzupełniający")},
      {14 * k + 0.5, 60, QStringLiteral("Typ identyfikatora")},
      {18 * k + 0.5, 60, QStringLiteral("Okres (rok,typ okresu,nr okresu)")},
      {0.5, 68, QStringLiteral("Symbol formularza")},
      {6 * k + 0.5, 68, QStringLiteral("Identyfikacja zobowiązania")},
      {11 * k, 26.1, QStringLiteral("waluta")},
      {15 * k, 26.1, QStringLiteral("kwota")},
      {10, 85, QStringLiteral("pieczęć,data i podpis zobowiązanego")},
  };
  for (const auto& n : kNapisy) drukuj_tekst(s, n.tekst, x(n.x), y(n.y));
  static const QString kObjasnienia[] = {
      QStringLiteral("typ identyfikatora.:N-NIP,"), QStringLiteral("R-Regon,P-Pesel"),
      QStringLiteral("1-dowód osobisty"),           QStringLiteral("2-paszport"),
      QStringLiteral("typ okresu. np.M-miesiąc"),   QStringLiteral("P-półrocze,R-rok"),
      QStringLiteral("K-kwartał,D-dekada"),
  };
  // The seven explanation lines start at 83 and step by 2, which puts the last at 95.
  double wy = 83;
  for (const QString& t : kObjasnienia) {
    drukuj_tekst(s, t, x(23 * k + 0.5), y(wy));
    wy += 2;
  }
  s.FontSize = 7;
  drukuj_tekst(s, QStringLiteral("Opłata :"), x(64), y(79));
  s.FontSize = 10;
  // Both letters are printed in the form's colour; the black X below then goes over the one that
  // applies.
  drukuj_tekst(s, QStringLiteral("W"), x(8 * k + 0.3), y(28.3));
  drukuj_tekst(s, QStringLiteral("P"), x(9 * k + 0.3), y(28.3));

  s.ForeColor = 0;
  s.FontBold = true;
  // Only Deposit selects cell 9; any other mode marks cell 8. With cells of 5 the X stands at 45.3
  // or 40.3.
  drukuj_tekst(s, QStringLiteral("X"),
               x((payment_->mode == PaymentMode::Deposit ? 9 : 8) * k + 0.3), y(28.3));
  s.FontBold = false;
  drukuj_tekst(s, QStringLiteral("P"), x(11 * k + 0.3), y(28.3));
  drukuj_tekst(s, QStringLiteral("L"), x(12 * k + 0.3), y(28.3));
  drukuj_tekst(s, QStringLiteral("N"), x(13 * k + 0.3), y(28.3));
}

void TaxFormPrint::dane() {
  PrintSurface& s = *s_;
  const QString ini = sciezka_ini();
  s.FontName = czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarodzaj"), ini);
  s.FontSize = liczba_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarozmiar"), ini);
  s.FontBold = true;
  s.ForeColor = 0;
  const bool duze = czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("duzelitery"), ini).trimmed() == "1";
  const TaxPrint& d = *payment_;
  const bool wKratkach = d.cells;
  // Places a text by its cell number, 1 to the right of the cell's left edge. Capitals need both
  // the field's own flag and the "duzelitery" setting, so numbers and codes are passed without the
  // flag.
  const auto pole = [&](const QString& t, int kratka, double py, bool wielkie = false) {
    drukuj_pole(s, wielkie && duze ? t.toUpper() : t, x(kratka * k_ + 1), y(py), k_, wKratkach);
  };
  pole(d.officeName, 0, 3, true);
  pole(d.officeNameContinued, 0, 11, true);
  pole(d.officeCheckDigits, 0, 21);
  pole(d.officeBank, 2, 21);
  pole(d.officeAccount, 10, 21);
  pole(d.amount, 15, 30);
  pole(d.payerCheckDigits, 0, 38);
  pole(d.payerBank, 2, 38);
  // In a deposit this field carries the amount in words, so it starts at cell 0 instead of after
  // the check digits and the bank number.
  pole(d.payerAccount, d.mode == PaymentMode::Deposit ? 0 : 10, 38);
  pole(d.payerName, 0, 45, true);
  pole(d.payerNameContinued, 0, 54.5, true);
  pole(d.payerId, 0, 62);
  pole(d.payerIdType, 15, 62);
  // The year gets cells 19 and 20, the period type cell 21 and the period number the cells from 22
  // up to the filled cell 26, matching the bars at 21 and 22 in biale_wiersze.
  pole(d.periodYear, 19, 62);
  pole(d.periodType, 21, 62);
  pole(d.periodNumber, 22, 62);
  pole(d.formSymbol, 0, 71);
  pole(d.obligationId, 6, 71, true);
  // Cell 25 at height 77 is the corner of the separate symbol box that biale_wiersze draws below
  // the rows.
  pole(d.formCode, 25, 77);
}
