#include "zus_tax/ZusWindow.h"

#include <QAbstractItemView>
#include <QApplication>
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
#include "core/ErrorBox.h"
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
#include "zus_tax/ZusLists.h"
#include "zus_tax/ZusRecord.h"

namespace {

const QString kEkran = QStringLiteral("frmWystawZus");

QPointer<ZusWindow>& otwarty_ekran() {
  static QPointer<ZusWindow> e;
  return e;
}

void wybierz_kod(QComboBox* c, const std::vector<PozycjaListy>& l, const QString& kod) {
  const int i = pozycja_kodu(l, kod);
  if (i >= 0) c->setCurrentIndex(i);
}

}  // namespace

ZusWindow::ZusWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(kEkran);
  setWindowTitle(QStringLiteral("ZUS"));
  setWindowIcon(ikona_paska(QStringLiteral("newzus")));
  utworz_kontrolki();
  // The outer size is 8235 x 5610 twips; the frame takes the rest.
  setFixedSize(twipy(8235) - 8, twipy(5610) - 30);
  pokaz_dialog_wydruku = [](ZusWindow* ekran) {
    EkranWolajacy wolajacy;
    wolajacy.okno = ekran;
    PrintDialog::otworz(wolajacy);
  };
  form_load();
  ekrany::zarejestruj_odbiorce(4, [ekran = QPointer<ZusWindow>(this)] {
    if (ekran) ekran->przypisz_odbiorce();
  });
}

ZusWindow* ZusWindow::otwarty() { return otwarty_ekran(); }

ZusWindow* ZusWindow::otworz() {
  if (ZusWindow* e = otwarty_ekran()) {
    na_wierzch(e);
    return e;
  }
  auto* e = new ZusWindow;
  otwarty_ekran() = e;
  pokaz_w_lewym_rogu(e);
  return e;
}

