#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

namespace {

// Set up as the programs are (przygotuj_aplikacje): a pasted address keeps
// its words on one line, the cursor after the pasted text; what the program
// sets stays as it is.
TEST(SingleLineBoxesTest, PastedLineBreaksAndTabsBecomeBlanks) {
  QLineEdit pole;
  pole.show();
  QApplication::processEvents();
  pole.setText(QStringLiteral("Firma: "));
  pole.setCursorPosition(7);
  QGuiApplication::clipboard()->setText(QStringLiteral("Jan\r\nKowalski\tSp. z o.o.\n"));
  pole.paste();
  EXPECT_EQ(pole.text(), QStringLiteral("Firma: Jan Kowalski Sp. z o.o. "));
  EXPECT_EQ(pole.cursorPosition(), pole.text().size());

  pole.setText(QStringLiteral("a\tb"));
  EXPECT_EQ(pole.text(), QStringLiteral("a\tb"));
}

// Ctrl+V of a text longer than the box's room: the box takes what fits and
// a tooltip says the rest was cut.
TEST(SingleLineBoxesTest, APasteCutToTheBoxSaysSo) {
  QLineEdit pole;
  pole.setMaxLength(10);
  pole.show();
  QApplication::processEvents();
  QGuiApplication::clipboard()->setText(QStringLiteral("Hurtownia Papiernicza"));
  QTest::keyClick(&pole, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(pole.text(), QStringLiteral("Hurtownia "));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("skrócony"))) << QToolTip::text().toStdString();
}

}  // namespace
