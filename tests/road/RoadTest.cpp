/*
 * Drives the whole program through one long test, from the splash window to the repair of the
 * closed database. The test at the end runs the member functions in a fixed order; each works the
 * real screens through their widgets and checks the recorded messages, the stored rows and the
 * words of the PDFs that the printer queue produced. The steps share one database and in places an
 * open window, so a later step relies on the amounts and names entered earlier. The run needs a
 * CUPS-PDF queue and is skipped without one.
 */
#include <gtest/gtest.h>
#include <zip.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "apps/ProgramScreens.h"
#include "archiver/ArchiverWindow.h"
#include "bank/IncomingPaymentWindow.h"
#include "bank/TransferWindow.h"
#include "collective/CollectiveOrderWindow.h"
#include "collective/CollectiveState.h"
#include "collective/CyclicDocumentsWindow.h"
#include "storage/AppState.h"
#include "widgets/ClickableLabel.h"
#include "widgets/DateField.h"
#include "storage/IniFile.h"
#include "app/MainWindow.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "app/SplashWindow.h"
#include "printing/AfterPrint.h"
#include "printing/PrintDialog.h"
#include "printing/PrintingClasses.h"
#include "register/AccountStatementWindow.h"
#include "register/MovementList.h"
#include "register/OwnAccountFrame.h"
#include "register/RegisterWindow.h"
#include "register/ReportFilterFrame.h"
#include "register/ReportsWindow.h"
#include "repair/RepairWindow.h"
#include "tests/support/CupsPdfQueue.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/WaitFor.h"
#include "zus_tax/TaxWindow.h"
#include "zus_tax/ZusWindow.h"

namespace {

// Looks at the top-level windows first and then at their descendants, because a screen inside the
// main window is not a top-level widget. Hidden ones are passed over, so null serves as the sign
// that a window has gone.
template <typename T>
T* okno_typu() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* o = qobject_cast<T*>(w); o && o->isVisible()) return o;
    for (T* o : w->findChildren<T*>()) {
      if (o->isVisible()) return o;
    }
  }
  return nullptr;
}

// Same search by object name. Several lists share the name frmPracownikDaneLst, so an earlier one
// must be gone before the next is looked up.
QWidget* okno_o_nazwie(const QString& nazwa) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == nazwa && w->isVisible()) return w;
    for (QWidget* o : w->findChildren<QWidget*>(nazwa)) {
      if (o->isVisible()) return o;
    }
  }
  return nullptr;
}

// Closes a screen and waits until it is gone.
void zamknij(QWidget* w) {
  // QPointer turns null only when the widget is destroyed, so hiding is not enough to pass. The
  // caller must not use w afterwards.
  QPointer<QWidget> p(w);
  w->close();
  EXPECT_TRUE(czekaj_az([&] { return p.isNull(); }));
}

// Whether the frame of a screen in the main window lies within the visible
// part of the window's area.
bool miesci_sie(QWidget* ekran) {
  // The geometry of the frame is in the coordinates of the viewport, so the two rectangles compare
  // directly. A screen without such a frame counts as not fitting.
  auto* ramka = qobject_cast<QMdiSubWindow*>(ekran->parentWidget());
  if (!ramka) return false;
  return ramka->mdiArea()->viewport()->rect().contains(ramka->geometry());
}

bool ma_slowo(const std::vector<PdfWord>& slowa, const QString& tekst) {
  return find_word(slowa, tekst) != nullptr;
}

