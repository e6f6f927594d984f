#include "printing/BankTransferOverprint.h"

#include <optional>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/ErrorBox.h"
#include "storage/IniFile.h"
#include "widgets/Messages.h"
#include "printing/PrintPlan.h"
#include "printing/PrintJob.h"
#include "printing/PrintSurface.h"
#include "printing/RowFit.h"
#include "printing/RunFailure.h"
#include "printing/RunSurface.h"

namespace {

const QString kKlasa = QStringLiteral("clsWydruk1");
const QString kWydruk = QStringLiteral("wydruk");
const QString kNadruk = QStringLiteral("parametry_nadruku");

QString ustawienie(const QString& sekcja, const QString& klucz) {
  return czytaj_ini(sekcja, klucz, sciezka_ini());
}
bool flaga(const QString& sekcja, const QString& klucz) {
  return ustawienie(sekcja, klucz).trimmed() == QLatin1String("1");
}

}  // namespace

void BankTransferOverprint::DrukujSameZnaki(const PrintJob& zadanie, const PrintCopy& kopia,
                                            PrintSurface& printerk) {
  z_ = &zadanie;
  niepowodzenie_ = kopia.niepowodzenie;
  duzeLitery_ = flaga(kWydruk, QStringLiteral("duzelitery"));
  s_ = &powierzchnia_przebiegu(printerk, kopia.PodgladCzyWydruk);
  X_ = kopia.rozX;
  Y_ = kopia.rozY;

  std::optional<AppError> blad;
  try {
    s_->ScaleMode(6);
    s_->DrawWidth = 2;
    s_->FontSize = 5;
  } catch (const AppError& e) {
    oznacz_blad_wydruku(niepowodzenie_);
    blad = e;
  }

  try {
    s_->FontName = ustawienie(kWydruk, QStringLiteral("czcionkarodzaj"));
    s_->FontSize = liczba_ini(kWydruk, QStringLiteral("czcionkarozmiar"), sciezka_ini());
    s_->FillColor = 0;
    s_->ForeColor = 0;
    s_->FontBold = true;
    // The calibration is read again: the options screen may have changed it.
    P_ = kopia.kalibracja;
    for (int i = 0; i <= 20; ++i) P_[i] = liczba_ini(kNadruk, QString::number(i), sciezka_ini());
    // The characters are always 9 points bold, whatever the setting says.
    s_->FontBold = true;
    s_->FontSize = 9;
    // "Drukuj w kratkach" puts one character in each cell of the blank, as
    // on the full form; without it the lines are written whole.
    if (z_->cells == 1) {
      standardowy();
    } else {
      niestandardowy();
    }
    dodatki();
  } catch (const AppError& e) {
    oznacz_blad_wydruku(niepowodzenie_);
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("wypelnij_pola"));
  }

  if (blad) messages().show(QStringLiteral("%1 %2").arg(blad->numer()).arg(blad->opis()), kTytulProgramu);
}

void BankTransferOverprint::pole(const char* nazwa, const std::function<void()>& drukuj) {
  try {
    drukuj();
  } catch (const AppError& e) {
    oznacz_blad_wydruku(niepowodzenie_);
    pokaz_blad(e.opis(), e.numer(), kKlasa, QString::fromLatin1(nazwa));
  }
}

void BankTransferOverprint::znak(const QString& t, qsizetype i, double x, double y) {
  tekst(TransferCharacters::znak(t, i), x, y);
}

void BankTransferOverprint::tekst(const QString& t, double x, double y) {
  if (t.isEmpty()) return;
  s_->CurrentX = X_ + x;
  s_->CurrentY = Y_ + y;
  s_->Print(t);
}

QString BankTransferOverprint::litery(const QString& t) const { return duzeLitery_ ? t.toUpper() : t; }

void BankTransferOverprint::standardowy() {
  const TransferCharacters& z = z_->transfer.characters;
  const double s = P_[20];
  // A name or title: 27 cells from x 1.
  const auto wiersz = [&](const char* nazwa, const QString& t, double y) {
    pole(nazwa, [&] {
      const QString l = litery(t);
      for (int i = 0; i < 27; ++i) znak(l, i, 1 + i * s, y);
    });
  };

  pole("standardowy_rach_odb", [&] {
    for (int i = 0; i < 25; ++i) {
      if (i <= 16) {
        znak(z.dost_konto, i, 10 * s + 1.5 + i * s, P_[7]);
      } else {
        znak(z.dost_konto, i, 1.5 + (i - 17) * s, 29);
      }
    }
  });
  pole("standardowy_rach_nad", [&] {
    for (int i = 0; i < 27; ++i) znak(z.my_konto, i, 10 * s + 1.5 + i * s, P_[11]);
  });
  pole("standardowy_lk_nad", [&] {
    for (int i = 0; i < 2; ++i) znak(z.my_lk, i, 1 + i * s, P_[11]);
  });
  pole("standardowy_bank_nad", [&] {
    for (int i = 0; i < 8; ++i) znak(z.my_bank, i, (i + 2) * s + 1.5, P_[11]);
  });
  wiersz("standardowy_nazwa_odbiorcy", z.dost_nazwa, P_[3]);
  wiersz("standardowy_nazwa_odbiorcycd", z.dost_adres, P_[5]);
  wiersz("standardowy_nazwa_nadawcy", z.my_nazwa, P_[13]);
  wiersz("standardowy_nazwa_nadawcycd", z.my_adres, P_[15]);
  wiersz("standardowy_tytulem", z.tytulem, P_[17]);
  wiersz("standardowy_tytulemcd", z.tytulemcd, P_[19]);
  pole("standardowy_kwota", [&] { tekst(z.kwota, 15 * s + 1.5, P_[9]); });
  pole("standardowy_lk", [&] {
    for (int i = 0; i < 2; ++i) znak(z.dost_lk, i, 1 + i * s, P_[7]);
  });
  pole("standardowy_pref_odb", [&] {
    for (int i = 7; i >= 0; --i) znak(z.dost_bank, i, (i + 2) * s + 1.5, P_[7]);
  });
}

