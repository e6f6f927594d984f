/*
 * Fills the test database with what a statement import is matched against: two own companies, two
 * contractors and one approved transfer. The companies and contractors are inserted by SQL along
 * with their search keys, while the transfer goes through BankDocument, the program's own store.
 * SetUp keeps the new ids in members for the tests, and small readers fetch single rows back after
 * an import.
 */
#include "tests/statement_import/ImportFixture.h"

#include "bank/BankDocument.h"
#include "bank/BankTransfer.h"
#include "bank/Registration.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "widgets/ScreenRegistry.h"
#include "printing/AfterPrint.h"
#include "tests/statement_import/Fixtures.h"
#include "tests/support/DatabaseRows.h"

void ImportFixture::SetUp() {
  EngineTest::SetUp();
  if (IsSkipped() || HasFatalFailure()) return;
  firma_ = nasza_firma("Firma Testowa Sp. z o.o.", kKontoPko, kKontoPekao);
  firma_mbank_ = nasza_firma("Druga Firma", kKontoMbank, QString());
  hurtownia_ = kontrahent("Hurtownia Żółw Sp. z o.o.", kKontoHurtowni, QString());
  // Its NIP as typed on a form, with the country and dashes.
  laka_ = kontrahent("Usługi Łąka", QString(), QStringLiteral("PL 526-025-02-74"));
  // Needs firma_ set already, since the transfer is stored for that company unless another id is
  // passed.
  przelew_ = wydrukowany_przelew(QDate(2024, 11, 3), kKontoZarzadcy, QStringLiteral("1230,00"));
}

void ImportFixture::TearDown() {
  wyczysc_po_wydruku_dokumentu();
  ekrany::wyczysc();
  EngineTest::TearDown();
}

Database& ImportFixture::db() { return stan().baza_danych; }

// An account is cut into 2, 8 and 16 digits: 60102010260000123456789012 becomes 60, 10201026 and
// 0000123456789012. An empty second account leaves its three columns empty.
qint32 ImportFixture::nasza_firma(const char* nazwa, const QString& konto1, const QString& konto2) {
  // The column names from kolumny and the values from wartosci must agree in number and order; the
  // last four placeholders are theirs. The city given to wartosci repeats the one written in the
  // SQL, so change both together.
  db().exec(
      QStringLiteral("INSERT INTO my (mskrot, mnazwa, mmiejscowosc, mulica, mnumerdomu, mlk, mnr_banku, "
                     "mrachunek1, mlk2, mnr_banku2, mrachunek2, %1) "
                     "VALUES (?, ?, 'Kraków', 'Długa', '7', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
          .arg(klucze_kontrahenta::kolumny(QStringLiteral("my")).join(QStringLiteral(", "))),
      QVariantList{QString::fromUtf8(nazwa).left(15), QString::fromUtf8(nazwa), konto1.left(2),
                   konto1.mid(2, 8), konto1.mid(10), konto2.left(2), konto2.mid(2, 8), konto2.mid(10)} +
          klucze_kontrahenta::wartosci(QString::fromUtf8(nazwa).left(15), QString::fromUtf8(nazwa),
                                       QStringLiteral("Kraków"), {}));
  return ostatni_id(QStringLiteral("my"), QStringLiteral("id1"));
}

// The NIP is stored just as given, dashes and country included, and the same text goes into the
// search keys.
qint32 ImportFixture::kontrahent(const char* nazwa, const QString& konto, const QString& nip) {
  db().exec(QStringLiteral("INSERT INTO kontrach (skrot, nazwa, miejscowosc, ulica, numerdomu, Lk, nr_banku, "
                           "rachunek1, nip, klienturzad, czypracownik, %1) "
                           "VALUES (?, ?, 'Łódź', 'Krótka', '5', ?, ?, ?, ?, 0, 0, ?, ?, ?, ?)")
                .arg(klucze_kontrahenta::kolumny(QStringLiteral("kontrach")).join(QStringLiteral(", "))),
            QVariantList{QString::fromUtf8(nazwa).left(15), QString::fromUtf8(nazwa), konto.left(2),
                         konto.mid(2, 8), konto.mid(10), nip} +
                klucze_kontrahenta::wartosci(QString::fromUtf8(nazwa).left(15), QString::fromUtf8(nazwa),
                                             QStringLiteral("Łódź"), nip));
  return ostatni_id(QStringLiteral("kontrach"), QStringLiteral("id1"));
}

qint32 ImportFixture::wydrukowany_przelew(const QDate& data, const QString& konto, const QString& kwota,
                                          const QString& tytul, qint32 id_my, const QString& wlasne) {
  // The fallback is the first company's PKO account whatever id_my says, so a transfer of another
  // company needs its own account passed in wlasne.
  const QString moje = wlasne.isEmpty() ? kKontoPko : wlasne;
  zarejestruj_ekrany_bank();
  BankTransfer d;
  d.id_my = id_my != 0 ? id_my : firma_;
  d.my_nazwa = QStringLiteral("Firma Testowa Sp. z o.o.");
  d.my_lk = moje.left(2);
  d.my_bank = moje.mid(2, 8);
  d.my_konto = moje.mid(10);
  d.dost_nazwa = QStringLiteral("Zarządca Nieruchomości");
  d.dost_lk = konto.left(2);
  d.dost_bank = konto.mid(2, 8);
  d.dost_konto = konto.mid(10);
  d.tytulem = tytul;
  d.kwota = kwota;
  d.data = data;
  d.bufor = DocumentState::Approved;
  // A store that throws is recorded as a failure but doesn't stop here; the id returned below
  // would then belong to an earlier transfer, or be 0 in an empty table.
  EXPECT_NO_THROW(BankDocument().zapisz_kartoteka(d));
  return ostatni_id(QStringLiteral("kartoteka"), QStringLiteral("nr_id"));
}

// Takes the highest key as the newest row, which holds while ids grow and nothing else inserts in
// between. Table and column names can't be bound as values, so they are put into the text.
qint32 ImportFixture::ostatni_id(const QString& tabela, const QString& klucz) {
  return db_row(QStringLiteral("SELECT max(%1) AS n FROM %2").arg(klucz, tabela)).value("n").toInt();
}

// Looks the payment up by its amount as text, so the argument must be written as the table holds
// it and be unique among the payments under test.
QVariantMap ImportFixture::wplyw(const char* kwota) {
  return db_row(QStringLiteral("SELECT * FROM kartotekawplywy WHERE kwota = ?"),
                {QString::fromLatin1(kwota)});
}

QVariant ImportFixture::zaplacono(qint32 nr_id) {
  return db_row(QStringLiteral("SELECT zaplacono FROM kartoteka WHERE nr_id = ?"), {nr_id})
      .value("zaplacono");
}

// Calls the import directly on the test's database, with no window or file choice involved.
ImportResult ImportFixture::importuj(const QByteArray& plik, const ImportSettings& u) {
  return importuj_wyciag(db(), plik, u);
}
