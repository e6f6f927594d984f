/*
 * Collects one movement of the statement's own account and hands it to BankDocument for storing.
 * The payer is typed or chosen from the contractors, the amount is checked on leaving its box, and
 * saveAndClose() takes a snapshot of the boxes with pola(). dokument_wplywu() joins that snapshot
 * with the account the statement supplies. The dialog reaches the statement only through the link
 * it was given: its window for placing, one callback for the account and one for refreshing the
 * lists.
 */
#include "bank/IncomingPaymentWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "bank/BankDocument.h"
#include "domain/AddressLine.h"
#include "contractors/ContractorChooser.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/FixedWindow.h"
#include "widgets/FocusLeave.h"
#include "widgets/KeyFilters.h"
#include "widgets/Messages.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/Shell.h"
#include "widgets/TextBoxes.h"
#include "domain/TextUtils.h"
#include "widgets/Twips.h"

namespace {

// A box as wide as its characters need.
QLineEdit* krotkie(QLineEdit* p, int znaki) {
  // For 8 characters the width is that of "00000000" in the box's font, plus 12 pixels.
  p->setFixedWidth(p->fontMetrics().horizontalAdvance(QString(znaki, QLatin1Char('0'))) + 12);
  return p;
}

QLabel* etykieta(const QString& tekst, QWidget* pole, QWidget* rodzic) {
  auto* l = new QLabel(tekst, rodzic);
  l->setBuddy(pole);
  return l;
}

// Text that is no whole number gives 0, the same value BankTransfer holds by default; " 15 " gives
// 15.
qint32 liczba_z_tekstu(const QString& tekst) { return tekst.trimmed().toInt(); }

}  // namespace

// The own account goes into the my_ fields and the other party into the dost_ fields, whether the
// movement is a credit or a debit. The amount is passed on as text, just as the box shows it.
// Fields not set here, such as tytulemcd and the split payment ones, keep their empty defaults.
BankTransfer dokument_wplywu(const StatementAccount& konto, const IncomingPaymentFields& pola) {
  BankTransfer d;
  d.my_nazwa = konto.nazwa;
  d.my_adres = konto.nazwa_cd;
  d.my_lk = konto.lk;
  d.my_bank = konto.nr_banku;
  d.my_konto = konto.rachunek;
  // An account without an id leaves id_my at 0.
  if (!konto.id1.isEmpty()) d.id_my = liczba_z_tekstu(konto.id1);
  d.dost_nazwa = pola.dost_nazwa;
  d.dost_adres = pola.dost_adres;
  d.dost_konto = pola.dost_konto;
  d.dost_lk = pola.dost_lk;
  d.dost_bank = pola.dost_bank;
  if (!pola.id_kontrah.isEmpty()) d.id_kontrah = liczba_z_tekstu(pola.id_kontrah);
  d.tytulem = pola.tytulem;
  d.kwota = pola.kwota;
  d.data = data_z_tekstu(pola.data);
  d.bufor = DocumentState::Approved;
  return d;
}

