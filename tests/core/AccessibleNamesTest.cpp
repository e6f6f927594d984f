#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QListView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The test program is set up as the programs are (przygotuj_aplikacje):
// a window takes its title as its name, follows a new title, and its lists
// take their frame's title or the window's; a name given by the screen stays.
TEST(AccessibleNamesTest, WindowsAndListsAreNamedAfterTheirCaptions) {
  QWidget okno;
  okno.setWindowTitle(QStringLiteral("Stan Konta"));
  auto* ramka = new QGroupBox(QStringLiteral("&Obciążenia"), &okno);
  auto* wRamce = new QTreeView(ramka);
  (new QVBoxLayout(ramka))->addWidget(wRamce);
  auto* luzem = new QListView(&okno);
  auto* nazwana = new QListView(&okno);
  nazwana->setAccessibleName(QStringLiteral("Lista firm"));
  auto* uklad = new QVBoxLayout(&okno);
  uklad->addWidget(ramka);
  uklad->addWidget(luzem);
  uklad->addWidget(nazwana);
  okno.show();
  QApplication::processEvents();

  EXPECT_EQ(okno.accessibleName(), QStringLiteral("Stan Konta"));
  EXPECT_EQ(wRamce->accessibleName(), QStringLiteral("Obciążenia"));
  EXPECT_EQ(luzem->accessibleName(), QStringLiteral("Stan Konta"));
  EXPECT_EQ(nazwana->accessibleName(), QStringLiteral("Lista firm"));

  okno.setWindowTitle(QStringLiteral("Raporty"));
  QApplication::processEvents();
  EXPECT_EQ(okno.accessibleName(), QStringLiteral("Raporty"));
}

}  // namespace
