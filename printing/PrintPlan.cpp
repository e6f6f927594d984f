/*
 * Turns the settings of one INI file into a PrintPlan: how the sheet lies, and where, in which
 * colours and by which printing class each copy is drawn. plan_wydruku picks a builder by document
 * kind, and the builder fills the plan it gets by reference. Transfers, ZUS and tax payments
 * choose between the full form and the overprint by a [wydruk_nadruk] key, where 1 means the
 * overprint. A non-numeric setting or an unknown layout number leaves as an AppError, so the
 * caller gets no half-filled plan; only a bad bank calibration value is dealt with on the spot.
 */
#include "printing/PrintPlan.h"

#include "domain/AppError.h"
#include "widgets/ErrorBox.h"
#include "storage/IniFile.h"

namespace {

using K = PrintingClass;

AppError niezgodnosc_typow() { return AppError(13, QStringLiteral("Niezgodność typów")); }

// Only builds the error; the caller throws it. The key and the value go into the text so that the
// user can find the setting in the file.
AppError nieznany_uklad(const QString& klucz, int wartosc) {
  return AppError(5, QStringLiteral("Nieznany rodzaj wydruku: %1 = %2").arg(klucz).arg(wartosc));
}

// The full bank transfer form (wn 0) after [wydruk] rodzaj.
void bank_formularz(const QString& plik, PrintPlan& plan) {
  const QString wydruk = QStringLiteral("wydruk");
  const QString wlasny = QStringLiteral("wlasny");
  const int rodzaj = calkowita_ini(wydruk, QStringLiteral("rodzaj"), plik);
  // Both origins are read before the layout is known, so a non-numeric one also fails rodzaj 6,
  // which does not use them.
  const double px = liczba_ini(wydruk, QStringLiteral("poczatekx"), plik);
  const double py = liczba_ini(wydruk, QStringLiteral("poczateky"), plik);
  auto kolor = [&](int klucz) { return calkowita_ini(wlasny, QString::number(klucz), plik); };
  constexpr double s = 4.7;

  auto kopia = [&](double x, double y, int nr, bool ostatnia, int wypelnienie, int linia,
                   bool pocztowy = false) {
    PrintCopy k;
    k.rozX = x;
    k.rozY = y;
    k.przebiegt = nr;
    k.ostatnia = ostatnia;
    k.kolorwypelnienia = wypelnienie;
    k.KolorLini = linia;
    k.skok = s;
    k.CzyToPocztowy = pocztowy;
    plan.kopie.push_back({K::BankTransferForm, k});
  };

  if (rodzaj >= 0 && rodzaj <= 5) {
    plan.orientacje = {true};
    // The right column starts 29 steps of 4.7, that is 136.3, after the left one: with px 10 it
    // stands at 146.3. Copies 1 and 2 form the top row, 3 and 4 the row 100 lower.
    const double dx = 29 * s;
    const double x[] = {px, px + dx, px, px + dx};
    const double y[] = {py, py, py + 100, py + 100};
    for (int n = 1; n <= 4; ++n) {
      int wypelnienie = 0, linia = 0;
      // Layout 3 colours by column: the odd copies (left) take keys 5 and 7 here, the even ones
      // fall through to keys 6 and 8. Layout 0 matches no branch and keeps both colours 0.
      const bool szara = rodzaj == 1 || rodzaj == 5 || (rodzaj == 3 && n % 2 == 1);
      if (szara) {
        wypelnienie = kolor(5);
        linia = kolor(7);
      } else if (rodzaj == 2 || rodzaj == 3) {
        wypelnienie = kolor(6);
        linia = kolor(8);
      } else if (rodzaj == 4) {
        // Each copy has its own pair of keys, the line colour 8 above the fill: copy 3 reads keys
        // 3 and 11.
        wypelnienie = kolor(n);
        linia = kolor(n + 8);
      }
      kopia(x[n - 1], y[n - 1], n, n == 4, wypelnienie, linia);
    }
  } else if (rodzaj == 6) {
    plan.orientacje = {false};
    // This layout has a fixed place, x = 14.6 * 4.7 = 68.62, and ignores poczatekx and poczateky.
    const double x = 14.6 * s;
    kopia(x, 0, 1, false, kolor(6), kolor(8), true);
    kopia(x, 102, 2, true, kolor(6), kolor(8), true);
  } else if (rodzaj == 7 || rodzaj == 8) {
    // Layouts 7 and 8 differ only in orientation. The lower copy is number 3, the same number the
    // lower left copy has in the four-copy layouts.
    plan.orientacje = {rodzaj == 7};
    kopia(px + 5, py, 1, false, kolor(5), kolor(7));
    kopia(px + 5, py + 100, 3, true, kolor(5), kolor(7));
  } else {
    throw nieznany_uklad(QStringLiteral("rodzaj"), rodzaj);
  }
}

// The bank transfer overprint (wn 1) after [wydruk] rodzajnadruk.
void bank_nadruk(const QString& plik, PrintPlan& plan) {
  // Must run before the first kopia call, because each copy takes its own snapshot of P. After a
  // bad value the plan still goes on, with zeros from that key onwards, since the plan's array
  // starts zeroed.
  odczytaj_parametry_nadruku(plik, plan.kalibracja);
  const auto& P = plan.kalibracja;
  const int rodzaj = calkowita_ini(QStringLiteral("wydruk"), QStringLiteral("rodzajnadruk"), plik);
  auto kopia = [&](double x, double y, int nr, bool ostatnia) {
    PrintCopy k;
    k.rozX = x;
    k.rozY = y;
    k.przebiegt = nr;
    k.ostatnia = ostatnia;
    k.kalibracja = P;
    plan.kopie.push_back({K::BankTransferOverprint, k});
  };
  if (rodzaj == 0) {
    plan.orientacje = {true};
    // P[0] and P[1] place the first copy; P[22] and P[23] are the full x of the right column and y
    // of the lower row, not distances added to them.
    kopia(P[0], P[1], 1, false);
    kopia(P[22], P[1], 2, false);
    kopia(P[0], P[23], 3, false);
    kopia(P[22], P[23], 4, true);
  } else if (rodzaj == 1) {
    plan.orientacje = {false};
    // P[24] and P[25] shift both copies together: with P[25] = 5, P[1] = 10 and P[23] = 110 they
    // stand at y 15 and 115.
    kopia(P[24] + P[0], P[25] + P[1], 1, false);
    kopia(P[24] + P[0], P[25] + P[23], 2, false);
  } else {
    throw nieznany_uklad(QStringLiteral("rodzajnadruk"), rodzaj);
  }
}

void zus(const QString& plik, PrintPlan& plan) {
  plan.orientacje = {false};
  const bool nadruk = calkowita_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wnzus"), plik) == 1;
  // The [nadruk_zus] key is read only for the overprint, so a bad value there does not stop the
  // full form. A value of 12 puts the second overprint copy at 112; on the form it stands at 116.
  const double y2 = nadruk ? 100 + liczba_ini(QStringLiteral("nadruk_zus"), QStringLiteral("10"), plik) : 116;
  for (int n = 1; n <= 2; ++n) {
    PrintCopy k;
    k.rozX = 10;
    k.rozY = n == 1 ? 10 : y2;
    k.przebiegt = n;
    // The copy number is also the colour key: copy 1 takes [zus] 1, copy 2 takes [zus] 2.
    k.kolorwypelnienia = calkowita_ini(QStringLiteral("zus"), QString::number(n), plik);
    k.skok = 4.86;
    plan.kopie.push_back({nadruk ? K::ZusOverprint : K::ZusFormPrint, k});
  }
}

// The tax overprint after [nadruk_us] jakinadruk.
void skarbowy_nadruk(const QString& plik, PrintPlan& plan) {
  const QString us = QStringLiteral("us");
  const QString nus = QStringLiteral("nadruk_us");
  constexpr double K_ = 4.86;
  const double prawa = 30 * K_;
  auto kolor = [&](int klucz) { return calkowita_ini(us, QString::number(klucz), plik); };
  auto kopia = [&](double x, double y, int nr, int wypelnienie) {
    PrintCopy k;
    k.rozX = x;
    k.rozY = y;
    k.przebiegt = nr;
    k.kolorwypelnienia = wypelnienie;
    k.skok = K_;
    plan.kopie.push_back({K::TaxOverprint, k});
  };
  plan.orientacje = {true};
  const int jaki = calkowita_ini(nus, QStringLiteral("jakinadruk"), plik);
  // Distance from the upper to the lower row, used by both layouts: key 13 holding 11 gives 101.
  const double dol = 90 + liczba_ini(nus, QStringLiteral("13"), plik);
  if (jaki == 0) {
    // Adds a second orientation step after the landscape one; the last step counts, so this layout
    // ends up portrait.
    plan.orientacje.push_back(false);
    const double S = liczba_ini(nus, QStringLiteral("15"), plik);
    const double T = liczba_ini(nus, QStringLiteral("16"), plik);
    // Keys 15 and 16 move both copies together. They stand one above the other, numbered 1 and 3,
    // and share colour 1.
    kopia(K_ + S, T, 1, kolor(1));
    kopia(K_ + S, T + dol, 3, kolor(1));
  } else if (jaki == 1) {
    // The right column starts at 30 * 4.86 = 145.8 plus the correction from key 12, so 4 gives
    // 149.8.
    const double x2 = prawa + liczba_ini(nus, QStringLiteral("12"), plik);
    kopia(K_, 0, 1, kolor(1));
    kopia(x2, 0, 2, kolor(2));
    kopia(K_, dol, 3, kolor(1));
    kopia(x2, dol, 4, kolor(2));
  } else {
    throw nieznany_uklad(QStringLiteral("jakinadruk"), jaki);
  }
}

void skarbowy(const QString& plik, PrintPlan& plan) {
  const QString us = QStringLiteral("us");
  const QString nus = QStringLiteral("nadruk_us");
  constexpr double K_ = 4.86;
  const double prawa = 30 * K_;
  auto kolor = [&](int klucz) { return calkowita_ini(us, QString::number(klucz), plik); };
  auto kopia = [&](PrintingClass klasa, double x, double y, int nr, int wypelnienie, int linia) {
    PrintCopy k;
    k.rozX = x;
    k.rozY = y;
    k.przebiegt = nr;
    k.kolorwypelnienia = wypelnienie;
    k.KolorLini = linia;
    k.skok = K_;
    plan.kopie.push_back({klasa, k});
  };

  // The full form stays landscape; skarbowy_nadruk assigns the list anew, so this step is not
  // doubled for the overprint.
  plan.orientacje = {true};
  if (calkowita_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wnpodatek"), plik) != 1) {
    const int jaki = calkowita_ini(nus, QStringLiteral("jakiwydruk"), plik);
    // All four colours are read before the layout is checked, so each must be a number whichever
    // layout is chosen.
    const int aw = kolor(1), al = kolor(4), bw = kolor(2), bl = kolor(5);
    // With two copies the colour pairs differ between upper and lower; with four they differ
    // between left and right.
    if (jaki == 0) {
      kopia(K::TaxFormPrint, K_, 0, 1, aw, al);
      kopia(K::TaxFormPrint, K_, 101, 3, bw, bl);
    } else if (jaki == 1) {
      kopia(K::TaxFormPrint, K_, 0, 1, aw, al);
      kopia(K::TaxFormPrint, prawa, 0, 2, bw, bl);
      kopia(K::TaxFormPrint, K_, 101, 3, aw, al);
      kopia(K::TaxFormPrint, prawa, 101, 4, bw, bl);
    } else {
      throw nieznany_uklad(QStringLiteral("jakiwydruk"), jaki);
    }
    return;
  }
  skarbowy_nadruk(plik, plan);
}

// The collective order, the statement, the report and the register's list.
void zestawienie(DocumentKind JakiDokument, const QString& plik, PrintPlan& plan) {
  plan.orientacje = {JakiDokument == DocumentKind::Report};
  // ReportPrint is the fallback of this chain, so a new kind sent here needs its own branch or it
  // prints as a report.
  const PrintingClass klasa = JakiDokument == DocumentKind::Collective     ? K::CollectiveOrderPrint
                              : JakiDokument == DocumentKind::Statement    ? K::StatementPrint
                              : JakiDokument == DocumentKind::RegisterList ? K::RegisterListPrint
                                                                           : K::ReportPrint;
  PrintCopy k;
  k.KolorLini = calkowita_ini(QStringLiteral("wlasny"), QStringLiteral("8"), plik);
  // These kinds get one step whatever their number of pages; only the collective order is planned
  // page by page.
  if (JakiDokument != DocumentKind::Collective) {
    k.rozX = 20;
    plan.kopie.push_back({klasa, k});
    return;
  }
  // The collective order's two copies side by side on every page.
  for (int strona = 0; strona < strony_wydruku(klasa); ++strona) {
    // The same k is used for both copies and all pages, so each field that varies is set again
    // before every push, while the line colour carries over. Two pages give four steps: page 0
    // left, page 0 right, page 1 left, page 1 right.
    k.strona = strona;
    k.rozX = 20;
    k.ostatnia = false;
    k.przebiegt = 1;
    plan.kopie.push_back({klasa, k});
    k.rozX = 90;
    k.ostatnia = true;
    k.przebiegt = 2;
    plan.kopie.push_back({klasa, k});
  }
}

}  // namespace