// Builds the boxes, wires them and sets the opening values. The link is kept for the dialog's
// whole life, since its callbacks are not called until the entry is saved.
IncomingPaymentWindow::IncomingPaymentWindow(IncomingPaymentLink zestawienie, QWidget* rodzic)
    : QWidget(rodzic), zestawienie_(std::move(zestawienie)) {
  setObjectName(QStringLiteral("frmWplywy"));
  setWindowTitle(QStringLiteral("Dodaj "));

  // The contractor who paid the company.
  auto* odbiorca = new QGroupBox(QStringLiteral("Wpłacający"), this);
  nameBoxes[0] = pole_tekstowe("Text2_0", 54, odbiorca);
  nameBoxes[1] = pole_tekstowe("Text2_1", 54, odbiorca);
  accountHeadBoxes[0] = krotkie(pole_tekstowe("Text6_0", 2, odbiorca), 2);
  accountHeadBoxes[1] = krotkie(pole_tekstowe("Text6_1", 8, odbiorca), 8);
  accountBox = pole_tekstowe("Text10", 34, odbiorca);
  // Never shown: it carries the chosen contractor's id from przypisz_odbiorce() to pola(). While
  // it is empty the document gets no contractor id.
  contractorIdBox = pole_tekstowe("Text7", 32767, odbiorca);
  contractorIdBox->hide();
  pickButton = przycisk_obrazkowy("Command1_1", QStringLiteral("kontrachenci"),
                                QStringLiteral("Wybierz z kartoteki"), 26, odbiorca);
  clearButton = new QToolButton(odbiorca);
  clearButton->setObjectName(QStringLiteral("Command5_1"));
  clearButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
  clearButton->setToolTip(QStringLiteral("Wyczyść"));
  clearButton->setFixedSize(26, 26);

  auto* siatka = new QGridLayout(odbiorca);
  siatka->setContentsMargins(6, 4, 6, 6);
  siatka->setVerticalSpacing(3);
  siatka->addWidget(etykieta(QStringLiteral("Nazwa"), nameBoxes[0], odbiorca), 0, 0);
  siatka->addWidget(nameBoxes[0], 0, 1);
  siatka->addWidget(pickButton, 0, 2);
  siatka->addWidget(etykieta(QStringLiteral("Nazwa cd."), nameBoxes[1], odbiorca), 1, 0);
  siatka->addWidget(nameBoxes[1], 1, 1);
  siatka->addWidget(clearButton, 1, 2);
  auto* konto = new QHBoxLayout;
  konto->addWidget(etykieta(QStringLiteral("L.k."), accountHeadBoxes[0], odbiorca));
  konto->addWidget(accountHeadBoxes[0]);
  konto->addWidget(etykieta(QStringLiteral("Bank"), accountHeadBoxes[1], odbiorca));
  konto->addWidget(accountHeadBoxes[1]);
  konto->addWidget(etykieta(QStringLiteral("Rachunek"), accountBox, odbiorca));
  konto->addWidget(accountBox, 1);
  siatka->addLayout(konto, 2, 0, 1, 3);

  dateCheckBox = new QCheckBox(this);
  dateCheckBox->setObjectName(QStringLiteral("Check3"));
  dateBox = new DateField(true, this);
  dateBox->setObjectName(QStringLiteral("Text5"));
  titleBox = pole_tekstowe("Text3_0", 54, this);
  amountBox = krotkie(pole_tekstowe("Text4", 12, this), 12);
  amountBox->setAlignment(Qt::AlignRight);
  dodaj_filtr_kwoty(amountBox);

  saveButton =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Zapisz"), this);
  saveButton->setObjectName(QStringLiteral("Command3"));
  saveButton->setToolTip(QStringLiteral("Zapisz i zamknij"));
  saveButton->setAutoDefault(false);
  calculatorButton =
      przycisk_obrazkowy("Command7", QStringLiteral("kalkulator"), QStringLiteral("Kalkulator"), 36, this);

  // This layout and the button row below have no parent until uklad takes them over, so each must
  // be added to it.
  auto* dol = new QGridLayout;
  dol->setVerticalSpacing(4);
  auto* data = new QHBoxLayout;
  data->addWidget(dateCheckBox);
  data->addStretch(1);
  data->addWidget(etykieta(QStringLiteral("Data"), dateBox->tekst, this));
  data->addWidget(dateBox);
  dol->addLayout(data, 0, 0, 1, 2);
  dol->addWidget(etykieta(QStringLiteral("Tytułem"), titleBox, this), 1, 0);
  dol->addWidget(titleBox, 1, 1);
  auto* kwota = new QHBoxLayout;
  kwota->addWidget(amountBox);
  kwota->addStretch(1);
  dol->addWidget(etykieta(QStringLiteral("Kwota"), amountBox, this), 2, 0);
  dol->addLayout(kwota, 2, 1);

  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  przyciski->addWidget(calculatorButton);
  przyciski->addWidget(saveButton);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->addWidget(odbiorca);
  uklad->addLayout(dol);
  uklad->addStretch(1);
  uklad->addLayout(przyciski);

  connect(pickButton, &QToolButton::clicked, this, &IncomingPaymentWindow::chooseContractor);
  connect(clearButton, &QToolButton::clicked, this, &IncomingPaymentWindow::clearContractor);
  connect(saveButton, &QPushButton::clicked, this, &IncomingPaymentWindow::saveAndClose);
  connect(calculatorButton, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });
  // The check runs on leaving the box, not on each key, so a half-typed amount raises no message.
  przy_opuszczeniu(amountBox, [this] { checkAmount(); });

  // Opening: the calendar on the start month, the amount at zero, the start
  // date in the date box.
  dateBox->ustaw_miesiac(stan().data_startu);
  amountBox->setText(QStringLiteral("0,00"));
  dateBox->ustaw_date(stan().data_startu);
}