// The program as a user meets it: installed, started through its splash
// window, every screen reached through the main window, every document
// printed through the system's PDF printer queue; then closed, archived, and
// compacted and repaired. Each step leaves what the next one builds on.
class RoadTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // A skip here leaves SetUp at once: the test body does not run but TearDown does, so TearDown
    // has to cope with a null splash_.
    kolejka_ = znajdz_kolejke_pdf();
    if (!kolejka_) GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root";
    // Opening the database is the splash window's job.
    stan().baza_danych.close();
    // The screens must be registered before the splash window brings up the main window, whose
    // actions open them.
    zarejestruj_ekrany_programu();
    // Every name printed carries the mark of this run: other programs
    // print through the queue too.
    znak_ = QString::number(QDateTime::currentMSecsSinceEpoch() % 100000000);
  }
  void TearDown() override {
    // A step that failed may have left its print dialog open; such dialogs go before the main
    // window does.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<PrintDialog*>(w)) delete w;
    }
    // The closing step only hides the main window, so it is destroyed here. If start() failed
    // before there was one, the pointer is null and the delete does nothing.
    if (splash_) delete splash_->glowne();
    splash_.reset();
    wyczysc_klasy_wydruku();
    wyczysc_po_wydruku_dokumentu();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  // The mark is joined without a space, as in Firma12345678, so that the name can be found in a
  // PDF as a single word.
  QString firma() const { return QStringLiteral("Firma") + znak_; }
  QString odbiorca() const { return QStringLiteral("Odbiorca") + znak_; }
  QString urzad() const { return QStringLiteral("Urzad") + znak_; }
  MainWindow* glowne() const { return splash_ ? splash_->glowne() : nullptr; }

  // Triggers a toolbar action by its object name. A failed ASSERT leaves only this helper, not the
  // step that called it; the step runs on and the test stops after it, when it asks for fatal
  // failures.
  void klawisz(const char* klucz) {
    QAction* a = glowne()
                     ->findChild<QToolBar*>(QStringLiteral("pasek"))
                     ->findChild<QAction*>(QString::fromLatin1(klucz));
    ASSERT_TRUE(a) << klucz;
    a->trigger();
  }
  // Texts are compared exactly, so the ampersand of a shortcut belongs to the name: "&Ustawienia",
  // not "Ustawienia".
  void menu(const QString& gorne, const QString& pozycja) {
    for (QAction* m : glowne()->menuBar()->actions()) {
      if (m->text() != gorne || !m->menu()) continue;
      for (QAction* a : m->menu()->actions()) {
        if (a->text() == pozycja) {
          a->trigger();
          return;
        }
      }
    }
    // Not fatal: the calling step stops at its own check for the window that should have opened.
    ADD_FAILURE() << "no menu entry " << pozycja.toStdString();
  }

  // The print dialog the screen opened: prints on the PDF queue, without
  // the boxes (so the texts come whole), and gives the words of the new PDF
  // that holds `slowo`.
  std::vector<PdfWord> drukuj(const QString& slowo) {
    // ASSERT macros need a function that returns void, so here an EXPECT is paired with an early
    // return. The empty result then fails the word checks of the caller.
    PrintDialog* d = okno_typu<PrintDialog>();
    EXPECT_TRUE(d);
    if (!d) return {};
    const auto wiersze = d->printerList()->findItems(kolejka_->nazwa, Qt::MatchExactly);
    EXPECT_EQ(wiersze.size(), 1);
    if (wiersze.size() != 1) return {};
    d->printerList()->setCurrentItem(wiersze[0]);
    d->cellsBox()->setChecked(false);
    const QDir katalog(kolejka_->katalog);
    // Has to be read before the click: whatever is in the folder now is an older print and is
    // ignored below.
    const QStringList byly = katalog.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    d->printButton()->click();
    EXPECT_TRUE(czekaj_az([] { return okno_typu<PrintDialog>() == nullptr; }));
    std::vector<PdfWord> slowa;
    // The queue prints in its own time, so the folder is polled for up to 60 seconds. Each round
    // reads all new files again, which gives a file still being written another chance, and files
    // of other programs are passed over because they lack the word.
    czekaj_az(
        [&] {
          for (const QString& plik : katalog.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (byly.contains(plik)) continue;
            slowa = pdf_words(katalog.filePath(plik));
            if (ma_slowo(slowa, slowo)) return true;
          }
          // Without this the words of some other program's file could be returned after the time
          // ran out. An empty vector means that the print was not found.
          slowa.clear();
          return false;
        },
        60000);
    if (slowa.empty()) {
      // What came out instead, to tell a missing print from a changed one.
      QStringList nowe;
      for (const QString& plik : katalog.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        if (byly.contains(plik)) continue;
        QStringList t;
        for (const PdfWord& p : pdf_words(katalog.filePath(plik))) t << p.text;
        nowe << plik + QStringLiteral(": ") + t.join(QLatin1Char(' '));
      }
      ADD_FAILURE() << "no PDF with " << slowo.toStdString() << " in " << kolejka_->katalog.toStdString()
                    << "; new files:\n"
                    << nowe.join(QLatin1Char('\n')).toStdString();
    }
    return slowa;
  }

  // The recipient from the contractor list (F2).
  void wybierz_odbiorce(TransferWindow* w) {
    // No row is picked in the list: it has to open with the recipient's row as the current one.
    // The checks below fail if the tax office, the other contractor, is taken instead.
    QTest::keyClick(w->titleBoxes[0], Qt::Key_F2);
    QWidget* lista = okno_o_nazwie(QStringLiteral("frmPracownikDaneLst"));
    ASSERT_TRUE(lista);
    lista->findChild<QAction*>(QStringLiteral("uzyj"))->trigger();
    EXPECT_EQ(w->recipientNameBoxes[0]->text(), odbiorca());
    EXPECT_EQ(w->recipientAccountBox->text(), "0000320201234567");
  }

  // A new row of the contractor list window, stored.
  void nowy_kontrahent(QWidget* lista, const std::map<QString, QString>& pola,
                       const std::function<void()>& reszta = {}) {
    // The keys of `pola` are object names of line edits. A std::map is walked in key order, so the
    // fields are filled sorted by name and not as the caller wrote them; no field may depend on
    // another being set first.
    lista->findChild<QAction*>(QStringLiteral("nowy"))->trigger();
    for (const auto& [nazwa, wartosc] : pola) {
      auto* e = lista->findChild<QLineEdit*>(nazwa);
      ASSERT_TRUE(e) << nazwa.toStdString();
      e->setText(wartosc);
    }
    // For what is not a line edit, such as a check box; it must happen before the row is stored.
    if (reszta) reszta();
    lista->findChild<QAction*>(QStringLiteral("zatwierdz"))->trigger();
    ASSERT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
  }

  // The steps of the road, in their order.
 public:
  // Public because the test's table takes addresses such as &RoadTest::start, which a class
  // derived from the fixture may not do for protected members.
  void start();
  void firma_i_kontrahenci();
  void przelew_wydrukowany();
  void kopia_robocza_zatwierdzona();
  void platnosc_zus();
  void platnosc_podatku();
  void szablon_wystawiony_ponownie();
  void wplywy();
  void zestawienie_konta();
  void polecenie_zbiorcze();
  void opcje_i_nastepny_wydruk();
  void raport();
  void zamkniecie();
  void archiwizacja();
  void kompaktowanie_i_naprawa();

 protected:
  // Empty only when SetUp skipped the test, so the steps use it without asking.
  std::optional<KolejkaPdf> kolejka_;
  // The millisecond clock modulo 100,000,000, so a value comes back only after about 27.8 hours.
  QString znak_;
  std::unique_ptr<SplashWindow> splash_;
  // The id1 of the company's row in `my`, set by firma_i_kontrahenci(). Later steps compare it
  // with id_my and id_platnik of the stored documents.
  qint32 id_firmy_ = 0;
  // What the closed database holds, for the tools that work on it.
  std::map<QString, int> wiersze_;
};

