#include "bank/IncomingPaymentWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "bank/BankDocument.h"
#include "bank/BankState.h"
#include "domain/AddressLine.h"
#include "contractors/ContractorState.h"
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
#include "printing/PrintState.h"

namespace {

constexpr int kTrybKontrahenta = 11;

// A box as wide as its characters need.
QLineEdit* krotkie(QLineEdit* p, int znaki) {
  p->setFixedWidth(p->fontMetrics().horizontalAdvance(QString(znaki, QLatin1Char('0'))) + 12);
  return p;
}

QLabel* etykieta(const QString& tekst, QWidget* pole, QWidget* rodzic) {
  auto* l = new QLabel(tekst, rodzic);
  l->setBuddy(pole);
  return l;
}

qint32 liczba_z_tekstu(const QString& tekst) { return tekst.trimmed().toInt(); }

}  // namespace

DaneDokumentu dokument_wplywu(const KontoZestawienia& konto, const PolaWplywu& pola) {
  DaneDokumentu d;
  d.my_nazwa = konto.nazwa;
  d.my_adres = konto.nazwa_cd;
  d.my_lk = konto.lk;
  d.my_bank = konto.nr_banku;
  d.my_konto = konto.rachunek;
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
  d.bufor = StanDokumentu::Zatwierdzony;
  return d;
}

IncomingPaymentWindow::IncomingPaymentWindow(ZestawienieDlaWplywu zestawienie, QWidget* rodzic)
    : QWidget(rodzic), zestawienie_(std::move(zestawienie)) {
  setObjectName(QStringLiteral("frmWplywy"));
  setWindowTitle(QStringLiteral("Dodaj "));

  // The contractor who paid the company.
  auto* odbiorca = new QGroupBox(QStringLiteral("Wpłacający"), this);
  Text2[0] = pole_tekstowe("Text2_0", 54, odbiorca);
  Text2[1] = pole_tekstowe("Text2_1", 54, odbiorca);
  Text6[0] = krotkie(pole_tekstowe("Text6_0", 2, odbiorca), 2);
  Text6[1] = krotkie(pole_tekstowe("Text6_1", 8, odbiorca), 8);
  Text10 = pole_tekstowe("Text10", 34, odbiorca);
  Text7 = pole_tekstowe("Text7", 32767, odbiorca);
  Text7->hide();
  Command1 = przycisk_obrazkowy("Command1_1", QStringLiteral("kontrachenci"),
                                QStringLiteral("Wybierz z kartoteki"), 26, odbiorca);
  Command5 = new QToolButton(odbiorca);
  Command5->setObjectName(QStringLiteral("Command5_1"));
  Command5->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
  Command5->setToolTip(QStringLiteral("Wyczyść"));
  Command5->setFixedSize(26, 26);

  auto* siatka = new QGridLayout(odbiorca);
  siatka->setContentsMargins(6, 4, 6, 6);
  siatka->setVerticalSpacing(3);
  siatka->addWidget(etykieta(QStringLiteral("Nazwa"), Text2[0], odbiorca), 0, 0);
  siatka->addWidget(Text2[0], 0, 1);
  siatka->addWidget(Command1, 0, 2);
  siatka->addWidget(etykieta(QStringLiteral("Nazwa cd."), Text2[1], odbiorca), 1, 0);
  siatka->addWidget(Text2[1], 1, 1);
  siatka->addWidget(Command5, 1, 2);
  auto* konto = new QHBoxLayout;
  konto->addWidget(etykieta(QStringLiteral("L.k."), Text6[0], odbiorca));
  konto->addWidget(Text6[0]);
  konto->addWidget(etykieta(QStringLiteral("Bank"), Text6[1], odbiorca));
  konto->addWidget(Text6[1]);
  konto->addWidget(etykieta(QStringLiteral("Rachunek"), Text10, odbiorca));
  konto->addWidget(Text10, 1);
  siatka->addLayout(konto, 2, 0, 1, 3);

  Check3 = new QCheckBox(this);
  Check3->setObjectName(QStringLiteral("Check3"));
  Text5 = new PoleDaty(true, this);
  Text5->setObjectName(QStringLiteral("Text5"));
  Text3 = pole_tekstowe("Text3_0", 54, this);
  Text4 = krotkie(pole_tekstowe("Text4", 12, this), 12);
  Text4->setAlignment(Qt::AlignRight);
  dodaj_filtr_kwoty(Text4);

  Command3 =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Zapisz"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setToolTip(QStringLiteral("Zapisz i zamknij"));
  Command3->setAutoDefault(false);
  Command7 =
      przycisk_obrazkowy("Command7", QStringLiteral("kalkulator"), QStringLiteral("Kalkulator"), 36, this);

  auto* dol = new QGridLayout;
  dol->setVerticalSpacing(4);
  auto* data = new QHBoxLayout;
  data->addWidget(Check3);
  data->addStretch(1);
  data->addWidget(etykieta(QStringLiteral("Data"), Text5->tekst, this));
  data->addWidget(Text5);
  dol->addLayout(data, 0, 0, 1, 2);
  dol->addWidget(etykieta(QStringLiteral("Tytułem"), Text3, this), 1, 0);
  dol->addWidget(Text3, 1, 1);
  auto* kwota = new QHBoxLayout;
  kwota->addWidget(Text4);
  kwota->addStretch(1);
  dol->addWidget(etykieta(QStringLiteral("Kwota"), Text4, this), 2, 0);
  dol->addLayout(kwota, 2, 1);

  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  przyciski->addWidget(Command7);
  przyciski->addWidget(Command3);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->addWidget(odbiorca);
  uklad->addLayout(dol);
  uklad->addStretch(1);
  uklad->addLayout(przyciski);

  connect(Command1, &QToolButton::clicked, this, &IncomingPaymentWindow::Command1_Click);
  connect(Command5, &QToolButton::clicked, this, &IncomingPaymentWindow::Command5_Click);
  connect(Command3, &QPushButton::clicked, this, &IncomingPaymentWindow::Command3_Click);
  connect(Command7, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });
  przy_opuszczeniu(Text4, [this] { Text4_LostFocus(); });

  // Opening: the calendar on the start month, the amount at zero, the start
  // date in the date box.
  Text5->ustaw_miesiac(stan().data_startu);
  Text4->setText(QStringLiteral("0,00"));
  Text5->ustaw_date(stan().data_startu);

  ekrany::zarejestruj_odbiorce(kTrybKontrahenta, [ekran = QPointer(this)] {
    if (ekran) ekran->przypisz_odbiorce();
  });
}

