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
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "contractors/AddressLine.h"
#include "contractors/ContractorRecord.h"
#include "core/AppError.h"
#include "core/AppState.h"
#include "contractors/ContractorState.h"
#include "printing/PrintState.h"
#include "zus_tax/ZusTaxState.h"
#include "core/FixedWindow.h"
#include "core/Messages.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/Shell.h"
#include "core/TextUtils.h"
#include "core/ToolbarIcons.h"
#include "core/Twips.h"
#include "core/WaitCursor.h"
#include "printing/PrintDialog.h"
#include "zus_tax/FormWidgets.h"
#include "zus_tax/PaymentControls.h"
#include "zus_tax/PaymentRules.h"
#include "zus_tax/TaxLists.h"
#include "zus_tax/TaxRecord.h"

namespace {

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
  setFixedSize(twipy(8235) - 8, twipy(5610) - 30);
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
}

TaxWindow* TaxWindow::otwarty() { return otwarty_ekran(); }

TaxWindow* TaxWindow::otworz() {
  if (TaxWindow* e = otwarty_ekran()) {
    na_wierzch(e);
    return e;
  }
  auto* e = new TaxWindow;
  otwarty_ekran() = e;
  pokaz_w_lewym_rogu(e);
  return e;
}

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
  ukladUrzedu->setColumnStretch(1, 1);

  // The payer.
  auto* platnik = new QGroupBox(QStringLiteral("Płatnik"), this);
  Text2_0 = pole(platnik, "Text2_0", 54);
  Text2_1 = pole(platnik, "Text2_1", 54);
  Text6_0 = pole(platnik, "Text6_0", 2, 24);
  Text6_1 = pole(platnik, "Text6_1", 8, 64);
  Text6_2 = pole(platnik, "Text6_2", 50);
  Text6_3 = ukryte(platnik, "Text6_3");
  Text6_4 = ukryte(platnik, "Text6_4");
  Text14 = ukryte(platnik, "Text14");
  Command1_1 =
      przycisk_obrazkowy("Command1_1", QStringLiteral("my"), QStringLiteral("Katroteka"), 30, platnik);
  Combo2 = lista(platnik, "Combo2");
  Label4 = new QLabel(QStringLiteral("Identyfikator"), platnik);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->setMinimumWidth(60);
  Text11 = pole(platnik, "Text11", 32767);
  Label4->setBuddy(Text11);
  auto* ukladPlatnika = new QGridLayout(platnik);
  ukladPlatnika->setContentsMargins(4, 2, 4, 4);
  ukladPlatnika->setVerticalSpacing(3);
  ukladPlatnika->addWidget(etykieta(QStringLiteral("Nazwa"), Text2_0), 0, 0);
  ukladPlatnika->addWidget(Text2_0, 0, 1);
  ukladPlatnika->addWidget(Command1_1, 0, 2, 2, 1, Qt::AlignCenter);
  ukladPlatnika->addWidget(etykieta(QStringLiteral("Nazwa cd."), Text2_1), 1, 0);
  ukladPlatnika->addWidget(Text2_1, 1, 1);
  auto* kontoPlatnika = new QHBoxLayout;
  kontoPlatnika->setSpacing(3);
  kontoPlatnika->addWidget(Text6_0);
  kontoPlatnika->addWidget(etykieta(QStringLiteral("Bank"), Text6_1));
  kontoPlatnika->addWidget(Text6_1);
  kontoPlatnika->addWidget(etykieta(QStringLiteral("Rachunek"), Text6_2));
  kontoPlatnika->addWidget(Text6_2, 1);
  ukladPlatnika->addWidget(etykieta(QStringLiteral("L.k."), Text6_0), 2, 0);
  ukladPlatnika->addLayout(kontoPlatnika, 2, 1, 1, 2);
  auto* identyfikator = new QHBoxLayout;
  identyfikator->addWidget(etykieta(QStringLiteral("Identyfikator uzup."), Combo2));
  identyfikator->addWidget(Combo2);
  identyfikator->addSpacing(8);
  identyfikator->addWidget(Label4);
  identyfikator->addWidget(Text11, 1);
  ukladPlatnika->addLayout(identyfikator, 3, 0, 1, 3);
  ukladPlatnika->setColumnStretch(1, 1);

  // Period, form symbol, liability and amount.
  Text3 = pole(this, "Text3", 2, 28);
  Combo4 = lista(this, "Combo4");
  Combo4->setEditable(true);
  Text4_2 = pole(this, "Text4_2", 2, 28);
  Combo3 = lista(this, "Combo3");
  Combo3->setEditable(true);
  Text5 = pole(this, "Text5", 54);
  Text12 = pole(this, "Text12", 2, 28);
  Text7 = pole(this, "Text7", 32767, 100);
  przygotuj_pole_kwoty(Text7);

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
  const KontrolkiDokumentu k = utworz_kontrolki_dokumentu(this, QStringLiteral("... i drukuj"), 80);
  Check4 = k.Check4;
  Text8 = k.Text8;
  Command2 = k.Command2;
  Option1 = k.Option1;
  Option2 = k.Option2;
  Check1 = k.Check1;
  Check2 = k.Check2;
  Check3 = k.Check3;
  Command8 = k.Command8;
  Command7 = k.Command7;
  Command3 = k.Command3;

  auto* data = new QHBoxLayout;
  data->addWidget(Check4);
  data->addWidget(Text8);
  data->addWidget(Command2);
  data->addSpacing(10);
  data->addWidget(Option1);
  data->addWidget(Option2);
  data->addStretch(1);
  auto* kwota = etykieta(QStringLiteral("Kwota"), Text7);
  QFont gruba = kwota->font();
  gruba.setBold(true);
  kwota->setFont(gruba);
  data->addWidget(kwota);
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
  connect(Option1, &QRadioButton::clicked, this, &TaxWindow::kontrolki_przelew);
  connect(Option2, &QRadioButton::clicked, this, &TaxWindow::kontrolki_wplata);
  connect(Text7, &QLineEdit::textChanged, this, [this] {
    if (stan_zus_us().tryb_wplaty_us == 1) Text6_2->setText(zamien_na_slowa(Text7->text()));
  });
  connect(Command1_0, &QToolButton::clicked, this, [] {
    stan_wydruku().JakiDokument = 2;
    ekrany::otworz_kartoteke(6, true);
  });
  connect(Command1_1, &QToolButton::clicked, this, [] {
    stan_wydruku().JakiDokument = 2;
    ekrany::otworz_kartoteke(7, true);
  });
  connect(Command3, &QToolButton::clicked, this, &TaxWindow::Command3_Click);
  connect(Command8, &QToolButton::clicked, this, &TaxWindow::Command8_Click);
  connect(Command7, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });
}

