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
#include "bank/BankState.h"
#include "bank/Currencies.h"
#include "bank/TransferAmount.h"
#include "bank/BankExportDialog.h"
#include "domain/AddressLine.h"
#include "contractors/ContractorRecord.h"
#include "contractors/ContractorState.h"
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
#include "printing/PrintState.h"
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

void ListaWalut::showPopup() {
  // The list is read again each time it drops down; what the box shows
  // stays until a row is chosen.
  const QString tekst = currentText();
  clear();
  for (const Waluta& w : Currencies().edytuj_waluty()) addItem(w.symbol);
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

  // The contractor list hands the chosen recipient (mode 1) or payer (mode
  // 2) to the open screen.
  for (const int tryb : {1, 2}) {
    ekrany::zarejestruj_odbiorce(tryb, [tryb, ekran = QPointer<TransferWindow>(this)] {
      if (!ekran) return;
      stan().tryb_kartoteki = tryb;
      ekran->przypisz_odbiorce();
    });
  }
  qApp->installEventFilter(this);
  form_load();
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
  Text2 = {pole("Text2_0", 54), pole("Text2_1", 54)};
  Text6 = {pole("Text6_0", 2), pole("Text6_1", 8)};
  Text10 = pole("Text10", 34);
  Text7 = pole("Text7", 32767);
  Text7->hide();
  Command1[1] = przycisk(QStringLiteral("F2"), "Command1_1", QStringLiteral("Wybierz odbiorcę z kartoteki"));
  Command8 = przycisk(QStringLiteral("konto"), "Command8", QStringLiteral("Kreator rozbicie konta"));
  Command10 = new QToolButton;
  Command10->setObjectName(QStringLiteral("Command10"));
  Command10->setToolTip(QStringLiteral("przywróć ostatniego"));
  Command10->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  Command10->setAutoRaise(false);

  // ---- payer
  Text1 = {pole("Text1_0", 54), pole("Text1_1", 54)};
  Text9 = {pole("Text9_0", 2), pole("Text9_1", 8)};
  Text11 = pole("Text11", 34);
  Text8 = pole("Text8", 32767);
  Text8->hide();
  Command1[0] =
      przycisk(QStringLiteral("F3"), "Command1_0", QStringLiteral("Wybierz wystawiającego z kartoteki"));
  Command12 = przycisk(QStringLiteral("konto"), "Command12", QStringLiteral("Kreator - rozbicie konta"));

  for (QLineEdit* e : {Text6[0], Text9[0]})
    e->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00")) + 14);
  for (QLineEdit* e : {Text6[1], Text9[1]}) {
    e->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 14);
  }
  wyrownaj_szerokosc({Command1[0], Command1[1], Command8, Command12});
  Command10->setFixedSize(Command1[1]->sizeHint().height(), Command1[1]->sizeHint().height());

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
      strona(QStringLiteral("Odbiorca"), Text2, Text6, Text10, Command1[1], Command8, Command10);
  QGroupBox* wystawiajacy =
      strona(QStringLiteral("Wystawiający"), Text1, Text9, Text11, Command1[0], Command12, nullptr);
  stanKonta = {NumberStatusLabel::dla_konta(Text6[0], Text6[1], Text10, odbiorca),
               NumberStatusLabel::dla_konta(Text9[0], Text9[1], Text11, wystawiajacy)};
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
  for (QLineEdit* pole : {Text6[0], Text6[1], Text10}) {
    connect(pole, &QLineEdit::textChanged, this, &TransferWindow::odswiez_biala_liste);
  }
  connect(Text7, &QLineEdit::textChanged, this, [this] {
    nip_kontrahenta_.clear();
    bool ok = false;
    const qint32 id = Text7->text().toInt(&ok);
    ContractorRecord k;
    try {
      if (ok && id > 0 && k.wczytaj(id, ContractorRecord::kKontrach)) nip_kontrahenta_ = k.nip();
    } catch (const AppError&) {
      // Without the contractor's row the list is not asked; the transfer goes on.
    }
    odswiez_biala_liste();
  });

  // ---- title, amount, date, mode, currency
  Text3 = {pole("Text3_0", 54), pole("Text3_1", 54)};
  // The amount box takes any length: an amount too long for the form's
  // cells is refused with a message on leaving the box, never cut.
  Text4 = pole("Text4", 32767);
  Text4->setAlignment(Qt::AlignRight);
  QFont gruba = Text4->font();
  gruba.setBold(true);
  Text4->setFont(gruba);
  Text4->setStyleSheet(QStringLiteral("QLineEdit { background-color: #c0ffc0; }"));
  Text4->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000,00")) + 24);
  dodaj_filtr_kwoty(Text4, true);

  // An overprint in cells fills the blank's 27 cells of a row and no more;
  // every other layout draws a longer text smaller within its row.
  const auto miejsce_w_wierszu = [] {
    const bool nadruk =
        czytaj_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), sciezka_ini()).trimmed() ==
        QLatin1String("1");
    return nadruk && stan().DrukujWKratkach == 1 ? kKratekWiersza : 0;
  };
  const std::array<QLineEdit*, 6> wiersze = {Text2[0], Text2[1], Text1[0], Text1[1], Text3[0], Text3[1]};
  for (std::size_t i = 0; i < wiersze.size(); ++i)
    miejsce[i] = new FitIndicator(wiersze[i], miejsce_w_wierszu);

  Check3 = new QCheckBox;
  Check3->setObjectName(QStringLiteral("Check3"));
  Check3->setToolTip(QStringLiteral("Drukuj datę"));
  Text5 = new QLineEdit;
  Text5->setObjectName(QStringLiteral("Text5"));
  Text5->setReadOnly(true);
  Text5->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 14);
  Command6 = new QToolButton;
  Command6->setObjectName(QStringLiteral("Command6"));
  Command6->setIcon(ikona_kalendarza());
  Command6->setToolTip(QStringLiteral("Kalendarz"));

  Option3 = {new QRadioButton(QStringLiteral("Przelew")), new QRadioButton(QStringLiteral("Wpłata"))};
  Option3[0]->setObjectName(QStringLiteral("Option3_0"));
  Option3[1]->setObjectName(QStringLiteral("Option3_1"));
  Combo2 = new ListaWalut;
  Combo2->setObjectName(QStringLiteral("Combo2"));
  Combo2->setEditable(true);
  Combo2->setInsertPolicy(QComboBox::NoInsert);
  Combo2->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 40);

  auto* tytul = new QGridLayout;
  tytul->setVerticalSpacing(4);
  tytul->setContentsMargins(12, 0, 0, 0);
  tytul->addWidget(etykieta_kolumny(QStringLiteral("Tytułem"), Text3[0], kolumna), 0, 0);
  tytul->addWidget(Text3[0], 0, 1);
  tytul->addWidget(etykieta_kolumny(QStringLiteral("Tytułem cd."), Text3[1], kolumna), 1, 0);
  tytul->addWidget(Text3[1], 1, 1);

  auto* rodzaj = new QHBoxLayout;
  rodzaj->setSpacing(8);
  rodzaj->addWidget(Option3[0]);
  rodzaj->addWidget(Option3[1]);

  auto* kwota = new QHBoxLayout;
  kwota->setSpacing(6);
  kwota->setContentsMargins(12, 0, 0, 0);
  kwota->addWidget(etykieta_kolumny(QStringLiteral("Kwota"), Text4, kolumna));
  kwota->addWidget(Text4);
  kwota->addWidget(Combo2);
  kwota->addSpacing(14);
  kwota->addLayout(rodzaj);
  kwota->addStretch(1);
  kwota->addWidget(Check3);
  kwota->addWidget(etykieta(QStringLiteral("Data"), Text5));
  kwota->addWidget(Text5);
  kwota->addWidget(Command6);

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

  ProgressBar1 = new QProgressBar;
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedHeight(10);

  wyrownaj_szerokosc(kolumna);
  tytul->addItem(new QSpacerItem(Command1[1]->minimumWidth() + 17, 0), 0, 2);

  auto* lewa = new QVBoxLayout;
  lewa->setSpacing(6);
  lewa->addWidget(odbiorca);
  lewa->addWidget(wystawiajacy);
  lewa->addLayout(tytul);
  lewa->addLayout(kwota);
  lewa->addLayout(mpp);
  lewa->addWidget(LabelMpp);
  lewa->addStretch(1);
  lewa->addWidget(ProgressBar1);

  // ---- buttons
  Command3 = przycisk(QStringLiteral("Drukuj"), "Command3", QStringLiteral("Drukuj"));
  QFont wazny = Command3->font();
  wazny.setBold(true);
  Command3->setFont(wazny);
  Command3->setMinimumHeight(Command3->sizeHint().height() + 14);
  Check1 = new QCheckBox(QStringLiteral("Użyj bufora"));
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setToolTip(QStringLiteral("Zaznacz tą opcję jeśli  chcesz zapisać dokument bez wydruku"));
  Check2 = new QCheckBox(QStringLiteral("...i drukuj"));
  Check2->setObjectName(QStringLiteral("Check2"));
  Check2->setTristate(true);
  btnDoCyklicznych = przycisk(QStringLiteral("Do Cykl."), "btnDoCyklicznych",
                              QStringLiteral("Zapisz jako dokument cykliczny"));
  Command9 = przycisk(QStringLiteral("Zamień [F8]"), "Command9", QStringLiteral("Zamien konta"));
  btnEksport = przycisk(QStringLiteral("Eksport do banku…"), "btnEksport",
                        QStringLiteral("Zapisz przelew do pliku dla bankowości elektronicznej"));
  Command7 = przycisk(QStringLiteral("Kalkulator"), "Command7");
  Command11 = przycisk(QStringLiteral("Wyjście "), "Command11");
  // The way to the auction register, kept hidden.
  btnAukcja = przycisk(QStringLiteral("Aukcja"), "btnAukcja");
  btnAukcja->hide();

  auto* prawa = new QVBoxLayout;
  prawa->setSpacing(6);
  prawa->addWidget(Command3);
  prawa->addWidget(Check1);
  auto* iDrukuj = new QHBoxLayout;
  iDrukuj->setContentsMargins(16, 0, 0, 0);
  iDrukuj->addWidget(Check2);
  prawa->addLayout(iDrukuj);
  prawa->addSpacing(10);
  prawa->addWidget(btnDoCyklicznych);
  prawa->addWidget(Command9);
  prawa->addWidget(btnEksport);
  prawa->addWidget(Command7);
  prawa->addWidget(btnAukcja);
  prawa->addStretch(1);
  prawa->addWidget(Command11);
  wyrownaj_szerokosc({Command3, btnDoCyklicznych, Command9, btnEksport, Command7, Command11});

  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(8, 6, 8, 8);
  uklad->setSpacing(10);
  uklad->addLayout(lewa, 1);
  uklad->addLayout(prawa);

  // The calendar lies over the window until a day is chosen.
  MonthView1 = new QCalendarWidget(this);
  MonthView1->setObjectName(QStringLiteral("MonthView1"));
  MonthView1->setGridVisible(true);
  MonthView1->setAutoFillBackground(true);
  MonthView1->hide();

  resize(piksele(10485) - 8, piksele(5895) - 30);

  // ---- events
  connect(Command1[1], &QPushButton::clicked, this, [this] { wybierz_z_kartoteki(1); });
  connect(Command1[0], &QPushButton::clicked, this, [this] { wybierz_z_kartoteki(2); });
  connect(Command8, &QPushButton::clicked, this,
          [this] { kreator_konta(Text6[0], Text6[1], Text10, false); });
  connect(Command12, &QPushButton::clicked, this,
          [this] { kreator_konta(Text9[0], Text9[1], Text11, false); });
  connect(Command10, &QToolButton::clicked, this, &TransferWindow::Command10_Click);
  connect(Option3[0], &QRadioButton::toggled, this, [this](bool wybrany) {
    if (wybrany) przelew();
  });
  connect(Option3[1], &QRadioButton::toggled, this, [this](bool wybrany) {
    // In deposit mode the payer's account box holds the amount in words.
    stanKonta[1]->setVisible(!wybrany);
    if (wybrany) wplata();
  });
  connect(Text4, &QLineEdit::textEdited, this, [this] {
    if (Option3[1]->isChecked()) wstaw(Text11, zamien_na_slowa(Text4->text()));
  });
  connect(Check1, &QCheckBox::clicked, this, &TransferWindow::Check1_Click);
  connect(Command6, &QToolButton::clicked, this, &TransferWindow::Command6_Click);
  connect(MonthView1, &QCalendarWidget::clicked, this, &TransferWindow::MonthView1_DateClick);
  connect(MonthView1, &QCalendarWidget::activated, this, &TransferWindow::MonthView1_DateClick);
  connect(Command3, &QPushButton::clicked, this, &TransferWindow::Command3_Click);
  connect(btnDoCyklicznych, &QPushButton::clicked, this, &TransferWindow::btnDoCyklicznych_Click);
  connect(Command9, &QPushButton::clicked, this, &TransferWindow::Command9_Click);
  connect(btnEksport, &QPushButton::clicked, this, &TransferWindow::btnEksport_Click);
  connect(Command7, &QPushButton::clicked, this, [] { uruchom_kalkulator(); });
  connect(Command11, &QPushButton::clicked, this, &QWidget::close);
  connect(btnAukcja, &QPushButton::clicked, this, &TransferWindow::btnAukcja_Click);
}

