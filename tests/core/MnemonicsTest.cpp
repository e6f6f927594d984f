// The letters Alt reaches buttons and labelled boxes with: given when a
// window shows, one per caption, none twice among what shows at once.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "widgets/Mnemonics.h"

namespace {

TEST(Mnemonics, CaptionReadsWithoutItsMark) {
  const struct {
    const char* podpis;
    const char* bez;
    char16_t litera;
  } przypadki[] = {
      {"&Drukuj", "Drukuj", u'd'},  {"Zapisz &PDF…", "Zapisz PDF…", u'p'},
      {"B&&W", "B&W", 0},           {"Kowalski && S&yn", "Kowalski & Syn", u'y'},
      {"&Łódź", "Łódź", u'ł'},      {"Bez litery", "Bez litery", 0},
      {"na końcu&", "na końcu", 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.podpis);
    EXPECT_EQ(bez_skrotu(QString::fromUtf8(p.podpis)), QString::fromUtf8(p.bez));
    EXPECT_EQ(litera_skrotu(QString::fromUtf8(p.podpis)), p.litera ? QChar(p.litera) : QChar());
  }
}

// A window of the kind the screens build: boxes with their labels, check
// boxes, buttons at the bottom, and a tab widget whose pages show one at a
// time.
class MnemonicsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    okno = std::make_unique<QWidget>();
    auto* uklad = new QVBoxLayout(okno.get());
    nazwa = new QLineEdit;
    podpisNazwy = new QLabel(QStringLiteral("Nazwa"));
    podpisNazwy->setBuddy(nazwa);
    kwota = new QLineEdit;
    podpisKwoty = new QLabel(QStringLiteral("Kwota"));
    podpisKwoty->setBuddy(kwota);
    bezPola = new QLabel(QStringLiteral("Opis bez pola"));
    nowy = new QCheckBox(QStringLiteral("Nowy kontrahent"));
    drukuj = new QPushButton(QStringLiteral("Drukuj"));
    zapisz = new QPushButton(QStringLiteral("Zapisz PDF…"));
    zamknij = new QPushButton(QStringLiteral("&Koniec"));
    strzalka = new QPushButton(QStringLiteral(">>"));
    karty = new QTabWidget;
    auto* strona1 = new QWidget;
    auto* u1 = new QVBoxLayout(strona1);
    u1->addWidget(pierwsza = new QCheckBox(QStringLiteral("Dopisz datę")));
    auto* strona2 = new QWidget;
    auto* u2 = new QVBoxLayout(strona2);
    u2->addWidget(druga = new QCheckBox(QStringLiteral("Dopisz numer")));
    ramka = new QGroupBox(QStringLiteral("Zaokrąglaj"));
    ramka->setCheckable(true);
    u2->addWidget(ramka);
    karty->addTab(strona1, QStringLiteral("Pierwsza"));
    karty->addTab(strona2, QStringLiteral("Druga"));
    for (QWidget* w : std::initializer_list<QWidget*>{podpisNazwy, nazwa, podpisKwoty, kwota, bezPola, nowy,
                                                      karty, drukuj, zapisz, zamknij, strzalka})
      uklad->addWidget(w);
  }

  std::unique_ptr<QWidget> okno;
  QLineEdit *nazwa, *kwota;
  QLabel *podpisNazwy, *podpisKwoty, *bezPola;
  QCheckBox *nowy, *pierwsza, *druga;
  QPushButton *drukuj, *zapisz, *zamknij, *strzalka;
  QTabWidget* karty;
  QGroupBox* ramka;
};

