#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>

#include "domain/AppError.h"
#include "storage/IniFile.h"
#include "storage/Installation.h"
#include "printing/PrintPlan.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

using K = PrintingClass;

// One expected copy: class, origin, copy number, last, colours, pitch,
// postal form.
struct Oczekiwana {
  K klasa;
  double x, y;
  int nr;
  bool ostatnia;
  int wypelnienie, linia, tekst;
  double skok;
  bool pocztowy = false;
};

struct Przypadek {
  const char* nazwa;
  DocumentKind JakiDokument;
  // Settings as "section/key=value".
  QStringList ustawienia;
  std::vector<bool> orientacje;
  std::vector<Oczekiwana> kopie;
};

// Colours of [wlasny] n are 100 + n, [zus] n 200 + n, [us] n 300 + n;
// overprint parameters P[i] are i + 0.5; the first full copy sits at (3, 4).
constexpr double px = 3, py = 4, s = 4.7, K_ = 4.86;
double P(int i) { return i + 0.5; }

const std::vector<Przypadek>& przypadki() {
  static const std::vector<Przypadek> p = {
      {"bank_szybki_bw",
       DocumentKind::Transfer,
       {"wydruk/rodzaj=0"},
       {true},
       {{K::BankTransferForm, px, py, 1, false, 0, 0, 0, s},
        {K::BankTransferForm, px + 29 * s, py, 2, false, 0, 0, 0, s},
        {K::BankTransferForm, px, py + 100, 3, false, 0, 0, 0, s},
        {K::BankTransferForm, px + 29 * s, py + 100, 4, true, 0, 0, 0, s}}},
      {"bank_szary",
       DocumentKind::Transfer,
       {"wydruk/rodzaj=1"},
       {true},
       {{K::BankTransferForm, px, py, 1, false, 105, 107, 0, s},
        {K::BankTransferForm, px + 136.3, py, 2, false, 105, 107, 0, s},
        {K::BankTransferForm, px, py + 100, 3, false, 105, 107, 0, s},
        {K::BankTransferForm, px + 136.3, py + 100, 4, true, 105, 107, 0, s}}},
      {"bank_czerwony",
       DocumentKind::Transfer,
       {"wydruk/rodzaj=2"},
       {true},
       {{K::BankTransferForm, px, py, 1, false, 106, 108, 0, s},
        {K::BankTransferForm, px + 136.3, py, 2, false, 106, 108, 0, s},
        {K::BankTransferForm, px, py + 100, 3, false, 106, 108, 0, s},
        {K::BankTransferForm, px + 136.3, py + 100, 4, true, 106, 108, 0, s}}},
      {"bank_szaro_czerwony",
       DocumentKind::Transfer,
       {"wydruk/rodzaj=3"},
       {true},
       {{K::BankTransferForm, px, py, 1, false, 105, 107, 0, s},
        {K::BankTransferForm, px + 136.3, py, 2, false, 106, 108, 0, s},
        {K::BankTransferForm, px, py + 100, 3, false, 105, 107, 0, s},
        {K::BankTransferForm, px + 136.3, py + 100, 4, true, 106, 108, 0, s}}},
      {"bank_wlasny",
       DocumentKind::Transfer,
       {"wydruk/rodzaj=4"},
       {true},
       {{K::BankTransferForm, px, py, 1, false, 101, 109, 0, s},
        {K::BankTransferForm, px + 136.3, py, 2, false, 102, 110, 0, s},
        {K::BankTransferForm, px, py + 100, 3, false, 103, 111, 0, s},
        {K::BankTransferForm, px + 136.3, py + 100, 4, true, 104, 112, 0, s}}},
      {"bank_kropka",
       DocumentKind::Transfer,
       {"wydruk/rodzaj=5"},
       {true},
       {{K::BankTransferForm, px, py, 1, false, 105, 107, 0, s},
        {K::BankTransferForm, px + 136.3, py, 2, false, 105, 107, 0, s},
        {K::BankTransferForm, px, py + 100, 3, false, 105, 107, 0, s},
        {K::BankTransferForm, px + 136.3, py + 100, 4, true, 105, 107, 0, s}}},
      {"bank_poczta",
       DocumentKind::Transfer,
       {"wydruk/rodzaj=6"},
       {false},
       {{K::BankTransferForm, 68.62, 0, 1, false, 106, 108, 0, s, true},
        {K::BankTransferForm, 68.62, 102, 2, true, 106, 108, 0, s, true}}},
      {"bank_szary_2k",
       DocumentKind::Transfer,
       {"wydruk/rodzaj=7"},
       {true},
       {{K::BankTransferForm, px + 5, py, 1, false, 105, 107, 0, s},
        {K::BankTransferForm, px + 5, py + 100, 3, true, 105, 107, 0, s}}},
      {"bank_nowy_wzor",
       DocumentKind::Transfer,
       {"wydruk/rodzaj=8"},
       {false},
       {{K::BankTransferForm, px + 5, py, 1, false, 105, 107, 0, s},
        {K::BankTransferForm, px + 5, py + 100, 3, true, 105, 107, 0, s}}},
      {"nadruk_4k",
       DocumentKind::Transfer,
       {"wydruk_nadruk/wn=1", "wydruk/rodzajnadruk=0"},
       {true},
       {{K::BankTransferOverprint, P(0), P(1), 1, false, 0, 0, 0, 0},
        {K::BankTransferOverprint, P(22), P(1), 2, false, 0, 0, 0, 0},
        {K::BankTransferOverprint, P(0), P(23), 3, false, 0, 0, 0, 0},
        {K::BankTransferOverprint, P(22), P(23), 4, true, 0, 0, 0, 0}}},
      {"nadruk_2k",
       DocumentKind::Transfer,
       {"wydruk_nadruk/wn=1", "wydruk/rodzajnadruk=1"},
       {false},
       {{K::BankTransferOverprint, P(24) + P(0), P(25) + P(1), 1, false, 0, 0, 0, 0},
        {K::BankTransferOverprint, P(24) + P(0), P(25) + P(23), 2, false, 0, 0, 0, 0}}},
      {"zus_formularz",
       DocumentKind::Zus,
       {},
       {false},
       {{K::ZusFormPrint, 10, 10, 1, false, 201, 0, 0, K_},
        {K::ZusFormPrint, 10, 116, 2, false, 202, 0, 0, K_}}},
      {"zus_nadruk",
       DocumentKind::Zus,
       {"wydruk_nadruk/wnzus=1", "nadruk_zus/10=7,25"},
       {false},
       {{K::ZusOverprint, 10, 10, 1, false, 201, 0, 0, K_},
        {K::ZusOverprint, 10, 107.25, 2, false, 202, 0, 0, K_}}},
      {"us_formularz_2k",
       DocumentKind::Tax,
       {"nadruk_us/jakiwydruk=0"},
       {true},
       {{K::TaxFormPrint, K_, 0, 1, false, 301, 304, 0, K_},
        {K::TaxFormPrint, K_, 101, 3, false, 302, 305, 0, K_}}},
      {"us_formularz_4k",
       DocumentKind::Tax,
       {"nadruk_us/jakiwydruk=1"},
       {true},
       {{K::TaxFormPrint, K_, 0, 1, false, 301, 304, 0, K_},
        {K::TaxFormPrint, 145.8, 0, 2, false, 302, 305, 0, K_},
        {K::TaxFormPrint, K_, 101, 3, false, 301, 304, 0, K_},
        {K::TaxFormPrint, 145.8, 101, 4, false, 302, 305, 0, K_}}},
      {"us_nadruk_2k",
       DocumentKind::Tax,
       {"wydruk_nadruk/wnpodatek=1", "nadruk_us/jakinadruk=0", "nadruk_us/13=2,5", "nadruk_us/15=3,5",
        "nadruk_us/16=4.5"},
       {true, false},
       {{K::TaxOverprint, K_ + 3.5, 4.5, 1, false, 301, 0, 0, K_},
        {K::TaxOverprint, K_ + 3.5, 4.5 + 92.5, 3, false, 301, 0, 0, K_}}},
      {"us_nadruk_4k",
       DocumentKind::Tax,
       {"wydruk_nadruk/wnpodatek=1", "nadruk_us/jakinadruk=1", "nadruk_us/12=1,5", "nadruk_us/13=2,5"},
       {true},
       {{K::TaxOverprint, K_, 0, 1, false, 301, 0, 0, K_},
        {K::TaxOverprint, 147.3, 0, 2, false, 302, 0, 0, K_},
        {K::TaxOverprint, K_, 92.5, 3, false, 301, 0, 0, K_},
        {K::TaxOverprint, 147.3, 92.5, 4, false, 302, 0, 0, K_}}},
      {"zbiorowka",
       DocumentKind::Collective,
       {},
       {false},
       {{K::CollectiveOrderPrint, 20, 0, 1, false, 0, 108, 0, 0},
        {K::CollectiveOrderPrint, 90, 0, 2, true, 0, 108, 0, 0}}},
      {"zestawienie",
       DocumentKind::Statement,
       {},
       {false},
       {{K::StatementPrint, 20, 0, 1, false, 0, 108, 0, 0}}},
      {"raport", DocumentKind::Report, {}, {true}, {{K::ReportPrint, 20, 0, 1, false, 0, 108, 0, 0}}},
  };
  return p;
}

