#include "bank/TransferWindow.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "auctions/AuctionHandOver.h"
#include "auctions/AuctionState.h"
#include "auctions/Registration.h"
#include "bank/Currencies.h"
#include "bank/TransferAmount.h"
#include "bank/BankExportDialog.h"
#include "domain/AddressLine.h"
#include "contractors/ContractorRecord.h"
#include "contractors/ContractorChooser.h"
#include "domain/AccountRules.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/ErrorBox.h"
#include "widgets/FitIndicator.h"
#include "storage/IniFile.h"
#include "widgets/KeyFilters.h"
#include "widgets/Messages.h"
#include "domain/Money.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/Shell.h"
#include "domain/TextUtils.h"
#include "formats/VatWhiteList.h"
#include "widgets/WrongNumberQuestion.h"
#include "printing/PrintDialog.h"
#include "printing/PrintJob.h"
#include "printing/RowFit.h"
#include "printing/SystemPrintService.h"
#include "widgets/AccountWizard.h"

namespace {

const QString kEkran = QStringLiteral("frmWystawNC");

// Twips to pixels at the screen's 96 dots per inch.
constexpr int piksele(int twipy) { return twipy / 15; }

QPointer<TransferWindow>& otwarty_ekran() {
  static QPointer<TransferWindow> e;
  return e;
}

// A text box that limits typing to `limit` characters. A text the program
// puts in may be longer (a contractor name of 100 characters, the amount in
// words); the limit returns once the text is short enough again.
QLineEdit* pole(const char* nazwa, int limit) {
  auto* e = new QLineEdit;
  e->setObjectName(QLatin1String(nazwa));
  e->setMaxLength(limit);
  e->setProperty("limit", limit);
  QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& t) {
    const int limit = e->property("limit").toInt();
    if (e->maxLength() > limit && t.size() <= limit) e->setMaxLength(limit);
  });
  return e;
}

void wstaw(QLineEdit* e, const QString& tekst) {
  if (tekst.size() > e->maxLength()) e->setMaxLength(static_cast<int>(tekst.size()));
  e->setText(tekst);
}

QLabel* etykieta(const QString& tekst, QWidget* pole) {
  auto* l = new QLabel(tekst);
  l->setBuddy(pole);
  return l;
}

// A label of the left column; all of them are as wide as the widest.
QLabel* etykieta_kolumny(const QString& tekst, QWidget* pole, QList<QWidget*>& kolumna) {
  QLabel* l = etykieta(tekst, pole);
  kolumna << l;
  return l;
}

QPushButton* przycisk(const QString& tekst, const char* nazwa, const QString& podpowiedz = {}) {
  auto* b = new QPushButton(tekst);
  b->setObjectName(QLatin1String(nazwa));
  if (!podpowiedz.isEmpty()) b->setToolTip(podpowiedz);
  b->setAutoDefault(false);
  return b;
}

// The picture of the calendar button: a small leaf of a wall calendar.
QIcon ikona_kalendarza() {
  QPixmap obraz(32, 32);
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(45, 55, 72), 1.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(4.5, 6.5, 23, 21), 2, 2);
  p.setBrush(QColor(200, 50, 40));
  p.drawRect(QRectF(4.5, 6.5, 23, 6));
  p.setPen(QPen(QColor(45, 55, 72), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 4), QPointF(10, 9));
  p.drawLine(QPointF(22, 4), QPointF(22, 9));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(45, 55, 72));
  for (int w = 0; w < 3; ++w) {
    for (int k = 0; k < 4; ++k) p.drawRect(QRectF(7.5 + k * 4.5, 15.5 + w * 3.8, 2.6, 2.4));
  }
  return QIcon(obraz);
}

void wyrownaj_szerokosc(const QList<QWidget*>& widgety) {
  int szer = 0;
  for (QWidget* w : widgety) szer = qMax(szer, w->sizeHint().width());
  for (QWidget* w : widgety) w->setMinimumWidth(szer);
}

}  // namespace

// ---------------------------------------------------------------- currency box

void CurrencyList::showPopup() {
  // The list is read again each time it drops down; what the box shows
  // stays until a row is chosen.
  const QString tekst = currentText();
  clear();
  for (const Currency& w : Currencies().edytuj_waluty()) addItem(w.symbol);
  setCurrentIndex(-1);
  setEditText(tekst);
  QComboBox::showPopup();
}

// ---------------------------------------------------------------- opening

TransferWindow::TransferWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(kEkran);
  setWindowTitle(QStringLiteral("Przelew/Wpłata Bankowa"));
  otwarty_ekran() = this;
  zbuduj();

  qApp->installEventFilter(this);
  loadStartValues();
}

TransferWindow::~TransferWindow() { qApp->removeEventFilter(this); }

void TransferWindow::otworz() {
  if (TransferWindow* e = otwarty()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(e->parentWidget())) {
      sub->mdiArea()->setActiveSubWindow(sub);
    } else {
      e->activateWindow();
    }
    return;
  }
  auto* e = new TransferWindow;
  if (QMdiSubWindow* sub = ekrany::pokaz_w_oknie(e)) {
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    sub->move(0, 0);
    sub->show();
  }
}

TransferWindow* TransferWindow::otwarty() { return otwarty_ekran().data(); }

PrintService& (*TransferWindow::drukarki)() = &drukarki_systemu;

