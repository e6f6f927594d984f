/*
 * Shows the cyclic document templates of one company, one kind at a time, with buttons to delete
 * and open them. The kind lives in the shared collective state, where showKind puts it and the
 * other methods read it. A DocumentListControl supplies the list and its model and handles
 * columns, deleting and opening; this window loads the rows in GetTitles. While the constructor
 * runs, zaladowany_ is false and holds back the refreshes that the dates and the kind box would
 * cause.
 */
#include "collective/CyclicDocumentsWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "collective/CollectiveState.h"
#include "contractors/ContractorChooser.h"
#include "domain/AppError.h"
#include "widgets/DateField.h"
#include "widgets/FixedWindow.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/Shell.h"
#include "widgets/TabOrder.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "widgets/WaitCursor.h"
#include "register/AccountPeriodPanel.h"
#include "register/DocumentListControl.h"
#include "register/DocumentListModel.h"
#include "register/OwnAccountFrame.h"
#include "register/RegisterRows.h"

namespace {


// A borderless italic total.
QLineEdit* suma(const char* nazwa, QWidget* rodzic) {
  auto* e = new QLineEdit(QStringLiteral("0,00"), rodzic);
  e->setObjectName(QLatin1String(nazwa));
  e->setFrame(false);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  QFont f = e->font();
  f.setItalic(true);
  e->setFont(f);
  e->setFixedWidth(90);
  QPalette p = e->palette();
  // The field takes the window's background colour, so that together with the missing frame it
  // reads as plain text.
  p.setColor(QPalette::Base, p.color(QPalette::Window));
  e->setPalette(p);
  return e;
}

QToolButton* przycisk_obrazkowy(const char* nazwa, const QIcon& ikona, const QString& podpowiedz,
                                QWidget* rodzic) {
  auto* b = new QToolButton(rodzic);
  b->setObjectName(QLatin1String(nazwa));
  b->setIcon(ikona);
  b->setToolTip(podpowiedz);
  return b;
}

QLabel* etykieta(const QString& tekst, QWidget* pole, QWidget* rodzic) {
  auto* l = new QLabel(tekst, rodzic);
  l->setBuddy(pole);
  return l;
}

}  // namespace

CyclicDocumentsWindow::CyclicDocumentsWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmZbiorowkaCykl"));
  setWindowTitle(QStringLiteral("Cykliczne"));
  // The shared state outlives the window, so a kind left from an earlier one is cleared to match
  // the first entry of the box.
  stan_zbiorczego().cykl_pzs = 0;

  // Both dates show today and the calendars the month of the start day.
  auto* gora = new AccountPeriodPanel(QStringLiteral("Płatnik"), this);
  companyFrame = gora->Ramka;
  fromDate = gora->fromDate;
  toDate = gora->toDate;
  showButton = gora->showButton;

  // The control gets GetTitles as its way to reload the list, and the view and model used below
  // both come from it.
  obsluga_ =
      std::make_unique<DocumentListControl>(DocumentListControl::kCykliczne, this, [this] { GetTitles(); });
  templateList = obsluga_->lista();
  model_ = obsluga_->model();

  kindBox = new QComboBox(this);
  kindBox->setObjectName(QStringLiteral("Combo1"));
  deleteButton = przycisk_obrazkowy("Command8", style()->standardIcon(QStyle::SP_TrashIcon),
                                QStringLiteral("Skasuj"), this);
  calculatorButton = przycisk_obrazkowy("Command7", ikona_paska(QStringLiteral("kalkulator")),
                                QStringLiteral("Kalkulator"), this);
  totalAllBox = suma("Text3", this);
  totalTickedBox = suma("Text4", this);
  // Starts from the palette suma has set, so only the text colour changes and the background
  // stays.
  QPalette czerwona = totalTickedBox->palette();
  czerwona.setColor(QPalette::Text, QColor(128, 0, 0));
  totalTickedBox->setPalette(czerwona);

  auto* rodzaj = new QHBoxLayout;
  rodzaj->addWidget(kindBox);
  rodzaj->addStretch(1);
  rodzaj->addWidget(deleteButton);
  rodzaj->addWidget(calculatorButton);

  auto* sumy = new QHBoxLayout;
  sumy->addStretch(1);
  sumy->addWidget(etykieta(QStringLiteral("Wszystkie"), totalAllBox, this));
  sumy->addWidget(totalAllBox);
  sumy->addSpacing(12);
  sumy->addWidget(etykieta(QStringLiteral("Zaznaczone"), totalTickedBox, this));
  sumy->addWidget(totalTickedBox);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->setSpacing(4);
  uklad->addWidget(gora);
  uklad->addLayout(rodzaj);
  uklad->addWidget(templateList, 1);
  uklad->addLayout(sumy);

  connect(companyFrame->pickButton, &QAbstractButton::clicked, this, &CyclicDocumentsWindow::chooseCompany);
  // Not held back by zaladowany_, unlike the dates: the default company set in the constructor has
  // to load the list.
  connect(companyFrame->idBox, &QLineEdit::textChanged, this, [this] { GetTitles(); });
  connect(showButton, &QPushButton::clicked, this, [this] { GetTitles(); });
  connect(templateList, &RowListView::doubleClicked, this, &CyclicDocumentsWindow::openTemplate);
  connect(deleteButton, &QToolButton::clicked, this, &CyclicDocumentsWindow::deleteTemplate);
  connect(calculatorButton, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });
  // The dates do not narrow the templates, but a change refreshes the list
  // once the window has loaded.
  for (DateField* d : {fromDate, toDate}) {
    connect(d->tekst, &QLineEdit::textChanged, this, [this] {
      if (zaladowany_) GetTitles();
    });
  }
  connect(kindBox, &QComboBox::currentIndexChanged, this, &CyclicDocumentsWindow::showKind);

  // The columns first: the default company lists its bank templates at once.
  inicjalizuj_liste();
  gora->pokaz_domyslna_firme();
  // The order of the entries is the kind number: 0 bank, 1 ZUS, 2 tax. Filling the empty box
  // selects entry 0 and so calls showKind, which returns early because zaladowany_ is still false;
  // the list is not loaded a second time.
  kindBox->addItems({QStringLiteral("Bankowe"), QStringLiteral("Zus"), QStringLiteral("Podatki")});
  zaladowany_ = true;
  // Tab runs as the boxes are read, whatever order they were made in.
  kolejnosc_czytania(this);
}

