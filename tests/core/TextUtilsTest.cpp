/*
 * Checks the helpers that spell out, validate, filter, cut and pad text, mostly from tables of an
 * input and its expected result. Several helpers change their argument in place, so a test hands
 * over a variable and looks at it afterwards. The key filters are tried first as plain functions
 * on a character code and then on a line edit with simulated typing.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

#include "domain/AppError.h"
#include "widgets/ErrorBox.h"
#include "widgets/KeyFilters.h"
#include "domain/TextUtils.h"
#include "tests/support/RecordingMessages.h"

namespace {

// Each digit before the first comma becomes a three-letter word with a star, and the digits after
// it go over 100 unpadded. A later comma is dropped, so "1,2,3" ends in 23/100. Without a comma
// the fraction is 00 after two spaces, and with no digit before the comma the whole result is
// empty.
TEST(ZamienNaSlowa, WritesTheAmountDigitByDigit) {
  const struct {
    const char* kwota;
    const char* slowa;
  } cases[] = {
      {"1234,56", "jed*dwa*trz*czt* 56/100"},
      {"0,00", "zer* 00/100"},
      {"0", "zer*  00/100"},
      {"1500", "jed*pie*zer*zer*  00/100"},
      {"12,5", "jed*dwa* 5/100"},
      {"1,2,3", "jed* 23/100"},
      {",50", ""},
      {"", ""},
      {"9876543210", "dzi*osi*sie*sze*pie*czt*trz*dwa*jed*zer*  00/100"},
      // Pasted text: characters that are no digits get no word.
      {"1 234,56", "jed*dwa*trz*czt* 56/100"},
      {"x,10", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zamien_na_slowa(QString::fromUtf8(c.kwota)), QString::fromUtf8(c.slowa)) << c.kwota;
  }
  EXPECT_EQ(cyfra_slownie(QLatin1Char('a')), "");
}

TEST(SprawdzKwote, AcceptsAmountsWithTheDecimalComma) {
  // Blanks around an amount are accepted but not blanks inside it, and one side of the comma may
  // be empty but not both.
  const struct {
    const char* kwota;
    bool ok;
  } cases[] = {
      {"9999,99", true},   {"0", true},       {"12,5", true},   {",5", true},
      {"5,", true},        {" 12,50 ", true}, {"-3,00", true},  {"", false},
      {"abc", false},      {"1,2,3", false},  {"12.50", false}, {"1 234,56", false},
      {"1.234,56", false}, {",", false},      {"-", false},     {"99999999999999999999", false},
  };
  for (const auto& c : cases) {
    // The starting text shows whether the message was touched: it must survive a good amount and
    // be replaced for a bad one.
    QString komunikat = QStringLiteral("bez zmian");
    EXPECT_EQ(sprawdz_kwote(QString::fromUtf8(c.kwota), komunikat), c.ok) << c.kwota;
    EXPECT_EQ(komunikat, c.ok ? QStringLiteral("bez zmian") : kZlyFormatKwoty) << c.kwota;
  }
}

// A filter rewrites the key code it is given, and 0 means the key is dropped. Backspace (8) has to
// pass or typing could not be corrected.
TEST(KeyFilterFunctions, PassChangeOrDropCharacters) {
  const struct {
    int in;
    int kwota;
    int cyfra;
  } cases[] = {
      {8, 8, 8},     {'0', '0', '0'}, {'9', '9', '9'}, {',', ',', 0},
      {'.', ',', 0}, {'a', 0, 0},     {' ', 0, 0},     {'-', 0, 0},
  };
  for (const auto& c : cases) {
    int k = c.in;
    filtr_kwoty(k);
    EXPECT_EQ(k, c.kwota) << c.in;
    int d = c.in;
    filtr_cyfr(d);
    EXPECT_EQ(d, c.cyfra) << c.in;
  }
}

TEST(KeyFilterWidgets, FilterTypedCharacters) {
  QLineEdit kwota;
  dodaj_filtr_kwoty(&kwota);
  QTest::keyClicks(&kwota, QStringLiteral("1a2.5x0"));
  EXPECT_EQ(kwota.text(), "12,50");
  QTest::keyClick(&kwota, Qt::Key_Backspace);
  EXPECT_EQ(kwota.text(), "12,5");

  QLineEdit cyfry;
  dodaj_filtr_cyfr(&cyfry);
  QTest::keyClicks(&cyfry, QStringLiteral("3,k 1.4"));
  EXPECT_EQ(cyfry.text(), "314");
}

TEST(Przytnij, CutsOnlyLongerTexts) {
  QString sto(100, QLatin1Char('a'));
  przytnij(sto, 100);
  EXPECT_EQ(sto.size(), 100);
  QString dluzszy(101, QLatin1Char('b'));
  przytnij(dluzszy, 100);
  EXPECT_EQ(dluzszy, QString(100, QLatin1Char('b')));
  QString krotki = QStringLiteral("abc");
  przytnij(krotki, 54);
  EXPECT_EQ(krotki, "abc");
}

TEST(WyrownajDoPrawej, PadsOrKeepsTheEnd) {
  EXPECT_EQ(wyrownaj_do_prawej(QStringLiteral("abc"), 5), "  abc");
  EXPECT_EQ(wyrownaj_do_prawej(QStringLiteral("abcdef"), 4), "cdef");
  // Blanks are trimmed before the width is applied; otherwise the last four characters would be
  // "cd  ".
  EXPECT_EQ(wyrownaj_do_prawej(QStringLiteral("  abcd  "), 4), "abcd");
  EXPECT_EQ(wyrownaj_do_prawej(QStringLiteral("12,50"), 10), "     12,50");
  for (int zla : {0, -3}) {
    try {
      wyrownaj_do_prawej(QStringLiteral("abc"), zla);
      // Reached only when no exception came, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no error for width " << zla;
    } catch (const AppError& e) {
      EXPECT_EQ(e.numer(), 32767);
      EXPECT_EQ(e.opis(), "opis bledu");
    }
  }
}

TEST(AddToMsg, CollectsOneMessagePerLine) {
  QString msg;
  utylity().AddToMsg(msg, QStringLiteral("Brak symbolu"));
  utylity().AddToMsg(msg, QStringLiteral("Brak nazwy"));
  utylity().AddToMsg(msg, QStringLiteral("Zła kwota"));
  // The line break stands between messages, with none before the first or after the last.
  EXPECT_EQ(msg, "Brak symbolu\nBrak nazwy\nZła kwota");
}

TEST(PokazBlad, ShowsTheStandardErrorBox) {
  RecordingMessages msgs;
  pokaz_blad(QStringLiteral("database is locked"), 5, QStringLiteral("clsDokument"),
             QStringLiteral("zapisz_kartoteka"));
  // Stops the test here if nothing was recorded, before the first element is read.
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text,
            "wystąpił następujący błąd: Numer: 5; Opis: database is locked; Klasa: clsDokument;"
            "Funkcja:zapisz_kartoteka");
  EXPECT_EQ(msgs.shown[0].title, "Formulant");
}

}  // namespace
