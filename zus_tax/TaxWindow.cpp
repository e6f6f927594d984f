#include "zus_tax/TaxWindow.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bank/BankExportDialog.h"
#include "domain/AddressLine.h"
#include "contractors/ContractorRecord.h"
#include "contractors/ContractorState.h"
#include "domain/AccountRules.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "domain/DocumentState.h"
#include "widgets/FixedWindow.h"
#include "widgets/Messages.h"
#include "widgets/Mnemonics.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/Shell.h"
#include "widgets/TabOrder.h"
#include "domain/TaxMicroAccount.h"
#include "domain/TaxPeriod.h"
#include "domain/TextUtils.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "widgets/WaitCursor.h"
#include "printing/PrintDialog.h"
#include "printing/PrintState.h"
#include "zus_tax/FormWidgets.h"
#include "zus_tax/PaymentControls.h"
#include "zus_tax/PaymentParts.h"
#include "zus_tax/PaymentRules.h"
#include "zus_tax/ScreenOrders.h"
#include "zus_tax/TaxFormSymbols.h"
#include "zus_tax/TaxLists.h"
#include "zus_tax/TaxRecord.h"
#include "zus_tax/ZusTaxState.h"

namespace {

const QString kBrakMikrorachunku = QStringLiteral(
    "Ten podatek wpłaca się na mikrorachunek podatkowy: podaj poprawny NIP albo PESEL płatnika");

QPointer<TaxWindow>& otwarty_ekran() {
  static QPointer<TaxWindow> e;
  return e;
}

// The entry of the code, the first entry for a code not in the list.
void wybierz_kod(QComboBox* c, const std::vector<PozycjaListy>& l, const QString& kod) {
  c->setCurrentIndex(qMax(0, pozycja_kodu(l, kod)));
}

void wyczysc_kontrahenta(DaneKontrahenta& k) {
  for (QString* t : {&k.nazwa, &k.ulica, &k.lk, &k.nr_banku, &k.numerdomu, &k.numermieszk, &k.rachunek,
                     &k.miejscowosc, &k.regon, &k.pesel, &k.nip}) {
    t->clear();
  }
}

}  // namespace

TaxWindow::TaxWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmWystawSkarbowy"));
  setWindowTitle(QStringLiteral("Podatki"));
  setWindowIcon(ikona_paska(QStringLiteral("newus")));
  utworz_kontrolki();
  // The outer size is 8235 x 5610 twips, and room below for every row at
  // its least height with the marks beside the account and identifier boxes.
  setFixedSize(twipy(8235) - 8, twipy(5610) - 30 + 76);
  pokaz_dialog_wydruku = [](TaxWindow* ekran) {
    EkranWolajacy wolajacy;
    wolajacy.okno = ekran;
    PrintDialog::otworz(wolajacy);
  };
  form_load();
  ekrany::zarejestruj_odbiorce(6, [ekran = QPointer<TaxWindow>(this)] {
    if (ekran) ekran->przypisz_urzad();
  });
  ekrany::zarejestruj_odbiorce(7, [ekran = QPointer<TaxWindow>(this)] {
    if (ekran) ekran->przypisz_odbiorce();
  });
  // Tab runs as the boxes are read, whatever order they were made in.
  kolejnosc_czytania(this);
}

TaxWindow* TaxWindow::otwarty() { return otwarty_ekran(); }

TaxWindow* TaxWindow::otworz() { return otworz_jeden(otwarty_ekran()); }