void BankTransferOverprint::niestandardowy() {
  const TransferCharacters& z = z_->transfer.characters;
  const double s = P_[20];
  const QString spacja = QStringLiteral(" ");
  pole("niestandardowy_pref_odb",
       [&] { tekst(z.dost_lk + spacja + z.dost_bank + spacja + z.dost_konto, 3 * s + 1.5, P_[7]); });
  pole("niestandardowy_rach_nad", [&] {
    tekst(z_->transfer.mode == PaymentMode::Deposit ? z.my_konto
                                                    : z.my_lk + spacja + z.my_bank + spacja + z.my_konto,
          1.5, P_[11]);
  });
  // A whole line never runs past the end of its row of the blank.
  const auto wiersz = [&](const QString& t, double y) {
    if (!t.isEmpty()) drukuj_w_miejscu(*s_, X_ + 1, Y_ + y, litery(t), kratek_od(1, s) * s);
  };
  pole("niestandardowy_nazwa_odbiorcy", [&] { wiersz(z.dost_nazwa, P_[3]); });
  pole("niestandardowy_nazwa_odbiorcycd", [&] { wiersz(z.dost_adres, P_[5]); });
  pole("niestandardowy_nazwa_nadawcy", [&] { wiersz(z.my_nazwa, P_[13]); });
  pole("niestandardowy_nazwa_nadawcycd", [&] { wiersz(z.my_adres, P_[15]); });
  pole("niestandardowy_tytulem", [&] { wiersz(z.tytulem, P_[17]); });
  pole("niestandardowy_tytulemcd", [&] { wiersz(z.tytulemcd, P_[19]); });
  pole("standardowy_kwota", [&] { tekst(z.kwota, 15 * s + 1.5, P_[9]); });
}

void BankTransferOverprint::dodatki() {
  const TransferCharacters& z = z_->transfer.characters;
  const double s = P_[20];
  if (flaga(kNadruk, QStringLiteral("pw"))) {
    pole("standardowy_pw", [&] {
      s_->FontBold = true;
      tekst(QStringLiteral("X"), (z_->transfer.mode == PaymentMode::Deposit ? 9 : 8) * s + 1.5, P_[9]);
    });
  }
  if (flaga(kNadruk, QStringLiteral("waluta"))) {
    pole("standardowy_waluta", [&] {
      for (int i = 0; i < 3; ++i) znak(z.znaki_waluty, i, 11 * s + 1.5 + i * s, P_[9]);
    });
  }
  if (flaga(kNadruk, QStringLiteral("symbol"))) {
    pole("standardowy_symbol", [&] {
      const QString kod = ustawienie(kNadruk, QStringLiteral("jakisymbol"));
      if (kod != kBrakKlucza) tekst(kod, 25 * s + 1.5, P_[19] + 8.5);
    });
  }
  if (z_->transfer.printDate) {
    pole("standardowy_data", [&] { tekst(z_->transfer.text.data, s + 1.5, P_[19] + 10); });
  }
}

CalibrationSheet siatka_nadruku_przelewu(const QString& plik) {
  std::array<double, 26> P{};
  for (int i = 0; i <= 25; ++i) P[i] = liczba_ini(kNadruk, QString::number(i), plik);
  const PrintCopy kopia = pierwsza_kopia_nadruku(DocumentKind::Transfer, plik);
  const double X = kopia.rozX, Y = kopia.rozY;
  const double s = P[20];

  CalibrationSheet g;
  g.nazwa = QStringLiteral("nadruk przelewu");
  const auto wiersz = [&](int klucz, const std::vector<double>& kratki) {
    CalibrationRow w;
    w.podpis = QString::number(klucz);
    w.y = Y + P[klucz];
    w.szerokosc = s;
    for (double x : kratki) w.kratki.push_back(X + x);
    g.wiersze.push_back(w);
  };
  const auto od = [&](double poczatek, int ile) {
    std::vector<double> k;
    for (int i = 0; i < ile; ++i) k.push_back(poczatek + i * s);
    return k;
  };
  // Check digits from x 1, then bank and account from the next cell on,
  // half a millimetre further (see standardowy()).
  const auto rachunek = [&](int ile) {
    std::vector<double> k = od(1, 2);
    for (double x : od(2 * s + 1.5, 8 + ile)) k.push_back(x);
    return k;
  };
  wiersz(3, od(1, 27));
  wiersz(5, od(1, 27));
  wiersz(7, rachunek(17));
  // P/W, currency and amount.
  wiersz(9, od(8 * s + 1.5, 19));
  wiersz(11, rachunek(16));
  wiersz(13, od(1, 27));
  wiersz(15, od(1, 27));
  wiersz(17, od(1, 27));
  wiersz(19, od(1, 27));
  return g;
}