void TransferWindow::form_load() {
  const QString ini = sciezka_ini();
  const QString wydruk = QStringLiteral("wydruk");
  Check3->setChecked(czytaj_ini(wydruk, QStringLiteral("data"), ini).trimmed() == QLatin1String("1"));

  ContractorRecord firmy;
  if (firmy.wyluskaj_domyslna_firme()) {
    stan().tryb_kartoteki = 2;
    const DaneKontrahenta& d = stan_kontrahentow().domyslna_firma;
    DaneKontrahenta& w = stan_kontrahentow().wybrany_kontrahent;
    w.nazwa = d.nazwa.left(100);
    w.numerdomu = d.numerdomu;
    w.rachunek = d.rachunek;
    w.ulica = d.ulica;
    w.miejscowosc = d.miejscowosc;
    w.numermieszk = d.numermieszk;
    w.kod = d.kod;
    w.lk = d.lk;
    w.nr_banku = d.nr_banku;
    w.pesel = d.pesel;
    w.regon = d.regon;
    w.nip = d.nip;
    w.id1 = d.id1;
    przypisz_odbiorce();
    stan().tryb_kartoteki = 0;
  }

  Check1->setChecked(czytaj_ini(wydruk, QStringLiteral("uzywacbufora"), ini).trimmed() == QLatin1String("1"));
  Check1_Click();

  const QDate start = stan().data_startu.isValid() ? stan().data_startu : QDate::currentDate();
  MonthView1->setSelectedDate(start);
  MonthView1->setCurrentPage(start.year(), start.month());

  // A new transfer starts with a zero amount.
  Text4->setText(QStringLiteral("0,00"));
  Text5->setText(data_krotka(start));
  Option3[0]->setChecked(true);

  const QString waluta = czytaj_ini(wydruk, QStringLiteral("waluta"), ini);
  Combo2->setEditText(waluta == kBrakKlucza ? QString() : waluta);
}