void TaxWindow::utworz_kontrolki() {
  // The tax office.
  auto* urzad = new QGroupBox(QStringLiteral("Urząd Skarbowy"), this);
  Text9 = pole(urzad, "Text9", 54);
  Text10 = pole(urzad, "Text10", 54);
  Text1_0 = pole(urzad, "Text1_0", 2, 24);
  Text1_1 = pole(urzad, "Text1_1", 8, 64);
  Text1_2 = pole(urzad, "Text1_2", 50);
  Text13 = ukryte(urzad, "Text13");
  Command1_0 = przycisk_obrazkowy("Command1_0", QStringLiteral("kontrachenci"), QStringLiteral("Kartoteka"),
                                  30, urzad);
  auto* ukladUrzedu = new QGridLayout(urzad);
  ukladUrzedu->setContentsMargins(4, 2, 4, 4);
  ukladUrzedu->setVerticalSpacing(3);
  ukladUrzedu->addWidget(etykieta(QStringLiteral("Nazwa"), Text9), 0, 0);
  ukladUrzedu->addWidget(Text9, 0, 1);
  ukladUrzedu->addWidget(Command1_0, 0, 2, 2, 1, Qt::AlignCenter);
  ukladUrzedu->addWidget(etykieta(QStringLiteral("Nazwa cd."), Text10), 1, 0);
  ukladUrzedu->addWidget(Text10, 1, 1);
  auto* kontoUrzedu = new QHBoxLayout;
  kontoUrzedu->setSpacing(3);
  kontoUrzedu->addWidget(Text1_0);
  kontoUrzedu->addWidget(etykieta(QStringLiteral("Bank"), Text1_1));
  kontoUrzedu->addWidget(Text1_1);
  kontoUrzedu->addWidget(etykieta(QStringLiteral("Rachunek"), Text1_2));
  kontoUrzedu->addWidget(Text1_2, 1);
  ukladUrzedu->addWidget(etykieta(QStringLiteral("Lk"), Text1_0), 2, 0);
  ukladUrzedu->addLayout(kontoUrzedu, 2, 1, 1, 2);
  lblMikrorachunek = new QLabel(urzad);
  lblMikrorachunek->setObjectName(QStringLiteral("lblMikrorachunek"));
  ukladUrzedu->addWidget(lblMikrorachunek, 3, 1, 1, 2);
  stanKontaUrzedu = NumberStatusLabel::dla_konta(Text1_0, Text1_1, Text1_2, urzad);
  stanKontaUrzedu->setObjectName(QStringLiteral("StanKontaUrzedu"));
  ukladUrzedu->addWidget(stanKontaUrzedu, 4, 1, 1, 2);
  ukladUrzedu->setColumnStretch(1, 1);

  // The payer, the amount, date, mode and options.
  OpisCzesci opis;
  opis.nazwa_identyfikatora = "Text11";
  opis.nazwa_id_platnika = "Text14";
  opis.podpis_typu = QStringLiteral("Identyfikator uzup.");
  opis.podpis_identyfikatora = QStringLiteral("Identyfikator");
  opis.szerokosc_podpisu = 60;
  opis.identyfikatory = &identyfikatory_us();
  opis.podpowiedz_kartoteki = QStringLiteral("Katroteka");
  opis.i_drukuj = QStringLiteral("... i drukuj");
  czesci_ = utworz_czesci_platnosci(this, opis, stan_zus_us().tryb_wplaty_us,
                                    &stan_kontrahentow().wybrany_platnik_us);
  QGroupBox* platnik = czesci_.platnik;
  przypisz_czesci(*this, czesci_);
  Text14 = czesci_.id_platnika;
  Text11 = czesci_.identyfikator;

  // Period, form symbol, liability and amount.
  Text3 = pole(this, "Text3", 2, 28);
  Combo4 = lista(this, "Combo4");
  Combo4->setEditable(true);
  // Two digits, or four for a decade or a day (number and month).
  Text4_2 = pole(this, "Text4_2", 4, 44);
  Combo3 = lista(this, "Combo3");
  Combo3->setEditable(true);
  Text5 = pole(this, "Text5", 54);
  Text12 = pole(this, "Text12", 2, 28);

  auto* okres = new QHBoxLayout;
  okres->addWidget(etykieta(QStringLiteral("Okres"), Text3));
  okres->addWidget(Text3);
  okres->addWidget(etykieta(QStringLiteral("Typ okresu"), Combo4));
  okres->addWidget(Combo4);
  okres->addWidget(etykieta(QStringLiteral("Nr okresu"), Text4_2));
  okres->addWidget(Text4_2);
  okres->addSpacing(6);
  okres->addWidget(etykieta(QStringLiteral("Symbol formularza"), Combo3));
  okres->addWidget(Combo3, 1);

  auto* zobowiazanie = new QHBoxLayout;
  zobowiazanie->addWidget(etykieta(QStringLiteral("Identyfikacja zobowiązania"), Text5));
  zobowiazanie->addWidget(Text5, 1);
  zobowiazanie->addWidget(etykieta(QStringLiteral("Symbol"), Text12));
  zobowiazanie->addWidget(Text12);

  // Date, mode and options.
  auto* data = new QHBoxLayout;
  data->addWidget(Check4);
  data->addWidget(Text8);
  data->addWidget(Command2);
  data->addSpacing(10);
  data->addWidget(Option1);
  data->addWidget(Option2);
  data->addStretch(1);
  data->addWidget(czesci_.podpis_kwoty);
  data->addWidget(Text7);

  auto* opcje = new QVBoxLayout;
  opcje->setSpacing(2);
  opcje->addWidget(Check2);
  opcje->addWidget(Check3);
  auto* dol = new QHBoxLayout;
  dol->addLayout(opcje);
  dol->addSpacing(10);
  dol->addWidget(Check1, 0, Qt::AlignTop);
  dol->addStretch(1);
  btnEksport = new QPushButton(QStringLiteral("Eksport do banku…"));
  btnEksport->setObjectName(QStringLiteral("btnEksport"));
  btnEksport->setToolTip(QStringLiteral("Zapisz płatność do pliku dla bankowości elektronicznej"));
  dol->addWidget(btnEksport, 0, Qt::AlignBottom);
  dol->addWidget(Command8, 0, Qt::AlignBottom);
  dol->addWidget(Command7, 0, Qt::AlignBottom);
  dol->addSpacing(6);
  dol->addWidget(Command3, 0, Qt::AlignBottom);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 4, 6, 6);
  uklad->setSpacing(4);
  uklad->addWidget(urzad);
  uklad->addWidget(platnik);
  uklad->addLayout(okres);
  uklad->addLayout(zobowiazanie);
  uklad->addLayout(data);
  uklad->addStretch(1);
  uklad->addLayout(dol);

  connect(Combo2, &QComboBox::currentIndexChanged, this, &TaxWindow::Combo2_Click);
  connect(Combo2, &QComboBox::currentIndexChanged, this, &TaxWindow::odswiez_konto_urzedu);
  connect(Combo3, &QComboBox::currentTextChanged, this, &TaxWindow::odswiez_konto_urzedu);
  connect(Text11, &QLineEdit::textChanged, this, &TaxWindow::odswiez_konto_urzedu);
  connect(Text8, &QLineEdit::textChanged, this, &TaxWindow::odswiez_konto_urzedu);
  connect(Command1_0, &QToolButton::clicked, this, [] {
    stan_wydruku().JakiDokument = RodzajDokumentu::Skarbowy;
    ekrany::otworz_kartoteke(6, true);
  });
  connect(Command1_1, &QToolButton::clicked, this, [] {
    stan_wydruku().JakiDokument = RodzajDokumentu::Skarbowy;
    ekrany::otworz_kartoteke(7, true);
  });
  connect(Command3, &QToolButton::clicked, this, &TaxWindow::Command3_Click);
  connect(Command8, &QToolButton::clicked, this, &TaxWindow::Command8_Click);
  connect(btnEksport, &QPushButton::clicked, this, &TaxWindow::btnEksport_Click);
}

