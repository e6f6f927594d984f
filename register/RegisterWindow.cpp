/*
 * Builds the register window and turns its toolbars, kind box and group tree into calls on
 * DocumentListControl, which supplies the list and its model. Choosing a kind stores it in the
 * shared RegisterState, forgets the group, and rebuilds the columns and the tree; choosing a group
 * stores its number and refills the list. Later commands and refills work from this remembered
 * pair. Printing goes through dialogs that stay open after the call returns, so what they need is
 * copied into a callback or left in RegisterState. In the constructor the controls must exist
 * before they are connected, and the kind box is filled last.
 */
#include "register/RegisterWindow.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include "bank/BankExportDialog.h"
#include "storage/AppState.h"
#include "widgets/FixedWindow.h"
#include "widgets/ListExport.h"
#include "widgets/Messages.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "printing/PrintDialog.h"
#include "printing/PrintJob.h"
#include "printing/SystemPrintService.h"
#include "register/AfterPrintMark.h"
#include "register/BatchPrint.h"
#include "register/DocumentListModel.h"
#include "register/RegisterGroups.h"
#include "register/RegisterState.h"

namespace {

// A guarded pointer turns null by itself when the window is destroyed, so the destructor has
// nothing to clear. A window created later takes the place of an earlier one.
QPointer<RegisterWindow>& otwarty_rejestr() {
  static QPointer<RegisterWindow> r;
  return r;
}

// The share of the width that the tree takes.
constexpr double kPodzial = 0.25;

}  // namespace

RegisterWindow::RegisterWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmAktualne"));
  setWindowTitle(QStringLiteral("Dokumenty Aktualne"));
  setMinimumSize(480, 320);
  otwarty_rejestr() = this;
  // Called anew for each print dialog; as a public field it can be given another service before
  // printing.
  drukarki = []() -> PrintService& { return drukarki_systemu(); };

  groupTree = new QTreeWidget(this);
  groupTree->setObjectName(QStringLiteral("TreeView1"));
  groupTree->setHeaderHidden(true);
  groupTree->setColumnCount(1);

  statusLine = new QStatusBar(this);
  statusLine->setSizeGripEnabled(false);

  // The callback goes through obsluga_, which is still null while the control is being
  // constructed, so it may run only after this assignment.
  obsluga_ =
      std::make_unique<DocumentListControl>(DocumentListControl::kRejestr, this, [this] { odswiez_lvw(); });
  rowList = obsluga_->lista();
  model_ = obsluga_->model();
  zbuduj_paski();

  connect(groupTree, &QTreeWidget::currentItemChanged, this, &RegisterWindow::showGroup);
  connect(rowList, &RowListView::doubleClicked, this, [this] { editDocument(); });
  // Connected before the items are added: the first item moves the index of the empty box from -1
  // to 0, which runs showKind(0) and so prepares the columns and the tree.
  connect(kindBox, &QComboBox::currentIndexChanged, this, &RegisterWindow::showKind);
  // The count follows resets of the model, so a refill that resets it needs no separate call to
  // update the status bar.
  connect(model_, &QAbstractItemModel::modelReset, this, &RegisterWindow::pokaz_liczbe);

  // Loading chooses "Bankowe" like every choice in the kind box.
  kindBox->addItems({QStringLiteral("Bankowe"), QStringLiteral("Zus"), QStringLiteral("Podatki")});
  resize(800, 500);
}

RegisterWindow::~RegisterWindow() = default;