// ---------------------------------------------------------------- contractors

void TransferWindow::przypisz_odbiorce() {
  const DaneKontrahenta& k = stan_kontrahentow().wybrany_kontrahent;
  // The second name line holds at most 100 characters.
  const QString adres = adres_kontrahenta(k, true).left(100);
  switch (stan().tryb_kartoteki) {
    case 1:
    case 3:
      wstaw(Text2[0], k.nazwa);
      wstaw(Text2[1], adres);
      wstaw(Text10, k.rachunek);
      wstaw(Text6[0], k.lk);
      wstaw(Text6[1], k.nr_banku);
      Text7->setText(QString::number(k.id1));
      break;
    case 2:
      wstaw(Text1[0], k.nazwa);
      wstaw(Text1[1], adres);
      konto_platnika_ = k.rachunek;
      // In deposit mode the box keeps the amount in words; the account
      // comes back with "Przelew".
      if (!Option3[1]->isChecked()) wstaw(Text11, k.rachunek);
      Text8->setText(QString::number(k.id1));
      wstaw(Text9[0], k.lk);
      wstaw(Text9[1], k.nr_banku);
      if (k.aukcja == 1) wstaw(Text3[1], QStringLiteral("Nick:") + k.numerdomu);
      break;
    default: break;
  }
}

