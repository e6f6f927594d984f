/*
 * Lists the payments of one payer over a period and passes the ticked ones on to print or to a
 * bank file. A change of payer or date, or the show button, leads to GetTitles, which reads the
 * movements and refills the list. Printing goes through the shared collective state, which is
 * filled just before the print dialog opens. The export builds its own list of document references
 * instead.
 */
#include "collective/CollectiveOrderWindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bank/BankExportDialog.h"
#include "collective/CollectiveOrderLines.h"
#include "contractors/ContractorChooser.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/FixedWindow.h"
#include "widgets/Messages.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/Shell.h"
#include "storage/SqlText.h"
#include "domain/TextUtils.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "widgets/WaitCursor.h"
#include "printing/PrintDialog.h"
#include "printing/PrintJob.h"
#include "register/AccountPeriodPanel.h"
#include "register/MovementList.h"
#include "register/OwnAccountFrame.h"

namespace {

constexpr int kSzerokosci[4] = {1400, 1800, 3500, 4000};

}  // namespace

CollectiveOrderWindow::CollectiveOrderWindow(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("frmZbiorowka"));
  setWindowTitle(QStringLiteral("Zbiorcze polecenie przelewów"));
  setWindowIcon(ikona_paska(QStringLiteral("newzbior")));

  auto* gora = new AccountPeriodPanel(QStringLiteral("Płatnik"), this);
  // The panel creates these fields; the window only keeps pointers to them for its own use.
  Ramka = gora->Ramka;
  fromDate = gora->fromDate;
  toDate = gora->toDate;
  showButton = gora->showButton;

  Lista = new MovementList(false, kSzerokosci, this);
  Lista->setObjectName(QStringLiteral("Lista"));
  calculatorButton =
      przycisk_obrazkowy("Command7", QStringLiteral("kalkulator"), QStringLiteral("Kalkulator"), 36, this);
  printButton = przycisk_obrazkowy("Command3", QStringLiteral("drukuj"), QStringLiteral("Drukuj"), 44, this);
  eksport = new QPushButton(QStringLiteral("Eksport do banku…"), this);
  eksport->setObjectName(QStringLiteral("eksport"));
  eksport->setToolTip(QStringLiteral("Zaznaczone pozycje jako zlecenia w pliku banku"));
  Lista->wierszSum->addWidget(calculatorButton, 0, Qt::AlignBottom);
  Lista->wierszSum->addWidget(eksport, 0, Qt::AlignBottom);
  Lista->wierszSum->addWidget(printButton);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->setSpacing(4);
  uklad->addWidget(gora);
  uklad->addWidget(Lista, 1);

  connect(showButton, &QPushButton::clicked, this, &CollectiveOrderWindow::GetTitles);
  connect(Ramka->pickButton, &QAbstractButton::clicked, this, &CollectiveOrderWindow::choosePayer);
  connect(printButton, &QToolButton::clicked, this, &CollectiveOrderWindow::printOrder);
  connect(eksport, &QPushButton::clicked, this, &CollectiveOrderWindow::exportToBank);
  connect(calculatorButton, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });

  // From now on any change of a date or of the payer refreshes the list.
  connect(fromDate->tekst, &QLineEdit::textChanged, this, &CollectiveOrderWindow::GetTitles);
  connect(toDate->tekst, &QLineEdit::textChanged, this, &CollectiveOrderWindow::GetTitles);
  connect(Ramka->idBox, &QLineEdit::textChanged, this, &CollectiveOrderWindow::GetTitles);

  // Comes after the connections, so that the payer it puts in the frame reaches GetTitles and
  // fills the list.
  gora->pokaz_domyslna_firme();
}

void CollectiveOrderWindow::otworz() {
  // The pointer turns null by itself when the window is destroyed, so the next call opens a new
  // one; while the window lives it is only brought to the front.
  static QPointer<CollectiveOrderWindow> otwarte;
  if (na_wierzch(otwarte)) return;
  otwarte = new CollectiveOrderWindow;
  if (QMdiSubWindow* sub = pokaz_staly(otwarte, 7425, 5865)) sub->move(twipy(100), twipy(100));
}

void CollectiveOrderWindow::przepisznas(const Contractor& platnik) { Ramka->przepisznas(platnik); }

void CollectiveOrderWindow::GetTitles() {
  WaitCursor kursor;
  const QDate od = data_lub_zero(fromDate->tekst->text());
  const QDate do_ = data_lub_zero(toDate->tekst->text());
  // With the dates reversed the list keeps its former rows and the focus goes to the end date.
  // Equal dates pass as a period of one day.
  if (od > do_) {
    messages().show(QStringLiteral("zły zakres dat - popraw to"), kTytulProgramu, Messages::Icon::Warning);
    toDate->tekst->setFocus();
    return;
  }
  // Without a payer, or when the documents cannot be read, the list is
  // empty.
  std::vector<Movement> operacje;
  bool ok = false;
  // An empty or non-numeric box leaves ok false, which means no payer.
  const qint32 id = Ramka->idBox->text().trimmed().toInt(&ok);
  if (ok) {
    try {
      operacje = AccountMovements().obciazenia(id, DateRange{od, do_});
    } catch (const AppError&) {
      operacje.clear();
    }
  }
  // Called with an empty vector as well, so that the rows of a former payer do not stay on the
  // screen.
  Lista->wypelnij(operacje);
}

void CollectiveOrderWindow::choosePayer() {
  // The choice arrives through a callback, by which time this window may be gone; the guarded
  // pointer is null then and the choice is dropped.
  choose_contractor(ContractorPurpose::CollectivePayer, [ekran = QPointer(this)](const Contractor& k) {
    if (ekran) ekran->przepisznas(k);
  });
}

void CollectiveOrderWindow::printOrder() {
  // Must come before the dialog: the job below carries only the document kind, while the header
  // and lines are read from the shared state. The total is the text shown for the ticked rows, not
  // a new sum.
  wypelnij_dane_zbiorcze(Lista->zaznaczone(), Ramka->konto(), toDate->data(), Lista->Zaznaczone->text());
  PrintJob zadanie;
  zadanie.kind = DocumentKind::Collective;
  // The print dialog enables the screen again when it closes.
  setEnabled(false);
  PrintDialog::otworz(std::move(zadanie), {QPointer<QWidget>(this), {}, {}});
}

void CollectiveOrderWindow::exportToBank() {
  // Indexed by the movement's pzs, so the order matters: 0 is a transfer, 1 ZUS, 2 tax.
  static constexpr DocumentKind kRodzaje[] = {DocumentKind::Transfer, DocumentKind::Zus, DocumentKind::Tax};
  QList<StoredDocument> dokumenty;
  for (const Movement& o : Lista->zaznaczone()) {
    // The range check keeps the index inside the table; a row of another kind is left out of the
    // export.
    if (o.pzs >= 0 && o.pzs <= 2) dokumenty.append({kRodzaje[o.pzs], o.nr_id.toInt()});
  }
  eksportuj_do_banku(stan().baza_danych, dokumenty, this);
}
