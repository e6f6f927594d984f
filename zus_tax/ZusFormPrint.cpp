/*
 * Draws the ZUS payment form in two layers: a fixed one with frame, captions and cells, and the
 * payment's own data on top. DrukujWydrukZus sets the shared members first, since the drawing
 * methods read the surface, the payment and the colour from them. The fixed layer comes from
 * ramka, teksty and kratki, run in that order inside rysuj_czesc_stala, and dane follows on the
 * real surface. All of them share one coordinate grid, so moving a row in kratki also means moving
 * its caption in teksty and its text in dane. Failures are collected in niepowodzenie_ and drawing
 * goes on.
 */
#include "zus_tax/ZusFormPrint.h"

#include <QStringList>
#include <exception>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/Messages.h"
#include "printing/EdgeTitle.h"
#include "printing/PrintPlan.h"
#include "printing/PrintSurface.h"
#include "printing/RunFailure.h"
#include "printing/RunSurface.h"
#include "printing/StaticLayer.h"
#include "zus_tax/FormText.h"
#include "printing/ZusPrint.h"

namespace {

using Box = PrintSurface::Box;

// Cell width and row height of the form.
constexpr double kKratka = 5;
constexpr double kWiersz = 5.6;

struct Napis {
  double x, y;
  QString tekst;
};

}  // namespace

void ZusFormPrint::DrukujWydrukZus(const ZusPrint& payment, double rozX, double rozY, bool, PrintSurface& printerk,
                                   int PodgladCzyWydruk, int kolorwypelnienia, int KolorLini, double,
                                   int przebiegt) {
  PrintSurface& s = powierzchnia_przebiegu(printerk, PodgladCzyWydruk);
  // s_ and payment_ point at objects owned by the caller, so the drawing methods may run only
  // while this call lasts.
  s_ = &s;
  payment_ = &payment;
  rozX_ = rozX;
  rozY_ = rozY;
  kolor_ = kolorwypelnienia;
  s.ScaleMode(6);
  s.DrawWidth = 2;
  s.FontSize = 5;
  s.ForeColor = kolorwypelnienia;

  // The form without the payment's data is drawn once for each layout and
  // then replayed; the key names everything it reads.
  const QString klucz = QStringList{QStringLiteral("ZusFormPrint"),
                                    QString::number(rozX, 'g', 17),
                                    QString::number(rozY, 'g', 17),
                                    QString::number(kolorwypelnienia),
                                    QString::number(KolorLini),
                                    QString::number(przebiegt),
                                    QString::number(payment.printDate ? 1 : 0),
                                    payment.date,
                                    QString::number(payment.mode == PaymentMode::Deposit)}
                            .join(QLatin1Char('|'));
  // A printer that fails while drawing it is reported as a failure of the
  // frame, the first thing drawn.
  try {
    // Anything from the payment that ramka, teksty or kratki draws must be part of klucz, or a
    // replayed layer would show an earlier payment's value. The date is there for ramka and the
    // mode for the X in kratki. Names and amounts are left out because dane draws them fresh each
    // time.
    rysuj_czesc_stala(s, klucz, niepowodzenie_, [&](PrintSurface& z) {
      s_ = &z;
      try {
        ramka();
      } catch (const AppError& e) {
        oznacz_blad_wydruku(niepowodzenie_);
        messages().show(e.opis(), kTytulProgramu, Messages::Icon::Warning);
      }
      // Each part has its own try, so a failure in the captions still lets the cells be drawn.
      // This one marks the failure without showing a message.
      try {
        teksty(KolorLini, przebiegt);
      } catch (const AppError&) {
        oznacz_blad_wydruku(niepowodzenie_);
      }
      try {
        kratki();
      } catch (const AppError& e) {
        oznacz_blad_wydruku(niepowodzenie_);
        messages().show(e.opis() + QStringLiteral(" Błąd nr:") + QString::number(e.numer()), kTytulProgramu,
                        Messages::Icon::Warning);
      }
      // The methods draw through s_, which pointed at the layer's surface until now; dane needs
      // the real one back. The catches above let an AppError from any of the three parts still
      // reach this line.
      s_ = &s;
    });
  } catch (const AppError& e) {
    oznacz_blad_wydruku(niepowodzenie_);
    messages().show(e.opis(), kTytulProgramu, Messages::Icon::Warning);
  }
  try {
    dane();
  } catch (const AppError&) {
    oznacz_blad_wydruku(niepowodzenie_);
  }
}

