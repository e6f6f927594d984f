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
#include "contractors/ContractorChooser.h"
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
#include "printing/PrintJob.h"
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
void wybierz_kod(QComboBox* c, const std::vector<ChoiceEntry>& l, const QString& kod) {
  c->setCurrentIndex(qMax(0, pozycja_kodu(l, kod)));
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
  pokaz_dialog_wydruku = [](TaxWindow* ekran, PrintJob zadanie) {
    CallingScreen wolajacy;
    wolajacy.okno = ekran;
    PrintDialog::otworz(std::move(zadanie), wolajacy);
  };
  loadStartValues();
  // Tab runs as the boxes are read, whatever order they were made in.
  kolejnosc_czytania(this);
}

TaxWindow* TaxWindow::otwarty() { return otwarty_ekran(); }

TaxWindow* TaxWindow::otworz() { return otworz_jeden(otwarty_ekran()); }

void TaxWindow::utworz_kontrolki() {
  // The tax office.
  auto* urzad = new QGroupBox(QStringLiteral("Urząd Skarbowy"), this);
  officeNameBox = pole(urzad, "Text9", 54);
  officeNameContBox = pole(urzad, "Text10", 54);
  officeCheckDigitsBox = pole(urzad, "Text1_0", 2, 24);
  officeBankBox = pole(urzad, "Text1_1", 8, 64);
  officeAccountBox = pole(urzad, "Text1_2", 50);
  officeIdBox = ukryte(urzad, "Text13");
  officePickButton = przycisk_obrazkowy("Command1_0", QStringLiteral("kontrachenci"), QStringLiteral("Kartoteka"),
                                  30, urzad);
  auto* ukladUrzedu = new QGridLayout(urzad);
  ukladUrzedu->setContentsMargins(4, 2, 4, 4);
  ukladUrzedu->setVerticalSpacing(3);
  ukladUrzedu->addWidget(etykieta(QStringLiteral("Nazwa"), officeNameBox), 0, 0);
  ukladUrzedu->addWidget(officeNameBox, 0, 1);
  ukladUrzedu->addWidget(officePickButton, 0, 2, 2, 1, Qt::AlignCenter);
  ukladUrzedu->addWidget(etykieta(QStringLiteral("Nazwa cd."), officeNameContBox), 1, 0);
  ukladUrzedu->addWidget(officeNameContBox, 1, 1);
  auto* kontoUrzedu = new QHBoxLayout;
  kontoUrzedu->setSpacing(3);
  kontoUrzedu->addWidget(officeCheckDigitsBox);
  kontoUrzedu->addWidget(etykieta(QStringLiteral("Bank"), officeBankBox));
  kontoUrzedu->addWidget(officeBankBox);
  kontoUrzedu->addWidget(etykieta(QStringLiteral("Rachunek"), officeAccountBox));
  kontoUrzedu->addWidget(officeAccountBox, 1);
  ukladUrzedu->addWidget(etykieta(QStringLiteral("Lk"), officeCheckDigitsBox), 2, 0);
  ukladUrzedu->addLayout(kontoUrzedu, 2, 1, 1, 2);
  lblMikrorachunek = new QLabel(urzad);
  lblMikrorachunek->setObjectName(QStringLiteral("lblMikrorachunek"));
  ukladUrzedu->addWidget(lblMikrorachunek, 3, 1, 1, 2);
  stanKontaUrzedu = NumberStatusLabel::dla_konta(officeCheckDigitsBox, officeBankBox, officeAccountBox, urzad);
  stanKontaUrzedu->setObjectName(QStringLiteral("StanKontaUrzedu"));
  ukladUrzedu->addWidget(stanKontaUrzedu, 4, 1, 1, 2);
  ukladUrzedu->setColumnStretch(1, 1);

  // The payer, the amount, date, mode and options.
  PartDescription opis;
  opis.nazwa_identyfikatora = "Text11";
  opis.nazwa_id_platnika = "Text14";
  opis.podpis_typu = QStringLiteral("Identyfikator uzup.");
  opis.podpis_identyfikatora = QStringLiteral("Identyfikator");
  opis.szerokosc_podpisu = 60;
  opis.identyfikatory = &identyfikatory_us();
  opis.podpowiedz_kartoteki = QStringLiteral("Katroteka");
  opis.i_drukuj = QStringLiteral("... i drukuj");
  czesci_ = utworz_czesci_platnosci(this, opis, stan_zus_us().tryb_wplaty_us,
                                    &platnik_);
  QGroupBox* platnik = czesci_.platnik;
  przypisz_czesci(*this, czesci_);
  payerIdBox = czesci_.id_platnika;
  identifierBox = czesci_.identyfikator;

  // Period, form symbol, liability and amount.
  periodYearBox = pole(this, "Text3", 2, 28);
  periodTypeBox = lista(this, "Combo4");
  periodTypeBox->setEditable(true);
  // Two digits, or four for a decade or a day (number and month).
  periodNumberBox = pole(this, "Text4_2", 4, 44);
  formSymbolBox = lista(this, "Combo3");
  formSymbolBox->setEditable(true);
  obligationIdBox = pole(this, "Text5", 54);
  obligationSymbolBox = pole(this, "Text12", 2, 28);

  auto* okres = new QHBoxLayout;
  okres->addWidget(etykieta(QStringLiteral("Okres"), periodYearBox));
  okres->addWidget(periodYearBox);
  okres->addWidget(etykieta(QStringLiteral("Typ okresu"), periodTypeBox));
  okres->addWidget(periodTypeBox);
  okres->addWidget(etykieta(QStringLiteral("Nr okresu"), periodNumberBox));
  okres->addWidget(periodNumberBox);
  okres->addSpacing(6);
  okres->addWidget(etykieta(QStringLiteral("Symbol formularza"), formSymbolBox));
  okres->addWidget(formSymbolBox, 1);

  auto* zobowiazanie = new QHBoxLayout;
  zobowiazanie->addWidget(etykieta(QStringLiteral("Identyfikacja zobowiązania"), obligationIdBox));
  zobowiazanie->addWidget(obligationIdBox, 1);
  zobowiazanie->addWidget(etykieta(QStringLiteral("Symbol"), obligationSymbolBox));
  zobowiazanie->addWidget(obligationSymbolBox);

  // Date, mode and options.
  auto* data = new QHBoxLayout;
  data->addWidget(printDateBox);
  data->addWidget(dateBox);
  data->addWidget(calendarButton);
  data->addSpacing(10);
  data->addWidget(transferOption);
  data->addWidget(depositOption);
  data->addStretch(1);
  data->addWidget(czesci_.podpis_kwoty);
  data->addWidget(amountBox);

  auto* opcje = new QVBoxLayout;
  opcje->setSpacing(2);
  opcje->addWidget(workingCopyBox);
  opcje->addWidget(alsoPrintBox);
  auto* dol = new QHBoxLayout;
  dol->addLayout(opcje);
  dol->addSpacing(10);
  dol->addWidget(boxedPrintBox, 0, Qt::AlignTop);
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
  uklad->addWidget(urzad);
  uklad->addWidget(platnik);
  uklad->addLayout(okres);
  uklad->addLayout(zobowiazanie);
  uklad->addLayout(data);
  uklad->addStretch(1);
  uklad->addLayout(dol);

  connect(identifierTypeBox, &QComboBox::currentIndexChanged, this, &TaxWindow::showIdentifierType);
  connect(identifierTypeBox, &QComboBox::currentIndexChanged, this, &TaxWindow::odswiez_konto_urzedu);
  connect(formSymbolBox, &QComboBox::currentTextChanged, this, &TaxWindow::odswiez_konto_urzedu);
  connect(identifierBox, &QLineEdit::textChanged, this, &TaxWindow::odswiez_konto_urzedu);
  connect(dateBox, &QLineEdit::textChanged, this, &TaxWindow::odswiez_konto_urzedu);
  connect(officePickButton, &QToolButton::clicked, this, [this] {
    choose_contractor(ContractorPurpose::TaxOffice, [ekran = QPointer<TaxWindow>(this)](const Contractor& k) {
      if (ekran) ekran->przypisz_urzad(k);
    });
  });
  connect(payerPickButton, &QToolButton::clicked, this, [this] {
    choose_contractor(ContractorPurpose::TaxPayer, [ekran = QPointer<TaxWindow>(this)](const Contractor& k) {
      if (ekran) ekran->przypisz_odbiorce(k);
    });
  });
  connect(printButton, &QToolButton::clicked, this, &TaxWindow::printDocument);
  connect(cyclicButton, &QToolButton::clicked, this, &TaxWindow::saveAsCyclic);
  connect(btnEksport, &QPushButton::clicked, this, &TaxWindow::exportToBank);
}