TEST_F(MnemonicsWindow, EachCaptionGetsAFreeLetterStartingAWordButtonsFirst) {
  okno->show();
  // Buttons choose first; "Koniec" keeps its own letter.
  EXPECT_EQ(drukuj->text(), "&Drukuj");
  EXPECT_EQ(zapisz->text(), "&Zapisz PDF…");
  EXPECT_EQ(zamknij->text(), "&Koniec");
  EXPECT_EQ(strzalka->text(), ">>");
  // "Nazwa" starts with the free N; where the word starts are taken, the
  // first free letter. A label without a box takes none.
  EXPECT_EQ(podpisNazwy->text(), "&Nazwa");
  EXPECT_EQ(podpisKwoty->text(), "K&wota");
  EXPECT_EQ(nowy->text(), "N&owy kontrahent");
  EXPECT_EQ(bezPola->text(), "Opis bez pola");
  // The pages keep clear of the window's letters, not of each other's.
  EXPECT_EQ(pierwsza->text(), "Do&pisz datę");
  EXPECT_EQ(druga->text(), "Do&pisz numer");
  EXPECT_EQ(ramka->title(), "Z&aokrąglaj");
  // Showing again changes nothing.
  const QString przed = nowy->text();
  okno->hide();
  okno->show();
  EXPECT_EQ(nowy->text(), przed);
}

TEST_F(MnemonicsWindow, AltWithTheLetterFocusesTheBoxOrClicksTheButton) {
  okno->show();
  okno->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
  QSignalSpy klikniecia(drukuj, &QPushButton::clicked);
  QTest::keyClick(okno.get(), Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), nazwa);
  QTest::keyClick(okno.get(), Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), kwota);
  // A button pressed by its letter shows itself pressed a moment, then clicks.
  QTest::keyClick(okno.get(), Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(klikniecia.wait(1000));
  const bool zaznaczony = nowy->isChecked();
  const auto litera = static_cast<Qt::Key>(litera_skrotu(nowy->text()).toUpper().unicode());
  QTest::keyClick(okno.get(), litera, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return nowy->isChecked() != zaznaczony; }, 1000));
}

TEST_F(MnemonicsWindow, ANewCaptionKeepsItsLetterWhenItHoldsIt) {
  okno->show();
  ASSERT_EQ(podpisKwoty->text(), "K&wota");
  zmien_podpis(podpisKwoty, QStringLiteral("Kwota wpłaty"));
  EXPECT_EQ(podpisKwoty->text(), "Kwota &wpłaty");
  zmien_podpis(podpisKwoty, QStringLiteral("Suma"));
  EXPECT_EQ(podpisKwoty->text(), "&Suma");
  // Before the window shows, the caption is taken as it is.
  QLabel nowa(QStringLiteral("Pole"));
  zmien_podpis(&nowa, QStringLiteral("Inne"));
  EXPECT_EQ(nowa.text(), "Inne");
}

// A toolbar of captions (the register's, the contractors') is worked by Alt
// as well; one of pictures only is not, and a letter survives the action
// being switched off and on.
TEST(Mnemonics, AToolbarOfCaptionsTakesLettersOnItsActions) {
  QWidget okno;
  auto* uklad = new QVBoxLayout(&okno);
  auto* podpisy = new QToolBar;
  podpisy->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* nowy = podpisy->addAction(QStringLiteral("Nowy Dokument"));
  QAction* edycja = podpisy->addAction(QStringLiteral("Edycja"));
  auto* obrazki = new QToolBar;
  obrazki->setToolButtonStyle(Qt::ToolButtonIconOnly);
  QAction* obrazek = obrazki->addAction(QStringLiteral("Odśwież"));
  auto* drukuj = new QPushButton(QStringLiteral("Drukuj"));
  for (QWidget* w : std::initializer_list<QWidget*>{podpisy, obrazki, drukuj}) uklad->addWidget(w);
  okno.show();
  okno.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));

  EXPECT_EQ(nowy->iconText(), "&Nowy Dokument");
  EXPECT_EQ(edycja->iconText(), "&Edycja");
  EXPECT_EQ(obrazek->iconText(), "Odśwież");
  EXPECT_EQ(drukuj->text(), "&Drukuj");
  // The action's own caption and its tooltip stay as they were.
  EXPECT_EQ(edycja->text(), "Edycja");
  EXPECT_EQ(edycja->toolTip(), "Edycja");

  edycja->setEnabled(false);
  edycja->setEnabled(true);
  QSignalSpy wywolania(edycja, &QAction::triggered);
  QTest::keyClick(&okno, Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(wywolania.wait(1000));
}

}  // namespace
