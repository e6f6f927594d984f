/*
 * Tests that drive ContractorRecord against two tables with parallel columns, kontrach and my, and
 * read the rows back with plain SQL instead of through the record. The TEST cases work on objects
 * in memory; the TEST_P cases use the fixture's database. There, dodaj stores rows through the
 * record while firma inserts a full company directly, so the reading and default-choosing code can
 * start from states the record did not produce. Messages shown to the user collect in msgs.shown,
 * which the cases check as closely as the rows: empty after success, and an exact count and text
 * after a failure.
 */
#include <gtest/gtest.h>
#include <QSqlQuery>
#include <functional>

#include "contractors/ContractorPurpose.h"
#include "contractors/ContractorRecord.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using K = ContractorRecord;

// Every text property with its column in kontrach; in my the column is "m"
// and the name in lower case.
struct Field {
  // Setter and getter are held as member pointers, so one loop can fill, save and compare the text
  // properties without naming them.
  void (K::*ustaw)(const QString&);
  const QString& (K::*czytaj)() const;
  const char* kolumna;
};

// The order matters at the start: the storing test fills entry i with wartosc(i) and then expects
// wartosc(0) as the short name and wartosc(1) as the name, so skrot and nazwa must stay first.
// Property and column names can differ, as with jednostka, which is stored in numermieszk.
const std::vector<Field> kPola{
    {&K::set_skrot, &K::skrot, "skrot"},
    {&K::set_nazwa, &K::nazwa, "nazwa"},
    {&K::set_ulica, &K::ulica, "ulica"},
    {&K::set_numerdomu, &K::numerdomu, "numerdomu"},
    {&K::set_jednostka, &K::jednostka, "numermieszk"},
    {&K::set_miejscowosc, &K::miejscowosc, "miejscowosc"},
    {&K::set_kod, &K::kod, "kod"},
    {&K::set_nip, &K::nip, "nip"},
    {&K::set_regon, &K::regon, "regon"},
    {&K::set_pesel, &K::pesel, "pesel"},
    {&K::set_Lk, &K::Lk, "Lk"},
    {&K::set_NrBanku, &K::NrBanku, "nr_banku"},
    {&K::set_rachunek1, &K::rachunek1, "rachunek1"},
    {&K::set_w_banku1, &K::w_banku1, "w_banku1"},
    {&K::set_lk2, &K::lk2, "lk2"},
    {&K::set_NrBanku2, &K::NrBanku2, "nr_banku2"},
    {&K::set_rachunek2, &K::rachunek2, "rachunek2"},
    {&K::set_w_banku2, &K::w_banku2, "w_banku2"},
    {&K::set_telefon1, &K::telefon1, "telefon1"},
    {&K::set_telefon2, &K::telefon2, "telefon2"},
    {&K::set_telefax, &K::telefax, "telefax"},
    {&K::set_email, &K::email, "email"},
    {&K::set_www, &K::www, "www"},
    {&K::set_imienazwiskoosoba1, &K::imienazwiskoosoba1, "imienazwiskoosoba1"},
    {&K::set_telefonosoba1, &K::telefonosoba1, "telefonosoba1"},
    {&K::set_emailosoba1, &K::emailosoba1, "emailosoba1"},
    {&K::set_imienazwiskoosoba2, &K::imienazwiskoosoba2, "imienazwiskoosoba2"},
    {&K::set_telefonosoba2, &K::telefonosoba2, "telefonosoba2"},
    {&K::set_emailosoba2, &K::emailosoba2, "emailosoba2"},
    {&K::set_notatki, &K::notatki, "notatki"},
};

// For example, "Lk" stays "Lk" for kontrach and becomes "mlk" for my.
QString kolumna(const char* k, K::Table t) {
  return t == K::kMy ? QLatin1Char('m') + QString::fromLatin1(k).toLower() : QString::fromLatin1(k);
}

QString tabela(K::Table t) { return t == K::kMy ? "my" : "kontrach"; }

