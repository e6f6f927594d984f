/*
 * Builds a program folder with its database and fills it with contractors, own companies and four
 * kinds of documents, all inside one transaction. Every value is computed from the row number by
 * remainders and multiplication, so no random source is involved; dates alone also depend on the
 * start date. The small value functions and the insert helper reach the database and the start
 * date through the global stan(), so both must be set before the first row is made. Companies and
 * contractors go in first, and the documents then repeat their names and accounts by calling the
 * same functions with the same numbers.
 */
#include "benchmarks/SampleDatabase.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "storage/Installation.h"
#include "storage/SqlText.h"

namespace {

const QStringList kPoczatki{QStringLiteral("Hurtownia"),        QStringLiteral("Zakład Usług"),
                            QStringLiteral("Przedsiębiorstwo"), QStringLiteral("Łódzka Spółdzielnia"),
                            QStringLiteral("Ślusarstwo"),       QStringLiteral("Apteka"),
                            QStringLiteral("Biuro Rachunkowe"), QStringLiteral("Piekarnia"),
                            QStringLiteral("Transport Żwirek")};
const QStringList kMiasta{QStringLiteral("Łódź"),   QStringLiteral("Warszawa"),     QStringLiteral("Kraków"),
                          QStringLiteral("Gdańsk"), QStringLiteral("Zielona Góra"), QStringLiteral("Poznań")};

// The prefixes repeat every 9 rows but the number keeps names distinct: 11 takes prefix 11 % 9 = 2
// and gives "Przedsiębiorstwo nr 11 sp. z o.o.".
QString nazwa(int i) {
  return QStringLiteral("%1 nr %2 sp. z o.o.").arg(kPoczatki[i % kPoczatki.size()]).arg(i);
}
// adres(1000) is "ul. Piotrkowska 1, 90-200 Zielona Góra". Adding 100 keeps the end of the postal
// code at three digits.
QString adres(int i) {
  return QStringLiteral("ul. Piotrkowska %1, 90-%2 %3")
      .arg(1 + i % 250)
      .arg(100 + i % 900)
      .arg(kMiasta[i % kMiasta.size()]);
}
// Four zeros and a 16-digit number make 20 characters: konto(1) is "00001000000000007919". The LL
// keeps the product out of int range limits.
QString konto(int i) { return QStringLiteral("0000%1").arg(1000000000000000LL + i * 7919LL); }
// 40 different eight-digit numbers, from 10201000 to 14101000; bank(41) equals bank(1), 10301000.
QString bank(int i) { return QStringLiteral("%1").arg(10201000 + (i % 40) * 100000); }
// kwota(150) is "550,50": 5550 % 5000 before the comma and 150 % 100 after it. The highest
// possible amount is "4999,99". The product is an int, so i must stay below about 58 million, and
// callers pass up to 11 times the row number.
QString kwota(int i) {
  return QStringLiteral("%1,%2").arg(i * 37 % 5000).arg(i % 100, 2, 10, QLatin1Char('0'));
}
// From the start date back to 699 days before it; row 700 falls on the start date again.
QString data(int i) { return data_sql(stan().data_startu.addDays(-(i % 700))); }

// One prepared statement run once per row.
class Wstawianie {
 public:
  // Prepared on the connection that stan() holds at this moment, so the database must already be
  // open.
  explicit Wstawianie(const QString& sql) : q_(stan().baza_danych.handle()) {
    if (!q_.prepare(sql)) throw AppError(0, sql);
  }
  void operator()(const QVariantList& wartosci) {
    // Values are bound by position, so a row must list them in the order of the statement's "?"
    // marks.
    for (qsizetype i = 0; i < wartosci.size(); ++i) q_.bindValue(static_cast<int>(i), wartosci[i]);
    if (!q_.exec()) throw AppError(0, q_.lastQuery());
  }

 private:
  QSqlQuery q_;
};

}  // namespace

