/*
 * Lets the user browse, add and delete currencies in two modes that share one pair of boxes. While
 * browsing, the selected row is read again from the table into read-only boxes, and its number is
 * kept in pokazany_nr_id_, which is what a deletion acts on. nowy() makes the boxes editable and
 * locks the list and the delete button; a successful zapisz() goes back to browsing through
 * stan_przegladania(). After a save or a deletion the list is filled afresh from the table instead
 * of being patched.
 */
#include "bank/CurrenciesWindow.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "domain/AppError.h"
#include "widgets/ErrorBox.h"
#include "widgets/Messages.h"
#include "widgets/ScreenRegistry.h"
#include "domain/TextUtils.h"

namespace {

// Serves as the window's object name and as the source passed to pokaz_blad().
const QString kKlasa = QStringLiteral("frmWaluty");

// Twips to pixels at the screen's 96 dots per inch.
constexpr int piksele(int twipy) { return twipy / 15; }

// Follows the order of the texts that wypelnij_liste() gives an item. The third column is hidden
// and carries the row's number back to pokaz_wybrana().
enum Column { kSymbol = 0, kNazwa = 1, kNrId = 2 };

QToolButton* przycisk(QStyle::StandardPixmap obrazek, const QString& podpowiedz, const QString& nazwa,
                      QWidget* rodzic) {
  auto* b = new QToolButton(rodzic);
  b->setObjectName(nazwa);
  b->setIcon(rodzic->style()->standardIcon(obrazek));
  b->setIconSize(QSize(24, 24));
  b->setToolTip(podpowiedz);
  b->setAutoRaise(false);
  b->setFixedSize(40, 40);
  return b;
}

}  // namespace

// Both boxes are checked before returning, so a user who left both empty gets the two complaints
// in one message.
QString sprawdz_walute(const QString& symbol, const QString& nazwa) {
  QString komunikat;
  if (symbol.isEmpty()) utylity().AddToMsg(komunikat, QStringLiteral("Brak symbolu"));
  if (nazwa.isEmpty()) utylity().AddToMsg(komunikat, QStringLiteral("Brak nazwy"));
  return komunikat;
}

CurrenciesWindow::CurrenciesWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(kKlasa);
  setWindowTitle(QStringLiteral("Słownik - waluty"));

  rowList = new QTreeWidget(this);
  rowList->setObjectName(QStringLiteral("LvwDB"));
  rowList->setRootIsDecorated(false);
  rowList->setAllColumnsShowFocus(true);
  rowList->setSelectionMode(QAbstractItemView::SingleSelection);
  rowList->setHeaderLabels({QStringLiteral("Symbol"), QStringLiteral("Nazwa"), QStringLiteral("Nr ID")});
  rowList->header()->setStretchLastSection(false);
  rowList->setColumnWidth(kSymbol, piksele(1000));
  rowList->setColumnWidth(kNazwa, piksele(3200));
  // The name takes whatever room the list has beyond its set width.
  rowList->header()->setSectionResizeMode(kNazwa, QHeaderView::Stretch);
  rowList->setColumnHidden(kNrId, true);

  symbol_ = new QLineEdit(this);
  symbol_->setObjectName(QStringLiteral("Text1_0"));
  // The limit also applies to setText(): a stored symbol longer than three characters shows only
  // its first three.
  symbol_->setMaxLength(3);
  symbol_->setFixedWidth(60);
  nazwa_ = new QLineEdit(this);
  nazwa_->setObjectName(QStringLiteral("Text1_1"));

  nowy_ = przycisk(QStyle::SP_FileIcon, QStringLiteral("Nowy"), QStringLiteral("Command1"), this);
  zapisz_ = przycisk(QStyle::SP_DialogSaveButton, QStringLiteral("Zapisz"), QStringLiteral("Command4"), this);
  usun_ = przycisk(QStyle::SP_TrashIcon, QStringLiteral("Usuń"), QStringLiteral("Command3"), this);

  auto* przyciski = new QVBoxLayout;
  przyciski->addWidget(nowy_);
  przyciski->addWidget(zapisz_);
  przyciski->addWidget(usun_);
  przyciski->addStretch();

  auto* pola = new QHBoxLayout;
  auto* etykietaSymbolu = new QLabel(QStringLiteral("Symbol"), this);
  etykietaSymbolu->setBuddy(symbol_);
  auto* etykietaNazwy = new QLabel(QStringLiteral("Nazwa"), this);
  etykietaNazwy->setBuddy(nazwa_);
  pola->addWidget(etykietaSymbolu);
  pola->addWidget(symbol_);
  pola->addSpacing(8);
  pola->addWidget(etykietaNazwy);
  pola->addWidget(nazwa_, 1);

  auto* uklad = new QGridLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->addWidget(rowList, 0, 0);
  uklad->addLayout(przyciski, 0, 1);
  uklad->addLayout(pola, 1, 0, 1, 2);

  // The window's outer size is 6405 x 3435 twips; the frame takes the rest.
  setFixedSize(piksele(6405) - 8, piksele(3435) - 30);

  // Both signals are needed: the selection signal covers the keyboard, while a click on the row
  // already selected changes no selection and only itemClicked reads it again.
  connect(rowList, &QTreeWidget::itemClicked, this, &CurrenciesWindow::pokaz_wybrana);
  connect(rowList, &QTreeWidget::itemSelectionChanged, this, &CurrenciesWindow::pokaz_wybrana);
  connect(nowy_, &QToolButton::clicked, this, &CurrenciesWindow::nowy);
  connect(zapisz_, &QToolButton::clicked, this, &CurrenciesWindow::zapisz);
  connect(usun_, &QToolButton::clicked, this, &CurrenciesWindow::usun);

  stan_przegladania();
  wypelnij_liste();
}