void RoadTest::start() {
  splash_ = std::make_unique<SplashWindow>(QLocale(QLocale::Polish, QLocale::Poland));
  // SetUp closed the database, so finding it open afterwards shows that the splash window opened
  // it.
  splash_->start();
  ASSERT_TRUE(stan().baza_danych.isOpen());
  ASSERT_EQ(splash_->ladowanie(), 1);
  auto* wejdz = splash_->findChild<ClickableLabel*>(QStringLiteral("wejdz"));
  ASSERT_TRUE(wejdz);
  // The click on the label brings up the main window; until then glowne() has nothing that the
  // steps could use.
  QTest::mouseClick(wejdz, Qt::LeftButton);
  ASSERT_TRUE(glowne());
  EXPECT_TRUE(glowne()->isVisible());
  // The later steps look for their documents under today's date, so the start date has to be the
  // current one.
  EXPECT_EQ(stan().data_startu, QDate::currentDate());
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
}

void RoadTest::firma_i_kontrahenci() {
  klawisz("my");
  QWidget* lista = okno_o_nazwie(QStringLiteral("frmPracownikDaneLst"));
  ASSERT_TRUE(lista);
  nowy_kontrahent(lista,
                  {{"skrot", "NASZA"},
                   {"nazwa", firma()},
                   {"kod", "00-950"},
                   {"miejscowosc", "Warszawa"},
                   {"ulica", "Prosta"},
                   {"numerdomu", "10"},
                   {"nip", "123-456-32-18"},
                   {"regon", "351234565"},
                   // The contribution account ZUS gave the company.
                   {"nrs", "33 6000 0002 0260 0012 3456 3218"},
                   {"Lk", "08"},
                   {"NrBanku", "10901014"},
                   {"rachunek1", "0000000112233445"}},
                  [&] { lista->findChild<QRadioButton*>(QStringLiteral("optPodpowiadaj_0"))->click(); });
  // Makes the new company the default one. The transfer, ZUS and tax windows are later expected to
  // open with it as the payer.
  lista->findChild<QPushButton*>(QStringLiteral("cmdDomyslna"))->click();
  const QVariantMap my = db_row(QStringLiteral("SELECT * FROM my"));
  id_firmy_ = my.value("id1").toInt();
  EXPECT_EQ(my.value("mnazwa").toString(), firma());
  EXPECT_EQ(my.value("mdomyslnafirma").toInt(), 1);
  // The contractor list opened next has the same object name, so this one must be gone or the
  // search could return it.
  zamknij(lista);

  klawisz("kontrachenci");
  lista = okno_o_nazwie(QStringLiteral("frmPracownikDaneLst"));
  ASSERT_TRUE(lista);
  nowy_kontrahent(lista, {{"skrot", "ODB"},
                          {"nazwa", odbiorca()},
                          {"miejscowosc", "Lodz"},
                          {"ulica", "Piotrkowska"},
                          {"numerdomu", "12"},
                          {"Lk", "30"},
                          {"NrBanku", "11402004"},
                          {"rachunek1", "0000320201234567"}});
  // The tick in chkUrzad sets this row apart from the recipient; the tax payment later expects to
  // get this office from its list.
  nowy_kontrahent(lista,
                  {{"skrot", "US"},
                   {"nazwa", urzad()},
                   {"miejscowosc", "Krakow"},
                   {"ulica", "Wielicka"},
                   {"numerdomu", "72"},
                   {"Lk", "97"},
                   {"NrBanku", "10101270"},
                   {"rachunek1", "0000222223000000"}},
                  [&] { lista->findChild<QCheckBox*>(QStringLiteral("chkUrzad"))->setChecked(true); });
  // Two and not three: the own company is stored in `my`, not in `kontrach`.
  EXPECT_EQ(db_count(QStringLiteral("kontrach")), 2);
  zamknij(lista);
}

