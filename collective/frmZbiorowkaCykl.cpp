#include "collective/frmZbiorowkaCykl.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "collective/PayerFrame.h"
#include "contractors/ContractorRecord.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/ScreenRegistry.h"
#include "core/Shell.h"
#include "core/ToolbarIcons.h"
#include "core/Twips.h"
#include "register/DocumentListModel.h"
#include "register/RegisterRows.h"
#include "register/clsObslugaTree.h"

namespace {

constexpr int kTrybFirmy = 12;

QPointer<frmZbiorowkaCykl>& otwarte_okno() {
  static QPointer<frmZbiorowkaCykl> o;
  return o;
}

QString data_krotka(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// The hourglass for the length of a refresh.
struct KursorOczekiwania {
  KursorOczekiwania() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~KursorOczekiwania() { QApplication::restoreOverrideCursor(); }
};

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
  b->setAutoRaise(false);
  return b;
}

}  // namespace

frmZbiorowkaCykl::frmZbiorowkaCykl(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmZbiorowkaCykl"));
  setWindowTitle(QStringLiteral("Cykliczne"));
  zbuduj();
  // The design's size, or what the controls need in the system's fonts.
  setFixedSize(sizeHint().expandedTo(QSize(twipy(7425), twipy(5865))));
  form_load();
}

frmZbiorowkaCykl::~frmZbiorowkaCykl() = default;

void frmZbiorowkaCykl::zbuduj() {
  Frame1 = new RamkaPlatnika(this);
  connect(Frame1->Command1, &QToolButton::clicked, this, &frmZbiorowkaCykl::Command1_Click);
  connect(Frame1->Text1, &QLineEdit::textChanged, this, [this] { GetTitles(); });

  const QIcon kalendarz = ikona_paska(QStringLiteral("kalendarz"));
  Text7 = new QLineEdit(this);
  Text7->setObjectName(QStringLiteral("Text7"));
  Command4 = przycisk_obrazkowy("Command4", kalendarz, QStringLiteral("Wybierz datę"), this);
  Text5 = new QLineEdit(this);
  Text5->setObjectName(QStringLiteral("Text5"));
  Text5->setReadOnly(true);
  Command6 = przycisk_obrazkowy("Command6", kalendarz, QStringLiteral("Wybierz datę"), this);
  for (QLineEdit* e : {Text7, Text5}) {
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
  }
  Command2 = new QPushButton(QStringLiteral("Pokaż !"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  obsluga_ = std::make_unique<clsObslugaTree>(clsObslugaTree::kCykliczne, this, [this] { GetTitles(); });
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

  // Dates: "OD" and "DO" with their calendars.
  auto* daty = new QGridLayout;
  daty->setHorizontalSpacing(4);
  const auto etykieta = [this](const QString& tekst, QWidget* pole) {
    auto* l = new QLabel(tekst, this);
    l->setBuddy(pole);
    return l;
  };
  daty->addWidget(etykieta(QStringLiteral("OD"), Text7), 0, 0);
  daty->addWidget(Text7, 0, 1);
  daty->addWidget(Command4, 0, 2);
  daty->addWidget(etykieta(QStringLiteral("DO"), Text5), 1, 0);
  daty->addWidget(Text5, 1, 1);
  daty->addWidget(Command6, 1, 2);
  daty->addWidget(Command2, 2, 0, 1, 3);
  daty->setRowStretch(3, 1);

  auto* gora = new QHBoxLayout;
  gora->addWidget(Frame1, 1);
  gora->addLayout(daty);

  auto* rodzaj = new QHBoxLayout;
  rodzaj->addWidget(Combo1);
  rodzaj->addStretch(1);
  rodzaj->addWidget(Command8);
  rodzaj->addWidget(Command7);

  auto* sumy = new QHBoxLayout;
  sumy->addStretch(1);
  sumy->addWidget(etykieta(QStringLiteral("Wszystkie"), Text3));
  sumy->addWidget(Text3);
  sumy->addSpacing(12);
  sumy->addWidget(etykieta(QStringLiteral("Zaznaczone"), Text4));
  sumy->addWidget(Text4);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->setSpacing(4);
  uklad->addLayout(gora);
  uklad->addLayout(rodzaj);
  uklad->addWidget(LvwDB, 1);
  uklad->addLayout(sumy);

  // The calendars lie over the window until a day is chosen.
  MonthView1 = new QCalendarWidget(this);
  MonthView1->setObjectName(QStringLiteral("MonthView1"));
  MonthView2 = new QCalendarWidget(this);
  MonthView2->setObjectName(QStringLiteral("MonthView2"));
  for (QCalendarWidget* k : {MonthView1, MonthView2}) {
    k->setGridVisible(true);
    k->setAutoFillBackground(true);
    k->hide();
  }
  connect(Command4, &QToolButton::clicked, this, [this] { pokaz_kalendarz(MonthView2, Text7); });
  connect(Command6, &QToolButton::clicked, this, [this] { pokaz_kalendarz(MonthView1, Text5); });
  connect(MonthView2, &QCalendarWidget::clicked, this, [this](const QDate& d) {
    Text7->setText(data_krotka(d));
    MonthView2->hide();
  });
  connect(MonthView1, &QCalendarWidget::clicked, this, [this](const QDate& d) {
    Text5->setText(data_krotka(d));
    MonthView1->hide();
  });

  connect(Command2, &QPushButton::clicked, this, [this] { GetTitles(); });
  connect(LvwDB, &QTreeView::doubleClicked, this, &frmZbiorowkaCykl::LvwDB_DblClick);
  connect(Command8, &QToolButton::clicked, this, &frmZbiorowkaCykl::Command8_Click);
  connect(Command7, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });
  // The dates do not narrow the templates, but a change refreshes the list
  // once the window has loaded.
  for (QLineEdit* e : {Text7, Text5}) {
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (zaladowany_) GetTitles();
    });
  }
  connect(Combo1, &QComboBox::currentIndexChanged, this, &frmZbiorowkaCykl::Combo1_Click);
}

