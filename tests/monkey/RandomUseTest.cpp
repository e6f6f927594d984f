// Every screen used at random: a seeded stream of clicks, typing, choices,
// list picks and keys over whatever windows are open, with answers to the
// program's questions drawn from the same stream and any dialog that waits
// on the user dismissed. Nothing may crash, no box may report an error of
// the program itself, and the database must stay whole.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "apps/ProgramScreens.h"
#include "contractors/ContractorRecord.h"
#include "storage/AppState.h"
#include "widgets/Mnemonics.h"
#include "widgets/ScreenRegistry.h"
#include "tests/bank/DefaultCompany.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// What a hurried or careless user types.
const QStringList kTeksty = {
    QString(),
    QStringLiteral("0"),
    QStringLiteral("1250,40"),
    QStringLiteral("-5"),
    QStringLiteral("99999999999999999999"),
    QStringLiteral("12.5.2024"),
    QStringLiteral("31.02.2024"),
    QStringLiteral("abc"),
    QStringLiteral("Zakład Usług Łódź-Śródmieście"),
    QStringLiteral("'; DROP TABLE kartoteka; --"),
    QStringLiteral("%_*?[]"),
    QStringLiteral("10901014"),
    QStringLiteral("27114020040000320201234567"),
    QString(300, QLatin1Char('W')),
    QStringLiteral("1,2,3"),
    QStringLiteral("  "),
};

const int kKlawisze[] = {Qt::Key_F2,     Qt::Key_F3,  Qt::Key_F4,     Qt::Key_F8,    Qt::Key_Escape,
                         Qt::Key_Return, Qt::Key_Tab, Qt::Key_Delete, Qt::Key_Insert};

// Types the text key by key, as a keyboard would send it.
void pisz(QWidget* w, const QString& tekst) {
  QPointer<QWidget> cel = w;
  for (const QChar z : tekst) {
    if (!cel) return;
    const int klawisz = z.unicode() < 128 ? z.toUpper().unicode() : 0;
    QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, QString(z));
    QApplication::sendEvent(cel, &wcisniety);
    if (!cel) return;
    QKeyEvent puszczony(QEvent::KeyRelease, klawisz, Qt::NoModifier, QString(z));
    QApplication::sendEvent(cel, &puszczony);
  }
}

// Messages of the program's own failures (the error box of an unexpected
// error, an engine's complaint), never meant for a user's mistake. Type
// mismatches (number 13) are the program's word for a box holding no
// number, such as a copies box left empty, and the print run's "Błąd nr: …"
// boxes also tell of a printer that refused; both are left out.
bool blad_programu(const QString& tekst) {
  if (tekst.contains(QStringLiteral("Numer: 13;"))) return false;
  return tekst.startsWith(QStringLiteral("wystąpił następujący błąd")) ||
         tekst.contains(QStringLiteral("SQL"));
}

