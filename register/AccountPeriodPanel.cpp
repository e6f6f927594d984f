#include "register/AccountPeriodPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "register/OwnAccountFrame.h"

PanelKontaIOkresu::PanelKontaIOkresu(const QString& tytulRamki, QWidget* rodzic) : QWidget(rodzic) {
  Ramka = new RamkaKonta(tytulRamki, this);
  Text7 = new PoleDaty(false, this);
  Text7->setObjectName(QStringLiteral("Text7"));
  Text5 = new PoleDaty(true, this);
  Text5->setObjectName(QStringLiteral("Text5"));
  Command2 = new QPushButton(QStringLiteral("Pokaż !"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setAutoDefault(false);

  auto* daty = new QGridLayout;
  daty->setVerticalSpacing(3);
  auto* od = new QLabel(QStringLiteral("OD"), this);
  od->setBuddy(Text7->tekst);
  auto* do_ = new QLabel(QStringLiteral("DO"), this);
  do_->setBuddy(Text5->tekst);
  daty->addWidget(od, 0, 0);
  daty->addWidget(Text7, 0, 1);
  daty->addWidget(do_, 1, 0);
  daty->addWidget(Text5, 1, 1);
  daty->addWidget(Command2, 2, 1);
  daty->setRowStretch(3, 1);

  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(Ramka, 1);
  uklad->addLayout(daty);

  Text7->ustaw_miesiac(stan().data_startu);
  Text5->ustaw_miesiac(stan().data_startu);
  Text7->ustaw_date(QDate::currentDate());
  Text5->ustaw_date(QDate::currentDate());
}

void PanelKontaIOkresu::pokaz_domyslna_firme(int tryb) {
  if (!domyslna_firma_do_wybranego()) return;
  stan().tryb_kartoteki = tryb;
  Ramka->przepisznas();
  stan().tryb_kartoteki = 0;
}
