#include "printing/BankTransferForm.h"

#include <array>
#include <exception>
#include <functional>

#include "bank_export/PaymentQrCode.h"
#include "domain/AccountRules.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/Messages.h"
#include "domain/Money.h"
#include "domain/TextUtils.h"
#include "printing/EdgeTitle.h"
#include "printing/FullPageBuffer.h"
#include "printing/PaymentQrPrint.h"
#include "printing/PrintPlan.h"
#include "printing/PrintJob.h"
#include "printing/PrintSurface.h"
#include "printing/RowFit.h"
#include "printing/RunFailure.h"
#include "printing/RunSurface.h"
#include "printing/StaticLayer.h"

namespace {

using Box = PrintSurface::Box;

constexpr int kBialy = 0xFFFFFF;
const QString kWydruk = QStringLiteral("wydruk");

QString ustawienie(const QString& klucz) { return czytaj_ini(kWydruk, klucz, sciezka_ini()); }
bool flaga(const QString& klucz) { return ustawienie(klucz).trimmed() == QLatin1String("1"); }

// A part of a layout's key.
QString klucz(std::initializer_list<double> wartosci) {
  QString k;
  for (const double v : wartosci) k += QString::number(v, 'g', 17) + QLatin1Char('|');
  return k;
}

// Text rows of the form: the white row (y from, to) and its separators.
struct Wiersz {
  double y1, y2, sy1, sy2;
};
constexpr Wiersz kWiersze[] = {{3, 8, 3, 9},     {10, 16, 10, 16}, {45.2, 51.2, 45.2, 51.2},
                               {54, 60, 54, 60}, {62, 68, 62, 68}, {70.2, 76.2, 70.2, 76.2}};

}  // namespace

void BankTransferForm::krok(const std::function<void()>& rysuj) const {
  try {
    rysuj();
  } catch (const AppError&) {
    oznacz_blad_wydruku(niepowodzenie_);
  } catch (const std::exception&) {
    oznacz_blad_wydruku(niepowodzenie_);
  }
}

void BankTransferForm::DrukujZamow(const PrintJob& zadanie, const PrintCopy& kopia, PrintSurface& printerk) {
  z_ = &zadanie;
  niepowodzenie_ = kopia.niepowodzenie;
  k_ = kopia;
  x_ = kopia.rozX;
  y_ = kopia.rozY;
  s_ = kopia.skok;
  W_ = 27 * s_;
  L_ = -13.6 * s_;
  duzeLitery_ = flaga(QStringLiteral("duzelitery"));
  skreslenie_ = flaga(QStringLiteral("skreslenie"));
  const QString www = ustawienie(QStringLiteral("strona_www"));
  www_ = www == kBrakKlucza ? kStronaProducenta : www;

  PrintSurface& s = stan().RodzajWydruku == 5
                        ? static_cast<PrintSurface&>(FullPageBuffer::zaladuj().pageSurface())
                        : powierzchnia_przebiegu(printerk, kopia.PodgladCzyWydruk);
  s.ScaleMode(6);
  s.DrawWidth = 2;
  s.FontSize = 5;
  s.FontName = QStringLiteral("Arial CE");

  // The form without the transfer's data is drawn once for each layout and
  // then replayed; its keys name everything it reads. A printer that fails
  // while drawing it fails the copy's step, as with any other step.
  const bool kolorowy = stan().WydrukKolorowy == 1;
  const bool z_odcinkiem = kolorowy && stan().RodzajWydruku == 6;
  const QString miejsce = klucz({x_, y_, s_, double(k_.kolorwypelnienia), double(k_.KolorLini)});
  krok([&] {
    rysuj_czesc_stala(s,
                      QStringLiteral("BankTransferForm.formularz|") + miejsce +
                          klucz({double(kolorowy), double(z_odcinkiem), double(z_->cells)}), niepowodzenie_,
                      [&](PrintSurface& z) {
                        if (!kolorowy) {
                          formularz_czarno_bialy(z);
                          return;
                        }
                        formularz_kolorowy(z);
                        if (z_odcinkiem) odcinek_pocztowy(z);
                      });
  });
  if (z_odcinkiem) dane_odcinka(s);
  s.FillColor = kBialy;
  const TransferPrint& w = z_->transfer;
  krok([&] {
    rysuj_czesc_stala(
        s,
        QStringLiteral("BankTransferForm.opisy|") + miejsce +
            klucz({double(k_.przebiegt), double(k_.CzyToPocztowy), double(stan().RodzajWydruku),
                   double(k_.PodgladCzyWydruk), double(k_.ostatnia), double(skreslenie_), double(w.printDate),
                   double(w.date.toJulianDay()), double(w.mode == PaymentMode::Deposit)}) +
            www_,
        niepowodzenie_, [&](PrintSurface& z) {
          kratki_znacznikow(z);
          tytuly_krawedzi(z);
          podpisy(z);
          podpis_i_znaczniki(z);
        });
  });
  znaki_waluty(s);
  wypelnij_pola(s);
  kod_qr(s);
}