void RoadTest::przelew_wydrukowany() {
  klawisz("new");
  TransferWindow* w = TransferWindow::otwarty();
  ASSERT_TRUE(w);
  // The default company pays.
  EXPECT_EQ(w->payerNameBoxes[0]->text(), firma());
  EXPECT_EQ(w->payerAccountBox->text(), "0000000112233445");
  wybierz_odbiorce(w);
  w->titleBoxes[0]->setText(QStringLiteral("Faktura 7"));
  w->amountBox->setText(QStringLiteral("1250,40"));

  // Opens the print dialog, which drukuj() then finds by its type. Searching for the recipient's
  // name ties the PDF to this run through its mark.
  w->printButton->click();
  const std::vector<PdfWord> slowa = drukuj(odbiorca());
  EXPECT_TRUE(ma_slowo(slowa, firma()));
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("Faktura")));
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("1250,40")));

  // No condition is needed, since this is the first transfer in the table. A bufor of 0 stands for
  // an approved document, 1 for a working copy.
  const QVariantMap r = db_row(QStringLiteral("SELECT * FROM kartoteka"));
  EXPECT_EQ(r.value("dost_nazwa").toString(), odbiorca());
  EXPECT_EQ(r.value("kwota").toString(), "1250,40");
  EXPECT_EQ(r.value("bufor").toInt(), 0);
  EXPECT_EQ(r.value("id_my").toInt(), id_firmy_);
  // The window stays open, enabled and emptied after printing; the next step goes on with it.
  EXPECT_TRUE(w->isEnabled());
  EXPECT_TRUE(w->recipientNameBoxes[0]->text().isEmpty());
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
}

void RoadTest::kopia_robocza_zatwierdzona() {
  TransferWindow* w = TransferWindow::otwarty();
  ASSERT_TRUE(w);
  w->restoreRecipientButton->click();  // the recipient printed last
  EXPECT_EQ(w->recipientNameBoxes[0]->text(), odbiorca());
  w->amountBox->setText(QStringLiteral("99,60"));
  w->titleBoxes[0]->setText(QStringLiteral("Zaliczka"));
  // With these two boxes clicked the button stores the transfer without a print dialog, which the
  // message confirms. That is why drukuj() is not called here.
  w->workingCopyBox->click();
  w->alsoPrintBox->click();
  w->printButton->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Przelew został zapisany do bufora bez wydruku"});
  msgs.shown.clear();
  const qint32 nr =
      db_row(QStringLiteral("SELECT nr_id FROM kartoteka WHERE bufor = 1")).value("nr_id").toInt();
  ASSERT_GT(nr, 0);
  // A second click switches the box back, because the template step prints from this same window
  // and must store an approved document.
  w->workingCopyBox->click();

  klawisz("drzewo");
  RegisterWindow* r = RegisterWindow::otwarty();
  ASSERT_TRUE(r);
  // The working copies of today.
  for (QTreeWidgetItemIterator it(r->groupTree); *it; ++it) {
    if ((*it)->data(0, Qt::UserRole).toString() == QStringLiteral("10ID")) r->groupTree->setCurrentItem(*it);
  }
  const QAbstractItemModel* m = r->rowList->model();
  ASSERT_EQ(m->rowCount(), 1);
  // The last column of the list holds the nr_id of the document, which shows that the row is the
  // copy just stored.
  EXPECT_EQ(m->index(0, m->columnCount() - 1).data().toInt(), nr);
  r->rowList->setCurrentIndex(m->index(0, 0));
  // The answer has to be in place before the action is triggered, as the question is asked and
  // answered during that call.
  msgs.yesNo = {true};
  r->DataAkt->trigger();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Czy chcesz zatwierdzić wybrany dokument ?"});
  msgs.shown.clear();
  // Approving changes the same row from bufor 1 to 0, so the document keeps its nr_id and drops
  // out of the list of working copies.
  EXPECT_EQ(
      db_row(QStringLiteral("SELECT bufor FROM kartoteka WHERE nr_id = ?"), {nr}).value("bufor").toInt(), 0);
  EXPECT_EQ(r->rowList->model()->rowCount(), 0);
  zamknij(r);
}

