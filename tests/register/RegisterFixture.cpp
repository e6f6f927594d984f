/*
 * Stores documents with plain inserts and works the register window through its own widgets, so
 * tests see what its list shows. The window is created by the first call to rejestr(), which both
 * choosing methods go through. lista(), komorka() and zaznacz() use okno_ directly and need such a
 * call before them.
 */
#include "tests/register/RegisterFixture.h"

#include <QComboBox>
#include <QSqlQuery>

#include "storage/AppState.h"
#include "widgets/ScreenRegistry.h"
#include "storage/SqlText.h"
#include "printing/AfterPrint.h"
#include "register/AfterPrintMark.h"

void RegisterTest::SetUp() {
  ProgramFolderTest::SetUp();
  // Documents are dated back from dzis(), so the start day has to be the same day.
  stan().data_startu = dzis();
}

void RegisterTest::TearDown() {
  // The window goes first; left to the fixture's destructor, it would outlive everything cleared
  // below.
  okno_.reset();
  porzuc_usun_po_wydruku();
  wyczysc_po_wydruku_dokumentu();
  ekrany::wyczysc();
  ProgramFolderTest::TearDown();
}

// dni_temu counts back from today, so 0 is today. The amount is fixed: three such transfers add up
// to 30,00.
qint32 RegisterTest::dodaj_przelew(int dni_temu, int bufor, const QString& nazwa) {
  return stan()
      .baza_danych
      .exec(QStringLiteral("INSERT INTO kartoteka (data, kwota, dost_nazwa, tytulem, bufor, id_my) "
                           "VALUES (?, '10,00', ?, 'Faktura', ?, 1)"),
            {data_sql(dzis().addDays(-dni_temu)), nazwa, bufor})
      .lastInsertId()
      .toInt();
}

qint32 RegisterTest::dodaj_zus(int dni_temu, int bufor, const QString& celkontozus) {
  return stan()
      .baza_danych
      .exec(QStringLiteral("INSERT INTO kartotekazus (data, kwota, celkontozus, bufor, id_platnik) "
                           "VALUES (?, '20,00', ?, ?, 1)"),
            {data_sql(dzis().addDays(-dni_temu)), celkontozus, bufor})
      .lastInsertId()
      .toInt();
}

qint32 RegisterTest::dodaj_podatek(int dni_temu, int bufor, const QString& zobowiazanie) {
  return stan()
      .baza_danych
      .exec(QStringLiteral("INSERT INTO kartotekaskarbowy (data, kwota, identyfikacjazobowiazania, bufor, "
                           "id_platnik) VALUES (?, '30,00', ?, ?, 1)"),
            {data_sql(dzis().addDays(-dni_temu)), zobowiazanie, bufor})
      .lastInsertId()
      .toInt();
}

RegisterWindow& RegisterTest::rejestr() {
  if (!okno_) {
    okno_ = std::make_unique<RegisterWindow>();
    okno_->show();
  }
  return *okno_;
}

void RegisterTest::wybierz_rodzaj(int rodzaj) { rejestr().kindBox->setCurrentIndex(rodzaj); }

// Group 10 is found by the key "10ID" in its item's data. An unknown group fails the test without
// stopping it, and the earlier selection stays.
void RegisterTest::wybierz_grupe(int grupa) {
  QTreeWidget* drzewo = rejestr().groupTree;
  for (QTreeWidgetItemIterator it(drzewo); *it; ++it) {
    if ((*it)->data(0, Qt::UserRole).toString() == QStringLiteral("%1ID").arg(grupa)) {
      drzewo->setCurrentItem(*it);
      return;
    }
  }
  ADD_FAILURE() << "no group " << grupa;
}

std::vector<qint32> RegisterTest::lista() const {
  const QAbstractItemModel* m = okno_->rowList->model();
  std::vector<qint32> nr;
  // The document's number is read from the last column, whatever the column count.
  for (int r = 0; r < m->rowCount(); ++r) nr.push_back(m->index(r, m->columnCount() - 1).data().toInt());
  return nr;
}

QString RegisterTest::komorka(int wiersz, int kolumna) const {
  return okno_->rowList->model()->index(wiersz, kolumna).data().toString();
}

void RegisterTest::zaznacz(int wiersz) {
  okno_->rowList->setCurrentIndex(okno_->rowList->model()->index(wiersz, 0));
}