void TaxWindow::loadStartValues() {
  try {
    AppState& s = stan();
    stan_zus_us().tryb_wplaty_us = PaymentMode::Transfer;
    const QDate dzis = s.data_startu.isValid() ? s.data_startu : QDate::currentDate();
    calendar = dodaj_kalendarz(this, dateBox, calendarButton, dzis);

    workingCopyBox->setChecked(flaga_ini(QStringLiteral("wydruk"), QStringLiteral("uzywacbufora")));
    printDateBox->setChecked(flaga_ini(QStringLiteral("US"), QStringLiteral("data")));
    polacz_bufor_i_druk(workingCopyBox, alsoPrintBox);

    if (const std::optional<Contractor> firma = ContractorRecord::wyluskaj_domyslna_firme()) {
      przypisz_odbiorce(*firma);
    }

    dateBox->setText(data_krotka(dzis));
    identyfikator_za_platnikiem_ = true;
    obligationSymbolBox->setText(QStringLiteral("07"));

    transferOption->setChecked(true);
    ustaw_tryb_wplaty(czesci_, PaymentMode::Transfer, &platnik_);

    for (const ChoiceEntry& p : identyfikatory_us()) identifierTypeBox->addItem(p.tekst);
    for (const ChoiceEntry& p : typy_okresu_us()) periodTypeBox->addItem(p.tekst);
    formSymbolBox->addItems(symbole_formularzy_us());
    identifierTypeBox->setCurrentIndex(0);
    periodTypeBox->setCurrentIndex(0);
    formSymbolBox->setCurrentIndex(0);
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Warning);
  }
}

