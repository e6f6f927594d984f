#include "printing/BankTransferOverprint.h"

#include <optional>

#include "core/AppState.h"
#include "core/AppError.h"
#include "printing/PrintState.h"
#include "core/ErrorBox.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "printing/PrintPlan.h"
#include "printing/PrintSurface.h"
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

void BankTransferOverprint::DrukujSameZnaki(const Kopia& kopia, PrintSurface& printerk) {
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
    blad = e;
  }

  try {
    s_->FontName = ustawienie(kWydruk, QStringLiteral("czcionkarodzaj"));
    s_->FontSize = liczba_ini(kWydruk, QStringLiteral("czcionkarozmiar"), sciezka_ini());
    s_->FillColor = 0;
    s_->ForeColor = 0;
    s_->FontBold = true;
    // The calibration is read again: the options screen may have changed it.
    P_ = stan_wydruku().ParametryNadruku;
    for (int i = 0; i <= 20; ++i) P_[i] = liczba_ini(kNadruk, QString::number(i), sciezka_ini());
    stan_wydruku().ParametryNadruku = P_;
    // The characters are always 9 points bold, whatever the setting says.
    s_->FontBold = true;
    s_->FontSize = 9;
    if (stan_wydruku().FlagaKratek == 1) {
      niestandardowy();
    } else {
      standardowy();
    }
    dodatki();
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("wypelnij_pola"));
  }

  if (blad) messages().show(QStringLiteral("%1 %2").arg(blad->numer()).arg(blad->opis()), kTytulProgramu);
}

void BankTransferOverprint::pole(const char* nazwa, const std::function<void()>& drukuj) {
  try {
    drukuj();
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QString::fromLatin1(nazwa));
  }
}

void BankTransferOverprint::znak(const QString& t, qsizetype i, double x, double y) {
  tekst(ZnakiPrzelewu::znak(t, i), x, y);
}

void BankTransferOverprint::tekst(const QString& t, double x, double y) {
  if (t.isEmpty()) return;
  s_->CurrentX = X_ + x;
  s_->CurrentY = Y_ + y;
  s_->Print(t);
}

QString BankTransferOverprint::litery(const QString& t) const { return duzeLitery_ ? t.toUpper() : t; }

void BankTransferOverprint::standardowy() {
  const ZnakiPrzelewu& z = stan_wydruku().znaki_przelewu;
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
  const ZnakiPrzelewu& z = stan_wydruku().znaki_przelewu;
  const double s = P_[20];
  const QString spacja = QStringLiteral(" ");
  pole("niestandardowy_pref_odb",
       [&] { tekst(z.dost_lk + spacja + z.dost_bank + spacja + z.dost_konto, 3 * s + 1.5, P_[7]); });
  pole("niestandardowy_rach_nad", [&] {
    tekst(stan_wydruku().tryb_wplaty_bank == 1 ? z.my_konto : z.my_lk + spacja + z.my_bank + spacja + z.my_konto, 1.5,
          P_[11]);
  });
  pole("niestandardowy_nazwa_odbiorcy", [&] { tekst(litery(z.dost_nazwa), 1, P_[3]); });
  pole("niestandardowy_nazwa_odbiorcycd", [&] { tekst(litery(z.dost_adres), 1, P_[5]); });
  pole("niestandardowy_nazwa_nadawcy", [&] { tekst(litery(z.my_nazwa), 1, P_[13]); });
  pole("niestandardowy_nazwa_nadawcycd", [&] { tekst(litery(z.my_adres), 1, P_[15]); });
  pole("niestandardowy_tytulem", [&] { tekst(litery(z.tytulem), 1, P_[17]); });
  pole("niestandardowy_tytulemcd", [&] { tekst(litery(z.tytulemcd), 1, P_[19]); });
  pole("standardowy_kwota", [&] { tekst(z.kwota, 15 * s + 1.5, P_[9]); });
}

void BankTransferOverprint::dodatki() {
  const ZnakiPrzelewu& z = stan_wydruku().znaki_przelewu;
  const double s = P_[20];
  if (flaga(kNadruk, QStringLiteral("pw"))) {
    pole("standardowy_pw", [&] {
      s_->FontBold = true;
      tekst(QStringLiteral("X"), (stan_wydruku().tryb_wplaty_bank == 1 ? 9 : 8) * s + 1.5, P_[9]);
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
  if (stan_wydruku().DrukujDate) {
    pole("standardowy_data", [&] { tekst(stan_wydruku().BuforWydruku.data, s + 1.5, P_[19] + 10); });
  }
}