void TransferWindow::wybierz_z_kartoteki(int tryb) {
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  ekrany::otworz_kartoteke(tryb, true);
}

void TransferWindow::btnAukcja_Click() {
  stan_aukcji().wybrana_aukcja = WybranaAukcja{};
  ekrany::otworz(kEkranAukcji);
}

void TransferWindow::przyjmij_aukcje() {
  const PrzelewZAukcji a = przelew_z_aukcji(stan_aukcji().wybrana_aukcja);
  wstaw(Text3[0], a.tytulem);
  wstaw(Text2[0], a.dost_nazwa);
  wstaw(Text2[1], a.dost_adres);
  wstaw(Text6[0], a.dost_lk);
  wstaw(Text6[1], a.dost_bank);
  wstaw(Text10, a.dost_konto);
  wstaw(Text4, a.kwota);
}

void TransferWindow::wypelnij_z_kartoteki(const BankDocument& d) {
  wstaw(Text1[0], d.NazwaMy);
  wstaw(Text1[1], d.AdresMy);
  wstaw(Text11, d.KontoMy);
  wstaw(Text2[0], d.NazwaKontrach);
  wstaw(Text2[1], d.AdresKontrach);
  wstaw(Text10, d.KontoKontrach);
  wstaw(Text3[0], d.tytulem);
  wstaw(Text3[1], d.tytulemcd);
  Text7->setText(QString::number(d.id_kontrach));
  Text8->setText(QString::number(d.id_my));
  wstaw(Text4, d.Kwota);
  wstaw(Text6[0], d.dost_lk);
  wstaw(Text6[1], d.dost_bank);
  wstaw(Text9[0], d.my_lk);
  wstaw(Text9[1], d.my_bank);
  // The split payment comes back as stored; a document without it clears
  // what the screen had.
  CheckMpp->setChecked(!d.MppVat.trimmed().isEmpty());
  TextMppVat->setText(d.MppVat);
  TextMppNip->setText(d.MppNip);
  TextMppFaktura->setText(d.MppFaktura);
}

