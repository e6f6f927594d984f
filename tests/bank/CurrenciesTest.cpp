#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "bank/Currencies.h"
#include "bank/CurrenciesWindow.h"
#include "bank/Registration.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/ScreenRegistry.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

using CurrenciesTest = ProgramFolderTest;

QStringList symbole(const QList<Currency>& lista) {
  QStringList s;
  for (const Currency& w : lista) s << w.symbol;
  return s;
}

TEST_F(CurrenciesTest, StoresListsAndDeletesRows) {
  Currencies w;
  const QStringList zainstalowane = symbole(w.edytuj_waluty());
  EXPECT_EQ(zainstalowane, (QStringList{"PLN", "EUR", "USD", "GBP", "CHF"}));

  // The same symbol twice, a quote, and an empty name (stored as NULL).
  for (const auto& [symbol, nazwa] :
       std::vector<std::pair<QString, QString>>{{"EUR", "euro bis"}, {"O'B", "50%; funt"}, {"SEK", ""}}) {
    w.symbol = symbol;
    w.nazwa = nazwa;
    w.zapisz_waluty();
  }
  const QList<Currency> lista = w.edytuj_waluty();
  EXPECT_EQ(symbole(lista), zainstalowane + QStringList({"EUR", "O'B", "SEK"}));
  EXPECT_EQ(lista[6].nazwa, "50%; funt");
  EXPECT_TRUE(db_row("SELECT nazwa FROM waluty WHERE symbol = 'SEK'")["nazwa"].isNull());

  const std::optional<Currency> jedna = w.edytuj_wybrany(lista[6].nr_id);
  ASSERT_TRUE(jedna);
  EXPECT_EQ(jedna->symbol, "O'B");
  w.usun(lista[6].nr_id);
  EXPECT_FALSE(w.edytuj_wybrany(lista[6].nr_id));
  EXPECT_EQ(w.edytuj_waluty().size(), 7);
}

TEST_F(CurrenciesTest, ALockedDatabase) {
  Currencies w;
  const QByteArray przed = file_hash(databaseFile());
  {
    DatabaseLock lock(databaseFile());
    w.symbol = QStringLiteral("SEK");
    EXPECT_THROW(w.zapisz_waluty(), AppError);
    w.usun(1);  // errors are ignored
    EXPECT_TRUE(w.edytuj_waluty().isEmpty());
  }
  EXPECT_EQ(file_hash(databaseFile()), przed);
}

// The window, driven through its controls.
class CurrenciesWindowTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    okno = std::make_unique<CurrenciesWindow>();
    okno->show();
    lista = okno->findChild<QTreeWidget*>("LvwDB");
    symbol = okno->findChild<QLineEdit*>("Text1_0");
    nazwa = okno->findChild<QLineEdit*>("Text1_1");
    nowy = okno->findChild<QToolButton*>("Command1");
    zapisz = okno->findChild<QToolButton*>("Command4");
    usun = okno->findChild<QToolButton*>("Command3");
    ASSERT_TRUE(lista && symbol && nazwa && nowy && zapisz && usun);
  }
  void TearDown() override {
    okno.reset();
    ProgramFolderTest::TearDown();
  }

  QStringList wiersze() const {
    QStringList w;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
      w << lista->topLevelItem(i)->text(0) + "|" + lista->topLevelItem(i)->text(1);
    }
    return w;
  }
  void wybierz(const QString& sym) {
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = lista->topLevelItem(i);
      if (it->text(0) != sym) continue;
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(it).center());
      return;
    }
    FAIL() << "no row " << sym.toStdString();
  }
  void przegladanie() const {
    EXPECT_TRUE(nowy->isEnabled());
    EXPECT_TRUE(usun->isEnabled());
    EXPECT_FALSE(zapisz->isEnabled());
    EXPECT_TRUE(symbol->isReadOnly());
    EXPECT_TRUE(nazwa->isReadOnly());
    EXPECT_TRUE(lista->isEnabled());
  }

  std::unique_ptr<CurrenciesWindow> okno;
  QTreeWidget* lista = nullptr;
  QLineEdit* symbol = nullptr;
  QLineEdit* nazwa = nullptr;
  QToolButton* nowy = nullptr;
  QToolButton* zapisz = nullptr;
  QToolButton* usun = nullptr;
};