void TransferWindow::zbuduj() {
  // ---- recipient
  recipientNameBoxes = {pole("Text2_0", 54), pole("Text2_1", 54)};
  recipientAccountHeadBoxes = {pole("Text6_0", 2), pole("Text6_1", 8)};
  recipientAccountBox = pole("Text10", 34);
  recipientIdBox = pole("Text7", 32767);
  recipientIdBox->hide();
  pickButtons[1] = przycisk(QStringLiteral("F2"), "Command1_1", QStringLiteral("Wybierz odbiorcę z kartoteki"));
  recipientAccountWizardButton = przycisk(QStringLiteral("konto"), "Command8", QStringLiteral("Kreator rozbicie konta"));
  restoreRecipientButton = new QToolButton;
  restoreRecipientButton->setObjectName(QStringLiteral("Command10"));
  restoreRecipientButton->setToolTip(QStringLiteral("przywróć ostatniego"));
  restoreRecipientButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  restoreRecipientButton->setAutoRaise(false);

  // ---- payer
  payerNameBoxes = {pole("Text1_0", 54), pole("Text1_1", 54)};
  payerAccountHeadBoxes = {pole("Text9_0", 2), pole("Text9_1", 8)};
  payerAccountBox = pole("Text11", 34);
  payerIdBox = pole("Text8", 32767);
  payerIdBox->hide();
  pickButtons[0] =
      przycisk(QStringLiteral("F3"), "Command1_0", QStringLiteral("Wybierz wystawiającego z kartoteki"));
  payerAccountWizardButton = przycisk(QStringLiteral("konto"), "Command12", QStringLiteral("Kreator - rozbicie konta"));

  for (QLineEdit* e : {recipientAccountHeadBoxes[0], payerAccountHeadBoxes[0]})
    e->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00")) + 14);
  for (QLineEdit* e : {recipientAccountHeadBoxes[1], payerAccountHeadBoxes[1]}) {
    e->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 14);
  }
  wyrownaj_szerokosc({pickButtons[0], pickButtons[1], recipientAccountWizardButton, payerAccountWizardButton});
  restoreRecipientButton->setFixedSize(pickButtons[1]->sizeHint().height(), pickButtons[1]->sizeHint().height());

  // The labels of the left column, the frames' and the title's alike.
  QList<QWidget*> kolumna;
  const auto strona = [&kolumna](const QString& tytul, std::array<QLineEdit*, 2> nazwa,
                                 std::array<QLineEdit*, 2> konto, QLineEdit* rachunek, QWidget* wybor,
                                 QWidget* kreator, QWidget* dodatkowy) {
    auto* ramka = new QGroupBox(tytul);
    auto* s = new QGridLayout(ramka);
    s->setContentsMargins(8, 4, 8, 6);
    s->setVerticalSpacing(4);
    s->addWidget(etykieta_kolumny(QStringLiteral("Nazwa"), nazwa[0], kolumna), 0, 0);
    s->addWidget(nazwa[0], 0, 1, 1, 6);
    s->addWidget(wybor, 0, 7);
    s->addWidget(etykieta_kolumny(QStringLiteral("Nazwa cd."), nazwa[1], kolumna), 1, 0);
    s->addWidget(nazwa[1], 1, 1, 1, 6);
    if (dodatkowy) s->addWidget(dodatkowy, 1, 7, Qt::AlignLeft);
    s->addWidget(etykieta_kolumny(QStringLiteral("L.k."), konto[0], kolumna), 2, 0);
    s->addWidget(konto[0], 2, 1);
    s->addWidget(etykieta(QStringLiteral("Bank"), konto[1]), 2, 2);
    s->addWidget(konto[1], 2, 3);
    s->addWidget(etykieta(QStringLiteral("Rachunek"), rachunek), 2, 4);
    s->addWidget(rachunek, 2, 5, 1, 2);
    s->addWidget(kreator, 2, 7);
    s->setColumnStretch(5, 1);
    return ramka;
  };
  QGroupBox* odbiorca =
      strona(QStringLiteral("Odbiorca"), recipientNameBoxes, recipientAccountHeadBoxes, recipientAccountBox, pickButtons[1], recipientAccountWizardButton, restoreRecipientButton);
  QGroupBox* wystawiajacy =
      strona(QStringLiteral("Wystawiający"), payerNameBoxes, payerAccountHeadBoxes, payerAccountBox, pickButtons[0], payerAccountWizardButton, nullptr);
  stanKonta = {NumberStatusLabel::dla_konta(recipientAccountHeadBoxes[0], recipientAccountHeadBoxes[1], recipientAccountBox, odbiorca),
               NumberStatusLabel::dla_konta(payerAccountHeadBoxes[0], payerAccountHeadBoxes[1], payerAccountBox, wystawiajacy)};
  for (int i = 0; i < 2; ++i) {
    stanKonta[i]->setObjectName(i == 0 ? QStringLiteral("StanKontaOdbiorcy")
                                       : QStringLiteral("StanKontaWystawcy"));
    QSizePolicy miejsce = stanKonta[i]->sizePolicy();
    miejsce.setRetainSizeWhenHidden(true);
    stanKonta[i]->setSizePolicy(miejsce);
    static_cast<QGridLayout*>((i == 0 ? odbiorca : wystawiajacy)->layout())
        ->addWidget(stanKonta[i], 3, 1, 1, 6);
  }
  stanBialejListy = new QLabel(odbiorca);
  stanBialejListy->setObjectName(QStringLiteral("StanBialejListy"));
  stanBialejListy->setTextFormat(Qt::PlainText);
  static_cast<QGridLayout*>(odbiorca->layout())->addWidget(stanBialejListy, 4, 1, 1, 6);
  for (QLineEdit* pole : {recipientAccountHeadBoxes[0], recipientAccountHeadBoxes[1], recipientAccountBox}) {
    connect(pole, &QLineEdit::textChanged, this, &TransferWindow::odswiez_biala_liste);
  }
  connect(recipientIdBox, &QLineEdit::textChanged, this, [this] {
    nip_kontrahenta_.clear();
    bool ok = false;
    const qint32 id = recipientIdBox->text().toInt(&ok);
    ContractorRecord k;
    try {
      if (ok && id > 0 && k.wczytaj(id, ContractorRecord::kKontrach)) nip_kontrahenta_ = k.nip();
    } catch (const AppError&) {
      // Without the contractor's row the list is not asked; the transfer goes on.
    }
    odswiez_biala_liste();
  });

  // ---- title, amount, date, mode, currency
  titleBoxes = {pole("Text3_0", 54), pole("Text3_1", 54)};
  // The amount box takes any length: an amount too long for the form's
  // cells is refused with a message on leaving the box, never cut.
  amountBox = pole("Text4", 32767);
  amountBox->setAlignment(Qt::AlignRight);
  QFont gruba = amountBox->font();
  gruba.setBold(true);
  amountBox->setFont(gruba);
  amountBox->setStyleSheet(QStringLiteral("QLineEdit { background-color: #c0ffc0; }"));
  amountBox->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000,00")) + 24);
  dodaj_filtr_kwoty(amountBox, true);

  // An overprint in cells fills the blank's 27 cells of a row and no more;
  // every other layout draws a longer text smaller within its row.
  const auto miejsce_w_wierszu = [] {
    const bool nadruk =
        czytaj_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), sciezka_ini()).trimmed() ==
        QLatin1String("1");
    return nadruk && stan().DrukujWKratkach == 1 ? kKratekWiersza : 0;
  };
  const std::array<QLineEdit*, 6> wiersze = {recipientNameBoxes[0], recipientNameBoxes[1], payerNameBoxes[0], payerNameBoxes[1], titleBoxes[0], titleBoxes[1]};
  for (std::size_t i = 0; i < wiersze.size(); ++i)
    miejsce[i] = new FitIndicator(wiersze[i], miejsce_w_wierszu);

  printDateBox = new QCheckBox;
  printDateBox->setObjectName(QStringLiteral("Check3"));
  printDateBox->setToolTip(QStringLiteral("Drukuj datę"));
  dateBox = new QLineEdit;
  dateBox->setObjectName(QStringLiteral("Text5"));
  dateBox->setReadOnly(true);
  dateBox->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 14);
  calendarButton = new QToolButton;
  calendarButton->setObjectName(QStringLiteral("Command6"));
  calendarButton->setIcon(ikona_kalendarza());
  calendarButton->setToolTip(QStringLiteral("Kalendarz"));

  kindButtons = {new QRadioButton(QStringLiteral("Przelew")), new QRadioButton(QStringLiteral("Wpłata"))};
  kindButtons[0]->setObjectName(QStringLiteral("Option3_0"));
  kindButtons[1]->setObjectName(QStringLiteral("Option3_1"));
  currencyBox = new CurrencyList;
  currencyBox->setObjectName(QStringLiteral("Combo2"));
  currencyBox->setEditable(true);
  currencyBox->setInsertPolicy(QComboBox::NoInsert);
  currencyBox->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 40);

  auto* tytul = new QGridLayout;
  tytul->setVerticalSpacing(4);
  tytul->setContentsMargins(12, 0, 0, 0);
  tytul->addWidget(etykieta_kolumny(QStringLiteral("Tytułem"), titleBoxes[0], kolumna), 0, 0);
  tytul->addWidget(titleBoxes[0], 0, 1);
  tytul->addWidget(etykieta_kolumny(QStringLiteral("Tytułem cd."), titleBoxes[1], kolumna), 1, 0);
  tytul->addWidget(titleBoxes[1], 1, 1);

  auto* rodzaj = new QHBoxLayout;
  rodzaj->setSpacing(8);
  rodzaj->addWidget(kindButtons[0]);
  rodzaj->addWidget(kindButtons[1]);

  auto* kwota = new QHBoxLayout;
  kwota->setSpacing(6);
  kwota->setContentsMargins(12, 0, 0, 0);
  kwota->addWidget(etykieta_kolumny(QStringLiteral("Kwota"), amountBox, kolumna));
  kwota->addWidget(amountBox);
  kwota->addWidget(currencyBox);
  kwota->addSpacing(14);
  kwota->addLayout(rodzaj);
  kwota->addStretch(1);
  kwota->addWidget(printDateBox);
  kwota->addWidget(etykieta(QStringLiteral("Data"), dateBox));
  kwota->addWidget(dateBox);
  kwota->addWidget(calendarButton);

  // ---- split payment
  CheckMpp = new QCheckBox(QStringLiteral("Płatność podzielona (MPP)"));
  CheckMpp->setObjectName(QStringLiteral("CheckMpp"));
  TextMppVat = pole("TextMppVat", 16);
  TextMppVat->setAlignment(Qt::AlignRight);
  dodaj_filtr_kwoty(TextMppVat);
  TextMppNip = pole("TextMppNip", 14);
  TextMppFaktura = pole("TextMppFaktura", 35);
  LabelMpp =
      new QLabel(QStringLiteral("Przelewu z podzieloną płatnością nie można wydrukować na papierowym "
                                "blankiecie: zapisz go do bufora albo wyeksportuj do pliku banku."));
  LabelMpp->setObjectName(QStringLiteral("LabelMpp"));
  LabelMpp->setWordWrap(true);
  auto* mpp = new QHBoxLayout;
  mpp->setSpacing(6);
  mpp->setContentsMargins(12, 0, 0, 0);
  mpp->addWidget(CheckMpp);
  mpp->addWidget(etykieta(QStringLiteral("Kwota VAT"), TextMppVat));
  mpp->addWidget(TextMppVat);
  mpp->addWidget(etykieta(QStringLiteral("NIP dostawcy"), TextMppNip));
  mpp->addWidget(TextMppNip);
  mpp->addWidget(etykieta(QStringLiteral("Nr faktury"), TextMppFaktura));
  mpp->addWidget(TextMppFaktura, 1);
  const auto przelacz_mpp = [this](bool wlaczona) {
    for (QWidget* w : {static_cast<QWidget*>(TextMppVat), static_cast<QWidget*>(TextMppNip),
                       static_cast<QWidget*>(TextMppFaktura)}) {
      w->setEnabled(wlaczona);
    }
    LabelMpp->setVisible(wlaczona);
  };
  connect(CheckMpp, &QCheckBox::toggled, this, przelacz_mpp);
  connect(CheckMpp, &QCheckBox::toggled, this, &TransferWindow::odswiez_biala_liste);
  connect(TextMppNip, &QLineEdit::textChanged, this, &TransferWindow::odswiez_biala_liste);
  przelacz_mpp(false);

  progressBar = new QProgressBar;
  progressBar->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar->setRange(0, 100);
  progressBar->setValue(0);
  progressBar->setTextVisible(false);
  progressBar->setFixedHeight(10);

  wyrownaj_szerokosc(kolumna);
  tytul->addItem(new QSpacerItem(pickButtons[1]->minimumWidth() + 17, 0), 0, 2);

  auto* lewa = new QVBoxLayout;
  lewa->setSpacing(6);
  lewa->addWidget(odbiorca);
  lewa->addWidget(wystawiajacy);
  lewa->addLayout(tytul);
  lewa->addLayout(kwota);
  lewa->addLayout(mpp);
  lewa->addWidget(LabelMpp);
  lewa->addStretch(1);
  lewa->addWidget(progressBar);

  // ---- buttons
  printButton = przycisk(QStringLiteral("Drukuj"), "Command3", QStringLiteral("Drukuj"));
  QFont wazny = printButton->font();
  wazny.setBold(true);
  printButton->setFont(wazny);
  printButton->setMinimumHeight(printButton->sizeHint().height() + 14);
  workingCopyBox = new QCheckBox(QStringLiteral("Użyj bufora"));
  workingCopyBox->setObjectName(QStringLiteral("Check1"));
  workingCopyBox->setToolTip(QStringLiteral("Zaznacz tą opcję jeśli  chcesz zapisać dokument bez wydruku"));
  alsoPrintBox = new QCheckBox(QStringLiteral("...i drukuj"));
  alsoPrintBox->setObjectName(QStringLiteral("Check2"));
  alsoPrintBox->setTristate(true);
  btnDoCyklicznych = przycisk(QStringLiteral("Do Cykl."), "btnDoCyklicznych",
                              QStringLiteral("Zapisz jako dokument cykliczny"));
  swapButton = przycisk(QStringLiteral("Zamień [F8]"), "Command9", QStringLiteral("Zamien konta"));
  btnEksport = przycisk(QStringLiteral("Eksport do banku…"), "btnEksport",
                        QStringLiteral("Zapisz przelew do pliku dla bankowości elektronicznej"));
  calculatorButton = przycisk(QStringLiteral("Kalkulator"), "Command7");
  exitButton = przycisk(QStringLiteral("Wyjście "), "Command11");
  // The way to the auction register, kept hidden.
  btnAukcja = przycisk(QStringLiteral("Aukcja"), "btnAukcja");
  btnAukcja->hide();

  auto* prawa = new QVBoxLayout;
  prawa->setSpacing(6);
  prawa->addWidget(printButton);
  prawa->addWidget(workingCopyBox);
  auto* iDrukuj = new QHBoxLayout;
  iDrukuj->setContentsMargins(16, 0, 0, 0);
  iDrukuj->addWidget(alsoPrintBox);
  prawa->addLayout(iDrukuj);
  prawa->addSpacing(10);
  prawa->addWidget(btnDoCyklicznych);
  prawa->addWidget(swapButton);
  prawa->addWidget(btnEksport);
  prawa->addWidget(calculatorButton);
  prawa->addWidget(btnAukcja);
  prawa->addStretch(1);
  prawa->addWidget(exitButton);
  wyrownaj_szerokosc({printButton, btnDoCyklicznych, swapButton, btnEksport, calculatorButton, exitButton});

  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(8, 6, 8, 8);
  uklad->setSpacing(10);
  uklad->addLayout(lewa, 1);
  uklad->addLayout(prawa);

  // The calendar lies over the window until a day is chosen.
  calendar = new QCalendarWidget(this);
  calendar->setObjectName(QStringLiteral("MonthView1"));
  calendar->setGridVisible(true);
  calendar->setAutoFillBackground(true);
  calendar->hide();

  resize(piksele(10485) - 8, piksele(5895) - 30);

  // ---- events
  connect(pickButtons[1], &QPushButton::clicked, this, [this] { wybierz_z_kartoteki(ContractorPurpose::Recipient); });
  connect(pickButtons[0], &QPushButton::clicked, this, [this] { wybierz_z_kartoteki(ContractorPurpose::OwnCompany); });
  connect(recipientAccountWizardButton, &QPushButton::clicked, this,
          [this] { kreator_konta(recipientAccountHeadBoxes[0], recipientAccountHeadBoxes[1], recipientAccountBox, false); });
  connect(payerAccountWizardButton, &QPushButton::clicked, this,
          [this] { kreator_konta(payerAccountHeadBoxes[0], payerAccountHeadBoxes[1], payerAccountBox, false); });
  connect(restoreRecipientButton, &QToolButton::clicked, this, &TransferWindow::restoreRecipient);
  connect(kindButtons[0], &QRadioButton::toggled, this, [this](bool wybrany) {
    if (wybrany) przelew();
  });
  connect(kindButtons[1], &QRadioButton::toggled, this, [this](bool wybrany) {
    // In deposit mode the payer's account box holds the amount in words.
    stanKonta[1]->setVisible(!wybrany);
    if (wybrany) wplata();
  });
  connect(amountBox, &QLineEdit::textEdited, this, [this] {
    if (kindButtons[1]->isChecked()) wstaw(payerAccountBox, zamien_na_slowa(amountBox->text()));
  });
  connect(workingCopyBox, &QCheckBox::clicked, this, &TransferWindow::toggleWorkingCopy);
  connect(calendarButton, &QToolButton::clicked, this, &TransferWindow::showCalendar);
  connect(calendar, &QCalendarWidget::clicked, this, &TransferWindow::pickDate);
  connect(calendar, &QCalendarWidget::activated, this, &TransferWindow::pickDate);
  connect(printButton, &QPushButton::clicked, this, &TransferWindow::printDocument);
  connect(btnDoCyklicznych, &QPushButton::clicked, this, &TransferWindow::saveAsCyclic);
  connect(swapButton, &QPushButton::clicked, this, &TransferWindow::swapSides);
  connect(btnEksport, &QPushButton::clicked, this, &TransferWindow::exportToBank);
  connect(calculatorButton, &QPushButton::clicked, this, [] { uruchom_kalkulator(); });
  connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
  connect(btnAukcja, &QPushButton::clicked, this, &TransferWindow::chooseAuction);
}

