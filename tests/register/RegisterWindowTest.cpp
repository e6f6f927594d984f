/*
 * Drives the register window through its group tree, kind box and commands, and checks the listed
 * rows, the messages and the stored documents. A typical test inserts documents with the dodaj_
 * helpers, chooses a kind and a group, then reads the list with lista() or komorka(). Choosing a
 * group fills the list, so documents have to be inserted before wybierz_grupe. Questions are
 * answered from msgs.yesNo, which is set before the command that asks. Ages count back from today,
 * so expected dates are computed.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "bank/BankExportDialog.h"
#include "storage/AppState.h"
#include "storage/Database.h"
#include "storage/PagedRows.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "storage/SqlText.h"
#include "register/AfterPrintMark.h"
#include "register/RegisterGroups.h"
#include "register/RegisterState.h"
#include "register/ReportRows.h"
#include "tests/register/RegisterFixture.h"
#include "tests/support/DatabaseRows.h"

namespace {

using Lista = std::vector<qint32>;

// Adds to the register fixture the reverse question: which groups list a given document.
class RegisterWindowTest : public RegisterTest {
 protected:
  // The groups 2-16 under which the document is listed.
  std::vector<int> grupy(qint32 nr) {
    std::vector<int> wynik;
    // Walks the window through the groups and looks for nr in the list each time, so a call leaves
    // group 16 chosen. The result is ascending, as the expected vectors are.
    for (int g = 2; g <= 16; ++g) {
      // Group 9 is a heading: choosing it leaves the previous rows in place, so a document of
      // group 8 would be reported under 9 as well.
      if (g == 9) continue;
      wybierz_grupe(g);
      const Lista l = lista();
      if (std::find(l.begin(), l.end(), nr) != l.end()) wynik.push_back(g);
    }
    return wynik;
  }
};

TEST_F(RegisterWindowTest, EachDocumentIsListedUnderTheGroupsOfItsStateAndAge) {
  // A group of working copies has the number of its approved counterpart plus 8: a document 40
  // days old is in 6, 7 and 8 when approved and in 14, 15 and 16 in the buffer. Day 700 is still
  // in group 16, day 701 is in no group, and neither is a document dated tomorrow (-1).
  const struct {
    int dni_temu;
    int bufor;
    std::vector<int> grupy;
  } przypadki[] = {
      {0, 0, {2, 3, 4, 5, 6, 7, 8}},
      {0, 1, {10, 11, 12, 13, 14, 15, 16}},
      {1, 0, {3, 4, 5, 6, 7, 8}},
      {40, 0, {6, 7, 8}},
      {40, 1, {14, 15, 16}},
      {700, 1, {16}},
      {701, 0, {}},
      {-1, 0, {}},
      {-1, 1, {}},
  };
  // Documents of earlier cases stay in the table, which does no harm, as grupy() searches for one
  // nr_id.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.dni_temu << " days ago, bufor " << p.bufor);
    const qint32 nr = dodaj_przelew(p.dni_temu, p.bufor);
    EXPECT_EQ(grupy(nr), p.grupy);
  }
}

TEST_F(RegisterWindowTest, LoadingShowsBankTransfersWithTheGroupTreeAndNoGroupChosen) {
  RegisterWindow& r = rejestr();
  EXPECT_EQ(r.windowTitle(), "Dokumenty Aktualne");
  EXPECT_EQ(r.kindBox->currentText(), "Bankowe");
  EXPECT_EQ(r.kindBox->count(), 3);
  EXPECT_EQ(stan_rejestru().rejestr_pzs, 0);
  QTreeWidget* t = r.groupTree;
  ASSERT_EQ(t->topLevelItemCount(), 2);
  // The headings sorted by label; the approved documents' heading, added
  // first, is open.
  EXPECT_EQ(t->topLevelItem(0)->text(0), "Bufor");
  EXPECT_EQ(t->topLevelItem(1)->text(0), "Zatwierdzone");
  EXPECT_FALSE(t->topLevelItem(0)->isExpanded());
  EXPECT_TRUE(t->topLevelItem(1)->isExpanded());
  EXPECT_EQ(t->topLevelItem(1)->childCount(), 7);
  // An item carries its group in the user role, as the number followed by "ID". Child 0 of the
  // approved heading is group 2, and child 6 of the buffer heading is 16, the last of 10 to 16.
  EXPECT_EQ(t->topLevelItem(1)->child(0)->data(0, Qt::UserRole).toString(), "2ID");
  EXPECT_EQ(t->topLevelItem(0)->child(6)->data(0, Qt::UserRole).toString(), "16ID");
  EXPECT_EQ(t->currentItem(), nullptr);
  EXPECT_EQ(r.rowList->model()->rowCount(), 0);
  EXPECT_EQ(r.wybrana_grupa(), 0);
}

// Every kind lists its counterparty and title: ZUS with the fund it names,
// the tax office with the liability.
TEST_F(RegisterWindowTest, EveryKindListsItsCounterpartyAndTitleWithTheZusFundNamed) {
  dodaj_przelew(0, 0, QStringLiteral("Hurtownia Łódź"));
  const qint32 spoleczne = dodaj_zus(0, 0, QStringLiteral("51"));
  const qint32 inny = dodaj_zus(0, 0, QStringLiteral("99"));
  const qint32 podatek = dodaj_podatek(0, 0, QStringLiteral("PIT-4R 2024"));
  stan().baza_danych.exec(QStringLiteral("UPDATE kartotekaskarbowy SET nazwaus = ? WHERE nr_id = ?"),
                          {QStringLiteral("Urząd Skarbowy Łódź-Bałuty"), podatek});
  const struct {
    int rodzaj;
    QString kontrahent, tytul;
  } przypadki[] = {
      {0, "Hurtownia Łódź", "Faktura"},
      {1, "Zakład Ubezpieczeń Społecznych", "ZUS-Ubezpieczenie Społeczne"},
      {2, "Urząd Skarbowy Łódź-Bałuty", "PIT-4R 2024"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    wybierz_rodzaj(p.rodzaj);
    wybierz_grupe(2);
    const QAbstractItemModel* m = rejestr().rowList->model();
    QStringList naglowki;
    for (int k = 0; k < m->columnCount(); ++k) naglowki << m->headerData(k, Qt::Horizontal).toString();
    EXPECT_EQ(naglowki, QStringList({"Data", "Kwota", "Kontrahent", "Tytułem", "Nr ID"}));
    // The last column, Nr ID, is in the model but hidden from the user. The test of the long group
    // reads document numbers from the last column, so a new column has to go before it.
    EXPECT_TRUE(rejestr().rowList->isColumnHidden(m->columnCount() - 1));
    EXPECT_FALSE(rejestr().rowList->isColumnHidden(0));
    ASSERT_GE(m->rowCount(), 1);
    EXPECT_EQ(komorka(0, 0), dzis().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(komorka(0, 2), p.kontrahent);
    EXPECT_EQ(komorka(0, 3), p.tytul);
  }
  // Kind 1 is chosen again because the loop ended on kind 2. The code 99 gets no fund name, so the
  // second row is listed with an empty title.
  wybierz_rodzaj(1);
  wybierz_grupe(2);
  ASSERT_EQ(lista(), (Lista{spoleczne, inny}));
  EXPECT_EQ(komorka(1, 3), "");
}

TEST_F(RegisterWindowTest, SwitchingTheKindClearsTheListAndCollapsesTheTree) {
  dodaj_przelew(0, 1);
  wybierz_grupe(10);
  ASSERT_EQ(lista().size(), 1u);
  // The buffer heading starts closed and has to be opened here, or its being closed after the
  // switch would prove nothing.
  rejestr().groupTree->topLevelItem(0)->setExpanded(true);

  wybierz_rodzaj(1);
  EXPECT_EQ(stan_rejestru().rejestr_pzs, 1);
  EXPECT_TRUE(lista().empty());
  EXPECT_EQ(rejestr().groupTree->currentItem(), nullptr);
  EXPECT_EQ(rejestr().wybrana_grupa(), 0);
  EXPECT_FALSE(rejestr().groupTree->topLevelItem(0)->isExpanded());
  EXPECT_TRUE(rejestr().groupTree->topLevelItem(1)->isExpanded());
}

TEST_F(RegisterWindowTest, HeadingGroupsLeaveTheListAsItWas) {
  const qint32 nr = dodaj_przelew(0, 0);
  wybierz_grupe(2);
  // 1 and 9 are the headings themselves. Choosing one changes wybrana_grupa(), yet the rows of
  // group 2 stay, so the chosen group and the listed rows can differ.
  for (const int naglowek : {1, 9}) {
    SCOPED_TRACE(naglowek);
    wybierz_grupe(naglowek);
    EXPECT_EQ(rejestr().wybrana_grupa(), naglowek);
    EXPECT_EQ(lista(), Lista{nr});
  }
}

TEST_F(RegisterWindowTest, ApprovingMovesAWorkingCopyToTheApprovedGroups) {
  // DataAkt approves with today's date, DataWystaw keeps the date the document had. For a document
  // ten days old the first leads to group 2, today's approved ones, and the second to group 5.
  // Before approval both cases are in buffer group 13 (5 + 8).
  const struct {
    QAction* RegisterWindow::*polecenie;
    int grupa_po;
    QString data_po;
  } przypadki[] = {
      {&RegisterWindow::DataAkt, 2, data_sql(QDate::currentDate())},
      {&RegisterWindow::DataWystaw, 5, data_sql(QDate::currentDate().addDays(-10))},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.grupa_po);
    const qint32 nr = dodaj_przelew(10, 1);
    wybierz_grupe(13);
    ASSERT_EQ(lista(), Lista{nr});
    zaznacz(0);
    msgs.yesNo = {true};
    (rejestr().*p.polecenie)->trigger();

    EXPECT_EQ(msgs.shown.back().text, "Czy chcesz zatwierdzić wybrany dokument ?");
    const QVariantMap w = db_row(QStringLiteral("SELECT * FROM kartoteka WHERE nr_id = ?"), {nr});
    EXPECT_EQ(w.value("bufor").toInt(), 0);
    EXPECT_EQ(w.value("data").toString(), p.data_po);
    // The list of the buffer group is refilled without it.
    EXPECT_TRUE(lista().empty());
    wybierz_grupe(p.grupa_po);
    EXPECT_EQ(lista(), Lista{nr});
    // Empties the table: the document just approved with today's date belongs to group 5 too and
    // would appear beside the next case's.
    stan().baza_danych.exec(QStringLiteral("DELETE FROM kartoteka"));
  }
}

TEST_F(RegisterWindowTest, ApprovingOrDeletingAsksFirstAndNeedsASelection) {
  const qint32 nr = dodaj_przelew(0, 1);
  wybierz_grupe(10);

  rejestr().DataAkt->trigger();
  rejestr().usun->trigger();
  rejestr().edytuj->trigger();
  ASSERT_EQ(msgs.shown.size(), 3u);
  EXPECT_EQ(msgs.shown[0].text, "Musisz zaznaczyć dokument do zatwierdzenia");
  EXPECT_EQ(msgs.shown[0].title, "Brak zaznaczonego dokumentu");
  EXPECT_EQ(msgs.shown[1].text, "Musisz zaznaczyć dokument do usunięcia");
  EXPECT_EQ(msgs.shown[1].title, "Brak zaznaczonego dokumentu");
  EXPECT_EQ(msgs.shown[2].text, "Musisz zaznaczyc jakis dokument!");
  EXPECT_EQ(msgs.shown[2].title, "hm..");

  // "Nie" changes nothing.
  zaznacz(0);
  msgs.yesNo = {false, false};
  rejestr().DataWystaw->trigger();
  rejestr().usun->trigger();
  EXPECT_EQ(msgs.shown.back().text, "Czy chcesz skasować wybrany dokument ?");
  EXPECT_EQ(msgs.shown.back().title, "Kasowanie dokumentu");
  EXPECT_EQ(db_row(QStringLiteral("SELECT bufor FROM kartoteka WHERE nr_id = ?"), {nr}).value("bufor"), 1);
  EXPECT_EQ(lista(), Lista{nr});

  msgs.yesNo = {true};
  rejestr().usun->trigger();
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 0);
  EXPECT_TRUE(lista().empty());
}

TEST_F(RegisterWindowTest, DeletingAZusOrTaxDocumentDeletesFromItsOwnTable) {
  const qint32 bank = dodaj_przelew(0, 0);
  const qint32 zus = dodaj_zus(0, 0, QStringLiteral("52"));
  const qint32 podatek = dodaj_podatek(0, 0, QStringLiteral("VAT"));
  // The three tables number their rows separately, so the first document of each has the same
  // nr_id. With different numbers a deletion aimed at the wrong table would find no row there and
  // go unnoticed in that table's count.
  ASSERT_EQ(bank, zus);
  ASSERT_EQ(zus, podatek);
  wybierz_rodzaj(1);
  wybierz_grupe(2);
  zaznacz(0);
  msgs.yesNo = {true};
  rejestr().usun->trigger();
  EXPECT_EQ(db_count(QStringLiteral("kartotekazus")), 0);
  EXPECT_EQ(db_count(QStringLiteral("kartoteka")), 1);
  EXPECT_EQ(db_count(QStringLiteral("kartotekaskarbowy")), 1);
}

TEST_F(RegisterWindowTest, OpeningHandsTheDocumentToTheEntryScreenOfItsKind) {
  // Collects kind, nr_id and cykl of every opening. The handlers registered below hold references
  // to this vector and to ekran, so they may be called only while this test's body runs.
  std::vector<std::tuple<int, qint32, bool>> otwarte;
  QWidget ekran;
  for (int rodzaj : {0, 1, 2}) {
    ekrany::zarejestruj_dokument(rodzaj, [&otwarte, &ekran, rodzaj](qint32 nr, bool cykl) {
      otwarte.emplace_back(rodzaj, nr, cykl);
      return &ekran;
    });
  }
  const qint32 zatwierdzony = dodaj_przelew(0, 0);
  const qint32 podatek = dodaj_podatek(0, 1, QStringLiteral("CIT"));

  // A double click on an approved document opens it without a question.
  wybierz_grupe(2);
  const QRect wiersz = rejestr().rowList->visualRect(rejestr().rowList->model()->index(0, 0));
  QTest::mouseClick(rejestr().rowList->viewport(), Qt::LeftButton, {}, wiersz.center());
  QTest::mouseDClick(rejestr().rowList->viewport(), Qt::LeftButton, {}, wiersz.center());
  EXPECT_TRUE(msgs.shown.empty());

  // A working copy asks whether to take it out of the buffer after printing.
  wybierz_rodzaj(2);
  wybierz_grupe(10);
  zaznacz(0);
  // The answer no must leave usun_po_wydruku_nr() empty; the document is opened all the same.
  msgs.yesNo = {false};
  rejestr().edytuj->trigger();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Czy po wydrukowaniu przenieść z bufora ?");
  EXPECT_EQ(msgs.shown[0].title, "Przelew - Bufor");
  EXPECT_FALSE(usun_po_wydruku_nr());

  EXPECT_EQ(otwarte,
            (std::vector<std::tuple<int, qint32, bool>>{{0, zatwierdzony, false}, {2, podatek, false}}));
}

TEST_F(RegisterWindowTest, TheSmallToolbarRebuildsTheTreeWithNewGroups) {
  const qint32 nr = dodaj_przelew(0, 1);
  // Group 17 hangs under heading 9, the buffer, through prev_id. The rebuild reads the table
  // again, which takes the heading from seven children to eight.
  stan().baza_danych.exec(QStringLiteral(
      "INSERT INTO grupa_kartoteka (nr_id, nazwa, prev_id, poziom) VALUES (17, 'Pilne', 9, 1)"));
  rejestr().usunDrzewo->trigger();
  EXPECT_EQ(rejestr().groupTree->topLevelItem(0)->childCount(), 8);
  wybierz_grupe(17);
  EXPECT_EQ(lista(), Lista{nr});
}

TEST_F(RegisterWindowTest, TheTreeTakesAQuarterOfTheWidthBesideTheList) {
  RegisterWindow& r = rejestr();
  r.resize(1000, 600);
  const QRect drzewo = r.groupTree->geometry();
  const QRect lista = r.rowList->geometry();
  EXPECT_NEAR(drzewo.width(), 1000 / 4, 2);
  EXPECT_EQ(lista.top(), drzewo.top());
  EXPECT_GT(lista.left(), drzewo.right());
  // QRect::right() and bottom() give the last pixel inside, left + width - 1 and top + height - 1,
  // hence 999 and 599 for a window of 1000 by 600.
  EXPECT_NEAR(lista.right(), 999, 2);
  EXPECT_EQ(r.groupToolbar->geometry().width(), drzewo.width());
  EXPECT_LT(r.commandToolbar->geometry().bottom(), lista.top());
  EXPECT_LT(lista.bottom(), r.statusLine->geometry().top());
  EXPECT_EQ(r.statusLine->geometry().bottom(), 599);
}

// A group longer than a few pages, read by the list from its start, from
// its end and around every page boundary, gives the rows of the plain query
// in its order; so do the short groups beside it.
TEST_F(RegisterWindowTest, ALongGroupListsTheRowsOfThePlainQueryHoweverItIsScrolled) {
  {
    Transaction tx(stan().baza_danych);
    // Ages grow with nr_id up to 799 days and then start again at 0, so nr_id order is not date
    // order, and documents older than 700 days are in no group. Every ninth document, beginning
    // with the first, is a working copy.
    for (int i = 0; i < PagedRows::kDlugaCzesc + 700; ++i) dodaj_przelew(i % 800, i % 9 == 0 ? 1 : 0);
    tx.commit();
  }
  for (const int grupa : {8, 4, 2, 16}) {
    SCOPED_TRACE(testing::Message() << "group " << grupa);
    const GroupCriteria k = *kryteria_grupy(grupa);
    // The range gives the two dates of BETWEEN and the buffer flag is appended as the third value,
    // in the order of the question marks below.
    QVariantList wartosci = k.zakres(dzis()).wartosci();
    wartosci << bufor_sql(k.bufor);
    Lista wzor;
    QSqlQuery q = stan().baza_danych.exec(
        QStringLiteral("SELECT nr_id FROM kartoteka WHERE data BETWEEN ? AND ? AND bufor = ? ORDER BY nr_id"),
        wartosci);
    while (q.next()) wzor.push_back(q.value(0).toInt());
    // With no rows to compare, the checks below would pass without checking anything.
    ASSERT_FALSE(wzor.empty());

    wybierz_grupe(grupa);
    const QAbstractItemModel* m = rejestr().rowList->model();
    const int nr = m->columnCount() - 1;
    ASSERT_EQ(m->rowCount(), static_cast<int>(wzor.size()));
    std::vector<int> kolejnosc;
    // Rows are read from the last to the first, then around each page boundary s in the order s, s
    // - 1, last row, first row, s + 1, which jumps to distant pages right after touching two
    // neighbouring ones.
    for (int r = m->rowCount() - 1; r >= 0; --r) kolejnosc.push_back(r);
    for (int s = PagedRows::kWierszyStrony; s < m->rowCount(); s += PagedRows::kWierszyStrony) {
      kolejnosc.insert(kolejnosc.end(), {s, s - 1, m->rowCount() - 1, 0, s + 1});
    }
    for (int r : kolejnosc) {
      if (r >= m->rowCount()) continue;
      ASSERT_EQ(m->index(r, nr).data().toInt(), wzor[static_cast<size_t>(r)]) << "row " << r;
    }
    EXPECT_EQ(lista(), wzor);
  }
}

// Several documents selected in the register go to one bank file; each is
// marked with the date of its export.
TEST_F(RegisterWindowTest, SelectedDocumentsGoToABankFile) {
  QList<qint32> nr;
  for (const char* kwota : {"12,34", "56,78", "1,00"}) {
    nr << stan()
              .baza_danych
              .exec(QStringLiteral(
                        "INSERT INTO kartoteka (data, kwota, my_nazwa, my_lk, my_bank, my_konto, "
                        "dost_nazwa, dost_lk, dost_bank, dost_konto, tytulem, bufor, id_my) "
                        "VALUES (?, ?, 'Firma', '60', '10201026', '0000042270201111', 'Odbiorca', '46', "
                        "'11402004', '0000350200000001', 'Faktura', 0, 1)"),
                    {data_sql(dzis()), QString::fromLatin1(kwota)})
              .lastInsertId()
              .toInt();
  }
  wybierz_grupe(2);
  ASSERT_EQ(lista().size(), 3u);
  RegisterWindow& r = rejestr();
  QItemSelectionModel* wybor = r.rowList->selectionModel();
  wybor->clearSelection();
  for (int w = 0; w < 3; ++w) {
    // Compared by number, so the test does not rest on the order in which the rows are listed.
    if (lista()[w] == nr[2]) continue;
    wybor->select(r.rowList->model()->index(w, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  const QString plik = folder() + QStringLiteral("/rejestr.pli");
  // The export dialog is modal and holds trigger() until it closes. The timer is therefore set
  // first and fires inside the dialog's own event loop, where it types the path and presses the
  // save button.
  QTimer::singleShot(0, [&] {
    auto* okno = qobject_cast<BankExportDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(okno, nullptr);
    okno->findChild<QLineEdit*>(QStringLiteral("plik"))->setText(plik);
    okno->findChild<QPushButton*>(QStringLiteral("zapisz"))->click();
  });
  r.eksport->trigger();

  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Each document is one line ending in a newline, so two of them split into three parts, the last
  // one empty.
  const QList<QByteArray> linie = f.readAll().split('\n');
  EXPECT_EQ(linie.size(), 3) << "two lines and the end";
  EXPECT_EQ(data_eksportu(stan().baza_danych, {DocumentKind::Transfer, nr[0]}), dzis());
  EXPECT_EQ(data_eksportu(stan().baza_danych, {DocumentKind::Transfer, nr[1]}), dzis());
  EXPECT_FALSE(data_eksportu(stan().baza_danych, {DocumentKind::Transfer, nr[2]}).isValid());
}

}  // namespace
