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
#include "contractors/ContractorChooser.h"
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
#include "printing/PrintJob.h"
#include "zus_tax/FormWidgets.h"
#include "zus_tax/PaymentControls.h"
#include "zus_tax/PaymentParts.h"
#include "zus_tax/PaymentRules.h"
#include "zus_tax/ScreenOrders.h"
#include "zus_tax/ZusEntry.h"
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

void wybierz_kod(QComboBox* c, const std::vector<ChoiceEntry>& l, const QString& kod) {
  const int i = pozycja_kodu(l, kod);
  if (i >= 0) c->setCurrentIndex(i);
}

// A printed ZUS document is stored as printed, with its "Do Bufora" state.
// The record has shown its error; the failure still travels, so that a print
// of several documents stops and rolls back.
std::function<void()> zapis_po_wydruku(const ZusPayment& d) {
  return [d] {
    if (!ZusRecord().zapisz_kartoteka(d)) {
      throw AppError(0, QStringLiteral("Dokument ZUS nie został zapisany w kartotece"));
    }
  };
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
  pokaz_dialog_wydruku = [](ZusWindow* ekran, PrintJob zadanie) {
    CallingScreen wolajacy;
    wolajacy.okno = ekran;
    PrintDialog::otworz(std::move(zadanie), wolajacy);
  };
  loadStartValues();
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
  fundBox = lista(kontoZus, "Combo1");
  // A fixed-pitch font: the fund entries line up their numbers with blanks.
  QFont staly(QStringLiteral("Courier new CE"));
  staly.setPointSize(8);
  fundBox->setFont(staly);
  // The list opens as wide as its entries; the closed box takes the room
  // the frame has.
  fundBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  fundBox->setMinimumContentsLength(30);
  zusLabel = new QLabel(QStringLiteral("ZUS"), kontoZus);
  zusLabel->setObjectName(QStringLiteral("Label9"));
  QFont duzy(QStringLiteral("Arial"));
  duzy.setPointSize(24);
  duzy.setBold(true);
  zusLabel->setFont(duzy);
  zusLabel->setStyleSheet(QStringLiteral("color: #808080;"));
  zusCheckDigitsBox = ukryte(kontoZus, "Text1_0");
  zusAccountBox = ukryte(kontoZus, "Text1_1");
  txtNrs = pole(kontoZus, "txtNrs", 40);
  txtTytul = pole(kontoZus, "txtTytul", 54);
  txtNrs->setToolTip(kGdzieNrs);
  stanNrs = NumberStatusLabel::dla_opisu(
      [this] { return opis_nrs(txtNrs->text(), nipBox ? nipBox->text() : QString()); }, kontoZus);
  stanNrs->setObjectName(QStringLiteral("stanNrs"));
  stanNrs->obserwuj(txtNrs);

  wierszFunduszy_ = new QWidget(kontoZus);
  auto* fundusze = new QHBoxLayout(wierszFunduszy_);
  fundusze->setContentsMargins(0, 0, 0, 0);
  fundusze->addWidget(etykieta(QStringLiteral("Cel"), fundBox));
  fundusze->addWidget(fundBox, 1);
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
  ukladZus->addWidget(zusLabel, 0, 1, 3, 1, Qt::AlignCenter);
  ukladZus->setColumnStretch(0, 1);
  wierszNrs_->hide();
  connect(optNrs, &QRadioButton::toggled, this, &ZusWindow::ustaw_na_nrs);
  connect(txtTytul, &QLineEdit::textEdited, this,
          [this](const QString& tekst) { tytul_wpisany_ = !tekst.trimmed().isEmpty(); });

  // The payer, the amount, date, mode and options.
  PartDescription opis;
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
                                    &platnik_);
  QGroupBox* platnik = czesci_.platnik;
  przypisz_czesci(*this, czesci_);
  stanNrs->obserwuj(nipBox);
  payerIdBox = czesci_.id_platnika;
  payerIdBox->setText(QStringLiteral("0"));
  identifierBox = czesci_.identyfikator;

  // The declaration and the payment.
  declarationYearBox = pole(this, "Text4_0", 4, 44);
  declarationMonthBox = pole(this, "Text4_1", 2, 28);
  declarationNumberBox = pole(this, "Text4_2", 2, 28);
  txtNrDecyzji = pole(this, "txtNrDecyzji", 50);
  paymentTypeBox = lista(this, "Combo3");
  paymentTypeCodeBox = ukryte(this, "Text5", 2);

  // What each declaration box holds, for the tooltip and the screen reader.
  const struct {
    QLineEdit* pole;
    const char* opis;
  } opisy[] = {{declarationYearBox, "Rok deklaracji (RRRR)"},
               {declarationMonthBox, "Miesiąc deklaracji (MM)"},
               {declarationNumberBox, "Numer deklaracji (dwie cyfry, np. 01)"},
               {txtNrDecyzji, "Numer decyzji, umowy lub tytułu wykonawczego"}};
  for (const auto& o : opisy) {
    o.pole->setToolTip(QString::fromUtf8(o.opis));
    o.pole->setAccessibleName(QString::fromUtf8(o.opis));
  }
  auto* deklaracja = new QHBoxLayout;
  deklaracja->addWidget(etykieta(QStringLiteral("Deklaracja"), declarationYearBox));
  deklaracja->addWidget(declarationYearBox);
  deklaracja->addWidget(declarationMonthBox);
  deklaracja->addSpacing(8);
  deklaracja->addWidget(etykieta(QStringLiteral("Nr Deklaracji"), declarationNumberBox));
  deklaracja->addWidget(declarationNumberBox);
  deklaracja->addSpacing(8);
  deklaracja->addWidget(etykieta(QStringLiteral("Nr.Dec./Um./Tyt."), txtNrDecyzji));
  deklaracja->addWidget(txtNrDecyzji, 1);

  auto* wplata = new QHBoxLayout;
  wplata->addWidget(etykieta(QStringLiteral("Typ Wpłaty"), paymentTypeBox));
  wplata->addWidget(paymentTypeBox, 1);
  wplata->addSpacing(12);
  wplata->addWidget(czesci_.podpis_kwoty);
  wplata->addWidget(amountBox);

  auto* data = new QHBoxLayout;
  data->addWidget(printDateBox);
  data->addWidget(dateBox);
  data->addWidget(calendarButton);
  data->addSpacing(16);
  data->addWidget(transferOption);
  data->addWidget(depositOption);
  data->addSpacing(16);
  data->addWidget(boxedPrintBox);
  data->addStretch(1);

  auto* opcje = new QVBoxLayout;
  opcje->setSpacing(2);
  opcje->addWidget(workingCopyBox);
  opcje->addWidget(alsoPrintBox);
  auto* dol = new QHBoxLayout;
  dol->addLayout(opcje);
  dol->addStretch(1);
  btnEksport = new QPushButton(QStringLiteral("Eksport do banku…"));
  btnEksport->setObjectName(QStringLiteral("btnEksport"));
  btnEksport->setToolTip(QStringLiteral("Zapisz płatność do pliku dla bankowości elektronicznej"));
  dol->addWidget(btnEksport, 0, Qt::AlignBottom);
  dol->addWidget(cyclicButton, 0, Qt::AlignBottom);
  dol->addWidget(calculatorButton, 0, Qt::AlignBottom);
  dol->addSpacing(6);
  dol->addWidget(printButton, 0, Qt::AlignBottom);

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

  for (QLineEdit* pole : {declarationYearBox, declarationMonthBox, dateBox}) {
    connect(pole, &QLineEdit::textChanged, this, &ZusWindow::odswiez_tytul);
  }
  connect(identifierTypeBox, &QComboBox::currentIndexChanged, this, &ZusWindow::showIdentifierType);
  connect(payerPickButton, &QToolButton::clicked, this, &ZusWindow::choosePayer);
  connect(printButton, &QToolButton::clicked, this, &ZusWindow::printDocument);
  connect(cyclicButton, &QToolButton::clicked, this, &ZusWindow::saveAsCyclic);
  connect(btnEksport, &QPushButton::clicked, this, &ZusWindow::exportToBank);
}

