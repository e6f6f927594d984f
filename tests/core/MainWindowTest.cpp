/*
 * Drives the main window through its toolbar, menus, window area, status bar, banner and exit
 * question, and checks what the user is told and what stays in the shared state. The fixture
 * registers a stub for the screen keys, so triggering one adds its name to opened instead of
 * building a screen; tests that need real windows add them with ekrany::pokaz_w_oknie. Messages
 * are recorded in msgs, which also supplies the answers to questions. The banner and the dropping
 * of report tables come some time after the window is made, so the tests wait for them with
 * czekaj_az.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <memory>

#include "app/AboutWindow.h"
#include "storage/AppState.h"
#include "app/BannerWindow.h"
#include "storage/IniFile.h"
#include "app/MainWindow.h"
#include "printing/PrintSettings.h"
#include "storage/ReportTables.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/WaitFor.h"

namespace {

// The main window over a freshly installed program folder, with every
// screen key recorded instead of opened.
class MainWindowTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The registry is shared by the whole process, so whatever an earlier test registered goes
    // first.
    ekrany::wyczysc();
    for (const char* k : {"new", "newzus", "newus", "newzbior", "drzewo", "WnMa", "rap", "cykl",
                          "kontrachenci", "my", "opcje", "waluty", "baza"}) {
      const QString klucz = QString::fromLatin1(k);
      // The key is captured by value, since the stub runs long after the loop variable is gone.
      ekrany::zarejestruj(klucz, [this, klucz] { opened << klucz; });
    }
    okno = std::make_unique<MainWindow>();
    okno->show();
  }
  void TearDown() override {
    // The order is the reverse of SetUp: the window goes while the registry and the program folder
    // still exist. The stubs hold a pointer to this fixture, so they must not outlive it.
    okno.reset();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  QAction* toolbar_key(const char* key) {
    // Finds the action by its object name, which is the key; an unknown key gives null.
    return okno->findChild<QToolBar*>(QStringLiteral("pasek"))->findChild<QAction*>(QString::fromLatin1(key));
  }
  // A menu entry by its path of texts, e.g. {"&Ustawienia", "Słowniki", "Waluty"}.
  QAction* menu_entry(const QStringList& path) {
    // Goes down one menu level for each text. Texts must match exactly, with the "&"; a text not
    // found at its level gives null. A plain entry has no level below it, so it should be the last
    // in the path.
    QList<QAction*> actions = okno->menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& text : path) {
      found = nullptr;
      for (QAction* a : actions) {
        if (a->text() == text) found = a;
      }
      if (!found) return nullptr;
      if (found->menu()) actions = found->menu()->actions();
    }
    return found;
  }

  std::unique_ptr<MainWindow> okno;
  // The keys of the screens asked for, in the order of the requests.
  QStringList opened;
};

TEST_F(MainWindowTest, CaptionBackgroundAndStartDate) {
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Formulant"));
  EXPECT_EQ(okno->obszar()->background().color(), QColor(5, 11, 5));
  // Screens shown through the registry go into this same area.
  EXPECT_EQ(ekrany::obszar(), okno->obszar());
  EXPECT_EQ(stan().data_startu, QDate::currentDate());
}

TEST_F(MainWindowTest, ToolbarHasEveryKeyWithItsHintInOrder) {
  // The key and hint of each action, from left to right; an empty hint marks the separator.
  const QList<QPair<QString, QString>> expected{
      {QStringLiteral("new"), QStringLiteral("Przelew/Wpłata Bankowa")},
      {QStringLiteral("newzus"), QStringLiteral("Przelew Zus")},
      {QStringLiteral("newus"), QStringLiteral("Przelew US")},
      {QStringLiteral("newzbior"), QStringLiteral("Zbiorcze polecenie przelewu")},
      {QStringLiteral("drzewo"), QStringLiteral("Rejestr przelewów")},
      {QStringLiteral("WnMa"), QStringLiteral("Zestawienie operacji")},
      {QStringLiteral("rap"), QStringLiteral("raporty")},
      {QStringLiteral("cykl"), QStringLiteral("Cykliczne")},
      {QStringLiteral("kontrachenci"), QStringLiteral("Kartoteka Kontrahentów")},
      {QStringLiteral("my"), QStringLiteral("Nasze Konta")},
      {QStringLiteral("sep1"), QString()},
      {QStringLiteral("koniec"), QStringLiteral("Wyjście z programu")},
  };
  const QList<QAction*> actions = okno->findChild<QToolBar*>(QStringLiteral("pasek"))->actions();
  // Fatal, because the loop reads both lists with one index.
  ASSERT_EQ(actions.size(), expected.size());
  for (qsizetype i = 0; i < actions.size(); ++i) {
    EXPECT_EQ(actions[i]->objectName(), expected[i].first);
    if (expected[i].second.isEmpty()) {
      EXPECT_TRUE(actions[i]->isSeparator());
    } else {
      EXPECT_EQ(actions[i]->toolTip(), expected[i].second);
      EXPECT_FALSE(actions[i]->icon().isNull()) << expected[i].first.toStdString();
    }
  }
}

// A picture is drawn at the size shown, once, the same as its file picture;
// a disabled key shows it greyed.
TEST(ToolbarPicturesTest, DrawnAtTheSizeAskedForOnceAndGreyedWhenDisabled) {
  for (const ToolbarKey& k : klawisze_paska()) {
    // A key without a hint is a separator and has no picture.
    if (k.podpowiedz.isEmpty()) continue;
    const QIcon ikona = ikona_paska(k.klucz);
    for (const int bok : {16, 32, 48}) {
      const QImage obraz =
          ikona.pixmap(bok, bok).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
      // Both images are brought to one format, because QImage treats images of different formats
      // as unequal.
      EXPECT_EQ(obraz, obraz_ikony(k.klucz, bok).convertToFormat(QImage::Format_ARGB32_Premultiplied))
          << k.klucz.toStdString() << " " << bok;
    }
    // Equal cache keys mean that the second request got the same pixmap and nothing was drawn
    // again.
    EXPECT_EQ(ikona.pixmap(32, 32).cacheKey(), ikona.pixmap(32, 32).cacheKey()) << k.klucz.toStdString();
    EXPECT_NE(ikona.pixmap(QSize(32, 32), QIcon::Disabled).toImage(), ikona.pixmap(32, 32).toImage())
        << k.klucz.toStdString();
  }
  EXPECT_TRUE(ikona_paska(QStringLiteral("nieznany")).isNull());
}

TEST_F(MainWindowTest, ToolbarKeysOpenTheirScreens) {
  const QStringList keys{QStringLiteral("new"),      QStringLiteral("newzus"), QStringLiteral("newus"),
                         QStringLiteral("newzbior"), QStringLiteral("drzewo"), QStringLiteral("WnMa"),
                         QStringLiteral("rap"),      QStringLiteral("cykl")};
  // The temporary byte array lives until the end of the whole statement, so the pointer stays
  // valid during the lookup.
  for (const QString& k : keys) toolbar_key(k.toLatin1().constData())->trigger();
  EXPECT_EQ(opened, keys);

  // The contractor list browses contractors or own companies.
  opened.clear();
  toolbar_key("kontrachenci")->trigger();
  toolbar_key("my")->trigger();
  EXPECT_EQ(opened, (QStringList{QStringLiteral("kontrachenci"), QStringLiteral("my")}));

  // A screen that is not there yet: nothing happens.
  ekrany::wyczysc();
  toolbar_key("new")->trigger();
  // Called directly, as no toolbar action carries this key.
  okno->klucz_paska(QStringLiteral("nieznany"));
  EXPECT_TRUE(okno->isVisible());
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(MainWindowTest, MenusAndTheirEntries) {
  QStringList titles;
  for (QAction* a : okno->menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles,
            (QStringList{QStringLiteral("Plik"), QStringLiteral("&Wystaw"), QStringLiteral("&Ustawienia"),
                         QStringLiteral("Okna"), QStringLiteral("Program")}));

  const struct {
    QStringList path;
    const char* key;
  } entries[] = {
      {{QStringLiteral("&Wystaw"), QStringLiteral("Przelew Bankowy")}, "new"},
      {{QStringLiteral("&Wystaw"), QStringLiteral("Przelew ZUS")}, "newzus"},
      {{QStringLiteral("&Wystaw"), QStringLiteral("Przelew Skarbowy")}, "newus"},
      {{QStringLiteral("&Wystaw"), QStringLiteral("Zbiorowka")}, "newzbior"},
      {{QStringLiteral("&Wystaw"), QStringLiteral("Raporty")}, "rap"},
      {{QStringLiteral("&Ustawienia"), QStringLiteral("Opcje")}, "opcje"},
      {{QStringLiteral("&Ustawienia"), QStringLiteral("Słowniki"), QStringLiteral("Waluty")}, "waluty"},
      {{QStringLiteral("&Ustawienia"), QStringLiteral("Baza")}, "baza"},
  };
  for (const auto& e : entries) {
    // Cleared for each entry, so that the check below proves the entry opened exactly one screen.
    opened.clear();
    QAction* a = menu_entry(e.path);
    ASSERT_NE(a, nullptr) << e.path.join(QLatin1Char('/')).toStdString();
    a->trigger();
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(e.key)}) << e.path.join(QLatin1Char('/')).toStdString();
  }

  // This entry opens no screen, it only sends the user to the other program.
  menu_entry({QStringLiteral("&Ustawienia"), QStringLiteral("Archiwizacja")})->trigger();
  EXPECT_EQ(msgs.texts_shown(),
            QStringList{QStringLiteral("Funkcjonalność przeniesiona do programu Archiwizator")});
}

TEST_F(MainWindowTest, WindowMenuListsTheOpenScreensButNotTheBanner) {
  // The banner has to be in the area first; otherwise its absence from the menu would prove
  // nothing.
  ASSERT_TRUE(czekaj_az([&] { return okno->baner() != nullptr; }));
  auto* first = new QWidget;
  first->setWindowTitle(QStringLiteral("Pierwszy"));
  auto* second = new QWidget;
  second->setWindowTitle(QStringLiteral("Drugi"));
  QMdiSubWindow* firstFrame = ekrany::pokaz_w_oknie(first);
  ekrany::pokaz_w_oknie(second);

  // Sent by hand in place of opening the menu: the list of windows is expected to be up to date
  // after this signal.
  Q_EMIT okno->menu_okna()->aboutToShow();
  QStringList texts;
  for (QAction* a : okno->menu_okna()->actions()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{QStringLiteral("&1 Pierwszy"), QStringLiteral("&2 Drugi")}));
  // The second window was shown last, so choosing the first one has to change the active window.
  okno->menu_okna()->actions().first()->trigger();
  EXPECT_EQ(okno->obszar()->activeSubWindow(), firstFrame);
}

TEST_F(MainWindowTest, AScreenOpensAtItsOwnSizeBesideAMaximisedOne) {
  okno->resize(1000, 800);
  auto* maximised = new QWidget;
  // By default QMdiArea hands the maximised state on to the next window activated, which would
  // stretch the fixed screen below.
  ekrany::pokaz_w_oknie(maximised)->showMaximized();
  auto* fixed = new QWidget;
  fixed->setFixedSize(300, 200);
  QMdiSubWindow* frame = ekrany::pokaz_w_oknie(fixed);
  QCoreApplication::processEvents();
  EXPECT_FALSE(frame->isMaximized());
  EXPECT_EQ(fixed->size(), QSize(300, 200));
  // The new screen must not resize the main window either.
  EXPECT_EQ(okno->size(), QSize(1000, 800));
}

TEST_F(MainWindowTest, StatusBarPanelsInTheirOrder) {
  const QList<QLabel*> p = okno->panele();
  // Fatal, because the checks below index the panels up to 7.
  ASSERT_EQ(p.size(), 8);
  // The product word and the version.
  EXPECT_EQ(p[0]->text(), QStringLiteral("Formulant %1.%2.%3")
                              .arg(FORMULANT_VERSION_MAJOR)
                              .arg(FORMULANT_VERSION_MINOR)
                              .arg(FORMULANT_VERSION_PATCH));
  EXPECT_EQ(p[0]->width(), twipy(3600));
  EXPECT_EQ(p[1]->text(), QStringLiteral("Godzina:"));
  // Only the form of the time is checked, as the minute may change between the drawing and the
  // test.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(p[2]->text()).hasMatch())
      << p[2]->text().toStdString();
  EXPECT_EQ(p[3]->text(), QStringLiteral("Data:"));
  EXPECT_EQ(p[4]->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_EQ(p[5]->text(), QString());
  // A lock key's panel names it, or stays empty where its state is unknown.
  EXPECT_TRUE(p[6]->text() == QStringLiteral("CAPS") ||
              (p[6]->text().isEmpty() && !p[6]->toolTip().isEmpty()));
  EXPECT_TRUE(p[7]->text() == QStringLiteral("NUM") ||
              (p[7]->text().isEmpty() && !p[7]->toolTip().isEmpty()));
}

TEST_F(MainWindowTest, BannerShowsTheOwnPageAtTheTopRightAndFollowsResizes) {
  // It comes once the window has been painted, already in its place.
  ASSERT_TRUE(czekaj_az([&] { return okno->baner() != nullptr; }));
  BannerWindow* baner = okno->baner();
  {
    const QRect r = okno->ramka_banera()->geometry();
    // QRect::right() is left + width - 1, hence the + 1: a frame at 100 with width 50 has right()
    // 149 and its edge at 150. From that edge to the side of the area there must be twipy(200).
    EXPECT_EQ(r.right() + 1 + twipy(200), okno->obszar()->width());
    EXPECT_EQ(r.top(), twipy(200));
  }
  EXPECT_FALSE(baner->blad());
  EXPECT_TRUE(baner->przegladarka()->isVisible());
  EXPECT_TRUE(baner->przegladarka()->toPlainText().contains(QStringLiteral("Formulant")));
  EXPECT_EQ(okno->ramka_banera()->size(), QSize(twipy(4000), twipy(4600)));
  // Later paints of the window bring no second banner.
  for (int i = 0; i < 3; ++i) {
    // repaint() paints at once, and processEvents() then delivers whatever the paint has queued,
    // such as a second banner.
    okno->obszar()->viewport()->repaint();
    QApplication::processEvents();
  }
  EXPECT_EQ(okno->obszar()->subWindowList().size(), 1);

  for (const QSize rozmiar : {QSize(900, 700), QSize(1200, 800)}) {
    okno->resize(rozmiar);
    // The new size may arrive later, so the place is checked only once the area has grown into it.
    // The 50 leaves room for borders: for 1200 the area must pass 1150, which it cannot do at the
    // earlier 900.
    ASSERT_TRUE(czekaj_az([&] { return okno->obszar()->width() > rozmiar.width() - 50; }));
    const QRect r = okno->ramka_banera()->geometry();
    EXPECT_EQ(r.right() + 1 + twipy(200), okno->obszar()->width());
    EXPECT_EQ(r.top(), twipy(200));
  }
}

// Closed by its "×", the banner stays closed in the next run.
TEST_F(MainWindowTest, AClosedBannerStaysClosed) {
  ASSERT_TRUE(czekaj_az([&] { return okno->baner() != nullptr; }));
  okno->baner()->zamknij()->click();
  // The frame goes some time after the click, not within it.
  ASSERT_TRUE(czekaj_az([&] { return okno->ramka_banera() == nullptr; }));
  // A resize normally moves the banner to its corner; here it must cope with having no banner.
  okno->resize(1000, 700);
  QApplication::processEvents();
  // A second window over the same program folder plays the next run.
  MainWindow drugie;
  drugie.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&drugie));
  // The banner comes only after the first paint, so its absence means something only after a
  // further wait.
  QTest::qWait(50);
  EXPECT_EQ(drugie.baner(), nullptr);
}

TEST(BannerTest, PageThatCannotLoadLeavesTheBannerEmpty) {
  RecordingMessages msgs;
  for (const char* adres : {"qrc:/formulant/brak.html", "http://127.0.0.1:9/", "file:///etc/hostname"}) {
    BannerWindow baner{QUrl(QString::fromLatin1(adres))};
    baner.show();
    // Checked straight after show(), with no events processed in between: the failure must be
    // known by then.
    EXPECT_TRUE(baner.blad()) << adres;
    EXPECT_FALSE(baner.przegladarka()->isVisible()) << adres;
  }
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(MainWindowTest, AboutWindowAndItsSystemInformation) {
  // "Program" is triggered on the menu bar itself; it is an entry, not a menu to go into.
  menu_entry({QStringLiteral("Program")})->trigger();
  QMdiSubWindow* ramka = okno->obszar()->activeSubWindow();
  ASSERT_NE(ramka, nullptr);
  // Gives null when the active window holds another kind of widget, which the next line catches.
  auto* about = qobject_cast<AboutWindow*>(ramka->widget());
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(ramka->windowTitle(), QStringLiteral("O programie Formulant"));
  EXPECT_EQ(ramka->size(), QSize(twipy(7140), twipy(4650)));
  EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("tytul"))->text(), QStringLiteral("Formulant"));
  EXPECT_TRUE(
      about->findChild<QLabel*>(QStringLiteral("wersja"))->text().startsWith(QStringLiteral("Wersja: ")));
  EXPECT_EQ(about->findChild<QPushButton*>(QStringLiteral("informacje"))->text(),
            QStringLiteral("&System Info..."));

  // Nothing to start: the user is told.
  QTemporaryDir pusty;
  // The search is limited to one empty folder, so no program installed on the machine is found or
  // started.
  uruchom_informacje_o_systemie(kProgramyInformacjiOSystemie, {pusty.path()});
  EXPECT_EQ(msgs.texts_shown(),
            QStringList{QStringLiteral("System Information Is Unavailable At This Time")});

  // The first program found is the one taken.
  for (const char* nazwa : {"hardinfo", "gnome-system-monitor"}) {
    QFile f(pusty.filePath(QString::fromLatin1(nazwa)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The files are empty but executable. They are only searched for below, never run.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  }
  EXPECT_EQ(znajdz_program_informacji(kProgramyInformacjiOSystemie, {pusty.path()}),
            pusty.filePath(QStringLiteral("hardinfo")));

  about->findChild<QPushButton*>(QStringLiteral("ok"))->click();
  // The one window left is the banner.
  EXPECT_TRUE(czekaj_az([&] { return okno->obszar()->subWindowList().size() == 1; }));
}

// The three ways out; each asks, and "Nie" keeps everything open.
TEST_F(MainWindowTest, NoToTheExitQuestionKeepsTheProgramRunning) {
  const std::function<void()> ways[] = {
      [&] { okno->close(); },
      [&] { toolbar_key("koniec")->trigger(); },
      [&] {
        menu_entry({QStringLiteral("Plik"), QStringLiteral("Koniec")})->trigger();
      },
  };
  for (const auto& way : ways) {
    msgs.shown.clear();
    // The answer to the coming question, false for "Nie"; set anew for each way out.
    msgs.yesNo = {false};
    way();
    // Exactly one question: a way out that ends in closing the window must not ask again.
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Wyjść z programu ???"));
    EXPECT_EQ(msgs.shown[0].title, QStringLiteral("Wyjście z programu"));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(stan().baza_danych.isOpen());
  }
}

TEST_F(MainWindowTest, YesClosesTheScreensAndReleasesTheDatabase) {
  // QPointer turns null when the widget is deleted, so the check below tells a destroyed screen
  // from one merely hidden.
  QPointer<QWidget> ekran = new QWidget;
  ekrany::pokaz_w_oknie(ekran);
  msgs.yesNo = {true};
  toolbar_key("koniec")->trigger();
  EXPECT_FALSE(okno->isVisible());
  EXPECT_TRUE(ekran.isNull());
  EXPECT_FALSE(stan().baza_danych.isOpen());
}

TEST_F(MainWindowTest, ReportTablesAreDroppedASecondAfterStart) {
  // The window from SetUp goes first, so that the tables exist before the window under test is
  // made.
  okno.reset();
  for (const char* t : {"rap", "rap123", "raport", "Rap1", "xrap"}) {
    stan().baza_danych.exec(QStringLiteral("CREATE TABLE \"%1\" (a INTEGER)").arg(QLatin1String(t)));
  }
  okno = std::make_unique<MainWindow>();
  // Right after the constructor the clean-up is still waiting and the tables are untouched.
  EXPECT_TRUE(okno->sprzatanie_oczekuje());
  EXPECT_TRUE(stan().baza_danych.tables().contains(QStringLiteral("rap")));
  ASSERT_TRUE(czekaj_az([&] { return !okno->sprzatanie_oczekuje(); }));
  const QStringList tables = stan().baza_danych.tables();
  for (const char* t : {"rap", "rap123", "raport"}) EXPECT_FALSE(tables.contains(QLatin1String(t))) << t;
  // The match is on the beginning of the name and minds the case: "raport" goes, while "Rap1" and
  // "xrap" stay.
  for (const char* t : {"Rap1", "xrap", "kartoteka"}) EXPECT_TRUE(tables.contains(QLatin1String(t))) << t;
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(MainWindowTest, ReportTableThatCannotBeDroppedStaysSilently) {
  stan().baza_danych.exec(QStringLiteral("CREATE TABLE rap (a INTEGER)"));
  {
    // Holds the lock only within this block, so the list of tables is read with the database free
    // again.
    DatabaseLock lock(databaseFile());
    usun_tabele_raportow(stan().baza_danych);
  }
  EXPECT_TRUE(stan().baza_danych.tables().contains(QStringLiteral("rap")));
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(MainWindowTest, PrintSettingsReadAtLoad) {
  // The installed settings: layout 1 (colour), characters in their boxes.
  EXPECT_EQ(stan().RodzajWydruku, 1);
  EXPECT_EQ(stan().WydrukKolorowy, 1);
  EXPECT_EQ(stan().DrukujWKratkach, 1);

  // The text placed in [wydruk] and the three values expected from it. Only layout 0 turns colour
  // off here; layout 8, a missing number and one that is no number leave it on. "abc" reads as
  // -999, the same as a missing key.
  const struct {
    const char* wydruk;
    int rodzaj, kolorowy, kratki;
  } cases[] = {
      {"", -999, 1, -999},
      {"rodzaj=0\nkratki=1\n", 0, 0, 1},
      {"rodzaj=8\nkratki=0\n", 8, 1, 0},
      {"rodzaj=abc\n", -999, 1, -999},
  };
  const QString plik = folder() + QStringLiteral("/inne.ini");
  for (const auto& c : cases) {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("[wydruk]\n") + c.wydruk + "waluta=PLN\n");
    // f is still in scope, so without close() the text could remain in its buffer while the
    // settings are read.
    f.close();
    // Every case uses the same file name, so each load must also replace the values of the case
    // before it.
    wczytaj_ustawienia_wydruku(plik);
    EXPECT_EQ(stan().RodzajWydruku, c.rodzaj) << c.wydruk;
    EXPECT_EQ(stan().WydrukKolorowy, c.kolorowy) << c.wydruk;
    EXPECT_EQ(stan().DrukujWKratkach, c.kratki) << c.wydruk;
  }
}

}  // namespace