void RegisterWindow::zbuduj_paski() {
  QStyle* s = style();
  commandToolbar = new QToolBar(this);
  commandToolbar->setObjectName(QStringLiteral("Toolbar1"));
  commandToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  commandToolbar->setIconSize(QSize(16, 16));
  // The key becomes the object name and the hint serves as both button text and tooltip. The key
  // "usun" occurs on both toolbars, so a search by name has to start from the right toolbar.
  const auto przycisk = [this](QToolBar* pasek, const QString& klucz, const QIcon& ikona,
                               const QString& podpowiedz) {
    QAction* a = pasek->addAction(ikona, podpowiedz);
    a->setObjectName(klucz);
    a->setToolTip(podpowiedz);
    return a;
  };
  // "Nowy Dokument" is offered but does nothing: new documents come from
  // the main window's keys.
  nowy = przycisk(commandToolbar, QStringLiteral("nowy"), s->standardIcon(QStyle::SP_FileIcon),
                  QStringLiteral("Nowy Dokument"));
  edytuj = przycisk(commandToolbar, QStringLiteral("edytuj"), s->standardIcon(QStyle::SP_FileDialogContentsView),
                    QStringLiteral("Edycja"));
  usun = przycisk(commandToolbar, QStringLiteral("usun"), s->standardIcon(QStyle::SP_TrashIcon),
                  QStringLiteral("Usuń"));
  connect(edytuj, &QAction::triggered, this, &RegisterWindow::editDocument);
  connect(usun, &QAction::triggered, this, &RegisterWindow::deleteDocument);

  // "zatwierdz" itself does nothing; its two drop-down items approve.
  auto* menu = new QMenu(this);
  DataWystaw = menu->addAction(QStringLiteral("Zatwierdź: data wystawienia"));
  DataWystaw->setObjectName(QStringLiteral("DataWystaw"));
  DataAkt = menu->addAction(QStringLiteral("Zatwierdź: aktualna data"));
  DataAkt->setObjectName(QStringLiteral("DataAkt"));
  connect(DataWystaw, &QAction::triggered, this, [this] { approveDocuments(0); });
  connect(DataAkt, &QAction::triggered, this, [this] { approveDocuments(1); });
  zatwierdz = new QToolButton(commandToolbar);
  zatwierdz->setObjectName(QStringLiteral("zatwierdz"));
  zatwierdz->setIcon(s->standardIcon(QStyle::SP_DialogApplyButton));
  zatwierdz->setText(QStringLiteral("Zatwierdź"));
  zatwierdz->setToolTip(QStringLiteral("Zatwierdź"));
  zatwierdz->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // A click opens the choice of the date; the button has no action of its own.
  zatwierdz->setPopupMode(QToolButton::InstantPopup);
  zatwierdz->setMenu(menu);
  commandToolbar->addWidget(zatwierdz);

  eksport = przycisk(commandToolbar, QStringLiteral("eksport"), s->standardIcon(QStyle::SP_DialogSaveButton),
                     QStringLiteral("Eksport do banku…"));
  connect(eksport, &QAction::triggered, this, &RegisterWindow::exportToBank);
  drukuj = przycisk(commandToolbar, QStringLiteral("drukuj"), s->standardIcon(QStyle::SP_FileDialogDetailedView),
                    QStringLiteral("Drukuj zaznaczone"));
  connect(drukuj, &QAction::triggered, this, [this] { printSelected(); });
  drukujListe = przycisk(commandToolbar, QStringLiteral("drukujListe"),
                         s->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("Drukuj listę"));
  connect(drukujListe, &QAction::triggered, this, [this] { printList(); });
  eksportCsv = przycisk(commandToolbar, QStringLiteral("eksportCsv"),
                        s->standardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Eksport CSV…"));
  connect(eksportCsv, &QAction::triggered, this, [this] {
    QStringList naglowek;
    std::vector<QStringList> wiersze;
    // The CSV gets its headings and rows from the list view, not from a separate read by group.
    wiersze_widoku(*rowList, &naglowek, &wiersze);
    eksportuj_csv(this, QStringLiteral("dokumenty.csv"), naglowek, wiersze);
  });

  commandToolbar->addSeparator();
  kindBox = new QComboBox(commandToolbar);
  kindBox->setObjectName(QStringLiteral("Combo1"));
  kindBox->setMinimumContentsLength(10);
  commandToolbar->addWidget(kindBox);

  groupToolbar = new QToolBar(this);
  groupToolbar->setObjectName(QStringLiteral("Toolbar2"));
  groupToolbar->setIconSize(QSize(16, 16));
  usunDrzewo = przycisk(groupToolbar, QStringLiteral("usun"), s->standardIcon(QStyle::SP_BrowserReload),
                        QStringLiteral("Odśwież grupy"));
  connect(usunDrzewo, &QAction::triggered, this, &RegisterWindow::przebuduj_drzewo);
}

void RegisterWindow::otworz() {
  if (na_wierzch(otwarty())) return;
  auto* r = new RegisterWindow;
  if (QMdiSubWindow* sub = ekrany::pokaz_w_oknie(r)) sub->showMaximized();
}

RegisterWindow* RegisterWindow::otwarty() { return otwarty_rejestr().data(); }

void RegisterWindow::showKind(int indeks) {
  stan_rejestru().rejestr_pzs = indeks;
  zmiana_rodzaju_rejestru(indeks);
  // The tree is rebuilt below with no current node, so the group goes back to 0 to agree with it.
  // The columns are made for the new kind before a group can be chosen.
  wybrana_grupa_ = 0;
  obsluga_->MakeColumns(indeks);
  przebuduj_drzewo();
}

void RegisterWindow::exportToBank() {
  // Indexed by the position in the kind box, so the order must match the items added in the
  // constructor: index 1, "Zus", gives DocumentKind::Zus.
  static constexpr DocumentKind kRodzaje[] = {DocumentKind::Transfer, DocumentKind::Zus, DocumentKind::Tax};
  // The box has index -1 when nothing is chosen; the clamp turns that into 0, bank transfers, and
  // keeps the array index in range.
  const int rodzaj = std::clamp(kindBox->currentIndex(), 0, 2);
  QList<StoredDocument> dokumenty;
  for (const qint32 nr : obsluga_->zaznaczone()) dokumenty.append({kRodzaje[rodzaj], nr});
  // An empty selection is passed on as well, unlike in printSelected, which stops there.
  eksportuj_z_rejestru(stan().baza_danych, dokumenty, this);
  odswiez_lvw();
}

PrintDialog* RegisterWindow::printSelected() {
  QList<RegisterDocument> dokumenty;
  const int rodzaj = std::clamp(kindBox->currentIndex(), 0, 2);
  for (const qint32 nr : obsluga_->zaznaczone()) dokumenty.append({rodzaj, nr});
  if (dokumenty.isEmpty()) {
    messages().show(QStringLiteral("Zaznacz dokumenty do wydruku."), kTytulProgramu,
                    Messages::Icon::Information);
    return nullptr;
  }
  // The dialog belongs to the main window rather than to the register, so closing the register
  // does not destroy it.
  QWidget* glowne = ekrany::obszar() ? ekrany::obszar()->window() : nullptr;
  auto* dialog = new PrintDialog(drukarki(), PrintJob{}, {}, glowne);
  // The dialog deletes itself when closed, so the returned pointer must not be kept beyond that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The documents are captured by value, so a selection changed while the dialog is open does not
  // alter the run. The guarded pointer covers a register closed before the run ends: the documents
  // still print and the refill is skipped.
  dialog->ustaw_serie([dokumenty, okno = QPointer<RegisterWindow>(this)](const PrintPass& p, int przebiegi) {
    drukuj_serie(dokumenty, p, przebiegi);
    if (okno) okno->odswiez_lvw();
  });
  dialog->show();
  return dialog;
}

PrintDialog* RegisterWindow::printList() {
  if (model_->rowCount() == 0) {
    messages().show(QStringLiteral("Na liście nie ma dokumentów do wydruku."), kTytulProgramu,
                    Messages::Icon::Information);
    return nullptr;
  }
  RegisterState& r = stan_rejestru();
  // Kept apart from rejestr_pzs, so switching the register to another kind while the dialog is
  // open does not change the heads or the reading of the rows.
  r.rodzaj_listy = std::clamp(kindBox->currentIndex(), 0, 2);
  // Describes what to read rather than holding the rows, and has to be set before the dialog is
  // shown, as the printout reads it while drawing. The state is shared, so it holds the list asked
  // for last.
  r.lista_do_wydruku = DocumentListControl::dokumenty_grupy(wybrana_grupa_, r.rodzaj_listy);
  // After the tree has been rebuilt there is no current node, though the list may still show its
  // group; the printed title is then empty.
  r.tytul_listy = groupTree->currentItem() ? groupTree->currentItem()->text(0) : QString();
  PrintJob zadanie;
  zadanie.kind = DocumentKind::RegisterList;
  QWidget* glowne = ekrany::obszar() ? ekrany::obszar()->window() : nullptr;
  auto* dialog = new PrintDialog(drukarki(), std::move(zadanie), {}, glowne);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  return dialog;
}

void RegisterWindow::przebuduj_drzewo() {
  // Clearing the tree changes no group: the list stays as it is.
  const QSignalBlocker cisza(groupTree);
  // Filling replaces the nodes, and without the blocker a change of the current one would run
  // showGroup. wybrana_grupa_ is left alone, so a later refill still reads the same group.
  DocumentListControl::wypelnij_drzewo2_robocze(groupTree);
  groupTree->setCurrentItem(nullptr);
  groupTree->clearSelection();
}

void RegisterWindow::showGroup(QTreeWidgetItem* wezel, QTreeWidgetItem* poprzedni) {
  // Done before the null check, so the node being left gets its closed icon even when no other
  // takes its place.
  if (poprzedni) poprzedni->setIcon(0, ikona_paska(QStringLiteral("close")));
  if (!wezel) return;
  wezel->setIcon(0, ikona_paska(QStringLiteral("open")));
  // Stored for headings too, so the number follows the tree's current node and not necessarily
  // what the list shows.
  wybrana_grupa_ = grupa_z_klucza(wezel->data(0, Qt::UserRole).toString());
  // The headings leave the list as it was.
  if (wybrana_grupa_ == 1 || wybrana_grupa_ == 9) return;
  obsluga_->GetTitles(wybrana_grupa_, stan_rejestru().rejestr_pzs);
}

// Takes no arguments because group and kind are remembered; the callback after a print run and the
// removal of printed working copies can call it without knowing what is shown.
void RegisterWindow::odswiez_lvw() { obsluga_->GetTitles(wybrana_grupa_, stan_rejestru().rejestr_pzs); }

void RegisterWindow::editDocument() {
  obsluga_->otworz_aktualny_dokument(stan_rejestru().rejestr_pzs, wybrana_grupa_);
}

void RegisterWindow::deleteDocument() { obsluga_->usun_zaznaczony_dokument(stan_rejestru().rejestr_pzs); }

void RegisterWindow::approveDocuments(int ktoradata) {
  obsluga_->zatwierdz_zaznaczony_dokument(stan_rejestru().rejestr_pzs, ktoradata);
}

void RegisterWindow::pokaz_liczbe() {
  // An empty list clears the line instead of showing a count of zero.
  statusLine->showMessage(model_->rowCount() > 0 ? QStringLiteral("Dokumentów: %1").arg(model_->rowCount())
                                                 : QString());
}

void RegisterWindow::resizeEvent(QResizeEvent* ev) {
  QWidget::resizeEvent(ev);
  // Twips as the window's design gives them: the tree takes a quarter of
  // the width under its small toolbar, the list the rest under the main
  // toolbar, the status bar the bottom.
  const int pasek = statusLine->sizeHint().height();
  statusLine->setGeometry(0, height() - pasek, width(), pasek);
  const int W = width() - twipy(15);
  // What remains after the toolbar strip, the status bar and a small gap at the bottom.
  const int H = height() - twipy(550) - pasek - twipy(45);
  // A window too small for the margins leaves the tree, the list and the toolbars where they were,
  // as negative sizes make no sense.
  if (W < 0 || H < 0) return;
  // The fraction is cut off and the list gets the rest: a W of 801 gives the tree 200, and the
  // list 601 less the gap between them.
  const int drzewo = static_cast<int>(W * kPodzial);
  const int gora = twipy(550);
  const int paski = twipy(480);
  groupTree->setGeometry(twipy(3), gora, drzewo, H);
  rowList->setGeometry(drzewo + twipy(6) + twipy(3), gora, W - drzewo - twipy(6), H);
  groupToolbar->setGeometry(twipy(3), 0, drzewo, paski);
  commandToolbar->setGeometry(drzewo + twipy(15), 0, W - drzewo - twipy(15), paski);
}
