#include "auctions/AuctionCardWindow.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "auctions/AuctionDialogParts.h"
#include "contractors/ContractorChooser.h"
#include "domain/AccountRules.h"
#include "widgets/KeyFilters.h"
#include "widgets/Messages.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/Shell.h"
#include "domain/TextUtils.h"
#include "widgets/AccountWizard.h"

namespace {

QLineEdit* pole(const QString& nazwa, QWidget* rodzic, int maks = 32767) {
  auto* p = new QLineEdit(rodzic);
  p->setObjectName(nazwa);
  p->setMaxLength(maks);
  return p;
}

// A box of a fixed width for short numbers.
QLineEdit* krotkie(QLineEdit* p, int znaki) {
  p->setFixedWidth(p->fontMetrics().horizontalAdvance(QString(znaki, QLatin1Char('0'))) + 14);
  return p;
}

}  // namespace

AuctionCardWindow::AuctionCardWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmKartaAukcji"));
  setWindowTitle(QStringLiteral("Dane Aukcji"));
  ustaw_czcionke_aukcji(this);

  zakladki_ = new QTabWidget(this);
  zakladki_->setObjectName(QStringLiteral("SSTab1"));
  zakladki_->addTab(zakladka_aukcji(), QStringLiteral("Aukcja"));
  zakladki_->addTab(zakladka_kontrahenta(), QStringLiteral("Dane Kontrahenta"));
  zakladki_->addTab(zakladka_kontaktu(), QStringLiteral("Kontakt"));
  notka_ = new QPlainTextEdit(this);
  notka_->setObjectName(QStringLiteral("txtNotka"));
  auto* strona = new QWidget(this);
  auto* uklad_notki = new QVBoxLayout(strona);
  uklad_notki->addWidget(notka_);
  zakladki_->addTab(strona, QStringLiteral("Notka"));

  auto* zapisz = przycisk_aukcji(QStringLiteral("Zapisz"), QStringLiteral("btnZapisz"), this);
  auto* anuluj = przycisk_aukcji(QStringLiteral("Anuluj"), QStringLiteral("btnAnuluj"), this);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(zapisz);
  przyciski->addWidget(anuluj);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(4, 4, 4, 8);
  uklad->addWidget(zakladki_);
  uklad->addLayout(przyciski);

  resize(piksele(7875) - 8, piksele(6180) - 30);

  connect(zapisz, &QPushButton::clicked, this, &AuctionCardWindow::zapisz);
  connect(anuluj, &QPushButton::clicked, this, &AuctionCardWindow::anuluj);
}

QWidget* AuctionCardWindow::zakladka_aukcji() {
  auto* strona = new QWidget(this);
  skrot_ = pole(QStringLiteral("txtSkrot"), strona);
  nr_ = pole(QStringLiteral("txtNr"), strona);
  tytul_ = pole(QStringLiteral("txtTytul"), strona);
  opis_ = new QPlainTextEdit(strona);
  opis_->setObjectName(QStringLiteral("txtOpis"));
  kwota_ = pole(QStringLiteral("txtKwota"), strona);
  kwota_->setAlignment(Qt::AlignRight);
  kwota_->setFixedWidth(130);
  dodaj_filtr_kwoty(kwota_);

  auto* uklad = new QFormLayout(strona);
  uklad->addRow(QStringLiteral("Skrót"), skrot_);
  uklad->addRow(QStringLiteral("Numer Aukcji"), nr_);
  uklad->addRow(QStringLiteral("Tytuł Aukcji"), tytul_);
  uklad->addRow(QStringLiteral("Opis Aukcji"), opis_);
  uklad->addRow(QStringLiteral("Kwota"), kwota_);
  return strona;
}

