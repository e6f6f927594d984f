/*
 * Drives the contractor list window through child widgets and actions found by object name, then
 * checks the outcome in the widgets, in rows read back from the database and in the messages
 * recorded in msgs. A typical test stores rows with dodaj, opens the window with otworz, triggers
 * toolbar actions and reads the list back with skroty and pasek. Answers to questions have to be
 * queued in msgs.yesNo or msgs.texts before the action that asks. Contractors handed to the caller
 * collect in wybrane. Windows opened through the screen registry or the global opener bypass the
 * fixture's okno and are looked up among the top-level widgets. DatabaseLock blocks are there to
 * make a write fail.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "contractors/ContractorListWindow.h"
#include "contractors/ContractorRecord.h"
#include "contractors/ContractorState.h"
#include "contractors/Registration.h"
#include "storage/AppState.h"
#include "domain/BankList.h"
#include "storage/ContractorSearchKeys.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

using K = ContractorRecord;

// Expected in two situations: closing the window while a row is being added or edited, and asking
// for another table's list while this one is busy with a row.
const QString kNieZamkne =
    "Nie możesz zamknąc formularza w trakcie trwania operacji na rekordzie, zachowaj zmiany i wyjdź";

// Holds the window under test in okno and what its callback received in wybrane, so a test can
// destroy and reopen the window and still look at earlier choices.
class ContractorListWindowTest : public ProgramFolderTest {
 protected:
  // The window goes first, while the base fixture is still standing. The registered screens and
  // the list opener are global, so they are emptied here or the next test would inherit them.
  void TearDown() override {
    okno.reset();
    ekrany::wyczysc();
    set_contractor_list_opener({});
    ProgramFolderTest::TearDown();
  }

  // A row stored through the record; the lambda sets more properties.
  qint32 dodaj(ContractorRecord::Table t, const QString& skrot, const QString& nazwa,
               const std::function<void(ContractorRecord&)>& reszta = {}) {
    // The lambda runs after both names are set, so it may override them too. The returned id1 is
    // the key the tests use to read the row back.
    ContractorRecord k;
    k.set_skrot(skrot);
    k.set_nazwa(nazwa);
    if (reszta) reszta(k);
    return k.Zapisz_nowego_kontrahenta(t).id1;
  }
  // Chooses the table from the purpose, so that a test looping over purposes stores its row where
  // the list for that purpose reads.
  qint32 dodaj(ContractorPurpose cel, const QString& skrot, const QString& nazwa,
               const std::function<void(ContractorRecord&)>& reszta = {}) {
    return dodaj(ContractorRecord::tabela(table_of(cel)), skrot, nazwa, reszta);
  }

  // The list for the purpose; with uzyj the rows handed over are kept in
  // wybrane.
  ContractorListWindow& otworz(ContractorPurpose cel, bool uzyj = true) {
    // The new window is built before the assignment destroys the old one. Tests that reopen the
    // list reset okno first, so two windows never overlap.
    okno = std::make_unique<ContractorListWindow>(cel);
    // The lambda captures the fixture, so the window must not outlive it. It appends, which means
    // wybrane keeps growing over several openings until a test clears it.
    okno->inicjalizuj_forme(uzyj ? ContractorChosen([this](const Contractor& k) { wybrane.push_back(k); })
                                 : ContractorChosen());
    okno->show();
    return *okno;
  }

  // Both the object name and the type have to match, otherwise findChild gives null. That is
  // recorded as a failure with the name, but null is still returned, so the caller's next step
  // would dereference it; the logged name tells which widget is missing.
  template <typename T = QLineEdit>
  T* w(const char* nazwa) {
    T* x = okno->findChild<T*>(QLatin1String(nazwa));
    EXPECT_TRUE(x) << nazwa;
    return x;
  }
  QAction* akcja(const char* klucz) { return w<QAction>(klucz); }
  // The connected handler has finished when trigger returns, so checks may follow directly, but
  // any answer the handler will ask for must already be queued.
  void kliknij(const char* klucz) { akcja(klucz)->trigger(); }
  RowListView* lista() { return w<RowListView>("LvwDB"); }

  // The short names the list shows, top to bottom.
  QStringList skroty() {
    // Column 1 of the model is the short name and column 2 the full name; the heading clicks in
    // the sorting tests use the same numbers.
    QStringList out;
    const QAbstractItemModel* m = lista()->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 1).data().toString();
    return out;
  }
  // Works whichever column is current. Without a current row the invalid index yields an empty
  // string.
  QString biezacy_skrot() { return lista()->currentIndex().siblingAtColumn(1).data().toString(); }
  // Which of the six toolbar buttons are on.
  QString pasek() {
    QString s;
    // The order of the keys fixes the meaning of the digits. "110011" is browsing, with save and
    // cancel off; "001100" is adding or editing, with just those two on; "100000" leaves nothing
    // but a new row possible.
    for (const char* k : {"nowy", "edytuj", "zatwierdz", "anuluj", "kasuj", "uzyj"}) {
      s += akcja(k)->isEnabled() ? '1' : '0';
    }
    return s;
  }
  void klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(lista(), k, m); }

  std::unique_ptr<ContractorListWindow> okno;
  std::vector<Contractor> wybrane;
};

TEST_F(ContractorListWindowTest, AnEmptyTable) {
  otworz(ContractorPurpose::Recipient);
  EXPECT_TRUE(skroty().isEmpty());
  EXPECT_EQ(w("nazwa")->text(), "");
  EXPECT_EQ(pasek(), "110011");

  // Both buttons are on although the table is empty, so it is their handlers that have to refuse,
  // each with its own message and without closing the window.
  kliknij("edytuj");
  kliknij("uzyj");
  EXPECT_EQ(msgs.texts_shown(), (QStringList{"Brak pozycji do poprawiania", "Kartoteka pusta"}));
  EXPECT_TRUE(okno->isVisible());

  // Cancelling a new row goes back to a row that never was.
  msgs.shown.clear();
  kliknij("nowy");
  EXPECT_EQ(pasek(), "001100");
  kliknij("anuluj");
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Brak zestawu rekordów"});
  // The same empty table gave "110011" right after opening; after the cancelled row just "nowy"
  // stays on.
  EXPECT_EQ(pasek(), "100000");
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kPrzegladanie);
  EXPECT_EQ(db_count("kontrach"), 0);
}

TEST_F(ContractorListWindowTest, ANewRowIsStoredAppendedAndShown) {
  dodaj(K::kKontrach, "BETA", "Beta");
  dodaj(K::kKontrach, "DELTA", "Delta");
  otworz(ContractorPurpose::Recipient);
  EXPECT_EQ(skroty(), (QStringList{"BETA", "DELTA"}));

  kliknij("nowy");
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kDodawanie);
  EXPECT_FALSE(lista()->isEnabled());
  EXPECT_FALSE(w("nazwa")->isReadOnly());
  EXPECT_FALSE(w<QGroupBox>("fraSzukaj")->isEnabled());
  EXPECT_FALSE(w<QGroupBox>("fraWybierz")->isEnabled());
  EXPECT_EQ(w("nazwa")->text(), "");
  // The blanks around the short name must be gone after saving: the query below looks for exactly
  // 'ALFA'.
  w("skrot")->setText("  ALFA ");
  // Quote, percent sign, semicolon and Polish letters would show up changed, or break the
  // statement, if the text were pasted into SQL instead of being bound.
  w("nazwa")->setText("Alfa Łączność; 100% O'Brien");
  w("ulica")->setText("Długa");
  // The box is called jednostka but its value lands in the column numermieszk.
  w("jednostka")->setText("7a");
  w("rachunek2")->setText("2222");
  w<QPlainTextEdit>("notatki")->setPlainText("dzwonić rano");
  w<QCheckBox>("chkUrzad")->setChecked(true);
  // While adding, "Podpowiadaj" only marks the account to store.
  w<QRadioButton>("optPodpowiadaj_1")->click();
  kliknij("zatwierdz");

  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
  // An empty map means no such row. The assertion stops the test there, as the column checks below
  // would otherwise compare against missing values.
  const QVariantMap r = db_row("SELECT * FROM kontrach WHERE skrot = 'ALFA'");
  ASSERT_FALSE(r.isEmpty());
  EXPECT_EQ(r["nazwa"].toString(), "Alfa Łączność; 100% O'Brien");
  EXPECT_EQ(r["numermieszk"].toString(), "7a");
  EXPECT_EQ(r["rachunek2"].toString(), "2222");
  EXPECT_EQ(r["notatki"].toString(), "dzwonić rano");
  EXPECT_EQ(r["klienturzad"].toInt(), 1);
  // QVariant turns a NULL into 0 or an empty string, so this check and the one on pesel accept a
  // NULL column as well.
  EXPECT_EQ(r["czypracownik"].toInt(), 0);
  // The option's suffix is the stored value and counts from zero: 0 suggests account 1, 1 suggests
  // account 2.
  EXPECT_EQ(r["domyslnekonto"].toInt(), 1);
  EXPECT_EQ(r["pesel"].toString(), "");

  // At the end, not in its sorted place, and on the card.
  EXPECT_EQ(skroty(), (QStringList{"BETA", "DELTA", "ALFA"}));
  EXPECT_EQ(biezacy_skrot(), "ALFA");
  EXPECT_EQ(w("nazwa")->text(), "Alfa Łączność; 100% O'Brien");
  EXPECT_TRUE(w("nazwa")->isReadOnly());
  EXPECT_FALSE(w<QCheckBox>("chkUrzad")->isEnabled());
  EXPECT_EQ(pasek(), "110011");
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kPrzegladanie);
  EXPECT_TRUE(lista()->isEnabled());
  EXPECT_TRUE(w<QGroupBox>("fraSzukaj")->isEnabled());

  // The new row is found by the quick filter like any other.
  w("filtrNazwa")->setText("alfa ł");
  // Lower case "alfa ł" has to match "Alfa Łączność", so the comparison folds case for Polish
  // letters too, and a row saved a moment ago must already be searchable.
  EXPECT_EQ(skroty(), QStringList{"ALFA"});
}

TEST_F(ContractorListWindowTest, WrongNumbersAreMarkedOnTheCardAndSavingAsks) {
  otworz(ContractorPurpose::Recipient);
  kliknij("nowy");
  w("skrot")->setText("GAMMA");
  w("nazwa")->setText("Gamma");
  // The weighted sum of 856734621 is 203, and 203 modulo 11 is 5, so the last digit should be 5
  // and the typed 6 is wrong. Dashes do not count as digits.
  QTest::keyClicks(w("nip"), "856-734-62-16");
  EXPECT_EQ(w<QLabel>("stan_nip")->text(), "błędna cyfra kontrolna");
  w("Lk")->setText("62");
  w("NrBanku")->setText("10901014");
  // The three boxes together form the 26-digit number. With check digits 61 it leaves 1 modulo 97;
  // with 62 it leaves 2. The second account is empty, and an empty account must not be reported as
  // wrong.
  w("rachunek1")->setText("0000071219812874");
  EXPECT_EQ(w<QLabel>("stanKonta_0")->text(), "błędne cyfry kontrolne");
  EXPECT_EQ(w<QLabel>("stanKonta_1")->text(), "");

  // "Nie": nothing stored, the card stays open for correcting.
  msgs.yesNo = {false};
  kliknij("zatwierdz");
  // The account is wrong as well, yet one question appears: the NIP is asked about first and a
  // "no" ends the save before the account is reached.
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Błędny numer:\nNIP 856-734-62-16: błędna cyfra kontrolna\n"
                                            "Zapisać mimo to?"});
  EXPECT_TRUE(db_row("SELECT * FROM kontrach WHERE skrot = 'GAMMA'").isEmpty());
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kDodawanie);

  // Corrected NIP; "Tak" to the wrong account stores it as typed.
  w("nip")->setText("PL 856-734-62-15");
  // The country prefix "PL " and the dashes are accepted, so the mark disappears without the user
  // having to retype bare digits.
  EXPECT_EQ(w<QLabel>("stan_nip")->text(), "");
  msgs.shown.clear();
  msgs.yesNo = {true};
  kliknij("zatwierdz");
  // With the NIP corrected, the single queued answer goes to the account question. The message
  // joins the three boxes and groups the digits in fours after the check digits.
  EXPECT_EQ(msgs.texts_shown(),
            QStringList{"Numer rachunku 62 1090 1014 0000 0712 1981 2874 jest błędny. Zapisać mimo to?"});
  EXPECT_EQ(db_row("SELECT * FROM kontrach WHERE skrot = 'GAMMA'")["Lk"].toString(), "62");
}

TEST_F(ContractorListWindowTest, TheBankBoxNamesTheBankOfTheAccountAndKeepsTypedTextOnlyForAnUnknownBank) {
  BankList banki;
  banki.data = QDate(2026, 12, 15);
  // The keys are the first four digits of the bank number: 10901014 is found under 1090 and
  // 11402004 under 1140.
  banki.nazwy.insert(1090, QStringLiteral("Erste Bank Polska S.A."));
  banki.nazwy.insert(1140, QStringLiteral("mBank S.A."));
  ustaw_liste_bankow(banki);
  // The bank list is global, so a guard object empties it on every way out of the test, including
  // an early return from a failed assertion.
  struct Czyszczenie {
    ~Czyszczenie() { ustaw_liste_bankow({}); }
  } czyszczenie;

  // A stored card whose bank box was typed by hand shows the list's name.
  dodaj(K::kKontrach, "ALFA", "Alfa", [](ContractorRecord& k) {
    // Account 1 has a known bank number, so the hand-typed text gives way to the list's name.
    // Account 2 has a bank text but no number, so there is nothing to look up and the text is
    // shown as stored.
    k.set_w_banku1("Santander");
    k.set_Lk("61");
    k.set_NrBanku("10901014");
    k.set_rachunek1("0000071219812874");
    k.set_w_banku2("Bank zagraniczny");
  });
  otworz(ContractorPurpose::Recipient);
  EXPECT_EQ(w("w_banku1")->text(), "Erste Bank Polska S.A.");
  EXPECT_EQ(w("w_banku2")->text(), "Bank zagraniczny");

  kliknij("edytuj");
  // The name follows the account while it is typed, over the user's text.
  w("w_banku2")->setText("Mój bank");
  w("lk2")->setText("27");
  w("NrBanku2")->setText("11402004");
  w("rachunek2")->setText("0000300201355387");
  EXPECT_EQ(w("w_banku2")->text(), "mBank S.A.");
  // An account of a bank the list does not know takes the name away again,
  // and what the user then types stays while the account changes.
  w("NrBanku2")->setText("99990000");
  EXPECT_EQ(w("w_banku2")->text(), "");
  w("w_banku2")->setText("Bank w Gdańsku");
  // Only the last digit changes, and the bank number is still unknown to the list. Recomputing the
  // name on this change must not wipe what was typed by hand.
  w("rachunek2")->setText("0000300201355388");
  EXPECT_EQ(w("w_banku2")->text(), "Bank w Gdańsku");
  // The new bank number no longer fits the check digits 27 (the whole number leaves 2 modulo 97,
  // not 1), so a "yes" is queued for the question about a wrong account.
  msgs.yesNo = {true};
  kliknij("zatwierdz");
  const QVariantMap zapisany = db_row("SELECT * FROM kontrach WHERE skrot = 'ALFA'");
  // Nobody touched this box during the edit. The card's text is what gets saved, so the list's
  // name replaces "Santander" in the row.
  EXPECT_EQ(zapisany["w_banku1"].toString(), "Erste Bank Polska S.A.");
  EXPECT_EQ(zapisany["w_banku2"].toString(), "Bank w Gdańsku");
}

TEST_F(ContractorListWindowTest, EditingNeedsANameAndRewritesTheRow) {
  // The flag starts at 1 so that unticking the box later proves an edit can also clear it.
  const qint32 id = dodaj(K::kKontrach, "BETA", "Beta", [](ContractorRecord& k) { k.set_czypracownik(1); });
  const qint32 inny = dodaj(K::kKontrach, "GAMMA", "Gamma");
  // A snapshot of the whole second row; comparing it after the save shows that the update reached
  // just the edited id.
  const QVariantMap innyPrzed = db_row("SELECT * FROM kontrach WHERE id1 = ?", {inny});
  otworz(ContractorPurpose::Recipient);

  kliknij("edytuj");
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kEdycja);
  EXPECT_EQ(pasek(), "001100");
  EXPECT_TRUE(w<QCheckBox>("chkPracownik")->isChecked());
  // Blanks alone count as an empty name. The save is refused, the row keeps "Beta" and the window
  // stays in edit mode for a correction.
  w("nazwa")->setText("   ");
  kliknij("zatwierdz");
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Pole \"nazwa\" musi być wypełnione");
  EXPECT_EQ(msgs.shown[0].title, "Błąd");
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kEdycja);
  EXPECT_EQ(db_row("SELECT nazwa FROM kontrach WHERE id1 = ?", {id})["nazwa"].toString(), "Beta");

  w("nazwa")->setText(" Beta Bis ");
  w("skrot")->setText("BETA2");
  w("miejscowosc")->setText("Łódź");
  w<QCheckBox>("chkPracownik")->setChecked(false);
  kliknij("zatwierdz");
  // Read back by id, because the edit changes the short name as well.
  const QVariantMap r = db_row("SELECT * FROM kontrach WHERE id1 = ?", {id});
  EXPECT_EQ(r["nazwa"].toString(), "Beta Bis");
  EXPECT_EQ(r["skrot"].toString(), "BETA2");
  EXPECT_EQ(r["miejscowosc"].toString(), "Łódź");
  EXPECT_EQ(r["czypracownik"].toInt(), 0);
  EXPECT_EQ(db_row("SELECT * FROM kontrach WHERE id1 = ?", {inny}), innyPrzed);
  // The edited row keeps its place and the list shows the new texts without being reopened.
  EXPECT_EQ(skroty(), (QStringList{"BETA2", "GAMMA"}));
  EXPECT_EQ(lista()->model()->index(0, 2).data().toString(), "Beta Bis");
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kPrzegladanie);

  // Cancelling an edit shows the stored row again.
  kliknij("edytuj");
  w("nazwa")->setText("Nie zapisana");
  kliknij("anuluj");
  EXPECT_EQ(w("nazwa")->text(), "Beta Bis");
  EXPECT_EQ(db_row("SELECT nazwa FROM kontrach WHERE id1 = ?", {id})["nazwa"].toString(), "Beta Bis");
  EXPECT_EQ(pasek(), "110011");
}

TEST_F(ContractorListWindowTest, DeletingAsksFirst) {
  dodaj(K::kKontrach, "CCC", "Ccc");
  dodaj(K::kKontrach, "AAA", "Aaa");
  dodaj(K::kKontrach, "BBB", "Bbb");
  otworz(ContractorPurpose::Recipient);
  // The rows were stored as CCC, AAA, BBB, so this shows the list opening in short name order with
  // its first row current. AAA is therefore the row the deletion is about.
  EXPECT_EQ(biezacy_skrot(), "AAA");

  msgs.yesNo = {false};
  kliknij("kasuj");
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Czy na pewno chcesz usunąć aktualnego Kontrahenta  ??? ");
  EXPECT_EQ(msgs.shown[0].title, "Usuwanie pracownika");
  EXPECT_EQ(db_count("kontrach"), 3);

  msgs.yesNo = {true};
  kliknij("kasuj");
  EXPECT_EQ(db_count("kontrach"), 2);
  // After the deletion the remaining rows are listed again and the card moves to the first of
  // them.
  EXPECT_EQ(skroty(), (QStringList{"BBB", "CCC"}));
  EXPECT_EQ(w("skrot")->text(), "BBB");
}

TEST_F(ContractorListWindowTest, NoClosingWhileAddingOrEditing) {
  dodaj(K::kKontrach, "AAA", "Aaa");
  otworz(ContractorPurpose::Recipient);
  // Adding and editing have to block closing alike. Cancelling at the end of the pass returns to
  // browsing, which the second pass needs to start from.
  for (const char* poczatek : {"nowy", "edytuj"}) {
    SCOPED_TRACE(poczatek);
    msgs.shown.clear();
    kliknij(poczatek);
    // close() returns false when the window ignores the close event, so this covers the window
    // frame's button too.
    EXPECT_FALSE(okno->close());
    klawisz(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(okno->isVisible());
    // One message comes from close() and one from Shift+Escape; both must lead to the same
    // refusal.
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].text, kNieZamkne);
    EXPECT_EQ(msgs.shown[0].title, "Błąd");
    kliknij("anuluj");
  }
  EXPECT_TRUE(okno->close());
  EXPECT_EQ(db_count("kontrach"), 1);
}

TEST_F(ContractorListWindowTest, Keyboard) {
  const qint32 id = dodaj(K::kKontrach, "AAA", "Aaa");
  otworz(ContractorPurpose::Recipient);

  // Shift+Insert is no shortcut; Ctrl+Insert starts a new row.
  QTest::keyClick(w("filtrNazwa"), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kPrzegladanie);
  // The modifiers have to match exactly: Ctrl with Shift added is not the Ctrl+Insert shortcut.
  QTest::keyClick(w("filtrNazwa"), Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kPrzegladanie);
  klawisz(Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kDodawanie);
  // F4 while adding would turn the new row into an edit of the old one.
  QTest::keyClick(w("skrot"), Qt::Key_F4);
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kDodawanie);
  QTest::keyClicks(w("skrot"), "NOWY");
  QTest::keyClicks(w("nazwa"), "Nowy kontrahent");
  // The key goes to a text box here and to the list further down, since the shortcuts have to work
  // wherever the focus is.
  QTest::keyClick(w("nazwa"), Qt::Key_F10);
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kPrzegladanie);
  EXPECT_EQ(db_count("kontrach"), 2);
  EXPECT_EQ(biezacy_skrot(), "NOWY");

  // F4 edits the shown row, F10 stores it.
  lista()->setCurrentIndex(lista()->model()->index(0, 1));
  EXPECT_EQ(w("skrot")->text(), "AAA");
  klawisz(Qt::Key_F4);
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kEdycja);
  // Text set from code leaves the cursor at its end, so the typed " 2" is appended and "Aaa"
  // becomes "Aaa 2".
  QTest::keyClicks(w("nazwa"), " 2");
  QTest::keyClick(w("nazwa"), Qt::Key_F10);
  EXPECT_EQ(db_row("SELECT nazwa FROM kontrach WHERE id1 = ?", {id})["nazwa"].toString(), "Aaa 2");
  // F10 while browsing stores nothing.
  klawisz(Qt::Key_F10);
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();

  klawisz(Qt::Key_Escape);
  EXPECT_FALSE(okno->isVisible());
}

TEST_F(ContractorListWindowTest, SearchByColumnFromTheStartOrAnywhere) {
  dodaj(K::kKontrach, "LODZ", "ŁÓDŹ SP. Z O.O.", [](ContractorRecord& k) {
    k.set_miejscowosc("Łódź");
    k.set_klienturzad(1);
  });
  dodaj(K::kKontrach, "HURT", "Hurtownia Łódzka", [](ContractorRecord& k) {
    k.set_miejscowosc("Zgierz");
    k.set_nip("725-100-20-30");
  });
  dodaj(K::kKontrach, "ZDROWIE", "100% Zdrowia");
  dodaj(K::kKontrach, "DROBNE", "1000 Drobiazgów");
  dodaj(K::kKontrach, "O_B", "O'Brien * Synowie", [](ContractorRecord& k) { k.set_nip("111*222"); });
  otworz(ContractorPurpose::Recipient);

  // With ciag set the text may stand anywhere in the column; otherwise the column has to start
  // with it. The expected names are in the order shown.
  struct Przypadek {
    const char* kolumna;
    QString tekst;
    bool ciag;
    QStringList znalezione;
  };
  // Ź and Z are different letters: "ŁÓD" anywhere finds both "ŁÓDŹ" and "Łódzka", but "ŁÓDZ" finds
  // just the latter. The characters %, _ and * stand for themselves: "100%" must not find "1000
  // Drobiazgów", and "1*2" is found inside "111*222". Hits come in the order the rows were stored,
  // as "r" shows with HURT, ZDROWIE, DROBNE.
  const std::vector<Przypadek> przypadki{
      {"optNazwa", "łódź", false, {"LODZ"}},    {"optNazwa", "ŁÓD", true, {"LODZ", "HURT"}},
      {"optNazwa", "ŁÓDZ", true, {"HURT"}},     {"optNazwa", "łódzka", false, {}},
      {"optNazwa", "100%", false, {"ZDROWIE"}}, {"optNazwa", "o'brien *", false, {"O_B"}},
      {"optNazwa", "*", true, {"O_B"}},         {"optNazwa", "_", true, {}},
      {"optSkrot", "o_", false, {"O_B"}},       {"optSkrot", "r", true, {"HURT", "ZDROWIE", "DROBNE"}},
      {"optNip", "725", false, {"HURT"}},       {"optNip", "1*2", true, {"O_B"}},
      {"optMiasto", "łÓdŹ", false, {"LODZ"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE((p.tekst + (p.ciag ? " ciąg" : " początek")).toStdString());
    // A search always runs over every contractor.
    w<QRadioButton>("Option3_1")->click();
    // The choice first narrows the list to LODZ, the one row marked as a tax office. If the search
    // kept that narrowing, the cases expecting HURT or O_B would find nothing.
    ASSERT_EQ(skroty(), QStringList{"LODZ"});
    w<QRadioButton>(p.kolumna)->click();
    w<QRadioButton>(p.ciag ? "optCiag" : "optPoczatek")->click();
    w("txtSzukaj")->setText(p.tekst);
    w<QPushButton>("cmdSzukaj")->click();
    EXPECT_EQ(skroty(), p.znalezione);
    EXPECT_TRUE(w<QRadioButton>("Option3_0")->isChecked());
    // value(0) is an empty string for an empty result, so a search without hits must also blank
    // the card instead of leaving the previous contractor on it.
    EXPECT_EQ(w("skrot")->text(), p.znalezione.value(0));
  }
  EXPECT_TRUE(msgs.shown.empty());

  w("txtSzukaj")->setText("   ");
  w<QPushButton>("cmdSzukaj")->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Wprowadź kryteria wyszukiwania"});
  w<QPushButton>("cmdWszystkie")->click();
  // Unlike the search results, the full list is sorted by short name.
  EXPECT_EQ(skroty(), (QStringList{"DROBNE", "HURT", "LODZ", "O_B", "ZDROWIE"}));
}

TEST_F(ContractorListWindowTest, QuickFiltersMatchTheStartAndSortByName) {
  dodaj(K::kKontrach, "ZZ", "łódzka hurtownia");
  dodaj(K::kKontrach, "LL", "ŁÓDŹ SP. Z O.O.");
  dodaj(K::kKontrach, "AB", "Mielec");
  dodaj(K::kKontrach, "AA", "Lublin");
  otworz(ContractorPurpose::Recipient);

  // In Polish order "łódzka" comes before "łódź".
  w("filtrNazwa")->setText("  ŁÓD ");
  EXPECT_EQ(skroty(), (QStringList{"ZZ", "LL"}));
  EXPECT_EQ(w("skrot")->text(), "ZZ");
  w("filtrSkrot")->setText("a");
  // Typing in one filter empties the other, so the two are never combined.
  EXPECT_EQ(w("filtrNazwa")->text(), "");
  EXPECT_EQ(skroty(), (QStringList{"AA", "AB"}));
  // Emptied, a filter lists every row, by name.
  w("filtrSkrot")->clear();
  // By name the order is Lublin, łódzka, ŁÓDŹ, Mielec: Polish sorting puts ł after l and ź after
  // z, and ignores case here.
  EXPECT_EQ(skroty(), (QStringList{"AA", "ZZ", "LL", "AB"}));

  // A heading clears both filters and lists everything in its order.
  w("filtrNazwa")->setText("m");
  lista()->header()->sectionClicked(1);
  EXPECT_EQ(w("filtrNazwa")->text(), "");
  // Back to short name order, with all four rows although the filter had left one.
  EXPECT_EQ(skroty(), (QStringList{"AA", "AB", "LL", "ZZ"}));
  lista()->header()->sectionClicked(2);
  EXPECT_EQ(skroty(), (QStringList{"AA", "ZZ", "LL", "AB"}));
}

TEST_F(ContractorListWindowTest, TaxOfficeModeStartsWithTaxOffices) {
  // US1 precedes US2 by short name, but "Drugi" precedes "Pierwszy" by name, so the two sort
  // orders can be told apart below.
  dodaj(K::kKontrach, "US2", "Drugi Urząd Skarbowy", [](ContractorRecord& k) { k.set_klienturzad(1); });
  dodaj(K::kKontrach, "ABC", "Abc", [](ContractorRecord& k) { k.set_czypracownik(1); });
  dodaj(K::kKontrach, "US1", "Pierwszy Urząd Skarbowy", [](ContractorRecord& k) { k.set_klienturzad(1); });
  otworz(ContractorPurpose::TaxOffice);
  EXPECT_EQ(okno->windowTitle(), "Kontrahenci");
  EXPECT_TRUE(w<QRadioButton>("Option3_1")->isChecked());
  EXPECT_EQ(skroty(), (QStringList{"US1", "US2"}));

  w<QRadioButton>("Option3_0")->click();
  EXPECT_EQ(skroty(), (QStringList{"ABC", "US1", "US2"}));
  w<QRadioButton>("Option3_2")->click();
  // The third choice lists the rows with czypracownik set.
  EXPECT_EQ(skroty(), QStringList{"ABC"});
  // The headings list every row, whatever the choice.
  lista()->header()->sectionClicked(2);
  EXPECT_EQ(skroty(), (QStringList{"ABC", "US2", "US1"}));
}

// Rows with a name of 80 characters and two accounts, account 2 suggested.
class UseTest : public ContractorListWindowTest {
 protected:
  // The letters repeat every 26 characters, so a name cut to a wrong length compares unequal. The
  // leading Ż takes two bytes in UTF-8, so a cut counted in bytes would show as well.
  QString nazwa80() {
    QString n;
    for (int i = 0; i < 80; ++i) n += QChar(u'a' + i % 26);
    n[0] = u'Ż';
    return n;
  }
  qint32 wiersz(ContractorPurpose cel) {
    // The values differ from field to field, so two swapped columns would be noticed when the
    // contractor is handed over.
    return dodaj(cel, "SKROT", nazwa80(), [](ContractorRecord& k) {
      k.set_ulica("Długa");
      k.set_numerdomu("5");
      k.set_jednostka("7");
      k.set_miejscowosc("Łódź");
      k.set_kod("90-001");
      k.set_nip("111");
      k.set_regon("222");
      k.set_pesel("333");
      k.set_Lk("11");
      k.set_NrBanku("10201026");
      k.set_rachunek1("1111");
      k.set_w_banku1("PKO");
      k.set_lk2("22");
      k.set_NrBanku2("11402004");
      k.set_rachunek2("2222");
      k.set_w_banku2("mBank");
      k.set_telefon1("42 000");
      k.set_nrs("33 6000 0002 0260 0085 6734 6215");
      k.set_domyslnekonto(1);
      k.set_klienturzad(1);
    });
  }
};

TEST_F(UseTest, HandsTheCardOverAsTheCallerAskedForIt) {
  using P = ContractorPurpose;
  const P cele[] = {P::Recipient,       P::OwnCompany,    P::ZusPayer,          P::TaxOffice,
                    P::TaxPayer,        P::CollectivePayer, P::StatementCompany, P::IncomingPaymentPayer,
                    P::CyclicCompany,   P::ReportCompany, P::ReportRecipient,   P::AuctionBuyer,
                    P::ImportedPayer};
  for (const P cel : cele) {
    SCOPED_TRACE(static_cast<int>(cel));
    // All passes share one database, so both tables are emptied and the list holds exactly the row
    // of the current purpose.
    stan().baza_danych.exec("DELETE FROM kontrach");
    stan().baza_danych.exec("DELETE FROM my");
    const qint32 id = wiersz(cel);
    // These purposes work on the table of own companies, the rest on contractors. wiersz follows
    // the same split through table_of.
    const bool firma = cel == P::OwnCompany || cel == P::ZusPayer || cel == P::TaxPayer ||
                       cel == P::CollectivePayer || cel == P::StatementCompany || cel == P::CyclicCompany ||
                       cel == P::ReportCompany;
    wybrane.clear();

    otworz(cel);
    // The stored code is "90-001". The check below expects " 90-01", which shows that the card's
    // text is handed over as it stands, neither saved first nor trimmed.
    w("kod")->setText(" 90-01");
    // Whichever tab is open, account 2 is the suggested one.
    w<QTabWidget>("SSTab1")->setCurrentIndex(3);
    kliknij("uzyj");

    EXPECT_EQ(okno->modalResult(), 1);
    EXPECT_FALSE(okno->isVisible());
    ASSERT_EQ(wybrane.size(), 1u);
    const Contractor& b = wybrane[0];
    EXPECT_EQ(b.id1, id);
    EXPECT_EQ(b.tabela, firma ? ContractorTable::OwnCompanies : ContractorTable::Contractors);
    // Three purposes take names of at most 54 characters and the others get all 80, although the
    // stored row is the same.
    EXPECT_EQ(b.nazwa, nazwa80().left(cel == P::ZusPayer || cel == P::TaxOffice || cel == P::TaxPayer ? 54 : 80));
    EXPECT_EQ(b.lk, "22");
    EXPECT_EQ(b.nr_banku, "11402004");
    EXPECT_EQ(b.rachunek, "2222");
    EXPECT_EQ(b.ulica, "Długa");
    EXPECT_EQ(b.numerdomu, "5");
    EXPECT_EQ(b.numermieszk, "7");
    EXPECT_EQ(b.miejscowosc, "Łódź");
    EXPECT_EQ(b.kod, " 90-01");
    EXPECT_EQ(b.nip, "111");
    EXPECT_EQ(b.regon, "222");
    EXPECT_EQ(b.pesel, "333");
    // Only an own company has a contribution account.
    EXPECT_EQ(b.nrs, firma ? "33 6000 0002 0260 0085 6734 6215" : "");
    // The short name, bank name and telephones are not handed over.
    EXPECT_EQ(b.skrot, "");
    EXPECT_EQ(b.w_banku, "");
    EXPECT_EQ(b.telefon1, "");
    // The window goes before the next pass deletes its row and opens a list for another purpose.
    okno.reset();
  }
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(UseTest, TheOpenListServesTheNextCallerOfTheSamePurpose) {
  const qint32 id = wiersz(ContractorPurpose::Recipient);
  // Without a registered opener the free functions below would have no window to open.
  set_contractor_list_opener(&ContractorListWindow::otworz);
  browse_contractors(ContractorPurpose::Recipient);
  std::vector<Contractor> pierwszy;
  std::vector<Contractor> drugi;
  // The second request arrives while the list is already open; its callback replaces the first
  // instead of joining it.
  choose_contractor(ContractorPurpose::Recipient, [&](const Contractor& k) { pierwszy.push_back(k); });
  choose_contractor(ContractorPurpose::Recipient, [&](const Contractor& k) { drugi.push_back(k); });
  ContractorListWindow* otwarta = nullptr;
  // This window was not created by the fixture, so it has to be found among the application's
  // top-level widgets.
  for (QWidget* t : QApplication::topLevelWidgets()) {
    if (auto* f = qobject_cast<ContractorListWindow*>(t); f && f->isVisible()) otwarta = f;
  }
  ASSERT_TRUE(otwarta);
  otwarta->findChild<QAction*>("uzyj")->trigger();
  // Only the last caller gets the row, once.
  EXPECT_TRUE(pierwszy.empty());
  ASSERT_EQ(drugi.size(), 1u);
  EXPECT_EQ(drugi[0].id1, id);
  // Closed without "Użyj", the list hands nothing over.
  choose_contractor(ContractorPurpose::Recipient, [&](const Contractor& k) { pierwszy.push_back(k); });
  for (QWidget* t : QApplication::topLevelWidgets()) {
    if (auto* f = qobject_cast<ContractorListWindow*>(t); f && f->isVisible()) f->close();
  }
  // Deferred deletion normally waits for the event loop, which does not run here. Delivering it by
  // hand destroys the window while the vectors its callbacks refer to still exist.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pierwszy.empty());
}

TEST_F(UseTest, PodpowiadajIsStoredAtOnceAndKeptForARowWithoutChoice) {
  const qint32 id = wiersz(ContractorPurpose::Recipient);
  // A row that names no suggested account.
  stan().baza_danych.exec(
      "INSERT INTO kontrach (skrot, nazwa, Lk, nr_banku, rachunek1, lk2, nr_banku2, rachunek2, " +
          klucze_kontrahenta::kolumny("kontrach").join(", ") +
          ") VALUES ('ZZZ', 'Bez wyboru', '33', '33333333', '3333', '44', '44444444', '4444', ?, ?, ?, ?)",
      klucze_kontrahenta::wartosci("ZZZ", "Bez wyboru", "", ""));
  // The row ZZZ was written past ContractorRecord, so its search key columns had to be bound by
  // hand, and domyslnekonto was left out of the statement.
  otworz(ContractorPurpose::Recipient);
  ASSERT_EQ(skroty(), (QStringList{"SKROT", "ZZZ"}));
  EXPECT_TRUE(w<QRadioButton>("optPodpowiadaj_1")->isChecked());

  // While browsing, a click is written to the row straight away, without "edytuj" or "zatwierdz".
  // While adding, the same option is stored along with the new row.
  w<QRadioButton>("optPodpowiadaj_0")->click();
  EXPECT_EQ(db_row("SELECT domyslnekonto FROM kontrach WHERE id1 = ?", {id})["domyslnekonto"].toInt(), 0);
  w<QRadioButton>("optPodpowiadaj_1")->click();
  EXPECT_EQ(db_row("SELECT domyslnekonto FROM kontrach WHERE id1 = ?", {id})["domyslnekonto"].toInt(), 1);

  // The row has no choice of its own, so the option last in force stays: account 2, which makes
  // "uzyj" hand over 44/44444444/4444 and not the numbers beginning with 3.
  lista()->setCurrentIndex(lista()->model()->index(1, 1));
  EXPECT_EQ(w("skrot")->text(), "ZZZ");
  EXPECT_TRUE(w<QRadioButton>("optPodpowiadaj_1")->isChecked());
  kliknij("uzyj");
  ASSERT_EQ(wybrane.size(), 1u);
  EXPECT_EQ(wybrane[0].nazwa, "Bez wyboru");
  EXPECT_EQ(wybrane[0].lk, "44");
  EXPECT_EQ(wybrane[0].nr_banku, "44444444");
  EXPECT_EQ(wybrane[0].rachunek, "4444");
  EXPECT_EQ(wybrane[0].aukcja, 0);
}

TEST_F(ContractorListWindowTest, OwnCompaniesAndTheDefaultOne) {
  const qint32 a = dodaj(K::kMy, "ZETA", "Zeta", [](ContractorRecord& k) { k.set_domyslnafirma(1); });
  const qint32 b = dodaj(K::kMy, "ALFA", "Alfa");
  dodaj(K::kKontrach, "KONTRAHENT", "Kontrahent");
  otworz(ContractorPurpose::OwnCompany);
  EXPECT_EQ(okno->windowTitle(), "Nasze Firmy");
  EXPECT_EQ(skroty(), (QStringList{"ZETA", "ALFA"}));
  // isHidden and isVisibleTo are asked rather than isVisible, because the latter also depends on
  // whether the parents are on screen.
  EXPECT_TRUE(w<QGroupBox>("fraWybierz")->isHidden());
  EXPECT_FALSE(w<QGroupBox>("fraDomyslna")->isHidden());
  EXPECT_FALSE(w("filtrNazwa")->isEnabled());
  EXPECT_FALSE(w<QGroupBox>("fraSzukaj")->isEnabled());
  // The current row, ZETA, is already the default company, so there is nothing to set; its label
  // is shown instead.
  EXPECT_FALSE(w<QPushButton>("cmdDomyslna")->isEnabled());
  EXPECT_TRUE(w<QLabel>("lblDomyslna")->isVisibleTo(okno.get()));

  lista()->setCurrentIndex(lista()->model()->index(1, 1));
  EXPECT_TRUE(w<QPushButton>("cmdDomyslna")->isEnabled());
  EXPECT_FALSE(w<QLabel>("lblDomyslna")->isVisibleTo(okno.get()));
  w<QPushButton>("cmdDomyslna")->click();
  EXPECT_FALSE(w<QPushButton>("cmdDomyslna")->isEnabled());
  EXPECT_TRUE(w<QLabel>("lblDomyslna")->isVisibleTo(okno.get()));
  // Setting a new default clears the old mark as well, so a single company carries it. Columns of
  // this table have an "m" in front.
  EXPECT_EQ(db_row("SELECT mdomyslnafirma FROM my WHERE id1 = ?", {a})["mdomyslnafirma"].toInt(), 0);
  EXPECT_EQ(db_row("SELECT mdomyslnafirma FROM my WHERE id1 = ?", {b})["mdomyslnafirma"].toInt(), 1);

  // Editing the default company keeps its mark; a new one has none.
  kliknij("edytuj");
  w("nazwa")->setText("Alfa Bis");
  kliknij("zatwierdz");
  kliknij("nowy");
  w("skrot")->setText("NOWA");
  w("nazwa")->setText("Nowa");
  kliknij("zatwierdz");
  // Asked for its NRS, cancelled: stored without one.
  ASSERT_EQ(msgs.shown.size(), 1u);
  // The edited ALFA has no NRS either, yet one prompt was shown in total, so the question belongs
  // to new companies.
  EXPECT_TRUE(msgs.shown[0].text.startsWith("Podaj numer rachunku składkowego firmy (NRS)"));
  msgs.shown.clear();
  EXPECT_EQ(db_row("SELECT mnazwa, mdomyslnafirma FROM my WHERE id1 = ?", {b})["mdomyslnafirma"].toInt(), 1);
  EXPECT_EQ(db_row("SELECT mdomyslnafirma FROM my WHERE mskrot = 'NOWA'")["mdomyslnafirma"].toInt(), 0);
  EXPECT_EQ(db_count("my"), 3);
  EXPECT_EQ(db_count("kontrach"), 1);

  // Deleting lists the rest by short name.
  msgs.yesNo = {true};
  // The company just added is the current row, so it is NOWA that goes, and the default company is
  // not involved.
  kliknij("kasuj");
  EXPECT_EQ(skroty(), (QStringList{"ALFA", "ZETA"}));
  EXPECT_TRUE(msgs.texts_shown().size() == 1);
}

TEST_F(ContractorListWindowTest, AnOwnCompanyKeepsItsNrsCheckedAsAnAccountAndHandsItToTheZusPayer) {
  otworz(ContractorPurpose::OwnCompany);
  kliknij("nowy");
  w("skrot")->setText("NRS");
  w("nazwa")->setText("Firma z NRS");
  w("nip")->setText("856-734-62-15");
  // These are 25 digits, one short of a full number. The next key makes 26, and from then on the
  // check digits are judged.
  QTest::keyClicks(w("nrs"), "33 6000 0002 0260 0085 6734 621");
  EXPECT_EQ(w<QLabel>("stan_nrs")->text(), "za mało cyfr");
  QTest::keyClicks(w("nrs"), "6");
  EXPECT_EQ(w<QLabel>("stan_nrs")->text(), "błędne cyfry kontrolne");
  w("nrs")->setText("88101000712222856734621500");
  EXPECT_EQ(w<QLabel>("stan_nrs")->text(), "nietypowy numer rozliczeniowy dla NRS");
  // Built as an NRS, but of another payer's NIP; the label follows the NIP.
  w("nrs")->setText("33600000020260001234563218");
  // The number ends in 1234563218 while the card's NIP is 8567346215. Changing the NIP alone then
  // has to refresh this label, so both boxes must trigger the check.
  EXPECT_EQ(w<QLabel>("stan_nrs")->text(), "NRS nie kończy się NIP-em płatnika");
  w("nip")->setText("123-456-32-18");
  EXPECT_EQ(w<QLabel>("stan_nrs")->text(), "rachunek składkowy ZUS");
  w("nip")->setText("856-734-62-15");
  w("nrs")->setText("33 6000 0002 0260 0085 6734 6216");

  // A wrong NRS asks before saving; "Nie" stores nothing.
  kliknij("zatwierdz");
  // No answer is queued in this test, and the question then counts as "Nie".
  EXPECT_EQ(msgs.texts_shown(),
            QStringList{"Numer rachunku 33 6000 0002 0260 0085 6734 6216 jest błędny. Zapisać mimo to?"});
  EXPECT_EQ(db_count("my"), 0);
  // The cursor stands at the end, so this replaces the final 6 with 5. The number is stored with
  // its spaces, as typed.
  QTest::keyClick(w("nrs"), Qt::Key_Backspace);
  QTest::keyClicks(w("nrs"), "5");
  EXPECT_EQ(w<QLabel>("stan_nrs")->text(), "rachunek składkowy ZUS");
  kliknij("zatwierdz");
  EXPECT_EQ(db_row("SELECT mnrs FROM my")["mnrs"].toString(), "33 6000 0002 0260 0085 6734 6215");

  // The ZUS screen's payer comes with it.
  okno.reset();
  // Another purpose reads the same table, so the company saved above is the row handed over here,
  // with its NRS.
  otworz(ContractorPurpose::ZusPayer);
  kliknij("uzyj");
  ASSERT_EQ(wybrane.size(), 1u);
  EXPECT_EQ(wybrane[0].nrs, "33 6000 0002 0260 0085 6734 6215");

  // A new own company without one is asked for it, with where to find it;
  // the typed NRS is stored with the company.
  okno.reset();
  otworz(ContractorPurpose::OwnCompany);
  kliknij("nowy");
  w("skrot")->setText("BEZ");
  w("nazwa")->setText("Firma bez NRS");
  msgs.shown.clear();
  msgs.texts = {QStringLiteral("68600000020260018567346215")};
  kliknij("zatwierdz");
  // The prompt is the one message: the number given in reply was stored without a further
  // question.
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.contains("eZUS")) << msgs.shown[0].text.toStdString();
  EXPECT_EQ(db_row("SELECT mnrs FROM my WHERE mskrot = 'BEZ'")["mnrs"].toString(), "68600000020260018567346215");

  // Contractors have no NRS.
  okno.reset();
  otworz(ContractorPurpose::Recipient);
  // Calls findChild directly, because w would report the missing box as a failure and its absence
  // is what is expected.
  EXPECT_FALSE(okno->findChild<QLineEdit*>("nrs"));
}

TEST_F(ContractorListWindowTest, AccountWizard) {
  otworz(ContractorPurpose::Recipient);
  EXPECT_FALSE(w<QPushButton>("cmdKonto_0")->isEnabled());
  kliknij("nowy");
  ASSERT_TRUE(w<QPushButton>("cmdKonto_1")->isEnabled());
  // One reply for each of the three clicks: a number with prefix, blanks and a dash, a cancelled
  // prompt, and a number that is too short. The first is cut into 12, 10201026 and the remaining
  // 16 digits.
  msgs.texts = {QString("PL 12 1020 1026-0000 0000 1234 5678"), std::nullopt, QString("1234567890")};
  w<QPushButton>("cmdKonto_1")->click();
  EXPECT_EQ(w("lk2")->text(), "12");
  EXPECT_EQ(w("NrBanku2")->text(), "10201026");
  EXPECT_EQ(w("rachunek2")->text(), "0000000012345678");
  // The button's suffix selects the account, counted from zero, so account 1 must stay untouched.
  EXPECT_EQ(w("Lk")->text(), "");
  w<QPushButton>("cmdKonto_1")->click();
  w<QPushButton>("cmdKonto_1")->click();
  // Neither the cancelled prompt nor the short number may change what was filled in before.
  // Cancelling is announced, while the short number is dropped without a message, as the list of
  // texts shows.
  EXPECT_EQ(w("rachunek2")->text(), "0000000012345678");
  EXPECT_EQ(msgs.texts_shown(),
            (QStringList{"Wprowadź numer konta w dowolnej postaci", "Wprowadź numer konta w dowolnej postaci",
                         "Wciśnięto „Anuluj”", "Wprowadź numer konta w dowolnej postaci"}));
}

TEST_F(ContractorListWindowTest, CardBoxesLimitWhatIsTyped) {
  // A name of 80 characters stored elsewhere is shown whole.
  QString dluga(80, 'n');
  dodaj(K::kKontrach, "AAA", dluga);
  otworz(ContractorPurpose::Recipient);
  // QLineEdit cuts even text set from code to its maximum length, so a limit of 54 in force at
  // this point would lose 26 characters, and saving the card would then lose them for good.
  EXPECT_EQ(w("nazwa")->text(), dluga);

  kliknij("nowy");
  // Where 60 is listed, all of the typed text must fit; the other boxes have to stop earlier. The
  // letters get into the account boxes too, so the limit is on length, not on the kind of
  // character.
  const std::vector<std::pair<const char*, int>> limity{
      {"skrot", 54},    {"nazwa", 54},   {"kod", 6},          {"miejscowosc", 54}, {"ulica", 54},
      {"w_banku1", 54}, {"Lk", 2},       {"NrBanku", 8},      {"rachunek1", 34},   {"w_banku2", 54},
      {"lk2", 2},       {"NrBanku2", 8}, {"rachunek2", 34},   {"numerdomu", 60},   {"nip", 60},
      {"telefon1", 60}, {"email", 60},   {"emailosoba2", 60},
  };
  const QString wpis(60, 'x');
  for (const auto& [pole, limit] : limity) {
    QTest::keyClicks(w(pole), wpis);
    EXPECT_EQ(w(pole)->text().size(), limit) << pole;
  }
}

TEST_F(ContractorListWindowTest, MainWindowKeysOpenTheListForBrowsing) {
  dodaj(K::kKontrach, "KONTRAHENT", "Kontrahent");
  dodaj(K::kMy, "FIRMA", "Firma");
  zarejestruj_ekrany_kontrahenci();
  // The registry creates these windows, so okno stays empty and the visible list has to be looked
  // up each time.
  const auto otwarta = [] {
    ContractorListWindow* o = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (auto* f = qobject_cast<ContractorListWindow*>(t); f && f->isVisible()) o = f;
    }
    return o;
  };

  ASSERT_TRUE(ekrany::otworz("kontrachenci"));
  ContractorListWindow* k = otwarta();
  ASSERT_TRUE(k);
  EXPECT_EQ(k->windowTitle(), "Kontrahenci");
  EXPECT_EQ(k->purpose(), ContractorPurpose::Recipient);
  // Opened from the main window, the list has no caller waiting for a contractor, so there is
  // nobody to hand a row to.
  EXPECT_FALSE(k->findChild<QAction*>("uzyj")->isEnabled());

  // A document screen asking for the same table gets "Użyj" on it.
  choose_contractor(ContractorPurpose::Recipient, [](const Contractor&) {});
  // The open window is reused, not replaced, and gains a callback.
  EXPECT_EQ(otwarta(), k);
  EXPECT_TRUE(k->findChild<QAction*>("uzyj")->isEnabled());

  // Another table replaces the list, unless it is busy with a row.
  k->findChild<QAction*>("edytuj")->trigger();
  ASSERT_TRUE(ekrany::otworz("my"));
  // Opening still reports success, but the busy list stays, with the message about unfinished
  // work. After cancelling, the same request replaces it.
  EXPECT_EQ(otwarta(), k);
  EXPECT_EQ(msgs.texts_shown(), QStringList{kNieZamkne});
  k->findChild<QAction*>("anuluj")->trigger();
  ASSERT_TRUE(ekrany::otworz("my"));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ContractorListWindow* m = otwarta();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->windowTitle(), "Nasze Firmy");
  EXPECT_EQ(m->purpose(), ContractorPurpose::OwnCompany);
  EXPECT_FALSE(m->findChild<QAction*>("uzyj")->isEnabled());
  m->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(otwarta());
}

TEST_F(ContractorListWindowTest, TheAuctionCardWaitsForTheModalList) {
  const qint32 id = dodaj(K::kKontrach, "KUPIEC", "Kupiec");
  zarejestruj_ekrany_kontrahenci();
  const auto uzyj = [] {
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (auto* f = qobject_cast<ContractorListWindow*>(t); f && f->isVisible()) {
        // Modality is checked from inside, as the window exists only while the call below is
        // waiting.
        EXPECT_TRUE(f->isModal());
        f->findChild<QAction*>("uzyj")->trigger();
      }
    }
  };
  // choose_contractor_modal does not return until the list is closed, so the click has to be
  // scheduled beforehand; the timer fires once the list's own event loop runs.
  QTimer::singleShot(0, uzyj);
  const std::optional<Contractor> kupiec = choose_contractor_modal(ContractorPurpose::AuctionBuyer);
  ASSERT_TRUE(kupiec);
  EXPECT_EQ(kupiec->id1, id);
  EXPECT_EQ(kupiec->nazwa, "Kupiec");

  QTimer::singleShot(0, [] {
    for (QWidget* t : QApplication::topLevelWidgets()) {
      if (auto* f = qobject_cast<ContractorListWindow*>(t); f && f->isVisible()) f->close();
    }
  });
  // Closing the list without choosing gives an empty optional, which the caller can tell from a
  // chosen contractor.
  EXPECT_FALSE(choose_contractor_modal(ContractorPurpose::AuctionBuyer));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ContractorListWindowTest, AFailedSaveKeepsTheTypedRowAndNoOtherRowIsTouched) {
  const qint32 beta = dodaj(K::kKontrach, "BETA", "Beta");
  // Taken whole, so that any stray write to the old row during the failed and repeated saves shows
  // up in the comparisons below.
  const QVariantMap betaPrzed = db_row("SELECT * FROM kontrach WHERE id1 = ?", {beta});
  otworz(ContractorPurpose::Recipient);
  ASSERT_EQ(biezacy_skrot(), "BETA");

  kliknij("nowy");
  w("skrot")->setText("NOWY");
  w("nazwa")->setText("Nowy Kontrahent");
  {
    // Holds the database for this block, so the save inside it fails; the lock ends with the scope
    // and the next save can go through.
    DatabaseLock lock(databaseFile());
    kliknij("zatwierdz");
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_TRUE(msgs.shown[0].text.contains("zablokowana")) << msgs.shown[0].text.toStdString();
    // Still adding, with what was typed; nothing acts on the row shown before.
    EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kDodawanie);
    EXPECT_EQ(pasek(), "001100");
    EXPECT_FALSE(lista()->isEnabled());
    EXPECT_EQ(w("nazwa")->text(), "Nowy Kontrahent");
    klawisz(Qt::Key_F4);
    EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kDodawanie);
  }
  // Once the database is free the same "Zapisz" stores a new row.
  kliknij("zatwierdz");
  // Two rows, not three: the failed attempt left nothing behind, and the repeated one inserted a
  // new row instead of overwriting BETA.
  EXPECT_EQ(db_count("kontrach"), 2);
  EXPECT_EQ(db_row("SELECT * FROM kontrach WHERE id1 = ?", {beta}), betaPrzed);
  EXPECT_EQ(w("nazwa")->text(), "Nowy Kontrahent");
  EXPECT_EQ(biezacy_skrot(), "NOWY");
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kPrzegladanie);

  // "Edytuj", "Zapisz" and "Usuń" after a failed add act on the added row.
  kliknij("nowy");
  w("nazwa")->setText("Nieudany");
  {
    DatabaseLock lock(databaseFile());
    kliknij("zatwierdz");
  }
  kliknij("anuluj");
  // Cancelling returns to the row shown before the failed add, which is NOWY. The edit and the
  // deletion that follow must act on it, and BETA must come out unchanged.
  EXPECT_EQ(w("nazwa")->text(), "Nowy Kontrahent");
  kliknij("edytuj");
  w("nazwa")->setText("Nowy Bis");
  kliknij("zatwierdz");
  msgs.yesNo = {true};
  kliknij("kasuj");
  EXPECT_EQ(db_count("kontrach"), 1);
  EXPECT_EQ(db_row("SELECT * FROM kontrach WHERE id1 = ?", {beta}), betaPrzed);
}

TEST_F(ContractorListWindowTest, AFailedEditKeepsTheTypedData) {
  const qint32 id = dodaj(K::kKontrach, "BETA", "Beta");
  otworz(ContractorPurpose::Recipient);
  kliknij("edytuj");
  w("nazwa")->setText("Beta Bis");
  {
    DatabaseLock lock(databaseFile());
    kliknij("zatwierdz");
  }
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kEdycja);
  EXPECT_EQ(w("nazwa")->text(), "Beta Bis");
  // The same texts are saved again without retyping, since the failed attempt left both the card
  // and the edit mode as they were.
  kliknij("zatwierdz");
  EXPECT_EQ(db_row("SELECT nazwa FROM kontrach WHERE id1 = ?", {id})["nazwa"].toString(), "Beta Bis");
  EXPECT_EQ(okno->stan_rekordu(), ContractorListWindow::kPrzegladanie);
}

TEST_F(ContractorListWindowTest, UsedRowsAreNotDeleted) {
  const qint32 kontrahent = dodaj(K::kKontrach, "ODBIORCA", "Odbiorca");
  const qint32 firma = dodaj(K::kMy, "FIRMA", "Firma");
  const qint32 domyslna = dodaj(K::kMy, "GLOWNA", "Główna", [](ContractorRecord& k) { k.set_domyslnafirma(1); });
  Database& db = stan().baza_danych;
  // Two rows in this table and one in each of the others, so the counts in the message can be told
  // apart from a mere "used" flag.
  for (int i = 0; i < 2; ++i) {
    db.exec("INSERT INTO kartoteka (id_kontrah, id_my, bufor) VALUES (?, ?, 0)", {kontrahent, firma});
  }
  db.exec("INSERT INTO kartotekacykl (id_kontrah, id_my, bufor) VALUES (?, ?, 0)", {kontrahent, firma});
  db.exec("INSERT INTO kartotekawplywy (id_kontrah, id_my, bufor) VALUES (?, ?, 0)", {kontrahent, firma});
  // This table names its columns differently: the contractor appears as the tax office and the
  // company as the payer, so each is counted under another heading.
  db.exec("INSERT INTO kartotekaskarbowy (id_us, id_platnik, bufor) VALUES (?, ?, 0)", {kontrahent, firma});
  db.exec("INSERT INTO kartotekazuscykl (id_platnik, bufor) VALUES (?, 0)", {firma});
  // One "yes" for each of the three deletions that follow; clearing msgs.shown in between does not
  // touch the queue.
  msgs.yesNo = {true, true, true};

  otworz(ContractorPurpose::Recipient);
  kliknij("kasuj");
  EXPECT_EQ(db_count("kontrach"), 1);
  // The question comes first and the refusal after it, so the usage check runs once the user has
  // agreed. Kinds without a use are left out of the list.
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_EQ(msgs.shown[1].text,
            "Tego kontrahenta nie można usunąć, bo jest używany:\n"
            "- przelewy i wpłaty bankowe: 2\n"
            "- wpłaty podatków (urząd skarbowy): 1\n"
            "- wzorce cykliczne przelewów: 1\n"
            "- wpływy na konto: 1");
  okno.reset();

  msgs.shown.clear();
  otworz(ContractorPurpose::OwnCompany);
  ASSERT_EQ(skroty(), (QStringList{"FIRMA", "GLOWNA"}));
  kliknij("kasuj");
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_EQ(msgs.shown[1].text,
            "Tej firmy nie można usunąć, bo jest używana:\n"
            "- przelewy i wpłaty bankowe: 2\n"
            "- wpłaty podatków: 1\n"
            "- wzorce cykliczne przelewów: 1\n"
            "- wzorce cykliczne wpłat do ZUS: 1\n"
            "- wpływy na konto: 1");
  // The default company waits until another one is the default.
  lista()->setCurrentIndex(lista()->model()->index(1, 1));
  msgs.shown.clear();
  kliknij("kasuj");
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_EQ(msgs.shown[1].text,
            "Firmy domyślnej nie można usunąć - najpierw ustaw jako domyślną inną firmę.");
  EXPECT_EQ(db_count("my"), 2);
  // Counts transfers whose company no longer exists; it must be zero, as neither company was
  // removed.
  EXPECT_EQ(
      db_row("SELECT COUNT(*) AS n FROM kartoteka WHERE id_my NOT IN (SELECT id1 FROM my)")["n"].toInt(), 0);

  // A company the reports window filters by stays; once free, it goes.
  db.exec("DELETE FROM kartoteka");
  db.exec("DELETE FROM kartotekacykl");
  db.exec("DELETE FROM kartotekawplywy");
  db.exec("DELETE FROM kartotekaskarbowy");
  db.exec("DELETE FROM kartotekazuscykl");
  // The reports window is represented by this callback alone, which reports FIRMA as being in its
  // filter. It sits in global state, so it is emptied again before the deletion that is meant to
  // succeed.
  stan_kontrahentow().w_filtrze_raportu = [firma](int tabela, qint32 id1) {
    return tabela == ContractorRecord::kMy && id1 == firma;
  };
  lista()->setCurrentIndex(lista()->model()->index(0, 1));
  msgs.shown.clear();
  msgs.yesNo = {true, true};
  kliknij("kasuj");
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_EQ(msgs.shown[1].text,
            "Tej firmy nie można usunąć, bo jest używana:\n- filtr otwartego okna „Raporty”: 1");
  stan_kontrahentow().w_filtrze_raportu = {};
  kliknij("kasuj");
  EXPECT_EQ(skroty(), QStringList{"GLOWNA"});
  EXPECT_EQ(db_row("SELECT id1 FROM my")["id1"].toInt(), domyslna);
}

TEST_F(ContractorListWindowTest, TheDefaultMarkShowsOnlyOnceStored) {
  dodaj(K::kMy, "ZETA", "Zeta", [](ContractorRecord& k) { k.set_domyslnafirma(1); });
  const qint32 alfa = dodaj(K::kMy, "ALFA", "Alfa");
  otworz(ContractorPurpose::OwnCompany);
  lista()->setCurrentIndex(lista()->model()->index(1, 1));
  {
    DatabaseLock lock(databaseFile());
    w<QPushButton>("cmdDomyslna")->click();
  }
  ASSERT_EQ(msgs.shown.size(), 1u);
  // The write failed, so label and button must still describe what the database holds: ALFA is not
  // the default, and the button stays on for another try.
  EXPECT_FALSE(w<QLabel>("lblDomyslna")->isVisibleTo(okno.get()));
  EXPECT_TRUE(w<QPushButton>("cmdDomyslna")->isEnabled());
  EXPECT_EQ(db_row("SELECT mdomyslnafirma FROM my WHERE id1 = ?", {alfa})["mdomyslnafirma"].toInt(), 0);
}

}  // namespace