class PrintPlanTest : public ProgramFolderTest, public ::testing::WithParamInterface<Przypadek> {
 protected:
  // Writes the settings file at once: the layout settings of the case over
  // the common ones below.
  void zapisz(const QStringList& ustawienia) {
    QStringList wszystkie{
        QStringLiteral("wydruk/poczatekx=3"),        QStringLiteral("wydruk/poczateky=4,0"),
        QStringLiteral("wydruk/rodzaj=1"),           QStringLiteral("wydruk/rodzajnadruk=0"),
        QStringLiteral("wydruk_nadruk/wn=0"),        QStringLiteral("wydruk_nadruk/wnzus=0"),
        QStringLiteral("wydruk_nadruk/wnpodatek=0"), QStringLiteral("nadruk_us/jakiwydruk=0")};
    for (int n = 1; n <= 12; ++n) wszystkie << QStringLiteral("wlasny/%1=%2").arg(n).arg(100 + n);
    for (int n : {1, 2}) wszystkie << QStringLiteral("zus/%1=%2").arg(n).arg(200 + n);
    for (int n : {1, 2, 4, 5}) wszystkie << QStringLiteral("us/%1=%2").arg(n).arg(300 + n);
    for (int i = 0; i < 26; ++i) wszystkie << QStringLiteral("parametry_nadruku/%1=%2,5").arg(i).arg(i);
    wszystkie += ustawienia;

    QMap<QString, QMap<QString, QString>> sekcje;
    for (const QString& u : wszystkie) {
      const QString klucz = u.section(QLatin1Char('/'), 1).section(QLatin1Char('='), 0, 0);
      sekcje[u.section(QLatin1Char('/'), 0, 0)][klucz] = u.section(QLatin1Char('='), 1);
    }
    QFile plik(ini());
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (auto s = sekcje.cbegin(); s != sekcje.cend(); ++s) {
      plik.write(QStringLiteral("[%1]\n").arg(s.key()).toUtf8());
      for (auto k = s->cbegin(); k != s->cend(); ++k) {
        plik.write(QStringLiteral("%1=%2\n").arg(k.key(), k.value()).toUtf8());
      }
    }
  }
};