void TransferWindow::loadStartValues() {
  const QString ini = sciezka_ini();
  const QString wydruk = QStringLiteral("wydruk");
  printDateBox->setChecked(czytaj_ini(wydruk, QStringLiteral("data"), ini).trimmed() == QLatin1String("1"));

  if (std::optional<Contractor> firma = ContractorRecord::wyluskaj_domyslna_firme()) {
    firma->nazwa = firma->nazwa.left(100);
    przypisz_odbiorce(ContractorPurpose::OwnCompany, *firma);
  }

  workingCopyBox->setChecked(czytaj_ini(wydruk, QStringLiteral("uzywacbufora"), ini).trimmed() == QLatin1String("1"));
  toggleWorkingCopy();

  const QDate start = stan().data_startu.isValid() ? stan().data_startu : QDate::currentDate();
  calendar->setSelectedDate(start);
  calendar->setCurrentPage(start.year(), start.month());

  // A new transfer starts with a zero amount.
  amountBox->setText(QStringLiteral("0,00"));
  dateBox->setText(data_krotka(start));
  kindButtons[0]->setChecked(true);

  const QString waluta = czytaj_ini(wydruk, QStringLiteral("waluta"), ini);
  currencyBox->setEditText(waluta == kBrakKlucza ? QString() : waluta);
}

