#include "zus_tax/TaxOverprint.h"

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/ErrorBox.h"
#include "storage/IniFile.h"
#include "printing/PrintPlan.h"
#include "printing/PrintSurface.h"
#include "printing/RunFailure.h"
#include "printing/RunSurface.h"
#include "zus_tax/FormText.h"
#include "printing/TaxPrint.h"

namespace {
const QString kKlasa = QStringLiteral("clsNadrukSkarbowy");
}

void TaxOverprint::DrukujSkarbowy(const TaxPrint& payment, double rozX, double rozY, bool, PrintSurface& printerk,
                                  int PodgladCzyWydruk, int, int, double, int) {
  PrintSurface* s = nullptr;
  try {
    s = &powierzchnia_przebiegu(printerk, PodgladCzyWydruk);
    s->ScaleMode(6);
    s->DrawWidth = 2;
    s->FontName = QStringLiteral("Arial Ce");
    s->FontSize = 5;
  } catch (const AppError& e) {
    oznacz_blad_wydruku(niepowodzenie_);
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("DrukujSkarbowy"));
    if (s == nullptr) return;
  }
  wypelnij_pola(payment, *s, rozX, rozY);
}

void TaxOverprint::wypelnij_pola(const TaxPrint& d, PrintSurface& s, double rozX, double rozY) {
  try {
    const QString ini = sciezka_ini();
    const QString sekcja = QStringLiteral("nadruk_us");
    // Every value is read when it is needed: one that is no number stops
    // the printing there.
    const auto R = [&](int n) { return liczba_ini(sekcja, QString::number(n), ini); };
    const auto wlaczone = [&](const char* klucz) {
      return calkowita_ini(sekcja, QLatin1String(klucz), ini) == 1;
    };
    const bool wKratkach = d.cells;

    s.FontName = czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarodzaj"), ini);
    s.FontSize = liczba_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarozmiar"), ini);
    s.FontBold = true;
    s.ForeColor = 0;
    const bool duze =
        czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("duzelitery"), ini).trimmed() == "1";

    const auto kx = [&](int c) { return rozX + R(0) + 1 + c * R(14); };
    const auto wy = [&](double wiersz_mm) { return rozY + wiersz_mm + R(1); };
    const auto pole = [&](const QString& t, int wiersz, int kratka, bool wielkie = false) {
      drukuj_pole(s, wielkie && duze ? t.toUpper() : t, kx(kratka), wy(R(wiersz)), R(14), wKratkach);
    };

    pole(d.officeName, 2, 0, true);
    pole(d.officeNameContinued, 3, 0, true);
    pole(d.officeCheckDigits, 4, 0);
    pole(d.officeBank, 4, 2);
    pole(d.officeAccount, 4, 10);
    pole(d.amount, 5, 15);
    if (wlaczone("pw"))
      drukuj_tekst(s, QStringLiteral("X"), kx(d.mode == PaymentMode::Deposit ? 9 : 8), wy(R(5)));
    if (wlaczone("waluta")) drukuj_znaki(s, QStringLiteral("PLN"), kx(11), wy(R(5)), R(14));
    pole(d.payerCheckDigits, 6, 0);
    pole(d.payerBank, 6, 2);
    pole(d.payerAccount, 6, d.mode == PaymentMode::Deposit ? 0 : 10);
    pole(d.payerName, 7, 0, true);
    pole(d.payerNameContinued, 8, 0, true);
    pole(d.payerId, 9, 0);
    pole(d.payerIdType, 9, 15);
    pole(d.periodYear, 9, 19);
    pole(d.periodType, 9, 21);
    pole(d.periodNumber, 9, 22);
    pole(d.formSymbol, 10, 0);
    pole(d.obligationId, 10, 6, true);
    if (wlaczone("symbol")) drukuj_pole(s, d.formCode, kx(25), wy(R(10) + 8), R(14), wKratkach);
    if (d.printDate) drukuj_pole(s, d.date, kx(1), wy(R(10) + 9), R(14), wKratkach);
  } catch (const AppError& e) {
    oznacz_blad_wydruku(niepowodzenie_);
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("wypelnij_pola"));
  }
}

CalibrationSheet siatka_nadruku_us(const QString& plik) {
  const QString sekcja = QStringLiteral("nadruk_us");
  const auto R = [&](int n) { return liczba_ini(sekcja, QString::number(n), plik); };
  const PrintCopy kopia = pierwsza_kopia_nadruku(DocumentKind::Tax, plik);
  const double rozX = kopia.rozX, rozY = kopia.rozY;
  CalibrationSheet g;
  g.nazwa = QStringLiteral("nadruk US");
  for (int n = 2; n <= 10; ++n) {
    CalibrationRow w;
    w.podpis = QString::number(n);
    w.y = rozY + R(n) + R(1);
    w.szerokosc = R(14);
    for (int c = 0; c <= 26; ++c) w.kratki.push_back(rozX + R(0) + 1 + c * R(14));
    g.wiersze.push_back(w);
  }
  return g;
}
