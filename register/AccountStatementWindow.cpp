/*
 * Shows an own company's debits and credits for a period as two tick lists and works out the
 * balance of the ticked rows. Control runs on signals: a new date or company id ends in
 * odswiez_listy, which refills the lists from AccountMovements; a change of ticks copies a list's
 * sum into its field and calls przelicz_saldo, which reads the fields back as text. Printing and
 * CSV export start from the same ticked rows. An import leaves the bank balances in salda_banku_.
 * Callbacks handed to other screens hold a QPointer, as the window may be closed before they run.
 */
#include "register/AccountStatementWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "bank/BankDocument.h"
#include "contractors/ContractorChooser.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/FixedWindow.h"
#include "widgets/FocusLeave.h"
#include "widgets/IncomingPaymentLink.h"
#include "widgets/KeyFilters.h"
#include "widgets/ListExport.h"
#include "widgets/Messages.h"
#include "widgets/Mnemonics.h"
#include "domain/Money.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/Shell.h"
#include "storage/SqlText.h"
#include "domain/TextUtils.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "widgets/WaitCursor.h"
#include "printing/PrintDialog.h"
#include "printing/PrintJob.h"
#include "register/AccountPeriodPanel.h"
#include "register/MovementList.h"
#include "register/OwnAccountFrame.h"
#include "register/StatementCsv.h"
#include "register/StatementPrintRows.h"
#include "register/StatementSums.h"
#include "register/StatementImportWindow.h"

namespace {

const QString kZero = QStringLiteral("0,00");
const QString kZlyZakres = QStringLiteral("zły zakres dat - popraw to");

constexpr int kSzerokosci[4] = {1200, 1600, 3500, 4000};

// Every amount field starts read-only at "0,00"; only SaldoPoczatkowe is opened for typing later,
// by countFromOpeningBalance. The width is measured in the field's own font, so nine digits with
// two decimals fit whatever the font.
QLineEdit* pole_kwoty(const char* nazwa, QWidget* rodzic) {
  auto* p = new QLineEdit(kZero, rodzic);
  p->setObjectName(QLatin1String(nazwa));
  p->setReadOnly(true);
  p->setAlignment(Qt::AlignRight);
  p->setFixedWidth(p->fontMetrics().horizontalAdvance(QStringLiteral("000000000,00")) + 12);
  return p;
}

QPushButton* przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic) {
  auto* b = new QPushButton(tekst, rodzic);
  b->setObjectName(QLatin1String(nazwa));
  b->setAutoDefault(false);
  return b;
}

// The id of the own company shown; without one the lists cannot be read.
qint32 id_firmy(const QString& tekst) {
  // toInt fails on empty text, on anything but a whole number and on a value beyond 32 bits, and
  // all three end as error 3075; " 12 " gives 12.
  bool ok = false;
  const qint32 id = tekst.trimmed().toInt(&ok);
  if (!ok) throw AppError(3075, QStringLiteral("Nie wybrano firmy"));
  return id;
}

// The place is set between number and description with no separator of its own, so callers pass
// the dashes: a missing company reads "3075 - frmWnMa.GetTitles-Nie wybrano firmy".
void pokaz_blad_odswiezania(const AppError& e, const QString& miejsce) {
  messages().show(QString::number(e.numer()) + miejsce + e.opis(), kTytulProgramu, Messages::Icon::Critical);
}

}  // namespace