void ZusFormPrint::ramka() {
  PrintSurface& s = *s_;
  s.DrawWidth = 1;
  s.FillStyle = 1;
  s.DrawStyle = 1;
  s.Line(x(0), y(0), x(149.1), y(106), Box::B);
  s.DrawStyle = 0;
  s.Line(x(7), y(3), x(142), y(80), Box::B);
  s.Line(x(75.5), y(85.6), x(98), y(85.6));
  s.Line(x(122), y(85.6), x(149.1), y(85.6));
  s.Line(x(7), y(81.1), x(75.5), y(104.9), Box::B);
  s.Line(x(98), y(81.1), x(122), y(104.9), Box::B);
  s.DrawStyle = 1;
  // The circle is centred across the box drawn from 98 to 122, as (98 + 122) / 2 = 110.
  s.Circle(x(110), y(93.1), 7);
  s.DrawStyle = 0;

  // The date belongs to the fixed layer, not to dane, so both printDate and date stand in the key.
  if (payment_->printDate) drukuj_date(s, payment_->date, x(15), y(82));
}

void ZusFormPrint::teksty(int KolorLini, int przebiegt) {
  PrintSurface& s = *s_;
  s.PaintPicture(EdgeTitle::drukuj_pionowo(QStringLiteral("Polecenie przelewu/wpłata gotówkowa"), KolorLini),
                 x(3), y(0));
  // Pass 1 is the bank's slip and any other pass number gives the payer's, which is why the pass
  // is in the key too.
  const QString odcinek =
      przebiegt == 1 ? QStringLiteral("    Odcinek dla banku   ") : QStringLiteral("Odcinek dla  płatnika");
  s.PaintPicture(EdgeTitle::drukuj_pionowo(odcinek, KolorLini), x(144.1), y(0));

  s.ForeColor = kolor_;
  s.FontName = QStringLiteral("Arial CE");
  s.FontBold = true;
  s.FontSize = 11;
  drukuj_tekst(s, QStringLiteral("Zakład Ubezpieczeń Społecznych"), x(10), y(5.5));
  s.FontSize = 9;
  drukuj_tekst(s, QStringLiteral("Należności z tytułu składek"), x(22), y(12));

  s.FontName = QStringLiteral("Times New Roman CE");
  s.FontBold = false;
  s.FontSize = 5;
  // Prints the lines of a small legend downwards, 2 units apart. The seven lines starting at 7 end
  // at 19, just above the first caption at 19.5 and the account row at 22.
  const auto kolumna = [&](double kx, double ky, const std::initializer_list<QString>& wiersze) {
    double wy = ky;
    for (const QString& t : wiersze) {
      drukuj_tekst(s, t, x(kx), y(wy));
      wy += 2;
    }
  };
  kolumna(80, 7,
          {QStringLiteral("07.Typ drugiego"), QStringLiteral("Identyfikatora"), QStringLiteral("N-NUSP"),
           QStringLiteral("R-REGON"), QStringLiteral("P-PESEL"), QStringLiteral("1-Dowód osobisty"),
           QStringLiteral("2-Paszport")});
  kolumna(96, 7,
          {QStringLiteral("01.Nr rachunku bankowego ZUS"),
           QStringLiteral("Ubezpieczenia społeczne wpisać 83 w 1 i 2 kratce"),
           QStringLiteral("oraz 1 w 21 kratce"),
           QStringLiteral("Ubezpieczenie zdrowotne - wpisać 78 w 1 i 2 kratce"),
           QStringLiteral("oraz 2 w 21 kratce"),
           QStringLiteral("FP i FGŚP - wpisać 73 w 1 i 2 kratce oraz 3 w 21 kratce"),
           QStringLiteral("FEP - wpisać 68 w 1 i 2 kratce oraz 4 w 21 kratce")});
  kolumna(123.5, 87,
          {QStringLiteral("09.Typ wpłaty"), QStringLiteral("S-składka za 1 m-c"),
           QStringLiteral("M-składka dłuższa niż m-c"), QStringLiteral("U-układ ratalny"),
           QStringLiteral("T-odroczenie terminu"), QStringLiteral("D-opłata dodatkowa"),
           QStringLiteral("E-koszty egzekucyjne"), QStringLiteral("A-dodatkowa opłata"),
           QStringLiteral("za błędy płatnika")});

  s.FontSize = 6;
  // Apart from the two signature lines at 98 and 100, each caption stands 2.5 above the top of its
  // row of cells, for example 19.5 for the row at 22 and 61.9 for the row at 64.4.
  static const Napis kNapisy[] = {
      {24, 98, QStringLiteral("Nazwisko,imię i adres wpłacającego lub")},
      {26, 100, QStringLiteral("pieczęć i podpis(y) zleceniodawcy")},
      {8, 19.5, QStringLiteral("01.Nr rachunku bankowego ZUS")},
      {48, 27.7, QStringLiteral("02")},
      {83, 27.7, QStringLiteral("03.Kwota")},
      {8, 36.5, QStringLiteral("04. Nr rachunku bankowego płatnika/kwota słownie")},
      {8, 45, QStringLiteral("05. Nazwa skrócona płatnika lub nazwisko i imie płatnika")},
      {8, 53.5, QStringLiteral("Nazwa skrócona płatnika lub nazwisko i imie płatnika c.d.")},
      {8, 61.9, QStringLiteral("06.NIP płatnika")},
      {63, 61.9, QStringLiteral("07")},
      {73, 61.9, QStringLiteral("08.Drugi identyfikator płatnika")},
      {8, 70.3, QStringLiteral("09.")},
      {15, 70.3, QStringLiteral("10.Nr deklaracji")},
      {33, 70.3, QStringLiteral("11.Deklaracja")},
      {68, 70.3, QStringLiteral("12.Nr decyzji/umowy/tytułu wykonawczego")},
      {78, 87.3, QStringLiteral("Opłata:")},
  };
  for (const Napis& n : kNapisy) drukuj_tekst(s, n.tekst, x(n.x), y(n.y));
}

