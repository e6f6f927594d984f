/*
 * Runs a list of stored documents and the tree of groups that chooses what it shows. A group
 * number becomes criteria, these become a PagedRows::Part, and the model reads its rows from that;
 * the selected row's nr_id then feeds opening, deleting and approving. Deleting and approving ask
 * first, act through BankDocument and end with the odswiez_ callback. The mark in AfterPrintMark
 * is shared with printing, so each action that makes it out of date drops it. MakeColumns has to
 * follow a change of kind, since it sets the model's columns.
 */
#include "register/DocumentListControl.h"

#include <algorithm>

#include <QCollator>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSqlQuery>
#include <QTreeWidget>

#include "bank/BankDocument.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/ErrorBox.h"
#include "widgets/Messages.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "register/AfterPrintMark.h"
#include "register/DocumentListModel.h"
#include "register/RegisterGroups.h"
#include "register/RegisterRows.h"

namespace {

const QString kKlasa = QStringLiteral("clsObslugaTree");
const QString kBrakZaznaczenia = QStringLiteral("Brak zaznaczonego dokumentu");

}  // namespace

DocumentListControl::DocumentListControl(int varnrformy, QWidget* okno, std::function<void()> odswiez)
    : forma_(varnrformy), lista_(new RowListView(okno)), odswiez_(std::move(odswiez)) {
  model_ = new DocumentListModel(lista_);
  lista_->setObjectName(QStringLiteral("LvwDB"));
  lista_->setModel(model_);
  lista_->setAlternatingRowColors(true);
  lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Only the register allows several rows at once; the actions on a single document go through
  // zaznaczony, which then takes the topmost.
  lista_->setSelectionMode(forma_ == kRejestr ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
  lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void DocumentListControl::MakeColumns(int rodzaj) {
  // The kind comes first because the number of columns and the place of the hidden one are asked
  // from the model below.
  model_->ustaw_rodzaj(rodzaj);
  // Widths in twips, the date and the amount at least as wide as their
  // texts in the list's font; the last column keeps the document's number
  // unseen.
  const int szerokosci[] = {1000, 900, 4000, 4000};
  const QFontMetrics miara = lista_->fontMetrics();
  const int najwezsze[] = {miara.horizontalAdvance(QStringLiteral("00.00.00000")) + 12,
                           miara.horizontalAdvance(QStringLiteral("000000,00")) + 12, 0, 0};
  QHeaderView* naglowek = lista_->header();
  for (int k = 0; k < model_->columnCount(); ++k) {
    const bool ukryta = k == model_->kolumna_nr_id();
    lista_->setColumnHidden(k, ukryta);
    // The larger width wins: if the twips come to 66 pixels and the date needs 80, the column gets
    // 80. The tables hold four entries, so a visible column must have an index below 4.
    if (!ukryta) naglowek->resizeSection(k, qMax(twipy(szerokosci[k]), najwezsze[k]));
  }
}

// Reads the groups ordered by level and rebuilds the tree from them. After a database error the
// box is shown and the tree is still rebuilt, from the rows read so far.
void DocumentListControl::wypelnij_drzewo2_robocze(QTreeWidget* drzewo) {
  std::vector<GroupRow> wiersze;
  try {
    QSqlQuery q = stan().baza_danych.exec(
        QStringLiteral("SELECT nr_id, nazwa, prev_id FROM grupa_kartoteka ORDER BY poziom, nr_id"));
    while (q.next()) wiersze.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()});
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("wypelnij_drzewo2_robocze"));
  }

  drzewo->clear();
  const QIcon zamkniety = ikona_paska(QStringLiteral("close"));
  QCollator porownanie(QLocale(QLocale::Polish, QLocale::Poland));
  QHash<QString, QTreeWidgetItem*> wezly;
  QTreeWidgetItem* pierwszy = nullptr;
  for (const GroupNode& w : uklad_drzewa(wiersze)) {
    auto* wezel = new QTreeWidgetItem(QStringList{w.nazwa});
    wezel->setData(0, Qt::UserRole, w.klucz);
    wezel->setIcon(0, zamkniety);
    if (w.klucz_rodzica.isEmpty()) {
      // Finds the place by Polish collation, so with "Luty" and "Marzec" present "Łódź" goes to
      // index 1. Equal names are passed over and keep their order of arrival. Only top-level nodes
      // are sorted; children stay in the order they come.
      int miejsce = 0;
      while (miejsce < drzewo->topLevelItemCount() &&
             porownanie.compare(drzewo->topLevelItem(miejsce)->text(0), w.nazwa) <= 0) {
        ++miejsce;
      }
      drzewo->insertTopLevelItem(miejsce, wezel);
    } else {
      // Needs the parent to be in wezly already, as an unknown key would give a null pointer;
      // uklad_drzewa must therefore list parents before their children.
      wezly.value(w.klucz_rodzica)->addChild(wezel);
    }
    wezly.insert(w.klucz, wezel);
    if (!pierwszy) pierwszy = wezel;
  }
  if (pierwszy) pierwszy->setExpanded(true);
}

