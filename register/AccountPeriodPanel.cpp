#include "register/AccountPeriodPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "register/OwnAccountFrame.h"

AccountPeriodPanel::AccountPeriodPanel(const QString& tytulRamki, QWidget* rodzic) : QWidget(rodzic) {
  Ramka = new OwnAccountFrame(tytulRamki, this);
  fromDate = new DateField(false, this);
  fromDate->setObjectName(QStringLiteral("Text7"));
  toDate = new DateField(true, this);
  toDate->setObjectName(QStringLiteral("Text5"));
  showButton = new QPushButton(QStringLiteral("Pokaż !"), this);
  showButton->setObjectName(QStringLiteral("Command2"));
  showButton->setAutoDefault(false);

  auto* daty = new QGridLayout;
  daty->setVerticalSpacing(3);
  auto* od = new QLabel(QStringLiteral("OD"), this);
  od->setBuddy(fromDate->tekst);
  auto* do_ = new QLabel(QStringLiteral("DO"), this);
  do_->setBuddy(toDate->tekst);
  daty->addWidget(od, 0, 0);
  daty->addWidget(fromDate, 0, 1);
  daty->addWidget(do_, 1, 0);
  daty->addWidget(toDate, 1, 1);
  daty->addWidget(showButton, 2, 1);
  daty->setRowStretch(3, 1);

  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(Ramka, 1);
  uklad->addLayout(daty);

  fromDate->ustaw_miesiac(stan().data_startu);
  toDate->ustaw_miesiac(stan().data_startu);
  fromDate->ustaw_date(QDate::currentDate());
  toDate->ustaw_date(QDate::currentDate());
}

void AccountPeriodPanel::pokaz_domyslna_firme() {
  if (const std::optional<Contractor> firma = domyslna_firma_ramki()) Ramka->przepisznas(*firma);
}