QWidget* AuctionCardWindow::zakladka_kontrahenta() {
  auto* strona = new QWidget(this);
  nick_ = pole(QStringLiteral("txtNick"), strona);
  nazwa_ = pole(QStringLiteral("txtNazwa"), strona);
  nazwa1_ = pole(QStringLiteral("txtNazwa1"), strona);
  lk_ = krotkie(pole(QStringLiteral("txtLk"), strona, 2), 2);
  bank_ = krotkie(pole(QStringLiteral("txtBank"), strona, 8), 8);
  konto_ = pole(QStringLiteral("txtKonto"), strona, 34);
  adres_ = pole(QStringLiteral("txtAdres"), strona);
  kod_ = krotkie(pole(QStringLiteral("txtKod"), strona), 6);
  miejscowosc_ = pole(QStringLiteral("txtMiejscowosc"), strona);

  auto* f2 = przycisk_aukcji(QStringLiteral("F2"), QStringLiteral("btnF2"), strona);
  auto* kreator = przycisk_aukcji(QStringLiteral("Konto"), QStringLiteral("btnKonto"), strona);
  kreator->setToolTip(QStringLiteral("Kreator - rozbicie konta"));

  f2->setFixedWidth(44);
  auto* nazwa = new QHBoxLayout;
  nazwa->addWidget(nazwa_);
  nazwa->addWidget(f2);

  // The three parts of the account with their labels above them.
  auto* konto = new QGridLayout;
  konto->setVerticalSpacing(1);
  const auto podpis = [strona](const QString& tekst, QWidget* pole) {
    auto* l = new QLabel(tekst, strona);
    l->setBuddy(pole);
    return l;
  };
  konto->addWidget(podpis(QStringLiteral("Lk"), lk_), 0, 0);
  konto->addWidget(podpis(QStringLiteral("Bank"), bank_), 0, 1);
  konto->addWidget(podpis(QStringLiteral("Konto"), konto_), 0, 2);
  konto->addWidget(lk_, 1, 0);
  konto->addWidget(bank_, 1, 1);
  konto->addWidget(konto_, 1, 2);
  konto->addWidget(kreator, 1, 3);
  auto* stanKonta = NumberStatusLabel::dla_konta(lk_, bank_, konto_, strona);
  stanKonta->setObjectName(QStringLiteral("stanKonta"));
  konto->addWidget(stanKonta, 2, 0, 1, 4);
  konto->setColumnStretch(2, 1);

  auto* miejsce = new QHBoxLayout;
  miejsce->addWidget(kod_);
  miejsce->addWidget(podpis(QStringLiteral("Miejscowość"), miejscowosc_));
  miejsce->addWidget(miejscowosc_, 1);

  auto* uklad = new QFormLayout(strona);
  uklad->addRow(QStringLiteral("Nick"), nick_);
  uklad->addRow(QStringLiteral("Nazwisko (Nazwa)"), nazwa);
  uklad->addRow(QStringLiteral("Imię (Nazwa 2)"), nazwa1_);
  uklad->addRow(QString(), konto);
  uklad->addRow(QStringLiteral("Adres"), adres_);
  uklad->addRow(QStringLiteral("Kod"), miejsce);

  connect(f2, &QPushButton::clicked, this, &AuctionCardWindow::wybierz_kontrahenta);
  connect(kreator, &QPushButton::clicked, this, [this] { kreator_konta(lk_, bank_, konto_, true); });
  return strona;
}

QWidget* AuctionCardWindow::zakladka_kontaktu() {
  auto* strona = new QWidget(this);
  telefon_ = pole(QStringLiteral("txtTelefon"), strona);
  email_ = pole(QStringLiteral("txtEmail"), strona);
  www_ = pole(QStringLiteral("txtWww"), strona);
  auto* mail = przycisk_aukcji(QStringLiteral("Wyślij Maila"), QStringLiteral("btnMail"), strona);

  auto* email = new QHBoxLayout;
  email->addWidget(email_);
  email->addWidget(mail);

  auto* komunikatory = new QGroupBox(QStringLiteral("Komunikatory"), strona);
  gadu_gadu_ = pole(QStringLiteral("txtGaduGadu"), komunikatory);
  tlen_ = pole(QStringLiteral("txtTlen"), komunikatory);
  spik_ = pole(QStringLiteral("txtSpik"), komunikatory);
  icq_ = pole(QStringLiteral("txtIcq"), komunikatory);
  auto* uklad_komunikatorow = new QFormLayout(komunikatory);
  uklad_komunikatorow->addRow(QStringLiteral("Gadu Gadu"), gadu_gadu_);
  uklad_komunikatorow->addRow(QStringLiteral("Tlen"), tlen_);
  uklad_komunikatorow->addRow(QStringLiteral("Spik"), spik_);
  uklad_komunikatorow->addRow(QStringLiteral("ICQ"), icq_);

  auto* pola = new QFormLayout;
  pola->addRow(QStringLiteral("Telefon"), telefon_);
  pola->addRow(QStringLiteral("Email"), email);
  pola->addRow(QStringLiteral("WWW"), www_);

  auto* uklad = new QVBoxLayout(strona);
  uklad->addLayout(pola);
  uklad->addWidget(komunikatory);
  uklad->addStretch();

  connect(mail, &QPushButton::clicked, this, [this] { wyslij_email(email_->text()); });
  return strona;
}

