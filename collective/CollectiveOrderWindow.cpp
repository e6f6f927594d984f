#include "collective/CollectiveOrderWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "collective/CollectiveOrderLines.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "core/DateField.h"
#include "core/DateText.h"
#include "core/Messages.h"
#include "core/ScreenRegistry.h"
#include "core/Shell.h"
#include "core/SqlText.h"
#include "core/Twips.h"
#include "core/WaitCursor.h"
#include "printing/frmDrukarka.h"
#include "register/MovementList.h"
#include "register/OwnAccountFrame.h"

namespace {

constexpr int kTrybPlatnika = 8;
constexpr int kSzerokosci[4] = {1400, 1800, 3500, 4000};

QPushButton* przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic) {
  auto* b = new QPushButton(tekst, rodzic);
  b->setObjectName(QLatin1String(nazwa));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

frmZbiorowka::frmZbiorowka(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("frmZbiorowka"));
  setWindowTitle(QStringLiteral("Zbiorcze polecenie przelewów"));

  Ramka = new RamkaKonta(QStringLiteral("Płatnik"), this);
  Text7 = new PoleDaty(false, this);
  Text7->setObjectName(QStringLiteral("Text7"));
  Text5 = new PoleDaty(true, this);
  Text5->setObjectName(QStringLiteral("Text5"));
  Command2 = przycisk(QStringLiteral("Pokaż !"), "Command2", this);

  auto* daty = new QGridLayout;
  daty->setVerticalSpacing(3);
  daty->addWidget(new QLabel(QStringLiteral("OD"), this), 0, 0);
  daty->addWidget(Text7, 0, 1);
  daty->addWidget(new QLabel(QStringLiteral("DO"), this), 1, 0);
  daty->addWidget(Text5, 1, 1);
  daty->addWidget(Command2, 2, 1);
  daty->setRowStretch(3, 1);

  auto* gora = new QHBoxLayout;
  gora->addWidget(Ramka, 1);
  gora->addLayout(daty);

  Lista = new ListaOperacji(false, kSzerokosci, this);
  Lista->setObjectName(QStringLiteral("Lista"));
  Command7 = przycisk(QStringLiteral("Kalkulator"), "Command7", this);
  Command3 = przycisk(QStringLiteral("Drukuj"), "Command3", this);
  Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Lista->wierszSum->addWidget(Command7);
  Lista->wierszSum->addWidget(Command3);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->setSpacing(4);
  uklad->addLayout(gora);
  uklad->addWidget(Lista, 1);

  connect(Command2, &QPushButton::clicked, this, &frmZbiorowka::GetTitles);
  connect(Ramka->Command1, &QAbstractButton::clicked, this, &frmZbiorowka::Command1_Click);
  connect(Command3, &QPushButton::clicked, this, &frmZbiorowka::Command3_Click);
  connect(Command7, &QPushButton::clicked, this, [] { uruchom_kalkulator(); });

  // Opening: the calendars on the start month, both dates today; from now
  // on any change of a date or of the payer refreshes the list.
  Text7->ustaw_miesiac(stan().data_startu);
  Text5->ustaw_miesiac(stan().data_startu);
  Text7->ustaw_date(QDate::currentDate());
  Text5->ustaw_date(QDate::currentDate());
  connect(Text7->tekst, &QLineEdit::textChanged, this, &frmZbiorowka::GetTitles);
  connect(Text5->tekst, &QLineEdit::textChanged, this, &frmZbiorowka::GetTitles);
  connect(Ramka->Text1, &QLineEdit::textChanged, this, &frmZbiorowka::GetTitles);

  ekrany::zarejestruj_odbiorce(kTrybPlatnika, [ekran = QPointer(this)] {
    if (ekran) ekran->przepisznas();
  });
  if (domyslna_firma_do_wybranego()) {
    stan().tryb_kartoteki = kTrybPlatnika;
    przepisznas();
    stan().tryb_kartoteki = 0;
  }
}

void frmZbiorowka::otworz() {
  static QPointer<frmZbiorowka> otwarte;
  if (otwarte) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(otwarte->parentWidget())) {
      sub->mdiArea()->setActiveSubWindow(sub);
    } else {
      otwarte->activateWindow();
    }
    return;
  }
  otwarte = new frmZbiorowka;
  otwarte->setFixedSize(qMax(twipy(7425) - 8, otwarte->sizeHint().width()),
                        qMax(twipy(5865) - 30, otwarte->sizeHint().height()));
  if (QMdiSubWindow* sub = ekrany::pokaz_w_oknie(otwarte)) {
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->move(twipy(100), twipy(100));
    sub->show();
  }
}

void frmZbiorowka::przepisznas() { Ramka->przepisznas(); }

void frmZbiorowka::GetTitles() {
  KursorOczekiwania kursor;
  const QDate od = data_lub_zero(Text7->tekst->text());
  const QDate do_ = data_lub_zero(Text5->tekst->text());
  if (od > do_) {
    messages().show(QStringLiteral("zły zakres dat - popraw to"), kTytulProgramu, Messages::Icon::Warning);
    Text5->tekst->setFocus();
    return;
  }
  // Without a payer, or when the documents cannot be read, the list is
  // empty.
  std::vector<Operacja> operacje;
  bool ok = false;
  const qint32 id = Ramka->Text1->text().trimmed().toInt(&ok);
  if (ok) {
    try {
      operacje = clsOperacjeKonta().obciazenia(id, ZakresDat{od, do_});
    } catch (const AppError&) {
      operacje.clear();
    }
  }
  Lista->wypelnij(operacje);
}

void frmZbiorowka::Command1_Click() {
  stan().JakiDokument = 3;
  ekrany::otworz_kartoteke(kTrybPlatnika, true);
}

void frmZbiorowka::Command3_Click() {
  stan().JakiDokument = 3;
  wypelnij_dane_zbiorcze(Lista->zaznaczone(), Ramka->konto(), Text5->data(), Lista->Zaznaczone->text());
  // The print dialog enables the screen again when it closes.
  setEnabled(false);
  frmDrukarka::otworz({QPointer<QWidget>(this), {}, {}});
}