void RoadTest::platnosc_zus() {
  klawisz("newzus");
  ZusWindow* z = ZusWindow::otwarty();
  ASSERT_TRUE(z);
  EXPECT_EQ(z->payerNameBox->text(), firma());
  z->boxedPrintBox->setChecked(false);
  z->amountBox->setText(QStringLiteral("500,00"));
  z->printButton->click();
  // A payment that is refused shows a message and opens no dialog; stopping here gives that text
  // instead of a failed print.
  ASSERT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
  // Paid to the company's contribution account, on the transfer form.
  EXPECT_TRUE(z->optNrs->isChecked());
  const std::vector<PdfWord> slowa = drukuj(firma());
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("500,00")));
  const QVariantMap r = db_row(QStringLiteral("SELECT * FROM kartotekazus"));
  // The account was typed with spaces in the company's data, "33 6000 0002 ...", and is stored as
  // its 26 digits alone.
  EXPECT_EQ(r.value("rachkontozus").toString(), "33600000020260001234563218");
  EXPECT_EQ(r.value("nazwaplatnik").toString(), firma());
  EXPECT_EQ(r.value("kwota").toString(), "500,00");
  EXPECT_EQ(r.value("bufor").toInt(), 0);
  EXPECT_EQ(r.value("id_platnik").toInt(), id_firmy_);
  EXPECT_TRUE(z->isEnabled());
  zamknij(z);
}

void RoadTest::platnosc_podatku() {
  klawisz("newus");
  TaxWindow* s = TaxWindow::otwarty();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->payerNameBox->text(), firma());
  // The office from the contractor list.
  s->officePickButton->click();
  QWidget* lista = okno_o_nazwie(QStringLiteral("frmPracownikDaneLst"));
  ASSERT_TRUE(lista);
  lista->findChild<QAction*>(QStringLiteral("uzyj"))->trigger();
  EXPECT_EQ(s->officeNameBox->text(), urzad());
  s->boxedPrintBox->setChecked(false);
  s->formSymbolBox->setCurrentText(QStringLiteral("VAT7"));
  s->periodTypeBox->setCurrentIndex(3);
  s->periodYearBox->setText(QStringLiteral("26"));
  s->periodNumberBox->setText(QStringLiteral("11"));
  s->amountBox->setText(QStringLiteral("150,00"));
  s->printButton->click();
  ASSERT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
  // The office's name carries the run's mark, so it is the word that identifies the PDF; VAT7
  // alone could come from another run.
  const std::vector<PdfWord> slowa = drukuj(urzad());
  EXPECT_TRUE(ma_slowo(slowa, firma()));
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("VAT7")));
  const QVariantMap r = db_row(QStringLiteral("SELECT * FROM kartotekaskarbowy"));
  EXPECT_EQ(r.value("nazwaus").toString(), urzad());
  EXPECT_EQ(r.value("kwota").toString(), "150,00");
  EXPECT_EQ(r.value("symbolformularza").toString(), "VAT7");
  EXPECT_EQ(r.value("bufor").toInt(), 0);
  EXPECT_EQ(r.value("id_platnik").toInt(), id_firmy_);
  zamknij(s);
}

