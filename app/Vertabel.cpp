/*
 * Adds columns that an older database lacks and creates its indexes, judging by the columns it
 * finds. The start-up routine calls uaktualnij_tabele and, when that reports a changed column,
 * reopens the database before the column checks look at it again. Both column checks rest on
 * maKolumne, which compares names with their case.
 */
#include "app/Vertabel.h"

#include <QSqlQuery>

#include "domain/AppError.h"
#include "storage/Database.h"
#include "widgets/ErrorBox.h"
#include "storage/Schema.h"

namespace vertabel {

namespace {

bool maKolumne(const Database& db, const QString& tabela, const QString& kolumna) {
  if (!db.tables().contains(tabela, Qt::CaseSensitive)) return false;
  return db.columns(tabela).contains(kolumna, Qt::CaseSensitive);
}

}  // namespace

bool brak_kolumny(const Database& db, const QString& tabela, const QString& kolumna) {
  return !maKolumne(db, tabela, kolumna);
}

bool zezwol_na_puste(const Database& db, const QString& tabela, const QString& kolumna) {
  return maKolumne(db, tabela, kolumna);
}

bool uaktualnij_tabele(Database& db) {
  bool zmieniono = false;
  const auto dodaj = [&db](const QString& tabela, const QString& kolumna, sqlengine::ColumnType typ) {
    db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                .arg(sqlengine::quoteIdentifier(tabela), sqlengine::quoteIdentifier(kolumna),
                     sqlengine::typeName(typ, db.engine())));
  };
  try {
    // One statement tells that both have it (it cannot be prepared when one
    // has not).
    QSqlQuery obie(db.handle());
    // LIMIT 0 reads no rows, so success here costs one statement and spares the lookups below. On
    // failure both tables are asked separately, since the error does not tell which one lacks the
    // column.
    const bool sa =
        obie.exec(QStringLiteral("SELECT kartotekazuscykl.nrdecyzji, kartotekazus.nrdecyzji FROM "
                                 "kartotekazuscykl, kartotekazus LIMIT 0"));
    for (const QString& tabela : {QStringLiteral("kartotekazuscykl"), QStringLiteral("kartotekazus")}) {
      if (!sa && brak_kolumny(db, tabela, QStringLiteral("nrdecyzji"))) {
        dodaj(tabela, QStringLiteral("nrdecyzji"), sqlengine::ColumnType::Text50);
        zmieniono = true;
      }
    }
    if (schema::upgrade(db)) zmieniono = true;
    // Indexes change no column a query sees: the file need not be reopened.
    schema::create_indexes(db);
  } catch (const AppError& e) {
    // The error stops here and does not reach the caller. zmieniono keeps what was set before it,
    // so a column already added still leads to the reopening.
    pokaz_blad(e.opis(), e.numer(), QStringLiteral("vertabel"), QStringLiteral("uaktualnij_tabele"));
  }
  return zmieniono;
}

bool uaktualnij_przy_starcie(Database& db) {
  if (!uaktualnij_tabele(db)) return false;
  db.reopen();
  zezwol_na_puste(db, QStringLiteral("kartotekazuscykl"), QStringLiteral("nrdecyzji"));
  zezwol_na_puste(db, QStringLiteral("kartotekazus"), QStringLiteral("nrdecyzji"));
  return true;
}

}  // namespace vertabel
