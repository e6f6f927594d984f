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
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bank/BankExportDialog.h"
#include "domain/AddressLine.h"
#include "contractors/ContractorRecord.h"
#include "contractors/ContractorState.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "domain/DateText.h"
#include "widgets/ErrorBox.h"
#include "widgets/FixedWindow.h"
#include "widgets/Messages.h"
#include "widgets/Mnemonics.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/Shell.h"
#include "widgets/TabOrder.h"
#include "domain/TextUtils.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "widgets/WaitCursor.h"
#include "domain/ZusFundAccounts.h"
#include "domain/ZusNrs.h"
#include "printing/PrintDialog.h"
#include "printing/PrintState.h"
#include "zus_tax/FormWidgets.h"
#include "zus_tax/PaymentControls.h"
#include "zus_tax/PaymentParts.h"
#include "zus_tax/PaymentRules.h"
#include "zus_tax/ScreenOrders.h"
#include "zus_tax/ZusLists.h"
#include "zus_tax/ZusNrsTransfer.h"
#include "zus_tax/ZusRecord.h"
#include "zus_tax/ZusTaxState.h"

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
  // The outer size is 8235 x 5610 twips; the frame takes the rest, and the
  // rows of the NRS and of the number marks are added below.
  setFixedSize(twipy(8235) - 8, twipy(5610) - 30 + 64);
  pokaz_dialog_wydruku = [](ZusWindow* ekran) {
    EkranWolajacy wolajacy;
    wolajacy.okno = ekran;
    PrintDialog::otworz(wolajacy);
  };
  form_load();
  ekrany::zarejestruj_odbiorce(4, [ekran = QPointer<ZusWindow>(this)] {
    if (ekran) ekran->przypisz_odbiorce();
  });
  // Tab runs as the boxes are read, whatever order they were made in.
  kolejnosc_czytania(this);
}

ZusWindow* ZusWindow::otwarty() { return otwarty_ekran(); }

ZusWindow* ZusWindow::otworz() { return otworz_jeden(otwarty_ekran()); }