void RoadTest::szablon_wystawiony_ponownie() {
  TransferWindow* w = TransferWindow::otwarty();
  ASSERT_TRUE(w);
  w->restoreRecipientButton->click();
  w->titleBoxes[0]->setText(QStringLiteral("Czynsz"));
  w->amountBox->setText(QStringLiteral("300,00"));
  // Stores the transfer as a template in kartotekacykl and not among the documents, so the count
  // taken below still leaves it out.
  w->btnDoCyklicznych->click();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Przelew został zapisany do dokumentów cyklicznych"});
  msgs.shown.clear();
  // Title and amount are wiped so that the values checked after openTemplate() can only have come
  // from the template.
  w->titleBoxes[0]->clear();
  w->amountBox->setText(QStringLiteral("0,00"));
  const int przed = db_count(QStringLiteral("kartoteka"));

  klawisz("cykl");
  auto* c = okno_typu<CyclicDocumentsWindow>();
  ASSERT_TRUE(c);
  ASSERT_EQ(c->templateList->model()->rowCount(), 1);
  c->templateList->setCurrentIndex(c->templateList->model()->index(0, 0));
  c->openTemplate();
  // The template is loaded into the transfer window that is already open; no second one is made.
  EXPECT_EQ(TransferWindow::otwarty(), w);
  EXPECT_EQ(w->titleBoxes[0]->text(), "Czynsz");
  EXPECT_EQ(w->amountBox->text(), "300,00");
  EXPECT_EQ(w->recipientNameBoxes[0]->text(), odbiorca());
  w->printButton->click();
  const std::vector<PdfWord> slowa = drukuj(QStringLiteral("Czynsz"));
  EXPECT_TRUE(ma_slowo(slowa, odbiorca()));
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("300,00")));
  // Two transfers were stored before, "Faktura 7" and "Zaliczka", so the count goes from 2 to 3.
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), przed + 1);
  EXPECT_EQ(db_row(QStringLiteral("SELECT kwota FROM kartoteka WHERE tytulem = 'Czynsz'")).value("kwota"),
            "300,00");
  // The template stays for the next month.
  EXPECT_EQ(db_count(QStringLiteral("kartotekacykl")), 1);
  zamknij(c);
  zamknij(w);
}

void RoadTest::wplywy() {
  klawisz("WnMa");
  auto* z = okno_typu<AccountStatementWindow>();
  ASSERT_TRUE(z);
  // Starting a day early keeps the documents in range when the run passes midnight.
  z->fromDate->ustaw_date(QDate::currentDate().addDays(-1));
  z->toDate->ustaw_date(QDate::currentDate());
  // Together 2800,00, the sum of payments that the statement must show in the next step.
  for (const char* kwota : {"2500,00", "300,00"}) {
    z->DodajWplyw->click();
    auto* d = okno_typu<IncomingPaymentWindow>();
    ASSERT_TRUE(d);
    d->nameBoxes[0]->setText(QStringLiteral("Klient") + znak_);
    d->titleBox->setText(QStringLiteral("Zaplata"));
    d->amountBox->setText(QString::fromLatin1(kwota));
    d->saveButton->click();
    // The old window must be gone before the next round, or okno_typu() could return it again.
    EXPECT_TRUE(czekaj_az([] { return okno_typu<IncomingPaymentWindow>() == nullptr; }));
  }
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 2);
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();
}

void RoadTest::zestawienie_konta() {
  // The statement is still open from the previous step, which leaves it so on purpose of this
  // lookup; run alone, this step would stop here.
  auto* z = okno_typu<AccountStatementWindow>();
  ASSERT_TRUE(z);
  // Debits: the three transfers, the ZUS and the tax payment.
  EXPECT_EQ(z->Obciazenia->rowList->model()->rowCount(), 5);
  // 1250,40 + 99,60 + 300,00 for the transfers, 500,00 for ZUS and 150,00 for the tax make
  // 2300,00. The balance is payments less debits: 2800,00 - 2300,00 = 500,00.
  EXPECT_EQ(z->SumaObciazen->text(), "2300,00");
  EXPECT_EQ(z->SumaWplywow->text(), "2800,00");
  EXPECT_EQ(z->Saldo->text(), "500,00");
  z->Drukuj->click();
  const std::vector<PdfWord> slowa = drukuj(firma());
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("RAPORT")));
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("SUMA")));
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("2300,00")));
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("2800,00")));
  EXPECT_TRUE(ma_slowo(slowa, odbiorca()));
  // The statement's rows went with the print dialog that held them.
  EXPECT_EQ(okno_typu<PrintDialog>(), nullptr);
  zamknij(z);
}

void RoadTest::polecenie_zbiorcze() {
  klawisz("newzbior");
  auto* z = okno_typu<CollectiveOrderWindow>();
  ASSERT_TRUE(z);
  z->fromDate->ustaw_date(QDate::currentDate().addDays(-1));
  z->toDate->ustaw_date(QDate::currentDate());
  // The same five documents as the debits of the statement, so the total below is again 2300,00.
  ASSERT_EQ(z->Lista->rowList->model()->rowCount(), 5);
  // The register was shown maximized before; this screen still lies within
  // the area, so the area's scroll bars have nothing to chase.
  EXPECT_TRUE(miesci_sie(z));
  z->printButton->click();
  // Read before drukuj(): the total is already in the shared state when the click returns, with
  // the dialog still waiting.
  EXPECT_EQ(stan_zbiorczego().zbiorczy_naglowek.suma, "2300,00");
  const std::vector<PdfWord> slowa = drukuj(QStringLiteral("ZBIORCZE"));
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("0000000112233445")));
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("2300,00")));
  EXPECT_TRUE(z->isEnabled());
  EXPECT_TRUE(miesci_sie(z));
  zamknij(z);
}

