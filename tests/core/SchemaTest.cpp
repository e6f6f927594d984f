/*
 * Checks the database the program creates against names, types and rows written out by hand here,
 * so a slip in the creating code cannot hide in the expectation. The bodies are parameterised by
 * engine and ask onServer() wherever a file and the server rightly differ, as in type names or
 * letter case. All of them work on the connection in stan().baza_danych. The later tests change
 * that database on purpose: one empties tables to try the edges of whole numbers, another narrows
 * server columns and lets schema::upgrade() widen them again.
 */
#include <gtest/gtest.h>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/Schema.h"
#include "tests/support/EngineFixture.h"

namespace {

using SchemaTest = EngineTest;
FORMULANT_ON_BOTH_ENGINES(SchemaTest);

// The tables and columns of the database as the program's documents name
// them, written out independently of the code that creates them.
QStringList words(const char* s) { return QString::fromLatin1(s).split(QLatin1Char(' ')); }

// Shared by kartoteka, kartotekawplywy and kartotekacykl. words() splits at each single blank, so
// a piece of the literal that is continued has to end in exactly one: without it "dost_konto" and
// "dost_lk" would run together into one name, and with two an empty name would be expected.
const QStringList kBank = words(
    "nr_id data my_nazwa my_adres my_konto my_lk my_bank dost_nazwa dost_adres dost_konto "
    "dost_lk dost_bank tytulem tytulemcd kwota id_kontrah id_my bufor");
// Common to kartotekazus and its cykl table; only the first adds eksport and zaplacono. The order
// of the words does not matter, as both sides are sorted before they are compared.
const QStringList kZus = words(
    "nr_id data lkkontozus rachkontozus celkontozus nazwaplatnik nazwacdplatnik nipplatnik "
    "lkplatnik bankplatnik rachunekplatnik iduzup numeriduzup deklaracja1 deklaracja2 "
    "nrdeklaracji typwplaty symbol nrdecyzji kwota id_platnik bufor tytul");
// Stored documents (not templates) also keep their bank export date; stored
// transfers the split payment fields.
const QStringList kEksport = words("eksport");
// Added to kartoteka alone. kartotekawplywy and kartotekacykl are expected without these three,
// and finding them there would fail the test.
const QStringList kPodzielona = words("mpp_vat mpp_nip mpp_faktura");
const QStringList kSkarbowy = words(
    "nr_id data nazwaus nazwacdus uslk usbank usrachunek nazwaplatnik nazwacdplatnik lkplatnik "
    "bankplatnik rachunekplatnik iduzup typiduzup rokokresu typokresu nrokresu symbolformularza "
    "identyfikacjazobowiazania symbol kwota id_platnik id_us bufor");

// The comparison is exact in both directions: a table or column too many fails just as a missing
// one does. Whoever adds a column to the schema has to add its name here as well.
TEST_P(SchemaTest, HasEveryTableAndColumn) {
  const QMap<QString, QStringList> expected{
      {QStringLiteral("kartoteka"), kBank + kPodzielona + kEksport + words("zaplacono")},
      {QStringLiteral("kartotekawplywy"), kBank},
      {QStringLiteral("kartotekacykl"), kBank},
      {QStringLiteral("kartotekazus"), kZus + kEksport + words("zaplacono")},
      {QStringLiteral("kartotekazuscykl"), kZus},
      {QStringLiteral("kartotekaskarbowy"), kSkarbowy + kEksport + words("zaplacono")},
      {QStringLiteral("kartotekaskarbowycykl"), kSkarbowy},
      {QStringLiteral("kontrach"),
       words("id1 skrot nazwa ulica numerdomu numermieszk kod miejscowosc Lk nr_banku rachunek1 "
             "w_banku1 lk2 nr_banku2 rachunek2 w_banku2 nip regon pesel telefon1 telefon2 telefax "
             "email www imienazwiskoosoba1 telefonosoba1 emailosoba1 imienazwiskoosoba2 "
             "telefonosoba2 emailosoba2 notatki czypracownik klienturzad domyslnekonto "
             "klucz_skrotu klucz_nazwy klucz_miasta klucz_nip")},
      {QStringLiteral("my"),
       words("id1 mskrot mnazwa mulica mnumerdomu mnumermieszk mkod mmiejscowosc mlk mnr_banku "
             "mrachunek1 mw_banku1 mlk2 mnr_banku2 mrachunek2 mw_banku2 mnip mregon mpesel "
             "mtelefon1 mtelefon2 mtelefax memail mwww mimienazwiskoosoba1 mtelefonosoba1 "
             "memailosoba1 mimienazwiskoosoba2 mtelefonosoba2 memailosoba2 mnotatki "
             "mdomyslnekonto mdomyslnafirma mnrs mklucz_skrotu mklucz_nazwy mklucz_miasta mklucz_nip")},
      {QStringLiteral("waluty"), words("nr_id symbol nazwa")},
      {QStringLiteral("tb_aukcje"),
       words("aukcje_id aukcje_skrot aukcje_nr aukcje_tytul aukcje_opis aukcje_nick "
             "aukcje_kth_nazwa aukcje_kth_nazwa1 aukcje_kth_nazwisko aukcje_kth_adres "
             "aukcje_kth_kodp aukcje_kth_miejscowosc aukcje_kth_telefon aukcje_kth_email "
             "aukcje_kth_www aukcje_kth_konto_lk aukcje_kth_konto_bank aukcje_kth_konto_konto "
             "aukcje_gadu_gadu aukcje_tlen aukcje_spik aukcje_icq aukcje_notka "
             "aukcje_strona_aukcji aukcje_kwota")},
      {QStringLiteral("grupa_kartoteka"), words("nr_id nazwa prev_id poziom")},
      {QStringLiteral("tb_licznik"), words("tb_nazwa tb_nr")},
      {QStringLiteral("123"), words("123")},
      {QStringLiteral("wyciag_operacje"), words("klucz rachunek data kwota referencja tabela nr_id")},
  };
  Database& db = stan().baza_danych;
  QStringList tables = db.tables();
  tables.sort();
  QStringList names = expected.keys();
  names.sort();
  // EXPECT rather than ASSERT, so the loop below still runs and a single run reports each table
  // that differs.
  EXPECT_EQ(tables, names);
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    QStringList have = db.columns(it.key());
    QStringList want = it.value();
    // The server keeps the names in lower case.
    if (onServer()) want = want.join(QLatin1Char(' ')).toLower().split(QLatin1Char(' '));
    // Sorted only after the names were put in lower case. Capitals sort before small letters, so
    // "Lk" would stand ahead of "czypracownik" while "lk" stands behind it, and equal sets of
    // names would come out in different orders.
    have.sort();
    want.sort();
    EXPECT_EQ(have, want) << it.key().toStdString();
  }
}