void ZusFormPrint::kratki() {
  PrintSurface& s = *s_;
  s.DrawWidth = 1;
  s.DrawStyle = 0;
  s.FillStyle = 1;
  s.ForeColor = kolor_;
  // A row of n cells from `od`, and the ticks that mark group boundaries.
  const auto wiersz = [&](double gora, double od, int n, std::initializer_list<double> znaczniki = {}) {
    s.Line(x(od), y(gora), x(od + n * kKratka), y(gora + kWiersz), Box::B);
    // Only inner borders are drawn here, as the box already gives the outer ones: 26 cells from 7
    // reach 7 + 26 * 5 = 137 and need 25 lines.
    for (int i = 1; i < n; ++i) {
      const double kx = od + i * kKratka;
      s.Line(x(kx), y(gora), x(kx), y(gora + kWiersz));
    }
    // A mark is 1 unit wide and fills the lower third of the row, from 3.7333 to 5.6. Its position
    // is absolute, not a cell number: 17 in a row starting at 7 falls after two cells.
    for (const double z : znaczniki) {
      s.Line(x(z - 0.5), y(gora + kWiersz), x(z + 0.5), y(gora + 3.7333), Box::BF);
    }
  };
  wiersz(22, 7, 26, {17, 37, 57, 77, 97});
  wiersz(30.2, 47, 1);
  wiersz(30.2, 52, 1);
  wiersz(30.2, 62, 3);
  wiersz(30.2, 82, 12);
  // The marks at 17 and 57 split this row into 2 cells, 8 cells and the rest, matching the check
  // digits, bank and account that dane prints at 8, 18 and 58.
  wiersz(39, 7, 27, {17, 57, 77, 97, 117, 137});
  wiersz(47.5, 7, 27);
  wiersz(56, 7, 27);
  wiersz(64.4, 7, 10);
  wiersz(64.4, 62, 1);
  wiersz(64.4, 72, 14);
  wiersz(72.8, 7, 1);
  wiersz(72.8, 17, 2);
  wiersz(72.8, 32, 6, {42});
  wiersz(72.8, 67, 15, {67, 72, 77, 82, 87, 92, 97, 102, 107, 112, 117, 122, 127, 132, 137, 142});
  wiersz(80, 132, 2);
  wiersz(89.8, 77, 4, {87});

  // Transfer or deposit, and the currency.
  const QString nazwa = s.FontName;
  // Font name, size and weight are kept here and put back at the end, because the letters below
  // need their own.
  const double rozmiar = s.FontSize;
  const bool gruba = s.FontBold;
  s.ForeColor = 0;
  s.FontName = QStringLiteral("Arial CE");
  s.FontBold = false;
  s.FontSize = 12;
  drukuj_tekst(s, QStringLiteral("W"), x(48), y(31));
  drukuj_tekst(s, QStringLiteral("P"), x(53), y(31));
  drukuj_znaki(s, QStringLiteral("PLN"), x(63), y(31), kKratka);
  s.FontBold = true;
  s.FontSize = 13;
  // The X goes over the P at 53 for a deposit and over the W at 48 otherwise.
  drukuj_tekst(s, QStringLiteral("X"), x(payment_->mode == PaymentMode::Deposit ? 53 : 48),
               y(31));
  s.ForeColor = kolor_;
  s.FontName = nazwa;
  s.FontSize = rozmiar;
  s.FontBold = gruba;
}