void RoadTest::opcje_i_nastepny_wydruk() {
  menu(QStringLiteral("&Ustawienia"), QStringLiteral("Opcje"));
  QWidget* o = okno_o_nazwie(QStringLiteral("frmOpcje"));
  ASSERT_TRUE(o);
  QPushButton* popraw = o->findChild<QPushButton*>(QStringLiteral("Popraw"));
  ASSERT_TRUE(popraw);
  popraw->click();
  o->findChild<QCheckBox*>(QStringLiteral("wydruk_duzelitery"))->setChecked(true);
  o->findChild<QPushButton*>(QStringLiteral("Zapisz"))->click();
  // Read back from the INI file itself, so the option is known to be saved and not just ticked on
  // the screen.
  EXPECT_EQ(czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("duzelitery"), ini()), "1");
  zamknij(o);

  // The next transfer prints its texts in capitals.
  klawisz("new");
  // The earlier transfer window was closed in the template step, so this is a new one and its
  // recipient has to be chosen again.
  TransferWindow* w = TransferWindow::otwarty();
  ASSERT_TRUE(w);
  wybierz_odbiorce(w);
  w->titleBoxes[0]->setText(QStringLiteral("Faktura 8"));
  w->amountBox->setText(QStringLiteral("10,00"));
  w->printButton->click();
  // Capitals change only the letters of the name; the digits of the mark stay, as in
  // ODBIORCA12345678.
  const std::vector<PdfWord> slowa = drukuj(odbiorca().toUpper());
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("FAKTURA")));
  // Relies on the word search telling capitals from small letters; otherwise the FAKTURA found
  // above would match here too.
  EXPECT_FALSE(ma_slowo(slowa, QStringLiteral("Faktura")));
  // Stored as typed.
  EXPECT_EQ(db_row(QStringLiteral("SELECT count(*) AS n FROM kartoteka WHERE tytulem = 'Faktura 8'"))
                .value("n")
                .toInt(),
            1);
  zamknij(w);
}

// A report of the day's documents of the own company, picked in the
// contractor list, with the working copies, printed.
void RoadTest::raport() {
  menu(QStringLiteral("&Wystaw"), QStringLiteral("Raporty"));
  auto* r = okno_typu<ReportsWindow>();
  ASSERT_TRUE(r);
  r->NaszeKonta->Wybrany->click();
  r->NaszeKonta->Ramka->pickButton->click();
  QWidget* lista = okno_o_nazwie(QStringLiteral("frmPracownikDaneLst"));
  ASSERT_TRUE(lista);
  lista->findChild<QAction*>(QStringLiteral("uzyj"))->trigger();
  EXPECT_EQ(r->NaszeKonta->Ramka->nameBoxes[0]->text(), firma());
  r->withWorkingCopiesBox->setChecked(true);
  r->showButton->click();
  // Each query must name its result n and take the company's id as its one parameter.
  const auto ile = [&](const char* sql) {
    return db_row(QString::fromLatin1(sql), {id_firmy_}).value(QStringLiteral("n")).toInt();
  };
  const int dokumenty = ile("SELECT count(*) AS n FROM kartoteka WHERE id_my = ?") +
                        ile("SELECT count(*) AS n FROM kartotekazus WHERE id_platnik = ?") +
                        ile("SELECT count(*) AS n FROM kartotekaskarbowy WHERE id_platnik = ?");
  // The steps so far stored four transfers, one ZUS and one tax payment. The lower bound keeps the
  // comparison below from passing with nothing on either side; incoming payments are not counted.
  EXPECT_GE(dokumenty, 5);
  EXPECT_EQ(r->rowList->model()->rowCount(), dokumenty);
  EXPECT_TRUE(msgs.shown.empty()) << msgs.texts_shown().join('|').toStdString();

  r->Drukuj->click();
  const std::vector<PdfWord> slowa = drukuj(firma());
  EXPECT_TRUE(ma_slowo(slowa, QStringLiteral("RAPORT")));
  EXPECT_TRUE(ma_slowo(slowa, odbiorca()));
  EXPECT_TRUE(ma_slowo(slowa, urzad()));
  zamknij(r);
}

void RoadTest::zamkniecie() {
  // Counted now because the program closes its database when it ends. The last step compares these
  // numbers with the repaired file.
  for (const char* t : {"kartoteka", "kartotekazus", "kartotekaskarbowy", "kartotekacykl", "kartotekawplywy",
                        "kontrach", "my"}) {
    wiersze_[QString::fromLatin1(t)] = db_count(QString::fromLatin1(t));
  }
  // Answers the question asked on closing; like the other answers it must be set before the action
  // runs.
  msgs.yesNo = {true};
  klawisz("koniec");
  EXPECT_FALSE(glowne()->isVisible());
  EXPECT_FALSE(stan().baza_danych.isOpen());
}