// Reads the types from each engine's own catalogue. SQLite gives back the type as it was declared,
// length included, hence VARCHAR(50); data_type on the server is the bare type name, "character
// varying", without the length.
TEST_P(SchemaTest, ColumnTypesFollowTheKinds) {
  QSqlQuery q(stan().baza_danych.handle());
  auto type = [&](const char* table, const char* column) {
    q.prepare(onServer() ? QStringLiteral("SELECT data_type FROM information_schema.columns "
                                          "WHERE table_schema = current_schema() AND table_name = ? "
                                          "AND column_name = ?")
                         : QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?"));
    // Both statements take the table first and the column second, so one pair of bindings serves
    // either engine.
    q.addBindValue(QString::fromLatin1(table));
    q.addBindValue(QString::fromLatin1(column));
    q.exec();
    // A column that does not exist gives no row and so an empty text, which equals none of the
    // expected types: the check fails instead of passing unnoticed.
    return q.next() ? q.value(0).toString() : QString();
  };
  // On the server TINYINT, SMALLINT, INTEGER and CURRENCY all become bigint; the file keeps the
  // different names. kwota in kartoteka is text on both engines, while aukcje_kwota is a number.
  const struct {
    const char* table;
    const char* column;
    const char* file;
    const char* server;
  } kinds[] = {
      {"kartoteka", "data", "DATE", "date"},
      {"kartoteka", "bufor", "TINYINT", "bigint"},
      {"kartotekazus", "bufor", "SMALLINT", "bigint"},
      {"kartotekazus", "nrdecyzji", "VARCHAR(50)", "character varying"},
      {"kartoteka", "id_kontrah", "INTEGER", "bigint"},
      {"kartoteka", "kwota", "TEXT", "text"},
      {"kartotekaskarbowy", "zaplacono", "DATE", "date"},
      {"tb_aukcje", "aukcje_kwota", "CURRENCY", "bigint"},
      {"my", "mdomyslnafirma", "SMALLINT", "bigint"},
      {"kontrach", "klucz_nazwy", "TEXT", "text"},
      {"my", "mklucz_skrotu", "TEXT", "text"},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(type(k.table, k.column), QLatin1String(onServer() ? k.server : k.file))
        << k.table << '.' << k.column;
  }
  // The server compares the sort keys byte by byte, whatever the locale of
  // the database.
  if (onServer()) {
    // PostgreSQL reports a null collation_name for a column that just follows the database's
    // default, so "C" is seen only when the column itself was declared with it.
    QSqlQuery c = stan().baza_danych.exec(
        QStringLiteral("SELECT collation_name FROM information_schema.columns WHERE table_schema = "
                       "current_schema() AND table_name = 'kontrach' AND column_name = 'klucz_skrotu'"));
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toString(), "C");
  }

  // Autonumber keys are handed out by the database.
  const qint64 nowy =
      stan().baza_danych.insert(QStringLiteral("INSERT INTO waluty (symbol, nazwa) VALUES ('SEK', 'korona')"),
                                {}, QStringLiteral("nr_id"));
  // Five currencies are shipped with the numbers 1 to 5, so the next is 6. A counter that had not
  // moved past the shipped rows would give a number already in use.
  EXPECT_EQ(nowy, 6);
  // Asks the table itself, so that the number insert() returned is known to be the one stored.
  QSqlQuery last = stan().baza_danych.exec(QStringLiteral("SELECT max(nr_id) FROM waluty"));
  ASSERT_TRUE(last.next());
  EXPECT_EQ(last.value(0).toInt(), 6);
}