// Each call creates a new dialog; unlike the currencies window, no open one is looked for. Without
// a statement window in the link, the dialog stays where pokaz_staly() put it.
void IncomingPaymentWindow::otworz(const IncomingPaymentLink& zestawienie) {
  auto* okno = new IncomingPaymentWindow(zestawienie);
  QMdiSubWindow* sub = pokaz_staly(okno, 5550, 4335);
  // 600 twips to the right of and below the statement's top-left corner.
  if (QWidget* nad = zestawienie.okno) {
    // Inside an MDI subwindow the statement's own position is relative to that frame, so the
    // frame's position is used. In the same way it is the dialog's frame that moves, or the dialog
    // itself when it has none.
    QWidget* ramkaNad = qobject_cast<QMdiSubWindow*>(nad->parentWidget()) ? nad->parentWidget() : nad;
    (sub ? static_cast<QWidget*>(sub) : okno)->move(ramkaNad->pos() + QPoint(twipy(600), twipy(600)));
  }
}

// Overwrites whatever was typed for the payer. The address is joined into one line and cut to 100
// characters before it goes to the second name box.
void IncomingPaymentWindow::przypisz_odbiorce(const Contractor& k) {
  wpisz(nameBoxes[0], k.nazwa);
  wpisz(nameBoxes[1], adres_kontrahenta(k).left(100));
  wpisz(accountBox, k.rachunek);
  wpisz(accountHeadBoxes[0], k.lk);
  wpisz(accountHeadBoxes[1], k.nr_banku);
  contractorIdBox->setText(QString::number(k.id1));
}

void IncomingPaymentWindow::chooseContractor() {
  // The choice arrives through a callback, possibly after this dialog has been destroyed; the
  // QPointer is then null and the choice is dropped.
  choose_contractor(ContractorPurpose::IncomingPaymentPayer, [ekran = QPointer(this)](const Contractor& k) {
    if (ekran) ekran->przypisz_odbiorce(k);
  });
}

void IncomingPaymentWindow::clearContractor() {
  // The check digits, the bank number and the id stay.
  nameBoxes[0]->clear();
  nameBoxes[1]->clear();
  accountBox->clear();
}

// kwota_po_edycji() gives back both the text to show and a complaint. The box takes that text even
// when there is a complaint.
void IncomingPaymentWindow::checkAmount() {
  QString komunikat;
  const QString kwota = kwota_po_edycji(amountBox->text(), &komunikat);
  if (!komunikat.isEmpty()) messages().show(komunikat, kTytulProgramu, Messages::Icon::Warning);
  amountBox->setText(kwota);
}

// Copies the texts unchecked; turning the date and the id into values is left to
// dokument_wplywu().
IncomingPaymentFields IncomingPaymentWindow::pola() const {
  IncomingPaymentFields p;
  p.dost_nazwa = nameBoxes[0]->text();
  p.dost_adres = nameBoxes[1]->text();
  p.dost_lk = accountHeadBoxes[0]->text();
  p.dost_bank = accountHeadBoxes[1]->text();
  p.dost_konto = accountBox->text();
  p.id_kontrah = contractorIdBox->text();
  p.tytulem = titleBox->text();
  p.kwota = amountBox->text();
  p.data = dateBox->tekst->text();
  return p;
}

void IncomingPaymentWindow::saveAndClose() {
  // The account is asked for at the moment of saving, not at opening. Without a callback the
  // own-account fields stay empty and id_my stays 0.
  const StatementAccount konto = zestawienie_.konto ? zestawienie_.konto() : StatementAccount{};
  const BankTransfer wplyw = dokument_wplywu(konto, pola());
  // A failed store keeps the dialog with the entry as typed.
  if (!BankDocument().zapisz_wplywy(wplyw, static_cast<qint16>(stan().jakie_wplywy))) return;
  // Called only after a successful store, so that the statement's lists read the new entry. The
  // callback is optional.
  if (zestawienie_.odswiez_listy) zestawienie_.odswiez_listy();
  close();
}
