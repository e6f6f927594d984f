#include <gtest/gtest.h>
#include <QDate>
#include <QSqlQuery>
#include <functional>

#include "bank/BankDocument.h"
#include "bank/BankState.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "tests/support/DatabaseLock.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EngineFixture.h"

namespace {

const QStringList kTabeleBankowe{"kartoteka", "kartotekawplywy", "kartotekacykl"};

// A buffer with every field filled, with texts that would break SQL built
// by pasting values.
DocumentBuffer pelny_bufor() {
  DocumentBuffer d;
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
  d.bufor = DocumentState::WorkingCopy;
  return d;
}

QVariantMap wiersz(const QString& tabela, qint64 nr) {
  return db_row(QStringLiteral("SELECT * FROM %1 WHERE nr_id = ?").arg(tabela), {nr});
}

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
  const char* kolumna;
  QString DocumentBuffer::*bufor;
  QString BankDocument::*wlasciwosc;
};

const std::vector<Field> kPola{
    {"my_nazwa", &DocumentBuffer::my_nazwa, &BankDocument::NazwaMy},
    {"my_adres", &DocumentBuffer::my_adres, &BankDocument::AdresMy},
    {"my_konto", &DocumentBuffer::my_konto, &BankDocument::KontoMy},
    {"my_lk", &DocumentBuffer::my_lk, &BankDocument::my_lk},
    {"my_bank", &DocumentBuffer::my_bank, &BankDocument::my_bank},
    {"dost_nazwa", &DocumentBuffer::dost_nazwa, &BankDocument::NazwaKontrach},
    {"dost_adres", &DocumentBuffer::dost_adres, &BankDocument::AdresKontrach},
    {"dost_konto", &DocumentBuffer::dost_konto, &BankDocument::KontoKontrach},
    {"dost_lk", &DocumentBuffer::dost_lk, &BankDocument::dost_lk},
    {"dost_bank", &DocumentBuffer::dost_bank, &BankDocument::dost_bank},
    {"tytulem", &DocumentBuffer::tytulem, &BankDocument::tytulem},
    {"tytulemcd", &DocumentBuffer::tytulemcd, &BankDocument::tytulemcd},
    {"kwota", &DocumentBuffer::kwota, &BankDocument::Kwota},
};

class BankDocumentTest : public EngineTest {};
// The failures of a locked file.
using BankDocumentTestOnAFile = ProgramFolderTest;
FORMULANT_ON_BOTH_ENGINES(BankDocumentTest);

struct Zapis {
  const char* nazwa;
  std::function<void(BankDocument&)> zapisz;
  QString tabela;
  // Loads a row into the properties; empty when nothing loads from the table.
  std::function<void(BankDocument&, qint32)> wczytaj;
};

TEST_P(BankDocumentTest, StoresTheBufferIntoTheTableOfEachOperationAndLoadsItBack) {
  const std::vector<Zapis> zapisy{
      {"zapisz_kartoteka", [](BankDocument& d) { d.zapisz_kartoteka(); }, "kartoteka",
       [](BankDocument& d, qint32 nr) { d.edytuj_wybrany(nr); }},
      {"zapisz_kartoteka_cykl", [](BankDocument& d) { d.zapisz_kartoteka_cykl(); }, "kartotekacykl",
       [](BankDocument& d, qint32 nr) { d.edytuj_wybrany_cykl(nr); }},
      {"zapisz_wplywy(0)",
       [](BankDocument& d) { d.zapisz_wplywy(BankDocument::kWplywy); },
       "kartotekawplywy",
       {}},
      {"zapisz_wplywy(1)", [](BankDocument& d) { d.zapisz_wplywy(BankDocument::kKartoteka); }, "kartoteka",
       [](BankDocument& d, qint32 nr) { d.edytuj_wybrany(nr); }},
  };
  const DocumentBuffer b = pelny_bufor();
  for (const Zapis& z : zapisy) {
    SCOPED_TRACE(z.nazwa);
    stan_banku().bufor_dokumentu = b;
    auto oczekiwane = liczby();
    oczekiwane[z.tabela] += 1;
    BankDocument dok;
    z.zapisz(dok);
    EXPECT_EQ(liczby(), oczekiwane);

    const QVariantMap r = wiersz(z.tabela, ostatni(z.tabela));
    EXPECT_EQ(r["data"].toString(), "2009-03-05");
    for (const Field& p : kPola) EXPECT_EQ(r[p.kolumna].toString(), b.*p.bufor) << p.kolumna;
    EXPECT_EQ(r["id_kontrah"].toInt(), 7);
    EXPECT_EQ(r["id_my"].toInt(), 3);
    EXPECT_EQ(r["bufor"].toInt(), 1);

    if (!z.wczytaj) continue;
    BankDocument w;
    z.wczytaj(w, ostatni(z.tabela));
    for (const Field& p : kPola) EXPECT_EQ(w.*p.wlasciwosc, b.*p.bufor) << p.kolumna;
    EXPECT_EQ(w.id_kontrach, 7);
    EXPECT_EQ(w.id_my, 3);
  }
  EXPECT_TRUE(msgs.shown.empty());
}

