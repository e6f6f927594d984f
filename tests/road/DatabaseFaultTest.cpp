/*
 * Breaks the storage underneath an open screen and checks that the user gets one clear message and
 * loses nothing typed. The first suite crosses three database faults with two screens: a screen is
 * opened and filled, the fault is made, the store is pressed, and once the fault is lifted the
 * file is compared with its earlier hash and searched for stray documents. The second suite puts a
 * folder in place of the settings file, lets a save fail, restores the file and saves again from
 * the same window.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <functional>
#include <memory>

#include "bank/TransferWindow.h"
#include "storage/AppState.h"
#include "app/DatabaseFolderWindow.h"
#include "storage/IniFile.h"
#include "widgets/ScreenRegistry.h"
#include "options/OptionsWindow.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "zus_tax/ZusWindow.h"

namespace {

// ------------------------------------------------------------ the database

// What happens to the database file between opening a screen and storing.
struct Awaria {
  // Selects the fault in the test body and forms part of the test's name, so it may hold only
  // ASCII letters, digits and underscores.
  const char* nazwa;
  // What the error box says about it.
  const char* komunikat;
};
// GoogleTest finds this overload through the type's namespace and prints the name in failures;
// otherwise it would dump the raw bytes of the struct.
void PrintTo(const Awaria& a, std::ostream* os) { *os << a.nazwa; }

const Awaria kAwarie[] = {
    {"znika", "Plik bazy danych został usunięty lub przeniesiony"},
    {"tylko_do_odczytu", "tylko do odczytu"},
    {"zablokowana", "Baza danych jest zablokowana przez inny program"},
};

// A screen that stores a document straight away, without printing.
struct Ekran {
  const char* nazwa;
  // Must have no rows at the start, because after the refused store the test expects to count 0 in
  // it.
  const char* tabela;
  // Opens and fills the screen; returns it and a check that its boxes still
  // hold what was typed.
  std::function<std::pair<QWidget*, std::function<void()>>()> otworz;
  std::function<void(QWidget*)> zapisz;
};

void PrintTo(const Ekran& e, std::ostream* os) { *os << e.nazwa; }

// True only for a program that started, ended by itself within 30 seconds and returned 0. A
// missing program gives false too, so a system without it is handled like a refusal.
bool uruchom(const QString& program, const QStringList& argumenty) {
  QProcess p;
  p.start(program, argumenty);
  return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

const Ekran kEkrany[] = {
    {"przelew", "kartoteka",
     [] {
       // Not owned here: the test hands the pointer to okno_, and TearDown deletes it.
       auto* w = new TransferWindow;
       w->show();
       w->payerNameBoxes[0]->setText(QStringLiteral("Nasza Firma"));
       w->payerNameBoxes[1]->setText(QStringLiteral("Warszawa"));
       w->payerAccountBox->setText(QStringLiteral("0000000112233445"));
       w->recipientNameBoxes[0]->setText(QStringLiteral("Odbiorca"));
       w->recipientNameBoxes[1]->setText(QStringLiteral("Adres odbiorcy"));
       w->recipientAccountHeadBoxes[0]->setText(QStringLiteral("30"));
       w->recipientAccountHeadBoxes[1]->setText(QStringLiteral("11402004"));
       w->recipientAccountBox->setText(QStringLiteral("0000320201234567"));
       w->titleBoxes[0]->setText(QStringLiteral("Faktura 7/2024"));
       w->amountBox->setText(QStringLiteral("125,40"));
       // click() flips a box from the state the window opens it in, so these two lines depend on
       // the window's defaults.
       w->workingCopyBox->click();
       w->alsoPrintBox->click();
       // The check holds a bare pointer to the window and may run only while the window exists.
       return std::pair<QWidget*, std::function<void()>>{w, [w] {
                                                           EXPECT_EQ(w->recipientNameBoxes[0]->text(), "Odbiorca");
                                                           EXPECT_EQ(w->recipientAccountBox->text(), "0000320201234567");
                                                           EXPECT_EQ(w->titleBoxes[0]->text(), "Faktura 7/2024");
                                                           EXPECT_EQ(w->amountBox->text(), "125,40");
                                                         }};
     },
     [](QWidget* w) { static_cast<TransferWindow*>(w)->printButton->click(); }},
    {"zus", "kartotekazus",
     [] {
       auto* w = new ZusWindow;
       // Takes the place of the print dialog, so an unexpected print fails the test at once and
       // does not wait for an answer.
       w->pokaz_dialog_wydruku = [](ZusWindow*, PrintJob) { ADD_FAILURE() << "no print was asked for"; };
       w->show();
       // No payer from the list: the contribution account typed.
       w->txtNrs->setText(QStringLiteral("33600000020260008567346215"));
       w->workingCopyBox->click();
       w->alsoPrintBox->click();
       w->payerNameBox->setText(QStringLiteral("Płatnik ZUS"));
       w->amountBox->setText(QStringLiteral("250,00"));
       return std::pair<QWidget*, std::function<void()>>{w, [w] {
                                                           EXPECT_EQ(w->payerNameBox->text(), "Płatnik ZUS");
                                                           EXPECT_EQ(w->amountBox->text(), "250,00");
                                                         }};
     },
     [](QWidget* w) { static_cast<ZusWindow*>(w)->printButton->click(); }},
};

// Runs once for each pair of fault and screen. The window and the immutable mark are kept as
// members because a failed ASSERT leaves the test body early, and TearDown must still clean up
// both.
class DatabaseFaultTest : public ProgramFolderTest,
                          public ::testing::WithParamInterface<std::tuple<Awaria, Ekran>> {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().data_startu = QDate(2024, 3, 15);
  }
  void TearDown() override {
    // Comes before the base TearDown, since a file marked immutable cannot be deleted, not even by
    // root.
    if (niezmienny_) uruchom(QStringLiteral("chattr"), {QStringLiteral("-i"), databaseFile()});
    delete okno_;
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  QWidget* okno_ = nullptr;
  bool niezmienny_ = false;
};

TEST_P(DatabaseFaultTest, TheStoreIsRefusedInPolishTheScreenKeepsItsBoxesAndTheFileStaysAsItWas) {
  const auto& [awaria, ekran] = GetParam();
  const QString plik = databaseFile();
  auto [okno, pola_bez_zmian] = ekran.otworz();
  // Stored before the first ASSERT, so the window is deleted however the test ends.
  okno_ = okno;
  // What the screen said on opening (the ZUS screen asks a payer without a
  // contribution account for one) is not the store's.
  msgs.shown.clear();
  // Taken after the screen is open, so anything written while opening is not blamed on the store.
  const QByteArray przed = file_hash(plik);
  // Where the file's bytes can still be seen afterwards.
  QString zachowany = plik;
  std::unique_ptr<DatabaseLock> blokada;

  const QString rodzaj = QString::fromLatin1(awaria.nazwa);
  if (rodzaj == "znika") {
    zachowany = plik + QStringLiteral(".zostal");
    // A hard link is a second name for the same file, not a copy. Removing the first name leaves
    // the bytes reachable, and a write through a connection still open would show up in the hash.
    ASSERT_EQ(::link(QFile::encodeName(plik).constData(), QFile::encodeName(zachowany).constData()), 0);
    ASSERT_TRUE(QFile::remove(plik));
  } else if (rodzaj == "tylko_do_odczytu") {
    // The immutable mark holds for root too, whom the permission bits do not
    // stop.
    if (!uruchom(QStringLiteral("chattr"), {QStringLiteral("+i"), plik})) {
      GTEST_SKIP() << "the file system takes no immutable mark (chattr +i)";
    }
    // Set only once the mark is on, so TearDown does not try to remove one that was refused.
    niezmienny_ = true;
  } else {
    // Holds the lock until blokada is reset, and so through the whole attempt to store.
    blokada = std::make_unique<DatabaseLock>(plik);
  }

  ekran.zapisz(okno);

  // Exactly one box: a second message about the same failure would fail here, with the texts
  // listed.
  ASSERT_EQ(msgs.shown.size(), 1u) << msgs.texts_shown().join('|').toStdString();
  const QString tekst = msgs.shown[0].text;
  EXPECT_TRUE(tekst.startsWith("wystąpił następujący błąd: Numer: ")) << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QString::fromUtf8(awaria.komunikat))) << tekst.toStdString();
  EXPECT_TRUE(okno->isEnabled());
  pola_bez_zmian();

  // The lock and the mark have to go before the file is opened again, or the checks below would
  // meet the fault themselves.
  blokada.reset();
  if (niezmienny_) {
    ASSERT_TRUE(uruchom(QStringLiteral("chattr"), {QStringLiteral("-i"), plik}));
    niezmienny_ = false;
  }
  EXPECT_EQ(file_hash(zachowany), przed);
  // Opened again, the file is sound and holds no document.
  stan().baza_danych.close();
  ASSERT_TRUE(stan().baza_danych.open(zachowany));
  QSqlQuery q = stan().baza_danych.exec(QStringLiteral("PRAGMA integrity_check"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "ok");
  q.finish();
  // A document written in part, without damage to the file, would be found here.
  EXPECT_EQ(db_count(QString::fromLatin1(ekran.tabela)), 0);
}

// Three faults and two screens make six tests.
INSTANTIATE_TEST_SUITE_P(Faults, DatabaseFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kAwarie), ::testing::ValuesIn(kEkrany)),
                         [](const auto& info) {
                           // Screen first, then fault, as in przelew_znika; GoogleTest requires
                           // each name to be unique within the suite.
                           return std::string(std::get<1>(info.param).nazwa) + "_" +
                                  std::get<0>(info.param).nazwa;
                         });

// ------------------------------------------------------------ bazapath.ini

// The settings file replaced by a folder of its name: no one, root
// included, can write it then.
class IniFaultTest : public ProgramFolderTest {
 protected:
  // The real settings wait under .bak meanwhile, so their content can be compared after the failed
  // save.
  void zablokuj_ini() {
    ASSERT_TRUE(QFile::rename(ini(), ini() + QStringLiteral(".bak")));
    ASSERT_TRUE(QDir().mkdir(ini()));
  }
  void odblokuj_ini() {
    // The folder goes first to free the name for the rename. rmdir takes only an empty folder, so
    // anything written inside it would fail here.
    ASSERT_TRUE(QDir().rmdir(ini()));
    ASSERT_TRUE(QFile::rename(ini() + QStringLiteral(".bak"), ini()));
  }
  // Reads the file itself, so a test sees what was stored and not what the window shows.
  QString wartosc(const char* sekcja, const char* klucz) {
    return czytaj_ini(QString::fromLatin1(sekcja), QString::fromLatin1(klucz), ini());
  }
};

TEST_F(IniFaultTest, OptionsThatCannotBeWrittenAreSaidSoAndStayReadyToSaveAgain) {
  auto* okno = new OptionsWindow;
  std::unique_ptr<OptionsWindow> wlasny(okno);
  // The unique_ptr owns the window; if closing deleted it as well, it would be destroyed twice.
  okno->setAttribute(Qt::WA_DeleteOnClose, false);
  okno->show();
  auto* popraw = okno->findChild<QPushButton*>(QStringLiteral("Popraw"));
  auto* zapisz = okno->findChild<QPushButton*>(QStringLiteral("Zapisz"));
  auto* poczatekx = okno->findChild<QLineEdit*>(QStringLiteral("wydruk_poczatekx"));
  ASSERT_TRUE(popraw && zapisz && poczatekx);
  // Switches the window to editing.
  popraw->click();
  // Read before the file is blocked, while the old value can still be had.
  const QString stara = wartosc("wydruk", "poczatekx");
  poczatekx->setText(QStringLiteral("17"));
  // Makes sure that 17 is a real change; otherwise the later checks could not tell a save from no
  // save.
  ASSERT_NE(stara, "17");

  zablokuj_ini();
  zapisz->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{tekst_nieudanego_zapisu_ini(ini())});
  // After the failure the window stays in editing, with the typed value in place, so saving can
  // simply be tried again.
  EXPECT_TRUE(zapisz->isEnabled());
  EXPECT_FALSE(popraw->isEnabled());
  EXPECT_TRUE(poczatekx->isEnabled());
  EXPECT_EQ(poczatekx->text(), "17");

  odblokuj_ini();
  // The failed save must not have reached the real settings file by another way.
  EXPECT_EQ(wartosc("wydruk", "poczatekx"), stara);
  zapisz->click();
  // Still the one message from the first attempt: the successful save adds none.
  EXPECT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(wartosc("wydruk", "poczatekx"), "17");
  EXPECT_FALSE(zapisz->isEnabled());
  EXPECT_FALSE(poczatekx->isEnabled());
}

TEST_F(IniFaultTest, ADatabaseFolderThatCannotBeWrittenIsSaidSoAndStaysEditable) {
  DatabaseFolderWindow okno;
  okno.show();
  auto* popraw = okno.findChild<QPushButton*>(QStringLiteral("popraw"));
  auto* zapisz = okno.findChild<QPushButton*>(QStringLiteral("zapisz"));
  auto* sciezka = okno.findChild<QLineEdit*>(QStringLiteral("sciezka"));
  ASSERT_TRUE(popraw && zapisz && sciezka);
  popraw->click();
  // The test creates no such folder; what matters is that the path reaches the settings as typed.
  sciezka->setText(QStringLiteral("/nowe/dane"));

  zablokuj_ini();
  zapisz->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{tekst_nieudanego_zapisu_ini(ini())});
  // The box stays open with the new path, so the second click needs no retyping.
  EXPECT_TRUE(sciezka->isEnabled());
  EXPECT_EQ(sciezka->text(), "/nowe/dane");

  odblokuj_ini();
  zapisz->click();
  EXPECT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(wartosc("sciezka_bazy", "baza"), "/nowe/dane");
  // Only a save that worked ends the editing.
  EXPECT_FALSE(sciezka->isEnabled());
}

}  // namespace