void ZusWindow::loadStartValues() {
  try {
    AppState& s = stan();
    // Every opening starts in transfer mode, also for the default payer's
    // account below.
    stan_zus_us().tryb_wplaty_zus = PaymentMode::Transfer;
    const QDate dzis = s.data_startu.isValid() ? s.data_startu : QDate::currentDate();
    calendar = dodaj_kalendarz(this, dateBox, calendarButton, dzis);

    workingCopyBox->setChecked(flaga_ini(QStringLiteral("wydruk"), QStringLiteral("uzywacbufora")));
    printDateBox->setChecked(flaga_ini(QStringLiteral("zus"), QStringLiteral("data")));
    polacz_bufor_i_druk(workingCopyBox, alsoPrintBox);

    if (const std::optional<Contractor> firma = ContractorRecord::wyluskaj_domyslna_firme()) {
      przypisz_odbiorce(*firma);
    }

    dateBox->setText(data_krotka(dzis));
    paymentTypeCodeBox->setText(tekst_ini(QStringLiteral("nadruk_zus"), QStringLiteral("jakisymbol")));

    transferOption->setChecked(true);
    stan_zus_us().tryb_wplaty_zus = PaymentMode::Transfer;
    ustaw_tryb_wplaty(czesci_, PaymentMode::Transfer, nullptr);

    wypelnij_listy();

    const auto konto_ini = [](const char* klucz) {
      const QString v = tekst_ini(QStringLiteral("zus"), QLatin1String(klucz));
      return v == QLatin1String("0") ? QString() : v;
    };
    zusCheckDigitsBox->setText(konto_ini("lkzus"));
    zusAccountBox->setText(konto_ini("kontozus"));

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
  const auto wypelnij = [](QComboBox* c, const std::vector<ChoiceEntry>& l) {
    for (const ChoiceEntry& p : l) c->addItem(p.tekst);
    c->setCurrentIndex(0);
  };
  wypelnij(fundBox, fundusze_zus());
  wypelnij(identifierTypeBox, identyfikatory_zus());
  wypelnij(paymentTypeBox, typy_wplaty_zus());
  fundBox->view()->setMinimumWidth(fundBox->view()->sizeHintForColumn(0) + 24);
}

void ZusWindow::showIdentifierType() {
  const int i = identifierTypeBox->currentIndex();
  if (i < 0) return;
  zmien_podpis(identifierLabel, identifierTypeBox->currentText());
  if (!identyfikator_za_platnikiem_) return;
  const QString kod = identyfikatory_zus()[i].kod;
  identifierBox->setText(identyfikator_platnika(kod, platnik_).value_or(QString()));
}

void ZusWindow::przypisz_odbiorce(const Contractor& platnik) {
  platnik_ = platnik;
  const Contractor& p = platnik_;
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
  txtTytul->setText(domyslny_tytul_nrs(declarationYearBox->text(), declarationMonthBox->text(), data_z_tekstu(dateBox->text())));
}

bool ZusWindow::sprawdz_nrs() {
  if (!sprawdz_fundusz()) return false;
  if (!optNrs->isChecked() || wyluskaj_numeryczny_nip(txtNrs->text()).size() == 26) return true;
  messages().show(QStringLiteral("Podaj numer rachunku składkowego płatnika (NRS): 26 cyfr."),
                  QStringLiteral("Złe dane"), Messages::Icon::Warning);
  return false;
}

void ZusWindow::zaproponuj_nrs() {
  Contractor& p = platnik_;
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
  if (ocen_nrs(*tekst) == NrsAssessment::Wrong) {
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
  firma.zapisz_po_edycji_kontrahent(p.id1, ContractorRecord::kMy);
}

bool ZusWindow::sprawdz_fundusz() {
  if (optNrs->isChecked()) return true;
  const int i = fundBox->currentIndex();
  const QString konto = i >= 0 && i < static_cast<int>(fundusze_zus().size()) ? fundusze_zus()[i].kod : QString();
  const QString odmowa = odmowa_funduszu_zus(konto, data_z_tekstu(dateBox->text()));
  if (odmowa.isEmpty()) return true;
  messages().show(QStringLiteral("Tej wpłaty nie można przyjąć: %1. Wybierz „Rachunek składkowy (NRS)”.").arg(odmowa),
                  QStringLiteral("Złe dane"), Messages::Icon::Warning);
  return false;
}

void ZusWindow::wypelnij_z_kartoteki() {
  const ZusPayment& d = stan_zus_us().biezacy_zus;
  // The stored codes choose the list entries; the stored identifier stays.
  identyfikator_za_platnikiem_ = false;
  const QString fundusz = pozycja_kodu(fundusze_zus(), d.rachkontozus) >= 0 ? d.rachkontozus : d.celkontozus;
  wybierz_kod(fundBox, fundusze_zus(), fundusz);
  wybierz_kod(identifierTypeBox, identyfikatory_zus(), d.iduzup);
  wybierz_kod(paymentTypeBox, typy_wplaty_zus(), d.typwplaty);
  identyfikator_za_platnikiem_ = true;
  const bool na_nrs = platnosc_na_nrs(d);
  txtNrs->setText(na_nrs ? d.rachkontozus : QString());
  ustaw_na_nrs(na_nrs);

  zusCheckDigitsBox->setText(d.lkkontozus);
  zusAccountBox->setText(d.rachkontozus);
  payerNameBox->setText(d.nazwaplatnik);
  payerNameContBox->setText(d.nazwacdplatnik);
  nipBox->setText(d.nipplatnik);
  payerCheckDigitsBox->setText(d.lkplatnik);
  payerBankBox->setText(d.bankplatnik);
  payerAccountBox->setText(d.rachunekplatnik);
  identifierBox->setText(d.numeriduzup);
  declarationYearBox->setText(d.deklaracja1);
  declarationMonthBox->setText(d.deklaracja2);
  declarationNumberBox->setText(d.nrdeklaracji);
  paymentTypeCodeBox->setText(d.symbol);
  amountBox->setText(d.kwota);
  dateBox->setText(d.data.isValid() ? data_krotka(d.data) : QString());
  payerIdBox->setText(d.id_platnik);
  txtNrDecyzji->setText(d.nrdecyzji);
  // A stored title stays as it was stored.
  tytul_wpisany_ = na_nrs && !d.tytul.isEmpty();
  if (tytul_wpisany_) txtTytul->setText(d.tytul);
  odswiez_tytul();
}

ZusEntry ZusWindow::pola() const {
  ZusEntry p;
  p.lkzus = zusCheckDigitsBox->text();
  p.kontozus = zusAccountBox->text();
  p.nazwaplatnik = payerNameBox->text();
  p.nazwacdplatnik = payerNameContBox->text();
  p.nipplatnik = nipBox->text();
  p.lkplatnik = payerCheckDigitsBox->text();
  p.bankplatnik = payerBankBox->text();
  p.rachunekplatnik = payerAccountBox->text();
  p.numeriduzup = identifierBox->text();
  p.deklaracja1 = declarationYearBox->text();
  p.deklaracja2 = declarationMonthBox->text();
  p.nrdeklaracji = declarationNumberBox->text();
  p.nrdecyzji = txtNrDecyzji->text();
  p.symbol = paymentTypeCodeBox->text();
  p.kwota = amountBox->text();
  p.data = dateBox->text();
  p.id_platnik = payerIdBox->text();
  p.na_nrs = optNrs->isChecked();
  p.nrs = txtNrs->text();
  p.tytul = txtTytul->text();
  p.fundusz = fundBox->currentIndex();
  p.identyfikator = identifierTypeBox->currentIndex();
  p.typ_wplaty = paymentTypeBox->currentIndex();
  p.wplata = depositOption->isChecked();
  p.do_bufora = workingCopyBox->isChecked();
  return p;
}

AccountParts ZusWindow::konto_odbiorcy() const {
  return optNrs->isChecked() ? rozbij_konto(txtNrs->text()) : AccountParts{};
}

void ZusWindow::printDocument() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_nrs()) return;
  WaitCursor klepsydra;
  try {
    const ZusEntry p = pola();
    if (p.do_bufora && alsoPrintBox->checkState() != Qt::Checked) {
      ZusTaxState& s = stan_zus_us();
      if (!numery_potwierdzone(czesci_, s.tryb_wplaty_zus, konto_odbiorcy(), true, identyfikatory_zus()))
        return;
      przepisz_dane(p, s.biezacy_zus);
      if (ZusRecord().zapisz_kartoteka()) {
        messages().show(QStringLiteral("Przelew został zapisany do bufora bez wydruku"), kTytulProgramu);
      }
      return;
    }
    PrintJob zadanie;
    if (!ustaw_zadanie_wydruku(p, zadanie)) return;
    setEnabled(false);
    pokaz_dialog_wydruku(this, std::move(zadanie));
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kEkran, QStringLiteral("command3_click"));
  }
}

