#include "printing/ReportPrintOptionsDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ReportPrintOptionsDialog::ReportPrintOptionsDialog(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmDrukarkaRaporty"));
  setWindowTitle(QStringLiteral("Opcje Wydruku"));
  setFixedSize(qRound(5280 * logicalDpiX() / 1440.0), qRound(3480 * logicalDpiY() / 1440.0));

  rodzajWydruku = new QComboBox(this);
  rodzajWydruku->addItems(
      {QStringLiteral("Raporty - zestawienie przelewów"), QStringLiteral("Drukowanie Seryjne przelewów")});
  rodzajWydruku->setCurrentIndex(0);
  lista = new QListWidget(this);

  auto* ramka = new QGroupBox(QStringLiteral("Ile rekordów drukować ?"), this);
  biezacy = new QRadioButton(QStringLiteral("Bieżący"), ramka);
  zaznaczone = new QRadioButton(QStringLiteral("Zaznaczone"), ramka);
  wszystkie = new QRadioButton(QStringLiteral("Wszystkie"), ramka);
  auto* opcje = new QVBoxLayout(ramka);
  for (QRadioButton* r : {biezacy, zaznaczone, wszystkie}) opcje->addWidget(r);

  drukuj = new QPushButton(QStringLiteral("Drukuj"), this);
  anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  connect(drukuj, &QPushButton::clicked, this, &QDialog::accept);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);

  auto* lewa = new QVBoxLayout;
  auto* podpisRodzaju = new QLabel(QStringLiteral("Rodzaj Wydruku"), this);
  podpisRodzaju->setBuddy(rodzajWydruku);
  lewa->addWidget(podpisRodzaju);
  lewa->addWidget(rodzajWydruku);
  lewa->addWidget(lista, 1);
  auto* prawa = new QVBoxLayout;
  prawa->addWidget(ramka);
  prawa->addStretch(1);
  prawa->addWidget(drukuj);
  prawa->addWidget(anuluj);
  auto* uklad = new QHBoxLayout(this);
  uklad->addLayout(lewa, 1);
  uklad->addLayout(prawa);
  setWindowModality(Qt::ApplicationModal);
}

void ReportPrintOptionsDialog::inicjuj_raporty(int IleZaznaczonych) {
  const bool kilka = IleZaznaczonych >= 2;
  zaznaczone->setEnabled(kilka);
  biezacy->setEnabled(!kilka);
  (kilka ? zaznaczone : biezacy)->setChecked(true);
}

int ReportPrintOptionsDialog::rodzaj() const { return rodzajWydruku->currentIndex(); }

int ReportPrintOptionsDialog::zakres() const {
  if (zaznaczone->isChecked()) return 1;
  if (wszystkie->isChecked()) return 2;
  return 0;
}
