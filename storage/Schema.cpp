#include "storage/Schema.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "storage/ContractorSearchKeys.h"
#include "storage/Database.h"

namespace schema {

namespace {

using T = sqlengine::ColumnType;

std::vector<Column> kolumny(T typKlucza, const QString& klucz, const QStringList& teksty,
                            std::vector<Column> reszta = {}) {
  std::vector<Column> out{{klucz, typKlucza}};
  for (const QString& t : teksty) out.push_back({t, T::Text});
  for (Column& c : reszta) out.push_back(std::move(c));
  return out;
}

std::vector<Column> dokumentBankowy() {
  std::vector<Column> c{{QStringLiteral("nr_id"), T::Autonumber}, {QStringLiteral("data"), T::Date}};
  for (const char* n : {"my_nazwa", "my_adres", "my_konto", "my_lk", "my_bank", "dost_nazwa", "dost_adres",
                        "dost_konto", "dost_lk", "dost_bank", "tytulem", "tytulemcd", "kwota"}) {
    c.push_back({QString::fromLatin1(n), T::Text});
  }
  c.push_back({QStringLiteral("id_kontrah"), T::Long});
  c.push_back({QStringLiteral("id_my"), T::Long});
  c.push_back({QStringLiteral("bufor"), T::Byte});
  return c;
}

// A document that a bank statement can show paid: the statement's date.
std::vector<Column> zZaplata(std::vector<Column> c) {
  c.push_back({QStringLiteral("zaplacono"), T::Date});
  return c;
}

std::vector<Column> dokumentZus() {
  std::vector<Column> c{{QStringLiteral("nr_id"), T::Autonumber}, {QStringLiteral("data"), T::Date}};
  for (const char* n : {"lkkontozus", "rachkontozus", "celkontozus", "nazwaplatnik", "nazwacdplatnik",
                        "nipplatnik", "lkplatnik", "bankplatnik", "rachunekplatnik", "iduzup", "numeriduzup",
                        "deklaracja1", "deklaracja2", "nrdeklaracji", "typwplaty", "symbol"}) {
    c.push_back({QString::fromLatin1(n), T::Text});
  }
  c.push_back({QStringLiteral("nrdecyzji"), T::Text50});
  c.push_back({QStringLiteral("kwota"), T::Text});
  c.push_back({QStringLiteral("id_platnik"), T::Long});
  c.push_back({QStringLiteral("bufor"), T::Integer});
  // The title of a payment to the payer's contribution account (NRS).
  c.push_back({QStringLiteral("tytul"), T::Text});
  return c;
}

std::vector<Column> dokumentSkarbowy() {
  std::vector<Column> c{{QStringLiteral("nr_id"), T::Autonumber}, {QStringLiteral("data"), T::Date}};
  for (const char* n :
       {"nazwaus", "nazwacdus", "uslk", "usbank", "usrachunek", "nazwaplatnik", "nazwacdplatnik", "lkplatnik",
        "bankplatnik", "rachunekplatnik", "iduzup", "typiduzup", "rokokresu", "typokresu", "nrokresu",
        "symbolformularza", "identyfikacjazobowiazania", "symbol", "kwota"}) {
    c.push_back({QString::fromLatin1(n), T::Text});
  }
  c.push_back({QStringLiteral("id_platnik"), T::Long});
  c.push_back({QStringLiteral("id_us"), T::Long});
  c.push_back({QStringLiteral("bufor"), T::Integer});
  return c;
}

// Columns shared by contractors and own companies, before the prefix "m".
const QStringList kKolumnyKontrahenta{
    QStringLiteral("skrot"),         QStringLiteral("nazwa"),       QStringLiteral("ulica"),
    QStringLiteral("numerdomu"),     QStringLiteral("numermieszk"), QStringLiteral("kod"),
    QStringLiteral("miejscowosc"),   QStringLiteral("Lk"),          QStringLiteral("nr_banku"),
    QStringLiteral("rachunek1"),     QStringLiteral("w_banku1"),    QStringLiteral("lk2"),
    QStringLiteral("nr_banku2"),     QStringLiteral("rachunek2"),   QStringLiteral("w_banku2"),
    QStringLiteral("nip"),           QStringLiteral("regon"),       QStringLiteral("pesel"),
    QStringLiteral("telefon1"),      QStringLiteral("telefon2"),    QStringLiteral("telefax"),
    QStringLiteral("email"),         QStringLiteral("www"),         QStringLiteral("imienazwiskoosoba1"),
    QStringLiteral("telefonosoba1"), QStringLiteral("emailosoba1"), QStringLiteral("imienazwiskoosoba2"),
    QStringLiteral("telefonosoba2"), QStringLiteral("emailosoba2"), QStringLiteral("notatki")};

// The keys the contractor list sorts and searches on.
std::vector<Column> zKluczami(std::vector<Column> c, const QString& tabela) {
  for (const QString& k : klucze_kontrahenta::kolumny(tabela)) c.push_back({k, T::SortKey});
  return c;
}

std::vector<Column> kontrahenci() {
  auto c = kolumny(T::Autonumber, QStringLiteral("id1"), kKolumnyKontrahenta);
  c.push_back({QStringLiteral("czypracownik"), T::Integer});
  c.push_back({QStringLiteral("klienturzad"), T::Integer});
  c.push_back({QStringLiteral("domyslnekonto"), T::Integer});
  return zKluczami(std::move(c), QStringLiteral("kontrach"));
}

std::vector<Column> naszeFirmy() {
  QStringList z;
  for (const QString& k : kKolumnyKontrahenta) z << QLatin1Char('m') + k.toLower();
  auto c = kolumny(T::Autonumber, QStringLiteral("id1"), z);
  c.push_back({QStringLiteral("mdomyslnekonto"), T::Integer});
  c.push_back({QStringLiteral("mdomyslnafirma"), T::Integer});
  // The company's individual ZUS contribution account (NRS), 26 digits.
  c.push_back({QStringLiteral("mnrs"), T::Text});
  return zKluczami(std::move(c), QStringLiteral("my"));
}

std::vector<Column> aukcje() {
  QStringList teksty;
  for (const char* n : {"skrot",
                        "nr",
                        "tytul",
                        "opis",
                        "nick",
                        "kth_nazwa",
                        "kth_nazwa1",
                        "kth_nazwisko",
                        "kth_adres",
                        "kth_kodp",
                        "kth_miejscowosc",
                        "kth_telefon",
                        "kth_email",
                        "kth_www",
                        "kth_konto_lk",
                        "kth_konto_bank",
                        "kth_konto_konto",
                        "gadu_gadu",
                        "tlen",
                        "spik",
                        "icq",
                        "notka",
                        "strona_aukcji"}) {
    teksty << QStringLiteral("aukcje_") + QString::fromLatin1(n);
  }
  return kolumny(T::Integer, QStringLiteral("aukcje_id"), teksty,
                 {{QStringLiteral("aukcje_kwota"), T::Currency}});
}

// Columns the stored documents have beyond their templates: the date a
// document last went to a bank file and, for transfers, the split payment
// fields (VAT amount, supplier's NIP, invoice number).
std::vector<Column> zEksportem(std::vector<Column> c, bool zPodzielonaPlatnoscia) {
  if (zPodzielonaPlatnoscia) {
    for (const char* n : {"mpp_vat", "mpp_nip", "mpp_faktura"})
      c.push_back({QString::fromLatin1(n), T::Text});
  }
  c.push_back({QStringLiteral("eksport"), T::Date});
  return c;
}

std::vector<Table> wszystkie() {
  return {
      {QStringLiteral("kartoteka"), zZaplata(zEksportem(dokumentBankowy(), true))},
      {QStringLiteral("kartotekawplywy"), dokumentBankowy()},
      {QStringLiteral("kartotekacykl"), dokumentBankowy()},
      {QStringLiteral("kartotekazus"), zZaplata(zEksportem(dokumentZus(), false))},
      {QStringLiteral("kartotekazuscykl"), dokumentZus()},
      {QStringLiteral("kartotekaskarbowy"), zZaplata(zEksportem(dokumentSkarbowy(), false))},
      {QStringLiteral("kartotekaskarbowycykl"), dokumentSkarbowy()},
      {QStringLiteral("kontrach"), kontrahenci()},
      {QStringLiteral("my"), naszeFirmy()},
      {QStringLiteral("waluty"),
       {{QStringLiteral("nr_id"), T::Autonumber},
        {QStringLiteral("symbol"), T::Text},
        {QStringLiteral("nazwa"), T::Text}}},
      {QStringLiteral("tb_aukcje"), aukcje()},
      {QStringLiteral("grupa_kartoteka"),
       {{QStringLiteral("nr_id"), T::Long},
        {QStringLiteral("nazwa"), T::Text},
        {QStringLiteral("prev_id"), T::Long},
        {QStringLiteral("poziom"), T::Integer}}},
      {QStringLiteral("tb_licznik"),
       {{QStringLiteral("tb_nazwa"), T::Text}, {QStringLiteral("tb_nr"), T::Long}}},
      {QStringLiteral("123"), {{QStringLiteral("123"), T::Long}}},
      // The movements of bank statements already imported, each once: its
      // key, what it was, and the row it became.
      {QStringLiteral("wyciag_operacje"),
       {{QStringLiteral("klucz"), T::Text},
        {QStringLiteral("rachunek"), T::Text},
        {QStringLiteral("data"), T::Date},
        {QStringLiteral("kwota"), T::Text},
        {QStringLiteral("referencja"), T::Text},
        {QStringLiteral("tabela"), T::Text},
        {QStringLiteral("nr_id"), T::Long}}},
  };
}

QString createStatement(const Table& t, sqlengine::Engine e) {
  QStringList defs;
  for (const Column& c : t.columns) {
    defs << sqlengine::quoteIdentifier(sqlengine::columnName(c.name, e)) + QLatin1Char(' ') +
                sqlengine::typeName(c.type, e);
  }
  // Keys that the program assigns itself, and the counter names.
  if (t.name == QLatin1String("tb_aukcje") || t.name == QLatin1String("grupa_kartoteka")) {
    defs << QStringLiteral("PRIMARY KEY (%1)")
                .arg(sqlengine::quoteIdentifier(sqlengine::columnName(t.columns[0].name, e)));
  }
  if (t.name == QLatin1String("tb_licznik")) defs << QStringLiteral("UNIQUE (tb_nazwa)");
  if (t.name == QLatin1String("wyciag_operacje")) defs << QStringLiteral("UNIQUE (klucz)");
  return QStringLiteral("CREATE TABLE %1 (%2)")
      .arg(sqlengine::quoteIdentifier(t.name), defs.join(QStringLiteral(", ")));
}

struct Group {
  int id;
  const char* nazwa;
  int rodzic;
  int poziom;
};

// The register's groups: ids 2-8 and 10-16 list documents of the last
// 0, 1, 7, 31, 62, 365 and 700 days.
constexpr Group kGrupy[] = {
    {1, "Zatwierdzone", 0, 0},
    {9, "Bufor", 0, 0},
    {2, "Dzisiaj", 1, 1},
    {3, "Od wczoraj", 1, 1},
    {4, "Ostatni tydzień", 1, 1},
    {5, "Ostatni miesiąc", 1, 1},
    {6, "Ostatnie dwa miesiące", 1, 1},
    {7, "Ostatni rok", 1, 1},
    {8, "Ostatnie dwa lata", 1, 1},
    {10, "Dzisiaj", 9, 1},
    {11, "Od wczoraj", 9, 1},
    {12, "Ostatni tydzień", 9, 1},
    {13, "Ostatni miesiąc", 9, 1},
    {14, "Ostatnie dwa miesiące", 9, 1},
    {15, "Ostatni rok", 9, 1},
    {16, "Ostatnie dwa lata", 9, 1},
};

// The indexes of the document tables: name, table, columns.
constexpr const char* kIndeksy[][3] = {
    {"ix_kartoteka_data", "kartoteka", "data"},
    {"ix_kartoteka_id_my", "kartoteka", "id_my, data"},
    {"ix_kartoteka_id_kontrah", "kartoteka", "id_kontrah, data"},
    {"ix_kartotekawplywy_id_my", "kartotekawplywy", "id_my, data"},
    {"ix_kartotekazus_data", "kartotekazus", "data"},
    {"ix_kartotekazus_id_platnik", "kartotekazus", "id_platnik, data"},
    {"ix_kartotekaskarbowy_data", "kartotekaskarbowy", "data"},
    {"ix_kartotekaskarbowy_id_platnik", "kartotekaskarbowy", "id_platnik, data"},
    {"ix_kartotekaskarbowy_id_us", "kartotekaskarbowy", "id_us, data"},
    // A register group (state and period) and the count of a report
    // without working copies.
    {"ix_kartoteka_bufor_data", "kartoteka", "bufor, data"},
    {"ix_kartotekazus_bufor_data", "kartotekazus", "bufor, data"},
    {"ix_kartotekaskarbowy_bufor_data", "kartotekaskarbowy", "bufor, data"},
    {"ix_wyciag_operacje_rachunek", "wyciag_operacje", "rachunek, data"},
    // The contractor list in the order of the short name or the name.
    {"ix_kontrach_klucz_skrotu", "kontrach", "klucz_skrotu, id1"},
    {"ix_kontrach_klucz_nazwy", "kontrach", "klucz_nazwy, id1"},
    {"ix_my_klucz_skrotu", "my", "mklucz_skrotu, id1"},
    {"ix_my_klucz_nazwy", "my", "mklucz_nazwy, id1"},
};

// Tables and columns that later releases added (the own companies' NRS, the
// imported statement movements, the paid dates, the bank export, the title
// of a ZUS payment to the NRS, the keys of the contractor list): a database
// made before them gets them at start-up.
constexpr const char* kDodaneTabele[] = {"wyciag_operacje"};
constexpr const char* kDodaneKolumny[][2] = {
    {"my", "mnrs"},
    {"kartoteka", "zaplacono"},
    {"kartotekazus", "zaplacono"},
    {"kartotekaskarbowy", "zaplacono"},
    {"kartoteka", "mpp_vat"},
    {"kartoteka", "mpp_nip"},
    {"kartoteka", "mpp_faktura"},
    {"kartoteka", "eksport"},
    {"kartotekazus", "eksport"},
    {"kartotekaskarbowy", "eksport"},
    {"kartotekazus", "tytul"},
    {"kartotekazuscykl", "tytul"},
    {"kontrach", "klucz_skrotu"},
    {"kontrach", "klucz_nazwy"},
    {"kontrach", "klucz_miasta"},
    {"kontrach", "klucz_nip"},
    {"my", "mklucz_skrotu"},
    {"my", "mklucz_nazwy"},
    {"my", "mklucz_miasta"},
    {"my", "mklucz_nip"},
};

// The tables whose rows keep the keys of the contractor list.
constexpr const char* kTabeleZKluczami[] = {"kontrach", "my"};

const Column* kolumna(const QString& tabela, const QString& nazwa) {
  for (const Table& t : tables()) {
    if (t.name != tabela) continue;
    for (const Column& c : t.columns) {
      if (c.name == nazwa) return &c;
    }
  }
  return nullptr;
}

const Table* tabela(const QString& nazwa) {
  for (const Table& t : tables()) {
    if (t.name == nazwa) return &t;
  }
  return nullptr;
}

constexpr const char* kWaluty[][2] = {
    {"PLN", "złoty polski"},      {"EUR", "euro"}, {"USD", "dolar amerykański"}, {"GBP", "funt szterling"},
    {"CHF", "frank szwajcarski"},
};

}  // namespace

const std::vector<Table>& tables() {
  static const std::vector<Table> all = wszystkie();
  return all;
}

void create_indexes(Database& db) {
  const QStringList tabele = db.tables();
  // Only what is missing: a database that has them all runs no schema
  // statement, so a busy database opens as it is.
  const QStringList indeksy = sqlengine::indexes(db.handle());
  for (const auto& i : kIndeksy) {
    if (!tabele.contains(QLatin1String(i[1]), Qt::CaseSensitive)) continue;
    if (indeksy.contains(QLatin1String(i[0]), Qt::CaseInsensitive)) continue;
    db.exec(
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
            .arg(QLatin1String(i[0]), sqlengine::quoteIdentifier(QLatin1String(i[1])), QLatin1String(i[2])));
  }
}

void create_tables(Database& db) {
  Transaction tx(db);
  for (const Table& t : tables()) db.exec(createStatement(t, db.engine()));
  create_indexes(db);
  tx.commit();
}

// Whether every table and column that later releases added is there, told
// by one statement that names them all: it cannot be prepared when one is
// missing.
bool ma_dodane(Database& db) {
  QStringList tabele;
  QStringList kolumny;
  for (const char* nazwa : kDodaneTabele) tabele << sqlengine::quoteIdentifier(QLatin1String(nazwa));
  for (const auto& k : kDodaneKolumny) {
    const QString t = sqlengine::quoteIdentifier(QLatin1String(k[0]));
    if (!tabele.contains(t)) tabele << t;
    kolumny << t + QLatin1Char('.') +
                   sqlengine::quoteIdentifier(sqlengine::columnName(QLatin1String(k[1]), db.engine()));
  }
  QSqlQuery q(db.handle());
  q.setForwardOnly(true);
  return q.exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 0")
                    .arg(kolumny.join(QLatin1Char(',')), tabele.join(QLatin1Char(','))));
}