// ---------------------------------------------------------------- contractors

void TransferWindow::przypisz_odbiorce(ContractorPurpose strona, const Contractor& k) {
  // The second name line holds at most 100 characters.
  const QString adres = adres_kontrahenta(k, true).left(100);
  switch (strona) {
    case ContractorPurpose::Recipient:
      wstaw(recipientNameBoxes[0], k.nazwa);
      wstaw(recipientNameBoxes[1], adres);
      wstaw(recipientAccountBox, k.rachunek);
      wstaw(recipientAccountHeadBoxes[0], k.lk);
      wstaw(recipientAccountHeadBoxes[1], k.nr_banku);
      recipientIdBox->setText(QString::number(k.id1));
      break;
    case ContractorPurpose::OwnCompany:
      wstaw(payerNameBoxes[0], k.nazwa);
      wstaw(payerNameBoxes[1], adres);
      konto_platnika_ = k.rachunek;
      // In deposit mode the box keeps the amount in words; the account
      // comes back with "Przelew".
      if (!kindButtons[1]->isChecked()) wstaw(payerAccountBox, k.rachunek);
      payerIdBox->setText(QString::number(k.id1));
      wstaw(payerAccountHeadBoxes[0], k.lk);
      wstaw(payerAccountHeadBoxes[1], k.nr_banku);
      if (k.aukcja == 1) wstaw(titleBoxes[1], QStringLiteral("Nick:") + k.numerdomu);
      break;
    default: break;
  }
}