AccountStatementWindow::AccountStatementWindow(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("frmWnMa"));
  setWindowTitle(QStringLiteral("Stan Konta"));
  setWindowIcon(ikona_paska(QStringLiteral("WnMa")));

  // The panel builds the frame, the dates and the button; the window only keeps second pointers to
  // them, so both names mean the same widgets.
  auto* gora = new AccountPeriodPanel(QStringLiteral("Firma"), this);
  Ramka = gora->Ramka;
  fromDate = gora->fromDate;
  toDate = gora->toDate;
  showButton = gora->showButton;

  Obciazenia = new MovementList(true, kSzerokosci, this);
  Obciazenia->setObjectName(QStringLiteral("Obciazenia"));
  Wplywy = new MovementList(false, kSzerokosci, this);
  Wplywy->setObjectName(QStringLiteral("Wplywy"));
  DodajObciazenie = przycisk(QStringLiteral("Dodaj"), "DodajObciazenie", this);
  UsunObciazenie = przycisk(QStringLiteral("Usuń"), "UsunObciazenie", this);
  DodajWplyw = przycisk(QStringLiteral("Dodaj"), "DodajWplyw", this);
  UsunWplyw = przycisk(QStringLiteral("Usuń"), "UsunWplyw", this);
  Obciazenia->wierszSum->addWidget(DodajObciazenie);
  Obciazenia->wierszSum->addWidget(UsunObciazenie);
  Wplywy->wierszSum->addWidget(DodajWplyw);
  Wplywy->wierszSum->addWidget(UsunWplyw);

  // This list gets no "Dodaj" or "Usuń" and its zaznaczone_zmienione is left unconnected, which is
  // what keeps its ticks out of the sums and of Saldo.
  WplatyGotowkowe = new MovementList(true, kSzerokosci, this);
  WplatyGotowkowe->setObjectName(QStringLiteral("WplatyGotowkowe"));
  auto* stronaWplat = new QWidget(this);
  auto* ukladWplat = new QVBoxLayout(stronaWplat);
  ukladWplat->setContentsMargins(0, 0, 0, 0);
  auto* opisWplat = new QLabel(QStringLiteral("Wpłaty gotówkowe płaci się w okienku banku lub poczty: nie "
                                              "obciążają rachunku firmy i nie wchodzą do salda."),
                               stronaWplat);
  opisWplat->setWordWrap(true);
  ukladWplat->addWidget(opisWplat);
  ukladWplat->addWidget(WplatyGotowkowe, 1);

  movementTabs = new QTabWidget(this);
  movementTabs->addTab(Obciazenia, QStringLiteral("Obciążenia"));
  movementTabs->addTab(Wplywy, QStringLiteral("Wpływy"));
  movementTabs->addTab(stronaWplat, QStringLiteral("Wpłaty gotówkowe"));

  openingBalanceBox = new QCheckBox(this);
  openingBalanceBox->setObjectName(QStringLiteral("Check1"));
  openingBalanceBox->setToolTip(QStringLiteral("Licz od salda początkowego"));
  SaldoPoczatkowe = pole_kwoty("SaldoPoczatkowe", this);
  EtykietaSaldaPoczatkowego = new QLabel(QStringLiteral("Saldo Pocz."), this);
  EtykietaSaldaPoczatkowego->setBuddy(SaldoPoczatkowe);
  // A starting balance may be negative (an overdrawn account).
  dodaj_filtr_kwoty(SaldoPoczatkowe, true);
  SumaObciazen = pole_kwoty("SumaObciazen", this);
  SumaWplywow = pole_kwoty("SumaWplywow", this);
  Saldo = pole_kwoty("Saldo", this);
  QFont gruba = Saldo->font();
  gruba.setBold(true);
  Saldo->setFont(gruba);
  Drukuj = przycisk_obrazkowy("Drukuj", QStringLiteral("drukuj"), QStringLiteral("Drukuj"), 44, this);
  Kalkulator =
      przycisk_obrazkowy("Kalkulator", QStringLiteral("kalkulator"), QStringLiteral("Kalkulator"), 36, this);
  ImportWyciagu = przycisk(QStringLiteral("Import wyciągu…"), "ImportWyciagu", this);
  ImportWyciagu->setToolTip(QStringLiteral("Wczytaj wyciąg bankowy (MT940): wpływy i zapłacone dokumenty"));
  EksportCsv = przycisk(QStringLiteral("Eksport CSV…"), "EksportCsv", this);
  EksportCsv->setToolTip(QStringLiteral("Zapisz zaznaczone operacje z saldem do pliku arkusza kalkulacyjnego"));
  SaldoBanku = pole_kwoty("SaldoBanku", this);
  EtykietaSaldaBanku = new QLabel(QStringLiteral("Saldo wg banku"), this);
  EtykietaSaldaBanku->setBuddy(SaldoBanku);
  EtykietaSaldaBanku->hide();
  SaldoBanku->hide();

  auto* sumy = new QGridLayout;
  sumy->setVerticalSpacing(3);
  auto* saldoPocz = new QHBoxLayout;
  saldoPocz->addWidget(openingBalanceBox);
  saldoPocz->addWidget(EtykietaSaldaPoczatkowego);
  sumy->addLayout(saldoPocz, 0, 0);
  sumy->addWidget(SaldoPoczatkowe, 0, 1);
  sumy->addWidget(new QLabel(QStringLiteral("Suma Obc."), this), 0, 3, Qt::AlignRight);
  sumy->addWidget(SumaObciazen, 0, 4);
  auto* przyciski = new QHBoxLayout;
  przyciski->addWidget(Drukuj);
  przyciski->addWidget(Kalkulator, 0, Qt::AlignBottom);
  auto* pliki = new QVBoxLayout;
  pliki->setSpacing(2);
  pliki->addWidget(ImportWyciagu);
  pliki->addWidget(EksportCsv);
  przyciski->addLayout(pliki);
  przyciski->addStretch(1);
  sumy->addLayout(przyciski, 1, 0, 2, 2, Qt::AlignBottom);
  sumy->addWidget(new QLabel(QStringLiteral("Suma Wpł"), this), 1, 3, Qt::AlignRight);
  sumy->addWidget(SumaWplywow, 1, 4);
  sumy->addWidget(new QLabel(QStringLiteral("Saldo"), this), 2, 3, Qt::AlignRight);
  sumy->addWidget(Saldo, 2, 4);
  // The label spans two columns because pokaz_saldo_banku lengthens its text with a date; column 2
  // also takes the spare width, so the amounts stay at the right edge.
  sumy->addWidget(EtykietaSaldaBanku, 3, 2, 1, 2, Qt::AlignRight);
  sumy->addWidget(SaldoBanku, 3, 4);
  sumy->setColumnStretch(2, 1);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->setSpacing(4);
  uklad->addWidget(gora);
  uklad->addWidget(movementTabs, 1);
  uklad->addLayout(sumy);

  connect(showButton, &QPushButton::clicked, this, &AccountStatementWindow::odswiez_listy);
  connect(Ramka->pickButton, &QAbstractButton::clicked, this, &AccountStatementWindow::wybierz_firme);
  connect(DodajObciazenie, &QPushButton::clicked, this, [this] { dodaj(1); });
  connect(DodajWplyw, &QPushButton::clicked, this, [this] { dodaj(0); });
  connect(UsunObciazenie, &QPushButton::clicked, this, &AccountStatementWindow::usun_obciazenie);
  connect(UsunWplyw, &QPushButton::clicked, this, &AccountStatementWindow::usun_wplyw);
  connect(Drukuj, &QToolButton::clicked, this, &AccountStatementWindow::drukuj);
  connect(Kalkulator, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });
  connect(ImportWyciagu, &QPushButton::clicked, this, &AccountStatementWindow::importuj_wyciag);
  connect(EksportCsv, &QPushButton::clicked, this, &AccountStatementWindow::eksport_csv);
  // clicked comes only from the user, not from setChecked in code; code that ticks the box must
  // call countFromOpeningBalance itself.
  connect(openingBalanceBox, &QCheckBox::clicked, this, &AccountStatementWindow::countFromOpeningBalance);
  przy_opuszczeniu(SaldoPoczatkowe, [this] { readOpeningBalance(); });
  // The sum field is written before przelicz_saldo, which takes its figures from the fields and
  // would otherwise count with the previous sum.
  connect(Obciazenia, &MovementList::zaznaczone_zmienione, this, [this] {
    SumaObciazen->setText(Obciazenia->Zaznaczone->text());
    przelicz_saldo();
  });
  connect(Wplywy, &MovementList::zaznaczone_zmienione, this, [this] {
    SumaWplywow->setText(Wplywy->Zaznaczone->text());
    przelicz_saldo();
  });

  // Brings the starting balance field in line with the unticked box and fills Saldo once. It
  // stands before the connections below, so no list is read while the window is still being built.
  countFromOpeningBalance();
  // From now on a change of a date or of the company refreshes the lists; a
  // typed first date once it reads as a date, not at every keystroke of an
  // unfinished one.
  connect(fromDate->tekst, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (data_z_tekstu(t).isValid()) odswiez_listy();
  });
  connect(toDate->tekst, &QLineEdit::textChanged, this, &AccountStatementWindow::odswiez_listy);
  connect(Ramka->idBox, &QLineEdit::textChanged, this, &AccountStatementWindow::odswiez_listy);
  // Slots run in the order they were connected, so the lists are read before the bank's balance is
  // looked up. The lookup takes the account parts from the frame at that moment; they have to be
  // filled in before idBox changes for the new account to be found.
  connect(Ramka->idBox, &QLineEdit::textChanged, this, &AccountStatementWindow::pokaz_saldo_banku);

  // Comes last so that an id put into idBox here already reaches the connections above and loads
  // the lists.
  gora->pokaz_domyslna_firme();
}