void IncomingPaymentWindow::otworz(const ZestawienieDlaWplywu& zestawienie) {
  auto* okno = new IncomingPaymentWindow(zestawienie);
  QMdiSubWindow* sub = pokaz_staly(okno, 5550, 4335);
  // 600 twips to the right of and below the statement's top-left corner.
  if (QWidget* nad = zestawienie.okno) {
    QWidget* ramkaNad = qobject_cast<QMdiSubWindow*>(nad->parentWidget()) ? nad->parentWidget() : nad;
    (sub ? static_cast<QWidget*>(sub) : okno)->move(ramkaNad->pos() + QPoint(twipy(600), twipy(600)));
  }
}

void IncomingPaymentWindow::przypisz_odbiorce() {
  const DaneKontrahenta& k = stan_kontrahentow().wybrany_kontrahent;
  wpisz(Text2[0], k.nazwa);
  wpisz(Text2[1], adres_kontrahenta(k).left(100));
  wpisz(Text10, k.rachunek);
  wpisz(Text6[0], k.lk);
  wpisz(Text6[1], k.nr_banku);
  Text7->setText(QString::number(k.id1));
}

void IncomingPaymentWindow::Command1_Click() { ekrany::otworz_kartoteke(kTrybKontrahenta, true); }

void IncomingPaymentWindow::Command5_Click() {
  // The check digits, the bank number and the id stay.
  Text2[0]->clear();
  Text2[1]->clear();
  Text10->clear();
}

void IncomingPaymentWindow::Text4_LostFocus() {
  QString komunikat;
  const QString kwota = kwota_po_edycji(Text4->text(), &komunikat);
  if (!komunikat.isEmpty()) messages().show(komunikat, kTytulProgramu, Messages::Icon::Warning);
  Text4->setText(kwota);
}

PolaWplywu IncomingPaymentWindow::pola() const {
  PolaWplywu p;
  p.dost_nazwa = Text2[0]->text();
  p.dost_adres = Text2[1]->text();
  p.dost_lk = Text6[0]->text();
  p.dost_bank = Text6[1]->text();
  p.dost_konto = Text10->text();
  p.id_kontrah = Text7->text();
  p.tytulem = Text3->text();
  p.kwota = Text4->text();
  p.data = Text5->tekst->text();
  return p;
}

void IncomingPaymentWindow::Command3_Click() {
  stan_wydruku().JakiDokument = RodzajDokumentu::Przelew;
  const KontoZestawienia konto = zestawienie_.konto ? zestawienie_.konto() : KontoZestawienia{};
  stan_banku().bufor_dokumentu = dokument_wplywu(konto, pola());
  // A failed store keeps the dialog with the entry as typed.
  if (!BankDocument().zapisz_wplywy(static_cast<qint16>(stan().jakie_wplywy))) return;
  if (zestawienie_.odswiez_listy) zestawienie_.odswiez_listy();
  close();
}