// The whole-number columns of the program's tables that a server database
// made by an earlier release keeps narrower than a file does (two or four
// bytes), by table.
namespace {
QHash<QString, QStringList> waskie_liczby(Database& db) {
  QHash<QString, QStringList> out;
  if (db.engine() != sqlengine::Engine::Postgres) return out;
  db.forEachRow(
      QStringLiteral("SELECT table_name, column_name FROM information_schema.columns "
                     "WHERE table_schema = current_schema() AND data_type IN ('smallint', 'integer') "
                     "ORDER BY table_name, ordinal_position"),
      {}, [&out](const sqlengine::Row& w) {
        if (tabela(w.text(0))) out[w.text(0)] << w.text(1);
      });
  return out;
}
}  // namespace

bool upgrade(Database& db) {
  const QHash<QString, QStringList> waskie = waskie_liczby(db);
  // Read first: a database that has everything is not written to at all.
  // Most have: one statement tells, and only another's tables and columns
  // are listed.
  const bool wszystko = ma_dodane(db);
  QStringList tabele;
  QStringList noweTabele;
  QList<std::pair<QString, QString>> noweKolumny;
  if (!wszystko) {
    tabele = db.tables();
    for (const char* nazwa : kDodaneTabele) {
      const QString t = QLatin1String(nazwa);
      if (!tabele.contains(t, Qt::CaseSensitive)) noweTabele << t;
    }
    QHash<QString, QStringList> kolumny;  // each table's columns read once
    for (const auto& k : kDodaneKolumny) {
      const QString t = QLatin1String(k[0]);
      const QString nazwa = QLatin1String(k[1]);
      if (!tabele.contains(t, Qt::CaseSensitive)) continue;
      auto it = kolumny.find(t);
      if (it == kolumny.end()) it = kolumny.insert(t, db.columns(t));
      if (!it->contains(nazwa, Qt::CaseInsensitive)) noweKolumny.append({t, nazwa});
    }
  }
  // Rows without the keys of the contractor list: all of them when the
  // keys are added now, else those an earlier release wrote since (one
  // query asks both tables).
  QStringList bezKluczy;
  QStringList pytania;
  for (const char* nazwa : kTabeleZKluczami) {
    const QString t = QLatin1String(nazwa);
    if (!wszystko && !tabele.contains(t, Qt::CaseSensitive)) continue;
    const QString klucz = klucze_kontrahenta::kolumna(t, klucze_kontrahenta::Key::Name);
    const bool dodawane = std::any_of(noweKolumny.begin(), noweKolumny.end(),
                                      [&](const auto& k) { return k.first == t && k.second == klucz; });
    if (dodawane) {
      bezKluczy << t;
    } else {
      pytania << QStringLiteral("SELECT '%1' FROM %1 WHERE %2 IS NULL").arg(t, klucz);
    }
  }
  if (!pytania.isEmpty()) {
    db.forEachRow(pytania.join(QStringLiteral(" UNION ")), {},
                  [&bezKluczy](const sqlengine::Row& w) { bezKluczy << w.text(0); });
  }
  if (noweTabele.isEmpty() && noweKolumny.isEmpty() && bezKluczy.isEmpty() && waskie.isEmpty()) return false;

  Transaction tx(db);
  // Each table rewritten once, its autonumber's sequence widened with it.
  for (auto it = waskie.begin(); it != waskie.end(); ++it) {
    QStringList zmiany;
    for (const QString& k : it.value()) {
      zmiany << QStringLiteral("ALTER COLUMN %1 TYPE bigint").arg(sqlengine::quoteIdentifier(k));
    }
    db.exec(QStringLiteral("ALTER TABLE %1 %2")
                .arg(sqlengine::quoteIdentifier(it.key()), zmiany.join(QStringLiteral(", "))));
  }
  for (const QString& t : noweTabele) db.exec(createStatement(*tabela(t), db.engine()));
  for (const auto& [t, nazwa] : noweKolumny) {
    db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                .arg(sqlengine::quoteIdentifier(t),
                     sqlengine::quoteIdentifier(sqlengine::columnName(nazwa, db.engine())),
                     sqlengine::typeName(kolumna(t, nazwa)->type, db.engine())));
  }
  for (const QString& t : bezKluczy) klucze_kontrahenta::uzupelnij(db, t);
  tx.commit();
  return !noweKolumny.isEmpty() || !waskie.isEmpty();
}

