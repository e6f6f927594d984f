/*
 * Decides whether a database file from an archive is one this program could have made, and throws
 * AppError with the reason if not. It opens the file read-only through the SQLite interface
 * itself, limits what its schema may do, and then checks the schema version, the catalogue, the
 * integrity and the kind mark, in that order. The catalogue is compared with that of a fresh
 * database made in memory by the program's own schema code, so a change to the schema changes what
 * is accepted here too.
 */
#include "archiver/ArchivedDatabaseCheck.h"

#include <sqlite3.h>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>

#include "domain/AppError.h"
#include "storage/Database.h"
#include "storage/Schema.h"

namespace {

// One entry of the engine's catalogue (sqlite_master).
struct Obiekt {
  // The four texts come from the columns type, name, tbl_name and sql. SQLite keeps no statement
  // for the indexes it makes itself for a constraint, so sql is then empty.
  QString typ;
  QString nazwa;
  QString tabela;
  QString sql;
};

AppError odrzuc(const QString& powod) {
  return AppError(-1, QStringLiteral("Baza danych w archiwum %1").arg(powod));
}

// The rows of a query, every value as text; throws AppError.
QList<QStringList> wiersze(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  // On failure SQLite leaves the statement null, so there is nothing to release before the throw.
  if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
    throw odrzuc(QStringLiteral("jest uszkodzona albo nie jest bazą danych (%1)")
                     .arg(QString::fromUtf8(sqlite3_errmsg(db))));
  }
  // Releases the statement on the normal way out and also when a failed step throws below.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> zwolnij(s, &sqlite3_finalize);
  QList<QStringList> out;
  int wynik;
  while ((wynik = sqlite3_step(s)) == SQLITE_ROW) {
    QStringList w;
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
      // SQLite gives a null pointer for NULL, which becomes a null QString.
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
      w << (t ? QString::fromUtf8(t) : QString());
    }
    out << w;
  }
  // The loop also ends on an error, for instance at a damaged page. Without this test the rows
  // read so far would pass for the whole answer.
  if (wynik != SQLITE_DONE) {
    throw odrzuc(QStringLiteral("jest uszkodzona albo nie jest bazą danych (%1)")
                     .arg(QString::fromUtf8(sqlite3_errmsg(db))));
  }
  return out;
}

QHash<QString, Obiekt> katalog(sqlite3* db) {
  QHash<QString, Obiekt> out;
  for (const QStringList& w : wiersze(db, "SELECT type, name, tbl_name, sql FROM sqlite_master")) {
    out.insert(w[1], {w[0], w[1], w[2], w[3]});
  }
  return out;
}

// What this program makes in a new database, read from one made in memory.
QHash<QString, Obiekt> wzor() {
  Database db(QStringLiteral("wzor_schematu"));
  QString blad;
  if (!db.openInMemory(&blad)) throw AppError(-1, blad);
  schema::create_tables(db);
  // The variant holds the sqlite3 pointer itself, so constData() points to that pointer. The
  // catalogue is copied into strings before db goes out of scope.
  const QVariant uchwyt = db.handle().driver()->handle();
  return katalog(*static_cast<sqlite3* const*>(uchwyt.constData()));
}

// The parts of a table's statement between its parentheses: the columns
// and the table's constraints.
std::optional<QStringList> czesci(const QString& sql, const QString& tabela) {
  // The statement must begin exactly as the program writes it. From "(a TEXT, b TEXT)" come the
  // parts "a TEXT" and "b TEXT"; any other beginning or ending gives none.
  const QString poczatek = QStringLiteral("CREATE TABLE %1 (").arg(sqlengine::quoteIdentifier(tabela));
  if (!sql.startsWith(poczatek) || !sql.endsWith(QLatin1Char(')'))) return std::nullopt;
  return sql.mid(poczatek.size(), sql.size() - poczatek.size() - 1).split(QStringLiteral(", "));
}