// Reads one row by id1 into a map from column name to value.
QVariantMap wiersz(K::Table t, qint64 id1) {
  const QVariantMap r = db_row(QStringLiteral("SELECT * FROM %1 WHERE id1 = ?").arg(tabela(t)), {id1});
  // The server names its columns in lower case; a file as they were made.
  QVariantMap w = r;
  // The loop walks r and inserts into the copy w, so the iterator is not disturbed. A value found
  // under "lk" becomes readable as "Lk" too, which is the spelling kPola uses; columns of my carry
  // the m prefix and never match.
  for (auto it = r.begin(); it != r.end(); ++it) {
    if (it.key() == QLatin1String("lk")) w.insert(QStringLiteral("Lk"), it.value());
  }
  return w;
}

// A value of its own for each property, each with a character that SQL
// pasted together from values would trip over.
QString wartosc(int i) { return QStringLiteral("O'Brien %1%; ż").arg(i); }

// Shared helpers for the database cases. Rows from dodaj carry what the record writes, whereas
// firma can set up states such as two default companies at once or an account choice of NULL.
class ContractorRecordTest : public EngineTest {
 protected:
  // A row stored through the record in the table.
  qint32 dodaj(K::Table t, const QString& skrot, qint16 domyslnafirma = 0) {
    K k;
    k.set_skrot(skrot);
    k.set_nazwa(skrot + " sp. z o.o.");
    k.set_domyslnafirma(domyslnafirma);
    return k.Zapisz_nowego_kontrahenta(t).id1;
  }
  // An own company with both accounts, written directly.
  qint32 firma(const QVariant& mdomyslnekonto, int mdomyslnafirma) {
    // The six placeholders take the two arguments first and then the search keys, so kolumny and
    // wartosci must both give four entries in the same order. The names passed to wartosci repeat
    // the literals in the statement; change them together.
    stan().baza_danych.exec(
        "INSERT INTO my (mskrot, mnazwa, mulica, mnumerdomu, mnumermieszk, mkod, mmiejscowosc, mnip, mregon, "
        "mpesel, mtelefon1, mtelefon2, mlk, mnr_banku, mrachunek1, mw_banku1, mlk2, mnr_banku2, mrachunek2, "
        "mw_banku2, mdomyslnekonto, mdomyslnafirma, " +
            klucze_kontrahenta::kolumny("my").join(", ") +
            ") VALUES ('FIRMA', 'Firma O''Brien', 'Długa', '5', '7', '00-950', 'Łódź', '111', '222', NULL, "
            "'t1', "
            "'t2', '11', '10201026', '1111', 'PKO', '22', '11402004', '2222', 'mBank', ?, ?, ?, ?, ?, ?)",
        QVariantList{mdomyslnekonto, mdomyslnafirma} +
            klucze_kontrahenta::wartosci("FIRMA", "Firma O'Brien", "Łódź", "111"));
    // The row just inserted is taken to be the one with the highest id1.
    return db_row("SELECT max(id1) AS id FROM my")["id"].toInt();
  }
  // Sorted by id1, so that the result can be compared with a list written in order of creation.
  QList<int> domyslne() {
    QSqlQuery q = stan().baza_danych.exec("SELECT id1 FROM my WHERE mdomyslnafirma = 1 ORDER BY id1");
    QList<int> ids;
    while (q.next()) ids << q.value(0).toInt();
    return ids;
  }
};
FORMULANT_ON_BOTH_ENGINES(ContractorRecordTest);

TEST(ContractorTables, PurposesChooseTheTable) {
  using P = ContractorPurpose;
  for (P cel : {P::Recipient, P::TaxOffice, P::IncomingPaymentPayer, P::ReportRecipient, P::AuctionBuyer,
                P::ImportedPayer}) {
    EXPECT_EQ(K::tabela(table_of(cel)), K::kKontrach) << static_cast<int>(cel);
  }
  for (P cel : {P::OwnCompany, P::ZusPayer, P::TaxPayer, P::CollectivePayer, P::StatementCompany, P::CyclicCompany,
                P::ReportCompany}) {
    EXPECT_EQ(K::tabela(table_of(cel)), K::kMy) << static_cast<int>(cel);
  }
}