void TaxWindow::showIdentifierType() {
  const int i = identifierTypeBox->currentIndex();
  if (i < 0) return;
  zmien_podpis(identifierLabel, podpisy_identyfikatora_us().value(i));
  if (!identyfikator_za_platnikiem_) return;
  const QString kod = identyfikatory_us()[i].kod;
  // Only the NIP and the REGON follow the type; the other types start empty.
  const Contractor& p = platnik_;
  identifierBox->setText(kod == QLatin1String("N") ? p.nip : kod == QLatin1String("R") ? p.regon : QString());
}

void TaxWindow::przypisz_odbiorce(const Contractor& platnik) {
  platnik_ = platnik;
  pokaz_platnika(czesci_, platnik_, stan_zus_us().tryb_wplaty_us, identyfikatory_us());
}

void TaxWindow::przypisz_urzad(const Contractor& urzad) {
  urzad_ = urzad;
  const Contractor& u = urzad_;
  officeNameBox->setText(u.nazwa);
  officeIdBox->setText(QString::number(u.id1));
  officeNameContBox->setText(adres_kontrahenta(u, true));
  // A payment to the micro-account keeps it; the office stays named.
  if (stan_zus_us().tryb_wplaty_us == PaymentMode::Transfer && !mikrorachunek_) {
    officeAccountBox->setText(u.rachunek);
    officeCheckDigitsBox->setText(u.lk);
    officeBankBox->setText(u.nr_banku);
  }
}

std::optional<QString> TaxWindow::mikrorachunek() const {
  const int i = identifierTypeBox->currentIndex();
  if (i < 0) return std::nullopt;
  return mikrorachunek_podatkowy(identyfikatory_us()[i].kod, identifierBox->text());
}

bool TaxWindow::symbol_na_mikrorachunek() const {
  return na_mikrorachunek(formSymbolBox->currentText(), data_z_tekstu(dateBox->text()));
}