class RandomUseTest : public ProgramFolderTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // "Zapisz PDF…" offers the documents folder of the home folder. The file
    // dialogs the clicks open work in a folder of the test's own, never in
    // the build's, and away from the database: a random F2 in a file list
    // renames the file under the cursor.
    const QString domowy = folder() + QStringLiteral("/dom");
    QDir().mkpath(domowy);
    dom_ = qgetenv("HOME");
    qputenv("HOME", domowy.toLocal8Bit());
    katalog_roboczy_ = QDir::currentPath();
    QDir::setCurrent(domowy);
    zarejestruj_ekrany_programu();
    dodaj_domyslna_firme([](ContractorRecord& k) {
      k.set_miejscowosc(QStringLiteral("Warszawa"));
      k.set_Lk(QStringLiteral("08"));
      k.set_NrBanku(QStringLiteral("10901014"));
      k.set_rachunek1(QStringLiteral("0000000112233445"));
    });
    for (const char* nazwa : {"Hurtownia Ryza", "Jan Kowalski", "Urząd Skarbowy Łódź-Bałuty"}) {
      ContractorRecord k;
      k.set_skrot(QString::fromUtf8(nazwa).left(10));
      k.set_nazwa(QString::fromUtf8(nazwa));
      k.set_Lk(QStringLiteral("30"));
      k.set_NrBanku(QStringLiteral("11402004"));
      k.set_rachunek1(QStringLiteral("0000320201234567"));
      k.Zapisz_nowego_kontrahenta(ContractorRecord::kKontrach);
    }
  }
  void TearDown() override {
    QList<QPointer<QWidget>> okna;
    for (QWidget* w : QApplication::topLevelWidgets()) okna << w;
    for (const QPointer<QWidget>& w : okna) delete w.data();
    ekrany::wyczysc();
    qputenv("HOME", dom_);
    QDir::setCurrent(katalog_roboczy_);
    ProgramFolderTest::TearDown();
  }

  QList<QWidget*> widoczne(QWidget* wewnatrz) const {
    QList<QWidget*> wynik;
    const QList<QWidget*> okna = wewnatrz ? QList<QWidget*>{wewnatrz} : QApplication::topLevelWidgets();
    for (QWidget* okno : okna) {
      if (!okno->isVisible()) continue;
      for (QWidget* w : okno->findChildren<QWidget*>()) {
        // A file dialog's way up the folders would lead back to the
        // database's own folder.
        if (w->objectName() == QLatin1String("toParentButton") ||
            w->objectName() == QLatin1String("lookInCombo"))
          continue;
        if (w->isVisible() && w->isEnabled()) wynik << w;
      }
    }
    return wynik;
  }

  // One thing a user might do to one of the widgets (of the window given,
  // or of any open window).
  void krok(QRandomGenerator& los, QWidget* wewnatrz = nullptr) {
    yesNoLosowo(los);
    const QList<QWidget*> w = widoczne(wewnatrz);
    if (w.isEmpty()) return;
    QPointer<QWidget> cel = w[los.bounded(w.size())];
    if (auto* e = qobject_cast<QLineEdit*>(cel); e && !e->isReadOnly()) {
      QTest::mouseClick(e, Qt::LeftButton);
      e->selectAll();
      pisz(e, kTeksty[los.bounded(kTeksty.size())]);
      if (cel) QTest::keyClick(e, Qt::Key_Tab);
    } else if (auto* c = qobject_cast<QComboBox*>(cel); c && c->count() > 0) {
      QTest::keyClick(c, los.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* t = qobject_cast<QTabWidget*>(cel); t && t->count() > 0) {
      t->setCurrentIndex(los.bounded(t->count()));
    } else if (auto* v = qobject_cast<QAbstractItemView*>(cel);
               v && v->model() && v->model()->rowCount() > 0) {
      const QModelIndex i = v->model()->index(los.bounded(v->model()->rowCount()), 0, v->rootIndex());
      v->setCurrentIndex(i);
      if (los.bounded(3) == 0 && cel)
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    } else if (auto* b = qobject_cast<QAbstractButton*>(cel)) {
      b->click();
    } else if (cel) {
      QTest::keyClick(cel,
                      static_cast<Qt::Key>(kKlawisze[los.bounded(static_cast<int>(std::size(kKlawisze)))]),
                      los.bounded(4) == 0 ? Qt::ControlModifier : Qt::NoModifier);
    }
    QApplication::processEvents();
  }

  void yesNoLosowo(QRandomGenerator& los) {
    msgs.yesNo.clear();
    for (int i = 0; i < 4; ++i) msgs.yesNo.push_back(los.bounded(2) == 1);
  }

  // A dialog that waits for the user gets a few random steps of its own,
  // then is closed.
  void obsluz_okno_modalne(QRandomGenerator& los) {
    // A menu that dropped down: one of its entries, or nothing.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      const QList<QAction*> pozycje = menu->actions();
      QAction* a = pozycje.isEmpty() ? nullptr : pozycje[los.bounded(pozycje.size())];
      menu->close();
      if (a && a->isEnabled() && los.bounded(2) == 0) a->trigger();
      return;
    }
    if (QWidget* p = QApplication::activePopupWidget()) {
      p->close();
      return;
    }
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;
    obslugiwane_ = m;
    for (int i = 0; i < 5 && QApplication::activeModalWidget() == m; ++i) krok(los, m);
    obslugiwane_ = nullptr;
    if (QApplication::activeModalWidget() == m) zamknij(m);
  }

  // A dialog opened from within the one being used is closed at once (a
  // timer does not fire again while its own handler runs, so this one has
  // its own).
  void zamknij_zagniezdzone() {
    QWidget* m = QApplication::activeModalWidget();
    if (obslugiwane_ && m && m != obslugiwane_) zamknij(m);
    if (QWidget* p = QApplication::activePopupWidget(); obslugiwane_ && p) p->close();
  }

  static void zamknij(QWidget* okno) {
    if (auto* d = qobject_cast<QDialog*>(okno)) {
      d->reject();
    } else {
      okno->close();
    }
  }

  // Opens the screen of the test's key; its windows as shown.
  static QList<QWidget*> otworz_okna(const QString& klucz) {
    ekrany::otworz(klucz);
    QApplication::processEvents();
    QList<QWidget*> okna;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible()) okna << w;
    }
    return okna;
  }

  QPointer<QWidget> obslugiwane_;
  QByteArray dom_;
  QString katalog_roboczy_;
};

