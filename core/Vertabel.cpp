#include "core/Vertabel.h"

#include "core/AppError.h"
#include "core/Database.h"
#include "core/ErrorBox.h"
#include "core/Schema.h"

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
  try {
    if (brak_kolumny(db, QStringLiteral("kartotekazuscykl"), QStringLiteral("nrdecyzji"))) {
      db.exec(QStringLiteral("ALTER TABLE [kartotekazuscykl] ADD COLUMN [nrdecyzji] text(50)"));
      zmieniono = true;
    }
    if (brak_kolumny(db, QStringLiteral("kartotekazus"), QStringLiteral("nrdecyzji"))) {
      db.exec(QStringLiteral("ALTER TABLE [kartotekazus] ADD COLUMN [nrdecyzji] text(50) "));
      zmieniono = true;
    }
    if (schema::upgrade(db)) zmieniono = true;
    // Indexes change no column a query sees: the file need not be reopened.
    schema::create_indexes(db);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), QStringLiteral("vertabel"), QStringLiteral("uaktualnij_tabele"));
  }
  return zmieniono;
}

bool uaktualnij_przy_starcie(Database& db) {
  if (!uaktualnij_tabele(db)) return false;
  const QString plik = db.path();
  db.close();
  db.open(plik);
  zezwol_na_puste(db, QStringLiteral("kartotekazuscykl"), QStringLiteral("nrdecyzji"));
  zezwol_na_puste(db, QStringLiteral("kartotekazus"), QStringLiteral("nrdecyzji"));
  return true;
}

}  // namespace vertabel