void ZusWindow::utworz_kontrolki() {
  // The ZUS account.
  auto* kontoZus = new QGroupBox(QStringLiteral("Konto ZUS"), this);
  Combo1 = lista(kontoZus, "Combo1");
  // A fixed-pitch font: the fund entries line up their numbers with blanks.
  QFont staly(QStringLiteral("Courier new CE"));
  staly.setPointSize(8);
  Combo1->setFont(staly);
  // The list opens as wide as its entries; the closed box takes the room
  // the frame has.
  Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Combo1->setMinimumContentsLength(30);
  Label9 = new QLabel(QStringLiteral("ZUS"), kontoZus);
  Label9->setObjectName(QStringLiteral("Label9"));
  QFont duzy(QStringLiteral("Arial"));
  duzy.setPointSize(24);
  duzy.setBold(true);
  Label9->setFont(duzy);
  Label9->setStyleSheet(QStringLiteral("color: #808080;"));
  Text1_0 = ukryte(kontoZus, "Text1_0");
  Text1_1 = ukryte(kontoZus, "Text1_1");
  auto* ukladZus = new QHBoxLayout(kontoZus);
  ukladZus->setContentsMargins(6, 2, 6, 2);
  ukladZus->addWidget(etykieta(QStringLiteral("Cel"), Combo1));
  ukladZus->addWidget(Combo1, 1);
  ukladZus->addSpacing(10);
  ukladZus->addWidget(Label9);

  // The payer.
  auto* platnik = new QGroupBox(QStringLiteral("Płatnik"), this);
  Text2_0 = pole(platnik, "Text2_0", 100);
  Text2_1 = pole(platnik, "Text2_1", 54);
  Text6_3 = pole(platnik, "Text6_3", 15, 96);
  Text6_0 = pole(platnik, "Text6_0", 2, 24);
  Text6_1 = pole(platnik, "Text6_1", 8, 64);
  Text6_2 = pole(platnik, "Text6_2", 50);
  Text6_4 = ukryte(platnik, "Text6_4", 8);
  Command1_1 =
      przycisk_obrazkowy("Command1_1", QStringLiteral("my"), QStringLiteral("Kartoteka"), 30, platnik);
  Combo2 = lista(platnik, "Combo2");
  Label4 = new QLabel(platnik);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->setMinimumWidth(90);
  Text3 = pole(platnik, "Text3", 32767);
  Label4->setBuddy(Text3);

  auto* ukladPlatnika = new QGridLayout(platnik);
  ukladPlatnika->setContentsMargins(4, 2, 4, 4);
  ukladPlatnika->setVerticalSpacing(3);
  ukladPlatnika->addWidget(etykieta(QStringLiteral("Nazwa"), Text2_0), 0, 0);
  ukladPlatnika->addWidget(Text2_0, 0, 1, 1, 6);
  ukladPlatnika->addWidget(Command1_1, 0, 7, 2, 1, Qt::AlignCenter);
  ukladPlatnika->addWidget(etykieta(QStringLiteral("Nazwa cd."), Text2_1), 1, 0);
  ukladPlatnika->addWidget(Text2_1, 1, 1, 1, 6);
  ukladPlatnika->addWidget(etykieta(QStringLiteral("NIP"), Text6_3), 2, 0);
  auto* konto = new QHBoxLayout;
  konto->setSpacing(3);
  konto->addWidget(Text6_3);
  konto->addSpacing(2);
  konto->addWidget(etykieta(QStringLiteral("L.k."), Text6_0));
  konto->addWidget(Text6_0);
  konto->addWidget(etykieta(QStringLiteral("Bank"), Text6_1));
  konto->addWidget(Text6_1);
  konto->addWidget(etykieta(QStringLiteral("Rachunek"), Text6_2));
  konto->addWidget(Text6_2, 1);
  ukladPlatnika->addLayout(konto, 2, 1, 1, 7);
  auto* identyfikator = new QHBoxLayout;
  identyfikator->addWidget(etykieta(QStringLiteral("Typ Id. Uzup"), Combo2));
  identyfikator->addWidget(Combo2);
  identyfikator->addSpacing(8);
  identyfikator->addWidget(Label4);
  identyfikator->addWidget(Text3, 1);
  ukladPlatnika->addLayout(identyfikator, 3, 0, 1, 8);
  ukladPlatnika->setColumnStretch(1, 1);

  // The declaration and the payment.
  Text4_0 = pole(this, "Text4_0", 4, 44);
  Text4_1 = pole(this, "Text4_1", 2, 28);
  Text4_2 = pole(this, "Text4_2", 2, 28);
  txtNrDecyzji = pole(this, "txtNrDecyzji", 50);
  Combo3 = lista(this, "Combo3");
  Text5 = ukryte(this, "Text5", 2);
  Text7 = pole(this, "Text7", 32767, 110);
  przygotuj_pole_kwoty(Text7);
  Text11 = ukryte(this, "Text11");
  Text11->setText(QStringLiteral("0"));

  auto* deklaracja = new QHBoxLayout;
  deklaracja->addWidget(etykieta(QStringLiteral("Deklaracja"), Text4_0));
  deklaracja->addWidget(Text4_0);
  deklaracja->addWidget(Text4_1);
  deklaracja->addSpacing(8);
  deklaracja->addWidget(etykieta(QStringLiteral("Nr Deklaracji"), Text4_2));
  deklaracja->addWidget(Text4_2);
  deklaracja->addSpacing(8);
  deklaracja->addWidget(etykieta(QStringLiteral("Nr.Dec./Um./Tyt."), txtNrDecyzji));
  deklaracja->addWidget(txtNrDecyzji, 1);

  auto* wplata = new QHBoxLayout;
  wplata->addWidget(etykieta(QStringLiteral("Typ Wpłaty"), Combo3));
  wplata->addWidget(Combo3, 1);
  wplata->addSpacing(12);
  auto* kwota = etykieta(QStringLiteral("Kwota"), Text7);
  QFont gruba = kwota->font();
  gruba.setBold(true);
  kwota->setFont(gruba);
  wplata->addWidget(kwota);
  wplata->addWidget(Text7);

  // Date, mode and options.
  const KontrolkiDokumentu k = utworz_kontrolki_dokumentu(this, QStringLiteral("... i  drukuj"), 84);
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
  data->addSpacing(16);
  data->addWidget(Option1);
  data->addWidget(Option2);
  data->addSpacing(16);
  data->addWidget(Check1);
  data->addStretch(1);

  auto* opcje = new QVBoxLayout;
  opcje->setSpacing(2);
  opcje->addWidget(Check2);
  opcje->addWidget(Check3);
  auto* dol = new QHBoxLayout;
  dol->addLayout(opcje);
  dol->addStretch(1);
  dol->addWidget(Command8, 0, Qt::AlignBottom);
  dol->addWidget(Command7, 0, Qt::AlignBottom);
  dol->addSpacing(6);
  dol->addWidget(Command3, 0, Qt::AlignBottom);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 4, 6, 6);
  uklad->setSpacing(4);
  uklad->addWidget(kontoZus);
  uklad->addWidget(platnik);
  uklad->addLayout(deklaracja);
  uklad->addLayout(wplata);
  uklad->addLayout(data);
  uklad->addStretch(1);
  uklad->addLayout(dol);

  connect(Combo2, &QComboBox::currentIndexChanged, this, &ZusWindow::Combo2_Click);
  connect(Option1, &QRadioButton::clicked, this, &ZusWindow::kontrolki_przelew);
  connect(Option2, &QRadioButton::clicked, this, &ZusWindow::kontrolki_wplata);
  connect(Text7, &QLineEdit::textChanged, this, [this] {
    if (stan_zus_us().tryb_wplaty_zus == 1) zamien_na_slowa();
  });
  connect(Command1_1, &QToolButton::clicked, this, &ZusWindow::Command1_Click);
  connect(Command3, &QToolButton::clicked, this, &ZusWindow::Command3_Click);
  connect(Command8, &QToolButton::clicked, this, &ZusWindow::Command8_Click);
  connect(Command7, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });
}