TEST_P(RandomUseTest, NothingCrashesLosesDataOrReportsAProgramError) {
  const QString klucz = QString::fromLatin1(GetParam());
  if (!ekrany::zarejestrowany(klucz)) GTEST_SKIP() << "no screen under " << GetParam();
  for (quint32 ziarno : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(ziarno);
    QRandomGenerator los(ziarno * 7919 + qHash(klucz));
    QRandomGenerator losModalny(ziarno);
    QTimer modalne;
    QObject::connect(&modalne, &QTimer::timeout, [&] { obsluz_okno_modalne(losModalny); });
    modalne.start(30);
    QTimer zagniezdzone;
    QObject::connect(&zagniezdzone, &QTimer::timeout, [&] { zamknij_zagniezdzone(); });
    zagniezdzone.start(30);
    for (int i = 0; i < 250; ++i) {
      bool otwarte = false;
      for (QWidget* w : QApplication::topLevelWidgets()) otwarte = otwarte || w->isVisible();
      if (!otwarte) ekrany::otworz(klucz);
      krok(los);
    }
    modalne.stop();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::processEvents();
  }
  QStringList bledy;
  for (const auto& m : msgs.shown) {
    if (blad_programu(m.text)) bledy << m.text;
  }
  EXPECT_TRUE(bledy.isEmpty()) << bledy.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(
      db_row(QStringLiteral("PRAGMA integrity_check")).value(QStringLiteral("integrity_check")).toString(),
      QStringLiteral("ok"));
}

// A screen reader announces each window by its caption and each list by the
// caption of its frame or window.
TEST_P(RandomUseTest, EveryWindowAndListIsNamedForScreenReaders) {
  const QString klucz = QString::fromLatin1(GetParam());
  if (!ekrany::zarejestrowany(klucz)) GTEST_SKIP() << "no screen under " << GetParam();
  const QList<QWidget*> okna = otworz_okna(klucz);
  for (QWidget* w : okna) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    if (!w->windowTitle().isEmpty()) {
      EXPECT_EQ(w->accessibleName(), w->windowTitle());
    }
    for (QAbstractItemView* lista : w->findChildren<QAbstractItemView*>()) {
      if (lista->isVisible()) {
        EXPECT_FALSE(lista->accessibleName().isEmpty()) << lista->objectName().toStdString();
      }
    }
  }
  EXPECT_FALSE(okna.isEmpty());
  for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  QApplication::processEvents();
}

