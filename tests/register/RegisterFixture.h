#pragma once

#include <QDate>
#include <QTreeWidget>
#include <memory>
#include <vector>

#include "widgets/RowListView.h"
#include "register/RegisterWindow.h"
#include "tests/support/ProgramFolderFixture.h"

// A program folder with the register open on a start day of today, and
// documents stored straight into the tables.
class RegisterTest : public ProgramFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  QDate dzis() const { return QDate::currentDate(); }
  qint32 dodaj_przelew(int dni_temu, int bufor, const QString& nazwa = QStringLiteral("Odbiorca"));
  qint32 dodaj_zus(int dni_temu, int bufor, const QString& celkontozus);
  qint32 dodaj_podatek(int dni_temu, int bufor, const QString& zobowiazanie);

  // The register window, opened once per test.
  RegisterWindow& rejestr();
  void wybierz_rodzaj(int rodzaj);
  void wybierz_grupe(int grupa);
  // The nr_id of every listed row, and the text of a column of a row.
  std::vector<qint32> lista() const;
  QString komorka(int wiersz, int kolumna) const;
  void zaznacz(int wiersz);

  std::unique_ptr<RegisterWindow> okno_;
};