void BankTransferForm::kod_qr(PrintSurface& s) const {
  if (z_->transfer.mode != PaymentMode::Transfer || !kod_qr_na_formularzu(stan().RodzajWydruku)) return;
  const TransferPrintText& b = z_->transfer.text;
  const auto kwota = Money::parse(b.kwota);
  if (!kwota || !waluta_kodu_qr(b.waluta)) return;
  const auto tresc = tresc_kodu_qr({b.dost_nip, b.dost_lk + b.dost_bank_konto, (kwota->units() + 50) / 100,
                                    b.dost_nazwa, (b.tytulem + QLatin1Char(' ') + b.tytulemcd).simplified()});
  if (!tresc) return;
  // In the box of the bank's stamp (24 x 18.5 mm), which a transfer paid
  // from the code does not need; nowhere else on the copy is 18 mm free.
  // The code's own square fills its height; the quiet zone, painted white,
  // reaches past its edges.
  drukuj_kod_qr(s, X(94 + 3), Y(77.75 + 0.25), kMinBokKoduQrMm, *tresc);
}

// ---------------------------------------------------------------- the coloured form

void BankTransferForm::formularz_kolorowy(PrintSurface& s) const {
  const int F = k_.kolorwypelnienia;
  const int K = k_.KolorLini;
  const double W = W_;
  const double sk = s_;
  const auto separatory = [&](int od, int doo, double y1, double y2, int pomin = 0) {
    for (int n = od; n <= doo; ++n) {
      if (n != pomin) s.Line(X(n * sk), Y(y1), X(n * sk), Y(y2), F);
    }
  };
  // Bars 0.8 mm wide over a separator.
  const auto belka = [&](int n, double y1, double y2) {
    s.Line(X(n * sk - 0.4), Y(y1), X(n * sk + 0.4), Y(y2), F, Box::BF);
  };

  krok([&] {  // A1: the background
    s.FillStyle = 0;
    s.FillColor = F;
    s.Line(X(0), Y(0), X(W), Y(85), F, Box::B);
  });
  krok([&] {  // A2: the six text rows
    for (const Wiersz& w : kWiersze) {
      s.DrawWidth = 1;
      s.Line(X(0), Y(w.y1), X(W), Y(w.y2), kBialy, Box::BF);
      s.DrawWidth = 2;
      separatory(1, 26, w.sy1, w.sy2);
    }
  });
  krok([&] {  // A3
    s.DrawWidth = 2;
    s.Line(X(W), Y(20), X(W), Y(26));
  });
  krok([&] {  // A4: the recipient account
    s.Line(X(0), Y(20), X(26 * sk), Y(26), kBialy, Box::BF);
    separatory(1, 26, 20, 26, 10);
    belka(10, 20, 26);
    for (const int n : {2, 6, 10, 14, 18, 22}) belka(n, 24, 26);
  });
  krok([&] {  // A5: the amount
    s.Line(X(11 * sk), Y(28.5), X(W), Y(34.5), kBialy, Box::BF);
    separatory(1, 6, 28.5, 34.5);
    separatory(11, 26, 28.5, 34.5);
  });
  krok([&] {  // A6: the orderer account
    s.Line(X(0), Y(37), X(26 * sk), Y(43), kBialy, Box::BF);
    separatory(1, 26, 37, 43);
    for (const int n : {2, 10}) belka(n, 37, 43);
    for (const int n : {6, 14, 18, 22}) belka(n, 41, 43);
  });
  krok([&] {  // A7: rules in the line colour
    s.FillColor = K;
    s.ForeColor = K;
    s.DrawStyle = 0;
    s.DrawWidth = 1;
    const double reguly[][4] = {{40, 18, W, 18.4},        {3, 18, 9, 18.4},   {0, 26, W, 26.4},
                                {15 * sk, 34.2, W, 34.6}, {0, 18, 0.4, 34.2}, {W, 18, W + 0.4, 34.2},
                                {-5, 0, 141, 0.4},        {0, 0, 0.4, 97},    {W, 0, W + 0.4, 77},
                                {-5, 77, 141, 77.4}};
    for (const auto& r : reguly) s.Line(X(r[0]), Y(r[1]), X(r[2]), Y(r[3]), K, Box::BF);
  });
  krok([&] {  // A8: signature and stamp boxes
    s.FillColor = kBialy;
    s.Line(X(0), Y(78.5), X(66), Y(97), Box::B);
    s.Line(X(91), Y(77.5), X(115), Y(96), Box::B);
  });
  krok([&] {  // A9: the form code box
    s.Line(X(W - 10), Y(78), X(W - 0.5), Y(84.5), kBialy, Box::BF);
  });
  krok([&] {  // A10: cutting lines
    s.DrawWidth = 1;
    s.DrawStyle = 1;
    s.Line(X(28 * sk), Y(0), X(28 * sk), Y(105));
    s.Line(X(0), Y(101), X(145), Y(101));
  });
  krok([&] {  // A11: the place of the bank's stamp
    s.FillColor = kBialy;
    s.Circle(X(103), Y(86.75), 7);
    s.DrawStyle = 0;
  });
}