TEST_P(PrintPlanTest, PlacesEveryCopyOfTheLayout) {
  const Przypadek& c = GetParam();
  zapisz(c.ustawienia);

  const PrintPlan plan = plan_wydruku(c.JakiDokument, ini());

  EXPECT_EQ(plan.orientacje, c.orientacje);
  ASSERT_EQ(plan.kopie.size(), c.kopie.size());
  for (size_t i = 0; i < c.kopie.size(); ++i) {
    SCOPED_TRACE(i);
    const Oczekiwana& o = c.kopie[i];
    const PrintCopy& k = plan.kopie[i].kopia;
    EXPECT_EQ(plan.kopie[i].klasa, o.klasa);
    EXPECT_NEAR(k.rozX, o.x, 1e-9);
    EXPECT_NEAR(k.rozY, o.y, 1e-9);
    EXPECT_EQ(k.przebiegt, o.nr);
    EXPECT_EQ(k.ostatnia, o.ostatnia);
    EXPECT_EQ(k.kolorwypelnienia, o.wypelnienie);
    EXPECT_EQ(k.KolorLini, o.linia);
    EXPECT_EQ(k.KolorTekstu, o.tekst);
    EXPECT_NEAR(k.skok, o.skok, 1e-9);
    EXPECT_EQ(k.CzyToPocztowy, o.pocztowy);
  }
}