void ZusWindow::form_load() {
  try {
    AppState& s = stan();
    // Every opening starts in transfer mode, also for the default payer's
    // account below.
    stan_zus_us().tryb_wplaty_zus = 0;
    const QDate dzis = s.data_startu.isValid() ? s.data_startu : QDate::currentDate();
    MonthView1 = dodaj_kalendarz(this, Text8, Command2, dzis);

    Check2->setChecked(flaga_ini(QStringLiteral("wydruk"), QStringLiteral("uzywacbufora")));
    Check4->setChecked(flaga_ini(QStringLiteral("zus"), QStringLiteral("data")));
    polacz_bufor_i_druk(Check2, Check3);

    ContractorRecord kontrahenci;
    if (kontrahenci.wyluskaj_domyslna_firme()) {
      s.tryb_kartoteki = 4;
      przypisz_domyslnego_odbiorce();
      przypisz_odbiorce();
      s.tryb_kartoteki = 0;
    }

    Text8->setText(data_krotka(dzis));
    Text5->setText(tekst_ini(QStringLiteral("nadruk_zus"), QStringLiteral("jakisymbol")));

    Option1->setChecked(true);
    stan_zus_us().tryb_wplaty_zus = 0;
    ::kontrolki_przelew(Text6_0, Text6_1, Text6_2, nullptr);

    wypelnij_listy();

    const auto konto_ini = [](const char* klucz) {
      const QString v = tekst_ini(QStringLiteral("zus"), QLatin1String(klucz));
      return v == QLatin1String("0") ? QString() : v;
    };
    Text1_0->setText(konto_ini("lkzus"));
    Text1_1->setText(konto_ini("kontozus"));
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kEkran, QStringLiteral("form_load"));
  }
}