// ---------------------------------------------------------------- the black-and-white form

void BankTransferForm::formularz_czarno_bialy(PrintSurface& s) const {
  const double W = W_;
  const double sk = s_;
  const bool kratki = z_->cells == 1;
  const auto linie = [&](int grubosc, std::initializer_list<std::array<double, 4>> lista) {
    s.DrawWidth = grubosc;
    for (const auto& l : lista) s.Line(X(l[0]), Y(l[1]), X(l[2]), Y(l[3]));
  };
  // Separators n of a row and their feet.
  const auto komorki = [&](int od, int doo, double y1, double y2, double stopa) {
    s.DrawWidth = 2;
    for (int n = od; n <= doo; ++n) s.Line(X(n * sk), Y(y1), X(n * sk), Y(y2));
    s.DrawWidth = 5;
    for (int n = od; n <= doo; ++n) s.Line(X(n * sk), Y(stopa), X(n * sk), Y(y2));
  };

  krok([&] {
    s.ForeColor = 0;
    s.FillStyle = 1;
    linie(3, {{30, 18, W, 18},
              {3, 18, 9, 18},
              {0, 26, W, 26},
              {0, 34.2, 7 * sk, 34.2},
              {15 * sk, 34.2, W, 34.2},
              {0, 18, 0, 34.2},
              {W, 18, W, 34.2},
              {7 * sk, 26, 7 * sk, 34.2},
              {15 * sk, 26, 15 * sk, 34.2},
              {2 * sk, 18, 2 * sk, 26}});
  });
  krok([&] {
    linie(2, {{-5, 0, 140, 0}, {0, 0, 0, 96}, {W, 0, W, 77}});
    s.Line(X(0), Y(78.5), X(66), Y(97), Box::B);
    s.Line(X(91), Y(77.5), X(115), Y(96), Box::B);
    s.Line(X(-5), Y(77), X(140), Y(77));
  });
  krok([&] {
    s.DrawWidth = 1;
    s.DrawStyle = 1;
    s.Line(X(28 * sk), Y(0), X(28 * sk), Y(105));
    s.Line(X(0), Y(98), X(145), Y(98));
    s.Circle(X(103), Y(86.75), 7);
    s.DrawStyle = 0;
  });
  krok([&] {  // the currency cells
    s.DrawWidth = 2;
    for (int n = 11; n <= 14; ++n) s.Line(X(n * sk), Y(28.5), X(n * sk), Y(33.5));
    for (const int n : {12, 13}) s.Line(X(n * sk), Y(31.5), X(n * sk), Y(33.5));
  });
  if (!kratki) {
    krok([&] {  // the text rows (the orderer name row twice)
      for (const double o : {0.0, 8.0, 42.2, 42.2, 51.0, 59.0, 67.2}) komorki(1, 26, o + 3, o + 8, o + 6);
    });
    krok([&] {  // the recipient account
      s.DrawWidth = 5;
      s.Line(X(W), Y(20), X(W), Y(26));
      s.DrawWidth = 2;
      for (int n = 3; n <= 26; ++n) {
        if (n != 10) s.Line(X(n * sk), Y(20), X(n * sk), Y(25));
      }
      s.DrawWidth = 6;
      s.Line(X(10 * sk), Y(18), X(10 * sk), Y(26));
      s.DrawWidth = 5;
      for (int n = 3; n <= 26; ++n) s.Line(X(n * sk), Y(23), X(n * sk), Y(25));
    });
  }
  krok([&] {  // the amount
    if (!kratki) komorki(1, 6, 28.5, 33.5, 31.5);
    komorki(16, 26, 28.5, 33.5, 31.5);
  });
  if (!kratki) {
    krok([&] { komorki(1, 26, 37, 42, 40); });  // the orderer account
  }
}