void TransferWindow::wybierz_z_kartoteki(ContractorPurpose strona) {
  choose_contractor(strona, [strona, ekran = QPointer<TransferWindow>(this)](const Contractor& k) {
    if (ekran) ekran->przypisz_odbiorce(strona, k);
  });
}

void TransferWindow::chooseAuction() {
  stan_aukcji().wybrana_aukcja = ChosenAuction{};
  ekrany::otworz(kEkranAukcji);
}

void TransferWindow::przyjmij_aukcje() {
  const AuctionHandOver a = przelew_z_aukcji(stan_aukcji().wybrana_aukcja);
  wstaw(titleBoxes[0], a.tytulem);
  wstaw(recipientNameBoxes[0], a.dost_nazwa);
  wstaw(recipientNameBoxes[1], a.dost_adres);
  wstaw(recipientAccountHeadBoxes[0], a.dost_lk);
  wstaw(recipientAccountHeadBoxes[1], a.dost_bank);
  wstaw(recipientAccountBox, a.dost_konto);
  wstaw(amountBox, a.kwota);
}

void TransferWindow::wypelnij_z_kartoteki(const BankDocument& d) {
  wstaw(payerNameBoxes[0], d.NazwaMy);
  wstaw(payerNameBoxes[1], d.AdresMy);
  wstaw(payerAccountBox, d.KontoMy);
  wstaw(recipientNameBoxes[0], d.NazwaKontrach);
  wstaw(recipientNameBoxes[1], d.AdresKontrach);
  wstaw(recipientAccountBox, d.KontoKontrach);
  wstaw(titleBoxes[0], d.tytulem);
  wstaw(titleBoxes[1], d.tytulemcd);
  recipientIdBox->setText(QString::number(d.id_kontrach));
  payerIdBox->setText(QString::number(d.id_my));
  wstaw(amountBox, d.Kwota);
  wstaw(recipientAccountHeadBoxes[0], d.dost_lk);
  wstaw(recipientAccountHeadBoxes[1], d.dost_bank);
  wstaw(payerAccountHeadBoxes[0], d.my_lk);
  wstaw(payerAccountHeadBoxes[1], d.my_bank);
  // The split payment comes back as stored; a document without it clears
  // what the screen had.
  CheckMpp->setChecked(!d.MppVat.trimmed().isEmpty());
  TextMppVat->setText(d.MppVat);
  TextMppNip->setText(d.MppNip);
  TextMppFaktura->setText(d.MppFaktura);
}

