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

constexpr int kTrybFirmy = 12;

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
  stan_zbiorczego().cykl_pzs = 0;

  // Both dates show today and the calendars the month of the start day.
  auto* gora = new PanelKontaIOkresu(QStringLiteral("Płatnik"), this);
  Frame1 = gora->Ramka;
  Text7 = gora->Text7;
  Text5 = gora->Text5;
  Command2 = gora->Command2;

  obsluga_ =
      std::make_unique<DocumentListControl>(DocumentListControl::kCykliczne, this, [this] { GetTitles(); });
  LvwDB = obsluga_->lista();
  model_ = obsluga_->model();

  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Command8 = przycisk_obrazkowy("Command8", style()->standardIcon(QStyle::SP_TrashIcon),
                                QStringLiteral("Skasuj"), this);
  Command7 = przycisk_obrazkowy("Command7", ikona_paska(QStringLiteral("kalkulator")),
                                QStringLiteral("Kalkulator"), this);
  Text3 = suma("Text3", this);
  Text4 = suma("Text4", this);
  QPalette czerwona = Text4->palette();
  czerwona.setColor(QPalette::Text, QColor(128, 0, 0));
  Text4->setPalette(czerwona);

  auto* rodzaj = new QHBoxLayout;
  rodzaj->addWidget(Combo1);
  rodzaj->addStretch(1);
  rodzaj->addWidget(Command8);
  rodzaj->addWidget(Command7);

  auto* sumy = new QHBoxLayout;
  sumy->addStretch(1);
  sumy->addWidget(etykieta(QStringLiteral("Wszystkie"), Text3, this));
  sumy->addWidget(Text3);
  sumy->addSpacing(12);
  sumy->addWidget(etykieta(QStringLiteral("Zaznaczone"), Text4, this));
  sumy->addWidget(Text4);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->setSpacing(4);
  uklad->addWidget(gora);
  uklad->addLayout(rodzaj);
  uklad->addWidget(LvwDB, 1);
  uklad->addLayout(sumy);

  connect(Frame1->Command1, &QAbstractButton::clicked, this, &CyclicDocumentsWindow::Command1_Click);
  connect(Frame1->Text1, &QLineEdit::textChanged, this, [this] { GetTitles(); });
  connect(Command2, &QPushButton::clicked, this, [this] { GetTitles(); });
  connect(LvwDB, &WidokListy::doubleClicked, this, &CyclicDocumentsWindow::LvwDB_DblClick);
  connect(Command8, &QToolButton::clicked, this, &CyclicDocumentsWindow::Command8_Click);
  connect(Command7, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });
  // The dates do not narrow the templates, but a change refreshes the list
  // once the window has loaded.
  for (PoleDaty* d : {Text7, Text5}) {
    connect(d->tekst, &QLineEdit::textChanged, this, [this] {
      if (zaladowany_) GetTitles();
    });
  }
  connect(Combo1, &QComboBox::currentIndexChanged, this, &CyclicDocumentsWindow::Combo1_Click);

  ekrany::zarejestruj_odbiorce(kTrybFirmy, [okno = QPointer(this)] {
    if (okno) okno->przepisznas();
  });
  // The columns first: the default company lists its bank templates at once.
  inicjalizuj_liste();
  gora->pokaz_domyslna_firme(kTrybFirmy);
  Combo1->addItems({QStringLiteral("Bankowe"), QStringLiteral("Zus"), QStringLiteral("Podatki")});
  zaladowany_ = true;
  // Tab runs as the boxes are read, whatever order they were made in.
  kolejnosc_czytania(this);
}

CyclicDocumentsWindow::~CyclicDocumentsWindow() = default;

void CyclicDocumentsWindow::otworz() {
  static QPointer<CyclicDocumentsWindow> otwarte;
  if (na_wierzch(otwarte)) return;
  otwarte = new CyclicDocumentsWindow;
  if (QMdiSubWindow* sub = pokaz_staly(otwarte, 7425, 5865)) sub->move(twipy(100), twipy(100));
}

void CyclicDocumentsWindow::przepisznas() { Frame1->przepisznas(); }

bool CyclicDocumentsWindow::GetTitles() {
  KursorOczekiwania kursor;
  model_->wyczysc();
  bool ok = false;
  const qint32 id = Frame1->Text1->text().toInt(&ok);
  // Without a company there is nothing to list.
  if (!ok) return false;
  try {
    model_->ustaw(szablony_firmy(stan_zbiorczego().cykl_pzs, id));
  } catch (const AppError&) {
    // A list that cannot be read stays empty.
    return false;
  }
  LvwDB->clearSelection();
  return model_->rowCount() > 0;
}

void CyclicDocumentsWindow::inicjalizuj_liste() { obsluga_->MakeColumns(stan_zbiorczego().cykl_pzs); }

void CyclicDocumentsWindow::Combo1_Click(int indeks) {
  stan_zbiorczego().cykl_pzs = indeks;
  if (!zaladowany_) return;
  inicjalizuj_liste();
  GetTitles();
}

void CyclicDocumentsWindow::Command1_Click() {
  ekrany::zarejestruj_odbiorce(kTrybFirmy, [okno = QPointer(this)] {
    if (okno) okno->przepisznas();
  });
  ekrany::otworz_kartoteke(kTrybFirmy, true);
}

void CyclicDocumentsWindow::Command8_Click() {
  obsluga_->usun_zaznaczony_dokument_cykl(stan_zbiorczego().cykl_pzs);
}

void CyclicDocumentsWindow::LvwDB_DblClick() {
  obsluga_->otworz_aktualny_dokument(stan_zbiorczego().cykl_pzs);
}