// ---------------------------------------------------------------- the postal stub

void BankTransferForm::odcinek_pocztowy(PrintSurface& s) const {
  const double L = L_;
  krok([&] {
    s.DrawWidth = 1;
    s.DrawStyle = 1;
    s.Line(X(L), Y(0), X(0), Y(101), Box::B);
    s.Line(X(L + 58), Y(0), X(L + 58), Y(101));
  });
  krok([&] {
    s.DrawStyle = 0;
    s.DrawWidth = 1;
    s.Line(X(L + 6), Y(2), X(-10), Y(75), Box::B);
    s.DrawWidth = 2;
    s.Line(X(L + 6), Y(2), X(-10), Y(18), Box::B);
    s.Line(X(L + 6), Y(35), X(-10), Y(43), Box::B);
    s.DrawWidth = 1;
    s.Line(X(L + 6), Y(9.5), X(-10), Y(11), Box::BF);
  });
  krok([&] {
    s.DrawStyle = 1;
    s.Circle(X(L + 15), Y(86.75), 9);
    s.DrawStyle = 0;
  });
  krok([&] {
    s.FontName = QStringLiteral("Times New Roman CE");
    s.FontBold = false;
    const auto napis = [&](double rozmiar, bool przezroczysty, double x, double y, const QString& t) {
      s.FontSize = rozmiar;
      s.FontTransparent = przezroczysty;
      s.CurrentX = X(L + x);
      s.CurrentY = Y(y);
      s.Print(t);
    };
    napis(6, false, 21, 0, QStringLiteral("Nr. rachunku odbiorcy"));
    napis(6, false, 21, 9.1, QStringLiteral("Nr. rachunku odbiorcy c.d."));
    napis(6, false, 7, 18.5, QStringLiteral("odbiorca:"));
    napis(6, false, 7, 35, QStringLiteral("kwota:"));
    napis(6, false, 7, 45, QStringLiteral("zleceniodawca:"));
    napis(6, true, 7, 59, QStringLiteral("tytułem:"));
    napis(5, false, 8, 86, QStringLiteral("stempel dzienny:"));
    napis(5, false, 28, 94, QStringLiteral("..............................................."));
    napis(5, false, 38, 96, QStringLiteral("opłata:"));
  });
}

void BankTransferForm::dane_odcinka(PrintSurface& s) const {
  const double L = L_;
  krok([&] {
    const TransferPrintText& b = z_->transfer.text;
    const TransferCharacters& z = z_->transfer.characters;
    QString konto;
    for (const QString& czesc : {z.dost_lk.trimmed(), z.dost_bank.trimmed()}) {
      if (!czesc.isEmpty()) konto += czesc + QLatin1Char(' ');
    }
    konto += z.dost_konto.trimmed();
    s.FontName = QStringLiteral("Courier new CE");
    s.FontBold = true;
    s.ForeColor = 0;
    const auto wiersz = [&](double rozmiar, bool przezroczysty, double y, const QString& t) {
      s.FontSize = rozmiar;
      s.FontTransparent = przezroczysty;
      s.CurrentX = X(L + 7);
      s.CurrentY = Y(y);
      s.Print(t);
    };
    // A text in pieces of 30 characters on up to three rows.
    const auto po_trzydziesci = [&](double y, const QString& t) {
      for (int i = 0; i < 3 && i * 30 < t.size(); ++i) wiersz(7, true, y + 3 * i, t.mid(i * 30, 30));
    };
    wiersz(8, false, 4.5, konto.left(22));
    if (konto.size() > 22) wiersz(8, false, 12, konto.mid(22));
    po_trzydziesci(22, b.dost_nazwa + QLatin1Char(' ') + b.dost_adres);
    QString waluta;
    for (int i = 0; i < 3; ++i) waluta += TransferCharacters::znak(z.znaki_waluty, i);
    wiersz(8, false, 38, b.kwota.left(22) + QLatin1Char(' ') + waluta);
    po_trzydziesci(48, b.my_nazwa + QLatin1Char(' ') + b.my_adres);
    po_trzydziesci(62, b.tytulem + QLatin1Char(' ') + b.tytulemcd);
  });
}