// Tab goes through a screen's boxes in reading order: row by row from the
// top, left to right within a row (boxes whose middles lie within half a
// box's height of each other share a row), or on to a column wholly to the
// right. Tab bars and buttons are left out.
TEST_P(RandomUseTest, TabFollowsTheBoxesInReadingOrder) {
  const QString klucz = QString::fromLatin1(GetParam());
  if (!ekrany::zarejestrowany(klucz)) GTEST_SKIP() << "no screen under " << GetParam();
  ekrany::otworz(klucz);
  QApplication::processEvents();
  QWidget* okno = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && !qobject_cast<QMainWindow*>(w)) okno = w;
  }
  ASSERT_TRUE(okno);
  std::vector<QWidget*> kolejnosc;
  QWidget* w = okno;
  for (int i = 0; i < 500; ++i) {
    w = w->nextInFocusChain();
    if (w == okno) break;
    if (w->isVisibleTo(okno) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QTabBar*>(w) && !qobject_cast<QTabWidget*>(w) &&
        w->window() == okno) {
      kolejnosc.push_back(w);
    }
  }
  QStringList zle;
  for (std::size_t i = 1; i < kolejnosc.size(); ++i) {
    const QRect a(kolejnosc[i - 1]->mapTo(okno, QPoint()), kolejnosc[i - 1]->size());
    const QRect b(kolejnosc[i]->mapTo(okno, QPoint()), kolejnosc[i]->size());
    const bool tenSamWiersz = qAbs(a.center().y() - b.center().y()) <= qMin(a.height(), b.height()) / 2;
    const bool dobrze =
        b.left() >= a.right() || (tenSamWiersz ? b.left() >= a.left() : b.center().y() > a.center().y());
    if (!dobrze) zle << kolejnosc[i - 1]->objectName() + QStringLiteral(" -> ") + kolejnosc[i]->objectName();
  }
  EXPECT_TRUE(zle.isEmpty()) << zle.join(QLatin1Char('\n')).toStdString();
  for (QWidget* o : QApplication::topLevelWidgets()) o->close();
  QApplication::processEvents();
}

// Alt with a letter reaches every button and labelled box of a screen: each
// has its underlined letter, and no two shown at once share one.
TEST_P(RandomUseTest, EveryButtonAndLabelledBoxHasALetterOfItsOwn) {
  const QString klucz = QString::fromLatin1(GetParam());
  if (!ekrany::zarejestrowany(klucz)) GTEST_SKIP() << "no screen under " << GetParam();
  const QList<QWidget*> okna = otworz_okna(klucz);
  for (QWidget* w : okna) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    EXPECT_EQ(bledy_skrotow(w).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(etykiety_bez_pola(w).join(QLatin1Char('\n')).toStdString(), "");
    // Alt with a label's letter puts the cursor into its box.
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    for (QLabel* l : w->findChildren<QLabel*>()) {
      QWidget* pole = l->buddy();
      const QChar c = litera_skrotu(l->text());
      if (!pole || c.isNull() || c.unicode() >= 128 || !l->isVisibleTo(w) || !pole->isEnabled() ||
          !pole->isVisibleTo(w))
        continue;
      QTest::keyClick(w, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::AltModifier);
      QWidget* cel = pole->focusProxy() ? pole->focusProxy() : pole;
      EXPECT_EQ(QApplication::focusWidget(), cel) << l->text().toStdString();
    }
  }
  EXPECT_FALSE(okna.isEmpty());
  for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomUseTest,
                         ::testing::Values("new", "newzus", "newus", "newzbior", "drzewo", "cykl", "WnMa",
                                           "kontrachenci", "my", "waluty", "opcje", "baza", "aukcje", "rap"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
