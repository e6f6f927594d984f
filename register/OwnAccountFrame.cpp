#include "register/OwnAccountFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "domain/AddressLine.h"
#include "contractors/ContractorRecord.h"
#include "widgets/PictureButton.h"
#include "widgets/TextBoxes.h"
#include "domain/TextUtils.h"

namespace {

QLabel* etykieta(const QString& tekst, QWidget* pole, QWidget* rodzic) {
  auto* l = new QLabel(tekst, rodzic);
  l->setBuddy(pole);
  return l;
}

}  // namespace

std::optional<Contractor> domyslna_firma_ramki() {
  std::optional<Contractor> firma = ContractorRecord::wyluskaj_domyslna_firme();
  if (firma) przytnij(firma->nazwa, 100);
  return firma;
}

OwnAccountFrame::OwnAccountFrame(const QString& tytul, QWidget* rodzic, const OwnAccountFrameLayout& uklad)
    : QGroupBox(tytul, rodzic) {
  nameBoxes[0] = pole_tekstowe("Text2_0", uklad.nazwa, this);
  nameBoxes[1] = pole_tekstowe("Text2_1", uklad.nazwa, this);
  accountBoxes[0] = pole_tekstowe("Text6_0", 2, this);
  accountBoxes[1] = pole_tekstowe("Text6_1", 8, this);
  accountBoxes[2] = pole_tekstowe("Text6_2", uklad.rachunek, this);
  const QFontMetrics fm = fontMetrics();
  accountBoxes[0]->setFixedWidth(fm.horizontalAdvance(QStringLiteral("00")) + 12);
  accountBoxes[1]->setFixedWidth(fm.horizontalAdvance(QStringLiteral("00000000")) + 12);
  accountBoxes[2]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("0000000000000000")) + 12);
  idBox = new QLineEdit(this);
  idBox->setObjectName(QStringLiteral("Text1"));
  idBox->hide();
  pickButton = przycisk_obrazkowy("Command1_1", uklad.obrazek, QStringLiteral("Wybierz z kartoteki"), 26, this);

  auto* siatka = new QGridLayout(this);
  siatka->setContentsMargins(6, 4, 6, 6);
  siatka->setVerticalSpacing(3);
  siatka->addWidget(etykieta(QStringLiteral("Nazwa"), nameBoxes[0], this), 0, 0);
  siatka->addWidget(nameBoxes[0], 0, 1);
  siatka->addWidget(pickButton, 0, 2);
  siatka->addWidget(etykieta(QStringLiteral("Nazwa cd."), nameBoxes[1], this), 1, 0);
  siatka->addWidget(nameBoxes[1], 1, 1, 1, 2);
  auto* konto = new QHBoxLayout;
  konto->addWidget(etykieta(QStringLiteral("L.k."), accountBoxes[0], this));
  konto->addWidget(accountBoxes[0]);
  konto->addWidget(etykieta(QStringLiteral("Bank"), accountBoxes[1], this));
  konto->addWidget(accountBoxes[1]);
  konto->addWidget(etykieta(QStringLiteral("Rachunek"), accountBoxes[2], this));
  konto->addWidget(accountBoxes[2], 1);
  siatka->addLayout(konto, 2, 0, 1, 3);
}

void OwnAccountFrame::przepisznas(const Contractor& k) {
  wpisz(nameBoxes[0], k.nazwa);
  wpisz(nameBoxes[1], adres_kontrahenta(k));
  wpisz(accountBoxes[0], k.lk);
  wpisz(accountBoxes[1], k.nr_banku);
  wpisz(accountBoxes[2], k.rachunek);
  idBox->setText(QString::number(k.id1));
}

StatementAccount OwnAccountFrame::konto() const {
  return {nameBoxes[0]->text(), nameBoxes[1]->text(), accountBoxes[0]->text(),
          accountBoxes[1]->text(), accountBoxes[2]->text(), idBox->text()};
}