void ZusWindow::utworz_kontrolki() {
  // The ZUS account: a fund, or the payer's contribution account (NRS).
  auto* kontoZus = new QGroupBox(QStringLiteral("Konto ZUS"), this);
  optFundusze = new QRadioButton(QStringLiteral("Fundusze"), kontoZus);
  optFundusze->setObjectName(QStringLiteral("optFundusze"));
  optNrs = new QRadioButton(QStringLiteral("Rachunek składkowy (NRS)"), kontoZus);
  optNrs->setObjectName(QStringLiteral("optNrs"));
  optFundusze->setChecked(true);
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
  txtNrs = pole(kontoZus, "txtNrs", 40);
  txtTytul = pole(kontoZus, "txtTytul", 54);
  txtNrs->setToolTip(kGdzieNrs);
  stanNrs = NumberStatusLabel::dla_opisu(
      [this] { return opis_nrs(txtNrs->text(), Text6_3 ? Text6_3->text() : QString()); }, kontoZus);
  stanNrs->setObjectName(QStringLiteral("stanNrs"));
  stanNrs->obserwuj(txtNrs);

  wierszFunduszy_ = new QWidget(kontoZus);
  auto* fundusze = new QHBoxLayout(wierszFunduszy_);
  fundusze->setContentsMargins(0, 0, 0, 0);
  fundusze->addWidget(etykieta(QStringLiteral("Cel"), Combo1));
  fundusze->addWidget(Combo1, 1);
  wierszNrs_ = new QWidget(kontoZus);
  auto* nrs = new QGridLayout(wierszNrs_);
  nrs->setContentsMargins(0, 0, 0, 0);
  nrs->setVerticalSpacing(2);
  nrs->addWidget(etykieta(QStringLiteral("NRS"), txtNrs), 0, 0);
  nrs->addWidget(txtNrs, 0, 1);
  nrs->addWidget(stanNrs, 0, 2);
  nrs->addWidget(etykieta(QStringLiteral("Tytułem"), txtTytul), 1, 0);
  nrs->addWidget(txtTytul, 1, 1, 1, 2);
  nrs->setColumnStretch(1, 1);

  auto* wybor = new QHBoxLayout;
  wybor->addWidget(optFundusze);
  wybor->addWidget(optNrs);
  wybor->addStretch(1);
  auto* ukladZus = new QGridLayout(kontoZus);
  ukladZus->setContentsMargins(6, 2, 6, 2);
  ukladZus->setVerticalSpacing(2);
  ukladZus->addLayout(wybor, 0, 0);
  ukladZus->addWidget(wierszFunduszy_, 1, 0);
  ukladZus->addWidget(wierszNrs_, 2, 0);
  ukladZus->addWidget(Label9, 0, 1, 3, 1, Qt::AlignCenter);
  ukladZus->setColumnStretch(0, 1);
  wierszNrs_->hide();
  connect(optNrs, &QRadioButton::toggled, this, &ZusWindow::ustaw_na_nrs);
  connect(txtTytul, &QLineEdit::textEdited, this,
          [this](const QString& tekst) { tytul_wpisany_ = !tekst.trimmed().isEmpty(); });

  // The payer, the amount, date, mode and options.
  OpisCzesci opis;
  opis.dlugosc_nazwy = 100;
  opis.nazwa_identyfikatora = "Text3";
  opis.nazwa_id_platnika = "Text11";
  opis.nip_widoczny = true;
  opis.podpis_typu = QStringLiteral("Typ Id. Uzup");
  opis.podpowiedz_kartoteki = QStringLiteral("Kartoteka");
  opis.i_drukuj = QStringLiteral("... i  drukuj");
  opis.szerokosc_daty = 84;
  opis.szerokosc_kwoty = 110;
  opis.identyfikatory = &identyfikatory_zus();
  czesci_ = utworz_czesci_platnosci(this, opis, stan_zus_us().tryb_wplaty_zus,
                                    &stan_kontrahentow().wybrany_platnik_zus);
  QGroupBox* platnik = czesci_.platnik;
  przypisz_czesci(*this, czesci_);
  stanNrs->obserwuj(Text6_3);
  Text11 = czesci_.id_platnika;
  Text11->setText(QStringLiteral("0"));
  Text3 = czesci_.identyfikator;

  // The declaration and the payment.
  Text4_0 = pole(this, "Text4_0", 4, 44);
  Text4_1 = pole(this, "Text4_1", 2, 28);
  Text4_2 = pole(this, "Text4_2", 2, 28);
  txtNrDecyzji = pole(this, "txtNrDecyzji", 50);
  Combo3 = lista(this, "Combo3");
  Text5 = ukryte(this, "Text5", 2);

  // What each declaration box holds, for the tooltip and the screen reader.
  const struct {
    QLineEdit* pole;
    const char* opis;
  } opisy[] = {{Text4_0, "Rok deklaracji (RRRR)"},
               {Text4_1, "Miesiąc deklaracji (MM)"},
               {Text4_2, "Numer deklaracji (dwie cyfry, np. 01)"},
               {txtNrDecyzji, "Numer decyzji, umowy lub tytułu wykonawczego"}};
  for (const auto& o : opisy) {
    o.pole->setToolTip(QString::fromUtf8(o.opis));
    o.pole->setAccessibleName(QString::fromUtf8(o.opis));
  }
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
  wplata->addWidget(czesci_.podpis_kwoty);
  wplata->addWidget(Text7);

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
  uklad->addWidget(kontoZus);
  uklad->addWidget(platnik);
  uklad->addLayout(deklaracja);
  uklad->addLayout(wplata);
  uklad->addLayout(data);
  uklad->addStretch(1);
  uklad->addLayout(dol);

  for (QLineEdit* pole : {Text4_0, Text4_1, Text8}) {
    connect(pole, &QLineEdit::textChanged, this, &ZusWindow::odswiez_tytul);
  }
  connect(Combo2, &QComboBox::currentIndexChanged, this, &ZusWindow::Combo2_Click);
  connect(Command1_1, &QToolButton::clicked, this, &ZusWindow::Command1_Click);
  connect(Command3, &QToolButton::clicked, this, &ZusWindow::Command3_Click);
  connect(Command8, &QToolButton::clicked, this, &ZusWindow::Command8_Click);
  connect(btnEksport, &QPushButton::clicked, this, &ZusWindow::btnEksport_Click);
}