// The order of the first steps matters: the folder is laid out before the file in it is opened,
// and data_startu is set before data() reads it.
void przygotuj_baze(const QString& katalog, const RozmiarBazy& r) {
  przygotuj_folder_programu(katalog);
  stan().katalog_programu = katalog;
  stan().baza_danych.open(katalog + QStringLiteral("/dane/przelewy.mdb"));
  stan().data_startu = QDate::currentDate();
  Database& db = stan().baza_danych;
  Transaction tx(db);

  // The keys of the contractor list follow the other columns.
  Wstawianie firma(
      QStringLiteral(
          "INSERT INTO my (mskrot, mnazwa, mulica, mnumerdomu, mkod, mmiejscowosc, mlk, mnr_banku, "
          "mrachunek1, mnip, mdomyslnekonto, mdomyslnafirma, %1) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)")
          .arg(klucze_kontrahenta::kolumny(QStringLiteral("my")).join(QStringLiteral(", "))));
  // Counted from 1 because documents use 1 + i % firm both to rebuild the company's name and as
  // id_my. The INSERT gives no key, so the link relies on the database numbering the rows from 1.
  // The last four "?" take the search keys, in the order kolumny() names them.
  for (int i = 1; i <= r.firm; ++i) {
    const QString skrot = QStringLiteral("F%1").arg(i);
    const QString nip = QString::number(7250000000LL + i);
    // Company 1 alone gets mdomyslnafirma set.
    firma(QVariantList{skrot, nazwa(i), QStringLiteral("ul. Piotrkowska"), QString::number(i),
                       QStringLiteral("90-001"), kMiasta[i % kMiasta.size()], QStringLiteral("12"), bank(i),
                       konto(i), nip, i == 1 ? 1 : 0} +
          klucze_kontrahenta::wartosci(skrot, nazwa(i), kMiasta[i % kMiasta.size()], nip));
  }
  Wstawianie kontrahent(
      QStringLiteral(
          "INSERT INTO kontrach (skrot, nazwa, ulica, kod, miejscowosc, Lk, nr_banku, rachunek1, nip, "
          "czypracownik, klienturzad, domyslnekonto, %1) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)")
          .arg(klucze_kontrahenta::kolumny(QStringLiteral("kontrach")).join(QStringLiteral(", "))));
  // Counted from 0, so contractor k is expected under key k + 1, which is what the documents store
  // in id_kontrah.
  for (int i = 0; i < r.kontrahentow; ++i) {
    const QString skrot = QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0'));
    const QString nip = QString::number(7710000000LL + i);
    // Of the default 2000 rows, 286 get czypracownik and 40 get klienturzad; row 0 gets both.
    kontrahent(QVariantList{skrot, nazwa(i), adres(i), QStringLiteral("90-%1").arg(100 + i % 900),
                            kMiasta[i % kMiasta.size()], QStringLiteral("34"), bank(i), konto(i), nip,
                            i % 7 == 0 ? 1 : 0, i % 50 == 0 ? 1 : 0} +
               klucze_kontrahenta::wartosci(skrot, nazwa(i), kMiasta[i % kMiasta.size()], nip));
  }

  // One text serves two tables with the same columns; %1 is the table's name.
  const QString bankowy = QStringLiteral(
      "INSERT INTO %1 (data, my_nazwa, my_adres, my_konto, my_lk, my_bank, dost_nazwa, dost_adres, "
      "dost_konto, dost_lk, dost_bank, tytulem, tytulemcd, kwota, id_kontrah, id_my, bufor) "
      "VALUES (?, ?, ?, ?, '12', ?, ?, ?, ?, '34', ?, ?, '', ?, ?, ?, 0)");
  Wstawianie przelew(bankowy.arg(QStringLiteral("kartoteka")));
  for (int i = 0; i < r.przelewow; ++i) {
    // Row 2005 with the default sizes takes company 6 and contractor 5, stored as id_my 6 and
    // id_kontrah 6. Both counts must be above zero when there are documents, or the remainder
    // divides by zero.
    const int f = 1 + i % r.firm, k = i % r.kontrahentow;
    przelew({data(i), nazwa(f), adres(f), konto(f), bank(f), nazwa(k), adres(k), konto(k), bank(k),
             QStringLiteral("Faktura VAT %1/%2").arg(i).arg(2025), kwota(i), k + 1, f});
  }
  Wstawianie wplyw(bankowy.arg(QStringLiteral("kartotekawplywy")));
  for (int i = 0; i < r.wplywow; ++i) {
    // Steps of 13 pair rows with contractors differently from the transfers: row 200 of 2000
    // contractors takes number 600. As 13 and 2000 share no factor, all contractors are still
    // reached.
    const int f = 1 + i % r.firm, k = (i * 13) % r.kontrahentow;
    wplyw({data(i), nazwa(f), adres(f), konto(f), bank(f), nazwa(k), adres(k), konto(k), bank(k),
           QStringLiteral("Zapłata za FV %1/2025").arg(i), kwota(i * 3), k + 1, f});
  }
  Wstawianie zus(QStringLiteral(
      "INSERT INTO kartotekazus (data, lkkontozus, rachkontozus, celkontozus, nazwaplatnik, nipplatnik, "
      "lkplatnik, bankplatnik, rachunekplatnik, iduzup, numeriduzup, deklaracja1, deklaracja2, typwplaty, "
      "kwota, id_platnik, bufor) VALUES (?, '83', '10100071222300000000000000', ?, ?, ?, '12', ?, ?, 'R', ?, "
      "'01', ?, 'S', ?, ?, 0)"));
  static const QStringList kFundusze{QStringLiteral("FUS"), QStringLiteral("FUZ"), QStringLiteral("FP")};
  for (int i = 0; i < r.zus; ++i) {
    const int f = 1 + i % r.firm;
    // Row 4 with 10 companies: company 5, fund "FUZ", year "2025", amount kwota(28) = "1036,28".
    // The payer's NIP is computed as in the company's own row, so the two agree.
    zus({data(i), kFundusze[i % 3], nazwa(f), QString::number(7250000000LL + f), bank(f), konto(f),
         QStringLiteral("ABC%1").arg(100000 + i % 900000), QStringLiteral("%1").arg(2025 - i % 2),
         kwota(i * 7), f});
  }
  Wstawianie skarbowy(QStringLiteral(
      "INSERT INTO kartotekaskarbowy (data, nazwaus, uslk, usbank, usrachunek, nazwaplatnik, lkplatnik, "
      "bankplatnik, rachunekplatnik, iduzup, typiduzup, rokokresu, typokresu, nrokresu, symbolformularza, "
      "identyfikacjazobowiazania, kwota, id_platnik, id_us, bufor) VALUES (?, ?, '45', '10100071', "
      "'2223147244000000', ?, '12', ?, ?, ?, 'N', ?, 'M', ?, 'VAT-7', ?, ?, ?, 1, 0)"));
  for (int i = 0; i < r.skarbowych; ++i) {
    const int f = 1 + i % r.firm;
    // Row 13 with 10 companies: company 4, year "24", month "02", amount kwota(143) = "291,43".
    // Year and month are bound as text, which keeps the month's leading zero.
    skarbowy({data(i), QStringLiteral("Urząd Skarbowy Łódź-%1").arg(kMiasta[i % kMiasta.size()]), nazwa(f),
              bank(f), konto(f), QString::number(7250000000LL + f), QStringLiteral("%1").arg(25 - i % 2),
              QStringLiteral("%1").arg(1 + i % 12, 2, 10, QLatin1Char('0')),
              QStringLiteral("Podatek VAT za %1/2025").arg(1 + i % 12), kwota(i * 11), f});
  }
  // Reached only when every insert has worked, since a failed one throws AppError first.
  tx.commit();
}