bool ZusWindow::ustaw_zadanie_wydruku(const ZusEntry& p, PrintJob& zadanie) {
  ZusTaxState& s = stan_zus_us();
  const FieldCheck sprawdzenie = sprawdz_pola(p, s.tryb_wplaty_zus);
  if (!sprawdzenie.komunikat.isEmpty()) {
    messages().show(sprawdzenie.komunikat, QStringLiteral("Złe dane"), Messages::Icon::Warning);
  }
  if (sprawdzenie.blad) {
    messages().show(QStringLiteral("Niestety musisz uzupełnić wszystkie wymagane pola"), kTytulProgramu);
    return false;
  }
  if (!numery_potwierdzone(czesci_, s.tryb_wplaty_zus, konto_odbiorcy(), false, identyfikatory_zus()))
    return false;
  zadanie.kind = DocumentKind::Zus;
  przepisz_dane(p, s.biezacy_zus);
  zadanie.zus = makeZusPrint(s.biezacy_zus, s.tryb_wplaty_zus, boxedPrintBox->isChecked(),
                             printDateBox->isChecked(), dateBox->text());
  // A payment to the contribution account prints as a bank transfer.
  if (p.na_nrs) {
    przygotuj_wydruk_na_nrs(s.biezacy_zus, s.tryb_wplaty_zus, printDateBox->isChecked(), dateBox->text(),
                            boxedPrintBox->isChecked(), zadanie);
  }
  zadanie.store = zapis_po_wydruku(s.biezacy_zus);
  return true;
}

