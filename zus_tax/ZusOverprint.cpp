#include "zus_tax/ZusOverprint.h"

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/ErrorBox.h"
#include "storage/IniFile.h"
#include "printing/PrintPlan.h"
#include "printing/PrintSurface.h"
#include "printing/RunFailure.h"
#include "printing/RunSurface.h"
#include "zus_tax/FormText.h"
#include "printing/ZusPrint.h"

void ZusOverprint::DrukujWydrukZus(const ZusPrint& payment, double rozX, double rozY, bool, PrintSurface& printerk,
                                   int PodgladCzyWydruk, int kolorwypelnienia, int, double, int) {
  PrintSurface* s = nullptr;
  try {
    s = &powierzchnia_przebiegu(printerk, PodgladCzyWydruk);
    s->ScaleMode(6);
    s->DrawWidth = 2;
    s->FontSize = 5;
    s->ForeColor = kolorwypelnienia;
  } catch (const AppError& e) {
    oznacz_blad_wydruku(niepowodzenie_);
    pokaz_blad(e.opis(), e.numer(), QStringLiteral("clsNadrukZus"), QStringLiteral("drukujwydrukzus"));
    return;
  }
  wypelnij_pola(payment, *s, rozX, rozY);
}

void ZusOverprint::wypelnij_pola(const ZusPrint& d, PrintSurface& s, double rozX, double rozY) {
  try {
    const QString ini = sciezka_ini();
    // Every value is read when it is needed: one that is no number stops
    // the printing there.
    const auto R = [&ini](int n) {
      return liczba_ini(QStringLiteral("nadruk_zus"), QString::number(n), ini);
    };
    const auto wlaczone = [&ini](const char* klucz) {
      return calkowita_ini(QStringLiteral("nadruk_zus"), QLatin1String(klucz), ini) == 1;
    };
    const bool wKratkach = d.cells;

    s.FontName = czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarodzaj"), ini);
    s.FontSize = 9;
    s.FontBold = true;
    s.ForeColor = 0;
    const bool duze =
        czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("duzelitery"), ini).trimmed() == "1";

    const auto kx = [&](int k) { return rozX + R(0) + 10.5 + k * R(11); };
    const auto wy = [&](int n) { return rozY + R(n) + R(1); };
    const auto pole = [&](const QString& t, int wiersz, int kratka) {
      if (t.isEmpty()) return;
      drukuj_pole(s, t, kx(kratka), wy(wiersz), R(11), wKratkach);
    };

    if (wlaczone("rachunek")) {
      // A document keeps the whole account, a template its check digits
      // apart: either way they go into cells 1-2 and the rest from cell 3.
      const QString& konto = d.account;
      pole(konto.left(2), 2, 1);
      pole(konto.mid(2), 2, 3);
    }
    pole(d.amount, 3, 16);
    if (wlaczone("waluta")) drukuj_znaki(s, QStringLiteral("PLN"), kx(12), wy(3), R(11));
    if (wlaczone("pw"))
      drukuj_tekst(s, QStringLiteral("X"), kx(d.mode == PaymentMode::Deposit ? 10 : 9), wy(3));
    pole(d.payerCheckDigits, 4, 1);
    pole(d.payerBank, 4, 3);
    pole(d.payerAccount, 4, 11);
    pole(duze ? d.payerName.toUpper() : d.payerName, 5, 1);
    pole(duze ? d.payerNameContinued.toUpper() : d.payerNameContinued, 6, 1);
    pole(d.payerNip, 7, 1);
    pole(d.secondIdType, 7, 12);
    pole(d.secondId, 7, 14);
    pole(d.paymentType, 8, 1);
    pole(d.declarationNumber, 8, 3);
    pole(d.declarationMonth, 8, 6);
    pole(d.declarationYear, 8, 8);
    pole(d.decisionNumber, 8, 13);
    if (wlaczone("symbol")) pole(d.formCode, 9, 26);
    if (d.printDate) drukuj_tekst(s, d.date, kx(2), wy(9) + 1.5);
  } catch (const AppError& e) {
    oznacz_blad_wydruku(niepowodzenie_);
    pokaz_blad(e.opis(), e.numer(), QStringLiteral("claNadrukZus"), QStringLiteral("wypelnij_pola"));
  }
}

CalibrationSheet siatka_nadruku_zus(const QString& plik) {
  const auto R = [&plik](int n) {
    return liczba_ini(QStringLiteral("nadruk_zus"), QString::number(n), plik);
  };
  const PrintCopy kopia = pierwsza_kopia_nadruku(DocumentKind::Zus, plik);
  const double rozX = kopia.rozX, rozY = kopia.rozY;
  CalibrationSheet g;
  g.nazwa = QStringLiteral("nadruk ZUS");
  for (int n = 2; n <= 9; ++n) {
    CalibrationRow w;
    w.podpis = QString::number(n);
    w.y = rozY + R(n) + R(1);
    w.szerokosc = R(11);
    for (int k = 1; k <= 28; ++k) w.kratki.push_back(rozX + R(0) + 10.5 + k * R(11));
    g.wiersze.push_back(w);
  }
  return g;
}