TEST_P(SchemaTest, ShipsTheMarkGroupsAndCurrencies) {
  Database& db = stan().baza_danych;
  // The table and its column are both named 123. Without the double quotes SQL would read the
  // column as the number 123 and never look at the stored mark.
  QSqlQuery mark = db.exec(QStringLiteral("SELECT \"123\" FROM \"123\""));
  ASSERT_TRUE(mark.next());
  EXPECT_EQ(mark.value(0).toInt(), schema::kZnakBazy);

  QSqlQuery g = db.exec(QStringLiteral("SELECT nr_id, prev_id, poziom FROM grupa_kartoteka ORDER BY nr_id"));
  int n = 0;
  while (g.next()) {
    ++n;
    const int id = g.value(0).toInt();
    EXPECT_EQ(id, n);
    // Groups 1 and 9 are the roots, with parent 0 and level 0. Groups 2 to 8 hang under 1 and
    // groups 10 to 16 under 9, all at level 1: number 5 has parent 1, number 12 has parent 9.
    const int parent = (id == 1 || id == 9) ? 0 : (id < 9 ? 1 : 9);
    EXPECT_EQ(g.value(1).toInt(), parent) << id;
    EXPECT_EQ(g.value(2).toInt(), parent == 0 ? 0 : 1) << id;
  }
  // The loop checks nothing when the table is empty, so the count has to be checked too.
  EXPECT_EQ(n, 16);

  QSqlQuery w = db.exec(QStringLiteral("SELECT symbol FROM waluty ORDER BY nr_id"));
  QStringList symbols;
  while (w.next()) symbols << w.value(0).toString();
  EXPECT_EQ(symbols, words("PLN EUR USD GBP CHF"));
}

// The edges of the whole numbers of every numbered column of every table,
// stored and read back: a number one engine holds the other holds too (an
// auction numbered 32768 once failed on the server alone).
TEST_P(SchemaTest, EveryNumberedColumnHoldsTheSameNumbersOnBothEngines) {
  using T = sqlengine::ColumnType;
  // Values on both sides of the limits of one, two and four bytes, such as 32767 and 32768, and
  // the two ends of eight bytes. No value occurs twice, so one stored in a key column never meets
  // itself.
  constexpr qint64 kGranice[] = {std::numeric_limits<qint64>::min(),
                                 -2147483649LL,
                                 -32769,
                                 -1,
                                 0,
                                 255,
                                 256,
                                 32767,
                                 32768,
                                 65536,
                                 2147483647,
                                 2147483648LL,
                                 std::numeric_limits<qint64>::max()};
  Database& db = stan().baza_danych;
  // Walks the program's own list of tables, so a numbered column added to the schema is tried here
  // without a change to the test.
  for (const schema::Table& t : schema::tables()) {
    QStringList kolumny;
    for (const schema::Column& c : t.columns) {
      if (c.type == T::Autonumber || c.type == T::Long || c.type == T::Integer || c.type == T::Byte ||
          c.type == T::Currency) {
        // The name is put in the engine's spelling before it is quoted: PostgreSQL takes a quoted
        // name letter by letter, so "Lk" would not find the column lk.
        kolumny << sqlengine::quoteIdentifier(sqlengine::columnName(c.name, db.engine()));
      }
    }
    // An INSERT with an empty column list would be no valid statement.
    if (kolumny.isEmpty()) continue;
    const QString tabela = sqlengine::quoteIdentifier(t.name);
    // The shipped rows go first, so that the row found by v below can only be the one inserted
    // with it.
    db.exec(QStringLiteral("DELETE FROM %1").arg(tabela));
    for (const qint64 v : kGranice) {
      // Each numbered column gets the same v, autonumber keys included. Columns of other kinds are
      // left out of the INSERT and must allow that.
      const QVariantList wartosci(kolumny.size(), v);
      try {
        // For two columns this gives INSERT INTO "t" ("a","b") VALUES (?,?), one mark for each
        // value bound.
        db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tabela, kolumny.join(QLatin1Char(',')),
                         QStringList(kolumny.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                wartosci);
      } catch (const AppError& e) {
        // There is no row to read back after a refusal, so the loop goes on to the next number and
        // one run names all the refused ones.
        ADD_FAILURE() << t.name.toStdString() << " " << v << ": " << e.opis().toStdString();
        continue;
      }
      QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                .arg(kolumny.join(QLatin1Char(',')), tabela, kolumny[0]),
                            {v});
      ASSERT_TRUE(q.next()) << t.name.toStdString() << " " << v;
      for (int i = 0; i < kolumny.size(); ++i) {
        EXPECT_EQ(q.value(i).toLongLong(), v) << t.name.toStdString() << "." << kolumny[i].toStdString();
      }
    }
  }
}

