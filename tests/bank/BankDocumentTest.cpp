/*
 * Checks how BankDocument writes a BankTransfer into the document tables, loads it back, approves
 * it and deletes it. The field table kPola drives the comparisons: it links each text column with
 * the buffer field it is written from and the property it is loaded into. A kind number picks the
 * table for deleting and approving, while saving picks it by method or by argument. Failures
 * mostly appear as messages collected in msgs, but zapisz_kartoteka() throws and leaves the
 * reporting to its caller. The last test locks the database file to provoke those failures.
 */
#include <gtest/gtest.h>
#include <QDate>
#include <QSqlQuery>
#include <functional>

#include "bank/BankDocument.h"
#include "bank/BankTransfer.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EngineFixture.h"

namespace {

// The tables the save operations write to. Counting them all shows that a save adds to its own
// table and to no other.
const QStringList kTabeleBankowe{"kartoteka", "kartotekawplywy", "kartotekacykl"};

// A document with every field filled, with texts that would break SQL
// built by pasting values.
BankTransfer pelny_bufor() {
  BankTransfer d;
  d.id_kontrah = 7;
  d.id_my = 3;
  d.my_nazwa = QStringLiteral("O'Brien & Syn; sp. z o.o.");
  d.my_adres = QStringLiteral("ul. Długa 5, 00-950 Łódź");
  d.my_lk = QStringLiteral("12");
  d.my_bank = QStringLiteral("10201026");
  d.my_konto = QStringLiteral("0000123456789012");
  d.dost_nazwa = QStringLiteral("50% rabatu'); DROP TABLE kartoteka;--");
  d.dost_adres = QStringLiteral("Zażółć gęślą jaźń 1/2");
  d.dost_lk = QStringLiteral("34");
  d.dost_bank = QStringLiteral("11402004");
  d.dost_konto = QStringLiteral("9999000011112222");
  d.tytulem = QStringLiteral("Faktura 1/2009 _100%_");
  d.tytulemcd = QStringLiteral("zaliczka \"marzec\"");
  d.kwota = QStringLiteral("1234,56");
  d.data = QDate(2009, 3, 5);
  // A working copy is stored as 1 in the bufor column and an approved document as 0.
  d.bufor = DocumentState::WorkingCopy;
  return d;
}

// The table name is pasted in because a placeholder cannot stand for a name. The key is a value
// and is bound.
QVariantMap wiersz(const QString& tabela, qint64 nr) {
  return db_row(QStringLiteral("SELECT * FROM %1 WHERE nr_id = ?").arg(tabela), {nr});
}

// Takes the highest key as the newest row. That holds while keys are handed out in rising order
// and no test has inserted a high one by hand. An empty table gives 0.
qint32 ostatni(const QString& tabela) {
  return db_row(QStringLiteral("SELECT max(nr_id) AS nr FROM %1").arg(tabela)).value("nr").toInt();
}

QMap<QString, int> liczby() {
  QMap<QString, int> m;
  for (const QString& t : kTabeleBankowe) m[t] = db_count(t);
  return m;
}

// A stored row of any document table, state 1, dated 5 March 2009.
qint32 dodaj_dokument(const QString& tabela) {
  stan().baza_danych.exec(
      QStringLiteral("INSERT INTO %1 (data, kwota, bufor) VALUES ('2009-03-05', '10,00', 1)").arg(tabela));
  return ostatni(tabela);
}

// Each text column with the buffer field written into it and the property
// loaded from it.
struct Field {
  // Pointers to members let one loop read the same field from any buffer or document, as in
  // b.*p.bufor.
  const char* kolumna;
  QString BankTransfer::*bufor;
  QString BankDocument::*wlasciwosc;
};

// The properties are named differently from the columns, for example dost_nazwa against
// NazwaKontrach, so the pairs are spelled out. A new text column is tested once it is added here.
// The split payment fields are not in the table and are compared separately.
const std::vector<Field> kPola{
    {"my_nazwa", &BankTransfer::my_nazwa, &BankDocument::NazwaMy},
    {"my_adres", &BankTransfer::my_adres, &BankDocument::AdresMy},
    {"my_konto", &BankTransfer::my_konto, &BankDocument::KontoMy},
    {"my_lk", &BankTransfer::my_lk, &BankDocument::my_lk},
    {"my_bank", &BankTransfer::my_bank, &BankDocument::my_bank},
    {"dost_nazwa", &BankTransfer::dost_nazwa, &BankDocument::NazwaKontrach},
    {"dost_adres", &BankTransfer::dost_adres, &BankDocument::AdresKontrach},
    {"dost_konto", &BankTransfer::dost_konto, &BankDocument::KontoKontrach},
    {"dost_lk", &BankTransfer::dost_lk, &BankDocument::dost_lk},
    {"dost_bank", &BankTransfer::dost_bank, &BankDocument::dost_bank},
    {"tytulem", &BankTransfer::tytulem, &BankDocument::tytulem},
    {"tytulemcd", &BankTransfer::tytulemcd, &BankDocument::tytulemcd},
    {"kwota", &BankTransfer::kwota, &BankDocument::Kwota},
};

class BankDocumentTest : public EngineTest {};
// The failures of a locked file.
using BankDocumentTestOnAFile = ProgramFolderTest;
FORMULANT_ON_BOTH_ENGINES(BankDocumentTest);

// One save operation with the table it must fill. The function objects let operations with
// different names and arguments run through the same loop.
struct Zapis {
  const char* nazwa;
  std::function<void(BankDocument&, const BankTransfer&)> zapisz;
  QString tabela;
  // Loads a row into the properties; empty when nothing loads from the table.
  std::function<void(BankDocument&, qint32)> wczytaj;
};

TEST_P(BankDocumentTest, StoresTheBufferIntoTheTableOfEachOperationAndLoadsItBack) {
  const std::vector<Zapis> zapisy{
      {"zapisz_kartoteka", [](BankDocument& d, const BankTransfer& b) { d.zapisz_kartoteka(b); }, "kartoteka",
       [](BankDocument& d, qint32 nr) { d.edytuj_wybrany(nr); }},
      {"zapisz_kartoteka_cykl", [](BankDocument& d, const BankTransfer& b) { d.zapisz_kartoteka_cykl(b); },
       "kartotekacykl",
       [](BankDocument& d, qint32 nr) { d.edytuj_wybrany_cykl(nr); }},
      {"zapisz_wplywy(0)",
       [](BankDocument& d, const BankTransfer& b) { d.zapisz_wplywy(b, BankDocument::kWplywy); },
       "kartotekawplywy",
       {}},
      {"zapisz_wplywy(1)",
       [](BankDocument& d, const BankTransfer& b) { d.zapisz_wplywy(b, BankDocument::kKartoteka); },
       "kartoteka",
       [](BankDocument& d, qint32 nr) { d.edytuj_wybrany(nr); }},
  };
  const BankTransfer b = pelny_bufor();
  for (const Zapis& z : zapisy) {
    SCOPED_TRACE(z.nazwa);
    // Counted before the save and raised by one for the target table, so the comparison also
    // catches a row written to the wrong place.
    auto oczekiwane = liczby();
    oczekiwane[z.tabela] += 1;
    BankDocument dok;
    z.zapisz(dok, b);
    EXPECT_EQ(liczby(), oczekiwane);

    const QVariantMap r = wiersz(z.tabela, ostatni(z.tabela));
    EXPECT_EQ(r["data"].toString(), "2009-03-05");
    // Also shows that the values are bound: the payee name with a quote and DROP TABLE must come
    // back as plain text.
    for (const Field& p : kPola) EXPECT_EQ(r[p.kolumna].toString(), b.*p.bufor) << p.kolumna;
    EXPECT_EQ(r["id_kontrah"].toInt(), 7);
    EXPECT_EQ(r["id_my"].toInt(), 3);
    EXPECT_EQ(r["bufor"].toInt(), 1);

    // An empty std::function converts to false. Rows in kartotekawplywy are checked by direct
    // reading alone.
    if (!z.wczytaj) continue;
    BankDocument w;
    z.wczytaj(w, ostatni(z.tabela));
    for (const Field& p : kPola) EXPECT_EQ(w.*p.wlasciwosc, b.*p.bufor) << p.kolumna;
    EXPECT_EQ(w.id_kontrach, 7);
    EXPECT_EQ(w.id_my, 3);
  }
  EXPECT_TRUE(msgs.shown.empty());
}

// A transfer handed over as a value comes back from the table equal in
// every field: the texts and ids through the record's own loading, the date
// and the state as stored; a split payment and an approved one alike.
TEST_P(BankDocumentTest, ATransferValueStoredIsReadBackEqual) {
  // The second variant adds the split payment and the approved state, so both states and both
  // forms of payment make the round trip.
  BankTransfer mpp = pelny_bufor();
  mpp.mpp_vat = QStringLiteral("230,00");
  mpp.mpp_nip = QStringLiteral("5261040828");
  mpp.mpp_faktura = QStringLiteral("FV 7/2009");
  mpp.bufor = DocumentState::Approved;
  for (const BankTransfer& zapisany : {pelny_bufor(), mpp}) {
    SCOPED_TRACE(zapisany.mpp_vat.toStdString());
    BankDocument().zapisz_kartoteka(zapisany);
    const qint32 nr = ostatni("kartoteka");
    BankDocument w;
    w.edytuj_wybrany(nr);
    const QVariantMap r = wiersz("kartoteka", nr);

    BankTransfer odczytany;
    // The document holds its ids in another type than the buffer, hence the casts.
    odczytany.id_kontrah = static_cast<qint32>(w.id_kontrach);
    odczytany.id_my = static_cast<qint32>(w.id_my);
    for (const Field& p : kPola) odczytany.*p.bufor = w.*p.wlasciwosc;
    odczytany.mpp_vat = w.MppVat;
    odczytany.mpp_nip = w.MppNip;
    odczytany.mpp_faktura = w.MppFaktura;
    odczytany.data = QDate::fromString(r["data"].toString(), Qt::ISODate);
    // A number other than the working copy's is read as approved. That is enough here because the
    // buffers stored use just these two states.
    odczytany.bufor = r["bufor"].toInt() == bufor_sql(DocumentState::WorkingCopy) ? DocumentState::WorkingCopy
                                                                                   : DocumentState::Approved;
    // The comparison of whole values covers every field but cannot say which one differs. The two
    // checks after it print their values on a failure.
    EXPECT_TRUE(odczytany == zapisany);
    EXPECT_EQ(odczytany.dost_nazwa, zapisany.dost_nazwa);
    EXPECT_EQ(odczytany.mpp_nip, zapisany.mpp_nip);
  }
  EXPECT_TRUE(msgs.shown.empty());
}

// The split payment's fields go to the transfer just stored, also when a
// newer row is there already (another station's, on a server, whose key
// its own sequence handed out after this one's).
TEST_P(BankDocumentTest, SplitPaymentFieldsGoToTheTransferStored) {
  // Key 900 is put in by hand, so the highest key need not belong to the transfer saved below.
  // Code that wrote the split payment to max(nr_id) could then hit this row.
  stan().baza_danych.exec(QStringLiteral(
      "INSERT INTO kartoteka (nr_id, data, kwota, bufor) VALUES (900, '2009-03-05', '1,00', 0)"));
  BankTransfer b = pelny_bufor();
  b.mpp_vat = QStringLiteral("230,00");
  b.mpp_nip = QStringLiteral("5261040828");
  b.mpp_faktura = QStringLiteral("FV 7/2009");
  BankDocument().zapisz_kartoteka(b);
  // Looked up by its title and not through ostatni(), which could return row 900.
  const QVariantMap zapisany =
      db_row(QStringLiteral("SELECT * FROM kartoteka WHERE tytulem = ?"), {b.tytulem});
  EXPECT_EQ(zapisany["mpp_vat"].toString(), "230,00");
  EXPECT_EQ(zapisany["mpp_nip"].toString(), "5261040828");
  EXPECT_EQ(zapisany["mpp_faktura"].toString(), "FV 7/2009");
  // The foreign row must stay untouched, which the checks on the saved transfer alone would not
  // show.
  EXPECT_TRUE(wiersz("kartoteka", 900)["mpp_vat"].isNull());
}

// Two rules that belong together: an empty text is saved as NULL, and a NULL or empty text leaves
// the property alone on loading. A document object reused for another row therefore keeps the old
// texts in those places.
TEST_P(BankDocumentTest, EmptyTextsStayNullAndLoadingKeepsTheirProperties) {
  BankTransfer b;
  b.dost_nazwa = QStringLiteral("Nowy odbiorca");
  b.kwota = QStringLiteral("5,00");
  b.data = QDate(2009, 3, 31);
  BankDocument dok;
  dok.zapisz_kartoteka(b);
  const qint32 nr = ostatni("kartoteka");
  const QVariantMap r = wiersz("kartoteka", nr);
  for (const Field& p : kPola) {
    if ((b.*p.bufor).isEmpty()) {
      EXPECT_TRUE(r[p.kolumna].isNull()) << p.kolumna;
    }
  }
  EXPECT_TRUE(r["tytulemcd"].isNull());
  // Numbers are always written, 0 included.
  EXPECT_FALSE(r["id_kontrah"].isNull());
  EXPECT_EQ(r["id_kontrah"].toInt(), 0);
  EXPECT_EQ(r["bufor"].toInt(), 0);

  BankDocument w;
  // Old values are set first, so a property that was skipped can be told from one that was loaded
  // as empty.
  w.NazwaMy = QStringLiteral("poprzedni płatnik");
  w.tytulemcd = QStringLiteral("poprzednia druga linia");
  w.NazwaKontrach = QStringLiteral("poprzedni odbiorca");
  w.id_kontrach = 9;
  w.edytuj_wybrany(nr);
  EXPECT_EQ(w.NazwaMy, "poprzedni płatnik");
  EXPECT_EQ(w.tytulemcd, "poprzednia druga linia");
  EXPECT_EQ(w.NazwaKontrach, "Nowy odbiorca");
  EXPECT_EQ(w.Kwota, "5,00");
  // The stored 0 replaces the 9: numbers are loaded even when they are zero, unlike empty texts.
  EXPECT_EQ(w.id_kontrach, 0);

  // A zero-length text counts as empty too.
  stan().baza_danych.exec(QStringLiteral("UPDATE kartoteka SET tytulem = '' WHERE nr_id = ?"), {nr});
  w.tytulem = QStringLiteral("tytuł sprzed wczytania");
  w.edytuj_wybrany(nr);
  EXPECT_EQ(w.tytulem, "tytuł sprzed wczytania");
  EXPECT_TRUE(msgs.shown.empty());
}

// A missing row is reported with a message and not with an exception. Both loading methods name
// the same function in it, so they share the step that copies a row into the properties.
TEST_P(BankDocumentTest, LoadingAMissingDocumentReportsItAndChangesNothing) {
  BankDocument w;
  w.NazwaMy = QStringLiteral("bez zmian");
  w.edytuj_wybrany(4711);
  w.edytuj_wybrany_cykl(4711);
  EXPECT_EQ(w.NazwaMy, "bez zmian");
  ASSERT_EQ(msgs.shown.size(), 2u);
  for (const auto& m : msgs.shown) {
    EXPECT_TRUE(m.text.startsWith("wystąpił następujący błąd: Numer: "));
    EXPECT_TRUE(m.text.endsWith("; Klasa: clsDokument;Funkcja:edytuj_do_zmiennych")) << m.text.toStdString();
  }
}

// Links a kind number with its one-off table and its recurring one.
struct Kind {
  qint16 pzs;
  QString tabela;
  QString tabela_cykl;
};

const std::vector<Kind> kRodzaje{{0, "kartoteka", "kartotekacykl"},
                                 {1, "kartotekazus", "kartotekazuscykl"},
                                 {2, "kartotekaskarbowy", "kartotekaskarbowycykl"}};

const QStringList kWszystkieTabele{"kartoteka",        "kartotekacykl",     "kartotekazus",
                                   "kartotekazuscykl", "kartotekaskarbowy", "kartotekaskarbowycykl"};

// Each of the six tables gets one row, and each delete must lower the count of its own table by
// one while the other five stay the same.
TEST_P(BankDocumentTest, DeletesFromTheTableOfTheKindOnly) {
  QMap<QString, qint32> nr;
  for (const QString& t : kWszystkieTabele) nr[t] = dodaj_dokument(t);
  const auto stan_tabel = [] {
    QMap<QString, int> m;
    for (const QString& t : kWszystkieTabele) m[t] = db_count(t);
    return m;
  };
  for (const Kind& r : kRodzaje) {
    SCOPED_TRACE(r.pzs);
    auto oczekiwane = stan_tabel();
    BankDocument dok;
    dok.usun(nr[r.tabela], r.pzs);
    oczekiwane[r.tabela] -= 1;
    EXPECT_EQ(stan_tabel(), oczekiwane);
    dok.usun_cykl(nr[r.tabela_cykl], r.pzs);
    oczekiwane[r.tabela_cykl] -= 1;
    EXPECT_EQ(stan_tabel(), oczekiwane);
    // Deleting it again is no error.
    dok.usun(nr[r.tabela], r.pzs);
  }

  // The first rows are deleted by now. New ones are needed so that the calls below have real keys
  // they could wrongly delete.
  for (const QString& t : kWszystkieTabele) nr[t] = dodaj_dokument(t);
  const auto przed = stan_tabel();
  BankDocument dok;
  // Kinds just outside 0 to 2 must select no table at all, neither a default one nor the nearest
  // one, and they raise no message.
  for (qint16 pzs : {3, -1}) {
    for (const QString& t : kWszystkieTabele) {
      dok.usun(nr[t], pzs);
      dok.usun_cykl(nr[t], pzs);
    }
  }
  EXPECT_EQ(stan_tabel(), przed);
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_P(BankDocumentTest, ApprovingSetsTheStateAndOnRequestTodaysDate) {
  for (const Kind& r : kRodzaje) {
    SCOPED_TRACE(r.pzs);
    const qint32 zachowuje = dodaj_dokument(r.tabela);
    const qint32 dzisiaj = dodaj_dokument(r.tabela);
    // The whole row is kept, so the comparison shows that approving without the date request
    // changes bufor and nothing else.
    QVariantMap oczekiwany = wiersz(r.tabela, zachowuje);
    BankDocument dok;
    dok.zatwierdz(zachowuje, r.pzs, 0);
    oczekiwany["bufor"] = 0;
    QVariantMap po = wiersz(r.tabela, zachowuje);
    // Database drivers may return the number in different types. Converting it to int lets the two
    // maps compare equal by value.
    po["bufor"] = po["bufor"].toInt();
    EXPECT_EQ(po, oczekiwany);

    // With 1 as the last argument today's date replaces the stored one. With 0, as above, the date
    // stays.
    dok.zatwierdz(dzisiaj, r.pzs, 1);
    const QVariantMap d = wiersz(r.tabela, dzisiaj);
    EXPECT_EQ(d["bufor"].toInt(), 0);
    EXPECT_EQ(d["data"].toString(), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(d["kwota"].toString(), "10,00");
  }
  EXPECT_TRUE(msgs.shown.empty());

  // Another kind approves nothing; a missing document is reported.
  const qint32 nr = dodaj_dokument("kartoteka");
  BankDocument dok;
  dok.zatwierdz(nr, 3, 0);
  EXPECT_EQ(wiersz("kartoteka", nr)["bufor"].toInt(), 1);
  EXPECT_TRUE(msgs.shown.empty());
  dok.zatwierdz(4711, 0, 1);
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_TRUE(msgs.shown[0].text.endsWith("; Klasa: clsDokument;Funkcja:zatwierdz"));
}

TEST_F(BankDocumentTestOnAFile, FailedWritesLeaveTheDatabaseAsItWasAndAreReported) {
  const qint32 nr = dodaj_dokument("kartoteka");
  const BankTransfer b = pelny_bufor();
  // A hash of the whole file also catches changes that a look at single rows would miss.
  const QByteArray przed = file_hash(databaseFile());
  {
    DatabaseLock lock(databaseFile());
    BankDocument dok;
    // The screens report a failed zapisz_kartoteka themselves.
    EXPECT_THROW(dok.zapisz_kartoteka(b), AppError);
    EXPECT_TRUE(msgs.shown.empty());

    // The order of these calls has to match the list of function names below, because the messages
    // are compared by position.
    dok.zapisz_kartoteka_cykl(b);
    dok.zapisz_wplywy(b, 0);
    dok.zatwierdz(nr, 0, 1);
    dok.usun(nr, 0);
    dok.NazwaMy = QStringLiteral("bez zmian");
    dok.edytuj_wybrany(nr);
    EXPECT_EQ(dok.NazwaMy, "bez zmian");
  }
  // Taken after the lock is released, so the two hashes compare the file at rest.
  EXPECT_EQ(file_hash(databaseFile()), przed);
  const QStringList funkcje = {"zapisz_kartoteka_cykl", "zapisz_wplywy", "zatwierdz", "usun",
                               "edytuj_wybrany"};
  // Must be an assertion that stops the test: the loop below reads msgs.shown by index and would
  // run past its end if a message were missing.
  ASSERT_EQ(msgs.shown.size(), size_t(funkcje.size()));
  for (int i = 0; i < funkcje.size(); ++i) {
    EXPECT_TRUE(msgs.shown[i].text.startsWith("wystąpił następujący błąd: Numer: 5; Opis: "))
        << msgs.shown[i].text.toStdString();
    EXPECT_TRUE(msgs.shown[i].text.endsWith("; Klasa: clsDokument;Funkcja:" + funkcje[i]))
        << msgs.shown[i].text.toStdString();
    EXPECT_EQ(msgs.shown[i].title, "Formulant");
  }
  // The program goes on: the same save works once the other program is done.
  BankDocument dok;
  // A new document object repeats a save that failed above, which shows that the failure left no
  // transaction open on the connection.
  dok.zapisz_kartoteka_cykl(b);
  EXPECT_EQ(wiersz("kartotekacykl", ostatni("kartotekacykl"))["dost_nazwa"].toString(), b.dost_nazwa);
}

}  // namespace
