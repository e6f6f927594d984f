#include "register/ReportsWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "domain/AddressLine.h"
#include "contractors/ContractorRecord.h"
#include "contractors/ContractorState.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "domain/DateText.h"
#include "widgets/ErrorBox.h"
#include "widgets/FixedWindow.h"
#include "widgets/ListExport.h"
#include "widgets/Messages.h"
#include "widgets/PictureButton.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/Shell.h"
#include "widgets/TextBoxes.h"
#include "domain/TextUtils.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "widgets/WaitCursor.h"
#include "printing/PrintDialog.h"
#include "printing/PrintState.h"
#include "register/OwnAccountFrame.h"
#include "register/ReportFilterFrame.h"
#include "register/ReportListModel.h"
#include "register/ReportRows.h"

namespace {

constexpr int kTrybFirmy = 13;
constexpr int kTrybOdbiorcy = 14;

// Widths of "Data", "Kwota", "Kontrahent" and "Tytułem" in twips.
constexpr int kSzerokosci[] = {1200, 1600, 3500, 4000};

}  // namespace

ReportsWindow::ReportsWindow(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("frmRaportyLst"));
  setWindowTitle(QStringLiteral("Raporty"));
  setWindowIcon(ikona_paska(QStringLiteral("rap")));

  NaszeKonta = new RamkaFiltru(QStringLiteral("Nasze Konta"), QStringLiteral("Wszystkie"),
                               QStringLiteral("Wybrane"), new RamkaKonta(QString()), this);
  NaszeKonta->setObjectName(QStringLiteral("NaszeKonta"));
  Odbiorca =
      new RamkaFiltru(QStringLiteral("Odbiorca"), QStringLiteral("Wszyscy"), QStringLiteral("Wybrany"),
                      new RamkaKonta(QString(), nullptr, {54, 34, QStringLiteral("kontrachenci")}), this);
  Odbiorca->setObjectName(QStringLiteral("Odbiorca"));

  Text1 = new PoleDaty(false, this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text2 = new PoleDaty(true, this);
  Text2->setObjectName(QStringLiteral("Text2"));
  for (PoleDaty* p : {Text1, Text2}) {
    p->ustaw_date(QDate::currentDate());
    p->ustaw_miesiac(stan().data_startu);
  }
  Check1 = new QCheckBox(QStringLiteral("Razem z buforem"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Command1 = new QPushButton(QStringLiteral("Pokaż !"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setAutoDefault(false);

  model_ = new ListaRaportu(this);
  LvwDB = new WidokListy(this);
  LvwDB->setObjectName(QStringLiteral("LvwDB"));
  LvwDB->setModel(model_);
  LvwDB->setAlternatingRowColors(true);
  LvwDB->setSelectionBehavior(QAbstractItemView::SelectRows);
  LvwDB->setSelectionMode(QAbstractItemView::SingleSelection);
  LvwDB->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The date and the amount at least as wide as their texts; the kind and
  // the number stay unseen.
  const QFontMetrics miara = LvwDB->fontMetrics();
  const int najwezsze[] = {miara.horizontalAdvance(QStringLiteral("00.00.00000")) + 12,
                           miara.horizontalAdvance(QStringLiteral("0000000000,00")) + 12, 0, 0};
  for (int k = 0; k < 4; ++k) LvwDB->header()->resizeSection(k, qMax(twipy(kSzerokosci[k]), najwezsze[k]));
  LvwDB->setColumnHidden(ListaRaportu::Pzs, true);
  LvwDB->setColumnHidden(ListaRaportu::NrId, true);

  Drukuj = przycisk_obrazkowy("Drukuj", QStringLiteral("drukuj"), QStringLiteral("Drukuj"), 44, this);
  Kalkulator =
      przycisk_obrazkowy("Kalkulator", QStringLiteral("kalkulator"), QStringLiteral("Kalkulator"), 36, this);

  auto* ramki = new QHBoxLayout;
  ramki->addWidget(NaszeKonta, 1);
  ramki->addWidget(Odbiorca, 1);

  auto* daty = new QHBoxLayout;
  auto* zakres = new QLabel(QStringLiteral("Zakres dat."), this);
  zakres->setBuddy(Text1->tekst);
  daty->addWidget(zakres);
  daty->addWidget(Text1);
  daty->addWidget(Text2);
  daty->addSpacing(12);
  daty->addWidget(Check1);
  daty->addStretch(1);
  daty->addWidget(Command1);

  EksportCsv = new QPushButton(QStringLiteral("Eksport CSV…"), this);
  EksportCsv->setObjectName(QStringLiteral("EksportCsv"));
  EksportCsv->setAutoDefault(false);
  EksportCsv->setToolTip(QStringLiteral("Zapisz listę do pliku, który otworzy arkusz kalkulacyjny"));

  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(EksportCsv, 0, Qt::AlignBottom);
  dol->addWidget(Drukuj);
  dol->addWidget(Kalkulator, 0, Qt::AlignBottom);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->setSpacing(4);
  uklad->addLayout(ramki);
  uklad->addLayout(daty);
  uklad->addWidget(LvwDB, 1);
  uklad->addLayout(dol);

  connect(Command1, &QPushButton::clicked, this, [this] { GetTitles(); });
  connect(NaszeKonta->Ramka->Command1, &QToolButton::clicked, this, [this] { wybierz(kTrybFirmy); });
  connect(Odbiorca->Ramka->Command1, &QToolButton::clicked, this, [this] { wybierz(kTrybOdbiorcy); });
  connect(LvwDB, &WidokListy::doubleClicked, this,
          [this](const QModelIndex& i) { otworz_dokument(i.row()); });
  connect(Drukuj, &QToolButton::clicked, this, &ReportsWindow::drukuj);
  connect(EksportCsv, &QPushButton::clicked, this, [this] {
    QStringList naglowek;
    std::vector<QStringList> wiersze;
    wiersze_widoku(*LvwDB, &naglowek, &wiersze);
    eksportuj_csv(this, QStringLiteral("raport.csv"), naglowek, wiersze);
  });
  connect(Kalkulator, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });

  ekrany::zarejestruj_odbiorce(kTrybFirmy, [ekran = QPointer(this)] {
    if (ekran) ekran->przepisznas();
  });
  ekrany::zarejestruj_odbiorce(kTrybOdbiorcy, [ekran = QPointer(this)] {
    if (ekran) ekran->przypisz_odbiorce();
  });
  // A company or recipient picked for the filter is not deleted meanwhile.
  stan_kontrahentow().w_filtrze_raportu = [ekran = QPointer(this)](int tabela, qint32 id1) {
    if (!ekran) return false;
    const RamkaFiltru* ramka = tabela == ContractorRecord::kMy ? ekran->NaszeKonta : ekran->Odbiorca;
    return ramka->id() == id1;
  };
}

void ReportsWindow::otworz() {
  static QPointer<ReportsWindow> otwarte;
  if (na_wierzch(otwarte)) return;
  otwarte = new ReportsWindow;
  if (QMdiSubWindow* sub = pokaz_staly(otwarte, 11130, 6795)) sub->move(twipy(10), twipy(10));
}

void ReportsWindow::przepisznas() { NaszeKonta->Ramka->przepisznas(); }

void ReportsWindow::przypisz_odbiorce() {
  const DaneKontrahenta& k = stan_kontrahentow().wybrany_kontrahent;
  RamkaKonta* r = Odbiorca->Ramka;
  wpisz(r->Text2[0], k.nazwa);
  wpisz(r->Text2[1], adres_kontrahenta(k, true).left(100));
  wpisz(r->Text6[2], k.rachunek);
  wpisz(r->Text6[0], k.lk);
  wpisz(r->Text6[1], k.nr_banku);
  r->Text1->setText(QString::number(k.id1));
}

void ReportsWindow::wybierz(int tryb) {
  stan_wydruku().JakiDokument = RodzajDokumentu::Raport;
  ekrany::otworz_kartoteke(tryb, true);
}

bool ReportsWindow::GetTitles() {
  QString braki;
  if (NaszeKonta->wybrany() && !NaszeKonta->id()) {
    utylity().AddToMsg(braki, QStringLiteral("Wybierz własne konto"));
  }
  if (Odbiorca->wybrany() && !Odbiorca->id()) {
    utylity().AddToMsg(braki, QStringLiteral("Wybierz konto kontrahenta"));
  }
  if (!braki.isEmpty()) {
    messages().show(braki, QStringLiteral("Złe dane"), Messages::Icon::Warning);
    return false;
  }

  KryteriaRaportu k;
  k.zakres = ZakresDat{data_lub_zero(Text1->tekst->text()), data_lub_zero(Text2->tekst->text())};
  if (k.zakres.od > k.zakres.do_) {
    messages().show(QStringLiteral("zły zakres dat - popraw to"), kTytulProgramu, Messages::Icon::Warning);
    Text2->tekst->setFocus();
    return false;
  }
  if (NaszeKonta->wybrany()) k.firma = NaszeKonta->id();
  if (Odbiorca->wybrany()) k.odbiorca = Odbiorca->id();
  k.z_buforem = Check1->isChecked();

  KursorOczekiwania kursor;
  model_->wyczysc();
  try {
    model_->ustaw(czesci_raportu(k));
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Critical);
    return false;
  }
  kryteria_ = k;
  LvwDB->clearSelection();
  LvwDB->setCurrentIndex({});
  return model_->rowCount() > 0;
}

void ReportsWindow::drukuj() {
  if (model_->rowCount() == 0) {
    messages().show(QStringLiteral("Nie ma żadnych operacji - sprawdź kryteria wyszukiwania"), kTytulProgramu,
                    Messages::Icon::Information);
    return;
  }
  stan_wydruku().JakiDokument = RodzajDokumentu::Raport;
  NaglowekZestawienia& n = stan_wydruku().naglowek_zestawienia;
  n.data_od = kryteria_.zakres.od;
  n.data_do = kryteria_.zakres.do_;
  // The printout takes every row of the listed report.
  try {
    stan_wydruku().zestaw_roboczy = rekordy_raportu(operacje_raportu(kryteria_));
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Critical);
    return;
  }
  PrintDialog::otworz();
}

void ReportsWindow::otworz_dokument(int wiersz) {
  if (wiersz < 0 || wiersz >= model_->rowCount()) return;
  try {
    const WierszRaportu w = model_->wiersz(wiersz);
    ekrany::otworz_dokument(w.pzs, w.nr_id, false);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), QStringLiteral("frmRaportyLst"), QStringLiteral("LvwDB_Click"));
  }
}
