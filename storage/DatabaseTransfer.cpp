/*
 * Moves a whole database from a file to a server or back and then points the ini file at the new
 * place. Both entry points open the source, check its mark, open the target and hand the two
 * connections to kopiuj_baze. That function copies table by table under one snapshot of the source
 * and one transaction of the target. Failures inside the copy travel as AppError, which the entry
 * points turn into *blad and false. The setting is written last, after the target has committed.
 */
#include "storage/DatabaseTransfer.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>

#include "domain/AppError.h"
#include "storage/ContractorSearchKeys.h"
#include "storage/Database.h"
#include "storage/DatabaseLock.h"
#include "storage/DatabaseMark.h"
#include "storage/IniFile.h"
#include "storage/Schema.h"

namespace przenoszenie {

namespace {

// Rows sent in one INSERT: fewer round trips to the server.
constexpr int kWierszyNaRaz = 200;

AppError blad_przeniesienia(const QString& opis) { return AppError(-1, opis); }

qint64 liczba_wierszy(Database& db, const QString& tabela) {
  QSqlQuery q = db.exec(QStringLiteral("SELECT count(*) FROM ") + sqlengine::quoteIdentifier(tabela));
  return q.next() ? q.value(0).toLongLong() : -1;
}

// A value as the target's column takes it: dates as ISO text; an empty
// text in a column of numbers or dates (a file takes anything) as NULL.
QVariant wartosc_dla(const QVariant& v, sqlengine::ColumnType typ) {
  // The type of the target column decides what blank text means: "  " becomes NULL for a number
  // column but stays "  " for a text one.
  if (v.isNull()) return QVariant();
  if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
  const bool tekstowa = typ == sqlengine::ColumnType::Text || typ == sqlengine::ColumnType::Text50 ||
                        typ == sqlengine::ColumnType::SortKey;
  if (!tekstowa && v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return QVariant();
  return v;
}

void kopiuj_tabele(Database& zrodlo, Database& cel, const schema::Table& t) {
  QStringList obecne;
  // Names are compared in lower case on both sides, because the two databases may spell the same
  // column with different case.
  for (const QString& c : zrodlo.columns(t.name)) obecne << c.toLower();
  if (obecne.isEmpty()) {
    throw blad_przeniesienia(QStringLiteral("W kopiowanej bazie brak tabeli %1").arg(t.name));
  }
  // The columns both have; a column an older database lacks stays empty.
  QStringList nazwy;
  QStringList nazwyZrodla;
  std::vector<sqlengine::ColumnType> typy;
  // The three lists grow together, so index i means the same column in the SELECT, in the INSERT
  // and in typy. Skipping a column in only one of them would shift values into the wrong columns.
  for (const schema::Column& c : t.columns) {
    if (!obecne.contains(c.name.toLower())) continue;
    nazwy << sqlengine::quoteIdentifier(sqlengine::columnName(c.name, cel.engine()));
    nazwyZrodla << sqlengine::quoteIdentifier(sqlengine::columnName(c.name, zrodlo.engine()));
    typy.push_back(c.type);
  }
  const QString tabela = sqlengine::quoteIdentifier(t.name);
  // One group of placeholders per row: three columns give "(?,?,?)", and wyslij repeats the group
  // for each waiting row.
  const QString wiersz = QLatin1Char('(') +
                         QStringList(nazwy.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                         QLatin1Char(')');
  const QString poczatek =
      QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tabela, nazwy.join(QLatin1Char(',')));

  QVariantList wartosci;
  int wierszy = 0;
  // Sends the waiting rows and empties the buffer. With 450 rows the loop sends 200 twice and the
  // call after it sends the last 50. The early return covers an empty table and an exact multiple
  // of 200, where an INSERT without any row would be invalid SQL.
  const auto wyslij = [&] {
    if (wierszy == 0) return;
    cel.exec(poczatek + QStringList(wierszy, wiersz).join(QLatin1Char(',')), wartosci);
    wartosci.clear();
    wierszy = 0;
  };
  QSqlQuery q =
      zrodlo.exec(QStringLiteral("SELECT %1 FROM %2").arg(nazwyZrodla.join(QLatin1Char(',')), tabela));
  while (q.next()) {
    // Values are appended row after row in column order, which is the order the placeholders are
    // bound in.
    for (int i = 0; i < nazwy.size(); ++i) wartosci << wartosc_dla(q.value(i), typy[static_cast<size_t>(i)]);
    if (++wierszy == kWierszyNaRaz) wyslij();
  }
  wyslij();
  // The rows arrived with their own key values, so the numbering is adjusted only after the last
  // batch, when the highest key is in the table.
  for (const schema::Column& c : t.columns) {
    if (c.type != sqlengine::ColumnType::Autonumber) continue;
    sqlengine::followAutonumber(cel.handle(), t.name, sqlengine::columnName(c.name, cel.engine()));
  }
}

}  // namespace

void kopiuj_baze(Database& zrodlo, Database& cel) {
  // Checked for all tables before anything starts, so a refused target has not been touched and
  // the source has no open snapshot to end.
  for (const schema::Table& t : schema::tables()) {
    if (cel.tables().contains(t.name, Qt::CaseSensitive)) {
      throw blad_przeniesienia(
          QStringLiteral("Baza docelowa nie jest pusta (ma już tabelę %1) - wskaż pustą bazę danych")
              .arg(t.name));
    }
  }
  // One snapshot of the source: its rows and their counts agree.
  zrodlo.exec(sqlengine::snapshotStatement(zrodlo.engine()));
  try {
    // Declared inside the try block, so on an exception it is destroyed before the catch body runs
    // and commit is not reached.
    Transaction tx(cel);
    schema::create_tables(cel);
    for (const schema::Table& t : schema::tables()) {
      kopiuj_tabele(zrodlo, cel, t);
      // A copy of a database made before the keys of the contractor list
      // gets them here: the server's start-up finds the columns there.
      const QString klucz = klucze_kontrahenta::kolumna(t.name, klucze_kontrahenta::Key::Name);
      // Only tables whose schema has the name key column are filled in; the others are skipped.
      if (std::any_of(t.columns.begin(), t.columns.end(),
                      [&klucz](const schema::Column& c) { return c.name == klucz; })) {
        klucze_kontrahenta::uzupelnij(cel, t.name);
      }
    }
    // Counted before the commit, while the source snapshot is still open: rows added to the source
    // by others meanwhile do not show up as a difference, and a real difference still undoes the
    // whole copy.
    for (const schema::Table& t : schema::tables()) {
      const qint64 ile = liczba_wierszy(zrodlo, t.name);
      const qint64 skopiowane = liczba_wierszy(cel, t.name);
      if (ile != skopiowane) {
        throw blad_przeniesienia(
            QStringLiteral(
                "Tabela %1: w bazie kopiowanej %2 wierszy, w kopii %3 - baza nie została przeniesiona")
                .arg(t.name)
                .arg(ile)
                .arg(skopiowane));
      }
    }
    tx.commit();
  } catch (const AppError&) {
    // Ends the snapshot on the failure path too; the copy only reads the source, so the rollback
    // discards no work there.
    zrodlo.exec(QStringLiteral("ROLLBACK"));
    throw;
  }
  zrodlo.exec(QStringLiteral("ROLLBACK"));
}

bool przenies_na_serwer(const QString& plik, const DatabaseServer& serwer, const QString& haslo,
                        const QString& ini, QString* blad) {
  // Declared before both connections, so it is destroyed after them and covers the copy as well as
  // the change of the setting.
  DatabaseFileLock blokada;
  if (blokada.zaloz(plik, DatabaseFileLock::Mode::Exclusive) == DatabaseFileLock::Result::Busy) {
    if (blad) {
      *blad = QStringLiteral(
                  "Baza danych %1 jest otwarta w innym programie - zamknij go przed przeniesieniem bazy")
                  .arg(plik);
    }
    return false;
  }
  Database zrodlo(QStringLiteral("przenoszona_baza"));
  // The file is already held by blokada, so this connection is told before opening not to use a
  // lock of its own.
  zrodlo.setUseLock(false);
  Database cel(QStringLiteral("serwer_docelowy"));
  if (!zrodlo.open(plik, blad)) return false;
  if (!sprawdz_znak_bazy(zrodlo)) {
    if (blad) *blad = QStringLiteral("Plik %1 nie jest bazą danych tego programu").arg(plik);
    return false;
  }
  if (!cel.openServer(serwer, haslo, blad)) return false;
  try {
    kopiuj_baze(zrodlo, cel);
  } catch (const AppError& e) {
    if (blad) *blad = e.opis();
    return false;
  }
  // Built afresh, so the ini file gets exactly the server that was just filled, including its
  // sslmode.
  DatabaseServerSettings u;
  u.rodzaj = DatabaseKind::Server;
  u.serwer = serwer;
  if (!zapisz_ustawienia_bazy(u, ini)) {
    if (blad) *blad = tekst_nieudanego_zapisu_ini(ini);
    return false;
  }
  return true;
}

bool przenies_do_pliku(const DatabaseServer& serwer, const QString& haslo, const QString& katalog,
                       const QString& ini, QString* blad) {
  const QString plik = QDir(katalog).filePath(QStringLiteral("przelewy.mdb"));
  // This check also protects the removal at the end: the file deleted there after a failed copy
  // can only be one that was not here at the start.
  if (QFileInfo::exists(plik)) {
    if (blad)
      *blad = QStringLiteral("W folderze %1 jest już plik przelewy.mdb - wskaż inny folder").arg(katalog);
    return false;
  }
  Database zrodlo(QStringLiteral("przenoszona_baza"));
  if (!zrodlo.openServer(serwer, haslo, blad)) return false;
  if (!sprawdz_znak_bazy(zrodlo)) {
    if (blad) *blad = QStringLiteral("Baza %1 nie jest bazą danych tego programu").arg(serwer.opis());
    return false;
  }
  // Kept outside the block below, which closes the target connection before the file is either put
  // into use or removed.
  bool gotowe = false;
  {
    Database cel(QStringLiteral("plik_docelowy"));
    if (!cel.create(plik, blad)) return false;
    try {
      kopiuj_baze(zrodlo, cel);
      gotowe = true;
    } catch (const AppError& e) {
      if (blad) *blad = e.opis();
    }
  }
  if (gotowe) {
    // Starts from the stored settings, so the server's address stays in the ini file and only the
    // kind changes. The folder is written first; if that fails, the kind is not touched.
    DatabaseServerSettings u = czytaj_ustawienia_bazy(ini);
    u.rodzaj = DatabaseKind::File;
    gotowe = zapisz_ini(QStringLiteral("sciezka_bazy"), QStringLiteral("baza"), katalog, ini) &&
             zapisz_ustawienia_bazy(u, ini);
    if (!gotowe && blad) *blad = tekst_nieudanego_zapisu_ini(ini);
  }
  // A half-made file is never left behind to be taken for the database.
  if (!gotowe) QFile::remove(plik);
  return gotowe;
}

}  // namespace przenoszenie
