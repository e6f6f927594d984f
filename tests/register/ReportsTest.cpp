/*
 * Checks reports in two halves: the window that collects documents of three kinds for a period,
 * and the printout drawn from such rows. ReportsTest inserts documents, sets the filters and calls
 * GetTitles(), then compares the list by kind and nr_id; a refused call leaves the earlier rows
 * standing. ReportPrintTest skips the window, builds rows with rekord() and reads back what was
 * drawn on a recording surface, in the preview or through a real printer queue. Dates in the first
 * half count from today, while the printed rows lie in March 2023.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <map>
#include <numeric>
#include <set>

#include "contractors/ContractorPurpose.h"
#include "contractors/ContractorRecord.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "storage/Database.h"
#include "widgets/DateField.h"
#include "domain/DateText.h"
#include "widgets/ListExport.h"
#include "widgets/Mnemonics.h"
#include "storage/PagedRows.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "printing/Dispatcher.h"
#include "printing/PrintDialog.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintJob.h"
#include "printing/PrintingClasses.h"
#include "printing/RecordingSurface.h"
#include "printing/SystemPrintService.h"
#include "register/OwnAccountFrame.h"
#include "register/Registration.h"
#include "register/ReportFilterFrame.h"
#include "register/ReportPrint.h"
#include "register/ReportRows.h"
#include "register/ReportsWindow.h"
#include "tests/support/CupsPdfQueue.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OpenPrintDialog.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// Heights in the expected printout are counted in steps of this size: the first row lies at 18
// steps, 18 * 2.8 = 50.4, and the next one three steps lower at 58.8.
constexpr double kH = 2.8;
constexpr int kKolorLini = 0x0000C0;
constexpr int kKolorTekstu = 0x101010;
const QString A = QStringLiteral("Arial CE");
const QString C = QStringLiteral("Courier new CE");

// A stored document with the columns the reports read.
struct Dokument {
  // Counted back from today: 1 is yesterday and -1 tomorrow.
  int dni_temu = 0;
  int bufor = 0;
  // These defaults, company 1 and recipient 7, are the ids the filter test chooses, so a document
  // made with other values is one the filter must leave out.
  qint32 firma = 1;
  qint32 odbiorca = 7;
  QString kwota = QStringLiteral("10,00");
  QString tytul = QStringLiteral("Tytuł");
};

// Owns at most one reports window, made on first use, so a test may insert documents and register
// screens before it exists. Its tests are parameterised by the database engine.
class ReportsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // GTEST_SKIP and a failed ASSERT leave just the function they stand in, so the base SetUp can
    // return here with nothing ready to work on.
    if (IsSkipped() || HasFatalFailure()) return;
    stan().data_startu = QDate::currentDate();
    zarejestruj_ekrany_rejestr();
  }
  void TearDown() override {
    // The fixture's own window goes first; the loop then closes windows it does not own, such as
    // one opened through ekrany::otworz. The registries are emptied next, because handlers
    // registered by a test may refer to its local variables, and the base class is torn down last.
    okno.reset();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    delete PrintPreviewWindow::zaladowany();
    ekrany::wyczysc();
    wyczysc_klasy_wydruku();
    EngineTest::TearDown();
  }

  static QString data(int dni_temu) { return data_sql(QDate::currentDate().addDays(-dni_temu)); }
  // Runs an insert and returns the new key. klucz names the key column, which is nr_id for
  // documents and id1 for contractors.
  static qint32 wstaw(const QString& sql, const QVariantList& w,
                      const QString& klucz = QStringLiteral("nr_id")) {
    return static_cast<qint32>(stan().baza_danych.insert(sql, w, klucz));
  }
  qint32 przelew(const Dokument& d) {
    return wstaw(QStringLiteral("INSERT INTO kartoteka (data, kwota, dost_nazwa, my_nazwa, tytulem, id_my, "
                                "id_kontrah, bufor) VALUES (?, ?, 'Hurtownia', 'Nasza', ?, ?, ?, ?)"),
                 {data(d.dni_temu), d.kwota, d.tytul, d.firma, d.odbiorca, d.bufor});
  }
  qint32 podatek(const Dokument& d) {
    return wstaw(QStringLiteral("INSERT INTO kartotekaskarbowy (data, kwota, nazwaus, nazwaplatnik, "
                                "identyfikacjazobowiazania, id_platnik, id_us, bufor) "
                                "VALUES (?, ?, 'Urząd Skarbowy', 'Nasza', ?, ?, ?, ?)"),
                 {data(d.dni_temu), d.kwota, d.tytul, d.firma, d.odbiorca, d.bufor});
  }
  // A ZUS payment has no recipient column, so d.odbiorca is ignored here. The title goes to
  // celkontozus, from which the report makes its "Zus - 51" kind of text.
  qint32 zus(const Dokument& d) {
    return wstaw(
        QStringLiteral("INSERT INTO kartotekazus (data, kwota, nazwaplatnik, celkontozus, id_platnik, "
                       "bufor) VALUES (?, ?, 'Nasza', ?, ?, ?)"),
        {data(d.dni_temu), d.kwota, tekst_lub_null(d.tytul), d.firma, d.bufor});
  }

  ReportsWindow& raporty() {
    if (!okno) {
      okno = std::make_unique<ReportsWindow>();
      okno->show();
    }
    return *okno;
  }
  // Chooses an own company or a recipient as "Użyj" of the contractor list
  // hands it over.
  void wybierz(ContractorPurpose cel, qint32 id, const QString& nazwa) {
    // Apart from id and name the values are fixed, and the filter test reads them back joined: the
    // own company shows "Kraków Długa 5/3", the recipient the same with its postcode in front.
    Contractor k;
    k.id1 = id;
    k.nazwa = nazwa;
    k.kod = QStringLiteral("30-001");
    k.miejscowosc = QStringLiteral("Kraków");
    k.ulica = QStringLiteral("Długa");
    k.numerdomu = QStringLiteral("5");
    k.numermieszk = QStringLiteral("3");
    k.lk = QStringLiteral("12");
    k.nr_banku = QStringLiteral("34567890");
    k.rachunek = QStringLiteral("1111222233334444");
    if (cel == ContractorPurpose::ReportCompany) raporty().przepisznas(k);
    if (cel == ContractorPurpose::ReportRecipient) raporty().przypisz_odbiorce(k);
  }
  // (kind, nr_id) of every listed row, and the visible texts of a row.
  std::vector<std::pair<int, qint32>> lista() {
    std::vector<std::pair<int, qint32>> w;
    const QAbstractItemModel* m = raporty().rowList->model();
    for (int i = 0; i < m->rowCount(); ++i) {
      // Columns 4 and 5 are hidden and hold the kind and nr_id. The pair is needed because nr_id
      // can repeat between the three document tables.
      w.emplace_back(m->index(i, 4).data().toInt(), m->index(i, 5).data().toInt());
    }
    return w;
  }
  QStringList wiersz(int i) {
    const QAbstractItemModel* m = raporty().rowList->model();
    QStringList t;
    for (int k = 0; k < 4; ++k) t << m->index(i, k).data().toString();
    return t;
  }

  std::unique_ptr<ReportsWindow> okno;
};

FORMULANT_ON_BOTH_ENGINES(ReportsTest);

TEST_P(ReportsTest, OpensFromTheToolbarKeyWithTodayAndEverythingChosen) {
  // The screen was registered in SetUp. The window made here does not belong to okno, hence the
  // search through the top-level widgets. raporty() must not be called in this test, as it would
  // make a second window and spoil the count at the end.
  ASSERT_TRUE(ekrany::otworz(QStringLiteral("rap")));
  ReportsWindow* r = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* o = qobject_cast<ReportsWindow*>(w)) r = o;
  }
  ASSERT_TRUE(r);
  EXPECT_EQ(r->windowTitle(), "Raporty");
  EXPECT_EQ(r->fromDate->data(), QDate::currentDate());
  EXPECT_EQ(r->toDate->data(), QDate::currentDate());
  EXPECT_TRUE(r->toDate->tekst->isReadOnly());
  EXPECT_FALSE(r->fromDate->tekst->isReadOnly());
  EXPECT_TRUE(r->NaszeKonta->Wszystkie->isChecked());
  EXPECT_TRUE(r->Odbiorca->Wszystkie->isChecked());
  EXPECT_FALSE(r->withWorkingCopiesBox->isChecked());
  EXPECT_EQ(bez_skrotu(r->Odbiorca->Wszystkie->text()), "Wszyscy");
  EXPECT_EQ(bez_skrotu(r->NaszeKonta->Wybrany->text()), "Wybrane");

  // The boxes of a frame and its pick button follow its second choice.
  for (ReportFilterFrame* f : {r->NaszeKonta, r->Odbiorca}) {
    EXPECT_FALSE(f->Ramka->nameBoxes[0]->isEnabled());
    EXPECT_FALSE(f->Ramka->pickButton->isEnabled());
    f->Wybrany->click();
    EXPECT_TRUE(f->Ramka->nameBoxes[0]->isEnabled());
    EXPECT_TRUE(f->Ramka->accountBoxes[2]->isEnabled());
    EXPECT_TRUE(f->Ramka->pickButton->isEnabled());
    f->Wszystkie->click();
    EXPECT_FALSE(f->Ramka->accountBoxes[2]->isEnabled());
  }
  EXPECT_EQ(r->NaszeKonta->Ramka->nameBoxes[0]->maxLength(), 27);
  EXPECT_EQ(r->Odbiorca->Ramka->nameBoxes[0]->maxLength(), 54);
  EXPECT_EQ(r->Odbiorca->Ramka->accountBoxes[2]->maxLength(), 34);
  // A second key press brings the same window up.
  EXPECT_TRUE(ekrany::otworz(QStringLiteral("rap")));
  int ile = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) ile += qobject_cast<ReportsWindow*>(w) ? 1 : 0;
  EXPECT_EQ(ile, 1);
}

TEST_P(ReportsTest, TodayApprovedDocumentsTaxFirstThenBankThenZus) {
  // The inserts mix the kinds and put documents outside the report between those inside:
  // yesterday's, tomorrow's and the working copies. The expected order of tax, bank, ZUS therefore
  // cannot come from the order of inserting.
  const qint32 bank = przelew({});
  przelew({.dni_temu = 1});
  przelew({.bufor = 1});
  const qint32 zus1 = zus({.tytul = "51"});
  const qint32 zus2 = zus({.tytul = ""});
  const qint32 tax = podatek({.kwota = "1234,50", .tytul = "VAT-7"});
  podatek({.dni_temu = -1});
  podatek({.bufor = 1});

  EXPECT_TRUE(raporty().GetTitles());
  EXPECT_EQ(lista(), (std::vector<std::pair<int, qint32>>{{2, tax}, {0, bank}, {1, zus1}, {1, zus2}}));
  const QString dzis = data_krotka(QDate::currentDate());
  EXPECT_EQ(wiersz(0), (QStringList{dzis, "1234,50", "Urząd Skarbowy", "VAT-7"}));
  EXPECT_EQ(wiersz(1), (QStringList{dzis, "10,00", "Hurtownia", "Tytuł"}));
  EXPECT_EQ(wiersz(2), (QStringList{dzis, "10,00", "Zakład Ubezpieczeń Społecznych", "Zus - 51"}));
  EXPECT_EQ(wiersz(3)[3], "");
  EXPECT_FALSE(raporty().rowList->selectionModel()->hasSelection());
  EXPECT_TRUE(raporty().rowList->isColumnHidden(4));
  EXPECT_TRUE(raporty().rowList->isColumnHidden(5));

  // A second "Pokaż !" replaces the list and leaves no table behind.
  QTest::mouseClick(raporty().showButton, Qt::LeftButton);
  EXPECT_EQ(lista().size(), 4u);
  for (const QString& t : stan().baza_danych.tables()) EXPECT_FALSE(t.startsWith("rap")) << t.toStdString();

  // With the buffer the working copies of today come too.
  raporty().withWorkingCopiesBox->setChecked(true);
  raporty().GetTitles();
  // The four approved ones and today's two working copies, one bank and one tax, make six;
  // yesterday's and tomorrow's documents stay out.
  EXPECT_EQ(lista().size(), 6u);
  EXPECT_TRUE(msgs.shown.empty());
}

// A ZUS payment to the contribution account is titled with its own title.
TEST_P(ReportsTest, AZusPaymentToTheContributionAccountShowsItsTitle) {
  const qint32 nr = zus({.tytul = "19600000020000007251234561"});
  stan().baza_danych.exec(QStringLiteral("UPDATE kartotekazus SET tytul = ? WHERE nr_id = ?"),
                          {QStringLiteral("Składki ZUS 11/2026"), nr});
  ASSERT_TRUE(raporty().GetTitles());
  EXPECT_EQ(wiersz(0)[3], QStringLiteral("Zus - Składki ZUS 11/2026"));
}

// "Eksport CSV…" writes the rows as listed, without the hidden columns,
// for a spreadsheet: Polish letters and amounts read back as they stand.
TEST_P(ReportsTest, TheListGoesToACsvFileASpreadsheetOpens) {
  // The space in the amount is gone in the file, and the title is quoted since it holds the
  // semicolon that parts the fields.
  przelew({.kwota = "1 234,50", .tytul = "Faktura; zaliczka"});
  zus({.tytul = "51"});
  ASSERT_TRUE(raporty().GetTitles());
  QTemporaryDir katalog;
  const QString plik = katalog.filePath("raport.csv");
  QString proponowany;
  // Takes the place of the file picker: it notes the path offered and answers with the one in the
  // temporary folder. It captures local variables by reference and is therefore removed right
  // after the click.
  ustaw_wybor_pliku_csv([&](QWidget*, const QString& p) {
    proponowany = p;
    return plik;
  });
  raporty().EksportCsv->click();
  ustaw_wybor_pliku_csv({});
  EXPECT_TRUE(proponowany.endsWith("/raport.csv"));
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray t = f.readAll();
  // The file opens with the three bytes of the UTF-8 byte order mark; mid(3) drops them before
  // decoding.
  ASSERT_TRUE(t.startsWith("\xEF\xBB\xBF"));
  const QStringList wiersze = QString::fromUtf8(t.mid(3)).split(QStringLiteral("\r\n"));
  const QString dzis = data_krotka(QDate::currentDate());
  // Every line ends in CRLF, so the split leaves an empty last part.
  EXPECT_EQ(wiersze,
            (QStringList{"Data;Kwota;Kontrahent;Tytułem", dzis + ";1234,50;Hurtownia;\"Faktura; zaliczka\"",
                         dzis + ";10,00;Zakład Ubezpieczeń Społecznych;Zus - 51", ""}));
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.texts_shown().first().startsWith(QStringLiteral("Zapisano 2 wierszy")));
}

// A report of several pages of each kind, with days shared by many
// documents, lists the rows of the plain queries (tax, bank, ZUS, each by
// date and nr_id) however it is scrolled, with and without the buffer.
TEST_P(ReportsTest, ALongReportListsTheRowsOfThePlainQueriesHoweverItIsScrolled) {
  {
    Transaction tx(stan().baza_danych);
    for (int i = 0; i < 700; ++i) {
      // 7 and 40 share no factor, so the ages pass through all 40 values from 0 to 39 (0, 7, 14,
      // ...) before they repeat. In 700 turns a day gets 17 or 18 tax documents and as many
      // transfers, so nr_id has to settle the order within a day. Every fifth turn makes working
      // copies.
      const Dokument d{.dni_temu = (i * 7) % 40, .bufor = i % 5 == 0 ? 1 : 0};
      podatek(d);
      przelew(d);
      if (i % 2) zus(d);
    }
    tx.commit();
  }
  // Ages 31 to 39 fall outside this period, and the end date stays today.
  raporty().fromDate->ustaw_date(QDate::currentDate().addDays(-30));
  for (const bool z_buforem : {false, true}) {
    SCOPED_TRACE(z_buforem ? "with the buffer" : "without the buffer");
    std::vector<std::pair<int, qint32>> wzor;
    for (const auto& [pzs, tabela] :
         {std::pair{2, "kartotekaskarbowy"}, std::pair{0, "kartoteka"}, std::pair{1, "kartotekazus"}}) {
      // bufor <= 0 takes the approved documents alone, bufor <= 1 takes the working copies with
      // them.
      QSqlQuery q = stan().baza_danych.exec(
          QStringLiteral(
              "SELECT nr_id FROM %1 WHERE data BETWEEN ? AND ? AND bufor <= ? ORDER BY data, nr_id")
              .arg(QLatin1String(tabela)),
          {data(30), data(0), z_buforem ? 1 : 0});
      while (q.next()) wzor.emplace_back(pzs, q.value(0).toInt());
    }
    raporty().withWorkingCopiesBox->setChecked(z_buforem);
    ASSERT_TRUE(raporty().GetTitles());
    const QAbstractItemModel* m = raporty().rowList->model();
    ASSERT_EQ(m->rowCount(), static_cast<int>(wzor.size()));
    std::vector<int> kolejnosc;
    // First every third row from the bottom up, then steps of half a page: the rows around s and
    // the row as far from the end as s is from the start, so reading swings between the two ends.
    for (int i = m->rowCount() - 1; i >= 0; i -= 3) kolejnosc.push_back(i);
    for (int s = PagedRows::kWierszyStrony; s < m->rowCount(); s += PagedRows::kWierszyStrony / 2) {
      kolejnosc.insert(kolejnosc.end(), {s + 1, s, s - 1, m->rowCount() - 1 - s});
    }
    for (int i : kolejnosc) {
      if (i < 0 || i >= m->rowCount()) continue;
      ASSERT_EQ(std::make_pair(m->index(i, 4).data().toInt(), m->index(i, 5).data().toInt()),
                wzor[static_cast<size_t>(i)])
          << "row " << i;
    }
    EXPECT_EQ(lista(), wzor);
  }
}

TEST_P(ReportsTest, OwnCompanyAndRecipientFilterWithTheBuffer) {
  ReportsWindow& r = raporty();
  const qint32 bank_buf = przelew({.bufor = 1});
  const qint32 bank = przelew({});
  przelew({.firma = 2});
  przelew({.odbiorca = 8});
  const qint32 tax_buf = podatek({.bufor = 1});
  podatek({.bufor = 1, .firma = 2});
  podatek({.odbiorca = 8});
  const qint32 zus_buf = zus({.bufor = 1});
  zus({.firma = 2});

  r.withWorkingCopiesBox->setChecked(true);
  r.NaszeKonta->Wybrany->click();
  wybierz(ContractorPurpose::ReportCompany, 1, QStringLiteral("Nasza firma"));
  EXPECT_EQ(r.NaszeKonta->Ramka->nameBoxes[1]->text(), "Kraków Długa 5/3");
  EXPECT_TRUE(r.GetTitles());
  // tax_buf + 2 and bank + 2 are the documents for recipient 8, inserted two places after the ones
  // named; those in between belong to company 2 and are filtered out.
  EXPECT_EQ(lista(),
            (std::vector<std::pair<int, qint32>>{
                {2, tax_buf}, {2, tax_buf + 2}, {0, bank_buf}, {0, bank}, {0, bank + 2}, {1, zus_buf}}));

  // A ZUS payment has no contractor as its recipient: with one chosen it is
  // left out.
  r.Odbiorca->Wybrany->click();
  wybierz(ContractorPurpose::ReportRecipient, 7, QStringLiteral("Hurtownia"));
  EXPECT_EQ(r.Odbiorca->Ramka->nameBoxes[1]->text(), "30-001 Kraków Długa 5/3");
  EXPECT_EQ(r.Odbiorca->Ramka->accountBoxes[2]->text(), "1111222233334444");
  EXPECT_TRUE(r.GetTitles());
  EXPECT_EQ(lista(), (std::vector<std::pair<int, qint32>>{{2, tax_buf}, {0, bank_buf}, {0, bank}}));

  // Without the buffer only the approved one stays.
  r.withWorkingCopiesBox->setChecked(false);
  EXPECT_TRUE(r.GetTitles());
  EXPECT_EQ(lista(), (std::vector<std::pair<int, qint32>>{{0, bank}}));
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_P(ReportsTest, MissingPicksAndAReversedPeriodAreToldAndListNothing) {
  ReportsWindow& r = raporty();
  przelew({});
  ASSERT_TRUE(r.GetTitles());

  // Both frames now ask for a choice and neither has one, so a single message names both gaps on
  // two lines.
  r.NaszeKonta->Wybrany->click();
  r.Odbiorca->Wybrany->click();
  EXPECT_FALSE(r.GetTitles());
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Wybierz własne konto\nWybierz konto kontrahenta");
  EXPECT_EQ(msgs.shown[0].title, "Złe dane");

  r.NaszeKonta->Wszystkie->click();
  r.Odbiorca->Wszystkie->click();
  // From tomorrow to today is a reversed period. The list still has the row of the first,
  // successful call, so a refused call does not empty it.
  r.fromDate->ustaw_date(QDate::currentDate().addDays(1));
  EXPECT_FALSE(r.GetTitles());
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_EQ(msgs.shown[1].text, "zły zakres dat - popraw to");
  EXPECT_EQ(lista().size(), 1u);

  // An empty first date reaches back to the earliest document; within a
  // kind the documents come by date.
  const qint32 stary = przelew({.dni_temu = 3000});
  r.fromDate->tekst->clear();
  EXPECT_TRUE(r.GetTitles());
  // stary was inserted later and has a higher number than document 1, yet it comes first because
  // its date is older.
  EXPECT_EQ(lista(), (std::vector<std::pair<int, qint32>>{{0, stary}, {0, 1}}));
}

TEST_P(ReportsTest, DoubleClickOpensTheDocumentInTheScreenOfItsKind) {
  std::vector<std::tuple<int, qint32, bool>> otwarte;
  QWidget ekran;
  for (int rodzaj : {0, 1, 2}) {
    ekrany::zarejestruj_dokument(rodzaj, [&otwarte, &ekran, rodzaj](qint32 nr, bool cykl) {
      otwarte.emplace_back(rodzaj, nr, cykl);
      return &ekran;
    });
  }
  // The kinds are inserted as bank, tax, ZUS but clicked in list order, hence the tax document
  // first in the expected openings.
  const qint32 bank = przelew({});
  const qint32 tax = podatek({.bufor = 1});
  const qint32 z = zus({});
  raporty().withWorkingCopiesBox->setChecked(true);
  raporty().GetTitles();
  RowListView* v = raporty().rowList;
  for (int i = 0; i < 3; ++i) {
    const QRect w = v->visualRect(v->model()->index(i, 0));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, w.center());
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, w.center());
  }
  EXPECT_EQ(otwarte,
            (std::vector<std::tuple<int, qint32, bool>>{{2, tax, false}, {0, bank, false}, {1, z, false}}));
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_P(ReportsTest, PrintingHandsTheRowsAndPeriodToThePrintDialog) {
  raporty().drukuj();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Nie ma żadnych operacji - sprawdź kryteria wyszukiwania");

  przelew({.kwota = "5,50"});
  podatek({.dni_temu = 2});
  raporty().fromDate->ustaw_date(QDate::currentDate().addDays(-7));
  ASSERT_TRUE(raporty().GetTitles());
  // A date changed after the list was made does not change its period.
  raporty().fromDate->ustaw_date(QDate::currentDate().addDays(-1));
  raporty().drukuj();
  PrintDialog* dialog = otwarty_dialog_wydruku();
  ASSERT_TRUE(dialog);
  const PrintJob& zadanie = dialog->zadanie();
  EXPECT_EQ(zadanie.kind, DocumentKind::Report);
  EXPECT_EQ(zadanie.statementHeader.data_od, QDate::currentDate().addDays(-7));
  EXPECT_EQ(zadanie.statementHeader.data_do, QDate::currentDate());
  const QList<QSqlRecord>& w = zadanie.rows;
  ASSERT_EQ(w.size(), 2);
  EXPECT_EQ(w[0].value("pzs").toInt(), 2);
  EXPECT_EQ(w[1].value("kwota").toString(), "5,50");
  EXPECT_EQ(w[1].value("kontrahent").toString(), "Hurtownia");
  // The own company's name is in the record for the printout, though the list has no column for
  // it.
  EXPECT_EQ(w[1].value("my_nazwa").toString(), "Nasza");
  EXPECT_EQ(w[1].value("Data").toDate(), QDate::currentDate());

  dialog->cancel();
  EXPECT_TRUE(dialog->zadanie().rows.isEmpty());
}

// ---------------------------------------------------------------- printout

QSqlRecord rekord(int i, const QString& tytul = QStringLiteral("Tytuł")) {
  // Builds one printable row from its index: i = 0 gives 1 March, 1,25 and number 1, while i = 30
  // gives 3 March, 31,25 and number 31. The remainder by 28 keeps the day valid for any index from
  // 0 up. The amounts of the first n rows add up to n(n + 1) / 2 + n / 4.
  ReportRow w;
  w.data = QDate(2023, 3, 1 + i % 28);
  w.kwota = QStringLiteral("%1,25").arg(i + 1);
  w.kontrahent = QStringLiteral("Odbiorca %1").arg(i + 1);
  w.my_nazwa = QStringLiteral("Firma");
  w.tytulem = tytul;
  w.nr_id = i + 1;
  return rekordy_raportu({w}).front();
}

// Prints rows built in memory, so it inserts no documents and takes no engine parameter. TearDown
// deletes the preview window a test may have loaded, so the next test starts without its pages.
class ReportPrintTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    zadanie.statementHeader.data_od = QDate(2023, 3, 1);
    zadanie.statementHeader.data_do = QDate(2023, 3, 31);
  }
  void TearDown() override {
    delete PrintPreviewWindow::zaladowany();
    ekrany::wyczysc();
    wyczysc_klasy_wydruku();
    ProgramFolderTest::TearDown();
  }
  static PrintCopy kopia(int PodgladCzyWydruk = 1) {
    // PodgladCzyWydruk 1 draws on the surface passed in; 0 sends the pages to the preview window
    // instead.
    PrintCopy k;
    k.rozX = 20;
    k.PodgladCzyWydruk = PodgladCzyWydruk;
    k.KolorLini = kKolorLini;
    k.KolorTekstu = kKolorTekstu;
    return k;
  }
  // A landscape page on which 20 rows fit below the header.
  RecordingSurface drukarka{277, 232};
  PrintJob zadanie;
};

TEST_F(ReportPrintTest, HeaderRowAndSumWhereTheLayoutPutsThem) {
  zadanie.rows = {rekord(0, QString(49, 'a') + "bcdef"), rekord(1)};
  // Replaces 2,25 with an amount that has no decimals: it is printed as 1234567,00, and the sum
  // becomes 1,25 + 1234567 = 1234568,25.
  zadanie.rows[1].setValue("kwota", "1234567");
  ReportPrint::DrukujZbiorowka(zadanie, kopia(), drukarka);

  // Amounts in the rows are padded on the left to 20 characters and drawn in a different font from
  // the other columns; the sum is drawn without padding.
  const struct {
    QString tekst;
    double x, y;
    QString czcionka;
    double rozmiar;
    bool gruba;
    int kolor;
  } oczekiwane[] = {
      {"RAPORT - zestawienie operacji ", 21, 2 * kH, A, 12, true, kKolorLini},
      {"w okresie od: 01.03.2023 do: 31.03.2023", 100, 2 * kH, A, 10, true, kKolorLini},
      {"Sporządzony dnia : " + data_krotka(QDate::currentDate()), 21, 7 * kH, A, 7, true, kKolorLini},
      {"LP", 17, 15 * kH, A, 9, true, kKolorTekstu},
      {"DATA", 24, 15 * kH, A, 9, true, kKolorTekstu},
      {"Zleceniodawca", 41, 15 * kH, A, 9, true, kKolorTekstu},
      {"Odbiorca", 112, 15 * kH, A, 9, true, kKolorTekstu},
      {"Tytułem", 183, 15 * kH, A, 9, true, kKolorTekstu},
      {"Kwota", 248, 15 * kH, A, 9, true, kKolorTekstu},
      {" 1", 16, 18 * kH, A, 7, false, kKolorTekstu},
      {"01.03.2023", 23, 18 * kH, A, 7, false, kKolorTekstu},
      {"Firma", 40, 18 * kH, A, 7, false, kKolorTekstu},
      {"Odbiorca 1", 111, 18 * kH, A, 7, false, kKolorTekstu},
      // The title cut at 50 characters.
      {QString(49, 'a') + "b", 182, 18 * kH, A, 7, false, kKolorTekstu},
      {"                1,25", 235, 18 * kH, C, 8, false, kKolorTekstu},
      {" 2", 16, 21 * kH, A, 7, false, kKolorTekstu},
      // A whole amount in the fixed format.
      {"          1234567,00", 235, 21 * kH, C, 8, false, kKolorTekstu},
      {"SUMA : ", 193, 24 * kH, A, 12, false, kKolorTekstu},
      {"1234568,25", 255, 24 * kH, A, 9, true, kKolorTekstu},
  };
  const auto& k = drukarka.calls();
  for (const auto& o : oczekiwane) {
    SCOPED_TRACE(o.tekst.toStdString());
    // Looked up by text and height together, with a small tolerance for the multiplied heights.
    // Position across, font and colour are checked afterwards on the call found, so a difference
    // there is told separately from a missing text.
    const auto c = std::find_if(k.begin(), k.end(), [&o](const DrawCall& d) {
      return d.kind == DrawCall::Kind::Text && d.text == o.tekst && qAbs(d.y1 - o.y) < 1e-9;
    });
    ASSERT_NE(c, k.end());
    EXPECT_DOUBLE_EQ(c->x1, o.x);
    EXPECT_EQ(c->fontName, o.czcionka);
    EXPECT_EQ(c->fontSize, o.rozmiar);
    EXPECT_EQ(c->fontBold, o.gruba);
    EXPECT_EQ(c->color, o.kolor);
  }

  // Rules: the header's two rows and seven columns, each row's seven
  // columns and top, and the sum's box of three.
  int linie = 0;
  for (const DrawCall& d : k) {
    if (d.kind != DrawCall::Kind::Line) continue;
    ++linie;
    EXPECT_EQ(d.width, 2);
    EXPECT_EQ(d.color, kKolorTekstu);
  }
  // 9 lines for the header, 8 for each of the two rows and 3 for the box of the sum: 28 in total.
  EXPECT_EQ(linie, 2 + 7 + 2 * 8 + 3);
  EXPECT_TRUE(msgs.shown.empty());
}

// 25 rows on a page that fits 20: the second page repeats the header, the
// numbers run on and the sum covers all 25 amounts. The header's title
// lines keep the line colour on the first page only.
TEST_F(ReportPrintTest, RowsRunOnToTheNextPageWithTheHeaderRepeated) {
  for (int i = 0; i < 25; ++i) zadanie.rows << rekord(i);
  ReportPrint::DrukujZbiorowka(zadanie, kopia(), drukarka);

  std::map<int, std::vector<int>> numery;
  std::map<int, std::vector<int>> kolory_tytulu;
  const DrawCall* pierwszy_na_2 = nullptr;
  for (const Napis& n : napisy(drukarka.calls())) {
    // The left edge 16 marks the row numbers; the heading LP is at 17. Pages count from 0, so
    // n.strona == 1 is the second page.
    if (n.krok.x1 == 16) {
      numery[n.strona].push_back(n.krok.text.toInt());
      if (n.strona == 1 && !pierwszy_na_2) pierwszy_na_2 = &n.krok;
    }
    if (n.krok.text == "RAPORT - zestawienie operacji ") kolory_tytulu[n.strona].push_back(n.krok.color);
  }
  std::vector<int> pierwsza(20), druga(5);
  std::iota(pierwsza.begin(), pierwsza.end(), 1);
  std::iota(druga.begin(), druga.end(), 21);
  EXPECT_EQ(numery[0], pierwsza);
  EXPECT_EQ(numery[1], druga);
  ASSERT_TRUE(pierwszy_na_2);
  EXPECT_EQ(pierwszy_na_2->text, " 21");
  EXPECT_DOUBLE_EQ(pierwszy_na_2->y1, 18 * kH);
  EXPECT_EQ(kolory_tytulu[0], std::vector<int>{kKolorLini});
  EXPECT_EQ(kolory_tytulu[1], std::vector<int>{kKolorTekstu});
  // 1,25 + 2,25 + ... + 25,25
  const DrawCall* suma = napis(drukarka.calls(), "331,25");
  ASSERT_TRUE(suma);
  // Five rows take 15 steps below the first row's 18, so the sum lies at 33 * 2.8 = 92.4.
  EXPECT_DOUBLE_EQ(suma->y1, (18 + 3 * 5) * kH);

  // The preview breaks below 180 mm into pages of its own.
  PrintPreviewWindow& podglad = PrintPreviewWindow::zaladuj();
  podglad.nowy_przebieg();
  ReportPrint::DrukujZbiorowka(zadanie, kopia(0), drukarka);
  ASSERT_EQ(podglad.liczba_stron(), 2);
  const auto druga_strona = napisy(podglad.strona(1).surface().calls());
  ASSERT_FALSE(druga_strona.empty());
  EXPECT_EQ(druga_strona.front().krok.text, "RAPORT - zestawienie operacji ");
  const auto numer =
      std::find_if(druga_strona.begin(), druga_strona.end(), [](const Napis& n) { return n.krok.x1 == 16; });
  ASSERT_NE(numer, druga_strona.end());
  // Row 17 lies at (18 + 3 * 16) * 2.8 = 184.8 and is the first one past 180. It is still drawn on
  // the first page, and row 18 opens the next.
  EXPECT_EQ(numer->krok.text, " 18");
  EXPECT_TRUE(std::any_of(druga_strona.begin(), druga_strona.end(),
                          [](const Napis& n) { return n.krok.text == "331,25"; }));
}

TEST_F(ReportPrintTest, AnAmountThatIsNoNumberIsPrintedAsItIsAndToldAfterwards) {
  zadanie.rows = {rekord(0), rekord(1)};
  zadanie.rows[0].setValue("kwota", "");
  ReportPrint::DrukujZbiorowka(zadanie, kopia(), drukarka);
  // 2,25 without padding is the sum, as the row's own amount has leading spaces: the empty amount
  // adds nothing to it.
  EXPECT_TRUE(napis(drukarka.calls(), "2,25"));
  // The empty amount itself is drawn as 20 blanks.
  EXPECT_TRUE(napis(drukarka.calls(), QString(20, ' ')));
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "13Niezgodność typów");
}

// A real print through the system's queue: landscape, the report over two
// pages, each with its header.
TEST_F(ReportPrintTest, PrintsLandscapeThroughTheSystemQueue) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka)
    GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";
  zarejestruj_ekrany_rejestr();
  // Written into every row as the company name, so the PDF that is waited for is the one of this
  // run and not an older report.
  const QString znacznik = QStringLiteral("Firma%1").arg(QDateTime::currentMSecsSinceEpoch());
  for (int i = 0; i < 60; ++i) {
    zadanie.rows << rekord(i);
    zadanie.rows.back().setValue("my_nazwa", znacznik);
  }
  zadanie.kind = DocumentKind::Report;
  SystemPrintService usluga;
  PrintPass przebieg;
  przebieg.cel = &usluga;
  przebieg.drukarka = kolejka->nazwa;
  przebieg.kopie = "1";
  // One second back, as a file time may be cut to whole seconds and would then lie before the
  // moment the print began.
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
  ASSERT_TRUE(wyslij_do_wydruku(1, przebieg, zadanie));
  const std::vector<PdfWord> slowa = czekaj_na_pdf(*kolejka, start, znacznik);
  ASSERT_FALSE(slowa.empty()) << "no PDF with the report in " << kolejka->katalog.toStdString();

  // The landscape page lies turned on the sheet: the title runs upwards.
  const PdfWord* tytul = find_word(slowa, "RAPORT");
  ASSERT_TRUE(tytul);
  EXPECT_GT(tytul->yMax - tytul->yMin, tytul->xMax - tytul->xMin);
  std::set<int> strony_naglowka;
  bool suma = false;
  for (const PdfWord& s : slowa) {
    if (s.text == "RAPORT") strony_naglowka.insert(s.page);
    // 1,25 + 2,25 + ... + 60,25
    if (s.text == "1845,00") suma = true;
  }
  EXPECT_GE(strony_naglowka.size(), 2u);
  EXPECT_TRUE(suma);
  EXPECT_TRUE(find_word(slowa, "zestawienie") && find_word(slowa, "Zleceniodawca") &&
              find_word(slowa, "SUMA"));
  EXPECT_TRUE(find_word(slowa, "Odbiorca") && find_word(slowa, "60,25"));
}

TEST_P(ReportsTest, ACompanyOrRecipientInTheFilterIsNotDeleted) {
  // The search key columns come from klucze_kontrahenta and their values fill the four
  // placeholders, so names and values have to come in the same order.
  const qint32 odbiorca =
      wstaw(QStringLiteral("INSERT INTO kontrach (skrot, nazwa, %1) VALUES ('HURT', 'Hurtownia', ?, ?, ?, ?)")
                .arg(klucze_kontrahenta::kolumny(QStringLiteral("kontrach")).join(QStringLiteral(", "))),
            klucze_kontrahenta::wartosci("HURT", "Hurtownia", {}, {}), "id1");
  const qint32 firma =
      wstaw(QStringLiteral("INSERT INTO my (mskrot, mnazwa, %1) VALUES ('NASZA', 'Nasza', ?, ?, ?, ?)")
                .arg(klucze_kontrahenta::kolumny(QStringLiteral("my")).join(QStringLiteral(", "))),
            klucze_kontrahenta::wartosci("NASZA", "Nasza", {}, {}), "id1");
  raporty();
  wybierz(ContractorPurpose::ReportRecipient, odbiorca, QStringLiteral("Hurtownia"));
  wybierz(ContractorPurpose::ReportCompany, firma, QStringLiteral("Nasza"));

  QString odmowa;
  // The refusal names the filter of the open reports window as the user of the contractor. Both
  // rows must still be in their tables after the two refused calls.
  EXPECT_FALSE(ContractorRecord().usun_pracownika(ContractorRecord::kKontrach, QString::number(odbiorca), &odmowa));
  EXPECT_EQ(odmowa,
            "Tego kontrahenta nie można usunąć, bo jest używany:\n- filtr otwartego okna „Raporty”: 1");
  EXPECT_FALSE(ContractorRecord().usun_pracownika(ContractorRecord::kMy, QString::number(firma), &odmowa));
  EXPECT_EQ(db_count("kontrach"), 1);
  EXPECT_EQ(db_count("my"), 1);

  // Once the window is closed, both may go.
  okno.reset();
  // Destroying the window ends the hold of its filters, so the same two deletions now succeed with
  // nothing else changed.
  EXPECT_TRUE(ContractorRecord().usun_pracownika(ContractorRecord::kMy, QString::number(firma)));
  EXPECT_TRUE(ContractorRecord().usun_pracownika(ContractorRecord::kKontrach, QString::number(odbiorca)));
  EXPECT_EQ(db_count("kontrach"), 0);
}

}  // namespace