double liczba_ini(const QString& sekcja, const QString& klucz, const QString& plik) {
  QString tekst = czytaj_ini(sekcja, klucz, plik).trimmed();
  tekst.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = tekst.toDouble(&ok);
  if (!ok) throw niezgodnosc_typow();
  return v;
}

int calkowita_ini(const QString& sekcja, const QString& klucz, const QString& plik) {
  bool ok = false;
  // Stricter than liczba_ini: "3.0" or a value beyond the range of int is refused.
  const int v = czytaj_ini(sekcja, klucz, plik).trimmed().toInt(&ok);
  if (!ok) throw niezgodnosc_typow();
  return v;
}

void odczytaj_parametry_nadruku(const QString& plik, std::array<double, 26>& P) {
  try {
    // Values are stored as they are read: if key 7 is bad, 0 to 6 are already new and 7 to 25 keep
    // what the caller had.
    for (int i = 0; i < static_cast<int>(P.size()); ++i) {
      P[i] = liczba_ini(QStringLiteral("parametry_nadruku"), QString::number(i), plik);
    }
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), QStringLiteral("frmDrukarka"),
               QStringLiteral("odczytaj_parametry_nadruku"));
  }
}

PrintCopy pierwsza_kopia_nadruku(DocumentKind JakiDokument, const QString& plik) {
  PrintPlan plan;
  switch (JakiDokument) {
    case DocumentKind::Transfer: bank_nadruk(plik, plan); break;
    case DocumentKind::Zus: zus(plik, plan); break;
    case DocumentKind::Tax: skarbowy_nadruk(plik, plan); break;
    default: throw nieznany_uklad(QStringLiteral("JakiDokument"), static_cast<int>(JakiDokument));
  }
  // front() relies on each builder above either adding at least one copy or throwing; keep that
  // when adding a layout.
  return plan.kopie.front().kopia;
}

PrintPlan plan_wydruku(DocumentKind JakiDokument, const QString& plik) {
  PrintPlan plan;
  switch (JakiDokument) {
    case DocumentKind::Transfer:
      // Any number other than 1 selects the full form.
      if (calkowita_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), plik) == 1) {
        bank_nadruk(plik, plan);
      } else {
        bank_formularz(plik, plan);
      }
      break;
    case DocumentKind::Zus: zus(plik, plan); break;
    case DocumentKind::Tax: skarbowy(plik, plan); break;
    case DocumentKind::Collective:
    case DocumentKind::Statement:
    case DocumentKind::Report:
    case DocumentKind::RegisterList: zestawienie(JakiDokument, plik, plan); break;
    default: throw nieznany_uklad(QStringLiteral("JakiDokument"), static_cast<int>(JakiDokument));
  }
  return plan;
}