void ZusFormPrint::dane() {
  PrintSurface& s = *s_;
  const QString ini = sciezka_ini();
  // The font of the data comes from the [wydruk] section of the ini file and is read again on
  // every drawing, so a changed setting needs no new fixed layer.
  s.FontName = czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarodzaj"), ini);
  s.FontSize = liczba_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarozmiar"), ini);
  s.FontBold = true;
  s.ForeColor = 0;
  // Only the value 1 turns capitals on, and they apply to the two payer name lines alone.
  const bool duze = czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("duzelitery"), ini).trimmed() == "1";
  const ZusPrint& d = *payment_;
  const bool wKratkach = d.cells;
  // This local kratki hides the method of the same name. It takes no account of d.cells, while
  // pole below passes that choice on, so the account, amount and declaration fields are handled
  // alike in both modes.
  const auto kratki = [&](const QString& t, double px, double py) {
    drukuj_znaki(s, t, x(px), y(py), kKratka);
  };
  const auto pole = [&](const QString& t, double px, double py) {
    drukuj_pole(s, t, x(px), y(py), kKratka, wKratkach);
  };
  // Every text starts 1 to the right of its cell's left edge and 0.8 below the top of its row: the
  // account row at 7 and 22 gives 8 and 22.8.
  kratki(d.account, 8, 22.8);
  kratki(d.amount, 83, 31);
  pole(d.payerCheckDigits, 8, 39.8);
  pole(d.payerBank, 18, 39.8);
  pole(d.payerAccount, 58, 39.8);
  pole(duze ? d.payerName.toUpper() : d.payerName, 8, 48.3);
  pole(duze ? d.payerNameContinued.toUpper() : d.payerNameContinued, 8, 56.8);
  pole(d.payerNip, 8, 65.2);
  kratki(d.secondIdType, 63, 65.2);
  kratki(d.secondId, 73, 65.2);
  kratki(d.paymentType, 8, 73.6);
  // Year and month share one row of six cells from 32: the month takes the two before the mark at
  // 42 and the year the four after it.
  kratki(d.declarationYear, 43, 73.6);
  kratki(d.declarationMonth, 33, 73.6);
  kratki(d.declarationNumber, 18, 73.6);
  kratki(d.formCode, 133, 80.8);
  pole(d.decisionNumber, 68, 73.6);
}