void ZusWindow::form_load() {
  try {
    AppState& s = stan();
    // Every opening starts in transfer mode, also for the default payer's
    // account below.
    stan_zus_us().tryb_wplaty_zus = TrybWplaty::Przelew;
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
    stan_zus_us().tryb_wplaty_zus = TrybWplaty::Przelew;
    ustaw_tryb_wplaty(czesci_, TrybWplaty::Przelew, nullptr);

    wypelnij_listy();

    const auto konto_ini = [](const char* klucz) {
      const QString v = tekst_ini(QStringLiteral("zus"), QLatin1String(klucz));
      return v == QLatin1String("0") ? QString() : v;
    };
    Text1_0->setText(konto_ini("lkzus"));
    Text1_1->setText(konto_ini("kontozus"));

    // Since the funds were closed a new payment goes only to the NRS.
    if (dzis >= zamkniecie_funduszy_zus()) {
      ustaw_na_nrs(true);
      if (wyluskaj_numeryczny_nip(txtNrs->text()).isEmpty()) zaproponuj_nrs();
    }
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
  zmien_podpis(Label4, Combo2->currentText());
  if (!identyfikator_za_platnikiem_) return;
  const QString kod = identyfikatory_zus()[i].kod;
  Text3->setText(identyfikator_platnika(kod, stan_kontrahentow().wybrany_platnik_zus).value_or(QString()));
}

void ZusWindow::przypisz_domyslnego_odbiorce() {
  przejmij_domyslna_firme(stan_kontrahentow().wybrany_platnik_zus);
}

void ZusWindow::przypisz_odbiorce() {
  const DaneKontrahenta& p = stan_kontrahentow().wybrany_platnik_zus;
  pokaz_platnika(czesci_, p, stan_zus_us().tryb_wplaty_zus, identyfikatory_zus());
  // A payer with a contribution account pays to it.
  if (!p.nrs.trimmed().isEmpty()) {
    txtNrs->setText(p.nrs.trimmed());
    optNrs->setChecked(true);
  }
}

void ZusWindow::ustaw_na_nrs(bool na_nrs) {
  if (optNrs->isChecked() != na_nrs) (na_nrs ? optNrs : optFundusze)->setChecked(true);
  wierszFunduszy_->setVisible(!na_nrs);
  wierszNrs_->setVisible(na_nrs);
  odswiez_tytul();
}

void ZusWindow::odswiez_tytul() {
  if (tytul_wpisany_) return;
  txtTytul->setText(domyslny_tytul_nrs(Text4_0->text(), Text4_1->text(), data_z_tekstu(Text8->text())));
}

bool ZusWindow::sprawdz_nrs() {
  if (!sprawdz_fundusz()) return false;
  if (!optNrs->isChecked() || wyluskaj_numeryczny_nip(txtNrs->text()).size() == 26) return true;
  messages().show(QStringLiteral("Podaj numer rachunku składkowego płatnika (NRS): 26 cyfr."),
                  QStringLiteral("Złe dane"), Messages::Icon::Warning);
  return false;
}

void ZusWindow::zaproponuj_nrs() {
  DaneKontrahenta& p = stan_kontrahentow().wybrany_platnik_zus;
  const QString kto = p.nazwa.trimmed().isEmpty() ? QStringLiteral("Płatnik") : p.nazwa.trimmed();
  if (!messages().askYesNo(
          QStringLiteral("%1 nie ma wpisanego numeru rachunku składkowego (NRS).\n"
                         "Rachunki funduszy ZUS zamknięto 1 stycznia 2018 r.: składki płaci się tylko na NRS.\n\n"
                         "Czy wpisać NRS teraz?")
              .arg(kto),
          QStringLiteral("ZUS"))) {
    return;
  }
  const std::optional<QString> tekst =
      messages().askText(QStringLiteral("Numer rachunku składkowego (26 cyfr).\n") + kGdzieNrs, QStringLiteral("ZUS"));
  if (!tekst || tekst->trimmed().isEmpty()) return;
  if (ocen_nrs(*tekst) == OcenaNrs::Bledny) {
    messages().show(QStringLiteral("To nie jest numer rachunku: %1. NRS nie został zapisany.")
                        .arg(opis_nrs(*tekst).tekst),
                    QStringLiteral("Złe dane"), Messages::Icon::Warning);
    return;
  }
  const QString nrs = wyluskaj_numeryczny_nip(*tekst);
  txtNrs->setText(nrs);
  p.nrs = nrs;
  // The own company keeps it for the next payments.
  if (p.id1 <= 0) return;
  ContractorRecord firma;
  if (!firma.wczytaj(p.id1, ContractorRecord::kMy)) return;
  firma.set_nrs(nrs);
  if (!firma.zapisz_po_edycji_kontrahent(p.id1, ContractorRecord::kMy)) return;
  DaneKontrahenta& domyslna = stan_kontrahentow().domyslna_firma;
  if (domyslna.id1 == p.id1) domyslna.nrs = nrs;
}

bool ZusWindow::sprawdz_fundusz() {
  if (optNrs->isChecked()) return true;
  const int i = Combo1->currentIndex();
  const QString konto = i >= 0 && i < static_cast<int>(fundusze_zus().size()) ? fundusze_zus()[i].kod : QString();
  const QString odmowa = odmowa_funduszu_zus(konto, data_z_tekstu(Text8->text()));
  if (odmowa.isEmpty()) return true;
  messages().show(QStringLiteral("Tej wpłaty nie można przyjąć: %1. Wybierz „Rachunek składkowy (NRS)”.").arg(odmowa),
                  QStringLiteral("Złe dane"), Messages::Icon::Warning);
  return false;
}

void ZusWindow::wypelnij_z_kartoteki() {
  const DaneZus& d = stan_zus_us().biezacy_zus;
  // The stored codes choose the list entries; the stored identifier stays.
  identyfikator_za_platnikiem_ = false;
  const QString fundusz = pozycja_kodu(fundusze_zus(), d.rachkontozus) >= 0 ? d.rachkontozus : d.celkontozus;
  wybierz_kod(Combo1, fundusze_zus(), fundusz);
  wybierz_kod(Combo2, identyfikatory_zus(), d.iduzup);
  wybierz_kod(Combo3, typy_wplaty_zus(), d.typwplaty);
  identyfikator_za_platnikiem_ = true;
  const bool na_nrs = platnosc_na_nrs(d);
  txtNrs->setText(na_nrs ? d.rachkontozus : QString());
  ustaw_na_nrs(na_nrs);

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
  // A stored title stays as it was stored.
  tytul_wpisany_ = na_nrs && !d.tytul.isEmpty();
  if (tytul_wpisany_) txtTytul->setText(d.tytul);
  odswiez_tytul();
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
  p.na_nrs = optNrs->isChecked();
  p.nrs = txtNrs->text();
  p.tytul = txtTytul->text();
  p.fundusz = Combo1->currentIndex();
  p.identyfikator = Combo2->currentIndex();
  p.typ_wplaty = Combo3->currentIndex();
  p.wplata = Option2->isChecked();
  p.do_bufora = Check2->isChecked();
  return p;
}

CzesciKonta ZusWindow::konto_odbiorcy() const {
  return optNrs->isChecked() ? rozbij_konto(txtNrs->text()) : CzesciKonta{};
}

void ZusWindow::Command3_Click() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_nrs()) return;
  KursorOczekiwania klepsydra;
  try {
    const PolaZus p = pola();
    if (p.do_bufora && Check3->checkState() != Qt::Checked) {
      StanZusUs& s = stan_zus_us();
      if (!numery_potwierdzone(czesci_, s.tryb_wplaty_zus, konto_odbiorcy(), true, identyfikatory_zus()))
        return;
      przepisz_dane(p, s.biezacy_zus);
      if (ZusRecord().zapisz_kartoteka()) {
        messages().show(QStringLiteral("Przelew został zapisany do bufora bez wydruku"), kTytulProgramu);
      }
      return;
    }
    if (!ustaw_zadanie_wydruku(p)) return;
    setEnabled(false);
    pokaz_dialog_wydruku(this);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kEkran, QStringLiteral("command3_click"));
  }
}

