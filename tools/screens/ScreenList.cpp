/*
 * Builds the table of screens to be pictured, where an entry pairs a file name with a closure that
 * opens the window. Some entries add a step that prepares the window, or a function that picks
 * another window to take. Building the table opens nothing; the caller runs the closures later.
 * They open screens by key through ekrany and find them again by type among the visible widgets.
 * The date ranges count back from stan().data_startu, so that must be set before the entries run.
 */
#include "tools/screens/ScreenList.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "auctions/AuctionCardWindow.h"
#include "auctions/AuctionRecord.h"
#include "bank/TransferWindow.h"
#include "app/AboutWindow.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/ScreenRegistry.h"
#include "printing/PrintDialog.h"
#include "register/AccountStatementWindow.h"
#include "register/ReportsWindow.h"
#include "register/RegisterWindow.h"
#include "register/StatementImportWindow.h"

namespace {

// The window of the key, as the toolbar and the menus open it.
std::function<void()> klucz(const QString& k) {
  // The key is captured by value because the closure outlives this call.
  return [k] { ekrany::otworz(k); };
}

// A stored document (0 bank transfer, 1 ZUS, 2 tax payment) reopened in its
// entry screen, as the register does it.
std::function<void()> dokument(int rodzaj) {
  return [rodzaj] { ekrany::otworz_dokument(rodzaj, 1, false); };
}

// Returns the first visible widget of type T, or null. Hidden ones are passed over, so a window of
// the same type that was closed but not yet deleted is not picked up. The order of allWidgets() is
// not fixed, so the result is definite only while one such window is showing.
template <typename T>
T* znajdz() {
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  }
  return nullptr;
}

// The options window on tab `zakladka` and, inside it, on tab `wewnetrzna`.
std::function<void(QWidget*)> zakladka(int zakladka, int wewnetrzna = -1) {
  return [zakladka, wewnetrzna](QWidget* okno) {
    for (QTabWidget* t : okno->findChildren<QTabWidget*>()) {
      // The outer tab widget is recognised by its four tabs alone. If that number changes, nothing
      // matches and the window keeps the tab it opened with.
      if (t->count() != 4) continue;
      t->setCurrentIndex(zakladka);
      if (wewnetrzna < 0) return;
      // The search starts at the chosen page, so the inner tabs of the other pages are left alone:
      // zakladka(2, 1) selects the third outer tab and the second tab within it.
      if (auto* w = t->widget(zakladka)->findChild<QTabWidget*>()) w->setCurrentIndex(wewnetrzna);
      return;
    }
  };
}

// The statement of the default company over the last year.
AccountStatementWindow* stan_konta_roku() {
  ekrany::otworz(QStringLiteral("WnMa"));
  AccountStatementWindow* s = znajdz<AccountStatementWindow>();
  // Going back 364 days gives 365 days when both end dates are counted. The screen must already be
  // open, since the fields belong to the window found above.
  s->fromDate->ustaw_date(stan().data_startu.addDays(-364));
  s->toDate->ustaw_date(stan().data_startu);
  s->odswiez_listy();
  return s;
}

// The preview of the print dialog that is open now.
void podglad_z_drukarki() {
  // Does nothing when no print dialog is visible, so it has to run after the call that opens one.
  if (PrintDialog* d = znajdz<PrintDialog>()) d->preview();
}

// The whole main window (the preview fills its frame).
QWidget* glowne_okno() { return ekrany::obszar()->window(); }

}  // namespace