bool added_later(const QString& table, const QString& column) {
  if (column.isEmpty()) {
    return std::any_of(std::begin(kDodaneTabele), std::end(kDodaneTabele),
                       [&](const char* t) { return table == QLatin1String(t); });
  }
  return std::any_of(std::begin(kDodaneKolumny), std::end(kDodaneKolumny), [&](const auto& k) {
    return table == QLatin1String(k[0]) && column == QLatin1String(k[1]);
  });
}

void create(Database& db) {
  Transaction tx(db);
  create_tables(db);
  // A file keeps the version of its tables in the engine's own header.
  if (db.engine() == sqlengine::Engine::Sqlite) {
    db.exec(QStringLiteral("PRAGMA user_version = %1").arg(kWersjaSchematu));
  }
  db.exec(QStringLiteral("INSERT INTO \"123\" (\"123\") VALUES (?)"), {kZnakBazy});
  for (const Group& g : kGrupy) {
    db.exec(QStringLiteral("INSERT INTO grupa_kartoteka (nr_id, nazwa, prev_id, poziom) "
                           "VALUES (?, ?, ?, ?)"),
            {g.id, QString::fromUtf8(g.nazwa), g.rodzic, g.poziom});
  }
  for (const auto& w : kWaluty) {
    db.exec(QStringLiteral("INSERT INTO waluty (symbol, nazwa) VALUES (?, ?)"),
            {QString::fromUtf8(w[0]), QString::fromUtf8(w[1])});
  }
  tx.commit();
}

}  // namespace schema