bool ZusWindow::ustaw_zadanie_wydruku(const PolaZus& p) {
  StanZusUs& s = stan_zus_us();
  const SprawdzeniePol sprawdzenie = sprawdz_pola(p, s.tryb_wplaty_zus);
  if (!sprawdzenie.komunikat.isEmpty()) {
    messages().show(sprawdzenie.komunikat, QStringLiteral("Złe dane"), Messages::Icon::Warning);
  }
  if (sprawdzenie.blad) {
    messages().show(QStringLiteral("Niestety musisz uzupełnić wszystkie wymagane pola"), kTytulProgramu);
    return false;
  }
  if (!numery_potwierdzone(czesci_, s.tryb_wplaty_zus, konto_odbiorcy(), false, identyfikatory_zus()))
    return false;
  stan_wydruku().JakiDokument = RodzajDokumentu::Zus;
  przepisz_dane(p, s.biezacy_zus);
  s.DrukujDateZus = Check4->isChecked() ? 1 : 0;
  s.DataDoWydrukuZus = Text8->text();
  s.zus_w_kratkach = Check1->isChecked() ? 1 : 0;
  // A payment to the contribution account prints as a bank transfer.
  if (p.na_nrs) {
    przygotuj_wydruk_na_nrs(s.biezacy_zus, s.tryb_wplaty_zus, Check4->isChecked(), Text8->text(),
                            Check1->isChecked());
  } else {
    stan_wydruku().zus_jako_przelew = false;
  }
  return true;
}