void TaxWindow::form_load() {
  try {
    AppState& s = stan();
    stan_zus_us().tryb_wplaty_us = TrybWplaty::Przelew;
    const QDate dzis = s.data_startu.isValid() ? s.data_startu : QDate::currentDate();
    MonthView1 = dodaj_kalendarz(this, Text8, Command2, dzis);

    Check2->setChecked(flaga_ini(QStringLiteral("wydruk"), QStringLiteral("uzywacbufora")));
    Check4->setChecked(flaga_ini(QStringLiteral("US"), QStringLiteral("data")));
    polacz_bufor_i_druk(Check2, Check3);

    ContractorRecord kontrahenci;
    if (kontrahenci.wyluskaj_domyslna_firme()) {
      s.tryb_kartoteki = 7;
      przejmij_domyslna_firme(stan_kontrahentow().wybrany_platnik_us);
      przypisz_odbiorce();
      s.tryb_kartoteki = 0;
    }

    Text8->setText(data_krotka(dzis));
    identyfikator_za_platnikiem_ = true;
    Text12->setText(QStringLiteral("07"));

    Option1->setChecked(true);
    ustaw_tryb_wplaty(czesci_, TrybWplaty::Przelew, &stan_kontrahentow().wybrany_platnik_us);

    for (const PozycjaListy& p : identyfikatory_us()) Combo2->addItem(p.tekst);
    for (const PozycjaListy& p : typy_okresu_us()) Combo4->addItem(p.tekst);
    Combo3->addItems(symbole_formularzy_us());
    Combo2->setCurrentIndex(0);
    Combo4->setCurrentIndex(0);
    Combo3->setCurrentIndex(0);
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Warning);
  }
}