INSTANTIATE_TEST_SUITE_P(Uklady, PrintPlanTest, ::testing::ValuesIn(przypadki()),
                         [](const auto& info) { return std::string(info.param.nazwa); });

class PrintPlanErrorTest : public ProgramFolderTest {};

TEST_F(PrintPlanErrorTest, OverprintLoadsItsCalibrationValues) {
  zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), QStringLiteral("1"), ini());
  zapisz_ini(QStringLiteral("parametry_nadruku"), QStringLiteral("20"), QStringLiteral("5,08"), ini());
  const PrintPlan plan = plan_wydruku(DocumentKind::Transfer, ini());
  EXPECT_DOUBLE_EQ(plan.kalibracja[20], 5.08);
  EXPECT_DOUBLE_EQ(plan.kalibracja[3], 3);
  EXPECT_DOUBLE_EQ(plan.kopie.front().kopia.kalibracja[20], 5.08);
}

TEST_F(PrintPlanErrorTest, UnknownLayoutOrNonNumericSettingIsAnError) {
  const struct {
    const char* sekcja;
    const char* klucz;
    const char* wartosc;
    DocumentKind JakiDokument;
    int numer;
  } przypadki[] = {
      {"wydruk", "rodzaj", "9", DocumentKind::Transfer, 5},
      {"wydruk", "rodzaj", "", DocumentKind::Transfer, 13},
      {"nadruk_us", "jakiwydruk", "-999", DocumentKind::Tax, 5},
      {"wydruk", "poczatekx", "dwa", DocumentKind::Transfer, 13},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.klucz);
    const QString plik = ini();
    QFile::remove(plik);
    przygotuj_folder_programu(folder());
    zapisz_ini(QString::fromLatin1(p.sekcja), QString::fromLatin1(p.klucz), QString::fromLatin1(p.wartosc),
               plik);
    try {
      plan_wydruku(p.JakiDokument, plik);
      ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
      EXPECT_EQ(e.numer(), p.numer);
    }
  }
}

TEST_F(PrintPlanErrorTest, ABadCalibrationValueShowsTheErrorBoxAndKeepsTheRest) {
  std::array<double, 26> P;
  P.fill(1);
  zapisz_ini(QStringLiteral("parametry_nadruku"), QStringLiteral("2"), QStringLiteral("x"), ini());
  odczytaj_parametry_nadruku(ini(), P);
  EXPECT_DOUBLE_EQ(P[0], 12);
  EXPECT_DOUBLE_EQ(P[2], 1);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(
      msgs.shown[0].text.endsWith(QStringLiteral("; Klasa: frmDrukarka;Funkcja:odczytaj_parametry_nadruku")));
}

}  // namespace
