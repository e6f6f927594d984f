/*
 * Builds the reports window and carries a report from its filters to the list, the printout or a
 * CSV file. The chooser fills the filter frames, GetTitles turns them into criteria and loads the
 * model, and a successful load stores the criteria in kryteria_. Printing reads the documents
 * again by those stored criteria, so filters changed after the last listing do not alter the
 * printout. Callbacks handed outside the window hold it by QPointer, since they may be called
 * after it is gone.
 */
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
#include "contractors/ContractorChooser.h"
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
#include "printing/PrintJob.h"
#include "register/OwnAccountFrame.h"
#include "register/ReportFilterFrame.h"
#include "register/ReportListModel.h"
#include "register/ReportRows.h"

namespace {


// Widths of "Data", "Kwota", "Kontrahent" and "Tytułem" in twips.
constexpr int kSzerokosci[] = {1200, 1600, 3500, 4000};

}  // namespace

ReportsWindow::ReportsWindow(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("frmRaportyLst"));
  setWindowTitle(QStringLiteral("Raporty"));
  setWindowIcon(ikona_paska(QStringLiteral("rap")));

  NaszeKonta = new ReportFilterFrame(QStringLiteral("Nasze Konta"), QStringLiteral("Wszystkie"),
                                     QStringLiteral("Wybrane"), new OwnAccountFrame(QString()), this);
  NaszeKonta->setObjectName(QStringLiteral("NaszeKonta"));
  Odbiorca = new ReportFilterFrame(
      QStringLiteral("Odbiorca"), QStringLiteral("Wszyscy"), QStringLiteral("Wybrany"),
      new OwnAccountFrame(QString(), nullptr, {54, 34, QStringLiteral("kontrachenci")}), this);
  Odbiorca->setObjectName(QStringLiteral("Odbiorca"));

  fromDate = new DateField(false, this);
  fromDate->setObjectName(QStringLiteral("Text1"));
  toDate = new DateField(true, this);
  toDate->setObjectName(QStringLiteral("Text2"));
  for (DateField* p : {fromDate, toDate}) {
    p->ustaw_date(QDate::currentDate());
    p->ustaw_miesiac(stan().data_startu);
  }
  withWorkingCopiesBox = new QCheckBox(QStringLiteral("Razem z buforem"), this);
  withWorkingCopiesBox->setObjectName(QStringLiteral("Check1"));
  showButton = new QPushButton(QStringLiteral("Pokaż !"), this);
  showButton->setObjectName(QStringLiteral("Command1"));
  showButton->setAutoDefault(false);

  model_ = new ReportListModel(this);
  rowList = new RowListView(this);
  rowList->setObjectName(QStringLiteral("LvwDB"));
  rowList->setModel(model_);
  rowList->setAlternatingRowColors(true);
  rowList->setSelectionBehavior(QAbstractItemView::SelectRows);
  rowList->setSelectionMode(QAbstractItemView::SingleSelection);
  rowList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The date and the amount at least as wide as their texts; the kind and
  // the number stay unseen.
  const QFontMetrics miara = rowList->fontMetrics();
  const int najwezsze[] = {miara.horizontalAdvance(QStringLiteral("00.00.00000")) + 12,
                           miara.horizontalAdvance(QStringLiteral("0000000000,00")) + 12, 0, 0};
  // The zeros set no minimum for the last two columns, which keep their fixed widths; the first
  // two widen when the font needs more room.
  for (int k = 0; k < 4; ++k) rowList->header()->resizeSection(k, qMax(twipy(kSzerokosci[k]), najwezsze[k]));
  // Opening a document takes the kind and number from the model's row, so hiding these columns
  // loses nothing.
  rowList->setColumnHidden(ReportListModel::Pzs, true);
  rowList->setColumnHidden(ReportListModel::NrId, true);

  Drukuj = przycisk_obrazkowy("Drukuj", QStringLiteral("drukuj"), QStringLiteral("Drukuj"), 44, this);
  Kalkulator =
      przycisk_obrazkowy("Kalkulator", QStringLiteral("kalkulator"), QStringLiteral("Kalkulator"), 36, this);

  auto* ramki = new QHBoxLayout;
  ramki->addWidget(NaszeKonta, 1);
  ramki->addWidget(Odbiorca, 1);

  auto* daty = new QHBoxLayout;
  auto* zakres = new QLabel(QStringLiteral("Zakres dat."), this);
  zakres->setBuddy(fromDate->tekst);
  daty->addWidget(zakres);
  daty->addWidget(fromDate);
  daty->addWidget(toDate);
  daty->addSpacing(12);
  daty->addWidget(withWorkingCopiesBox);
  daty->addStretch(1);
  daty->addWidget(showButton);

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
  uklad->addWidget(rowList, 1);
  uklad->addLayout(dol);

  // The lambda drops the result of GetTitles, which has already shown its own messages.
  connect(showButton, &QPushButton::clicked, this, [this] { GetTitles(); });
  // The purpose passed here is what wybierz later uses to decide which frame receives the pick.
  connect(NaszeKonta->Ramka->pickButton, &QToolButton::clicked, this,
          [this] { wybierz(ContractorPurpose::ReportCompany); });
  connect(Odbiorca->Ramka->pickButton, &QToolButton::clicked, this,
          [this] { wybierz(ContractorPurpose::ReportRecipient); });
  connect(rowList, &RowListView::doubleClicked, this,
          [this](const QModelIndex& i) { otworz_dokument(i.row()); });
  connect(Drukuj, &QToolButton::clicked, this, &ReportsWindow::drukuj);
  // The export takes its heading and rows from the view, unlike the printout, which queries the
  // database by the stored criteria.
  connect(EksportCsv, &QPushButton::clicked, this, [this] {
    QStringList naglowek;
    std::vector<QStringList> wiersze;
    wiersze_widoku(*rowList, &naglowek, &wiersze);
    eksportuj_csv(this, QStringLiteral("raport.csv"), naglowek, wiersze);
  });
  connect(Kalkulator, &QToolButton::clicked, this, [] { uruchom_kalkulator(); });

  // A company or recipient picked for the filter is not deleted meanwhile.
  stan_kontrahentow().w_filtrze_raportu = [ekran = QPointer(this)](int tabela, qint32 id1) {
    // The function stays in the shared contractor state after the window closes; from then on it
    // answers that nothing is held.
    if (!ekran) return false;
    const ReportFilterFrame* ramka = tabela == ContractorRecord::kMy ? ekran->NaszeKonta : ekran->Odbiorca;
    // An empty id equals no number, so a frame without a pick holds nothing. Only the id is
    // compared, so a pick still counts while its filter stands at the first choice.
    return ramka->id() == id1;
  };
}