bool ZusWindow::przygotuj_wydruk_zatwierdzonego() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_nrs()) return false;
  try {
    if (!ustaw_zadanie_wydruku(pola())) return false;
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kEkran, QStringLiteral("przygotuj_wydruk_zatwierdzonego"));
    return false;
  }
  stan_zus_us().biezacy_zus.bufor = StanDokumentu::Zatwierdzony;
  return true;
}

void ZusWindow::btnEksport_Click() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_nrs()) return;
  DaneZus d;
  try {
    przepisz_dane(pola(), d);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kEkran, QStringLiteral("btnEksport_Click"));
    return;
  }
  eksportuj_zlecenie_do_banku(stan().baza_danych, zlecenie_z_ekranu_zus(d), this);
}

void ZusWindow::Command8_Click() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_nrs()) return;
  if (!numery_potwierdzone(czesci_, stan_zus_us().tryb_wplaty_zus, konto_odbiorcy(), true,
                           identyfikatory_zus())) {
    return;
  }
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
  stan_wydruku().JakiDokument = RodzajDokumentu::Zus;
  ekrany::otworz_kartoteke(4, true);
}

void ZusWindow::czysc_zmienne() {
  DaneKontrahenta& p = stan_kontrahentow().wybrany_platnik_zus;
  p.id1 = 0;
  for (QString* t : {&p.nazwa, &p.ulica, &p.lk, &p.nr_banku, &p.numerdomu, &p.numermieszk, &p.rachunek,
                     &p.miejscowosc, &p.regon, &p.pesel, &p.nip, &p.nrs}) {
    t->clear();
  }
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
}

void ZusWindow::closeEvent(QCloseEvent* ev) {
  czysc_zmienne();
  ev->accept();
}