// The column a part defines (its first word, without the quotes around
// it), or none for a table constraint.
QString kolumna(const QString& czesc) {
  static const QStringList kWarunki{QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                    QStringLiteral("CHECK"), QStringLiteral("FOREIGN"),
                                    QStringLiteral("CONSTRAINT")};
  const QString t = czesc.trimmed();
  // The name runs to the closing quote and may hold blanks. A quoted name is taken as a column
  // even when it reads like a constraint word, since this comes before the test for those words.
  if (t.startsWith(QLatin1Char('"'))) return t.mid(1, t.indexOf(QLatin1Char('"'), 1) - 1);
  const QString slowo = t.section(QLatin1Char(' '), 0, 0);
  if (kWarunki.contains(slowo, Qt::CaseInsensitive)) return {};
  return slowo;
}

// A table of the archive against the program's: the same statement, or the
// program's parts in another order, less the columns later releases added.
void sprawdz_tabele(const Obiekt& t, const Obiekt& w) {
  // The usual case of an unchanged table; the comparison by parts is for tables that were
  // upgraded, because ADD COLUMN puts a new column after the older ones.
  if (t.sql == w.sql) return;
  const auto inna = [&] {
    return odrzuc(QStringLiteral("ma tabelę „%1” określoną inaczej, niż robi to program").arg(t.nazwa));
  };
  const std::optional<QStringList> jej = czesci(t.sql, t.nazwa);
  const std::optional<QStringList> wzorca = czesci(w.sql, w.nazwa);
  if (!jej || !wzorca) throw inna();
  const QSet<QString> wzorcowe(wzorca->begin(), wzorca->end());
  QSet<QString> obecne;
  for (const QString& c : *jej) {
    // A part must match the program's text exactly, type included, and counts once; a repeated
    // part falls through to the refusal below.
    if (wzorcowe.contains(c) && !obecne.contains(c)) {
      obecne.insert(c);
      continue;
    }
    const QString k = kolumna(c);
    // This only picks the message: a column unknown to the program is named, while a known one
    // defined differently gives the general text. Both are refused.
    const bool znana =
        std::any_of(wzorca->begin(), wzorca->end(), [&](const QString& z) { return kolumna(z) == k; });
    if (!k.isEmpty() && !znana) {
      throw odrzuc(
          QStringLiteral("ma w tabeli „%1” kolumnę „%2”, której program nie tworzy").arg(t.nazwa, k));
    }
    throw inna();
  }
  // A constraint is never left out; a column only when a later release added it.
  for (const QString& c : *wzorca) {
    // If the program makes a, b and c and the archive has a and c, the table passes only when b is
    // marked as added later.
    if (obecne.contains(c)) continue;
    const QString k = kolumna(c);
    if (k.isEmpty() || !schema::added_later(t.nazwa, k)) throw inna();
  }
}