void ReportsWindow::otworz() {
  // The pointer turns null by itself when the window is destroyed, so the next call builds a new
  // one instead of touching the old.
  static QPointer<ReportsWindow> otwarte;
  if (na_wierzch(otwarte)) return;
  otwarte = new ReportsWindow;
  // The window is moved only when it was given an MDI subwindow.
  if (QMdiSubWindow* sub = pokaz_staly(otwarte, 11130, 6795)) sub->move(twipy(10), twipy(10));
}

void ReportsWindow::przepisznas(const Contractor& firma) { NaszeKonta->Ramka->przepisznas(firma); }

// Fills the recipient's boxes one by one, whereas przepisznas leaves that to the frame. The
// account is spread over three boxes: 0 takes lk, 1 nr_banku and 2 rachunek. The address is cut to
// 100 characters in the box only; the contractor itself is not changed.
void ReportsWindow::przypisz_odbiorce(const Contractor& k) {
  OwnAccountFrame* r = Odbiorca->Ramka;
  wpisz(r->nameBoxes[0], k.nazwa);
  wpisz(r->nameBoxes[1], adres_kontrahenta(k, true).left(100));
  wpisz(r->accountBoxes[2], k.rachunek);
  wpisz(r->accountBoxes[0], k.lk);
  wpisz(r->accountBoxes[1], k.nr_banku);
  r->idBox->setText(QString::number(k.id1));
}

