#include "register/OwnAccountFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "domain/AddressLine.h"
#include "contractors/ContractorRecord.h"
#include "contractors/ContractorState.h"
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

bool domyslna_firma_do_wybranego() {
  if (!ContractorRecord().wyluskaj_domyslna_firme()) return false;
  const DaneKontrahenta& d = stan_kontrahentow().domyslna_firma;
  DaneKontrahenta& w = stan_kontrahentow().wybrany_kontrahent;
  w.id1 = d.id1;
  w.nazwa = d.nazwa;
  przytnij(w.nazwa, 100);
  w.ulica = d.ulica;
  w.lk = d.lk;
  w.nr_banku = d.nr_banku;
  w.numerdomu = d.numerdomu;
  w.numermieszk = d.numermieszk;
  w.rachunek = d.rachunek;
  w.miejscowosc = d.miejscowosc;
  w.regon = d.regon;
  w.pesel = d.pesel;
  w.nip = d.nip;
  w.kod = d.kod;
  return true;
}

RamkaKonta::RamkaKonta(const QString& tytul, QWidget* rodzic, const UkladRamkiKonta& uklad)
    : QGroupBox(tytul, rodzic) {
  Text2[0] = pole_tekstowe("Text2_0", uklad.nazwa, this);
  Text2[1] = pole_tekstowe("Text2_1", uklad.nazwa, this);
  Text6[0] = pole_tekstowe("Text6_0", 2, this);
  Text6[1] = pole_tekstowe("Text6_1", 8, this);
  Text6[2] = pole_tekstowe("Text6_2", uklad.rachunek, this);
  const QFontMetrics fm = fontMetrics();
  Text6[0]->setFixedWidth(fm.horizontalAdvance(QStringLiteral("00")) + 12);
  Text6[1]->setFixedWidth(fm.horizontalAdvance(QStringLiteral("00000000")) + 12);
  Text6[2]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("0000000000000000")) + 12);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->hide();
  Command1 = przycisk_obrazkowy("Command1_1", uklad.obrazek, QStringLiteral("Wybierz z kartoteki"), 26, this);

  auto* siatka = new QGridLayout(this);
  siatka->setContentsMargins(6, 4, 6, 6);
  siatka->setVerticalSpacing(3);
  siatka->addWidget(etykieta(QStringLiteral("Nazwa"), Text2[0], this), 0, 0);
  siatka->addWidget(Text2[0], 0, 1);
  siatka->addWidget(Command1, 0, 2);
  siatka->addWidget(etykieta(QStringLiteral("Nazwa cd."), Text2[1], this), 1, 0);
  siatka->addWidget(Text2[1], 1, 1, 1, 2);
  auto* konto = new QHBoxLayout;
  konto->addWidget(etykieta(QStringLiteral("L.k."), Text6[0], this));
  konto->addWidget(Text6[0]);
  konto->addWidget(etykieta(QStringLiteral("Bank"), Text6[1], this));
  konto->addWidget(Text6[1]);
  konto->addWidget(etykieta(QStringLiteral("Rachunek"), Text6[2], this));
  konto->addWidget(Text6[2], 1);
  siatka->addLayout(konto, 2, 0, 1, 3);
}

void RamkaKonta::przepisznas() {
  const DaneKontrahenta& k = stan_kontrahentow().wybrany_kontrahent;
  wpisz(Text2[0], k.nazwa);
  wpisz(Text2[1], adres_kontrahenta(k));
  wpisz(Text6[0], k.lk);
  wpisz(Text6[1], k.nr_banku);
  wpisz(Text6[2], k.rachunek);
  Text1->setText(QString::number(k.id1));
}

KontoZestawienia RamkaKonta::konto() const {
  return {Text2[0]->text(), Text2[1]->text(), Text6[0]->text(),
          Text6[1]->text(), Text6[2]->text(), Text1->text()};
}