void TransferWindow::czysc_kontrahenta() {
  QLineEdit* const pola[] = {recipientNameBoxes[0], recipientNameBoxes[1], recipientAccountHeadBoxes[0], recipientAccountHeadBoxes[1], recipientAccountBox, recipientIdBox};
  for (std::size_t i = 0; i < ostatni_odbiorca_.size(); ++i) {
    ostatni_odbiorca_[i] = pola[i]->text();
    pola[i]->clear();
  }
}

void TransferWindow::restoreRecipient() {
  QLineEdit* const pola[] = {recipientNameBoxes[0], recipientNameBoxes[1], recipientAccountHeadBoxes[0], recipientAccountHeadBoxes[1], recipientAccountBox, recipientIdBox};
  for (std::size_t i = 0; i < ostatni_odbiorca_.size(); ++i) wstaw(pola[i], ostatni_odbiorca_[i]);
}

void TransferWindow::swapSides() {
  if (!messages().askYesNo(QStringLiteral("Czy chcesz zamienić konta ?"), QStringLiteral("zamiana kont"))) {
    return;
  }
  const std::pair<QLineEdit*, QLineEdit*> pary[] = {{recipientNameBoxes[0], payerNameBoxes[0]}, {recipientNameBoxes[1], payerNameBoxes[1]},
                                                    {recipientAccountHeadBoxes[0], payerAccountHeadBoxes[0]}, {recipientAccountHeadBoxes[1], payerAccountHeadBoxes[1]},
                                                    {recipientAccountBox, payerAccountBox},     {recipientIdBox, payerIdBox}};
  for (const auto& [a, b] : pary) {
    const QString t = a->text();
    wstaw(a, b->text());
    wstaw(b, t);
  }
}

// ---------------------------------------------------------------- transfer or deposit

void TransferWindow::przelew() {
  payerAccountBox->setReadOnly(false);
  payerAccountBox->setStyleSheet(QString());
  tryb_ = PaymentMode::Transfer;
  // The words give way to the account of the payer picked last (none when
  // no payer was picked).
  wstaw(payerAccountBox, konto_platnika_);
}

void TransferWindow::wplata() {
  tryb_ = PaymentMode::Deposit;
  payerAccountBox->setStyleSheet(QStringLiteral("QLineEdit { background-color: palette(midlight); }"));
  payerAccountBox->setReadOnly(true);
  payerAccountBox->clear();
  wstaw(payerAccountBox, zamien_na_slowa(amountBox->text()));
}

void TransferWindow::checkAmount() {
  QString komunikat;
  const std::optional<QString> kwota = kwota_przelewu(amountBox->text(), &komunikat);
  if (!komunikat.isEmpty()) messages().show(komunikat, kTytulProgramu);
  // An empty box becomes a zero; a refused amount stays as typed for the
  // user to correct.
  if (kwota) {
    wstaw(amountBox, *kwota);
  } else if (amountBox->text().trimmed().isEmpty()) {
    wstaw(amountBox, QStringLiteral("0,00"));
  }
  if (kindButtons[1]->isChecked()) wstaw(payerAccountBox, zamien_na_slowa(amountBox->text()));
}

// ---------------------------------------------------------------- buffer, calendar

void TransferWindow::toggleWorkingCopy() {
  if (workingCopyBox->isChecked()) {
    // The user's clicks toggle between two states; the greyed third one
    // is set only here.
    alsoPrintBox->setTristate(false);
    alsoPrintBox->setEnabled(true);
    alsoPrintBox->setCheckState(Qt::Checked);
  } else {
    alsoPrintBox->setTristate(true);
    alsoPrintBox->setCheckState(Qt::PartiallyChecked);
    alsoPrintBox->setEnabled(false);
  }
}

void TransferWindow::showCalendar() {
  calendar->adjustSize();
  const QPoint pod = calendarButton->mapTo(this, QPoint(calendarButton->width(), 0));
  calendar->move(qMax(0, pod.x() - calendar->width()), qMax(0, pod.y() - calendar->height() - 2));
  calendar->show();
  calendar->raise();
  calendar->setFocus();
}

void TransferWindow::pickDate(const QDate& dzien) {
  dateBox->setText(data_krotka(dzien));
  calendar->hide();
}

// ---------------------------------------------------------------- storing and printing