TEST(ContractorProperties, LongTextsAreCutWhenSet) {
  struct Przypadek {
    void (K::*ustaw)(const QString&);
    const QString& (K::*czytaj)() const;
    int dlugosc;
    int zostaje;
  };
  const std::vector<Przypadek> przypadki{
      {&K::set_skrot, &K::skrot, 20, 15},       {&K::set_skrot, &K::skrot, 15, 15},
      {&K::set_nazwa, &K::nazwa, 120, 100},     {&K::set_nazwa, &K::nazwa, 100, 100},
      {&K::set_ulica, &K::ulica, 40, 30},       {&K::set_ulica, &K::ulica, 29, 29},
      {&K::set_notatki, &K::notatki, 500, 500},
  };
  // The text runs through the alphabet, so the comparison shows which part is kept as well as how
  // much: 20 letters set as skrot must leave the first 15, "a" to "o". Lengths at the limit, or
  // one below it for ulica, must come back whole, and notatki keeps all 500.
  for (const Przypadek& p : przypadki) {
    K k;
    QString t;
    for (int i = 0; i < p.dlugosc; ++i) t += QChar(u'a' + i % 26);
    (k.*p.ustaw)(t);
    EXPECT_EQ((k.*p.czytaj)(), t.left(p.zostaje)) << p.dlugosc;
  }
}

// One missing text is enough to fail the check, whichever of the two it is.
TEST(ContractorProperties, CheckNeedsNameAndShortName) {
  for (const auto& [skrot, nazwa, wynik] : std::vector<std::tuple<QString, QString, bool>>{
           {"A", "B", true}, {"", "B", false}, {"A", "", false}, {"", "", false}}) {
    K k;
    k.set_skrot(skrot);
    k.set_nazwa(nazwa);
    EXPECT_EQ(k.sprawdzenie(), wynik);
  }
}