void AuctionCardWindow::set_item_aukcja(const AuctionRecord& witemAukcja) { witemAukcja.copy1(itemAukcja); }

void AuctionCardWindow::dsp_data() {
  const AuctionRecord& a = itemAukcja;
  skrot_->setText(a.Aukcje_skrot);
  nr_->setText(a.Aukcje_nr);
  tytul_->setText(a.Aukcje_tytul);
  opis_->setPlainText(a.Aukcje_opis);
  kwota_->setText(a.Aukcje_kwota.toText());
  nick_->setText(a.Aukcje_nick);
  nazwa_->setText(a.Aukcje_kth_nazwa);
  nazwa1_->setText(a.Aukcje_kth_nazwa1);
  lk_->setText(a.Aukcje_kth_konto_lk);
  bank_->setText(a.Aukcje_kth_konto_bank);
  konto_->setText(a.Aukcje_kth_konto_konto);
  adres_->setText(a.Aukcje_kth_adres);
  kod_->setText(a.Aukcje_kth_kodP);
  miejscowosc_->setText(a.Aukcje_kth_miejscowosc);
  telefon_->setText(a.Aukcje_kth_telefon);
  email_->setText(a.Aukcje_kth_email);
  www_->setText(a.Aukcje_kth_www);
  gadu_gadu_->setText(a.Aukcje_gadu_gadu);
  tlen_->setText(a.Aukcje_tlen);
  spik_->setText(a.Aukcje_spik);
  icq_->setText(a.Aukcje_icq);
  notka_->setPlainText(a.Aukcje_notka);
}

void AuctionCardWindow::zapisz() {
  // An amount that is no number stays on the card to be corrected.
  QString komunikat;
  if (!sprawdz_kwote(kwota_->text(), komunikat)) {
    messages().show(komunikat, kTytulProgramu, Messages::Icon::Warning);
    zakladki_->setCurrentIndex(0);
    kwota_->setFocus();
    return;
  }
  AuctionRecord& a = itemAukcja;
  a.Aukcje_skrot = skrot_->text();
  a.Aukcje_nr = nr_->text();
  a.Aukcje_tytul = tytul_->text();
  a.Aukcje_opis = opis_->toPlainText();
  a.Aukcje_kwota = Money::parseOrZero(kwota_->text());
  a.Aukcje_nick = nick_->text();
  a.Aukcje_kth_nazwa = nazwa_->text();
  a.Aukcje_kth_nazwa1 = nazwa1_->text();
  a.Aukcje_kth_konto_lk = lk_->text();
  a.Aukcje_kth_konto_bank = bank_->text();
  a.Aukcje_kth_konto_konto = konto_->text();
  a.Aukcje_kth_adres = adres_->text();
  a.Aukcje_kth_kodP = kod_->text();
  a.Aukcje_kth_miejscowosc = miejscowosc_->text().trimmed();
  a.Aukcje_kth_telefon = telefon_->text();
  a.Aukcje_kth_email = email_->text();
  a.Aukcje_kth_www = www_->text();
  a.Aukcje_gadu_gadu = gadu_gadu_->text();
  a.Aukcje_tlen = tlen_->text();
  a.Aukcje_spik = spik_->text();
  a.Aukcje_icq = icq_->text();
  a.Aukcje_notka = notka_->toPlainText();
  modalResult = 1;
  accept();
}

void AuctionCardWindow::anuluj() {
  modalResult = -1;
  reject();
}

void AuctionCardWindow::wybierz_kontrahenta() {
  const std::optional<Contractor> k = choose_contractor_modal(ContractorPurpose::AuctionBuyer);
  if (!k) return;
  kod_->setText(k->kod);
  miejscowosc_->setText(k->miejscowosc);
  adres_->setText(k->ulica);
  nazwa_->setText(k->nazwa);
  // The contractor file keeps no nicks: a typed one stays.
}