void TaxWindow::Combo2_Click() {
  const int i = Combo2->currentIndex();
  if (i < 0) return;
  zmien_podpis(Label4, podpisy_identyfikatora_us().value(i));
  if (!identyfikator_za_platnikiem_) return;
  const QString kod = identyfikatory_us()[i].kod;
  // Only the NIP and the REGON follow the type; the other types start empty.
  const DaneKontrahenta& p = stan_kontrahentow().wybrany_platnik_us;
  Text11->setText(kod == QLatin1String("N") ? p.nip : kod == QLatin1String("R") ? p.regon : QString());
}

void TaxWindow::przypisz_odbiorce() {
  pokaz_platnika(czesci_, stan_kontrahentow().wybrany_platnik_us, stan_zus_us().tryb_wplaty_us,
                 identyfikatory_us());
}

void TaxWindow::przypisz_urzad() {
  const DaneKontrahenta& u = stan_kontrahentow().wybrany_urzad;
  Text9->setText(u.nazwa);
  Text13->setText(QString::number(u.id1));
  Text10->setText(adres_kontrahenta(u, true));
  // A payment to the micro-account keeps it; the office stays named.
  if (stan_zus_us().tryb_wplaty_us == TrybWplaty::Przelew && !mikrorachunek_) {
    Text1_2->setText(u.rachunek);
    Text1_0->setText(u.lk);
    Text1_1->setText(u.nr_banku);
  }
}

std::optional<QString> TaxWindow::mikrorachunek() const {
  const int i = Combo2->currentIndex();
  if (i < 0) return std::nullopt;
  return mikrorachunek_podatkowy(identyfikatory_us()[i].kod, Text11->text());
}

bool TaxWindow::symbol_na_mikrorachunek() const {
  return na_mikrorachunek(Combo3->currentText(), data_z_tekstu(Text8->text()));
}