void TaxWindow::odswiez_konto_urzedu() {
  const bool mikro = symbol_na_mikrorachunek();
  if (!mikro && !mikrorachunek_) return;
  for (QLineEdit* pole : {officeCheckDigitsBox, officeBankBox, officeAccountBox}) pole->setReadOnly(mikro);
  const Contractor& u = urzad_;
  if (!mikro) {
    // Back to the office's own account, and its name when the
    // micro-account's stood there.
    mikrorachunek_ = false;
    lblMikrorachunek->clear();
    officeCheckDigitsBox->setText(u.lk);
    officeBankBox->setText(u.nr_banku);
    officeAccountBox->setText(u.rachunek);
    if (officeNameBox->text() == kOdbiorcaMikrorachunku && officeNameContBox->text() == kOdbiorcaMikrorachunkuCd) {
      officeNameBox->setText(u.nazwa);
      officeNameContBox->setText(adres_kontrahenta(u, true));
    }
    return;
  }
  mikrorachunek_ = true;
  // Chosen by the symbol alone: the recipient as the banks name it.
  if (officeNameBox->text().trimmed().isEmpty()) {
    officeNameBox->setText(kOdbiorcaMikrorachunku);
    officeNameContBox->setText(kOdbiorcaMikrorachunkuCd);
  }
  const std::optional<QString> konto = mikrorachunek();
  if (!konto) {
    for (QLineEdit* pole : {officeCheckDigitsBox, officeBankBox, officeAccountBox}) pole->clear();
    lblMikrorachunek->setText(kBrakMikrorachunku);
    return;
  }
  officeCheckDigitsBox->setText(konto->left(2));
  officeBankBox->setText(konto->mid(2, 8));
  officeAccountBox->setText(konto->mid(10));
  lblMikrorachunek->setText(QStringLiteral("Mikrorachunek podatkowy: ") + grupuj_konto(*konto).trimmed());
}

bool TaxWindow::sprawdz_okres() {
  const QString blad = blad_okresu(periodYearBox->text(), pola().dane.typokresu, periodNumberBox->text());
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
  officeNameBox->setText(d.nazwaus);
  officeNameContBox->setText(d.nazwacdus);
  officeCheckDigitsBox->setText(d.uslk);
  officeBankBox->setText(d.usbank);
  officeAccountBox->setText(d.usrachunek);
  amountBox->setText(d.Kwota);
  payerCheckDigitsBox->setText(d.lkplatnik);
  payerBankBox->setText(d.bankplatnik);
  payerAccountBox->setText(d.rachunekplatnik);
  payerNameBox->setText(d.nazwaplatnik);
  payerNameContBox->setText(d.nazwacdplatnik);
  identifierBox->setText(d.iduzup);
  periodYearBox->setText(d.rokokresu);
  periodNumberBox->setText(d.nrokresu);
  formSymbolBox->setCurrentText(d.symbolformularza);
  obligationIdBox->setText(d.identyfikacjazobowiazania);
  obligationSymbolBox->setText(d.symbol);
  workingCopyBox->setChecked(d.bufor == bufor_sql(DocumentState::WorkingCopy));
  officeIdBox->setText(QString::number(d.id_us));
  payerIdBox->setText(QString::number(d.id_platnik));
  wybierz_kod(identifierTypeBox, identyfikatory_us(), d.typiduzup);
  wybierz_kod(periodTypeBox, typy_okresu_us(), d.typokresu);
  identyfikator_za_platnikiem_ = true;
}