TEST_F(CurrenciesWindowTest, OpensInBrowseStateWithEveryCurrency) {
  EXPECT_EQ(okno->windowTitle(), "Słownik - waluty");
  EXPECT_EQ(wiersze().size(), 5);
  EXPECT_EQ(wiersze().first(), "PLN|złoty polski");
  EXPECT_TRUE(lista->isColumnHidden(2));
  przegladanie();
  EXPECT_TRUE(symbol->text().isEmpty());

  wybierz("USD");
  EXPECT_EQ(symbol->text(), "USD");
  EXPECT_EQ(nazwa->text(), "dolar amerykański");
  // Keys move the shown currency with the selection.
  QTest::keyClick(lista, Qt::Key_Down);
  EXPECT_EQ(symbol->text(), "GBP");
}

TEST_F(CurrenciesWindowTest, ChecksAndStoresANewCurrency) {
  nowy->click();
  EXPECT_FALSE(lista->isEnabled());
  EXPECT_FALSE(nowy->isEnabled());
  EXPECT_FALSE(usun->isEnabled());
  EXPECT_TRUE(zapisz->isEnabled());
  EXPECT_FALSE(symbol->isReadOnly());
  EXPECT_EQ(symbol->maxLength(), 3);

  zapisz->click();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Brak symbolu\nBrak nazwy");
  EXPECT_EQ(msgs.shown[0].title, "Złe dane");
  EXPECT_TRUE(zapisz->isEnabled());

  QTest::keyClicks(symbol, "SEKX");
  zapisz->click();
  EXPECT_EQ(msgs.shown.back().text, "Brak nazwy");
  EXPECT_EQ(db_count("waluty"), 5);

  QTest::keyClicks(nazwa, "korona szwedzka");
  zapisz->click();
  EXPECT_EQ(msgs.shown.size(), 2u);
  EXPECT_EQ(wiersze().last(), "SEK|korona szwedzka");
  EXPECT_EQ(db_count("waluty"), 6);
  przegladanie();
  EXPECT_TRUE(symbol->text().isEmpty());

  // The same symbol again is allowed.
  nowy->click();
  QTest::keyClicks(symbol, "SEK");
  QTest::keyClicks(nazwa, "korona (druga)");
  zapisz->click();
  EXPECT_EQ(wiersze().size(), 7);
}

TEST_F(CurrenciesWindowTest, AFailedStoreIsReportedAndTheNewCurrencyStays) {
  nowy->click();
  QTest::keyClicks(symbol, "SEK");
  QTest::keyClicks(nazwa, "korona");
  {
    DatabaseLock lock(databaseFile());
    zapisz->click();
  }
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith("; Klasa: frmWaluty;Funkcja:zapisz"));
  EXPECT_EQ(symbol->text(), "SEK");
  EXPECT_EQ(db_count("waluty"), 5);
  zapisz->click();
  EXPECT_EQ(db_count("waluty"), 6);
}

TEST_F(CurrenciesWindowTest, DeletesOnlyAfterYes) {
  usun->click();  // nothing shown: nothing to delete, nothing asked
  EXPECT_TRUE(msgs.shown.empty());

  wybierz("GBP");
  msgs.yesNo = {false};
  usun->click();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Czy na pewno chcesz usunąć aktualną walutę  ??? ");
  EXPECT_EQ(msgs.shown[0].title, "Usuwanie pracownika");
  EXPECT_EQ(wiersze().size(), 5);
  EXPECT_TRUE(symbol->text().isEmpty());
  EXPECT_TRUE(nazwa->text().isEmpty());
  usun->click();  // the shown currency was cleared
  EXPECT_EQ(msgs.shown.size(), 1u);

  wybierz("GBP");
  msgs.yesNo = {true};
  usun->click();
  EXPECT_FALSE(wiersze().contains("GBP|funt szterling"));
  EXPECT_EQ(db_count("waluty"), 4);
  EXPECT_TRUE(symbol->text().isEmpty());
}

TEST_F(CurrenciesTest, TheMenuKeyOpensTheWindow) {
  ekrany::wyczysc();
  zarejestruj_ekrany_bank();
  ASSERT_TRUE(ekrany::otworz("waluty"));
  ASSERT_TRUE(ekrany::otworz("waluty"));  // the open window is reused
  int ile = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (qobject_cast<CurrenciesWindow*>(w) && w->isVisible()) {
      ++ile;
      w->close();
    }
  }
  EXPECT_EQ(ile, 1);
  ekrany::wyczysc();
}

}  // namespace