void TransferWindow::czysc_kontrahenta() {
  QLineEdit* const pola[] = {Text2[0], Text2[1], Text6[0], Text6[1], Text10, Text7};
  for (std::size_t i = 0; i < ostatni_odbiorca_.size(); ++i) {
    ostatni_odbiorca_[i] = pola[i]->text();
    pola[i]->clear();
  }
}

void TransferWindow::Command10_Click() {
  QLineEdit* const pola[] = {Text2[0], Text2[1], Text6[0], Text6[1], Text10, Text7};
  for (std::size_t i = 0; i < ostatni_odbiorca_.size(); ++i) wstaw(pola[i], ostatni_odbiorca_[i]);
}

void TransferWindow::Command9_Click() {
  if (!messages().askYesNo(QStringLiteral("Czy chcesz zamienić konta ?"), QStringLiteral("zamiana kont"))) {
    return;
  }
  const std::pair<QLineEdit*, QLineEdit*> pary[] = {{Text2[0], Text1[0]}, {Text2[1], Text1[1]},
                                                    {Text6[0], Text9[0]}, {Text6[1], Text9[1]},
                                                    {Text10, Text11},     {Text7, Text8}};
  for (const auto& [a, b] : pary) {
    const QString t = a->text();
    wstaw(a, b->text());
    wstaw(b, t);
  }
}