// Nothing comes back for a group without criteria, which GetTitles takes as a group with no
// documents to list. The period depends on data_startu, so the same group can cover other dates
// after that changes.
std::optional<PagedRows::Part> DocumentListControl::dokumenty_grupy(int pubID, int rodzaj) {
  const std::optional<GroupCriteria> k = kryteria_grupy(pubID);
  if (!k) return std::nullopt;
  return dokumenty_rejestru(rodzaj, k->zakres(stan().data_startu), k->bufor, stan().baza_danych.engine());
}

// The model is emptied first, so a group without criteria does not leave the previous group's rows
// standing. False covers three cases: no criteria, a failed read and no documents.
bool DocumentListControl::GetTitles(int pubID, int rodzaj) {
  model_->wyczysc();
  const std::optional<PagedRows::Part> czesc = dokumenty_grupy(pubID, rodzaj);
  if (!czesc) return false;
  try {
    model_->ustaw(czesc);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("GetTitles"));
    return false;
  }
  lista_->clearSelection();
  return model_->rowCount() > 0;
}

std::optional<qint32> DocumentListControl::zaznaczony() const {
  const QList<qint32> nr = zaznaczone();
  if (nr.isEmpty()) return std::nullopt;
  return nr.first();
}

QList<qint32> DocumentListControl::zaznaczone() const {
  QModelIndexList wiersze = lista_->selectionModel()->selectedRows();
  // selectedRows promises no order by row; sorting makes the numbers follow the screen, so
  // clicking row 7 and then row 2 gives row 2 first.
  std::sort(wiersze.begin(), wiersze.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QList<qint32> nr;
  try {
    for (const QModelIndex& w : wiersze) nr.append(model_->wiersz(w.row()).nr_id);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("zaznaczone"));
    // One unreadable row gives an empty list rather than a partial one, so no action runs on only
    // some of the selected documents.
    return {};
  }
  return nr;
}

void DocumentListControl::otworz_aktualny_dokument(int rodzaj, int grupa) {
  const std::optional<qint32> nr = zaznaczony();
  if (!nr) {
    messages().show(QStringLiteral("Musisz zaznaczyc jakis dokument!"), QStringLiteral("hm.."),
                    Messages::Icon::Information);
    return;
  }
  // A mark left from an earlier document never outlives the opening of
  // another one.
  porzuc_usun_po_wydruku();
  QWidget* ekran = ekrany::otworz_dokument(rodzaj, *nr, forma_ == kCykliczne);
  // The question is asked only once a screen has really opened, because the mark is tied to that
  // screen and is dropped when it closes.
  if (forma_ == kRejestr && grupa > 8 && ekran &&
      messages().askYesNo(QStringLiteral("Czy po wydrukowaniu przenieść z bufora ?"),
                          QStringLiteral("Przelew - Bufor"))) {
    ustaw_usun_po_wydruku(rodzaj, *nr, ekran);
  }
}

void DocumentListControl::usun_zaznaczony_dokument(int rodzaj) { usun(rodzaj, false); }

void DocumentListControl::usun_zaznaczony_dokument_cykl(int rodzaj) { usun(rodzaj, true); }

void DocumentListControl::usun(int rodzaj, bool cykl) {
  const std::optional<qint32> nr = zaznaczony();
  if (!nr) {
    messages().show(QStringLiteral("Musisz zaznaczyć dokument do usunięcia"), kBrakZaznaczenia);
    return;
  }
  if (!messages().askYesNo(QStringLiteral("Czy chcesz skasować wybrany dokument ?"),
                           QStringLiteral("Kasowanie dokumentu"))) {
    return;
  }
  if (cykl) {
    BankDocument().usun_cykl(*nr, static_cast<qint16>(rodzaj));
  } else {
    // The mark is dropped before the deletion, so it cannot go on naming a document that no longer
    // exists. The recurring branch leaves it alone, as its number belongs to another set of
    // documents.
    dokument_zmieniony(rodzaj, *nr);
    BankDocument().usun(*nr, static_cast<qint16>(rodzaj));
  }
  if (odswiez_) odswiez_();
}

void DocumentListControl::zatwierdz_zaznaczony_dokument(int rodzaj, int ktoradata) {
  const std::optional<qint32> nr = zaznaczony();
  if (!nr) {
    messages().show(QStringLiteral("Musisz zaznaczyć dokument do zatwierdzenia"), kBrakZaznaczenia,
                    Messages::Icon::Information);
    return;
  }
  if (!messages().askYesNo(QStringLiteral("Czy chcesz zatwierdzić wybrany dokument ?"), kTytulProgramu))
    return;
  // An approved document is no working copy to remove after printing.
  dokument_zmieniony(rodzaj, *nr);
  BankDocument().zatwierdz(*nr, static_cast<qint16>(rodzaj), static_cast<qint16>(ktoradata));
  if (odswiez_) odswiez_();
}

// With the mark on document 15 of kind 0, a call for 15 of kind 1 returns false and deletes
// nothing. The mark is dropped before the deletion, so one mark removes at most one document and a
// second print finds none.
bool DocumentListControl::usun_z_bufora(int nr_id_usun, int rodzaj) {
  // Only the document the mark names, of the kind printed, printed from the
  // screen that shows it, is removed.
  if (!usun_po_wydruku_dotyczy(rodzaj, nr_id_usun)) return false;
  porzuc_usun_po_wydruku();
  BankDocument().usun(nr_id_usun, static_cast<qint16>(rodzaj));
  return true;
}
