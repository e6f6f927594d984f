/*
 * Checks the storage layer against real databases: the kind check, per-name counters, nested
 * transactions, bound and prepared statements, text quoting, and the routines that bring an older
 * database up to date. TEST_P cases run once per engine on the connection in stan().baza_danych,
 * while the TEST_F cases here work on files in a program folder. The upgrade tests mostly go
 * backwards first, dropping columns, indexes or tables, then run the upgrade and read the schema
 * and rows back. Many of them end by looking at msgs.shown, because a failing upgrade shows a
 * message there and start-up goes on.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "storage/DatabaseMark.h"
#include "storage/PreparedStatement.h"
#include "storage/ReportTables.h"
#include "storage/SqlText.h"
#include "app/Vertabel.h"
#include "tests/support/EngineFixture.h"

namespace {

// The tests of this fixture run on a database file and on the server.
using DatabaseTest = EngineTest;
FORMULANT_ON_BOTH_ENGINES(DatabaseTest);

TEST_P(DatabaseTest, InstalledDatabasePassesTheKindCheck) {
  EXPECT_TRUE(sprawdz_znak_bazy(stan().baza_danych));
}

// Opens a copy of the installed database changed by `change`, or a file
// with the given bytes, and runs the kind check; the file must stay as it was.
class KindCheckTest : public ProgramFolderTest {
 protected:
  // The hash is taken before the open and again after the close, so a write made at any step in
  // between shows up. The result joins two outcomes: false means either that the open failed or
  // that the opened database did not pass, and callers cannot tell which.
  bool checkFile(const QString& path) {
    const QByteArray before = file_hash(path);
    Database db(QStringLiteral("sprawdzana"));
    // Set before the open and kept short, so that the locked-file case gives up soon instead of
    // waiting for the other writer.
    db.setBusyTimeout(200);
    bool ok = db.open(path) && sprawdz_znak_bazy(db);
    db.close();
    EXPECT_EQ(file_hash(path), before) << "the kind check wrote to the file";
    return ok;
  }
  // Each call starts from a fresh copy at the same path, so changes from earlier calls do not add
  // up, but a path returned earlier now names the new copy. An empty `sql` gives an unchanged
  // copy. The local connection is destroyed on return, before the caller opens the path.
  QString copyWith(const QString& sql) {
    const QString copy = folder() + QStringLiteral("/kopia.mdb");
    // QFile::copy does not overwrite, so without this the second copy in a test would fail.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(databaseFile(), copy));
    Database db(QStringLiteral("zmiana"));
    EXPECT_TRUE(db.open(copy));
    if (!sql.isEmpty()) db.exec(sql);
    return copy;
  }
  // Writes the bytes as they are, without going through the database engine. The QFile destructor
  // flushes and closes the file on return, so the caller finds it complete.
  QString fileWith(const QByteArray& bytes) {
    const QString path = folder() + QStringLiteral("/inny.mdb");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
};

TEST_F(KindCheckTest, RejectsForeignOrDamagedDatabases) {
  // The unchanged copy has to pass first; otherwise the rejections below could come from the
  // copying and not from the change made.
  EXPECT_TRUE(checkFile(copyWith({})));
  EXPECT_FALSE(checkFile(copyWith(QStringLiteral("UPDATE \"123\" SET \"123\" = 12"))));
  EXPECT_FALSE(checkFile(copyWith(QStringLiteral("UPDATE \"123\" SET \"123\" = NULL"))));
  EXPECT_FALSE(checkFile(copyWith(QStringLiteral("DELETE FROM \"123\""))));
  EXPECT_FALSE(checkFile(copyWith(QStringLiteral("DROP TABLE \"123\""))));
  // SQLite opens a file of zero length as a valid empty database, so a successful open proves
  // nothing and the check itself has to refuse it.
  EXPECT_FALSE(checkFile(fileWith({})));
  EXPECT_FALSE(checkFile(fileWith("Standard Jet DB\0 to nie jest baza SQLite")));
  EXPECT_FALSE(checkFile(folder() + QStringLiteral("/brak.mdb")));
  // SQLite by default creates a file that is not there. Opening a wrong path must not leave an
  // empty database behind.
  EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/brak.mdb")));
}

// The same copy is refused while the other connection holds its exclusive transaction and accepted
// after the rollback, so the lock alone decides the result.
TEST_F(KindCheckTest, RejectsADatabaseLockedByAnotherWriter) {
  const QString copy = copyWith({});
  Database other(QStringLiteral("inny_program"));
  ASSERT_TRUE(other.open(copy));
  other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
  other.exec(QStringLiteral("INSERT INTO waluty (symbol) VALUES ('XXX')"));
  EXPECT_FALSE(checkFile(copy));
  other.exec(QStringLiteral("ROLLBACK"));
  EXPECT_TRUE(checkFile(copy));
}

TEST_F(KindCheckTest, RejectsAReadOnlyFile) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  const QString copy = copyWith({});
  // The owner can still read the file, so the refusal shows that a database which can only be read
  // is not accepted.
  QFile::setPermissions(copy, QFileDevice::ReadOwner);
  EXPECT_FALSE(checkFile(copy));
}

// tb_licznik keeps the number to be handed out next, not the last one given: after 1, 2 and 3 the
// stored value is 4. A name not seen before starts at 1, independently of the other names.
TEST_P(DatabaseTest, CounterHandsOutNumbersPerName) {
  Database& db = stan().baza_danych;
  EXPECT_EQ(nastepny_numer(db, QStringLiteral("tb_aukcje")), 1);
  EXPECT_EQ(nastepny_numer(db, QStringLiteral("tb_aukcje")), 2);
  EXPECT_EQ(nastepny_numer(db, QStringLiteral("tb_aukcje")), 3);
  EXPECT_EQ(nastepny_numer(db, QStringLiteral("inny")), 1);
  QSqlQuery q = db.exec(QStringLiteral("SELECT tb_nr FROM tb_licznik WHERE tb_nazwa = 'tb_aukcje'"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 4);
  // A name with a quote is a value like any other.
  EXPECT_EQ(nastepny_numer(db, QStringLiteral("o'brien")), 1);
  EXPECT_EQ(nastepny_numer(db, QStringLiteral("o'brien")), 2);
}

// Two connections take turns on one name, 20 times each. Position i of the list must hold i + 1,
// so the first gets 1, 3, 5 and the second 2, 4, 6, up to 40. A number remembered inside one
// connection would repeat or leave a gap here.
TEST_P(DatabaseTest, TwoProgramsNeverGetTheSameNumber) {
  Database second(QStringLiteral("drugi_program"));
  ASSERT_TRUE(openAnother(second));
  QList<long> numbers;
  for (int i = 0; i < 20; ++i) {
    numbers << nastepny_numer(stan().baza_danych, QStringLiteral("tb_aukcje"));
    numbers << nastepny_numer(second, QStringLiteral("tb_aukcje"));
  }
  for (int i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], i + 1);
}

using FileDatabaseTest = ProgramFolderTest;

TEST_F(FileDatabaseTest, CounterFailsCleanlyWhileAnotherProgramWrites) {
  Database other(QStringLiteral("inny_program"));
  ASSERT_TRUE(other.open(databaseFile()));
  // BEGIN IMMEDIATE takes SQLite's write lock at once, before anything is written, so the counter
  // on the other connection cannot store its next value.
  other.exec(QStringLiteral("BEGIN IMMEDIATE"));
  // The short wait is set before the connection is reopened, the same order as in checkFile.
  stan().baza_danych.setBusyTimeout(100);
  stan().baza_danych.close();
  ASSERT_TRUE(stan().baza_danych.open(databaseFile()));
  EXPECT_THROW(nastepny_numer(stan().baza_danych, QStringLiteral("x")), AppError);
  other.exec(QStringLiteral("ROLLBACK"));
  // Getting 1 here shows that the refused call used up no number.
  EXPECT_EQ(nastepny_numer(stan().baza_danych, QStringLiteral("x")), 1);
}

// The installed table holds 5 currencies. The first block adds SEK and NOK and then fails, so the
// count must still be 5; the second adds SEK alone and commits, which gives 6.
TEST_P(DatabaseTest, TransactionRollsBackUnlessCommitted) {
  Database& db = stan().baza_danych;
  auto count = [&] {
    QSqlQuery q = db.exec(QStringLiteral("SELECT count(*) FROM waluty"));
    q.next();
    return q.value(0).toInt();
  };
  try {
    Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO waluty (symbol) VALUES (?)"), {QStringLiteral("SEK")});
    {
      Transaction inner(db);
      db.exec(QStringLiteral("INSERT INTO waluty (symbol) VALUES (?)"), {QStringLiteral("NOK")});
      // Committing the inner transaction does not make NOK permanent. The outer one still decides,
      // and it is left without a commit.
      inner.commit();
    }
    // The missing table makes this throw, so the commit below is not reached and tx is destroyed
    // during unwinding. If nothing were thrown, both rows would stay and the count after the block
    // would be 7 instead of 5.
    db.exec(QStringLiteral("INSERT INTO brak_tabeli VALUES (1)"));
    tx.commit();
  } catch (const AppError& e) {
    EXPECT_TRUE(e.opis().contains(QStringLiteral("brak_tabeli")));
  }
  EXPECT_EQ(count(), 5);

  {
    Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO waluty (symbol) VALUES (?)"), {QStringLiteral("SEK")});
    tx.commit();
  }
  EXPECT_EQ(count(), 6);
}

// The dates sit on and just outside both limits: 5 and 31 March must be found, 4 March and 1 April
// must not.
TEST_P(DatabaseTest, DateRangeIncludesBothEnds) {
  Database& db = stan().baza_danych;
  for (const char* d : {"2009-03-04", "2009-03-05", "2009-03-20", "2009-03-31", "2009-04-01"}) {
    db.exec(QStringLiteral("INSERT INTO kartoteka (data, bufor) VALUES (?, 0)"), {QString::fromLatin1(d)});
  }
  const DateRange zakres{QDate(2009, 3, 5), QDate(2009, 3, 31)};
  // warunek() supplies the condition text and wartosci() the values bound to it. They belong
  // together: a placeholder added to one needs its value in the other, in the same order.
  QSqlQuery q = db.exec(QStringLiteral("SELECT data FROM kartoteka WHERE ") +
                            zakres.warunek(QStringLiteral("data")) + QStringLiteral(" ORDER BY data"),
                        zakres.wartosci());
  QStringList found;
  while (q.next()) found << q.value(0).toString();
  EXPECT_EQ(found, (QStringList{"2009-03-05", "2009-03-20", "2009-03-31"}));
}

// Long lists read straight from the engine: the same values bound and read
// as through exec, NULL as a null text, and the engine's error.
TEST_P(DatabaseTest, ForEachRowBindsAndReadsLikeExec) {
  Database& db = stan().baza_danych;
  db.exec(QStringLiteral("CREATE TABLE t (d DATE, n INTEGER, x TEXT)"));
  db.exec(
      QStringLiteral("INSERT INTO t VALUES ('2024-03-01', 7, 'Łódź'), ('2024-03-15', 8, NULL), "
                     "('2024-04-01', 9, 'Kraków')"));
  QStringList czytane;
  // The dates leave rows 7 and 8; row 9 is out by its date and by the last bound value. The
  // computed column gives 7 * 2.5 = 17.5 and 8 * 2.5 = 20, the second being the whole number on
  // which the engines differ in writing.
  db.forEachRow(
      QStringLiteral("SELECT d, n, x, n * 2.5 FROM t WHERE d BETWEEN ? AND ? AND n <> ? ORDER BY n"),
      {QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"), 9}, [&](const sqlengine::Row& r) {
        // The null test on the text is what tells a NULL column from an empty one, since both
        // would add nothing to the joined line.
        czytane << r.text(0) + QLatin1Char('|') + QString::number(r.number(1)) + QLatin1Char('|') +
                       (r.text(2).isNull() ? QStringLiteral("NULL") : r.text(2)) + QLatin1Char('|') +
                       r.text(3);
      });
  // A whole real number keeps its decimal point on a file only.
  EXPECT_EQ(czytane, (QStringList{QStringLiteral("2024-03-01|7|Łódź|17.5"),
                                  onServer() ? QStringLiteral("2024-03-15|8|NULL|20")
                                             : QStringLiteral("2024-03-15|8|NULL|20.0")}));
  try {
    db.forEachRow(QStringLiteral("SELECT * FROM brak"), {}, [](const sqlengine::Row&) {});
    ADD_FAILURE() << "no error for a missing table";
  } catch (const AppError& e) {
    // 1 is SQLite's general error code. The server numbers its errors differently, so there only
    // the text is checked.
    if (!onServer()) {
      EXPECT_EQ(e.numer(), 1);
    }
    EXPECT_TRUE(e.opis().contains(QStringLiteral("brak"))) << e.opis().toStdString();
  }
}

// A statement prepared once and run for many rows: each run writes the
// values bound last (an empty text as NULL), an INSERT gives its new key on
// both engines, and a refused row throws the engine's error and leaves the
// statement usable.
TEST_P(DatabaseTest, PreparedStatementRunsForManyRows) {
  // Both statements stay prepared side by side on one connection, and their runs share one
  // transaction until the commit. The values bound to t carry over from run to run, which the
  // expected rows at the end depend on.
  Database& db = stan().baza_danych;
  db.exec(QStringLiteral("CREATE TABLE t (x TEXT NOT NULL, n INTEGER, opis TEXT)"));
  {
    // The last argument names the key column whose new value run() returns; t below is prepared
    // without one.
    PreparedStatement wstaw(db,
                            QStringLiteral("INSERT INTO kartotekawplywy (data, tytulem, id_my, bufor) "
                                           "VALUES (?, ?, ?, 0)"),
                            QStringLiteral("nr_id"));
    PreparedStatement t(db, QStringLiteral("INSERT INTO t (x, n, opis) VALUES (?, ?, ?)"));
    Transaction tx(db);
    // Keys are only required to grow, not to be consecutive. Starting from 0 also requires the
    // first key to be positive.
    qint64 poprzedni = 0;
    for (int i = 0; i < 3; ++i) {
      const qint64 klucz = wstaw.bind(0, QStringLiteral("2024-03-0%1").arg(i + 1))
                               .bind(1, QStringLiteral("Łódź %1").arg(i))
                               .bind(2, i)
                               .run();
      EXPECT_GT(klucz, poprzedni);
      poprzedni = klucz;
    }
    t.bind(0, QStringLiteral("a")).bind(1, 7).bind(2, QString()).run();
    // Only the number is bound again. The third value stays NULL from the run before as well,
    // giving a|8|NULL.
    t.bind(1, 8).run();  // x stays "a"
    tx.commit();
    // Outside the transaction, which the server ends at a failed statement.
    EXPECT_THROW(t.bind(0, QString()).run(), AppError);
    // The number is not bound here: 8 is left from the last good run, which gives b|8|ż. It also
    // shows that the refused run in between did not clear the bindings.
    t.bind(0, QStringLiteral("b")).bind(2, QStringLiteral("ż")).run();
  }
  QStringList wiersze;
  // Sorting by x as well fixes the order of the two rows that share n = 8.
  db.forEachRow(QStringLiteral("SELECT x, n, opis FROM t ORDER BY n, x"), {}, [&](const sqlengine::Row& r) {
    wiersze << r.text(0) + QLatin1Char('|') + QString::number(r.number(1)) + QLatin1Char('|') +
                   (r.text(2).isNull() ? QStringLiteral("NULL") : r.text(2));
  });
  EXPECT_EQ(wiersze, (QStringList{"a|7|NULL", "a|8|NULL", "b|8|ż"}));
  // The third pass of the loop, i = 2, wrote the date 2024-03-03 and the text ending in 2, so this
  // finds exactly that row.
  QSqlQuery q = db.exec(QStringLiteral("SELECT tytulem FROM kartotekawplywy WHERE data = ?"),
                        {QStringLiteral("2024-03-03")});
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "Łódź 2");
}

TEST(SqlText, DatesAreWrittenAsQtWritesThemInIsoForm) {
  // The list covers a leap day, short years that need leading zeros, and cases Qt's ISO form does
  // not cover: year 10000, a negative year and the null date, for which Qt returns an empty text.
  // data_sql has to agree in all of them.
  for (const QDate& d : {QDate(2026, 12, 15), QDate(2024, 2, 29), QDate(1, 1, 1), QDate(999, 9, 9),
                         QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-5, 3, 1), QDate()}) {
    EXPECT_EQ(data_sql(d), d.toString(Qt::ISODate)) << d.toString().toStdString();
  }
  // A fixed text beside the comparison with Qt, showing the padded month and day that sorting and
  // comparing dates as text rely on.
  EXPECT_EQ(data_sql(QDate(2009, 3, 4)), "2009-03-04");
}

TEST(SqlText, QuoteDoublesInnerQuotes) {
  EXPECT_EQ(quote(QStringLiteral("O'Brien")), "'O''Brien'");
  // A null QString still gives a complete empty literal, so the statement built around it stays
  // valid SQL.
  EXPECT_EQ(quote(QString()), "''");
  // The result is a LIKE pattern for texts that begin with the given one. The percent sign,
  // underscore and backslash of the input each get a backslash before them, so they match
  // themselves; only the percent sign added at the end is a wildcard.
  EXPECT_EQ(wzorzec_poczatku(QStringLiteral("50%_a\\")), "50\\%\\_a\\\\%");
}

TEST_P(DatabaseTest, DropTableAndListing) {
  Database& db = stan().baza_danych;
  db.exec(QStringLiteral("CREATE TABLE rap12 (x TEXT)"));
  EXPECT_TRUE(db.tables().contains(QStringLiteral("rap12")));
  db.dropTable(QStringLiteral("rap12"));
  EXPECT_FALSE(db.tables().contains(QStringLiteral("rap12")));
  // Dropping a table that is no longer there is an error, while asking for the columns of an
  // unknown table only gives an empty list.
  EXPECT_THROW(db.dropTable(QStringLiteral("rap12")), AppError);
  EXPECT_TRUE(db.columns(QStringLiteral("brak")).isEmpty());
}

// The reports' working tables go at start: every table whose name begins
// with "rap", the letter case counting.
TEST_P(DatabaseTest, ReportTablesAreDroppedByTheirExactName) {
  Database& db = stan().baza_danych;
  // The names probe the rule from both sides: the bare prefix, a longer word that merely starts
  // with it, another letter case, and the prefix in the middle.
  for (const char* t : {"rap", "rap123", "raport", "Rap1", "xrap"}) {
    // The name is quoted so that Rap1 keeps its capital letter even on an engine that folds
    // unquoted names to lower case.
    db.exec(QStringLiteral("CREATE TABLE %1 (a INTEGER)").arg(sqlengine::quoteIdentifier(QLatin1String(t))));
  }
  usun_tabele_raportow(db);
  const QStringList tables = db.tables();
  for (const char* t : {"rap", "rap123", "raport"}) EXPECT_FALSE(tables.contains(QLatin1String(t))) << t;
  for (const char* t : {"Rap1", "xrap", "kartoteka"}) EXPECT_TRUE(tables.contains(QLatin1String(t))) << t;
}

// The upgrade adds the decision-number column where an old database lacks it.
class UpgradeTest : public EngineTest {
 protected:
  // The table name goes into the statement text because SQL placeholders stand for values, not for
  // identifiers.
  void dropColumn(const char* table) {
    stan().baza_danych.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN nrdecyzji").arg(QLatin1String(table)));
  }
  // Turns brak_kolumny round, for the nrdecyzji column only. That function also reports true when
  // the table itself is not found, so a false result here does not prove that the table exists.
  bool has(const char* table) {
    return !vertabel::brak_kolumny(stan().baza_danych, QString::fromLatin1(table),
                                   QStringLiteral("nrdecyzji"));
  }
};
FORMULANT_ON_BOTH_ENGINES(UpgradeTest);

TEST_P(UpgradeTest, UpToDateDatabaseIsLeftAlone) {
  const QByteArray before = file_hash(databaseFile());
  const QStringList columns = stan().baza_danych.columns(QStringLiteral("kartotekazus"));
  // Across these tests the result is true only where a missing column was added. False comes back
  // when there was nothing to do, when only indexes or key values were supplied, and also after an
  // error, so it must not be read as a failure or as proof that nothing was written.
  EXPECT_FALSE(vertabel::uaktualnij_tabele(stan().baza_danych));
  // For the database file this is stricter than comparing columns: not one byte may change when
  // the schema is already up to date.
  EXPECT_EQ(file_hash(databaseFile()), before);
  EXPECT_EQ(stan().baza_danych.columns(QStringLiteral("kartotekazus")), columns);
  EXPECT_TRUE(msgs.shown.empty());
}

// The document tables are looked up by date, own company and recipient
// through indexes; an older file gets them at start without reopening.
TEST_P(UpgradeTest, AddsTheMissingIndexesOfTheDocumentTables) {
  Database& db = stan().baza_danych;
  // The prefix filter keeps the program's own indexes and leaves out those an engine makes by
  // itself for keys.
  const auto indeksy = [&db] { return sqlengine::indexes(db.handle()).filter(QRegularExpression("^ix_")); };
  const QStringList nowe = indeksy();
  // The number is fixed, so an index with this prefix added to or removed from the schema needs a
  // change here too.
  EXPECT_EQ(nowe.size(), 17);
  for (const QString& n : nowe) db.exec(QStringLiteral("DROP INDEX ") + n);
  ASSERT_TRUE(indeksy().isEmpty());
  EXPECT_FALSE(vertabel::uaktualnij_tabele(db));
  // The lists are compared by name; the query plans below check, for the file, that the rebuilt
  // indexes cover the right columns.
  EXPECT_EQ(indeksy(), nowe);
  // The server plans by its statistics; the file's plan shows the index.
  if (onServer()) return;

  // Each warunek is a whole SELECT with three placeholders, filled below by two dates and a
  // number, in that order. A new entry has to keep this shape.
  const struct {
    const char* warunek;
    const char* indeks;
  } zapytania[] = {
      {"SELECT nr_id FROM kartoteka WHERE data BETWEEN ? AND ? AND bufor = ?", "ix_kartoteka_bufor_data"},
      {"SELECT nr_id FROM kartoteka WHERE data BETWEEN ? AND ? AND id_kontrah = ?",
       "ix_kartoteka_id_kontrah"},
      {"SELECT nr_id FROM kartotekaskarbowy WHERE data BETWEEN ? AND ? AND id_us = ?",
       "ix_kartotekaskarbowy_id_us"},
      {"SELECT nr_id FROM kartotekazus WHERE data BETWEEN ? AND ? AND id_platnik = ?",
       "ix_kartotekazus_id_platnik"},
  };
  for (const auto& z : zapytania) {
    SCOPED_TRACE(z.warunek);
    // EXPLAIN QUERY PLAN describes how SQLite would run the statement without running it. The
    // fourth column of its result holds the readable text that names the index used.
    QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(z.warunek),
                             {QStringLiteral("2024-01-01"), QStringLiteral("2024-01-31"), 1});
    QString opis;
    while (plan.next()) opis += plan.value(3).toString();
    EXPECT_TRUE(opis.contains(QLatin1String(z.indeks))) << opis.toStdString();
  }
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_P(UpgradeTest, AnOwnCompanyTableWithoutTheNrsColumnGetsItAndKeepsEveryRow) {
  Database& db = stan().baza_danych;
  db.exec(QStringLiteral("ALTER TABLE my DROP COLUMN mnrs"));
  ASSERT_TRUE(vertabel::brak_kolumny(db, QStringLiteral("my"), QStringLiteral("mnrs")));
  // All three rows share one mnip, so only the name and the key order tell them apart when they
  // are read back.
  for (const char* nazwa : {"Firma A", "Firma B", "Firma C"}) {
    db.exec(QStringLiteral("INSERT INTO my (mnazwa, mnip) VALUES (?, '8567346215')"),
            {QString::fromUtf8(nazwa)});
  }
  EXPECT_TRUE(vertabel::uaktualnij_przy_starcie(db));
  // Stops the test here, since the SELECT that follows names the column.
  ASSERT_FALSE(vertabel::brak_kolumny(db, QStringLiteral("my"), QStringLiteral("mnrs")));
  QSqlQuery q = db.exec(QStringLiteral("SELECT mnazwa, mnip, mnrs FROM my ORDER BY id1"));
  QStringList wiersze;
  while (q.next()) {
    // Any value other than NULL is shown as a question mark, so a column filled with something by
    // the upgrade would fail the comparison.
    wiersze << q.value(0).toString() + "|" + q.value(1).toString() + "|" +
                   (q.value(2).isNull() ? "NULL" : "?");
  }
  EXPECT_EQ(wiersze,
            QStringList({"Firma A|8567346215|NULL", "Firma B|8567346215|NULL", "Firma C|8567346215|NULL"}));
  // The number has 26 digits, more than a 64-bit integer holds. It comes back whole only if the
  // column keeps it as text.
  db.exec(QStringLiteral("UPDATE my SET mnrs = ? WHERE mnazwa = 'Firma A'"),
          {QStringLiteral("87600000020000008567346215")});
  QSqlQuery nrs = db.exec(QStringLiteral("SELECT mnrs FROM my WHERE mnazwa = 'Firma A'"));
  ASSERT_TRUE(nrs.next());
  EXPECT_EQ(nrs.value(0).toString(), "87600000020000008567346215");
  EXPECT_TRUE(msgs.shown.empty());
  // Run again, nothing more to do.
  EXPECT_FALSE(vertabel::uaktualnij_tabele(db));
}

// A database made before the keys of the contractor list gets them, filled
// in from the texts of every row, with their indexes; a row written later
// without them (by an earlier release) gets them at the next start.
TEST_P(UpgradeTest, TheKeysOfTheContractorListAreAddedAndFilledIn) {
  Database& db = stan().baza_danych;
  for (const QString& t : {QStringLiteral("kontrach"), QStringLiteral("my")}) {
    // The indexes go first because SQLite refuses to drop a column that an index still uses.
    db.exec(QStringLiteral("DROP INDEX ix_%1_klucz_skrotu").arg(t));
    db.exec(QStringLiteral("DROP INDEX ix_%1_klucz_nazwy").arg(t));
    for (const QString& k : klucze_kontrahenta::kolumny(t)) {
      db.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(t, k));
    }
  }
  // Writes a row with its texts but without its keys, as a program that does not know the key
  // columns would. The columns of my carry the prefix m, so one pattern gives skrot for kontrach
  // and mskrot for my.
  const auto wstaw = [&db](const QString& t, const QVariantList& teksty) {
    const QString m = t == QLatin1String("my") ? QStringLiteral("m") : QString();
    db.exec(QStringLiteral("INSERT INTO %1 (%2skrot, %2nazwa, %2miejscowosc, %2nip) VALUES (?, ?, ?, ?)")
                .arg(t, m),
            teksty);
  };
  wstaw(QStringLiteral("kontrach"), {"ŁÓDŹ", "Łódź sp. z o.o.", "Łódź", "PL 856-734-62-15"});
  wstaw(QStringLiteral("kontrach"), {"abc", QVariant(), QVariant(), QVariant()});
  wstaw(QStringLiteral("my"), {"F", "Firma Żak", "Żary", "856 734 62 15"});

  EXPECT_TRUE(vertabel::uaktualnij_przy_starcie(db));
  // Gives one flat list with four entries per row in key order, so row n starts at position 4 * n.
  // A key never filled in shows as NULL and cannot be taken for an empty one.
  const auto klucze = [&db](const QString& t) {
    QStringList w;
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY id1")
                              .arg(klucze_kontrahenta::kolumny(t).join(QStringLiteral(", ")), t));
    while (q.next()) {
      for (int i = 0; i < 4; ++i) w << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
    }
    return w;
  };
  // The expected keys come from the same function the program uses, so this checks that they were
  // stored for the right row and column, not how they are formed.
  const auto oczekiwane = [](const QStringList& teksty) {
    QStringList w;
    for (const QVariant& v : klucze_kontrahenta::wartosci(teksty[0], teksty[1], teksty[2], teksty[3]))
      w << v.toString();
    return w;
  };
  // The second row was written with NULL texts but is expected to have the keys of empty texts, so
  // the upgrade has to fill in a value there and not leave NULL.
  EXPECT_EQ(
      klucze(QStringLiteral("kontrach")),
      oczekiwane({"ŁÓDŹ", "Łódź sp. z o.o.", "Łódź", "PL 856-734-62-15"}) + oczekiwane({"abc", "", "", ""}));
  EXPECT_EQ(klucze(QStringLiteral("my")), oczekiwane({"F", "Firma Żak", "Żary", "856 734 62 15"}));
  // One key is checked against a fixed text: the tax number 856 734 62 15 is stored without its
  // spaces.
  EXPECT_EQ(klucze(QStringLiteral("my")).last(), "8567346215");
  // Two indexes on each of the two tables.
  EXPECT_EQ(sqlengine::indexes(db.handle()).filter(QStringLiteral("_klucz_")).size(), 4);

  wstaw(QStringLiteral("kontrach"), {"STARY", "Stary", "", ""});
  // False, although the new row gets its keys in this call: no column had to be added.
  EXPECT_FALSE(vertabel::uaktualnij_tabele(db));
  // Skips the eight keys of the first two rows, leaving the four of the row just written.
  EXPECT_EQ(klucze(QStringLiteral("kontrach")).mid(8), oczekiwane({"STARY", "Stary", "", ""}));
  EXPECT_TRUE(msgs.shown.empty());
  if (onServer()) return;
  // Once every row has its keys, a further start must not write to the file at all. A fill that
  // touched complete rows again would change the hash.
  const QByteArray przed = file_hash(databaseFile());
  EXPECT_FALSE(vertabel::uaktualnij_tabele(db));
  EXPECT_EQ(file_hash(databaseFile()), przed);
}

TEST_P(UpgradeTest, ZusDocumentsAndTemplatesWithoutTheTitleColumnGetItAndKeepTheirRows) {
  Database& db = stan().baza_danych;
  for (const char* tabela : {"kartotekazus", "kartotekazuscykl"}) {
    db.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN tytul").arg(QLatin1String(tabela)));
    db.exec(
        QStringLiteral("INSERT INTO %1 (rachkontozus, kwota, bufor) VALUES ('83101010230000261395100000', "
                       "'10,00', 0)")
            .arg(QLatin1String(tabela)));
  }
  EXPECT_TRUE(vertabel::uaktualnij_przy_starcie(db));
  for (const char* tabela : {"kartotekazus", "kartotekazuscykl"}) {
    SCOPED_TRACE(tabela);
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT rachkontozus, kwota, tytul FROM %1").arg(QLatin1String(tabela)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "83101010230000261395100000");
    EXPECT_EQ(q.value(1).toString(), "10,00");
    EXPECT_TRUE(q.value(2).isNull());
    // Exactly one row per table: the upgrade neither loses the old row nor writes it twice.
    EXPECT_FALSE(q.next());
  }
  EXPECT_TRUE(msgs.shown.empty());
}

// Both tables are put back to the old form, so one start has to mend both. SQLite does not enforce
// a declared text length, so the row of 50 characters tests the column's size only on the server.
TEST_P(UpgradeTest, AddsBothMissingColumns) {
  dropColumn("kartotekazus");
  dropColumn("kartotekazuscykl");
  EXPECT_FALSE(has("kartotekazus"));
  vertabel::uaktualnij_przy_starcie(stan().baza_danych);
  // Start-up goes on with this same connection, so the upgrade must leave it open.
  EXPECT_TRUE(stan().baza_danych.isOpen());
  EXPECT_TRUE(has("kartotekazus"));
  EXPECT_TRUE(has("kartotekazuscykl"));
  EXPECT_TRUE(vertabel::zezwol_na_puste(stan().baza_danych, QStringLiteral("kartotekazus"),
                                        QStringLiteral("nrdecyzji")));
  // The new column takes empty texts and 50 characters.
  stan().baza_danych.exec(QStringLiteral("INSERT INTO kartotekazus (nrdecyzji, bufor) VALUES (?, 1)"),
                          {QString(50, QLatin1Char('d'))});
  stan().baza_danych.exec(QStringLiteral("INSERT INTO kartotekazus (nrdecyzji, bufor) VALUES ('', 1)"));
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_P(UpgradeTest, AddsTheBankExportColumns) {
  Database& db = stan().baza_danych;
  // One list drives both the dropping and the checking, so a column added here is covered by both
  // loops.
  const QList<QPair<QString, QString>> kolumny = {
      {QStringLiteral("kartoteka"), QStringLiteral("mpp_vat")},
      {QStringLiteral("kartoteka"), QStringLiteral("mpp_nip")},
      {QStringLiteral("kartoteka"), QStringLiteral("mpp_faktura")},
      {QStringLiteral("kartoteka"), QStringLiteral("eksport")},
      {QStringLiteral("kartotekazus"), QStringLiteral("eksport")},
      {QStringLiteral("kartotekaskarbowy"), QStringLiteral("eksport")}};
  for (const auto& [tabela, kolumna] : kolumny) {
    db.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(tabela, kolumna));
  }
  EXPECT_TRUE(vertabel::uaktualnij_przy_starcie(db));
  for (const auto& [tabela, kolumna] : kolumny) {
    EXPECT_FALSE(vertabel::brak_kolumny(db, tabela, kolumna))
        << tabela.toStdString() << "." << kolumna.toStdString();
  }
  // Writing a text and a date shows that the new columns can be used, beyond merely being listed.
  db.exec(QStringLiteral("INSERT INTO kartoteka (mpp_vat, eksport, bufor) VALUES (?, ?, 0)"),
          {QStringLiteral("23,00"), QDate(2026, 12, 15)});
  EXPECT_FALSE(vertabel::uaktualnij_tabele(db));
  EXPECT_TRUE(msgs.shown.empty());
}

// A database made before the statement import gets the table of imported
// movements and the paid date of the documents, and keeps its rows.
TEST_P(UpgradeTest, AddsTheStatementImportTableAndThePaidDates) {
  Database& db = stan().baza_danych;
  // Written before the schema is taken back, so this row plays the part of old data that has to
  // survive.
  db.exec(QStringLiteral("INSERT INTO kartoteka (kwota, bufor) VALUES ('12,50', 0)"));
  db.exec(QStringLiteral("DROP TABLE wyciag_operacje"));
  for (const char* t : {"kartoteka", "kartotekazus", "kartotekaskarbowy"}) {
    db.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN zaplacono").arg(QLatin1String(t)));
  }
  EXPECT_TRUE(vertabel::uaktualnij_przy_starcie(db));
  for (const char* t : {"kartoteka", "kartotekazus", "kartotekaskarbowy"}) {
    EXPECT_FALSE(vertabel::brak_kolumny(db, QLatin1String(t), QStringLiteral("zaplacono"))) << t;
  }
  // Counts the columns of the recreated table, so a column added to its definition has to be
  // counted here as well.
  EXPECT_EQ(db.columns(QStringLiteral("wyciag_operacje")).size(), 7);
  QSqlQuery q = db.exec(QStringLiteral("SELECT kwota, zaplacono FROM kartoteka"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "12,50");
  // Documents from before the upgrade have no paid date, and none may be made up for them.
  EXPECT_TRUE(q.value(1).isNull());
  EXPECT_FALSE(vertabel::uaktualnij_tabele(db));
  EXPECT_TRUE(msgs.shown.empty());
}

// The first call reports the added column and the second finds nothing left to do, so the routine
// can run at each start.
TEST_P(UpgradeTest, AddsTheOneMissingColumn) {
  dropColumn("kartotekazus");
  EXPECT_TRUE(vertabel::uaktualnij_tabele(stan().baza_danych));
  EXPECT_TRUE(has("kartotekazus"));
  EXPECT_FALSE(vertabel::uaktualnij_tabele(stan().baza_danych));
}

TEST_P(UpgradeTest, MissingTableShowsTheErrorAndStartUpGoesOn) {
  // The table is gone altogether, which the upgrade cannot mend by adding a column. The other
  // table loses its column too, to show how far the routine gets.
  stan().baza_danych.exec(QStringLiteral("DROP TABLE kartotekazuscykl"));
  dropColumn("kartotekazus");
  EXPECT_FALSE(vertabel::uaktualnij_tabele(stan().baza_danych));
  // Stops here when the count is wrong, because the next lines read the first message.
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.startsWith(QStringLiteral("wystąpił następujący błąd: Numer: ")));
  EXPECT_TRUE(msgs.shown[0].text.endsWith(QStringLiteral("; Klasa: vertabel;Funkcja:uaktualnij_tabele")));
  // The failing first statement ends the routine: the second table stays old.
  EXPECT_FALSE(has("kartotekazus"));
}

TEST_P(UpgradeTest, ColumnLookupComparesTableNamesExactly) {
  // SQLite itself would find the table under this spelling, but the lookup does not. An unknown
  // table gives the same answer as a missing column, so callers must pass the name exactly as the
  // schema has it.
  EXPECT_TRUE(vertabel::brak_kolumny(stan().baza_danych, QStringLiteral("KartotekaZus"),
                                     QStringLiteral("nrdecyzji")));
  EXPECT_TRUE(vertabel::brak_kolumny(stan().baza_danych, QStringLiteral("brak"), QStringLiteral("x")));
  EXPECT_FALSE(
      vertabel::brak_kolumny(stan().baza_danych, QStringLiteral("kartoteka"), QStringLiteral("kwota")));
}

}  // namespace