TransferFields TransferWindow::pola() const {
  TransferFields p;
  p.dost_nazwa = recipientNameBoxes[0]->text();
  p.dost_adres = recipientNameBoxes[1]->text();
  p.dost_lk = recipientAccountHeadBoxes[0]->text();
  p.dost_bank = recipientAccountHeadBoxes[1]->text();
  p.dost_konto = recipientAccountBox->text();
  p.id_kontrah = recipientIdBox->text();
  p.my_nazwa = payerNameBoxes[0]->text();
  p.my_adres = payerNameBoxes[1]->text();
  p.my_lk = payerAccountHeadBoxes[0]->text();
  p.my_bank = payerAccountHeadBoxes[1]->text();
  p.my_konto = payerAccountBox->text();
  p.id_my = payerIdBox->text();
  p.tytulem = titleBoxes[0]->text();
  p.tytulemcd = titleBoxes[1]->text();
  p.kwota = amountBox->text();
  p.data = dateBox->text();
  p.waluta = currencyBox->currentText();
  p.drukuj_date = printDateBox->isChecked();
  p.uzyj_bufora = workingCopyBox->isChecked();
  p.tryb_wplaty = kindButtons[1]->isChecked() ? 1 : 0;
  p.mpp = CheckMpp->isChecked();
  p.mpp_vat = TextMppVat->text();
  p.mpp_nip = TextMppNip->text();
  p.dost_nip = CheckMpp->isChecked() && !TextMppNip->text().trimmed().isEmpty() ? TextMppNip->text() : nip_kontrahenta_;
  p.mpp_faktura = TextMppFaktura->text();
  return p;
}

void TransferWindow::sprawdz_pola() {
  if (recipientIdBox->text().isEmpty()) recipientIdBox->setText(QStringLiteral("0"));
  if (payerIdBox->text().isEmpty()) payerIdBox->setText(QStringLiteral("0"));
  const QString msg = ostrzezenia(pola());
  if (!msg.isEmpty()) messages().show(msg, QStringLiteral("Złe dane"), Messages::Icon::Warning);
}

bool TransferWindow::konta_potwierdzone(bool zapis) const {
  const auto potwierdzone = [zapis](const AccountParts& k) {
    return zapis ? zapisac_mimo_blednego_konta(k) : drukowac_mimo_blednego_konta(k);
  };
  if (!potwierdzone({recipientAccountHeadBoxes[0]->text(), recipientAccountHeadBoxes[1]->text(), recipientAccountBox->text()})) return false;
  return kindButtons[1]->isChecked() || potwierdzone({payerAccountHeadBoxes[0]->text(), payerAccountHeadBoxes[1]->text(), payerAccountBox->text()});
}

WhiteListAnswer TransferWindow::odpowiedz_bialej_listy() const {
  const QString nip = pola().dost_nip;
  const QDate dzis = stan().data_startu.isValid() ? stan().data_startu : QDate::currentDate();
  return ::odpowiedz_bialej_listy(biala_lista(), dzis, nip,
                                  recipientAccountHeadBoxes[0]->text() + recipientAccountHeadBoxes[1]->text() + recipientAccountBox->text());
}

void TransferWindow::odswiez_biala_liste() {
  if (!stanBialejListy || !recipientIdBox || !CheckMpp) return;
  const WhiteListAnswer o = odpowiedz_bialej_listy();
  stanBialejListy->setText(o.tekst);
  stanBialejListy->setStyleSheet(o.stan == WhiteListAnswer::Status::Listed
                                     ? QStringLiteral("color: #206020;")
                                     : QStringLiteral("color: #c00000;"));
}

void TransferWindow::saveAsCyclic() {
  if (!waluta_z_listy() || !konta_potwierdzone(true)) return;
  if (BankDocument().zapisz_kartoteka_cykl(dokument_z_pol(pola(), true))) {
    messages().show(QStringLiteral("Przelew został zapisany do dokumentów cyklicznych"), kTytulProgramu);
  }
}

bool TransferWindow::waluta_z_listy() {
  const QString waluta = currencyBox->currentText().trimmed();
  if (waluta_na_liscie(waluta)) return true;
  messages().show(QStringLiteral("Waluty „%1” nie ma na liście walut. Wybierz walutę z listy; "
                                 "nową dopisuje się w oknie „Waluty”.")
                      .arg(waluta),
                  QStringLiteral("Złe dane"), Messages::Icon::Warning);
  currencyBox->setFocus();
  return false;
}

void TransferWindow::printDocument() {
  QString komunikat;
  if (!kwota_przelewu(amountBox->text(), &komunikat)) {
    messages().show(komunikat, kTytulProgramu);
    return;
  }
  if (!waluta_z_listy()) return;
  // Ctrl+Enter in the amount box prints without leaving it.
  checkAmount();

  const bool bez_wydruku = workingCopyBox->isChecked() && alsoPrintBox->checkState() == Qt::Unchecked;
  if (!bez_wydruku && recipientNameBoxes[0]->text().trimmed().isEmpty() && Money::parseOrZero(amountBox->text()) == Money()) {
    messages().show(QStringLiteral("Dokument jest pusty: wpisz odbiorcę i kwotę."), kTytulProgramu);
    return;
  }
  sprawdz_pola();

  if (!bez_wydruku) {
    if (mozna_drukowac()) drukuj();
    return;
  }
  if (!konta_potwierdzone(true)) return;
  try {
    BankDocument().zapisz_kartoteka(dokument_z_pol(pola()));
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kEkran, QStringLiteral("Command3_Click"));
    return;
  }
  messages().show(QStringLiteral("Przelew został zapisany do bufora bez wydruku"), kTytulProgramu);
}

bool TransferWindow::mozna_drukowac() {
  if (CheckMpp->isChecked()) {
    messages().show(LabelMpp->text(), kTytulProgramu, Messages::Icon::Information);
    return false;
  }
  if (!konta_potwierdzone(false)) return false;
  // A list loaded since the boxes last changed answers too.
  odswiez_biala_liste();
  if (!drukowac_mimo_braku_na_bialej_liscie(odpowiedz_bialej_listy(), amountBox->text(),
                                            recipientAccountHeadBoxes[0]->text() + recipientAccountHeadBoxes[1]->text() + recipientAccountBox->text())) {
    return false;
  }
  return wiersze_mieszcza_sie();
}

