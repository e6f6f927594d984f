/*
 * Drives the options window through its own widgets and compares the outcome with the settings
 * file and with the state of the run. A typical test shapes the file first, since the window reads
 * it on opening, then opens the window, unlocks it with edit(), changes some boxes and saves or
 * closes. Answers to questions are queued in msgs, which also records what was shown, and the
 * colour and font dialogs are answered by ScriptedChoosers, so no step waits for a user. The last
 * test swaps in a recording printer and compares the drawn cells of paper and preview.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "bank/Currencies.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "printing/PrintSettings.h"
#include "widgets/RgbColour.h"
#include "widgets/ScreenRegistry.h"
#include "options/ArrowStep.h"
#include "options/ColourSwatch.h"
#include "options/OptionsWindow.h"
#include "options/Registration.h"
#include "options/SpacingDrawing.h"
#include "printing/BankTransferOverprint.h"
#include "printing/CalibrationSheet.h"
#include "printing/LayoutPictures.h"
#include "printing/PagePicture.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintService.h"
#include "printing/RecordingSurface.h"
#include "tests/options/ScriptedChoosers.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/WaitFor.h"
#include "zus_tax/TaxOverprint.h"
#include "zus_tax/ZusOverprint.h"

namespace {

// A file that cannot be opened yields null text and no failure of its own. It is not opened in
// text mode, so comparisons see the line ends as they are stored.
QString read_file(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// The ASSERT leaves just this helper, not the test that called it: after a failed open the caller
// goes on with the old file.
void write_file(const QString& path, const QString& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text.toUtf8());
}

// Drops a key from the settings file, as if it had never been written.
void remove_key(const QString& ini, const QString& section, const QString& key) {
  // The section has to be tracked while walking the lines, because number keys such as 3 occur in
  // several sections. Keys are trimmed and compared without case, so a line " 3=14,5" is dropped
  // for the key 3 as well.
  QStringList out;
  QString current;
  for (const QString& line : read_file(ini).split('\n')) {
    const QString t = line.trimmed();
    // For "[wydruk]" the closing bracket is at 7, so six characters from position 1 give "wydruk".
    if (t.startsWith('[')) current = t.mid(1, t.indexOf(']') - 1);
    if (current.compare(section, Qt::CaseInsensitive) == 0 && t.contains('=') &&
        t.left(t.indexOf('=')).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
      continue;
    }
    out << line;
  }
  // split keeps the empty piece after a final line end, so joining puts that line end back and the
  // rest of the file stays as it was.
  write_file(ini, out.join('\n'));
}

// The fixture holds one window at a time. open() overwrites the pointer without deleting what it
// held, so a test that opens a second window deletes the first one itself.
class OptionsWindowTest : public ProgramFolderTest {
 protected:
  // The window is deleted while the base fixture's set-up still stands; the base TearDown comes
  // last.
  void TearDown() override {
    if (window) {
      // With this attribute off, closing no longer deletes the window by itself, so the explicit
      // delete is the one that counts.
      window->setAttribute(Qt::WA_DeleteOnClose, false);
      delete window;
    }
    ProgramFolderTest::TearDown();
  }

  QString get(const QString& section, const QString& key) { return czytaj_ini(section, key, ini()); }
  void set(const QString& section, const QString& key, const QString& value) {
    zapisz_ini(section, key, value, ini());
  }

  void open() {
    window = new OptionsWindow;
    window->show();
  }
  // findChild gives null for an unknown name and also for a widget of another type. The failure is
  // recorded with the name, but the null is still returned, because a fatal ASSERT cannot be used
  // in a function that returns a value.
  template <typename T>
  T* find(const QString& name) {
    T* w = window->findChild<T*>(name);
    EXPECT_TRUE(w) << name.toStdString();
    return w;
  }
  // Qt ignores click() on a disabled button, so controls that are locked while browsing need
  // edit() first or the click silently does nothing.
  void click(const QString& name) { find<QAbstractButton>(name)->click(); }
  void edit() { click("Popraw"); }
  void save() { click("Zapisz"); }
  // Closes the window as its frame would, answering the question if asked.
  void close_answering(bool yes) {
    // The answer is queued before closing because the question is asked while close() is still
    // running.
    msgs.yesNo.push_back(yes);
    window->close();
  }
  // Calibration boxes are named by section and number: box("nadruk_zus", 3) looks for
  // "nadruk_zus_3". The same names serve as section and key in the file.
  QLineEdit* box(const QString& section, int i) {
    return find<QLineEdit>(section + "_" + QString::number(i));
  }
  QStringList items(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }

  ScriptedChoosers dialogs;
  OptionsWindow* window = nullptr;
};

TEST_F(OptionsWindowTest, OpensReadOnlyAndPoprawMakesEverythingEditable) {
  open();
  auto* tabs = find<QTabWidget>("zakladki");
  ASSERT_EQ(tabs->count(), 4);
  EXPECT_EQ(tabs->tabText(0), "Ogólne");
  EXPECT_EQ(tabs->tabText(1), "Bankowe");
  EXPECT_EQ(tabs->tabText(2), "Zus");
  EXPECT_EQ(tabs->tabText(3), "Podatki");
  EXPECT_EQ(window->windowTitle(), "Opcje");

  // A sample of boxes, arrows, lists, swatches and radio buttons from the tabs. The same list is
  // checked before and after edit(), so a widget that is permanently enabled or permanently locked
  // fails one of the two loops.
  const QStringList editable{"wydruk_kratki",    "wydruk_poczatekx",    "czcionka",
                             "wydruk_waluta",    "wn_nadruk",           "rodzaj_bank",
                             "wlasny_9",         "parametry_nadruku_0", "parametry_nadruku_23_gora",
                             "nadruk_zus_11",    "nadruk_us_16_dol",    "us_5",
                             "wnpodatek_wydruk", "rodzaj_us",           "nadruk_zus_rachunek"};
  for (const QString& name : editable) EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << name.toStdString();
  EXPECT_TRUE(find<QPushButton>("Popraw")->isEnabled());
  EXPECT_FALSE(find<QPushButton>("Zapisz")->isEnabled());
  // The edit mode is a number: 0 while browsing, -1 while editing. A successful save brings it
  // back to 0.
  EXPECT_EQ(window->tryb_edycji(), 0);

  edit();
  for (const QString& name : editable) EXPECT_TRUE(find<QWidget>(name)->isEnabled()) << name.toStdString();
  EXPECT_FALSE(find<QPushButton>("Popraw")->isEnabled());
  EXPECT_EQ(window->tryb_edycji(), -1);
  // Every calibration box takes typed millimetres as well as its arrows;
  // the ZUS account frame is never shown, the odd bank values neither.
  EXPECT_FALSE(box("parametry_nadruku", 3)->isReadOnly());
  EXPECT_FALSE(box("nadruk_zus", 3)->isReadOnly());
  EXPECT_FALSE(find<QGroupBox>("konto_zus")->isVisibleTo(window));
  EXPECT_FALSE(box("parametry_nadruku", 21)->isVisibleTo(window));

  save();
  EXPECT_FALSE(find<QWidget>("wlasny_9")->isEnabled());
  EXPECT_TRUE(find<QPushButton>("Popraw")->isEnabled());
  EXPECT_EQ(window->tryb_edycji(), 0);
}

// Opening and closing without an edit still rewrites a valid choice, so "wn = 1" comes back as
// "wn=1". The value 7 and the missing wnzus select neither button of their pair, are not replaced
// by a default, and the tax value 7 leaves its layout list empty.
TEST_F(OptionsWindowTest, BrowsingWritesBackOnlyTheChoicesThatHold0Or1) {
  QString text = read_file(ini());
  text.replace("\nwn=0\n", "\nwn = 1\n");
  text.replace("\nwnpodatek=0\n", "\nwnpodatek=7\n");
  write_file(ini(), text);
  remove_key(ini(), "wydruk_nadruk", "wnzus");
  const QString before = read_file(ini());

  open();
  EXPECT_TRUE(find<QRadioButton>("wn_nadruk")->isChecked());
  EXPECT_EQ(items(find<QComboBox>("rodzaj_bank")), QStringList({"A4 - Nadruki 4K", "A4 - Nadruki 2K"}));
  EXPECT_FALSE(find<QRadioButton>("wnzus_wydruk")->isChecked());
  EXPECT_FALSE(find<QRadioButton>("wnzus_nadruk")->isChecked());
  EXPECT_FALSE(find<QRadioButton>("wnpodatek_wydruk")->isChecked());
  EXPECT_FALSE(find<QRadioButton>("wnpodatek_nadruk")->isChecked());
  EXPECT_EQ(find<QComboBox>("rodzaj_us")->count(), 0);
  window->close();

  // The whole file is compared, with the tidied wn line as the one allowed difference, so a write
  // to any other key while browsing would show up here.
  QString expected = before;
  expected.replace("\nwn = 1\n", "\nwn=1\n");
  EXPECT_EQ(read_file(ini()), expected);
  EXPECT_TRUE(msgs.shown.empty());
}

// The installed pictures are drawn for the picture box: it shows them as
// they are, a landscape sheet filling it and a portrait one its height.
TEST_F(OptionsWindowTest, ThePictureBoxShowsTheInstalledPicturesAsTheyAre) {
  // The pictures must be in the folder before the window opens, because the one for the current
  // layout is shown straight away.
  zapisz_obrazki_ukladow(folder() + "/img");
  open();
  auto* box = find<QLabel>("obrazek");
  // QImage comparison takes the pixel format into account as well as the pixels, so both sides are
  // brought to RGB32 first.
  auto shown = [&] { return box->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
  auto file = [&](const QString& name) {
    return QImage(folder() + "/img/" + name).convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_EQ(shown().size(), kObszarObrazkaUkladu);
  EXPECT_EQ(shown(), file("szary.jpg"));
  edit();
  find<QComboBox>("rodzaj_bank")->setCurrentIndex(6);
  EXPECT_EQ(shown().size(), QSize(79, 112));
  EXPECT_EQ(shown(), file("pocztawplata.jpg"));
}

// Two kinds of setting behave differently here: the choice between full form and overprint goes to
// the file at the click, while the layout picked in the list waits for a save.
TEST_F(OptionsWindowTest, TheChoiceIsWrittenAtOnceAndClosingWithNoKeepsTheRest) {
  open();
  auto* list = find<QComboBox>("rodzaj_bank");
  EXPECT_EQ(list->count(), 9);
  EXPECT_EQ(list->currentText(), "A4 - szary 4K");
  EXPECT_EQ(window->pokazany_obrazek(), "szary.jpg");

  edit();
  list->setCurrentIndex(6);
  EXPECT_EQ(window->pokazany_obrazek(), "pocztawplata.jpg");
  list->setCurrentIndex(5);  // no picture of its own: the last one stays
  EXPECT_EQ(window->pokazany_obrazek(), "pocztawplata.jpg");

  click("wn_nadruk");
  EXPECT_EQ(get("wydruk_nadruk", "wn"), "1");
  // Switching to the overprint replaces the nine full-form layouts by its own two, and the
  // selection starts at index 0 instead of keeping the old index 5.
  EXPECT_EQ(items(list), QStringList({"A4 - Nadruki 4K", "A4 - Nadruki 2K"}));
  EXPECT_EQ(list->currentIndex(), 0);
  list->setCurrentIndex(1);
  EXPECT_EQ(window->pokazany_obrazek(), "nadruk2k.jpg");
  click("wnpodatek_nadruk");
  EXPECT_EQ(get("wydruk_nadruk", "wnpodatek"), "1");
  EXPECT_EQ(items(find<QComboBox>("rodzaj_us")), QStringList({"A4 - Nadruk 2K", "A4 - Nadruk 4K"}));

  // Taken before closing, so that the answer "No" can be shown to leave the run's layout alone as
  // well as the file's.
  const int rodzajBefore = stan().RodzajWydruku;
  close_answering(false);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Czy zapisać nowe ustawienia ???");
  EXPECT_EQ(msgs.shown[0].title, "Opcje");
  // wn keeps the 1 written by the click, whereas index 1 of the overprint list was never saved and
  // rodzajnadruk still holds 0.
  EXPECT_EQ(get("wydruk_nadruk", "wn"), "1");
  EXPECT_EQ(get("wydruk", "rodzajnadruk"), "0");
  EXPECT_EQ(get("wydruk", "rodzaj"), "1");
  EXPECT_EQ(stan().RodzajWydruku, rodzajBefore);
}

TEST_F(OptionsWindowTest, SavingRefreshesThePrintSettingsOfTheRun) {
  // The run holds the full form's layout of the file, as after a restart;
  // an overprint layout leaves it alone.
  struct Case {
    const char* choice;
    int index;
    const char* key;
    int rodzaj;
    int colour;
  };
  // The rows share one settings file, so their order matters. The first two save into rodzajnadruk
  // and leave rodzaj at 1; the third sets rodzaj to 0, which also turns the colour flag to 0; the
  // fourth sets it to 7 and the flag returns to 1.
  const Case cases[] = {{"wn_nadruk", 1, "rodzajnadruk", 1, 1},
                        {"wn_nadruk", 0, "rodzajnadruk", 1, 1},
                        {"wn_wydruk", 0, "rodzaj", 0, 0},
                        {"wn_wydruk", 7, "rodzaj", 7, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice + std::to_string(c.index));
    // Reset for each row, so that a 1 found after saving comes from the box ticked in this row,
    // the one with index 1, and not from the row before.
    stan().DrukujWKratkach = 0;
    open();
    edit();
    click(c.choice);
    find<QComboBox>("rodzaj_bank")->setCurrentIndex(c.index);
    find<QCheckBox>("wydruk_kratki")->setChecked(c.index == 1);
    save();
    EXPECT_EQ(get("wydruk", c.key), QString::number(c.index));
    // What the next print dialog takes, without a restart.
    EXPECT_EQ(stan().RodzajWydruku, c.rodzaj);
    EXPECT_EQ(get("wydruk", "rodzaj"), QString::number(c.rodzaj));
    EXPECT_EQ(stan().WydrukKolorowy, c.colour);
    EXPECT_EQ(stan().DrukujWKratkach, c.index == 1 ? 1 : 0);
    EXPECT_EQ(get("wydruk", "kratki"), c.index == 1 ? "1" : "0");
    // The next open() would overwrite the pointer, so the window goes here; the following row then
    // starts from the file this one saved.
    delete window;
  }
  window = nullptr;

  // Closing an edited window with Yes saves as "Zapisz" does.
  open();
  edit();
  find<QComboBox>("rodzaj_bank")->setCurrentIndex(2);
  close_answering(true);
  EXPECT_EQ(get("wydruk", "rodzaj"), "2");
  EXPECT_EQ(stan().RodzajWydruku, 2);
}

TEST_F(OptionsWindowTest, KratkiIsShownFromTheRunNotFromTheFile) {
  set("wydruk", "kratki", "0");
  // File and run disagree on purpose: a ticked box can then come from the run alone, and the 0
  // still in the file shows that opening does not write the run's value back.
  stan().DrukujWKratkach = 1;
  open();
  EXPECT_TRUE(find<QCheckBox>("wydruk_kratki")->isChecked());
  EXPECT_EQ(get("wydruk", "kratki"), "0");
}

TEST_F(OptionsWindowTest, CalibrationKeysAreWrittenWithALeadingBlankAndMissingOnesStayMissing) {
  set("parametry_nadruku", "0", "0");
  set("parametry_nadruku", "3", "14,5");
  // A missing key reads as -999, and the window shows and saves that same text, giving " 5=-999".
  // The save therefore has to let -999 pass although it lies far below the -300 allowed for typed
  // calibration values.
  remove_key(ini(), "parametry_nadruku", "5");
  remove_key(ini(), "nadruk_us", "16");
  set("parametry_nadruku", "21", "7,5");
  open();
  EXPECT_EQ(box("parametry_nadruku", 5)->text(), "-999");
  EXPECT_EQ(box("nadruk_us", 16)->text(), "-999");
  EXPECT_EQ(box("nadruk_zus", 10)->text(), "6");

  edit();
  box("nadruk_zus", 10)->setText("150");
  save();
  // Calibration numbers are saved with a blank before the key. The line ends in the search text
  // make it match whole lines, and the search for "0=" at the start of a line proves that the old
  // spelling was replaced and not left beside the new one.
  const QString text = read_file(ini());
  EXPECT_TRUE(text.contains("\n 0=0\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\n 5=-999\n"));
  EXPECT_TRUE(text.contains("\n 25=0\n"));
  EXPECT_FALSE(text.contains("\n0=")) << "each numbered key once, with its blank";
  // Readers ask for the number alone.
  EXPECT_EQ(get("parametry_nadruku", "5"), "-999");
  // Box 21 is not shown to the user, yet its 7,5 has to survive a save like the visible values.
  EXPECT_EQ(get("parametry_nadruku", "21"), "7,5");
  EXPECT_EQ(get("parametry_nadruku", "3"), "14,5");
  EXPECT_EQ(get("nadruk_us", "16"), "-999");
  EXPECT_EQ(get("nadruk_zus", "10"), "150");
  EXPECT_EQ(get("nadruk_zus", "rachunek"), "1");
}

// Four faults are planted in separate groups: two missing flags, a missing colour and a colour
// that is no number. Loading a group stops at its fault and keeps what was read before it, the
// other groups still load, and just one message appears.
TEST_F(OptionsWindowTest, AFailingGroupStopsOnlyItself) {
  remove_key(ini(), "nadruk_zus", "waluta");     // second flag of the ZUS group
  remove_key(ini(), "parametry_nadruku", "pw");  // bank group: silent
  remove_key(ini(), "wlasny", "3");
  set("us", "2", "abc");
  open();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "ładowanie formularza Nieprawidłowa wartość właściwości 380");

  // The ZUS group stopped at its missing flag, after the boxes and the first
  // flag; the bank group likewise, without a message.
  EXPECT_EQ(box("nadruk_zus", 11)->text(), "5");
  EXPECT_TRUE(find<QCheckBox>("nadruk_zus_rachunek")->isChecked());
  EXPECT_FALSE(find<QCheckBox>("nadruk_zus_pw")->isChecked());
  EXPECT_TRUE(find<QCheckBox>("parametry_nadruku_waluta")->isChecked());
  EXPECT_FALSE(find<QCheckBox>("parametry_nadruku_pw")->isChecked());
  // Colours: the own colours before the missing one, none of the tax colours
  // after the bad one, and the later groups all loaded.
  EXPECT_EQ(find<ColourSwatch>("wlasny_2")->kolor(), 14737632);
  // White, 0xFFFFFF, is what a swatch shows when loading never reached it: wlasny_4 comes after
  // the missing 3, and us_4 after the unreadable 2.
  EXPECT_EQ(find<ColourSwatch>("wlasny_4")->kolor(), 0xFFFFFF);
  EXPECT_EQ(find<ColourSwatch>("us_1")->kolor(), 14474495);
  EXPECT_EQ(find<ColourSwatch>("us_4")->kolor(), 0xFFFFFF);
  EXPECT_EQ(find<ColourSwatch>("zus_2")->kolor(), 204);
  EXPECT_TRUE(find<QCheckBox>("nadruk_us_pw")->isChecked());
  EXPECT_EQ(find<QLineEdit>("wydruk_czcionkarodzaj")->text(), "Arial CE");
}

// A stored 0 means an empty account: it is shown as nothing, and a cleared box is saved as 0
// again. A missing key is kept apart from that, as it is shown as -999 and saved as -999.
TEST_F(OptionsWindowTest, TheHiddenZusAccountIsStoredAsZeroWhenEmpty) {
  set("zus", "lkzus", "0");
  set("zus", "kontozus", "83101010230000261395100000");
  open();
  EXPECT_EQ(find<QLineEdit>("zus_lkzus")->text(), "");
  edit();
  find<QLineEdit>("zus_kontozus")->clear();
  save();
  EXPECT_EQ(get("zus", "lkzus"), "0");
  EXPECT_EQ(get("zus", "kontozus"), "0");
  delete window;

  remove_key(ini(), "zus", "kontozus");
  open();
  EXPECT_EQ(find<QLineEdit>("zus_kontozus")->text(), "-999");
  edit();
  save();
  EXPECT_EQ(get("zus", "kontozus"), "-999");
}

TEST_F(OptionsWindowTest, EverySettingIsWrittenWhereItWasRead) {
  open();
  edit();
  find<QCheckBox>("wydruk_duzelitery")->setChecked(true);
  find<QCheckBox>("wydruk_czydzielicbank")->setChecked(false);
  find<QCheckBox>("wydruk_skreslenie")->setChecked(true);
  find<QCheckBox>("wydruk_uzywacbufora")->setChecked(true);
  find<QLineEdit>("wydruk_poczatekx")->setText("2,5");
  // Blanks around the number are dropped and the dot becomes a comma on saving, so the file
  // receives "3,5".
  find<QLineEdit>("wydruk_poczateky")->setText(" 3.5 ");
  find<QCheckBox>("wydruk_data")->setChecked(false);
  find<QCheckBox>("zus_data")->setChecked(false);
  find<QCheckBox>("us_data")->setChecked(false);
  find<QComboBox>("wydruk_waluta")->setEditText("XYZ");
  find<QCheckBox>("parametry_nadruku_symbol")->setChecked(true);
  find<QCheckBox>("nadruk_zus_rachunek")->setChecked(false);
  find<QCheckBox>("nadruk_us_waluta")->setChecked(false);
  // Full form and overprint keep their layouts under separate keys. With the full form chosen,
  // index 1 goes to jakiwydruk and jakinadruk stays at 0.
  find<QComboBox>("rodzaj_us")->setCurrentIndex(1);
  save();

  // The entries from jakinadruk onwards were not touched by the test. They check that a save puts
  // back unchanged values under the same section and key, and does not mix up the three colour
  // groups.
  const QList<std::tuple<QString, QString, QString>> expected{{"wydruk", "duzelitery", "1"},
                                                              {"wydruk", "czydzielicbank", "0"},
                                                              {"wydruk", "skreslenie", "1"},
                                                              {"wydruk", "uzywacbufora", "1"},
                                                              {"wydruk", "poczatekx", "2,5"},
                                                              {"wydruk", "poczateky", "3,5"},
                                                              {"wydruk", "data", "0"},
                                                              {"zus", "data", "0"},
                                                              {"US", "data", "0"},
                                                              {"wydruk", "waluta", "XYZ"},
                                                              {"parametry_nadruku", "symbol", "1"},
                                                              {"nadruk_zus", "rachunek", "0"},
                                                              {"nadruk_us", "waluta", "0"},
                                                              {"nadruk_us", "jakiwydruk", "1"},
                                                              {"nadruk_us", "jakinadruk", "0"},
                                                              {"wlasny", "12", "8421504"},
                                                              {"us", "4", "204"},
                                                              {"zus", "1", "8421504"},
                                                              {"wydruk", "czcionkarodzaj", "Arial CE"},
                                                              {"wydruk", "czcionkarozmiar", "10"}};
  for (const auto& [section, key, value] : expected) {
    EXPECT_EQ(get(section, key), value) << section.toStdString() << "/" << key.toStdString();
  }
}

TEST_F(OptionsWindowTest, ColourSwatchesAndTheFontGoThroughTheirDialogs) {
  open();
  auto* swatch = find<ColourSwatch>("wlasny_1");
  QTest::mouseClick(swatch, Qt::LeftButton);
  EXPECT_EQ(dialogs.colourDialogs, 0) << "read-only until Popraw";

  edit();
  // The answers are used up in order. The first click takes 255, the second is cancelled, the
  // third gets 16777216, one above the highest RGB value, and is refused with a message; the
  // swatch keeps 255 throughout. The last answer, 16777215, is the highest valid one and is left
  // for us_5 below.
  dialogs.colours = {255, std::nullopt, 16777216, 16777215};
  for (int i = 0; i < 3; ++i) QTest::mouseClick(swatch, Qt::LeftButton);
  EXPECT_EQ(swatch->kolor(), 255);
  // Red sits in the lowest byte of the stored number, so 255 is pure red and not blue.
  EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(255, 0, 0));
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Kolor spoza zakresu RGB - wybierz jeszcze raz");
  QTest::mouseClick(find<ColourSwatch>("us_5"), Qt::LeftButton);

  dialogs.fonts = {QFont("Liberation Serif", 12), std::nullopt};
  // The QFont constructor takes whole points, so the half point is set afterwards; it checks that
  // a fractional size reaches the box with a comma.
  dialogs.fonts.front()->setPointSizeF(12.5);
  click("czcionka");
  // The dialog starts from the font held in the window, size 10 from the file, and not from the
  // one it is about to return.
  EXPECT_EQ(dialogs.lastFont.pointSizeF(), 10);
  EXPECT_EQ(find<QLineEdit>("wydruk_czcionkarozmiar")->text(), "12,5");
  EXPECT_EQ(find<QLineEdit>("wydruk_czcionkarodzaj")->text(), "Liberation Serif");
  click("czcionka");  // cancelled: nothing changes
  EXPECT_EQ(find<QLineEdit>("wydruk_czcionkarozmiar")->text(), "12,5");

  save();
  EXPECT_EQ(get("wlasny", "1"), "255");
  EXPECT_EQ(get("us", "5"), "16777215");
  EXPECT_EQ(get("wydruk", "czcionkarozmiar"), "12,5");
  EXPECT_EQ(get("wydruk", "czcionkarodzaj"), "Liberation Serif");
}

TEST_F(OptionsWindowTest, TheCurrencyListIsReadAnewEachTimeItOpens) {
  open();
  auto* currency = find<QComboBox>("wydruk_waluta");
  EXPECT_EQ(currency->currentText(), "PLN");
  // Opened several times because the list has to be replaced and not added to: three openings must
  // still leave five currencies, not fifteen.
  for (int i = 0; i < 3; ++i) {
    currency->showPopup();
    currency->hidePopup();
  }
  EXPECT_EQ(items(currency), QStringList({"PLN", "EUR", "USD", "GBP", "CHF"}));
  EXPECT_EQ(currency->currentText(), "PLN");

  Currencies w;
  w.symbol = "EUR";
  // A second EUR is stored, and it appears twice: the list follows the table row by row and does
  // not merge equal symbols.
  w.zapisz_waluty();
  currency->showPopup();
  currency->hidePopup();
  EXPECT_EQ(items(currency), QStringList({"PLN", "EUR", "USD", "GBP", "CHF", "EUR"}));

  // With the table emptied the list has no entries, but the text in the editable box must stay, or
  // opening the list would lose the chosen currency.
  stan().baza_danych.exec("DELETE FROM waluty");
  currency->showPopup();
  currency->hidePopup();
  EXPECT_EQ(currency->count(), 0);
  EXPECT_EQ(currency->currentText(), "PLN");
}

TEST_F(OptionsWindowTest, ArrowsStepOnceAClickAndRepeatWhileHeld) {
  set("parametry_nadruku", "3", "14,5");
  set("parametry_nadruku", "22", "0");
  open();
  edit();
  auto* bank = box("parametry_nadruku", 3);
  // Ten clicks of 0.1 take 14,5 to 15,5, so a click that stepped twice, once for the press and
  // once for the release, would be caught.
  for (int i = 0; i < 10; ++i) click("parametry_nadruku_3_gora");
  EXPECT_EQ(bank->text(), "15,5");
  click("parametry_nadruku_3_dol");
  EXPECT_EQ(bank->text(), "15,4");

  auto* tax = box("nadruk_us", 4);
  click("nadruk_us_4_dol");
  EXPECT_EQ(tax->text(), "20,9");
  auto* zus = box("nadruk_zus", 2);
  // Text that is no number is left as typed by an arrow; it is not replaced by 0 and then stepped.
  zus->setText("abc");
  click("nadruk_zus_2_gora");
  EXPECT_EQ(zus->text(), "abc");

  // Held down, a bank spacing arrow repeats and its bar blinks; the release
  // stops both and adds the click's own step.
  auto* drawing = find<SpacingDrawing>("rysunek_odstepow");
  // The resting colour is taken before the press, as the reference for both the bar that blinks
  // and the one that must not.
  const QColor face = drawing->kolor_paska(22);
  auto* down = find<QToolButton>("parametry_nadruku_22_dol");
  auto* spacing = box("parametry_nadruku", 22);
  QTest::mousePress(down, Qt::LeftButton);
  EXPECT_TRUE(czekaj_az([&] { return drawing->kolor_paska(22) == QColor(0, 0, 64); }));
  EXPECT_EQ(drawing->kolor_paska(0), face);
  // One step from 0 gives -0,1, so reaching -0,2 while the button is still down proves that the
  // arrow repeats.
  EXPECT_TRUE(czekaj_az([&] { return spacing->text() == "-0,2"; }));
  const QString held = spacing->text();
  QTest::mouseRelease(down, Qt::LeftButton);
  // The text is read just before the release, and one further step is expected: -0,2 becomes -0,3.
  EXPECT_EQ(spacing->text(), krok_strzalki(held, false));
  EXPECT_EQ(drawing->kolor_paska(22), face);
  const QString released = spacing->text();
  // A repeat timer left running after the release would change the text during this wait.
  QTest::qWait(450);
  EXPECT_EQ(spacing->text(), released);

  // ZUS arrows repeat too; tax arrows act once per click.
  auto* zusUp = find<QToolButton>("nadruk_zus_3_gora");
  QTest::mousePress(zusUp, Qt::LeftButton);
  EXPECT_TRUE(czekaj_az([&] { return box("nadruk_zus", 3)->text() == "31,1"; }));
  QTest::mouseRelease(zusUp, Qt::LeftButton);
  auto* taxUp = find<QToolButton>("nadruk_us_5_gora");
  QTest::mousePress(taxUp, Qt::LeftButton);
  // Holding the tax arrow for the same time must leave 30 alone; the release completes the click
  // and gives 30,1.
  QTest::qWait(450);
  EXPECT_EQ(box("nadruk_us", 5)->text(), "30");
  QTest::mouseRelease(taxUp, Qt::LeftButton);
  EXPECT_EQ(box("nadruk_us", 5)->text(), "30,1");
}

TEST_F(OptionsWindowTest, TheMenuKeyOpensOneWindow) {
  // The registry is shared by the whole test program. It is emptied here so that "opcje" can come
  // from this registration alone, and again at the end so that nothing is left for the next test.
  ekrany::wyczysc();
  zarejestruj_ekrany_opcje();
  ASSERT_TRUE(ekrany::otworz("opcje"));
  // Stored in the fixture's pointer so that TearDown deletes this window like those made by
  // open().
  window = OptionsWindow::otworz();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(OptionsWindow::otworz(), window);
  ekrany::wyczysc();
}

// The payment QR code is switched on for one layout of the full form at a
// time; another layout keeps its own switch.
TEST_F(OptionsWindowTest, TheQrCodeSwitchBelongsToTheLayout) {
  open();
  auto* list = find<QComboBox>("rodzaj_bank");
  auto* kod = find<QCheckBox>("wydruk_kodqr");
  EXPECT_FALSE(kod->isChecked());
  edit();
  list->setCurrentIndex(2);
  kod->setChecked(true);
  save();
  // The layout's index is part of the key, so layout 2 is stored as kodqr2. kodqr1 was never
  // written and reads as -999.
  EXPECT_EQ(get("wydruk", "kodqr2"), "1");
  EXPECT_EQ(get("wydruk", "kodqr1"), "-999") << "another layout keeps its own switch";

  edit();
  // Moving through the list while editing loads the switch of the layout just chosen, so the tick
  // goes away at 1 and returns at 2.
  list->setCurrentIndex(1);
  EXPECT_FALSE(kod->isChecked());
  list->setCurrentIndex(2);
  EXPECT_TRUE(kod->isChecked());
  click("wn_nadruk");
  // isHidden tells whether the box itself was hidden, so a tab page lying behind another cannot
  // produce this result by accident.
  EXPECT_TRUE(kod->isHidden()) << "the overprint carries no code";
}

TEST_F(OptionsWindowTest, NoLayoutChosenKeepsTheLayoutThatWasSet) {
  set("wydruk", "rodzaj", "7");
  // Brings the run in line with the changed file, so that the 7 expected in both places at the end
  // was there before the save.
  wczytaj_ustawienia_wydruku(ini());
  open();
  edit();
  // Index -1 means that nothing is selected. The save must neither write -1 nor fail: the stored
  // layouts stay as they were, no message appears, and editing ends as usual.
  find<QComboBox>("rodzaj_bank")->setCurrentIndex(-1);
  find<QComboBox>("rodzaj_us")->setCurrentIndex(-1);
  save();
  EXPECT_TRUE(msgs.shown.empty());
  EXPECT_EQ(get("wydruk", "rodzaj"), "7");
  EXPECT_EQ(get("nadruk_us", "jakiwydruk"), "0");
  EXPECT_EQ(stan().RodzajWydruku, 7);
  EXPECT_EQ(window->tryb_edycji(), 0);
}

TEST_F(OptionsWindowTest, MarginsAndCalibrationTakeOnlyNumbersInRange) {
  // Taken before the window opens, so neither opening it nor a refused save may change a single
  // byte.
  const QByteArray before = file_hash(ini());
  open();
  edit();
  struct Case {
    const char* box;
    const char* text;
    const char* message;
  };
  // Besides text that is no number, the rows try an empty box, an exponent, a unit after the
  // number, and values just outside the limits: 151 against 150, and -300,5 against -300.
  const Case bad[] = {
      {"wydruk_poczatekx", "abc", "Margines lewy: podaj liczbę od -50 do 150 (mm)"},
      {"wydruk_poczateky", "", "Margines góra: podaj liczbę od -50 do 150 (mm)"},
      {"wydruk_poczatekx", "1e3", "Margines lewy: podaj liczbę od -50 do 150 (mm)"},
      {"wydruk_poczateky", "151", "Margines góra: podaj liczbę od -50 do 150 (mm)"},
      {"nadruk_zus_3", "12,5cm", "Zus, pole nadruku 3: podaj liczbę od -300 do 300 (mm)"},
      {"nadruk_us_0", "-300,5", "Podatki, pole nadruku 0: podaj liczbę od -300 do 300 (mm)"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.text);
    msgs.shown.clear();
    QLineEdit* e = find<QLineEdit>(c.box);
    const QString good = e->text();
    e->setText(c.text);
    save();
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "Złe dane");
    EXPECT_EQ(msgs.shown[0].text, c.message);
    // After a refusal the window stays in edit mode and keeps the wrong text, so the user can
    // correct it where it stands.
    EXPECT_EQ(window->tryb_edycji(), -1);
    EXPECT_EQ(e->text(), c.text);
    EXPECT_EQ(file_hash(ini()), before);
    // The valid value goes back in, so the next row has one fault and its message must be about
    // that one.
    e->setText(good);
  }

  // Closing with "Yes" while a number is wrong keeps the window and what was typed.
  find<QLineEdit>("nadruk_zus_3")->setText("x");
  msgs.shown.clear();
  close_answering(true);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(file_hash(ini()), before);
  find<QLineEdit>("nadruk_zus_3")->setText("-12.25");
  save();
  EXPECT_EQ(get("nadruk_zus", "3"), "-12,25");
  EXPECT_EQ(window->tryb_edycji(), 0);
}

}  // namespace

namespace {

// The cell outlines of a drawing, as "x,y" to a tenth of a millimetre.
QStringList outlines(const std::vector<DrawCall>& calls) {
  // The list keeps the drawing order, so comparing two lists checks the order as well as the
  // places. Lines and texts are skipped, and one decimal hides tiny differences in floating-point
  // results.
  QStringList l;
  for (const DrawCall& c : calls)
    if (c.kind == DrawCall::Kind::Rectangle)
      l << QString::number(c.x1, 'f', 1) + ',' + QString::number(c.y1, 'f', 1);
  return l;
}

}  // namespace

// Each group's button prints one sheet with the cells of its own overprint
// as the file calibrates them, and the preview shows the same drawing.
TEST_F(OptionsWindowTest, TheCalibrationSheetButtonPrintsTheGroupsCellsAndShowsThemInThePreview) {
  struct Case {
    // The section name also forms the button's name, as in "nadruk_zus_arkusz".
    const char* section;
    int key;  // a row's calibration value
    // Builds the group's sheet straight from the settings file, giving an expected drawing that
    // does not pass through the window.
    CalibrationSheet (*siatka)(const QString&);
    const char* title;
  };
  for (const Case& c : {Case{"parametry_nadruku", 3, siatka_nadruku_przelewu, "nadruk przelewu"},
                        Case{"nadruk_zus", 2, siatka_nadruku_zus, "nadruk ZUS"},
                        Case{"nadruk_us", 2, siatka_nadruku_us, "nadruk US"}}) {
    SCOPED_TRACE(c.section);
    const QString section = QString::fromLatin1(c.section);
    set(section, QString::number(c.key), " 17,5");
    open();
    Drukarka printer;
    // The window keeps a reference to this row's printer, which is why it is deleted before the
    // row ends and the printer goes out of scope.
    window->drukarki = [&printer]() -> PrintService& { return printer; };
    // "Nie" leaves the sheet in the preview only; "Tak" prints it.
    msgs.yesNo.push_back(false);
    click(section + "_arkusz");
    EXPECT_TRUE(printer.powierzchnia.documents().empty());
    msgs.yesNo.push_back(true);
    click(section + "_arkusz");

    ASSERT_EQ(printer.powierzchnia.documents().size(), 1u);
    // Copied, because the second print below adds a document and the first one is still needed for
    // comparison.
    const std::vector<DrawCall> sheet = printer.powierzchnia.documents()[0];
    RecordingSurface expected;
    rysuj_arkusz_kalibracyjny(expected, c.siatka(ini()));
    const QStringList cells = outlines(sheet);
    EXPECT_EQ(cells, outlines(expected.calls()));
    // Two empty lists would also be equal; this makes sure that a sheet was really drawn.
    EXPECT_GT(cells.size(), 100);
    bool titled = false;
    for (const DrawCall& d : sheet)
      titled |= d.text.startsWith(QStringLiteral("Arkusz kalibracyjny – ") + c.title);
    EXPECT_TRUE(titled);

    PrintPreviewWindow* preview = PrintPreviewWindow::zaladowany();
    ASSERT_TRUE(preview);
    EXPECT_EQ(outlines(preview->strona(0).surface().calls()), cells);

    // The saved value is read again: its row goes 1 mm further down.
    set(section, QString::number(c.key), " 18,5");
    msgs.yesNo.push_back(true);
    click(section + "_arkusz");
    ASSERT_EQ(printer.powierzchnia.documents().size(), 2u);
    // Rectangles of the second sheet are paired with those of the first by drawing order, which
    // works because a changed calibration value moves cells but does not add or remove them.
    std::vector<double> dy;
    for (const DrawCall& d : printer.powierzchnia.documents()[1])
      if (d.kind == DrawCall::Kind::Rectangle) dy.push_back(d.y1);
    std::size_t i = 0, moved = 0;
    for (const DrawCall& d : sheet) {
      if (d.kind != DrawCall::Kind::Rectangle) continue;
      const double by = dy[i++] - d.y1;
      // A cell has either moved by the full millimetre, 18,5 less 17,5, or stayed where it was;
      // any distance in between fails.
      if (std::abs(by - 1) < 1e-9)
        ++moved;
      else
        EXPECT_NEAR(by, 0, 1e-9);
    }
    // Without this count a sheet that ignored the new value would pass, as all its cells would
    // differ by 0.
    EXPECT_GE(moved, 27u);

    window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete window;
    // Cleared so that TearDown does not delete the last row's window a second time.
    window = nullptr;
  }
}