void TaxWindow::form_load() {
  try {
    AppState& s = stan();
    stan_zus_us().tryb_wplaty_us = 0;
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
    kontrolki_przelew();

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
  Label4->setText(podpisy_identyfikatora_us().value(i));
  if (!identyfikator_za_platnikiem_) return;
  const QString kod = identyfikatory_us()[i].kod;
  // Only the NIP and the REGON follow the type; the other types start empty.
  const DaneKontrahenta& p = stan_kontrahentow().wybrany_platnik_us;
  Text11->setText(kod == QLatin1String("N") ? p.nip : kod == QLatin1String("R") ? p.regon : QString());
}

void TaxWindow::przypisz_odbiorce() {
  const DaneKontrahenta& p = stan_kontrahentow().wybrany_platnik_us;
  Text2_0->setText(p.nazwa);
  Text2_1->setText(adres_kontrahenta(p, stan_kontrahentow().kartoteka_otwarta == 1));
  Text6_4->setText(p.regon);
  Text6_3->setText(p.nip);
  Text14->setText(QString::number(p.id1));
  if (stan_zus_us().tryb_wplaty_us == 0) {
    Text6_2->setText(p.rachunek);
    Text6_0->setText(p.lk);
    Text6_1->setText(p.nr_banku);
  }
  const int i = Combo2->currentIndex();
  if (i < 0) return;
  if (const auto id = identyfikator_platnika(identyfikatory_us()[i].kod, p)) Text11->setText(*id);
}

void TaxWindow::przypisz_urzad() {
  const DaneKontrahenta& u = stan_kontrahentow().wybrany_urzad;
  Text9->setText(u.nazwa);
  Text13->setText(QString::number(u.id1));
  Text10->setText(adres_kontrahenta(u, stan_kontrahentow().kartoteka_otwarta == 1));
  if (stan_zus_us().tryb_wplaty_us == 0) {
    Text1_2->setText(u.rachunek);
    Text1_0->setText(u.lk);
    Text1_1->setText(u.nr_banku);
  }
}

void TaxWindow::kontrolki_przelew() {
  ::kontrolki_przelew(Text6_0, Text6_1, Text6_2, &stan_kontrahentow().wybrany_platnik_us);
  stan_zus_us().tryb_wplaty_us = 0;
}

void TaxWindow::kontrolki_wplata() {
  ::kontrolki_wplata(Text6_0, Text6_1);
  stan_zus_us().tryb_wplaty_us = 1;
  Text6_2->setText(zamien_na_slowa(Text7->text()));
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
  Check2->setChecked(d.bufor == 1);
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

void TaxWindow::Command3_Click() {
  KursorOczekiwania klepsydra;
  stan_wydruku().JakiDokument = 2;
  const QString wskazowka = przepisz_skarbowy(pola(), stan_zus_us().biezacy_skarbowy, stan_zus_us().dokument_skarbowy);
  if (!wskazowka.isEmpty()) messages().show(wskazowka, kTytulProgramu);
  if (Check2->isChecked() && Check3->checkState() != Qt::Checked) {
    try {
      stan_zus_us().dokument_skarbowy.zapisz_kartoteka();
    } catch (const AppError& e) {
      messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                      Messages::Icon::Warning);
      return;
    }
    messages().show(QStringLiteral("Przelew został zapisany do bufora bez drukowania"), kTytulProgramu);
    return;
  }
  stan_zus_us().us_w_kratkach = Check1->isChecked() ? 1 : 0;
  stan_zus_us().DrukujDateUs = Check4->isChecked() ? 1 : 0;
  stan_zus_us().DataDoWydrukuUs = Text8->text();
  pokaz_dialog_wydruku(this);
}

void TaxWindow::Command8_Click() {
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