void RoadTest::archiwizacja() {
  const QString archiwa = folder() + QStringLiteral("/archiwa");
  ASSERT_TRUE(QDir().mkpath(archiwa));
  ArchiverWindow a;
  a.show();
  a.findChild<QLineEdit*>(QStringLiteral("path_arch_edt"))->setText(archiwa);
  // Drops the messages of the closing step, so that the wait below ends only with one from the
  // archiver.
  msgs.shown.clear();
  a.findChild<QPushButton*>(QStringLiteral("archiwizuj_btn"))->click();
  // Archiving may still be running when the click returns, and its message marks the end.
  ASSERT_TRUE(czekaj_az([&] { return !msgs.shown.empty(); }, 60000));
  const QString tekst = msgs.shown.back().text;
  const QString poczatek = QStringLiteral("Koniec - zapisano jako: ");
  ASSERT_TRUE(tekst.startsWith(poczatek)) << tekst.toStdString();
  // The name of the archive is learned only from the message: what follows the fixed beginning is
  // its path.
  const QString archiwum = tekst.mid(poczatek.size());
  // The archive holds the database as it was closed.
  int blad = 0;
  zip_t* zip = zip_open(QFile::encodeName(archiwum).constData(), ZIP_RDONLY, &blad);
  ASSERT_TRUE(zip) << archiwum.toStdString();
  zip_stat_t st;
  EXPECT_EQ(zip_stat(zip, "przelewy.mdb", 0, &st), 0);
  // st.size is the uncompressed size, so it must equal that of the database file on disk.
  EXPECT_EQ(static_cast<qint64>(st.size), QFileInfo(databaseFile()).size());
  // Closes the archive without writing anything to it.
  zip_discard(zip);
}

void RoadTest::kompaktowanie_i_naprawa() {
  RepairWindow b;
  b.show();
  msgs.shown.clear();
  // Both tools run while the program's own connection is closed; it is opened again only for the
  // checks at the end.
  b.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  ASSERT_FALSE(msgs.shown.empty());
  EXPECT_EQ(msgs.shown.back().text, kGratulacje);
  // The second tool gets a yes for its question. Its question may be recorded as well, so only the
  // last message is compared.
  msgs.yesNo = {true};
  b.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  EXPECT_EQ(msgs.shown.back().text, kGratulacje);

  // Every document is still there, in a sound file.
  ASSERT_TRUE(stan().baza_danych.open(databaseFile()));
  // SQLite answers with a single row "ok" when it finds no damage, and with descriptions of the
  // problems otherwise.
  QSqlQuery q = stan().baza_danych.exec(QStringLiteral("PRAGMA integrity_check"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "ok");
  // Ends the reading of the result before the counts use the same connection.
  q.finish();
  for (const auto& [tabela, ile] : wiersze_) EXPECT_EQ(db_count(tabela), ile) << tabela.toStdString();
}

// The order of the table is part of the test: for example, the statement expects the amounts of
// all payments above it, and the archiver needs the database closed. A new step that stores
// documents changes the sums and counts checked after it.
TEST_F(RoadTest, TheWholeRoadFromTheFirstStartToTheRepairedDatabase) {
  const struct {
    const char* krok;
    void (RoadTest::*wykonaj)();
  } kroki[] = {
      {"start", &RoadTest::start},
      {"own company and contractors", &RoadTest::firma_i_kontrahenci},
      {"printed bank transfer", &RoadTest::przelew_wydrukowany},
      {"working copy approved in the register", &RoadTest::kopia_robocza_zatwierdzona},
      {"ZUS payment", &RoadTest::platnosc_zus},
      {"tax payment", &RoadTest::platnosc_podatku},
      {"cyclic template issued again", &RoadTest::szablon_wystawiony_ponownie},
      {"incoming payments", &RoadTest::wplywy},
      {"account statement", &RoadTest::zestawienie_konta},
      {"collective order", &RoadTest::polecenie_zbiorcze},
      {"options and the next print", &RoadTest::opcje_i_nastepny_wydruk},
      {"report", &RoadTest::raport},
      {"closing", &RoadTest::zamkniecie},
      {"archiver", &RoadTest::archiwizacja},
      {"compact and repair", &RoadTest::kompaktowanie_i_naprawa},
  };
  // The trace adds the step's name to each failure inside it. A failed EXPECT lets the road go on,
  // while a failed ASSERT, also one inside a helper such as klawisz(), ends it after that step.
  for (const auto& k : kroki) {
    SCOPED_TRACE(k.krok);
    (this->*k.wykonaj)();
    // A step that failed leaves nothing for the next one to build on.
    ASSERT_FALSE(HasFatalFailure()) << k.krok;
  }
}

}  // namespace