// ---------------------------------------------------------------- markers, titles, captions

void BankTransferForm::kratki_znacznikow(PrintSurface& s) const {
  krok([&] {
    s.Line(X(8 * s_), Y(28), X(9 * s_), Y(33.5), Box::B);
    s.Line(X(9 * s_), Y(28), X(10 * s_), Y(33.5), Box::B);
  });
}

void BankTransferForm::tytuly_krawedzi(PrintSurface& s) const {
  const int K = k_.KolorLini;
  const int nr = k_.przebiegt;
  const bool pocztowy = k_.CzyToPocztowy;
  QString prawy;
  QString odcinek;
  switch (nr) {
    case 1:
      prawy = pocztowy                    ? QStringLiteral("    Odcinek dla  banku odbiorcy")
              : stan().RodzajWydruku == 7 ? QStringLiteral("  Odcinek dla banku zleceniodawcy")
                                          : QStringLiteral("    Odcinek dla odbiorcy");
      odcinek = QStringLiteral("Dowód/ Pokwitowanie dla Odbiorcy");
      break;
    case 2:
      prawy = pocztowy ? QStringLiteral("Odcinek dla banku zleceniodawcy")
                       : QStringLiteral("Odcinek dla banku odbiorcy");
      odcinek = QStringLiteral("Dowód/ Pokwitowanie dla Zleceniodawcy");
      break;
    case 3: prawy = QStringLiteral("Odcinek dla zleceniodawcy"); break;
    case 4: prawy = QStringLiteral("Odcinek dla banku zleceniodawcy"); break;
    default: break;
  }
  krok([&] {
    s.FillColor = K;
    s.ForeColor = K;
  });
  const auto pasek = [&](const QString& tekst, double x) {
    krok([&] { s.PaintPicture(EdgeTitle::drukuj_pionowo(tekst, K), X(x), Y(0)); });
  };
  pasek(QStringLiteral("Polecenie przelewu/wpłata gotówkowa"), -3);
  if (!prawy.isEmpty()) pasek(prawy, W_ + 1);
  if (pocztowy && !odcinek.isEmpty()) pasek(odcinek, L_ + 2);
}

void BankTransferForm::podpisy(PrintSurface& s) const {
  krok([&] {
    s.FontName = QStringLiteral("Times New Roman CE");
    s.FontSize = 6;
    s.FontBold = false;
    s.ForeColor = k_.KolorLini;
    // On paper each caption sits on a white box; the preview draws the
    // letters alone.
    if (k_.PodgladCzyWydruk == 1) s.FontTransparent = false;
    const struct {
      const char* tekst;
      double x, y;
    } napisy[] = {
        {"Nazwa odbiorcy", 0.5, 0.5},
        {"Nazwa odbiorcy cd.", 0.5, 8},
        {"Lk.", 0.5, 17},
        {"Nr. rachunku odbiorcy", 11, 17},
        {" nr. rachunku zleceniodawcy (przelew) kwota słownie (wpłata)", 0.5, 34.8},
        {"nazwa zleceniodawcy ", 0.5, 43},
        {"nazwa zleceniodawcy cd.", 0.5, 51},
        {"tytułem", 0.5, 60},
        {"tytułem cd.", 0.5, 68},
        {"waluta", 11 * s_, 26.1},
        {"kwota", 15 * s_, 26.1},
    };
    for (const auto& n : napisy) {
      s.CurrentX = X(n.x);
      s.CurrentY = Y(n.y);
      s.Print(QString::fromUtf8(n.tekst));
    }
  });
}

