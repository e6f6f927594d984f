#include "collective/CollectiveOrderWindow.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "bank/BankExportDialog.h"
#include "collective/CollectiveOrderLines.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/FixedWindow.h"
#include "widgets/Messages.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/Shell.h"
#include "storage/SqlText.h"
#include "domain/TextUtils.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "widgets/WaitCursor.h"
#include "printing/PrintDialog.h"
#include "printing/PrintState.h"
#include "register/AccountPeriodPanel.h"
#include "register/MovementList.h"
#include "register/OwnAccountFrame.h"

namespace {

constexpr int kTrybPlatnika = 8;
constexpr int kSzerokosci[4] = {1400, 1800, 3500, 4000};

}  // namespace

CollectiveOrderWindow::CollectiveOrderWindow(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("frmZbiorowka"));
  setWindowTitle(QStringLiteral("Zbiorcze polecenie przelewów"));
  setWindowIcon(ikona_paska(QStringLiteral("newzbior")));

  auto* gora = new PanelKontaIOkresu(QStringLiteral("Płatnik"), this);
  Ramka = gora->Ramka;
  Text7 = gora->Text7;
  Text5 = gora->Text5;
  Command2 = gora->Command2;

  Lista = new ListaOperacji(false, kSzerokosci, this);
  Lista->setObjectName(QStringLiteral("Lista"));
  Command7 =
      przycisk_obrazkowy("Command7", QStringLiteral("kalkulator"), QStringLiteral("Kalkulator"), 36, this);
  Command3 = przycisk_obrazkowy("Command3", QStringLiteral("drukuj"), QStringLiteral("Drukuj"), 44, this);
  eksport = new QPushButton(QStringLiteral("Eksport do banku…"), this);
  eksport->setObjectName(QStringLiteral("eksport"));
  eksport->setToolTip(QStringLiteral("Zaznaczone pozycje jako zlecenia w pliku banku"));
  Lista->wierszSum->addWidget(Command7, 0, Qt::AlignBottom);
  Lista->wierszSum->addWidget(eksport, 0, Qt::AlignBottom);
  Lista->wierszSum->addWidget(Command3);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->setSpacing(4);
  uklad->addWidget(gora);
  uklad->addWidget(Lista, 1);

  connect(Command2, &QPushButton::clicked, this, &CollectiveOrderWindow::GetTitles);
  connect(Ramka->Command1, &QAbstractButton::clicked, this, &CollectiveOrderWindow::Command1_Click);
  connect(Command3, &QToolButton::clicked, this, &CollectiveOrderWindow::Command3_Click);
  connect(eksport, &QPushButton::clicked, this, &CollectiveOrderWindow::eksport_Click);
  connect(Command7, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });

  // From now on any change of a date or of the payer refreshes the list.
  connect(Text7->tekst, &QLineEdit::textChanged, this, &CollectiveOrderWindow::GetTitles);
  connect(Text5->tekst, &QLineEdit::textChanged, this, &CollectiveOrderWindow::GetTitles);
  connect(Ramka->Text1, &QLineEdit::textChanged, this, &CollectiveOrderWindow::GetTitles);

  ekrany::zarejestruj_odbiorce(kTrybPlatnika, [ekran = QPointer(this)] {
    if (ekran) ekran->przepisznas();
  });
  gora->pokaz_domyslna_firme(kTrybPlatnika);
}

void CollectiveOrderWindow::otworz() {
  static QPointer<CollectiveOrderWindow> otwarte;
  if (na_wierzch(otwarte)) return;
  otwarte = new CollectiveOrderWindow;
  if (QMdiSubWindow* sub = pokaz_staly(otwarte, 7425, 5865)) sub->move(twipy(100), twipy(100));
}

void CollectiveOrderWindow::przepisznas() { Ramka->przepisznas(); }

void CollectiveOrderWindow::GetTitles() {
  KursorOczekiwania kursor;
  const QDate od = data_lub_zero(Text7->tekst->text());
  const QDate do_ = data_lub_zero(Text5->tekst->text());
  if (od > do_) {
    messages().show(QStringLiteral("zły zakres dat - popraw to"), kTytulProgramu, Messages::Icon::Warning);
    Text5->tekst->setFocus();
    return;
  }
  // Without a payer, or when the documents cannot be read, the list is
  // empty.
  std::vector<Operacja> operacje;
  bool ok = false;
  const qint32 id = Ramka->Text1->text().trimmed().toInt(&ok);
  if (ok) {
    try {
      operacje = AccountMovements().obciazenia(id, ZakresDat{od, do_});
    } catch (const AppError&) {
      operacje.clear();
    }
  }
  Lista->wypelnij(operacje);
}

void CollectiveOrderWindow::Command1_Click() {
  stan_wydruku().JakiDokument = RodzajDokumentu::Zbiorczy;
  ekrany::otworz_kartoteke(kTrybPlatnika, true);
}

void CollectiveOrderWindow::Command3_Click() {
  stan_wydruku().JakiDokument = RodzajDokumentu::Zbiorczy;
  wypelnij_dane_zbiorcze(Lista->zaznaczone(), Ramka->konto(), Text5->data(), Lista->Zaznaczone->text());
  // The print dialog enables the screen again when it closes.
  setEnabled(false);
  PrintDialog::otworz({QPointer<QWidget>(this), {}, {}});
}

void CollectiveOrderWindow::eksport_Click() {
  static constexpr RodzajDokumentu kRodzaje[] = {RodzajDokumentu::Przelew, RodzajDokumentu::Zus,
                                                 RodzajDokumentu::Skarbowy};
  QList<DokumentBankowy> dokumenty;
  for (const Operacja& o : Lista->zaznaczone()) {
    if (o.pzs >= 0 && o.pzs <= 2) dokumenty.append({kRodzaje[o.pzs], o.nr_id.toInt()});
  }
  eksportuj_do_banku(stan().baza_danych, dokumenty, this);
}