void AccountStatementWindow::otworz() {
  // The QPointer turns null by itself when the window is destroyed, so the next call builds a new
  // one instead of touching a dead pointer.
  static QPointer<AccountStatementWindow> otwarte;
  if (na_wierzch(otwarte)) return;
  otwarte = new AccountStatementWindow;
  if (QMdiSubWindow* sub = pokaz_staly(otwarte, 7470, 6690)) sub->move(twipy(100), twipy(100));
}

// Needs no refresh of its own: the lists follow from textChanged of idBox once the frame shows
// another id.
void AccountStatementWindow::przepisznas(const Contractor& firma) { Ramka->przepisznas(firma); }

// Unreadable text counts as day 0 here, so an empty "OD" passes as a period open at the start,
// while an empty "DO" after a real "OD" is reported as reversed. Equal dates pass and mean one
// day. Both results are set even when the answer is false.
bool AccountStatementWindow::sprawdz_zakres(QDate& od, QDate& do_) {
  od = data_lub_zero(fromDate->tekst->text());
  do_ = data_lub_zero(toDate->tekst->text());
  if (od <= do_) return true;
  messages().show(kZlyZakres, kTytulProgramu, Messages::Icon::Warning);
  toDate->tekst->setFocus();
  return false;
}

// A reversed period returns before anything is cleared, so the old rows stay. After that both
// lists are emptied first and filled second: with a missing company or a failed read the user sees
// the error beside an empty list, not beside rows of another company or period.
void AccountStatementWindow::GetTitles() {
  WaitCursor kursor;
  QDate od, do_;
  if (!sprawdz_zakres(od, do_)) return;
  Obciazenia->wyczysc();
  WplatyGotowkowe->wyczysc();
  try {
    const qint32 firma = id_firmy(Ramka->idBox->text());
    Obciazenia->wypelnij(AccountMovements().obciazenia(firma, DateRange{od, do_}));
    WplatyGotowkowe->wypelnij(AccountMovements().wplaty_gotowkowe(firma, DateRange{od, do_}));
  } catch (const AppError& e) {
    pokaz_blad_odswiezania(e, QStringLiteral(" - frmWnMa.GetTitles-"));
  }
}