void sprawdz_katalog(sqlite3* db) {
  // Two passes follow: the first refuses what the archive has beyond the pattern, the second the
  // tables it lacks. A missing index is not refused, and uaktualnij_tabele creates indexes at
  // start-up.
  const QHash<QString, Obiekt> wzorzec = wzor();
  const QHash<QString, Obiekt> obiekty = katalog(db);
  for (const Obiekt& o : obiekty) {
    if (o.typ == QLatin1String("trigger")) {
      throw odrzuc(
          QStringLiteral("zawiera wyzwalacz „%1” - program ich nie tworzy, a wyzwalacz mógłby zmieniać "
                         "zapisywane dane")
              .arg(o.nazwa));
    }
    if (o.typ == QLatin1String("view")) {
      throw odrzuc(QStringLiteral("zawiera widok „%1” - program nie tworzy widoków").arg(o.nazwa));
    }
    const auto w = wzorzec.constFind(o.nazwa);
    if (o.typ == QLatin1String("table")) {
      // The type is compared too, as a name of the pattern may belong to an index.
      if (w == wzorzec.constEnd() || w->typ != o.typ) {
        throw odrzuc(QStringLiteral("zawiera tabelę „%1”, której program nie tworzy").arg(o.nazwa));
      }
      sprawdz_tabele(o, *w);
    } else if (o.typ == QLatin1String("index")) {
      // An index must agree in its table and its whole statement, since unlike a table it has no
      // accepted variants.
      if (w == wzorzec.constEnd() || w->typ != o.typ || w->tabela != o.tabela || w->sql != o.sql) {
        throw odrzuc(QStringLiteral("zawiera indeks „%1”, którego program nie tworzy").arg(o.nazwa));
      }
    } else {
      throw odrzuc(
          QStringLiteral("zawiera obiekt „%1” (%2), którego program nie tworzy").arg(o.nazwa, o.typ));
    }
  }
  for (const Obiekt& w : wzorzec) {
    if (w.typ == QLatin1String("table") && !obiekty.contains(w.nazwa) && !schema::added_later(w.nazwa)) {
      throw odrzuc(
          QStringLiteral("nie ma tabeli „%1” - to nie jest baza danych programu Formulant").arg(w.nazwa));
    }
  }
}

}  // namespace

void check_archived_database(const QString& file) {
  sqlite3* polaczenie = nullptr;
  const int otwarta =
      sqlite3_open_v2(QFile::encodeName(file).constData(), &polaczenie, SQLITE_OPEN_READONLY, nullptr);
  // Taken over before the result is tested, because SQLite usually hands out a connection even
  // when opening fails, and that one must be closed too.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> zamknij(polaczenie, &sqlite3_close_v2);
  if (otwarta != SQLITE_OK) {
    throw odrzuc(
        QStringLiteral("nie daje się otworzyć (%1)").arg(QString::fromUtf8(sqlite3_errstr(otwarta))));
  }
  // Nothing in the file may run while it is read.
  sqlite3_db_config(polaczenie, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  // With the schema untrusted, SQLite refuses to run functions from it that are not marked as
  // harmless.
  sqlite3_db_config(polaczenie, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(polaczenie, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(polaczenie, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  // Makes SQLite check the cell sizes of a page as it is read, so damage shows up earlier.
  wiersze(polaczenie, "PRAGMA cell_size_check = ON");

  const int wersja = wiersze(polaczenie, "PRAGMA user_version").value(0).value(0).toInt();
  // Tested before the catalogue, so that a database of a newer release is reported as such and not
  // as one with unknown tables.
  if (wersja > schema::kWersjaSchematu) {
    throw odrzuc(
        QStringLiteral("została zapisana przez nowszą wersję programu (wersja schematu %1, ten program "
                       "zna najwyżej %2)")
            .arg(wersja)
            .arg(schema::kWersjaSchematu));
  }
  if (wersja < 0) throw odrzuc(QStringLiteral("ma nieznaną wersję schematu %1").arg(wersja));
  sprawdz_katalog(polaczenie);

  const QList<QStringList> spojnosc = wiersze(polaczenie, "PRAGMA integrity_check");
  // A sound database gives the single row "ok"; otherwise the rows describe the damage, and the
  // first of them goes into the message.
  if (spojnosc.size() != 1 || spojnosc[0].value(0) != QLatin1String("ok")) {
    throw odrzuc(
        QStringLiteral("jest uszkodzona (sprawdzenie spójności: %1)").arg(spojnosc.value(0).value(0)));
  }
  // Both quoted names are identifiers: the column 123 of the table 123. It must hold exactly one
  // row, so an empty table is refused as well as a different mark.
  const QList<QStringList> znak = wiersze(polaczenie, "SELECT \"123\" FROM \"123\"");
  if (znak.size() != 1 || znak[0].value(0).trimmed() != QString::number(schema::kZnakBazy)) {
    throw odrzuc(QStringLiteral("nie jest bazą danych programu Formulant (brak jej znaku)"));
  }
}