// A server database made when its small numbers had two or four bytes is
// widened at start-up, its rows kept and its autonumbers going on.
TEST_P(SchemaTest, AnEarlierServerDatabaseIsWidenedKeepingItsRows) {
  if (!onServer()) GTEST_SKIP() << "a file's numbers always had eight bytes";
  Database& db = stan().baza_danych;
  // Narrows today's columns to imitate the earlier database. The rest of the schema stays as it
  // is, so only the widths are left for the upgrade to change.
  db.exec(QStringLiteral("ALTER TABLE tb_aukcje ALTER COLUMN aukcje_id TYPE smallint"));
  db.exec(
      QStringLiteral("ALTER TABLE kartoteka ALTER COLUMN nr_id TYPE integer, ALTER COLUMN bufor TYPE "
                     "smallint, ALTER COLUMN id_my TYPE integer"));
  // 32767 is the largest number a smallint holds, so this row fits the narrowed column exactly.
  db.exec(QStringLiteral("INSERT INTO tb_aukcje (aukcje_id, aukcje_tytul) VALUES (32767, 'stara')"));
  const qint64 stary = db.insert(QStringLiteral("INSERT INTO kartoteka (bufor, id_my) VALUES (1, 7)"), {},
                                 QStringLiteral("nr_id"));
  // Proves that the narrowing took effect; otherwise the test could pass on columns that had been
  // wide all along.
  EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO tb_aukcje (aukcje_id) VALUES (32768)")), AppError);

  EXPECT_TRUE(schema::upgrade(db));
  // Counts over all the tables of the schema, not just the two narrowed above: no column of two or
  // four bytes may be left anywhere.
  QSqlQuery typy = db.exec(
      QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = current_schema() "
                     "AND data_type IN ('smallint', 'integer')"));
  ASSERT_TRUE(typy.next());
  EXPECT_EQ(typy.value(0).toInt(), 0);
  // The very number refused before the upgrade is now taken, next to the old row.
  db.exec(QStringLiteral("INSERT INTO tb_aukcje (aukcje_id, aukcje_tytul) VALUES (32768, 'nowa')"));
  QSqlQuery aukcje = db.exec(QStringLiteral("SELECT aukcje_tytul FROM tb_aukcje ORDER BY aukcje_id"));
  QStringList tytuly;
  while (aukcje.next()) tytuly << aukcje.value(0).toString();
  EXPECT_EQ(tytuly, QStringList({"stara", "nowa"}));
  QSqlQuery wiersz = db.exec(QStringLiteral("SELECT bufor, id_my FROM kartoteka WHERE nr_id = ?"), {stary});
  ASSERT_TRUE(wiersz.next());
  EXPECT_EQ(wiersz.value(0).toInt(), 1);
  EXPECT_EQ(wiersz.value(1).toInt(), 7);
  // Holds because nothing else was inserted into kartoteka in between. Even a failed insert there
  // would use up a number, as a PostgreSQL sequence takes none back.
  EXPECT_EQ(
      db.insert(QStringLiteral("INSERT INTO kartoteka (bufor) VALUES (0)"), {}, QStringLiteral("nr_id")),
      stary + 1);
  // Nothing is left to widen.
  EXPECT_FALSE(schema::upgrade(db));
}

}  // namespace