void TaxWindow::odswiez_konto_urzedu() {
  const bool mikro = symbol_na_mikrorachunek();
  if (!mikro && !mikrorachunek_) return;
  for (QLineEdit* pole : {Text1_0, Text1_1, Text1_2}) pole->setReadOnly(mikro);
  const DaneKontrahenta& u = stan_kontrahentow().wybrany_urzad;
  if (!mikro) {
    // Back to the office's own account, and its name when the
    // micro-account's stood there.
    mikrorachunek_ = false;
    lblMikrorachunek->clear();
    Text1_0->setText(u.lk);
    Text1_1->setText(u.nr_banku);
    Text1_2->setText(u.rachunek);
    if (Text9->text() == kOdbiorcaMikrorachunku && Text10->text() == kOdbiorcaMikrorachunkuCd) {
      Text9->setText(u.nazwa);
      Text10->setText(adres_kontrahenta(u, true));
    }
    return;
  }
  mikrorachunek_ = true;
  // Chosen by the symbol alone: the recipient as the banks name it.
  if (Text9->text().trimmed().isEmpty()) {
    Text9->setText(kOdbiorcaMikrorachunku);
    Text10->setText(kOdbiorcaMikrorachunkuCd);
  }
  const std::optional<QString> konto = mikrorachunek();
  if (!konto) {
    for (QLineEdit* pole : {Text1_0, Text1_1, Text1_2}) pole->clear();
    lblMikrorachunek->setText(kBrakMikrorachunku);
    return;
  }
  Text1_0->setText(konto->left(2));
  Text1_1->setText(konto->mid(2, 8));
  Text1_2->setText(konto->mid(10));
  lblMikrorachunek->setText(QStringLiteral("Mikrorachunek podatkowy: ") + grupuj_konto(*konto).trimmed());
}

bool TaxWindow::sprawdz_okres() {
  const QString blad = blad_okresu(Text3->text(), pola().dane.typokresu, Text4_2->text());
  if (blad.isEmpty()) return true;
  messages().show(blad, QStringLiteral("Złe dane"), Messages::Icon::Warning);
  return false;
}

bool TaxWindow::sprawdz_mikrorachunek() {
  if (!symbol_na_mikrorachunek() || mikrorachunek()) return true;
  messages().show(kBrakMikrorachunku, QStringLiteral("Złe dane"), Messages::Icon::Warning);
  return false;
}

void TaxWindow::wypelnij_z_kartoteki(const TaxRecord& d) {
  identyfikator_za_platnikiem_ = false;
  Text9->setText(d.nazwaus);
  Text10->setText(d.nazwacdus);
  Text1_0->setText(d.uslk);
  Text1_1->setText(d.usbank);
  Text1_2->setText(d.usrachunek);
  Text7->setText(d.Kwota);
  Text6_0->setText(d.lkplatnik);
  Text6_1->setText(d.bankplatnik);
  Text6_2->setText(d.rachunekplatnik);
  Text2_0->setText(d.nazwaplatnik);
  Text2_1->setText(d.nazwacdplatnik);
  Text11->setText(d.iduzup);
  Text3->setText(d.rokokresu);
  Text4_2->setText(d.nrokresu);
  Combo3->setCurrentText(d.symbolformularza);
  Text5->setText(d.identyfikacjazobowiazania);
  Text12->setText(d.symbol);
  Check2->setChecked(d.bufor == bufor_sql(StanDokumentu::KopiaRobocza));
  Text13->setText(QString::number(d.id_us));
  Text14->setText(QString::number(d.id_platnik));
  wybierz_kod(Combo2, identyfikatory_us(), d.typiduzup);
  wybierz_kod(Combo4, typy_okresu_us(), d.typokresu);
  identyfikator_za_platnikiem_ = true;
}

PolaSkarbowe TaxWindow::pola() const {
  PolaSkarbowe p;
  DaneSkarbowe& d = p.dane;
  d.nazwaus = Text9->text();
  d.nazwacdus = Text10->text();
  d.uslk = Text1_0->text();
  d.usbank = Text1_1->text();
  d.usrachunek = Text1_2->text();
  d.kwota = Text7->text();
  d.lkplatnik = Text6_0->text();
  d.bankplatnik = Text6_1->text();
  d.rachunekplatnik = Text6_2->text();
  d.nazwaplatnik = Text2_0->text();
  d.nazwacdplatnik = Text2_1->text();
  d.iduzup = Text11->text();
  d.typiduzup = identyfikatory_us()[qMax(0, Combo2->currentIndex())].kod;
  d.rokokresu = Text3->text();
  // A typed period type that is no entry is kept as typed.
  const QString typ = Combo4->currentText();
  d.typokresu = typ;
  for (const PozycjaListy& e : typy_okresu_us()) {
    if (e.tekst == typ) d.typokresu = e.kod;
  }
  d.nrokresu = Text4_2->text();
  d.symbolformularza = Combo3->currentText();
  d.identyfikacjazobowiazania = Text5->text();
  d.symbol = Text12->text();
  p.id_platnik = Text14->text();
  p.id_us = Text13->text();
  p.do_bufora = Check2->isChecked();
  return p;
}