// ---------------------------------------------------------------- transfer or deposit

void TransferWindow::przelew() {
  Text11->setReadOnly(false);
  Text11->setStyleSheet(QString());
  stan_wydruku().tryb_wplaty_bank = TrybWplaty::Przelew;
  // The words give way to the account of the payer picked last (none when
  // no payer was picked).
  wstaw(Text11, konto_platnika_);
}

void TransferWindow::wplata() {
  stan_wydruku().tryb_wplaty_bank = TrybWplaty::Wplata;
  Text11->setStyleSheet(QStringLiteral("QLineEdit { background-color: palette(midlight); }"));
  Text11->setReadOnly(true);
  Text11->clear();
  wstaw(Text11, zamien_na_slowa(Text4->text()));
}

void TransferWindow::Text4_LostFocus() {
  QString komunikat;
  const std::optional<QString> kwota = kwota_przelewu(Text4->text(), &komunikat);
  if (!komunikat.isEmpty()) messages().show(komunikat, kTytulProgramu);
  // An empty box becomes a zero; a refused amount stays as typed for the
  // user to correct.
  if (kwota) {
    wstaw(Text4, *kwota);
  } else if (Text4->text().trimmed().isEmpty()) {
    wstaw(Text4, QStringLiteral("0,00"));
  }
  if (Option3[1]->isChecked()) wstaw(Text11, zamien_na_slowa(Text4->text()));
}

// ---------------------------------------------------------------- buffer, calendar

void TransferWindow::Check1_Click() {
  if (Check1->isChecked()) {
    // The user's clicks toggle between two states; the greyed third one
    // is set only here.
    Check2->setTristate(false);
    Check2->setEnabled(true);
    Check2->setCheckState(Qt::Checked);
  } else {
    Check2->setTristate(true);
    Check2->setCheckState(Qt::PartiallyChecked);
    Check2->setEnabled(false);
  }
}

void TransferWindow::Command6_Click() {
  MonthView1->adjustSize();
  const QPoint pod = Command6->mapTo(this, QPoint(Command6->width(), 0));
  MonthView1->move(qMax(0, pod.x() - MonthView1->width()), qMax(0, pod.y() - MonthView1->height() - 2));
  MonthView1->show();
  MonthView1->raise();
  MonthView1->setFocus();
}

void TransferWindow::MonthView1_DateClick(const QDate& dzien) {
  Text5->setText(data_krotka(dzien));
  MonthView1->hide();
}

// ---------------------------------------------------------------- storing and printing

PolaPrzelewu TransferWindow::pola() const {
  PolaPrzelewu p;
  p.dost_nazwa = Text2[0]->text();
  p.dost_adres = Text2[1]->text();
  p.dost_lk = Text6[0]->text();
  p.dost_bank = Text6[1]->text();
  p.dost_konto = Text10->text();
  p.id_kontrah = Text7->text();
  p.my_nazwa = Text1[0]->text();
  p.my_adres = Text1[1]->text();
  p.my_lk = Text9[0]->text();
  p.my_bank = Text9[1]->text();
  p.my_konto = Text11->text();
  p.id_my = Text8->text();
  p.tytulem = Text3[0]->text();
  p.tytulemcd = Text3[1]->text();
  p.kwota = Text4->text();
  p.data = Text5->text();
  p.waluta = Combo2->currentText();
  p.drukuj_date = Check3->isChecked();
  p.uzyj_bufora = Check1->isChecked();
  p.tryb_wplaty = Option3[1]->isChecked() ? 1 : 0;
  p.mpp = CheckMpp->isChecked();
  p.mpp_vat = TextMppVat->text();
  p.mpp_nip = TextMppNip->text();
  p.dost_nip = CheckMpp->isChecked() && !TextMppNip->text().trimmed().isEmpty() ? TextMppNip->text() : nip_kontrahenta_;
  p.mpp_faktura = TextMppFaktura->text();
  return p;
}