bool TransferWindow::przygotuj_wydruk_zatwierdzonego(PrintJob& zadanie) {
  QString komunikat;
  if (!kwota_przelewu(amountBox->text(), &komunikat)) {
    messages().show(komunikat, kTytulProgramu);
    return false;
  }
  if (!waluta_z_listy()) return false;
  sprawdz_pola();
  if (!mozna_drukowac()) return false;
  const bool gotowe = przygotuj_wydruk(zadanie);
  ustaw_postep(0);
  if (!gotowe) {
    messages().show(kNieprawidlowyNumerBanku, kTytulProgramu, Messages::Icon::Warning);
    return false;
  }
  BankTransfer dokument = dokument_z_pol(pola());
  dokument.bufor = DocumentState::Approved;
  zadanie.store = zapis_po_wydruku(dokument);
  return true;
}

bool TransferWindow::wiersze_mieszcza_sie() {
  static const char* const kNazwy[] = {
      "Nazwa odbiorcy", "Nazwa odbiorcy cd.", "Nazwa wystawiającego", "Nazwa wystawiającego cd.",
      "Tytułem",        "Tytułem cd."};
  QStringList za_dlugie;
  for (std::size_t i = 0; i < miejsce.size(); ++i) {
    miejsce[i]->odswiez();
    if (miejsce[i]->za_dlugi()) za_dlugie << QString::fromUtf8(kNazwy[i]);
  }
  if (za_dlugie.isEmpty()) return true;
  return messages().askYesNo(
      QStringLiteral(
          "Wiersz formularza mieści %1 znaków; dalsza część tych pól nie zostanie wydrukowana:\n%2\n\n"
          "Czy drukować mimo to ?")
          .arg(kKratekWiersza)
          .arg(za_dlugie.join(QLatin1Char('\n'))),
      kTytulProgramu);
}

void TransferWindow::exportToBank() {
  checkAmount();
  if (!waluta_z_listy()) return;
  eksportuj_zlecenie_do_banku(stan().baza_danych, zlecenie_z_pol(pola()), this);
}

void TransferWindow::ustaw_postep(double wartosc) { progressBar->setValue(qRound(wartosc)); }

bool TransferWindow::przygotuj_wydruk(PrintJob& zadanie) {
  const TransferFields p = pola();
  zadanie.kind = DocumentKind::Transfer;
  zadanie.transfer.text = wydruk_z_pol(p);
  ustaw_postep(10);
  if (!numer_banku_poprawny(p.dost_bank)) return false;
  ustaw_postep(20);
  zadanie.transfer.characters = znaki_z_pol(p);
  zadanie.transfer.mode = tryb_;
  zadanie.transfer.printDate = p.drukuj_date;
  if (p.drukuj_date) zadanie.transfer.date = data_z_tekstu(p.data);
  for (const int krok : {30, 40, 50, 60, 70}) ustaw_postep(krok);
  return true;
}

std::function<void()> TransferWindow::zapis_po_wydruku(const BankTransfer& dokument) {
  // The transfer is stored as a working copy or approved as the document
  // says. When that fails, the screen gets back the recipient it cleared
  // after printing, so the user can store the transfer again.
  return [dokument, e = QPointer<TransferWindow>(this)] {
    try {
      BankDocument().zapisz_kartoteka(dokument);
    } catch (...) {
      if (e) e->restoreRecipient();
      throw;
    }
  };
}

void TransferWindow::drukuj() {
  // The print dialog gives the screen back when it closes.
  CallingScreen ekran;
  ekran.okno = this;
  ekran.ustaw_postep = [e = QPointer<TransferWindow>(this)](double wartosc) {
    if (e) e->ustaw_postep(wartosc);
  };
  ekran.czysc_kontrahenta = [e = QPointer<TransferWindow>(this)] {
    if (e) e->czysc_kontrahenta();
  };

  setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrintJob zadanie;
  const bool gotowe = przygotuj_wydruk(zadanie);
  if (gotowe) {
    zadanie.store = zapis_po_wydruku(dokument_z_pol(pola()));
    ustaw_postep(80);
    ustaw_postep(90);
  }
  QApplication::restoreOverrideCursor();
  if (!gotowe) {
    messages().show(kNieprawidlowyNumerBanku, kTytulProgramu, Messages::Icon::Warning);
    ustaw_postep(0);
    setEnabled(true);
    return;
  }
  QWidget* glowne = ekrany::obszar() ? ekrany::obszar()->window() : nullptr;
  auto* dialog = new PrintDialog(drukarki(), std::move(zadanie), std::move(ekran), glowne);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
}

// ---------------------------------------------------------------- keys and closing

bool TransferWindow::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == amountBox && ev->type() == QEvent::FocusOut) {
    // A message box or another window taking the focus is no leaving of
    // the box.
    const Qt::FocusReason powod = static_cast<QFocusEvent*>(ev)->reason();
    if (powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason) checkAmount();
    return false;
  }
  if (ev->type() != QEvent::KeyPress || !obj->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(obj);
  if ((w != this && !isAncestorOf(w)) || !isEnabled()) return false;
  const auto* k = static_cast<QKeyEvent*>(ev);
  const Qt::KeyboardModifiers m =
      k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m != Qt::ControlModifier) return false;
      printDocument();
      return true;
    case Qt::Key_Escape:
      if (calendar->isVisible()) {
        calendar->hide();
      } else {
        close();
      }
      return true;
    case Qt::Key_F2: wybierz_z_kartoteki(ContractorPurpose::Recipient); return true;
    case Qt::Key_F3: wybierz_z_kartoteki(ContractorPurpose::OwnCompany); return true;
    default: return false;
  }
}

void TransferWindow::closeEvent(QCloseEvent* ev) {
  konto_platnika_.clear();
  ev->accept();
}