bool ZusWindow::przygotuj_wydruk_zatwierdzonego(PrintJob& zadanie) {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_nrs()) return false;
  try {
    if (!ustaw_zadanie_wydruku(pola(), zadanie)) return false;
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kEkran, QStringLiteral("przygotuj_wydruk_zatwierdzonego"));
    return false;
  }
  stan_zus_us().biezacy_zus.bufor = DocumentState::Approved;
  zadanie.store = zapis_po_wydruku(stan_zus_us().biezacy_zus);
  return true;
}

void ZusWindow::exportToBank() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_nrs()) return;
  ZusPayment d;
  try {
    przepisz_dane(pola(), d);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kEkran, QStringLiteral("btnEksport_Click"));
    return;
  }
  eksportuj_zlecenie_do_banku(stan().baza_danych, zlecenie_z_ekranu_zus(d), this);
}

void ZusWindow::saveAsCyclic() {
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

void ZusWindow::choosePayer() {
  choose_contractor(ContractorPurpose::ZusPayer, [ekran = QPointer<ZusWindow>(this)](const Contractor& k) {
    if (ekran) ekran->przypisz_odbiorce(k);
  });
}

void ZusWindow::czysc_zmienne() {
}

void ZusWindow::closeEvent(QCloseEvent* ev) {
  czysc_zmienne();
  ev->accept();
}