TEST_P(ContractorRecordTest, StoresEveryPropertyInItsColumnOfEitherTable) {
  for (const K::Table t : {K::kKontrach, K::kMy}) {
    SCOPED_TRACE(tabela(t).toStdString());
    K k;
    for (size_t i = 0; i < kPola.size(); ++i) (k.*kPola[i].ustaw)(wartosc(int(i)));
    k.set_czypracownik(1);
    k.set_klienturzad(1);
    k.set_domyslnekonto(1);
    k.set_domyslnafirma(1);
    // Counted before the save, so that a row written to the wrong table shows up as a change in
    // the other one.
    const int inne = db_count(tabela(t == K::kMy ? K::kKontrach : K::kMy));
    const K::SavedRow z = k.Zapisz_nowego_kontrahenta(t);
    EXPECT_EQ(z.nazwa, wartosc(1).left(100));
    EXPECT_EQ(z.skrot, wartosc(0).left(15));
    EXPECT_EQ(db_count(tabela(t == K::kMy ? K::kKontrach : K::kMy)), inne);

    const QVariantMap r = wiersz(t, z.id1);
    ASSERT_FALSE(r.isEmpty());
    // Compared with what the getter returns, not with the text passed in, so a property that
    // shortens its value still matches its column.
    for (const Field& p : kPola) EXPECT_EQ(r[kolumna(p.kolumna, t)].toString(), (k.*p.czytaj)()) << p.kolumna;
    EXPECT_EQ(r[kolumna("domyslnekonto", t)].toInt(), 1);
    // The employee and office flags are checked only in kontrach, and the default-company flag
    // only in my.
    if (t == K::kKontrach) {
      EXPECT_EQ(r["czypracownik"].toInt(), 1);
      EXPECT_EQ(r["klienturzad"].toInt(), 1);
    } else {
      EXPECT_EQ(r["mdomyslnafirma"].toInt(), 1);
    }
  }
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_P(ContractorRecordTest, EditingRewritesTheRowWithEmptyTextsAsEmptyStrings) {
  for (const K::Table t : {K::kKontrach, K::kMy}) {
    SCOPED_TRACE(tabela(t).toStdString());
    const qint32 id = dodaj(t, "PIERWSZY");
    // A second row in the same table, compared in full afterwards, shows that the edit is limited
    // to the given id.
    const qint32 sasiad = dodaj(t, "SASIAD");
    const QVariantMap sasiadPrzed = wiersz(t, sasiad);

    K k;  // only the name, the short name and the REGON set
    k.set_skrot("DRUGI");
    k.set_nazwa("Drugi; 100% O'Brien");
    k.set_regon("123456785");
    k.zapisz_po_edycji_kontrahent(id, t);

    const QVariantMap r = wiersz(t, id);
    EXPECT_EQ(r[kolumna("nazwa", t)].toString(), "Drugi; 100% O'Brien");
    EXPECT_EQ(r[kolumna("regon", t)].toString(), "123456785");
    for (const Field& p : kPola) {
      const QVariant v = r[kolumna(p.kolumna, t)];
      // The null check is needed besides the text comparison below, because a NULL column also
      // turns into "" through toString.
      EXPECT_FALSE(v.isNull()) << p.kolumna;
    }
    EXPECT_EQ(r[kolumna("pesel", t)].toString(), "");
    EXPECT_EQ(wiersz(t, sasiad), sasiadPrzed);
  }
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_P(ContractorRecordTest, DeletesFromTheTableItIsTold) {
  const qint32 k1 = dodaj(K::kKontrach, "K1");
  const qint32 m1 = dodaj(K::kMy, "M1");
  const int kontrahenci = db_count("kontrach");
  const int firmy = db_count("my");

  // The result is true even when no row matches, so the row counts are what prove a deletion.
  // Spaces around the number do not prevent a match.
  K k;
  // The key is a value: a text that would widen the condition deletes nothing.
  EXPECT_TRUE(k.usun_pracownika(K::kKontrach, QString::number(k1) + " OR 1=1"));
  EXPECT_EQ(db_count("kontrach"), kontrahenci);
  EXPECT_TRUE(k.usun_pracownika(K::kKontrach, " " + QString::number(k1) + " "));
  EXPECT_EQ(db_count("kontrach"), kontrahenci - 1);
  EXPECT_EQ(db_count("my"), firmy);

  EXPECT_TRUE(k.usun_pracownika(K::kMy, QString::number(m1)));
  EXPECT_EQ(db_count("my"), firmy - 1);
}

TEST_P(ContractorRecordTest, SuggestedAccountIsStoredInTheNamedTable) {
  const qint32 k1 = dodaj(K::kKontrach, "K1");
  const qint32 m1 = dodaj(K::kMy, "M1");
  K k;
  k.ustaw_domyslne_konto(k1, K::kKontrach, 1);
  k.ustaw_domyslne_konto(m1, K::kMy, 1);
  EXPECT_EQ(wiersz(K::kKontrach, k1)["domyslnekonto"].toInt(), 1);
  EXPECT_EQ(wiersz(K::kMy, m1)["mdomyslnekonto"].toInt(), 1);
  k.ustaw_domyslne_konto(m1, K::kMy, 0);
  EXPECT_EQ(wiersz(K::kMy, m1)["mdomyslnekonto"].toInt(), 0);
  EXPECT_TRUE(msgs.shown.empty());

  // No row has this id. The message joins the error text and the method label with no space
  // between them.
  k.ustaw_domyslne_konto(4711, K::kKontrach, 1);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "-1 Brak rekordu o numerze 4711clspkontrach.ustaw_domyslne_konto");
}

TEST_P(ContractorRecordTest, ExactlyOneDefaultCompanyAfterChoosingOne) {
  // Two defaults at once are set up on purpose: choosing c must clear both, not just the first one
  // found.
  const qint32 a = firma(0, 1);
  const qint32 b = firma(0, 1);
  const qint32 c = firma(0, 0);
  ASSERT_EQ(domyslne(), (QList<int>{a, b}));
  K k;
  k.ustaw_domyslna_firme(c);
  EXPECT_EQ(domyslne(), QList<int>{c});
  k.ustaw_domyslna_firme(a);
  EXPECT_EQ(domyslne(), QList<int>{a});
  EXPECT_TRUE(msgs.shown.empty());

  // A company that is gone: reported, and the default stays where it was.
  k.ustaw_domyslna_firme(4711);
  // The old default must survive the failed choice, so clearing it may not take effect unless the
  // new one is set.
  EXPECT_EQ(domyslne(), QList<int>{a});
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith("clspkontrach.zapisz_po_edycji"));
}