bool TaxWindow::numery_potwierdzone(bool zapis) const {
  return ::numery_potwierdzone(czesci_, stan_zus_us().tryb_wplaty_us,
                               {Text1_0->text(), Text1_1->text(), Text1_2->text()}, zapis,
                               identyfikatory_us());
}

void TaxWindow::Command3_Click() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_okres() || !sprawdz_mikrorachunek()) return;
  if (!numery_potwierdzone(Check2->isChecked() && Check3->checkState() != Qt::Checked)) return;
  KursorOczekiwania klepsydra;
  StanZusUs& s = stan_zus_us();
  stan_wydruku().JakiDokument = RodzajDokumentu::Skarbowy;
  const QString wskazowka = przepisz_skarbowy(pola(), s.biezacy_skarbowy, s.dokument_skarbowy);
  if (!wskazowka.isEmpty()) messages().show(wskazowka, kTytulProgramu);
  if (Check2->isChecked() && Check3->checkState() != Qt::Checked) {
    try {
      s.dokument_skarbowy.zapisz_kartoteka();
    } catch (const AppError& e) {
      messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                      Messages::Icon::Warning);
      return;
    }
    messages().show(QStringLiteral("Przelew został zapisany do bufora bez drukowania"), kTytulProgramu);
    return;
  }
  ustaw_zadanie_wydruku();
  pokaz_dialog_wydruku(this);
}

void TaxWindow::ustaw_zadanie_wydruku() {
  StanZusUs& s = stan_zus_us();
  s.us_w_kratkach = Check1->isChecked() ? 1 : 0;
  s.DrukujDateUs = Check4->isChecked() ? 1 : 0;
  s.DataDoWydrukuUs = Text8->text();
}

bool TaxWindow::przygotuj_wydruk_zatwierdzonego() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_mikrorachunek()) return false;
  StanZusUs& s = stan_zus_us();
  stan_wydruku().JakiDokument = RodzajDokumentu::Skarbowy;
  const QString wskazowka = przepisz_skarbowy(pola(), s.biezacy_skarbowy, s.dokument_skarbowy);
  if (!wskazowka.isEmpty()) messages().show(wskazowka, kTytulProgramu);
  s.dokument_skarbowy.bufor = 0;
  ustaw_zadanie_wydruku();
  return true;
}

void TaxWindow::btnEksport_Click() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_okres() || !sprawdz_mikrorachunek()) return;
  DaneSkarbowe d;
  TaxRecord wzor;
  przepisz_skarbowy(pola(), d, wzor);
  eksportuj_zlecenie_do_banku(stan().baza_danych, zlecenie_z_ekranu_podatku(d, data_z_tekstu(Text8->text())),
                              this);
}

void TaxWindow::Command8_Click() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_okres() || !sprawdz_mikrorachunek() ||
      !numery_potwierdzone(true)) {
    return;
  }
  TaxRecord wzor;
  DaneSkarbowe bufor;
  przepisz_skarbowy(pola(), bufor, wzor);
  try {
    wzor.zapisz_kartoteka_cykl();
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Warning);
    return;
  }
  messages().show(QStringLiteral("Przelew został zapisany do cyklicznych"), kTytulProgramu);
}

void TaxWindow::czysc_zmienne() {
  stan_zus_us().biezacy_skarbowy = DaneSkarbowe();
  wyczysc_kontrahenta(stan_kontrahentow().wybrany_platnik_us);
  wyczysc_kontrahenta(stan_kontrahentow().wybrany_urzad);
}

void TaxWindow::closeEvent(QCloseEvent* ev) {
  czysc_zmienne();
  ev->accept();
}
