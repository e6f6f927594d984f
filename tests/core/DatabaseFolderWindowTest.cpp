#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTreeView>

#include "core/AppState.h"
#include "core/DatabaseFolderWindow.h"
#include "core/IniFile.h"
#include "core/Registration.h"
#include "core/ScreenRegistry.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

class DatabaseFolderWindowTest : public ProgramFolderTest {
 protected:
  QString baza() { return czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), ini()); }
  void click(DatabaseFolderWindow& okno, const char* button) {
    okno.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  }
  QList<QWidget*> choosers(DatabaseFolderWindow& okno) {
    return {okno.sciezka(), okno.woluminy(), okno.katalogi(), okno.pliki()};
  }
  QStringList files_listed(DatabaseFolderWindow& okno) {
    return okno.modelPlikow()->stringList();
  }
};

TEST_F(DatabaseFolderWindowTest, ChoosingAFolderAndSavingItForTheNextStart) {
  const QString inny = folder() + QStringLiteral("/inna_baza");
  QDir().mkpath(inny);
  for (const char* name : {"przelewy.mdb", "stara.MDB", "notatki.txt"}) {
    QFile f(inny + QLatin1Char('/') + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  DatabaseFolderWindow okno;
  okno.show();
  EXPECT_EQ(okno.windowTitle(), QStringLiteral("Konfiguracja Bazy Danych"));
  EXPECT_EQ(okno.sciezka()->text(), baza());
  for (QWidget* w : choosers(okno)) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_GT(okno.woluminy()->count(), 0);

  click(okno, "popraw");
  for (QWidget* w : choosers(okno)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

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
  EXPECT_EQ(stan().baza_danych.path(), databaseFile());
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(DatabaseFolderWindowTest, SavesThePathBoxAsTyped) {
  DatabaseFolderWindow okno;
  const QByteArray before = file_hash(ini());
  click(okno, "popraw");
  click(okno, "zapisz");
  EXPECT_EQ(file_hash(ini()), before);

  click(okno, "popraw");
  okno.sciezka()->setText(QStringLiteral("  /mnt/serwer/Formulant dane  "));
  click(okno, "zapisz");
  EXPECT_EQ(czytaj_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), ini()).trimmed(),
            QStringLiteral("/mnt/serwer/Formulant dane"));
}

TEST_F(DatabaseFolderWindowTest, VolumeThatCannotBeReadLeavesTheTreeWhereItWas) {
  DatabaseFolderWindow okno;
  click(okno, "popraw");
  const QString before = okno.korzen_drzewa();
  okno.wybierz_wolumin(folder() + QStringLiteral("/nie/ma"));
  okno.wybierz_wolumin(QString());
  EXPECT_EQ(okno.korzen_drzewa(), before);
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(DatabaseFolderWindowTest, OpensAsItsOwnWindowFromTheRegistry) {
  ekrany::wyczysc();
  zarejestruj_ekrany_core();
  ASSERT_TRUE(ekrany::otworz(QStringLiteral("baza")));
  DatabaseFolderWindow* okno = DatabaseFolderWindow::pokaz();
  EXPECT_TRUE(okno->isWindow());
  EXPECT_TRUE(okno->isVisible());
  EXPECT_TRUE(okno->windowFlags().testFlag(Qt::Tool));
  // Asking again brings up the same window.
  ASSERT_TRUE(ekrany::otworz(QStringLiteral("baza")));
  EXPECT_EQ(DatabaseFolderWindow::pokaz(), okno);
  delete okno;
  ekrany::wyczysc();
}

}  // namespace