void frmZbiorowkaCykl::form_load() {
  zaladowany_ = false;
  stan().cykl_pzs = 0;
  const QDate start = stan().data_startu.isValid() ? stan().data_startu : QDate::currentDate();
  MonthView1->setCurrentPage(start.year(), start.month());
  MonthView2->setCurrentPage(MonthView2->yearShown(), start.month());

  ekrany::zarejestruj_odbiorce(kTrybFirmy, [okno = QPointer(this)] {
    if (okno) okno->przepisznas();
  });
  inicjalizuj_liste();
  clsPKontrach rekord;
  if (rekord.wyluskaj_domyslna_firme()) {
    stan().tryb_kartoteki = kTrybFirmy;
    stan().wybrany_kontrahent = platnik_z_domyslnej_firmy(stan().domyslna_firma);
    przepisznas();
    stan().tryb_kartoteki = 0;
  }

  const QString dzis = data_krotka(QDate::currentDate());
  Text7->setText(dzis);
  Text5->setText(dzis);
  Combo1->addItems({QStringLiteral("Bankowe"), QStringLiteral("Zus"), QStringLiteral("Podatki")});
  zaladowany_ = true;
}

void frmZbiorowkaCykl::otworz() {
  if (frmZbiorowkaCykl* o = otwarte_okno().data()) {
    ekrany::aktywuj(o);
    return;
  }
  auto* o = new frmZbiorowkaCykl;
  otwarte_okno() = o;
  if (QMdiSubWindow* sub = ekrany::pokaz_w_oknie(o)) {
    // A fixed border without minimise or maximise.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->move(twipy(100), twipy(100));
    sub->show();
  }
}

void frmZbiorowkaCykl::przepisznas() { Frame1->pokaz(stan().wybrany_kontrahent); }

bool frmZbiorowkaCykl::GetTitles() {
  KursorOczekiwania kursor;
  model_->wyczysc();
  bool ok = false;
  const qint32 id = Frame1->Text1->text().toInt(&ok);
  // Without a company there is nothing to list.
  if (!ok) return false;
  try {
    model_->ustaw(szablony_firmy(stan().cykl_pzs, id));
  } catch (const AppError&) {
    // A list that cannot be read stays empty.
    return false;
  }
  LvwDB->clearSelection();
  return model_->rowCount() > 0;
}

void frmZbiorowkaCykl::inicjalizuj_liste() { obsluga_->MakeColumns(stan().cykl_pzs); }

void frmZbiorowkaCykl::Combo1_Click(int indeks) {
  stan().cykl_pzs = indeks;
  if (!zaladowany_) return;
  inicjalizuj_liste();
  GetTitles();
}

void frmZbiorowkaCykl::pokaz_kalendarz(QCalendarWidget* kalendarz, QLineEdit* pole) {
  kalendarz->adjustSize();
  const QPoint miejsce = pole->mapTo(this, QPoint(0, pole->height()));
  const int x = qMin(miejsce.x(), width() - kalendarz->width());
  kalendarz->move(qMax(0, x), miejsce.y());
  kalendarz->raise();
  kalendarz->show();
}

void frmZbiorowkaCykl::Command1_Click() {
  ekrany::zarejestruj_odbiorce(kTrybFirmy, [okno = QPointer(this)] {
    if (okno) okno->przepisznas();
  });
  ekrany::otworz_kartoteke(kTrybFirmy, true);
}

void frmZbiorowkaCykl::Command8_Click() { obsluga_->usun_zaznaczony_dokument_cykl(stan().cykl_pzs); }

void frmZbiorowkaCykl::LvwDB_DblClick() { obsluga_->otworz_aktualny_dokument(stan().cykl_pzs); }