TaxEntry TaxWindow::pola() const {
  TaxEntry p;
  TaxPayment& d = p.dane;
  d.nazwaus = officeNameBox->text();
  d.nazwacdus = officeNameContBox->text();
  d.uslk = officeCheckDigitsBox->text();
  d.usbank = officeBankBox->text();
  d.usrachunek = officeAccountBox->text();
  d.kwota = amountBox->text();
  d.lkplatnik = payerCheckDigitsBox->text();
  d.bankplatnik = payerBankBox->text();
  d.rachunekplatnik = payerAccountBox->text();
  d.nazwaplatnik = payerNameBox->text();
  d.nazwacdplatnik = payerNameContBox->text();
  d.iduzup = identifierBox->text();
  d.typiduzup = identyfikatory_us()[qMax(0, identifierTypeBox->currentIndex())].kod;
  d.rokokresu = periodYearBox->text();
  // A typed period type that is no entry is kept as typed.
  const QString typ = periodTypeBox->currentText();
  d.typokresu = typ;
  for (const ChoiceEntry& e : typy_okresu_us()) {
    if (e.tekst == typ) d.typokresu = e.kod;
  }
  d.nrokresu = periodNumberBox->text();
  d.symbolformularza = formSymbolBox->currentText();
  d.identyfikacjazobowiazania = obligationIdBox->text();
  d.symbol = obligationSymbolBox->text();
  p.id_platnik = payerIdBox->text();
  p.id_us = officeIdBox->text();
  p.do_bufora = workingCopyBox->isChecked();
  return p;
}

bool TaxWindow::numery_potwierdzone(bool zapis) const {
  return ::numery_potwierdzone(czesci_, stan_zus_us().tryb_wplaty_us,
                               {officeCheckDigitsBox->text(), officeBankBox->text(), officeAccountBox->text()}, zapis,
                               identyfikatory_us());
}

void TaxWindow::printDocument() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_okres() || !sprawdz_mikrorachunek()) return;
  if (!numery_potwierdzone(workingCopyBox->isChecked() && alsoPrintBox->checkState() != Qt::Checked)) return;
  WaitCursor klepsydra;
  ZusTaxState& s = stan_zus_us();
  const QString wskazowka = przepisz_skarbowy(pola(), s.biezacy_skarbowy, s.dokument_skarbowy);
  if (!wskazowka.isEmpty()) messages().show(wskazowka, kTytulProgramu);
  if (workingCopyBox->isChecked() && alsoPrintBox->checkState() != Qt::Checked) {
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
  pokaz_dialog_wydruku(this, zadanie_wydruku());
}

PrintJob TaxWindow::zadanie_wydruku() {
  ZusTaxState& s = stan_zus_us();
  PrintJob zadanie;
  zadanie.kind = DocumentKind::Tax;
  zadanie.tax = makeTaxPrint(s.biezacy_skarbowy, s.tryb_wplaty_us, boxedPrintBox->isChecked(),
                             printDateBox->isChecked(), dateBox->text());
  // A printed tax document is stored as printed, with its "Do Bufora" state.
  zadanie.store = [dokument = s.dokument_skarbowy] { dokument.zapisz_kartoteka(); };
  return zadanie;
}

bool TaxWindow::przygotuj_wydruk_zatwierdzonego(PrintJob& zadanie) {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_mikrorachunek()) return false;
  ZusTaxState& s = stan_zus_us();
  const QString wskazowka = przepisz_skarbowy(pola(), s.biezacy_skarbowy, s.dokument_skarbowy);
  if (!wskazowka.isEmpty()) messages().show(wskazowka, kTytulProgramu);
  s.dokument_skarbowy.bufor = 0;
  zadanie = zadanie_wydruku();
  return true;
}

void TaxWindow::exportToBank() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_okres() || !sprawdz_mikrorachunek()) return;
  TaxPayment d;
  TaxRecord wzor;
  przepisz_skarbowy(pola(), d, wzor);
  eksportuj_zlecenie_do_banku(stan().baza_danych, zlecenie_z_ekranu_podatku(d, data_z_tekstu(dateBox->text())),
                              this);
}

void TaxWindow::saveAsCyclic() {
  if (!sprawdz_kwote_platnosci(czesci_) || !sprawdz_okres() || !sprawdz_mikrorachunek() ||
      !numery_potwierdzone(true)) {
    return;
  }
  TaxRecord wzor;
  TaxPayment bufor;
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

void TaxWindow::czysc_zmienne() { stan_zus_us().biezacy_skarbowy = TaxPayment(); }

void TaxWindow::closeEvent(QCloseEvent* ev) {
  czysc_zmienne();
  ev->accept();
}