TEST_P(ContractorRecordTest, DefaultCompanyCarriesItsSuggestedAccount) {
  struct Przypadek {
    const char* nazwa;
    QVariant mdomyslnekonto;
    QString lk, nr_banku, rachunek, w_banku;
  };
  // The stored choice counts from zero: 0 selects the columns mlk to mw_banku1, and 1 selects mlk2
  // to mw_banku2. NULL or 5 selects neither and leaves the four account texts empty.
  const std::vector<Przypadek> przypadki{
      {"account 1", 0, "11", "10201026", "1111", "PKO"},
      {"account 2", 1, "22", "11402004", "2222", "mBank"},
      // The account of the company that was the default before never stays.
      {"no account (NULL)", QVariant(), "", "", "", ""},
      {"no account (other value)", 5, "", "", "", ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Leaves the company of the current case as the only default, since each pass inserts another.
    stan().baza_danych.exec("DELETE FROM my");
    const qint32 id = firma(p.mdomyslnekonto, 1);
    const std::optional<Contractor> wynik = K::wyluskaj_domyslna_firme();
    ASSERT_TRUE(wynik);
    const Contractor& f = *wynik;
    EXPECT_EQ(f.id1, id);
    EXPECT_EQ(f.skrot, "FIRMA");
    EXPECT_EQ(f.nazwa, "Firma O'Brien");
    EXPECT_EQ(f.ulica, "Długa");
    EXPECT_EQ(f.numerdomu, "5");
    EXPECT_EQ(f.numermieszk, "7");
    EXPECT_EQ(f.kod, "00-950");
    EXPECT_EQ(f.miejscowosc, "Łódź");
    EXPECT_EQ(f.nip, "111");
    EXPECT_EQ(f.regon, "222");
    EXPECT_EQ(f.pesel, "");  // NULL reads as an empty text
    EXPECT_EQ(f.telefon1, "t1");
    EXPECT_EQ(f.telefon2, "t2");
    EXPECT_EQ(f.lk, p.lk);
    EXPECT_EQ(f.nr_banku, p.nr_banku);
    EXPECT_EQ(f.rachunek, p.rachunek);
    EXPECT_EQ(f.w_banku, p.w_banku);
  }
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_P(ContractorRecordTest, NoDefaultCompanyGivesNone) {
  firma(0, 0);
  EXPECT_FALSE(K::wyluskaj_domyslna_firme());
}

TEST_P(ContractorRecordTest, FailedWritesLeaveTheDatabaseAsItWasAndAreReported) {
  // The expected texts below belong to a locked file, so the case is skipped on the server.
  if (onServer()) GTEST_SKIP() << "the failures of a locked database file";
  const qint32 m1 = firma(0, 1);
  const qint32 m2 = firma(1, 0);
  const QByteArray przed = file_hash(databaseFile());
  {
    // The lock lasts to the end of this block; the hash and the query for the default company come
    // after its release.
    DatabaseLock lock(databaseFile());
    K k;
    k.set_nazwa("Nowa");
    // The contractor screen reports a failed new row itself.
    EXPECT_THROW(k.Zapisz_nowego_kontrahenta(K::kMy), AppError);
    EXPECT_THROW(k.usun_pracownika(K::kMy, QString::number(m1)), AppError);
    EXPECT_TRUE(msgs.shown.empty());

    // Unlike the two calls above, these four do not throw: each reports one message and returns,
    // and the read gives no company. The written values differ from the stored ones, so a write
    // that got through would alter the file.
    k.zapisz_po_edycji_kontrahent(m1, K::kMy);
    k.ustaw_domyslne_konto(m1, K::kMy, 1);
    k.ustaw_domyslna_firme(m2);
    EXPECT_FALSE(K::wyluskaj_domyslna_firme());
  }
  EXPECT_EQ(file_hash(databaseFile()), przed);
  // One label per call, in call order. Choosing and reading the default company both report under
  // zapisz_po_edycji, so the label alone does not tell which method failed.
  const QStringList etykiety{"clspkontrach.zapisz_po_edycji", "clspkontrach.ustaw_domyslne_konto",
                             "clspkontrach.zapisz_po_edycji", "clspkontrach.zapisz_po_edycji"};
  ASSERT_EQ(msgs.shown.size(), size_t(etykiety.size()));
  for (int i = 0; i < etykiety.size(); ++i) {
    EXPECT_EQ(msgs.shown[i].text,
              "5 Baza danych jest zablokowana przez inny program - spróbuj ponownie za chwilę (database is "
              "locked)" +
                  etykiety[i]);
    EXPECT_EQ(msgs.shown[i].title, "Formulant");
  }
  EXPECT_EQ(domyslne(), QList<int>{m1});
}

}  // namespace