// Defined here, where DocumentListControl is a complete type, as the unique_ptr needs to delete
// it.
CyclicDocumentsWindow::~CyclicDocumentsWindow() = default;

void CyclicDocumentsWindow::otworz() {
  static QPointer<CyclicDocumentsWindow> otwarte;
  if (na_wierzch(otwarte)) return;
  otwarte = new CyclicDocumentsWindow;
  if (QMdiSubWindow* sub = pokaz_staly(otwarte, 7425, 5865)) sub->move(twipy(100), twipy(100));
}

void CyclicDocumentsWindow::przepisznas(const Contractor& firma) { companyFrame->przepisznas(firma); }

// Clears the model first, so each early return leaves an empty list instead of another company's
// rows. Returns true only when at least one template was loaded; no company, a failed read and an
// empty result all give false.
bool CyclicDocumentsWindow::GetTitles() {
  WaitCursor kursor;
  model_->wyczysc();
  bool ok = false;
  const qint32 id = companyFrame->idBox->text().toInt(&ok);
  // Without a company there is nothing to list.
  if (!ok) return false;
  try {
    model_->ustaw(szablony_firmy(stan_zbiorczego().cykl_pzs, id));
  } catch (const AppError&) {
    // A list that cannot be read stays empty.
    return false;
  }
  // A selection left from the former rows would otherwise point at templates the user did not
  // pick.
  templateList->clearSelection();
  return model_->rowCount() > 0;
}

void CyclicDocumentsWindow::inicjalizuj_liste() { obsluga_->MakeColumns(stan_zbiorczego().cykl_pzs); }

void CyclicDocumentsWindow::showKind(int indeks) {
  // Stored even while the window is loading, so that the state agrees with the box. After that the
  // columns are rebuilt before the rows, since both depend on the kind.
  stan_zbiorczego().cykl_pzs = indeks;
  if (!zaladowany_) return;
  inicjalizuj_liste();
  GetTitles();
}

void CyclicDocumentsWindow::chooseCompany() {
  // The guarded pointer covers a window closed before a company is chosen.
  choose_contractor(ContractorPurpose::CyclicCompany, [okno = QPointer(this)](const Contractor& k) {
    if (okno) okno->przepisznas(k);
  });
}

void CyclicDocumentsWindow::deleteTemplate() {
  // The control knows the selected row; only the kind is passed in.
  obsluga_->usun_zaznaczony_dokument_cykl(stan_zbiorczego().cykl_pzs);
}

void CyclicDocumentsWindow::openTemplate() {
  // The row index of the double click is not used; the control finds the current document itself.
  obsluga_->otworz_aktualny_dokument(stan_zbiorczego().cykl_pzs);
}