// Stricter about dates than GetTitles. The date checks come before wyczysc, so a bad date leaves
// the credits shown as they were, while a bad company id is found only after the list has been
// emptied.
void AccountStatementWindow::GetTitlesWplywy() {
  WaitCursor kursor;
  try {
    // Here an empty or unreadable date is an error, not day 0.
    if (!fromDate->data().isValid() || !toDate->data().isValid()) {
      throw AppError(13, QStringLiteral("Niezgodność typów"));
    }
    QDate od, do_;
    if (!sprawdz_zakres(od, do_)) return;
    Wplywy->wyczysc();
    Wplywy->wypelnij(AccountMovements().wplywy(id_firmy(Ramka->idBox->text()), DateRange{od, do_}));
  } catch (const AppError& e) {
    pokaz_blad_odswiezania(e, QStringLiteral(" - frmWnMa.przetworz_rs"));
  }
}

void AccountStatementWindow::odswiez_listy() {
  // A reversed period or a missing company is told once, not once a list.
  QDate od, do_;
  if (!sprawdz_zakres(od, do_)) return;
  // The id is noted before GetTitles, which may stop at a message box. With an empty id GetTitles
  // has then already reported error 3075, and reading the credits would report it again.
  const QString przed = Ramka->idBox->text();
  GetTitles();
  if (przed.trimmed().isEmpty()) return;
  GetTitlesWplywy();
}