std::vector<Zdjecie> zdjecia_programu() {
  // The third value of an entry prepares the window and the fourth names the window to take; an
  // empty {} keeps the third place when only the fourth is needed.
  std::vector<Zdjecie> z{
      {QStringLiteral("przelew"), dokument(0)},
      {QStringLiteral("zus"), dokument(1)},
      {QStringLiteral("podatki"), dokument(2)},
      {QStringLiteral("zbiorowka"), klucz(QStringLiteral("newzbior"))},
      {QStringLiteral("rejestr"), klucz(QStringLiteral("drzewo")),
       [](QWidget*) {
         // The approved transfers of the last two years.
         QTreeWidget* drzewo = znajdz<RegisterWindow>()->groupTree;
         // Both indexes count from zero: the second top-level branch and its seventh child. The
         // choice therefore depends on the order in which the register fills its tree.
         drzewo->setCurrentItem(drzewo->topLevelItem(1)->child(6));
       }},
      {QStringLiteral("cykliczne"), klucz(QStringLiteral("cykl"))},
      {QStringLiteral("raporty"), klucz(QStringLiteral("rap")),
       [](QWidget*) {
         // The last two months, with the working copies.
         ReportsWindow* r = znajdz<ReportsWindow>();
         // 62 days cover two months of 31 days, the longest case.
         r->fromDate->ustaw_date(stan().data_startu.addDays(-62));
         r->withWorkingCopiesBox->setChecked(true);
         r->GetTitles();
       }},
      {QStringLiteral("stan_konta"), [] { stan_konta_roku(); }},
      {QStringLiteral("wplyw"), [] { stan_konta_roku()->dodaj(0); }},
      {QStringLiteral("import_wyciagu"), [] { ekrany::pokaz_w_oknie(new StatementImportWindow); }},
      {QStringLiteral("kontrahenci"), klucz(QStringLiteral("kontrachenci"))},
      {QStringLiteral("nasze_firmy"), klucz(QStringLiteral("my"))},
      {QStringLiteral("waluty"), klucz(QStringLiteral("waluty"))},
      {QStringLiteral("opcje_ogolne"), klucz(QStringLiteral("opcje")), zakladka(0)},
      {QStringLiteral("opcje_bankowe"), klucz(QStringLiteral("opcje")), zakladka(1, 0)},
      {QStringLiteral("opcje_bankowe_nadruk"), klucz(QStringLiteral("opcje")), zakladka(1, 1)},
      {QStringLiteral("opcje_zus"), klucz(QStringLiteral("opcje")), zakladka(2, 0)},
      {QStringLiteral("opcje_zus_nadruk"), klucz(QStringLiteral("opcje")), zakladka(2, 1)},
      {QStringLiteral("opcje_podatki"), klucz(QStringLiteral("opcje")), zakladka(3, 0)},
      {QStringLiteral("opcje_podatki_nadruk"), klucz(QStringLiteral("opcje")), zakladka(3, 1)},
      {QStringLiteral("drukarka"),
       [] {
         // dokument(0) only returns a closure; the second pair of parentheses runs it, so that the
         // transfer window is open for the next line.
         dokument(0)();
         TransferWindow::otwarty()->printDocument();
       }},
      {QStringLiteral("podglad_przelewu"),
       [] {
         dokument(0)();
         TransferWindow::otwarty()->printDocument();
         podglad_z_drukarki();
       },
       {},
       &glowne_okno},
      {QStringLiteral("podglad"),
       [] {
         stan_konta_roku()->drukuj();
         podglad_z_drukarki();
       },
       {},
       &glowne_okno},
      {QStringLiteral("aukcje"), klucz(QStringLiteral("aukcje"))},
      {QStringLiteral("karta_aukcji"),
       [] {
         // exec() blocks until the card is closed, so the card must be filled before it, and the
         // picture has to be taken from within its event loop. The card lives on the stack and is
         // gone when the closure returns.
         AuctionCardWindow karta(ekrany::obszar()->window());
         AuctionRecord aukcja;
         aukcja.init_data();
         // front() needs a non-empty list, so at least one auction must be stored by now.
         aukcja.edytuj_wybrany(AuctionRecord::lista({}).front().aukcje_id);
         karta.set_item_aukcja(aukcja);
         karta.dsp_data();
         karta.exec();
       }},
      {QStringLiteral("o_programie"), [] { AboutWindow::pokaz(); }},
      {QStringLiteral("baza"), klucz(QStringLiteral("baza"))},
  };
  return z;
}