void ZusWindow::wypelnij_listy() {
  const auto wypelnij = [](QComboBox* c, const std::vector<PozycjaListy>& l) {
    for (const PozycjaListy& p : l) c->addItem(p.tekst);
    c->setCurrentIndex(0);
  };
  wypelnij(Combo1, fundusze_zus());
  wypelnij(Combo2, identyfikatory_zus());
  wypelnij(Combo3, typy_wplaty_zus());
  Combo1->view()->setMinimumWidth(Combo1->view()->sizeHintForColumn(0) + 24);
}

void ZusWindow::Combo2_Click() {
  const int i = Combo2->currentIndex();
  if (i < 0) return;
  Label4->setText(Combo2->currentText());
  if (!identyfikator_za_platnikiem_) return;
  const QString kod = identyfikatory_zus()[i].kod;
  Text3->setText(identyfikator_platnika(kod, stan_kontrahentow().wybrany_platnik_zus).value_or(QString()));
}

void ZusWindow::przypisz_domyslnego_odbiorce() { przejmij_domyslna_firme(stan_kontrahentow().wybrany_platnik_zus); }

void ZusWindow::przypisz_odbiorce() {
  const DaneKontrahenta& p = stan_kontrahentow().wybrany_platnik_zus;
  Text2_0->setText(p.nazwa);
  Text2_1->setText(adres_kontrahenta(p, stan_kontrahentow().kartoteka_otwarta == 1));
  Text6_4->setText(p.regon);
  Text6_3->setText(p.nip);
  Text11->setText(QString::number(p.id1));
  if (stan_zus_us().tryb_wplaty_zus == 0) {
    Text6_2->setText(p.rachunek);
    Text6_0->setText(p.lk);
    Text6_1->setText(p.nr_banku);
  }
  const int i = Combo2->currentIndex();
  if (i < 0) return;
  if (const auto id = identyfikator_platnika(identyfikatory_zus()[i].kod, p)) Text3->setText(*id);
}

void ZusWindow::kontrolki_przelew() {
  ::kontrolki_przelew(Text6_0, Text6_1, Text6_2, &stan_kontrahentow().wybrany_platnik_zus);
  stan_zus_us().tryb_wplaty_zus = 0;
}

void ZusWindow::kontrolki_wplata() {
  ::kontrolki_wplata(Text6_0, Text6_1);
  stan_zus_us().tryb_wplaty_zus = 1;
  zamien_na_slowa();
}

void ZusWindow::zamien_na_slowa() { Text6_2->setText(::zamien_na_slowa(Text7->text())); }

void ZusWindow::wypelnij_z_kartoteki() {
  const DaneZus& d = stan_zus_us().biezacy_zus;
  // The stored codes choose the list entries; the stored identifier stays.
  identyfikator_za_platnikiem_ = false;
  const QString fundusz = pozycja_kodu(fundusze_zus(), d.rachkontozus) >= 0 ? d.rachkontozus : d.celkontozus;
  wybierz_kod(Combo1, fundusze_zus(), fundusz);
  wybierz_kod(Combo2, identyfikatory_zus(), d.iduzup);
  wybierz_kod(Combo3, typy_wplaty_zus(), d.typwplaty);
  identyfikator_za_platnikiem_ = true;

  Text1_0->setText(d.lkkontozus);
  Text1_1->setText(d.rachkontozus);
  Text2_0->setText(d.nazwaplatnik);
  Text2_1->setText(d.nazwacdplatnik);
  Text6_3->setText(d.nipplatnik);
  Text6_0->setText(d.lkplatnik);
  Text6_1->setText(d.bankplatnik);
  Text6_2->setText(d.rachunekplatnik);
  Text3->setText(d.numeriduzup);
  Text4_0->setText(d.deklaracja1);
  Text4_1->setText(d.deklaracja2);
  Text4_2->setText(d.nrdeklaracji);
  Text5->setText(d.symbol);
  Text7->setText(d.kwota);
  Text8->setText(d.data.isValid() ? data_krotka(d.data) : QString());
  Text11->setText(d.id_platnik);
  txtNrDecyzji->setText(d.nrdecyzji);
}