// Unticking only locks the field and keeps its text, so ticking again brings the amount back;
// whether it counts is decided by the flag passed to oblicz_saldo. Enabled and read-only must
// change together, because pole_kwoty makes the field read-only.
void AccountStatementWindow::countFromOpeningBalance() {
  const bool zSaldem = openingBalanceBox->isChecked();
  SaldoPoczatkowe->setEnabled(zSaldem);
  SaldoPoczatkowe->setReadOnly(!zSaldem);
  EtykietaSaldaPoczatkowego->setEnabled(zSaldem);
  przelicz_saldo();
}

// Runs when the field is left, so Saldo does not follow the typing. A text that is no amount stays
// in the field and Saldo keeps its last value; a good one is rewritten in the form of
// Money::toText before the balance is worked out. As bad text can remain, drukuj and eksport_csv
// parse it again.
void AccountStatementWindow::readOpeningBalance() {
  const auto kwota = Money::parse(SaldoPoczatkowe->text());
  if (!kwota) {
    messages().show(kZlaKwotaSalda, kTytulProgramu, Messages::Icon::Warning);
    SaldoPoczatkowe->setFocus();
    return;
  }
  SaldoPoczatkowe->setText(kwota->toText());
  przelicz_saldo();
}

// Holds no figures of its own, so it must be called after every change of the box or of one of the
// three fields it reads.
void AccountStatementWindow::przelicz_saldo() {
  Saldo->setText(
      oblicz_saldo(openingBalanceBox->isChecked(), SaldoPoczatkowe->text(), SumaObciazen->text(), SumaWplywow->text()));
}

// jakie_wplywy is 1 from the debit tab and 0 from the credit tab. It goes into the shared program
// state before the entry screen opens, so that the screen finds it there. Should this window be
// gone when the screen calls back, konto gives an empty account and the refresh does nothing.
void AccountStatementWindow::dodaj(int jakie_wplywy) {
  stan().jakie_wplywy = jakie_wplywy;
  const QPointer<AccountStatementWindow> ja(this);
  IncomingPaymentLink z;
  z.okno = this;
  z.konto = [ja] { return ja ? ja->Ramka->konto() : StatementAccount{}; };
  z.odswiez_listy = [ja] {
    if (ja) ja->odswiez_listy();
  };
  ekrany::otworz_wplyw(z);
}

void AccountStatementWindow::usun(MovementList* lista, bool wplyw) {
  const std::optional<int> wiersz = lista->wybrany();
  if (!wiersz) {
    messages().show(QStringLiteral("Musisz zaznaczyć dokument do usunięcia"),
                    QStringLiteral("Brak zaznaczonego dokumentu"), Messages::Icon::Information);
    return;
  }
  // A copy taken before the question: the document deleted is the one selected at the click, even
  // if the list is read again and the row number comes to mean another document.
  const Movement o = lista->operacja(*wiersz);
  if (!messages().askYesNo(QStringLiteral("Czy chcesz skasować wybrany dokument ?"),
                           QStringLiteral("Kasowanie dokumentu"))) {
    return;
  }
  if (wplyw) {
    try {
      AccountMovements().usun_wplyw(o.nr_id.toInt());
    } catch (const AppError&) {
      // The list read again shows whether it went.
    }
    GetTitlesWplywy();
  } else {
    // The debit list mixes kinds of document, so nr_id alone does not tell which one to delete;
    // pzs goes where BankDocument::usun takes the kind.
    BankDocument().usun(o.nr_id.toInt(), o.pzs);
    GetTitles();
  }
}

void AccountStatementWindow::usun_obciazenie() { usun(Obciazenia, false); }

void AccountStatementWindow::usun_wplyw() { usun(Wplywy, true); }

void AccountStatementWindow::wybierz_firme() {
  choose_contractor(ContractorPurpose::StatementCompany, [ekran = QPointer(this)](const Contractor& k) {
    if (ekran) ekran->przepisznas(k);
  });
}

