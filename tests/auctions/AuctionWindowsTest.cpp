/*
 * Drives the auction list and the auction card as a user would, with clicks and keys, and compares
 * the widgets with the tb_aukcje table. AuctionListTest opens the list over stored rows and
 * follows it into the card and on to the transfer hook, which reads the chosen auction from
 * stan_aukcji(). AuctionCardTest shows one card alone and checks its boxes, the account wizard,
 * the contractor choice, mail and the result of closing. The screen registry and the auction state
 * are shared by the whole program, so the fixtures empty the registry after each test.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "auctions/AuctionCardWindow.h"
#include "auctions/AuctionListWindow.h"
#include "auctions/AuctionRecord.h"
#include "auctions/AuctionState.h"
#include "auctions/Registration.h"
#include "contractors/ContractorListWindow.h"
#include "contractors/ContractorRecord.h"
#include "contractors/Registration.h"
#include "storage/AppState.h"
#include "widgets/ScreenRegistry.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// Finds a widget by its object name anywhere below w. A wrong name is reported together with that
// name, but the helpers below use the returned pointer at once, so the name has to exist in the
// window.
template <typename T>
T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(QString::fromLatin1(name));
  EXPECT_TRUE(c) << name;
  return c;
}

QString tekst(QWidget* w, const char* name) { return child<QLineEdit>(w, name)->text(); }

// Sets the text without key events. Where the handling of single typed characters matters, the
// tests use QTest::keyClicks() instead.
void wpisz(QWidget* w, const char* name, const QString& t) { child<QLineEdit>(w, name)->setText(t); }

// The click is delivered synchronously, so the button's slot has finished by the time this returns
// and the result can be checked on the next line.
void kliknij(QWidget* w, const char* name) { QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton); }

// The number and the nick are derived from the title, so a row can be recognised by any of the
// three. The returned id is the one the counter gave when the record was saved.
qint32 dodaj_aukcje(const QString& tytul, const QString& kod = "30-001") {
  AuctionRecord a;
  a.Aukcje_tytul = tytul;
  a.Aukcje_nr = "nr " + tytul;
  a.Aukcje_kwota = *Money::parse(u"10,5");
  a.Aukcje_nick = "nick " + tytul;
  a.Aukcje_kth_nazwa = "Nowak";
  a.Aukcje_kth_nazwa1 = "Jan";
  a.Aukcje_kth_kodP = kod;
  a.Aukcje_kth_miejscowosc = "Kraków";
  a.Aukcje_kth_adres = "ul. Długa 5";
  a.zapisz_nowa_aukcja();
  return a.Aukcje_id;
}

// The list window over a few stored auctions.
class AuctionListTest : public ProgramFolderTest {
 protected:
  // The window goes first, while the registry and the database of the base fixture still exist.
  // The registry has to be emptied because the hook from rejestruj_przelew() captures this fixture
  // and must not outlive it.
  void TearDown() override {
    okno.reset();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  // May be called again in the same test: the new window replaces the old one, and lista and
  // szukaj are looked up anew because they pointed into the window just destroyed. Waiting for
  // activation matters for the key presses that follow.
  void otworz() {
    okno = std::make_unique<AuctionListWindow>();
    okno->show();
    okno->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    lista = child<QTreeWidget>(okno.get(), "lvwAukcje");
    szukaj = child<QLineEdit>(okno.get(), "txtSzukaj");
  }

  // Reads the titles in the order shown. Column 0 is hidden, so the title is in column 1.
  QStringList tytuly() const {
    QStringList t;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) t << lista->topLevelItem(i)->text(1);
    return t;
  }
  QString wybrany_tytul() const { return lista->currentItem() ? lista->currentItem()->text(1) : QString(); }
  // Selects by a real click, so the window reacts as it does for a user. The click goes to the
  // viewport because visualItemRect() gives coordinates within it.
  void wybierz(const QString& tytul) {
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = lista->topLevelItem(i);
      if (it->text(1) != tytul) continue;
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(it).center());
      return;
    }
    FAIL() << "no row " << tytul.toStdString();
  }
  // The card the last "Dodaj" or "Edytuj" opened.
  AuctionCardWindow* karta() const {
    // A closed card may still be a child of the list, so visibility decides. A null result is how
    // the tests recognise that no card is open.
    const auto karty = okno->findChildren<AuctionCardWindow*>();
    for (AuctionCardWindow* k : karty) {
      if (k->isVisible()) return k;
    }
    return nullptr;
  }
  // Counts the calls of the bank transfer screen's hook, with the auction
  // it found.
  void rejestruj_przelew() {
    // The hook copies the chosen auction at the moment it is called, which shows that the list
    // stores it before opening the transfer screen. The counter tells one call from none or two.
    ekrany::zarejestruj(kAukcjaDoPrzelewu, [this] {
      ++wywolania_przelewu;
      przekazana = stan_aukcji().wybrana_aukcja;
    });
  }

  // Owns the window. The two raw pointers below point to its children and are valid just as long
  // as this window lives.
  std::unique_ptr<AuctionListWindow> okno;
  QTreeWidget* lista = nullptr;
  QLineEdit* szukaj = nullptr;
  int wywolania_przelewu = 0;
  ChosenAuction przekazana;
};

// Covers order, columns and search over one set of titles chosen to collide: different case,
// Polish letters, a match in the middle of a word, and the SQL wildcards.
TEST_F(AuctionListTest, ListsEveryAuctionByTitleAndSearchesByItsBeginning) {
  for (const char* t : {"abc pierwsza", "ABCD druga", "Abc trzecia", "xabc", "Łódź rower", "łÓDŹ zegar",
                        "Lampa", "Mapa", "50% rabatu", "500 zł", "a_c"}) {
    dodaj_aukcje(QString::fromUtf8(t));
  }
  otworz();
  EXPECT_EQ(okno->windowTitle(), "Dane Aukcji");
  EXPECT_TRUE(lista->isColumnHidden(0));
  EXPECT_EQ(lista->headerItem()->text(1), "Tytuł aukcji");
  EXPECT_EQ(lista->headerItem()->text(4), "Nick");
  ASSERT_EQ(lista->topLevelItemCount(), 11);
  EXPECT_EQ(wybrany_tytul(), tytuly().first());
  // value(0) gives null when nothing matches, so a missing row fails the assertion instead of
  // reading past the end of the list.
  const QTreeWidgetItem* rower = lista->findItems("Łódź rower", Qt::MatchExactly, 1).value(0);
  ASSERT_TRUE(rower);
  EXPECT_EQ(rower->text(2), "nr Łódź rower");
  EXPECT_EQ(rower->text(3), "10,50");
  EXPECT_EQ(rower->text(4), "nick Łódź rower");

  struct Przypadek {
    QString szukane;
    QStringList tytuly;
  };
  // The order ignores case and follows the Polish alphabet: "Abc trzecia" comes before "ABCD
  // druga", and both titles with Ł stand between "Lampa" and "Mapa".
  const QStringList wszystkie{"50% rabatu",  "500 zł",     "a_c",   "abc pierwsza",
                              "Abc trzecia", "ABCD druga", "Lampa", "Łódź rower",
                              "łÓDŹ zegar",  "Mapa",       "xabc"};
  // The search ignores case and outer blanks and matches from the start of the title, so "abc"
  // does not find "xabc". The characters % and _ are taken literally: as wildcards, "50%" would
  // also find "500 zł" and "a_" would find "abc pierwsza". An apostrophe finds nothing and breaks
  // nothing, and the last empty text brings the whole list back.
  for (const Przypadek& p : std::vector<Przypadek>{
           {"", wszystkie},
           {"abc", {"abc pierwsza", "Abc trzecia", "ABCD druga"}},
           {"  aBc  ", {"abc pierwsza", "Abc trzecia", "ABCD druga"}},
           {"łódź", {"Łódź rower", "łÓDŹ zegar"}},
           {"ŁÓDŹ Z", {"łÓDŹ zegar"}},
           {"50%", {"50% rabatu"}},
           {"a_", {"a_c"}},
           {"ab'c", {}},
           {"", wszystkie},
       }) {
    szukaj->setText(p.szukane);
    EXPECT_EQ(tytuly(), p.tytuly) << p.szukane.toStdString();
    // With no match both sides are an empty string: value(0) of an empty list, and wybrany_tytul()
    // without a current row.
    EXPECT_EQ(wybrany_tytul(), p.tytuly.value(0)) << p.szukane.toStdString();
  }
}

// Alt with a letter reaches each button and labelled box of the card.
TEST_F(AuctionListTest, TheCardHasALetterForEveryButtonAndLabelledBox) {
  otworz();
  kliknij(okno.get(), "btnDodaj");
  ASSERT_TRUE(karta());
  EXPECT_EQ(bledy_skrotow(karta()), QStringList());
  EXPECT_EQ(etykiety_bez_pola(karta()), QStringList());
  kliknij(karta(), "btnAnuluj");
}

TEST_F(AuctionListTest, DeletesWithoutAQuestionAndListsAllAgain) {
  for (const char* t : {"abc 1", "abc 2", "inna"}) dodaj_aukcje(QString::fromLatin1(t));
  otworz();
  QTest::keyClicks(szukaj, "abc");
  // The search is narrowed first, so the later checks can show that deleting clears the box and
  // brings back "inna", which the filter had hidden.
  wybierz("abc 2");
  kliknij(okno.get(), "btnUsun");
  // An empty message list proves that no question was asked before the row was deleted.
  EXPECT_TRUE(msgs.shown.empty());
  EXPECT_EQ(tytuly(), (QStringList{"abc 1", "inna"}));
  EXPECT_TRUE(szukaj->text().isEmpty());
  EXPECT_EQ(wybrany_tytul(), "abc 1");
  EXPECT_TRUE(db_row("SELECT aukcje_id FROM tb_aukcje WHERE aukcje_tytul = 'abc 2'").isEmpty());

  // The last ones go too; on an empty list the buttons do nothing.
  kliknij(okno.get(), "btnUsun");
  kliknij(okno.get(), "btnUsun");
  EXPECT_EQ(db_count("tb_aukcje"), 0);
  kliknij(okno.get(), "btnUsun");
  kliknij(okno.get(), "btnEdytuj");
  EXPECT_FALSE(karta());
}

TEST_F(AuctionListTest, AddsThroughTheCard) {
  dodaj_aukcje("zegar");
  otworz();
  // Leaves a filter in the box that "Aparat" does not match. The new auction can be shown and
  // selected afterwards only if saving clears it.
  QTest::keyClicks(szukaj, "zeg");

  // Cancelled: nothing is stored.
  kliknij(okno.get(), "btnDodaj");
  ASSERT_TRUE(karta());
  EXPECT_TRUE(karta()->isModal());
  // A card for a new auction starts with a formatted zero, not with an empty amount.
  EXPECT_EQ(tekst(karta(), "txtKwota"), "0,00");
  kliknij(karta(), "btnAnuluj");
  EXPECT_FALSE(karta());
  EXPECT_EQ(db_count("tb_aukcje"), 1);

  kliknij(okno.get(), "btnDodaj");
  // Looked up again, because the card cancelled above is no longer the visible one.
  AuctionCardWindow* k = karta();
  ASSERT_TRUE(k);
  wpisz(k, "txtTytul", "Aparat");
  wpisz(k, "txtNr", "555");
  wpisz(k, "txtMiejscowosc", "  Poznań  ");
  child<QPlainTextEdit>(k, "txtNotka")->setPlainText("druga linia\nnotki");
  QLineEdit* kwota = child<QLineEdit>(k, "txtKwota");
  // The box holds "0,00" at this point and has to be empty, or the typed characters would be mixed
  // with it.
  kwota->clear();
  // The amount box keeps digits and the comma; a full stop becomes a comma.
  QTest::keyClicks(kwota, "1a2 .5-x");
  EXPECT_EQ(kwota->text(), "12,5");
  kliknij(k, "btnZapisz");
  EXPECT_FALSE(karta());

  const QVariantMap w = db_row("SELECT * FROM tb_aukcje WHERE aukcje_tytul = 'Aparat'");
  ASSERT_FALSE(w.isEmpty());
  // The id follows directly after the first auction's, so the cancelled card used up no number.
  EXPECT_EQ(w["aukcje_id"].toInt(), 2);
  // 12,5 is stored as 125000 ten-thousandths. The city below is stored without its outer blanks.
  EXPECT_EQ(w["aukcje_kwota"].toLongLong(), 125000);
  EXPECT_EQ(w["aukcje_kth_miejscowosc"].toString(), "Poznań");
  EXPECT_EQ(w["aukcje_notka"].toString(), "druga linia\nnotki");
  // The list shows every auction again with the new one selected.
  EXPECT_TRUE(szukaj->text().isEmpty());
  EXPECT_EQ(tytuly(), (QStringList{"Aparat", "zegar"}));
  EXPECT_EQ(wybrany_tytul(), "Aparat");
  EXPECT_EQ(lista->currentItem()->text(3), "12,50");
}

TEST_F(AuctionListTest, AnAmountThatIsNoNumberKeepsTheCardOpen) {
  otworz();
  kliknij(okno.get(), "btnDodaj");
  AuctionCardWindow* k = karta();
  ASSERT_TRUE(k);
  // Made up of characters the amount box accepts, yet not a number, so the check has to happen on
  // saving. The same card stays open and nothing is written.
  wpisz(k, "txtKwota", "1,2,3");
  kliknij(k, "btnZapisz");
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Zły format kwoty - powinien być np. taki: 9999,99"});
  EXPECT_EQ(karta(), k);
  EXPECT_EQ(db_count("tb_aukcje"), 0);
}

// The first auction has an e-mail and a note and the second has neither. Since a load skips empty
// columns, values left over from the first would show on the second one's card if the record were
// not cleared in between.
TEST_F(AuctionListTest, EditsTheSelectedAuctionInPlace) {
  AuctionRecord z_mailem;
  z_mailem.Aukcje_tytul = "A z mailem";
  z_mailem.Aukcje_kth_email = "a@example.com";
  z_mailem.Aukcje_notka = "notka A";
  z_mailem.zapisz_nowa_aukcja();
  const qint32 b = dodaj_aukcje("B bez maila");
  // Fills two columns that are not touched on the card in this test. They must survive the save,
  // although the edited texts around them change.
  stan().baza_danych.exec(
      "UPDATE tb_aukcje SET aukcje_kth_nazwisko = 'ukryte', aukcje_strona_aukcji = 'http://x' "
      "WHERE aukcje_id = ?",
      {b});
  otworz();
  wybierz("B bez maila");
  kliknij(okno.get(), "btnEdytuj");
  AuctionCardWindow* k = karta();
  ASSERT_TRUE(k);
  // Nothing of the auction selected first shows through.
  EXPECT_EQ(tekst(k, "txtEmail"), "");
  EXPECT_EQ(child<QPlainTextEdit>(k, "txtNotka")->toPlainText(), "");
  EXPECT_EQ(tekst(k, "txtKwota"), "10,50");
  EXPECT_EQ(tekst(k, "txtKod"), "30-001");
  wpisz(k, "txtTytul", "B zmieniona");
  wpisz(k, "txtNick", "nowy nick");
  // A whole number is accepted and shown with two decimals, as "7,00".
  wpisz(k, "txtKwota", "7");
  kliknij(k, "btnZapisz");

  // The row count and the position are checked together: the edit changed the second row and added
  // none.
  ASSERT_EQ(lista->topLevelItemCount(), 2);
  EXPECT_EQ(lista->topLevelItem(1)->text(1), "B zmieniona");
  EXPECT_EQ(lista->topLevelItem(1)->text(3), "7,00");
  EXPECT_EQ(lista->topLevelItem(1)->text(4), "nowy nick");
  const QVariantMap w = db_row("SELECT * FROM tb_aukcje WHERE aukcje_id = ?", {b});
  EXPECT_EQ(w["aukcje_tytul"].toString(), "B zmieniona");
  EXPECT_EQ(w["aukcje_kth_email"].toString(), "");
  EXPECT_EQ(w["aukcje_kth_nazwisko"].toString(), "ukryte");
  EXPECT_EQ(w["aukcje_strona_aukcji"].toString(), "http://x");

  // "Użyj" hands over the auction as edited.
  rejestruj_przelew();
  kliknij(okno.get(), "btnUzyj");
  EXPECT_EQ(przekazana.aukcje_nick, "nowy nick");
  EXPECT_EQ(przekazana.aukcje_kwota, "7,00");
}

TEST_F(AuctionListTest, AFailedEditSaysSoAndKeepsTheRow) {
  dodaj_aukcje("stara");
  otworz();
  kliknij(okno.get(), "btnEdytuj");
  AuctionCardWindow* k = karta();
  ASSERT_TRUE(k);
  wpisz(k, "txtTytul", "nowa");
  {
    // The lock lives just for the click on the save button and is released at the closing brace,
    // before the table is read below.
    DatabaseLock lock(databaseFile());
    kliknij(k, "btnZapisz");
  }
  ASSERT_EQ(msgs.shown.size(), 1u);
  // The text has to start with the error number and contain the database's own wording about the
  // lock.
  EXPECT_TRUE(msgs.shown[0].text.contains(QRegularExpression("^-?\\d+ .*locked")))
      << msgs.shown[0].text.toStdString();
  EXPECT_EQ(wybrany_tytul(), "stara");
  EXPECT_EQ(db_row("SELECT aukcje_tytul FROM tb_aukcje")["aukcje_tytul"].toString(), "stara");
}

TEST_F(AuctionListTest, UseHandsTheSelectedAuctionToTheTransfer) {
  dodaj_aukcje("pierwsza");
  dodaj_aukcje("druga bez kodu", "");
  rejestruj_przelew();
  otworz();
  // -1 is the result while nothing has been chosen. "Użyj" sets it to 1 and hides the window.
  EXPECT_EQ(okno->modalResult, -1);
  wybierz("druga bez kodu");
  kliknij(okno.get(), "btnUzyj");
  EXPECT_EQ(okno->modalResult, 1);
  EXPECT_FALSE(okno->isVisible());
  EXPECT_EQ(wywolania_przelewu, 1);
  EXPECT_EQ(przekazana.aukcje_nr, "nr druga bez kodu");
  EXPECT_EQ(przekazana.aukcje_kth_nazwa1, "Jan");
  EXPECT_EQ(przekazana.adres, " Kraków ul. Długa 5");
  EXPECT_EQ(przekazana.aukcje_kwota, "10,50");

  // Ctrl+Enter does the same.
  otworz();
  // "druga" sorts before "pierwsza", so the first row is selected on opening and one press of Down
  // reaches the other auction. Its postal code shows in the address checked below.
  EXPECT_EQ(wybrany_tytul(), "druga bez kodu");
  QTest::keyClick(lista, Qt::Key_Down);
  QTest::keyClick(lista, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_FALSE(okno->isVisible());
  EXPECT_EQ(wywolania_przelewu, 2);
  EXPECT_EQ(przekazana.adres, "30-001 Kraków ul. Długa 5");
}

TEST_F(AuctionListTest, UseOnAnEmptyListDoesNothingAndEscCloses) {
  rejestruj_przelew();
  // A marker in the shared state: if it is still there at the end, neither the button nor
  // Ctrl+Enter wrote a choice from the empty list.
  stan_aukcji().wybrana_aukcja.aukcje_nr = "bez zmian";
  otworz();
  kliknij(okno.get(), "btnUzyj");
  QTest::keyClick(szukaj, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(okno->isVisible());
  EXPECT_EQ(okno->modalResult, -1);
  EXPECT_EQ(wywolania_przelewu, 0);
  EXPECT_EQ(stan_aukcji().wybrana_aukcja.aukcje_nr, "bez zmian");
  // Enter in the search box presses no button.
  QTest::keyClick(szukaj, Qt::Key_Return);
  EXPECT_FALSE(karta());

  QTest::keyClick(szukaj, Qt::Key_Escape);
  EXPECT_FALSE(okno->isVisible());
}

// Goes through the registry instead of building the window directly, so nothing here owns the
// window. It has to delete itself after closing.
TEST_F(AuctionListTest, OpensModallyByItsKey) {
  dodaj_aukcje("z rejestru");
  zarejestruj_ekrany_aukcje();
  ASSERT_TRUE(ekrany::otworz("aukcje"));
  auto* otwarte = qobject_cast<AuctionListWindow*>(QApplication::activeModalWidget());
  ASSERT_TRUE(otwarte);
  EXPECT_EQ(otwarte->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(child<QTreeWidget>(otwarte, "lvwAukcje")->topLevelItemCount(), 1);
  // Opening it again brings the same window forward.
  ekrany::otworz("aukcje");
  EXPECT_EQ(QApplication::activeModalWidget(), otwarte);
  // QPointer turns null when its object is destroyed, so it can be checked after the window is
  // gone, where a plain pointer could not.
  QPointer<AuctionListWindow> wskaznik(otwarte);
  kliknij(otwarte, "btnWyjscie");
  QTest::qWait(0);
  // Delivers pending deleteLater() requests, so the deletion is complete before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(wskaznik);
}

// The card alone.
class AuctionCardTest : public ProgramFolderTest {
 protected:
  // The order matters: set_item_aukcja() hands the record over, dsp_data() writes it into the
  // boxes, and then the card is shown. The tests rely on these values as the state before a
  // change.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    karta = std::make_unique<AuctionCardWindow>();
    AuctionRecord a;
    a.Aukcje_kth_konto_lk = "99";
    a.Aukcje_kth_konto_bank = "88888888";
    a.Aukcje_kth_konto_konto = "7777";
    a.Aukcje_kth_nazwa = "stara nazwa";
    a.Aukcje_kth_email = "jan@example.com";
    karta->set_item_aukcja(a);
    karta->dsp_data();
    karta->show();
  }
  // The card is destroyed before the things it may call. The contractor list opener is shared by
  // the program, so it is reset here to keep one test from affecting the next.
  void TearDown() override {
    karta.reset();
    ekrany::wyczysc();
    set_contractor_list_opener({});
    ProgramFolderTest::TearDown();
  }
  // The account as the boxes show it, in three parts: 2 digits, 8 digits and 16 digits when it is
  // complete.
  QStringList konto() const {
    return {tekst(karta.get(), "txtLk"), tekst(karta.get(), "txtBank"), tekst(karta.get(), "txtKonto")};
  }

  std::unique_ptr<AuctionCardWindow> karta;
};

TEST_F(AuctionCardTest, HasFourTabs) {
  auto* zakladki = child<QTabWidget>(karta.get(), "SSTab1");
  ASSERT_EQ(zakladki->count(), 4);
  EXPECT_EQ(zakladki->tabText(0), "Aukcja");
  EXPECT_EQ(zakladki->tabText(1), "Dane Kontrahenta");
  EXPECT_EQ(zakladki->tabText(2), "Kontakt");
  EXPECT_EQ(zakladki->tabText(3), "Notka");
  EXPECT_EQ(karta->windowTitle(), "Dane Aukcji");
}

// The wizard drops everything but digits and then needs exactly 26. The first answer yields 12,
// 12345678 and 0000000012345678. The second has 25 digits and leaves the boxes alone without a
// further message. An empty optional stands for a cancelled prompt, which adds a second message.
TEST_F(AuctionCardTest, TheAccountWizardTakesOnlyTwentySixDigits) {
  const QStringList przed{"99", "88888888", "7777"};
  struct Przypadek {
    std::optional<QString> odpowiedz;
    QStringList konto;
    QStringList komunikaty;
  };
  const QString pytanie = "Wprowadź numer konta w dowolnej postaci";
  for (const Przypadek& p : std::vector<Przypadek>{
           {"PL 12 abc 1234-5678 0000 0000 1234 5678", {"12", "12345678", "0000000012345678"}, {pytanie}},
           {"1234567890123456789012345", przed, {pytanie}},
           {std::nullopt, przed, {pytanie, "Wciśnięto „Anuluj”"}},
       }) {
    // Puts the record's own account back into the boxes, because the first case has overwritten
    // them, and drops the old messages. The answer is queued before the click, which asks for it.
    karta->dsp_data();
    msgs.shown.clear();
    msgs.texts.push_back(p.odpowiedz);
    kliknij(karta.get(), "btnKonto");
    EXPECT_EQ(konto(), p.konto) << p.odpowiedz.value_or("(anuluj)").toStdString();
    EXPECT_EQ(msgs.texts_shown(), p.komunikaty);
  }
}

// Presses "Użyj" on the modal contractor list, or closes it, once it shows.
void po_otwarciu_kartoteki(bool uzyj) {
  // Has to be called before the click on btnF2: that click does not return while the modal list is
  // open, so the timer fires in the event loop running meanwhile. If no list shows, nothing is
  // pressed and the checks after the click fail.
  QTimer::singleShot(0, [uzyj] {
    for (QWidget* t : QApplication::topLevelWidgets()) {
      auto* lista = qobject_cast<ContractorListWindow*>(t);
      if (!lista || !lista->isVisible()) continue;
      EXPECT_TRUE(lista->isModal());
      EXPECT_EQ(lista->purpose(), ContractorPurpose::AuctionBuyer);
      if (uzyj) {
        lista->findChild<QAction*>("uzyj")->trigger();
      } else {
        lista->close();
      }
    }
  });
}

TEST_F(AuctionCardTest, F2TakesTheContractorChosenInModeTwenty) {
  ContractorRecord kupiec;
  kupiec.set_skrot("KOWAL");
  kupiec.set_nazwa("Kowalski");
  kupiec.set_ulica("Marszałkowska 1");
  kupiec.set_miejscowosc("Warszawa");
  kupiec.set_kod("00-950");
  // The buyer must be stored, and the contractor screens registered, before btnF2 is pressed,
  // since the list reads the file when it opens.
  kupiec.Zapisz_nowego_kontrahenta(ContractorRecord::kKontrach);
  zarejestruj_ekrany_kontrahenci();
  wpisz(karta.get(), "txtNick", "kowal_77");

  po_otwarciu_kartoteki(true);
  kliknij(karta.get(), "btnF2");
  // Finishes the deletion of the closed list, so the second opening below does not meet the first
  // window.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(tekst(karta.get(), "txtKod"), "00-950");
  EXPECT_EQ(tekst(karta.get(), "txtMiejscowosc"), "Warszawa");
  EXPECT_EQ(tekst(karta.get(), "txtAdres"), "Marszałkowska 1");
  EXPECT_EQ(tekst(karta.get(), "txtNazwa"), "Kowalski");
  // The contractor file has no nick to give: the typed one stays.
  EXPECT_EQ(tekst(karta.get(), "txtNick"), "kowal_77");

  // Closed without a choice: the boxes stay.
  wpisz(karta.get(), "txtNazwa", "wpisana");
  po_otwarciu_kartoteki(false);
  kliknij(karta.get(), "btnF2");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(tekst(karta.get(), "txtNazwa"), "wpisana");
}

// Receives the addresses the card hands to the desktop.
class Poczta : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> adresy;
 public Q_SLOTS:
  // QDesktopServices calls this slot by its name, which is why the class needs Q_OBJECT and the
  // moc include at the end.
  void otworz(const QUrl& url) { adresy << url; }
};

TEST_F(AuctionCardTest, SendsMailToTheAddressOfTheBox) {
  Poczta poczta;
  // Takes over mailto links for the duration of the click, so the test starts no mail program.
  QDesktopServices::setUrlHandler("mailto", &poczta, "otworz");
  kliknij(karta.get(), "btnMail");
  // Has to come before poczta goes out of scope, since Qt would otherwise keep a handler that no
  // longer exists.
  QDesktopServices::unsetUrlHandler("mailto");
  ASSERT_EQ(poczta.adresy.size(), 1);
  EXPECT_EQ(poczta.adresy[0].toString(), "mailto:jan@example.com");
}

TEST_F(AuctionCardTest, SaveAndCancelSetTheResult) {
  wpisz(karta.get(), "txtNazwa", "Nowak");
  kliknij(karta.get(), "btnAnuluj");
  EXPECT_EQ(karta->modalResult, -1);
  // Typing changes just the box. The record in itemAukcja keeps its old value until the save.
  EXPECT_EQ(karta->itemAukcja.Aukcje_kth_nazwa, "stara nazwa");
  // The same card is shown again and its box still holds the typed "Nowak", so the save stores it
  // without further typing.
  karta->show();
  kliknij(karta.get(), "btnZapisz");
  EXPECT_EQ(karta->modalResult, 1);
  EXPECT_EQ(karta->itemAukcja.Aukcje_kth_nazwa, "Nowak");
  EXPECT_FALSE(karta->isVisible());
}

}  // namespace

#include "AuctionWindowsTest.moc"