void TransferWindow::sprawdz_pola() {
  if (Text7->text().isEmpty()) Text7->setText(QStringLiteral("0"));
  if (Text8->text().isEmpty()) Text8->setText(QStringLiteral("0"));
  const QString msg = ostrzezenia(pola());
  if (!msg.isEmpty()) messages().show(msg, QStringLiteral("Złe dane"), Messages::Icon::Warning);
}

void TransferWindow::wypelnij_bufor_dokumentu() {
  const PolaPrzelewu p = pola();
  stan_banku().bufor_dokumentu = dokument_z_pol(p);
  stan_wydruku().DrukujDate = p.drukuj_date;
  if (p.drukuj_date) stan_wydruku().DataDoWydruku = data_z_tekstu(p.data);
}

bool TransferWindow::konta_potwierdzone(bool zapis) const {
  const auto potwierdzone = [zapis](const CzesciKonta& k) {
    return zapis ? zapisac_mimo_blednego_konta(k) : drukowac_mimo_blednego_konta(k);
  };
  if (!potwierdzone({Text6[0]->text(), Text6[1]->text(), Text10->text()})) return false;
  return Option3[1]->isChecked() || potwierdzone({Text9[0]->text(), Text9[1]->text(), Text11->text()});
}

OdpowiedzBialejListy TransferWindow::odpowiedz_bialej_listy() const {
  const QString nip = pola().dost_nip;
  const QDate dzis = stan().data_startu.isValid() ? stan().data_startu : QDate::currentDate();
  return ::odpowiedz_bialej_listy(biala_lista(), dzis, nip,
                                  Text6[0]->text() + Text6[1]->text() + Text10->text());
}

void TransferWindow::odswiez_biala_liste() {
  if (!stanBialejListy || !Text7 || !CheckMpp) return;
  const OdpowiedzBialejListy o = odpowiedz_bialej_listy();
  stanBialejListy->setText(o.tekst);
  stanBialejListy->setStyleSheet(o.stan == OdpowiedzBialejListy::Stan::NaLiscie
                                     ? QStringLiteral("color: #206020;")
                                     : QStringLiteral("color: #c00000;"));
}

void TransferWindow::btnDoCyklicznych_Click() {
  if (!waluta_z_listy() || !konta_potwierdzone(true)) return;
  stan_banku().bufor_dokumentu = dokument_z_pol(pola(), true);
  if (BankDocument().zapisz_kartoteka_cykl()) {
    messages().show(QStringLiteral("Przelew został zapisany do dokumentów cyklicznych"), kTytulProgramu);
  }
  stan_banku().bufor_dokumentu = DaneDokumentu{};
}

bool TransferWindow::waluta_z_listy() {
  const QString waluta = Combo2->currentText().trimmed();
  if (waluta_na_liscie(waluta)) return true;
  messages().show(QStringLiteral("Waluty „%1” nie ma na liście walut. Wybierz walutę z listy; "
                                 "nową dopisuje się w oknie „Waluty”.")
                      .arg(waluta),
                  QStringLiteral("Złe dane"), Messages::Icon::Warning);
  Combo2->setFocus();
  return false;
}

