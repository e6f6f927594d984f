/*
 * Drives the window that chooses where the database lives, a file in a folder or a server, and
 * checks what it writes to the settings file. Most tests set the window's fields, click a button
 * by its object name and read the settings back, often through a second window. Saving only
 * changes the settings for the next start, while the two move buttons also switch the open
 * connection in stan(). The fixture supplies the program folder, its open database and the
 * recorded messages. The tests that move data onto or off a server are skipped when no test server
 * can be used.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStringListModel>
#include <QTreeView>

#include "storage/AppState.h"
#include "storage/Database.h"
#include "app/DatabaseFolderWindow.h"
#include "storage/DatabaseServerSettings.h"
#include "storage/IniFile.h"
#include "app/Registration.h"
#include "storage/Schema.h"
#include "widgets/ScreenRegistry.h"
#include "storage/SqlText.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/TestServer.h"

namespace {

class DatabaseFolderWindowTest : public ProgramFolderTest {
 protected:
  // Reads the folder afresh from the settings file at each call, so it shows what was saved and
  // not what the window holds.
  QString baza() { return czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), ini()); }
  // The name must be that of a button in the window, because the result of findChild is used
  // unchecked. Qt ignores a click on a disabled button.
  void click(DatabaseFolderWindow& okno, const char* button) {
    okno.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  // The widgets that are locked until "popraw" is clicked and locked again by "zapisz".
  QList<QWidget*> choosers(DatabaseFolderWindow& okno) {
    return {okno.sciezka(), okno.woluminy(), okno.katalogi(), okno.pliki()};
  }
  QStringList files_listed(DatabaseFolderWindow& okno) { return okno.modelPlikow()->stringList(); }
};

TEST_F(DatabaseFolderWindowTest, ChoosingAFolderAndSavingItForTheNextStart) {
  const QString inny = folder() + QStringLiteral("/inna_baza");
  QDir().mkpath(inny);
  // The endings differ in letter case and one file is no database, which tries both sides of the
  // filter.
  for (const char* name : {"przelewy.mdb", "stara.MDB", "notatki.txt"}) {
    QFile f(inny + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  DatabaseFolderWindow okno;
  okno.show();
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Konfiguracja Bazy Danych"));
  EXPECT_EQ(okno.sciezka()->text(), baza());
  // The window opens showing the saved folder but read-only, so it cannot be changed by accident.
  for (QWidget* w : choosers(okno)) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_GT(okno.woluminy()->count(), 0);

  click(okno, "popraw");
  for (QWidget* w : choosers(okno)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

  // The cast relies on the tree showing a QFileSystemModel. Its index for a path is what picks a
  // folder without any mouse events.
  auto* drzewo = static_cast<QFileSystemModel*>(okno.katalogi()->model());
  okno.katalogi()->setCurrentIndex(drzewo->index(inny));
  EXPECT_EQ(okno.sciezka()->text(), inny);
  // Database files only, whatever the letter case of their ending.
  EXPECT_EQ(files_listed(okno), (QStringList{QStringLiteral("przelewy.mdb"), QStringLiteral("stara.MDB")}));

  click(okno, "zapisz");
  EXPECT_EQ(baza(), inny);
  for (QWidget* w : choosers(okno)) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // The program goes on with the database it opened at start.
  EXPECT_TRUE(stan().baza_danych.isOpen());
  // Saving a folder must not move the running program to it: the connection stays on the fixture's
  // file.
  EXPECT_EQ(stan().baza_danych.path(), databaseFile());
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(DatabaseFolderWindowTest, SavesThePathBoxAsTyped) {
  DatabaseFolderWindow okno;
  // The hash covers the whole settings file, so saving an untouched path may not change even one
  // byte of it.
  const QByteArray before = file_hash(ini());
  click(okno, "popraw");
  click(okno, "zapisz");
  EXPECT_EQ(file_hash(ini()), before);

  click(okno, "popraw");
  // The path is typed and not picked in the tree, and the test never creates it. The value is
  // trimmed before it is compared, so this holds the blank inside the name and says nothing of the
  // outer ones.
  okno.sciezka()->setText(QStringLiteral("  /mnt/serwer/Formulant dane  "));
  click(okno, "zapisz");
  EXPECT_EQ(czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), ini()).trimmed(),
            QStringLiteral("/mnt/serwer/Formulant dane"));
}

TEST_F(DatabaseFolderWindowTest, VolumeThatCannotBeReadLeavesTheTreeWhereItWas) {
  DatabaseFolderWindow okno;
  click(okno, "popraw");
  const QString before = okno.korzen_drzewa();
  // Neither a folder that is not there nor an empty name moves the root of the tree, and neither
  // brings up a message.
  okno.wybierz_wolumin(folder() + QStringLiteral("/nie/ma"));
  okno.wybierz_wolumin(QString());
  EXPECT_EQ(okno.korzen_drzewa(), before);
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(DatabaseFolderWindowTest, OpensAsItsOwnWindowFromTheRegistry) {
  // The registry is shared by the whole process, so it is emptied before the screens are
  // registered and again at the end.
  ekrany::wyczysc();
  zarejestruj_ekrany_core();
  ASSERT_TRUE(ekrany::otworz(QStringLiteral("baza")));
  // pokaz() returns the window that the registry has already opened, as the second call below
  // confirms.
  DatabaseFolderWindow* okno = DatabaseFolderWindow::pokaz();
  EXPECT_TRUE(okno->isWindow());
  EXPECT_TRUE(okno->isVisible());
  EXPECT_TRUE(okno->windowFlags().testFlag(Qt::Tool));
  // Asking again brings up the same window.
  ASSERT_TRUE(ekrany::otworz(QStringLiteral("baza")));
  EXPECT_EQ(DatabaseFolderWindow::pokaz(), okno);
  // The window outlives the call that showed it, so the test has to delete it.
  delete okno;
  ekrany::wyczysc();
}

// The server tab writes the kind of database and the server's address, and
// never a password; a server without its name, database or user is refused.
TEST_F(DatabaseFolderWindowTest, ServerTabWritesTheServerButNoPassword) {
  DatabaseFolderWindow okno;
  EXPECT_TRUE(okno.rodzajPlik()->isChecked());
  // Taken before anything is typed, to prove that the refused save below writes nothing at all,
  // not even the fields already filled in.
  const QByteArray before = file_hash(ini());
  okno.rodzajSerwer()->setChecked(true);
  // The blanks around the name are dropped on saving: serwer.biuro is read back without them.
  okno.host()->setText(QStringLiteral(" serwer.biuro "));
  okno.port()->setValue(5433);
  okno.uzytkownik()->setText(QStringLiteral("ksiegowa"));
  click(okno, "zapisz_serwer");
  // An assertion that stops the test, since the next line reads the first message.
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Podaj serwer, nazwę bazy danych i użytkownika"));
  EXPECT_EQ(file_hash(ini()), before);

  // The database name was the one field missing. With it filled in, the same click saves.
  okno.bazaSerwera()->setText(QStringLiteral("formulant"));
  click(okno, "zapisz_serwer");
  const DatabaseServerSettings u = czytaj_ustawienia_bazy(ini());
  EXPECT_EQ(u.rodzaj, DatabaseKind::Server);
  EXPECT_EQ(u.serwer, (DatabaseServer{QStringLiteral("serwer.biuro"), 5433, QStringLiteral("formulant"),
                                      QStringLiteral("ksiegowa")}));
  QFile f(ini());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The whole file is searched in lower case, so the word is found in any section and in any
  // spelling of its letters.
  EXPECT_FALSE(f.readAll().toLower().contains("haslo"));
  // The file's folder stays; the window opened again shows the server.
  EXPECT_EQ(baza(), folder() + QStringLiteral("/dane"));
  DatabaseFolderWindow znowu;
  EXPECT_TRUE(znowu.rodzajSerwer()->isChecked());
  EXPECT_EQ(znowu.port()->value(), 5433);

  // Going back to a file is saved with the same button, and the server fields do not stand in the
  // way.
  znowu.rodzajPlik()->setChecked(true);
  click(znowu, "zapisz_serwer");
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, DatabaseKind::File);
}

// The connection's encryption is chosen in the server tab and kept in
// [serwer_bazy] "sslmode" beside the address; a file without it connects as
// libpq does by default (prefer), and a mode written there by hand that the
// connection does not know is shown as it is, never taken for another.
TEST_F(DatabaseFolderWindowTest, TheServerTabKeepsTheConnectionsEncryption) {
  DatabaseFolderWindow okno;
  // The mode is kept as the item's data, in the words libpq uses, apart from the label shown to
  // the user.
  EXPECT_EQ(okno.sslmode()->currentData().toString(), QStringLiteral("prefer"));
  QStringList tryby;
  for (int i = 0; i < okno.sslmode()->count(); ++i) tryby << okno.sslmode()->itemData(i).toString();
  // The list runs from no encryption to the strictest check. Of libpq's modes, allow is not
  // offered.
  EXPECT_EQ(tryby, QStringList({"disable", "prefer", "require", "verify-ca", "verify-full"}));
  okno.rodzajSerwer()->setChecked(true);
  okno.host()->setText(QStringLiteral("serwer.biuro"));
  okno.bazaSerwera()->setText(QStringLiteral("formulant"));
  okno.uzytkownik()->setText(QStringLiteral("ksiegowa"));
  // Chosen by its data, so the test does not depend on the label or the position in the list.
  okno.sslmode()->setCurrentIndex(okno.sslmode()->findData(QStringLiteral("verify-full")));
  click(okno, "zapisz_serwer");
  EXPECT_TRUE(msgs.shown.empty());
  EXPECT_EQ(czytaj_ini(kSekcjaSerweraBazy, QStringLiteral("sslmode"), ini()), QStringLiteral("verify-full"));
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).serwer.sslmode, QStringLiteral("verify-full"));
  DatabaseFolderWindow znowu;
  EXPECT_EQ(znowu.sslmode()->currentData().toString(), QStringLiteral("verify-full"));

  // An underscore in place of the hyphen makes a mode that is close to a real one but unknown.
  zapisz_ini(kSekcjaSerweraBazy, QStringLiteral("sslmode"), QStringLiteral("verify_full"), ini());
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).serwer.sslmode, QStringLiteral("verify_full"));
  DatabaseFolderWindow reczny;
  EXPECT_EQ(reczny.sslmode()->currentText(), QStringLiteral("verify_full"));
  // A separate connection, so the program's own one stays as the fixture opened it.
  Database db(QStringLiteral("nieznany_tryb"));
  QString blad;
  // No server is needed here. The start of the message proves that the mode was refused, and not
  // that a connection was tried and failed.
  EXPECT_FALSE(db.openServer(czytaj_ustawienia_bazy(ini()).serwer, {}, &blad));
  EXPECT_TRUE(blad.startsWith(QStringLiteral("Nieznany tryb szyfrowania połączenia"))) << blad.toStdString();
  EXPECT_FALSE(db.isOpen());
}

// A file of an earlier release, with no [serwer_bazy], stays a file.
TEST_F(DatabaseFolderWindowTest, SettingsOfAnEarlierReleaseMeanTheFile) {
  // kBrakKlucza is what reading a missing key gives. Checking it first shows that the setting is
  // really absent and that File is the default.
  EXPECT_EQ(czytaj_ini(kSekcjaSerweraBazy, QStringLiteral("rodzaj"), ini()), kBrakKlucza);
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, DatabaseKind::File);
  DatabaseFolderWindow okno;
  EXPECT_TRUE(okno.rodzajPlik()->isChecked());
}

// "Przenieś bazę na serwer…" moves the open database file into an empty
// server database and the program goes on with the server.
TEST_F(DatabaseFolderWindowTest, MovesTheDatabaseToTheServerAndGoesOnWithIt) {
  const QString powod = test_server::skip_reason();
  if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
  test_server::FreshDatabase serwer;
  // A row of its own, to be looked for on the server after the move.
  stan().baza_danych.exec(QStringLiteral("INSERT INTO waluty (symbol) VALUES ('NOK')"));
  DatabaseFolderWindow okno;
  // The server is typed in but never saved with "zapisz_serwer": the move takes it from the
  // fields.
  okno.host()->setText(serwer.server().host);
  okno.port()->setValue(serwer.server().port);
  okno.bazaSerwera()->setText(serwer.server().baza);
  okno.uzytkownik()->setText(serwer.server().uzytkownik);

  // "Nie" leaves everything as it was.
  msgs.yesNo.push_back(false);
  click(okno, "przenies_na_serwer");
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, DatabaseKind::File);
  EXPECT_FALSE(stan().baza_danych.isServer());

  msgs.yesNo.push_back(true);
  click(okno, "przenies_na_serwer");
  // The question is recorded among the messages too, so the outcome is read from the last one.
  ASSERT_FALSE(msgs.shown.empty());
  EXPECT_TRUE(msgs.shown.back().text.startsWith(QStringLiteral("Baza danych została przeniesiona na serwer")))
      << msgs.shown.back().text.toStdString();
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, DatabaseKind::Server);
  // The window, the settings and the open connection must all have changed over to the server, so
  // each is checked.
  EXPECT_TRUE(okno.rodzajSerwer()->isChecked());
  ASSERT_TRUE(stan().baza_danych.isServer());
  QSqlQuery q = stan().baza_danych.exec(QStringLiteral("SELECT count(*) FROM waluty WHERE symbol = 'NOK'"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1);

  // A second move finds the server's database no longer empty.
  stan().baza_danych.close();
  ASSERT_TRUE(zapisz_ustawienia_bazy({DatabaseKind::File, serwer.server()}, ini()));
  ASSERT_TRUE(stan().baza_danych.open(databaseFile()));
  msgs.yesNo.push_back(true);
  click(okno, "przenies_na_serwer");
  EXPECT_TRUE(msgs.shown.back().text.contains(QStringLiteral("nie jest pusta")));
  // After a refused move the settings still say file, and the file is open for work.
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, DatabaseKind::File);
  EXPECT_TRUE(stan().baza_danych.isOpen());
  EXPECT_FALSE(stan().baza_danych.isServer());
}

// "Przenieś bazę do pliku…" copies the server's database the program works
// on into a new file in the folder chosen and the program goes on with it.
TEST_F(DatabaseFolderWindowTest, MovesTheServerDatabaseIntoANewFileAndGoesOnWithIt) {
  const QString powod = test_server::skip_reason();
  if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
  test_server::FreshDatabase serwer;
  // A reference to the program's own connection, so the checks at the end see the change the
  // window makes to it.
  Database& db = stan().baza_danych;
  // The fixture's file must be closed before the same connection can be opened on the server,
  // where the tables are then created from nothing.
  db.close();
  ASSERT_TRUE(db.openServer(serwer.server()));
  schema::create(db);
  {
    Transaction tx(db);
    // The 300 rows mix Polish letters, amounts and both values of bufor. The day is 1 + i % 28, so
    // it runs from 01 to 28 and is valid: 27 gives 28 and 28 gives 01.
    for (int i = 1; i <= 300; ++i) {
      db.exec(QStringLiteral("INSERT INTO kartoteka (data, kwota, dost_nazwa, bufor) VALUES (?, ?, ?, ?)"),
              {QStringLiteral("2026-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
               QStringLiteral("%1,50").arg(i), QStringLiteral("Łódzka Spółdzielnia nr %1").arg(i), i % 2});
    }
    nastepny_numer(db, QStringLiteral("tb_aukcje"));
    tx.commit();
  }
  // Taken after the commit and before the move, as the copy to compare the new file with.
  const QStringList naSerwerze = all_rows(db);
  // Must be saved before the window is built, because the window takes its choice of file or
  // server from the settings.
  ASSERT_TRUE(zapisz_ustawienia_bazy({DatabaseKind::Server, serwer.server()}, ini()));

  DatabaseFolderWindow okno;
  ASSERT_TRUE(okno.rodzajSerwer()->isChecked());
  auto* przycisk = okno.findChild<QPushButton*>(QStringLiteral("przenies_do_pliku"));
  EXPECT_TRUE(przycisk->isEnabled());
  // The button follows the choice at once, without a save: it can be used only while the server is
  // chosen.
  okno.rodzajPlik()->setChecked(true);
  EXPECT_FALSE(przycisk->isEnabled());
  okno.rodzajSerwer()->setChecked(true);
  // Empty means that the folder dialog was cancelled. The function below holds a reference to it,
  // so a new value changes the answer to the next click.
  std::optional<QString> wybrany;
  okno.wybierz_katalog_pliku = [&](const QString&) { return wybrany; };

  // Cancelling the folder, saying "Nie", or a folder that already holds a
  // database file change nothing.
  const QByteArray ustawienia = file_hash(ini());
  const QByteArray plik = file_hash(databaseFile());
  click(okno, "przenies_do_pliku");
  // Cancelling the folder ends the move before anything is asked.
  EXPECT_TRUE(msgs.shown.empty());
  wybrany = folder() + QStringLiteral("/nowe_dane");
  ASSERT_TRUE(QDir().mkpath(*wybrany));
  msgs.yesNo.push_back(false);
  click(okno, "przenies_do_pliku");
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("Przenieść bazę danych ")))
      << msgs.shown[0].text.toStdString();
  // "Nie" must leave no file behind, or the later move into this same folder would find it
  // occupied.
  EXPECT_FALSE(QFileInfo::exists(*wybrany + QStringLiteral("/przelewy.mdb")));
  // The fixture's own database lies in this folder, so a move here would overwrite it.
  wybrany = folder() + QStringLiteral("/dane");
  msgs.yesNo.push_back(true);
  click(okno, "przenies_do_pliku");
  EXPECT_TRUE(msgs.shown.back().text.contains(QStringLiteral("jest już plik przelewy.mdb")))
      << msgs.shown.back().text.toStdString();
  // Checked once for the three attempts together: the settings, the existing file and the server
  // connection are as they were.
  EXPECT_EQ(file_hash(ini()), ustawienia);
  EXPECT_EQ(file_hash(databaseFile()), plik);
  EXPECT_TRUE(db.isServer());
  EXPECT_TRUE(okno.rodzajSerwer()->isChecked());

  wybrany = folder() + QStringLiteral("/nowe_dane");
  msgs.yesNo.push_back(true);
  click(okno, "przenies_do_pliku");
  const QString nowy = *wybrany + QStringLiteral("/przelewy.mdb");
  EXPECT_EQ(msgs.shown.back().text,
            QStringLiteral("Baza danych została przeniesiona do pliku %1. Ustaw ten sam plik na pozostałych "
                           "stanowiskach.")
                .arg(nowy));
  EXPECT_EQ(czytaj_ustawienia_bazy(ini()).rodzaj, DatabaseKind::File);
  EXPECT_EQ(baza(), *wybrany);
  EXPECT_TRUE(okno.rodzajPlik()->isChecked());
  EXPECT_FALSE(przycisk->isEnabled());
  // The path box of the other tab follows the move too, so a later save there does not bring the
  // old folder back.
  EXPECT_EQ(okno.sciezka()->text(), *wybrany);
  ASSERT_TRUE(db.isOpen());
  EXPECT_FALSE(db.isServer());
  EXPECT_EQ(db.path(), nowy);
  // The state keeps the file's path apart from the connection, and both must name the new file.
  EXPECT_EQ(stan().plik_bazy, nowy);
  // Row for row equality with the server's contents, which also covers the Polish letters and the
  // amounts.
  EXPECT_EQ(all_rows(db), naSerwerze);
}

}  // namespace