PolaZus ZusWindow::pola() const {
  PolaZus p;
  p.lkzus = Text1_0->text();
  p.kontozus = Text1_1->text();
  p.nazwaplatnik = Text2_0->text();
  p.nazwacdplatnik = Text2_1->text();
  p.nipplatnik = Text6_3->text();
  p.lkplatnik = Text6_0->text();
  p.bankplatnik = Text6_1->text();
  p.rachunekplatnik = Text6_2->text();
  p.numeriduzup = Text3->text();
  p.deklaracja1 = Text4_0->text();
  p.deklaracja2 = Text4_1->text();
  p.nrdeklaracji = Text4_2->text();
  p.nrdecyzji = txtNrDecyzji->text();
  p.symbol = Text5->text();
  p.kwota = Text7->text();
  p.data = Text8->text();
  p.id_platnik = Text11->text();
  p.fundusz = Combo1->currentIndex();
  p.identyfikator = Combo2->currentIndex();
  p.typ_wplaty = Combo3->currentIndex();
  p.wplata = Option2->isChecked();
  p.do_bufora = Check2->isChecked();
  return p;
}

void ZusWindow::Command3_Click() {
  KursorOczekiwania klepsydra;
  try {
    const PolaZus p = pola();
    if (p.do_bufora && Check3->checkState() != Qt::Checked) {
      przepisz_dane(p, stan_zus_us().biezacy_zus);
      if (ZusRecord().zapisz_kartoteka()) {
        messages().show(QStringLiteral("Przelew został zapisany do bufora bez wydruku"), kTytulProgramu);
      }
      return;
    }
    const SprawdzeniePol sprawdzenie = sprawdz_pola(p, stan_zus_us().tryb_wplaty_zus);
    if (!sprawdzenie.komunikat.isEmpty()) {
      messages().show(sprawdzenie.komunikat, QStringLiteral("Złe dane"), Messages::Icon::Warning);
    }
    if (sprawdzenie.blad) {
      messages().show(QStringLiteral("Niestety musisz uzupełnić wszystkie wymagane pola"), kTytulProgramu);
      return;
    }
    stan_wydruku().JakiDokument = 1;
    przepisz_dane(p, stan_zus_us().biezacy_zus);
    stan_zus_us().DrukujDateZus = Check4->isChecked() ? 1 : 0;
    stan_zus_us().DataDoWydrukuZus = Text8->text();
    setEnabled(false);
    stan_zus_us().zus_w_kratkach = Check1->isChecked() ? 1 : 0;
    pokaz_dialog_wydruku(this);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kEkran, QStringLiteral("command3_click"));
  }
}

void ZusWindow::Command8_Click() {
  try {
    przepisz_dane_cykl(pola(), stan_zus_us().biezacy_zus);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), QStringLiteral("clswystawzus"), QStringLiteral("przepisz_dane_cykl"));
    return;
  }
  if (ZusRecord().zapisz_kartoteka_cykl()) {
    messages().show(QStringLiteral("Przelew został zapisany do cyklicznych"), kTytulProgramu);
  }
}

void ZusWindow::Command1_Click() {
  stan_wydruku().JakiDokument = 1;
  ekrany::otworz_kartoteke(4, true);
}

void ZusWindow::czysc_zmienne() {
  DaneKontrahenta& p = stan_kontrahentow().wybrany_platnik_zus;
  p.id1 = 0;
  for (QString* t : {&p.nazwa, &p.ulica, &p.lk, &p.nr_banku, &p.numerdomu, &p.numermieszk, &p.rachunek,
                     &p.miejscowosc, &p.regon, &p.pesel, &p.nip}) {
    t->clear();
  }
  stan_wydruku().JakiDokument = 0;
}

void ZusWindow::closeEvent(QCloseEvent* ev) {
  czysc_zmienne();
  ev->accept();
}