void AccountStatementWindow::eksport_csv() {
  // With the box unticked the running balance starts from zero and the text of the field is not
  // parsed at all, so an unreadable amount stops the export only while it counts.
  const std::optional<Money> saldo =
      openingBalanceBox->isChecked() ? Money::parse(SaldoPoczatkowe->text()) : std::optional<Money>(Money());
  if (!saldo) {
    messages().show(kZlaKwotaSalda, QStringLiteral("Złe dane"), Messages::Icon::Warning);
    SaldoPoczatkowe->setFocus();
    return;
  }
  // The rows come from wiersze_zestawienia, as in drukuj, which keeps the file and the printout in
  // the same content and order.
  eksportuj_csv(this, QStringLiteral("zestawienie.csv"), naglowek_csv_zestawienia(),
                wiersze_csv_zestawienia(wiersze_zestawienia(Obciazenia->zaznaczone(), Wplywy->zaznaczone()), *saldo));
}

void AccountStatementWindow::drukuj() {
  if (openingBalanceBox->isChecked() && !Money::parse(SaldoPoczatkowe->text())) {
    messages().show(kZlaKwotaSalda, QStringLiteral("Złe dane"), Messages::Icon::Warning);
    SaldoPoczatkowe->setFocus();
    return;
  }
  PrintJob zadanie;
  zadanie.kind = DocumentKind::Statement;
  // The ticked rows are fetched once and serve both the printed rows and the count below; 3 debits
  // and 2 credits give 5 in both counters.
  const std::vector<Movement> obciazenia = Obciazenia->zaznaczone();
  const std::vector<Movement> wplywy = Wplywy->zaznaczone();
  zadanie.rows = wiersze_zestawienia(obciazenia, wplywy);

  const StatementAccount konto = Ramka->konto();
  StatementHeader& n = zadanie.statementHeader;
  n.liczba_pozycji = static_cast<qint16>(obciazenia.size() + wplywy.size());
  n.liczba_wierszy = n.liczba_pozycji;
  n.lk = konto.lk;
  n.nr_banku = konto.nr_banku;
  n.rachunek = konto.rachunek;
  n.data_stanu = toDate->data();
  n.suma_obciazen = Obciazenia->Zaznaczone->text();
  n.suma_wplywow = Wplywy->Zaznaczone->text();
  n.data_od = fromDate->data();
  n.data_do = toDate->data();
  // The text is handed over even when it does not count; the flag on the next line, -1 for yes and
  // 0 for no, tells the printout whether to use it.
  n.saldo_poczatkowe = SaldoPoczatkowe->text();
  n.czy_saldo_poczatkowe = openingBalanceBox->isChecked() ? -1 : 0;
  n.nazwa = konto.nazwa;
  n.nazwa_cd = konto.nazwa_cd;
  PrintDialog::otworz(std::move(zadanie));
}

void AccountStatementWindow::importuj_wyciag() {
  StatementImportWindow::otworz([ekran = QPointer(this)](const ImportResult& wynik) {
    if (ekran) ekran->po_imporcie(wynik);
  });
}

void AccountStatementWindow::po_imporcie(const ImportResult& wynik) {
  // Each import replaces the balances of the one before. They are stored first because
  // pokaz_saldo_banku reads them, and kept so that a later change of company can find its own.
  // Without a company the lists are left alone, as reading them would only raise error 3075.
  salda_banku_ = wynik.salda;
  pokaz_saldo_banku();
  if (!Ramka->idBox->text().trimmed().isEmpty()) odswiez_listy();
}

// Looks the balance up by the account, its three parts joined without separators, and by the
// company id, with -1 standing for no id. No match gives null and hides both label and field, so
// the balance of the previous company never stays on screen. The pointer is not kept, since the
// next import replaces the vector.
void AccountStatementWindow::pokaz_saldo_banku() {
  const StatementAccount k = Ramka->konto();
  const AccountBalance* s = saldo_firmy(salda_banku_, k.lk + k.nr_banku + k.rachunek,
                                        k.id1.trimmed().isEmpty() ? -1 : k.id1.toInt());
  EtykietaSaldaBanku->setVisible(s);
  SaldoBanku->setVisible(s);
  if (!s) return;
  zmien_podpis(EtykietaSaldaBanku,
               QStringLiteral("Saldo wg banku na %1").arg(s->data.toString(QStringLiteral("dd.MM.yyyy"))));
  SaldoBanku->setText(s->kwota.toText());
}