void TransferWindow::Command3_Click() {
  QString komunikat;
  if (!kwota_przelewu(Text4->text(), &komunikat)) {
    messages().show(komunikat, kTytulProgramu);
    return;
  }
  if (!waluta_z_listy()) return;
  // Ctrl+Enter in the amount box prints without leaving it.
  Text4_LostFocus();
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;

  const bool bez_wydruku = Check1->isChecked() && Check2->checkState() == Qt::Unchecked;
  if (!bez_wydruku && Text2[0]->text().trimmed().isEmpty() && Money::parseOrZero(Text4->text()) == Money()) {
    messages().show(QStringLiteral("Dokument jest pusty: wpisz odbiorcę i kwotę."), kTytulProgramu);
    return;
  }
  sprawdz_pola();

  if (!bez_wydruku) {
    if (mozna_drukowac()) drukuj();
    return;
  }
  if (!konta_potwierdzone(true)) return;
  wypelnij_bufor_dokumentu();
  try {
    BankDocument().zapisz_kartoteka();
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
  if (!drukowac_mimo_braku_na_bialej_liscie(odpowiedz_bialej_listy(), Text4->text(),
                                            Text6[0]->text() + Text6[1]->text() + Text10->text())) {
    return false;
  }
  return wiersze_mieszcza_sie();
}

bool TransferWindow::przygotuj_wydruk_zatwierdzonego() {
  QString komunikat;
  if (!kwota_przelewu(Text4->text(), &komunikat)) {
    messages().show(komunikat, kTytulProgramu);
    return false;
  }
  if (!waluta_z_listy()) return false;
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  sprawdz_pola();
  if (!mozna_drukowac()) return false;
  const bool gotowe = przygotuj_wydruk();
  ustaw_postep(0);
  if (!gotowe) {
    messages().show(kNieprawidlowyNumerBanku, kTytulProgramu, Messages::Icon::Warning);
    return false;
  }
  wypelnij_bufor_dokumentu();
  stan_banku().bufor_dokumentu.bufor = StanDokumentu::Zatwierdzony;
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

void TransferWindow::btnEksport_Click() {
  Text4_LostFocus();
  if (!waluta_z_listy()) return;
  eksportuj_zlecenie_do_banku(stan().baza_danych, zlecenie_z_pol(pola()), this);
}

void TransferWindow::ustaw_postep(double wartosc) { ProgressBar1->setValue(qRound(wartosc)); }

bool TransferWindow::przygotuj_wydruk() {
  const PolaPrzelewu p = pola();
  stan_wydruku().BuforWydruku = wydruk_z_pol(p);
  ustaw_postep(10);
  if (!numer_banku_poprawny(p.dost_bank)) return false;
  ustaw_postep(20);
  stan_wydruku().znaki_przelewu = znaki_z_pol(p);
  for (const int krok : {30, 40, 50, 60, 70}) ustaw_postep(krok);
  return true;
}

void TransferWindow::drukuj() {
  // The print dialog gives the screen back when it closes.
  EkranWolajacy ekran;
  ekran.okno = this;
  ekran.ustaw_postep = [e = QPointer<TransferWindow>(this)](double wartosc) {
    if (e) e->ustaw_postep(wartosc);
  };
  ekran.czysc_kontrahenta = [e = QPointer<TransferWindow>(this)] {
    if (e) e->czysc_kontrahenta();
  };

  // The buffers are complete before the dialog opens: it takes its copy of
  // the job then.
  setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool gotowe = przygotuj_wydruk();
  if (gotowe) {
    wypelnij_bufor_dokumentu();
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
  auto* dialog = new PrintDialog(drukarki(), std::move(ekran), glowne);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
}

// ---------------------------------------------------------------- keys and closing

bool TransferWindow::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == Text4 && ev->type() == QEvent::FocusOut) {
    // A message box or another window taking the focus is no leaving of
    // the box.
    const Qt::FocusReason powod = static_cast<QFocusEvent*>(ev)->reason();
    if (powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason) Text4_LostFocus();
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
      Command3_Click();
      return true;
    case Qt::Key_Escape:
      if (MonthView1->isVisible()) {
        MonthView1->hide();
      } else {
        close();
      }
      return true;
    case Qt::Key_F2: wybierz_z_kartoteki(1); return true;
    case Qt::Key_F3: wybierz_z_kartoteki(2); return true;
    default: return false;
  }
}

void TransferWindow::closeEvent(QCloseEvent* ev) {
  konto_platnika_.clear();
  ev->accept();
}