void BankTransferForm::podpis_i_znaczniki(PrintSurface& s) const {
  const bool skreslenie = skreslenie_;
  const auto napis = [&](double x, double y, const QString& t) {
    s.CurrentX = X(x);
    s.CurrentY = Y(y);
    s.Print(t);
  };
  krok([&] {
    if (skreslenie) s.FontSize = 5;
    if (skreslenie && !k_.ostatnia) {
      napis(10, 85, QStringLiteral("pieczęć,data,podpis na ostatnim przelewie"));
      s.DrawWidth = 2;
      s.Line(X(0), Y(78.5), X(66), Y(97));
      s.Line(X(0), Y(97), X(66), Y(78.5));
      return;
    }
    napis(10, 85, QStringLiteral("pieczęć,data,podpis "));
    if (z_->transfer.printDate) {
      const int kolor = s.ForeColor;
      const bool gruba = s.FontBold;
      const double rozmiar = s.FontSize;
      s.FontBold = false;
      s.FontSize = 10;
      s.ForeColor = 0;
      napis(10, 80, data_krotka(z_->transfer.date));
      s.ForeColor = kolor;
      s.FontBold = gruba;
      s.FontSize = rozmiar;
    }
  });
  krok([&] {
    s.FontSize = 7;
    napis(74, 79, QStringLiteral("Opłata :"));
    s.FontSize = 5;
    napis(74, 94, www_);
  });
  krok([&] {
    s.FontSize = 10;
    s.ForeColor = 0;
    s.FontBold = false;
    napis(8 * s_ + 0.9, 28.3, QStringLiteral("W"));
    napis(9 * s_ + 0.9, 28.3, QStringLiteral("P"));
    s.FontBold = true;
    napis((z_->transfer.mode == PaymentMode::Deposit ? 9 : 8) * s_ + 0.9, 28.3, QStringLiteral("X"));
  });
  s.FontBold = false;
}

void BankTransferForm::znaki_waluty(PrintSurface& s) const {
  const auto napis = [&](double x, double y, const QString& t) {
    s.CurrentX = X(x);
    s.CurrentY = Y(y);
    s.Print(t);
  };
  krok([&] {
    for (int i = 0; i < 3; ++i) {
      napis((11 + i) * s_ + 0.9, 28.3, TransferCharacters::znak(z_->transfer.characters.znaki_waluty, i));
    }
  });
}

// ---------------------------------------------------------------- the fields

void BankTransferForm::pole(PrintSurface& s, QString tekst, double x, double y) const {
  if (tekst.isEmpty()) return;
  if (duzeLitery_) tekst = tekst.toUpper();
  // Nothing goes past the end of the row: a text longer than the cells left
  // in it is written whole, drawn smaller to fit, so that nothing is lost.
  const int kratek = kratek_od(x, s_);
  if (z_->cells != 1 || tekst.size() > kratek) {
    drukuj_w_miejscu(s, X(x), Y(y), tekst, kratek * s_);
    return;
  }
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    s.CurrentX = X(x + i * s_);
    s.CurrentY = Y(y);
    s.Print(QString(tekst[i]));
  }
}

void BankTransferForm::wypelnij_pola(PrintSurface& s) const {
  try {
    const TransferPrintText& b = z_->transfer.text;
    s.FontName = ustawienie(QStringLiteral("czcionkarodzaj"));
    s.FontSize = liczba_ini(kWydruk, QStringLiteral("czcionkarozmiar"), sciezka_ini());
    s.FontBold = true;
    s.ForeColor = 0;
    s.FillColor = 0;

    if (!b.dost_lk.isEmpty()) {
      QString konto = b.dost_lk + b.dost_bank_konto;
      if (flaga(QStringLiteral("czydzielicbank"))) konto = grupuj_konto(konto);
      pole(s, konto, 1.5, 21);
    } else {
      pole(s, b.dost_bank_konto, 3 * s_ + 1.5, 21);
    }
    if (b.my_bank_konto != QLatin1String("zer* 00/100")) {
      if (!b.my_lk.isEmpty()) {
        pole(s, b.my_lk + b.my_bank_konto, 1.5, 38);
      } else {
        pole(s, b.my_bank_konto, 3 * s_ + 1.5, 38);
      }
    }
    pole(s, b.dost_nazwa, 1, 3);
    pole(s, b.dost_adres, 1, 11);
    pole(s, b.my_nazwa, 1, 46);
    pole(s, b.my_adres, 1, 54.5);
    pole(s, b.tytulem, 1, 62);
    pole(s, b.tytulemcd, 1, 70.5);
    pole(s, QStringLiteral("06"), 25 * s_ + 1.5, 79);
    if (Money::parseOrZero(b.kwota) != Money()) pole(s, b.kwota, 15 * s_ + 1.5, 29);
  } catch (const AppError& e) {
    oznacz_blad_wydruku(niepowodzenie_);
    messages().show(
        QStringLiteral("%1 %2  Lokalizacja: clsWydruk.wypelnij_pola").arg(e.numer()).arg(e.opis()),
        kTytulProgramu, Messages::Icon::Critical);
  }
}