// The pick arrives through a callback, so the window may have been closed by then and the pick is
// dropped. A purpose other than the two tested changes nothing.
void ReportsWindow::wybierz(ContractorPurpose cel) {
  choose_contractor(cel, [cel, ekran = QPointer(this)](const Contractor& k) {
    if (!ekran) return;
    if (cel == ContractorPurpose::ReportCompany) ekran->przepisznas(k);
    if (cel == ContractorPurpose::ReportRecipient) ekran->przypisz_odbiorce(k);
  });
}

// The checks run before anything is cleared, so a refused request leaves the earlier list and its
// stored criteria in place. Missing picks are gathered first: with both frames set to the second
// choice and both empty, one message names both.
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

  ReportCriteria k;
  k.zakres = DateRange{data_lub_zero(fromDate->tekst->text()), data_lub_zero(toDate->tekst->text())};
  // Equal dates pass and give a report of a single day; only a start later than the end is
  // refused, and the focus then goes to the end date.
  if (k.zakres.od > k.zakres.do_) {
    messages().show(QStringLiteral("zły zakres dat - popraw to"), kTytulProgramu, Messages::Icon::Warning);
    toDate->tekst->setFocus();
    return false;
  }
  // The id is taken only while the second choice holds, so a company left in the greyed boxes does
  // not narrow the report.
  if (NaszeKonta->wybrany()) k.firma = NaszeKonta->id();
  if (Odbiorca->wybrany()) k.odbiorca = Odbiorca->id();
  k.z_buforem = withWorkingCopiesBox->isChecked();

  WaitCursor kursor;
  model_->wyczysc();
  try {
    model_->ustaw(czesci_raportu(k));
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Critical);
    // The model is empty here and kryteria_ still holds the earlier report's criteria; drukuj does
    // not use them, because it stops at the empty list.
    return false;
  }
  // Stored only after the model has loaded, so the criteria match the rows on screen.
  kryteria_ = k;
  rowList->clearSelection();
  rowList->setCurrentIndex({});
  // A report that finds nothing also gives false, without a message, although its criteria were
  // stored.
  return model_->rowCount() > 0;
}

// The row count of the list decides whether there is anything to print, but the rows themselves
// are read anew. A document stored or removed since the listing can therefore make the printout
// differ from the screen.
void ReportsWindow::drukuj() {
  if (model_->rowCount() == 0) {
    messages().show(QStringLiteral("Nie ma żadnych operacji - sprawdź kryteria wyszukiwania"), kTytulProgramu,
                    Messages::Icon::Information);
    return;
  }
  PrintJob zadanie;
  zadanie.kind = DocumentKind::Report;
  // The period comes from the stored criteria and not from the date fields, which may have been
  // edited since.
  zadanie.statementHeader.data_od = kryteria_.zakres.od;
  zadanie.statementHeader.data_do = kryteria_.zakres.do_;
  // The printout takes every row of the listed report.
  try {
    zadanie.rows = rekordy_raportu(operacje_raportu(kryteria_));
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Critical);
    return;
  }
  PrintDialog::otworz(std::move(zadanie));
}

// A row outside the list is ignored. Fetching the row may have to read its page from the database,
// which is why an AppError is caught here.
void ReportsWindow::otworz_dokument(int wiersz) {
  if (wiersz < 0 || wiersz >= model_->rowCount()) return;
  try {
    const ReportRow w = model_->wiersz(wiersz);
    // The kind goes along with the number because the kinds are kept in separate tables, where the
    // same number can occur more than once.
    ekrany::otworz_dokument(w.pzs, w.nr_id, false);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), QStringLiteral("frmRaportyLst"), QStringLiteral("LvwDB_Click"));
  }
}