// The split payment's fields go to the transfer just stored, also when a
// newer row is there already (another station's, on a server, whose key
// its own sequence handed out after this one's).
TEST_P(BankDocumentTest, SplitPaymentFieldsGoToTheTransferStored) {
  stan().baza_danych.exec(QStringLiteral(
      "INSERT INTO kartoteka (nr_id, data, kwota, bufor) VALUES (900, '2009-03-05', '1,00', 0)"));
  DocumentBuffer b = pelny_bufor();
  b.mpp_vat = QStringLiteral("230,00");
  b.mpp_nip = QStringLiteral("5261040828");
  b.mpp_faktura = QStringLiteral("FV 7/2009");
  stan_banku().bufor_dokumentu = b;
  BankDocument().zapisz_kartoteka();
  const QVariantMap zapisany =
      db_row(QStringLiteral("SELECT * FROM kartoteka WHERE tytulem = ?"), {b.tytulem});
  EXPECT_EQ(zapisany["mpp_vat"].toString(), "230,00");
  EXPECT_EQ(zapisany["mpp_nip"].toString(), "5261040828");
  EXPECT_EQ(zapisany["mpp_faktura"].toString(), "FV 7/2009");
  EXPECT_TRUE(wiersz("kartoteka", 900)["mpp_vat"].isNull());
}

TEST_P(BankDocumentTest, EmptyTextsStayNullAndLoadingKeepsTheirProperties) {
  stan_banku().bufor_dokumentu = {};
  stan_banku().bufor_dokumentu.dost_nazwa = QStringLiteral("Nowy odbiorca");
  stan_banku().bufor_dokumentu.kwota = QStringLiteral("5,00");
  stan_banku().bufor_dokumentu.data = QDate(2009, 3, 31);
  BankDocument dok;
  dok.zapisz_kartoteka();
  const qint32 nr = ostatni("kartoteka");
  const QVariantMap r = wiersz("kartoteka", nr);
  for (const Field& p : kPola) {
    if ((stan_banku().bufor_dokumentu.*p.bufor).isEmpty()) {
      EXPECT_TRUE(r[p.kolumna].isNull()) << p.kolumna;
    }
  }
  EXPECT_TRUE(r["tytulemcd"].isNull());
  // Numbers are always written, 0 included.
  EXPECT_FALSE(r["id_kontrah"].isNull());
  EXPECT_EQ(r["id_kontrah"].toInt(), 0);
  EXPECT_EQ(r["bufor"].toInt(), 0);

  BankDocument w;
  w.NazwaMy = QStringLiteral("poprzedni płatnik");
  w.tytulemcd = QStringLiteral("poprzednia druga linia");
  w.NazwaKontrach = QStringLiteral("poprzedni odbiorca");
  w.id_kontrach = 9;
  w.edytuj_wybrany(nr);
  EXPECT_EQ(w.NazwaMy, "poprzedni płatnik");
  EXPECT_EQ(w.tytulemcd, "poprzednia druga linia");
  EXPECT_EQ(w.NazwaKontrach, "Nowy odbiorca");
  EXPECT_EQ(w.Kwota, "5,00");
  EXPECT_EQ(w.id_kontrach, 0);

  // A zero-length text counts as empty too.
  stan().baza_danych.exec(QStringLiteral("UPDATE kartoteka SET tytulem = '' WHERE nr_id = ?"), {nr});
  w.tytulem = QStringLiteral("tytuł sprzed wczytania");
  w.edytuj_wybrany(nr);
  EXPECT_EQ(w.tytulem, "tytuł sprzed wczytania");
  EXPECT_TRUE(msgs.shown.empty());
}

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

  for (const QString& t : kWszystkieTabele) nr[t] = dodaj_dokument(t);
  const auto przed = stan_tabel();
  BankDocument dok;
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
    QVariantMap oczekiwany = wiersz(r.tabela, zachowuje);
    BankDocument dok;
    dok.zatwierdz(zachowuje, r.pzs, 0);
    oczekiwany["bufor"] = 0;
    QVariantMap po = wiersz(r.tabela, zachowuje);
    po["bufor"] = po["bufor"].toInt();
    EXPECT_EQ(po, oczekiwany);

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
  stan_banku().bufor_dokumentu = pelny_bufor();
  const QByteArray przed = file_hash(databaseFile());
  {
    DatabaseLock lock(databaseFile());
    BankDocument dok;
    // The screens report a failed zapisz_kartoteka themselves.
    EXPECT_THROW(dok.zapisz_kartoteka(), AppError);
    EXPECT_TRUE(msgs.shown.empty());

    dok.zapisz_kartoteka_cykl();
    dok.zapisz_wplywy(0);
    dok.zatwierdz(nr, 0, 1);
    dok.usun(nr, 0);
    dok.NazwaMy = QStringLiteral("bez zmian");
    dok.edytuj_wybrany(nr);
    EXPECT_EQ(dok.NazwaMy, "bez zmian");
  }
  EXPECT_EQ(file_hash(databaseFile()), przed);
  const QStringList funkcje = {"zapisz_kartoteka_cykl", "zapisz_wplywy", "zatwierdz", "usun",
                               "edytuj_wybrany"};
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
  dok.zapisz_kartoteka_cykl();
  EXPECT_EQ(wiersz("kartotekacykl", ostatni("kartotekacykl"))["dost_nazwa"].toString(),
            stan_banku().bufor_dokumentu.dost_nazwa);
}

}  // namespace