void CurrenciesWindow::otworz() {
  // Turns null by itself when the window is destroyed, so the next call builds a new one instead
  // of using a dead pointer.
  static QPointer<CurrenciesWindow> otwarte;
  if (otwarte) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(otwarte->parentWidget())) {
      sub->mdiArea()->setActiveSubWindow(sub);
    } else {
      otwarte->activateWindow();
    }
    return;
  }
  otwarte = new CurrenciesWindow;
  if (QMdiSubWindow* sub = ekrany::pokaz_w_oknie(otwarte)) {
    // A fixed tool window in the top left corner of the frame.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->move(0, 0);
    // setWindowFlags() hides the widget, so it has to be shown again.
    sub->show();
  }
}

// Clearing the list leaves the boxes and pokazany_nr_id_ as they were; the callers that reload
// after a change reset them themselves. A table that cannot be read gives an empty list here,
// without a message.
void CurrenciesWindow::wypelnij_liste() {
  rowList->clear();
  for (const Currency& w : waluty_.edytuj_waluty()) {
    rowList->addTopLevelItem(new QTreeWidgetItem({w.symbol, w.nazwa, QString::number(w.nr_id)}));
  }
}

void CurrenciesWindow::ustaw_pola_edycji(bool edycja) {
  for (QLineEdit* pole : {symbol_, nazwa_}) {
    pole->clear();
    pole->setReadOnly(!edycja);
    QPalette p = pole->palette();
    // The colours come from the window's palette, not the box's own, because the box's Base was
    // overwritten at the previous switch. Read-only boxes take the window's background.
    p.setColor(QPalette::Base, edycja ? palette().color(QPalette::Base) : palette().color(QPalette::Window));
    pole->setPalette(p);
  }
}

// Used at opening and after a successful save. It also empties both boxes, through
// ustaw_pola_edycji().
void CurrenciesWindow::stan_przegladania() {
  nowy_->setEnabled(true);
  usun_->setEnabled(true);
  zapisz_->setEnabled(false);
  ustaw_pola_edycji(false);
  rowList->setEnabled(true);
}

void CurrenciesWindow::pokaz_wybrana() {
  QTreeWidgetItem* item = rowList->currentItem();
  // A deselection arrives here too, with a current item that is no longer selected; the boxes then
  // keep their contents. The disabled list is skipped so that a new entry being typed is not
  // overwritten.
  if (!item || !item->isSelected() || !rowList->isEnabled()) return;
  std::optional<Currency> w;
  try {
    w = waluty_.edytuj_wybrany(item->text(kNrId).toInt());
  } catch (const AppError& e) {
    // The boxes and pokazany_nr_id_ stay untouched, so they still describe the same row.
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("pokaz_wybrana"));
    return;
  }
  // When the row has been deleted meanwhile there is no value: the boxes and the number are
  // emptied together, and usun() then has nothing to act on.
  symbol_->setText(w ? w->symbol : QString());
  nazwa_->setText(w ? w->nazwa : QString());
  pokazany_nr_id_ = w ? QString::number(w->nr_id) : QString();
}

void CurrenciesWindow::nowy() {
  // The list is locked before the boxes are emptied for typing, as pokaz_wybrana() ignores a
  // disabled list.
  rowList->setEnabled(false);
  ustaw_pola_edycji(true);
  nowy_->setEnabled(false);
  usun_->setEnabled(false);
  zapisz_->setEnabled(true);
  symbol_->setFocus();
}

void CurrenciesWindow::zapisz() {
  const QString komunikat = sprawdz_walute(symbol_->text(), nazwa_->text());
  if (!komunikat.isEmpty()) {
    messages().show(komunikat, QStringLiteral("Złe dane"), Messages::Icon::Warning);
    return;
  }
  waluty_.symbol = symbol_->text();
  waluty_.nazwa = nazwa_->text();
  try {
    waluty_.zapisz_waluty();
  } catch (const AppError& e) {
    // The new currency stays in the boxes, to be stored again.
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("zapisz"));
    return;
  }
  wypelnij_liste();
  // The number of the row shown before nowy() is still held here. It must go before the delete
  // button is enabled again, or that button would act on a row no longer shown.
  pokazany_nr_id_.clear();
  stan_przegladania();
}

void CurrenciesWindow::usun() {
  if (pokazany_nr_id_.isEmpty()) return;
  if (messages().askYesNo(QStringLiteral("Czy na pewno chcesz usunąć aktualną walutę  ??? "),
                          QStringLiteral("Usuwanie pracownika"))) {
    waluty_.usun(pokazany_nr_id_.toInt());
  }
  // Runs after either answer, so refusing also empties the boxes. waluty_.usun() hides its errors:
  // a row that could not be deleted simply appears in the list again.
  wypelnij_liste();
  symbol_->clear();
  nazwa_->clear();
  pokazany_nr_id_.clear();
}
