// The rows of the register and of the cyclic documents window, read a page
// at a time from a database file and from a server database.
#include <gtest/gtest.h>
#include <QDate>

#include "storage/AppState.h"
#include "storage/Database.h"
#include "storage/PagedRows.h"
#include "storage/SqlText.h"
#include "register/AccountMovements.h"
#include "register/RegisterGroups.h"
#include "register/RegisterRows.h"
#include "register/ReportRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using RegisterRowsTest = EngineTest;
FORMULANT_ON_BOTH_ENGINES(RegisterRowsTest);

QDate dzis() { return QDate::currentDate(); }

// Every row of the part read through the pages: from the end, from the
// start, around every page boundary and at both ends again.
std::vector<QStringList> czytaj_strony(const PagedRows::Part& czesc) {
  PagedRows strony;
  strony.ustaw(stan().baza_danych, {czesc});
  const int n = strony.liczba();
  std::vector<int> kolejnosc;
  for (int r = n - 1; r >= 0; --r) kolejnosc.push_back(r);
  for (int s = PagedRows::kWierszyStrony; s < n; s += PagedRows::kWierszyStrony) {
    kolejnosc.insert(kolejnosc.end(), {s, s - 1, n - 1, 0, s + 1});
  }
  std::vector<QStringList> wiersze(static_cast<size_t>(n));
  for (int r : kolejnosc) {
    if (r >= n) continue;
    const QStringList& w = strony.wiersz(r);
    if (!wiersze[static_cast<size_t>(r)].isEmpty()) {
      EXPECT_EQ(w, wiersze[static_cast<size_t>(r)]) << "row " << r << " read again";
    }
    wiersze[static_cast<size_t>(r)] = w;
  }
  return wiersze;
}

// A group longer than the long-list limit is read in the order the
// documents were stored with its filter checked on the way; it and the
// short groups beside it give the rows of the plain query in its order.
TEST_P(RegisterRowsTest, LongAndShortGroupsGiveTheRowsOfThePlainQuery) {
  Database& db = stan().baza_danych;
  {
    Transaction tx(db);
    for (int i = 0; i < PagedRows::kDlugaCzesc + 700; ++i) {
      db.exec(QStringLiteral("INSERT INTO kartoteka (data, kwota, dost_nazwa, tytulem, bufor, id_my) "
                             "VALUES (?, ?, ?, ?, ?, 1)"),
              {data_sql(dzis().addDays(-(i % 800))),
               QStringLiteral("%1,%2").arg(i).arg(i % 100, 2, 10, QChar('0')),
               QStringLiteral("Zakład nr %1").arg(i),
               i % 5 ? QVariant(QStringLiteral("Faktura")) : QVariant(), i % 9 == 0 ? 1 : 0});
    }
    tx.commit();
  }
  for (const int grupa : {8, 4, 2, 16}) {
    SCOPED_TRACE(testing::Message() << "group " << grupa);
    const GroupCriteria k = *kryteria_grupy(grupa);
    QVariantList wartosci = k.zakres(dzis()).wartosci();
    wartosci << bufor_sql(k.bufor);
    std::vector<QStringList> wzor;
    db.forEachRow(QStringLiteral("SELECT data, kwota, dost_nazwa, tytulem, nr_id FROM kartoteka "
                                 "WHERE data BETWEEN ? AND ? AND bufor = ? ORDER BY nr_id"),
                  wartosci, [&](const sqlengine::Row& r) {
                    wzor.push_back({r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)});
                  });
    ASSERT_FALSE(wzor.empty());
    const std::optional<PagedRows::Part> czesc =
        dokumenty_rejestru(0, k.zakres(dzis()), k.bufor, db.engine());
    ASSERT_TRUE(czesc);
    // The list's own columns; the account and split payment columns after
    // them serve the row's marks.
    std::vector<QStringList> wiersze = czytaj_strony(*czesc);
    for (QStringList& w : wiersze) w = w.mid(0, 5);
    EXPECT_EQ(wiersze, wzor);
  }
}

// Each kind lists its own table's documents, and the cyclic documents
// window the templates of one own company.
TEST_P(RegisterRowsTest, EachKindListsItsOwnColumns) {
  Database& db = stan().baza_danych;
  const QString dzisiaj = data_sql(dzis());
  db.exec(QStringLiteral("INSERT INTO kartoteka (data, kwota, dost_nazwa, tytulem, bufor) "
                         "VALUES (?, '12,50', 'Łódzka Spółdzielnia', 'Czynsz', 0)"),
          {dzisiaj});
  db.exec(
      QStringLiteral("INSERT INTO kartotekazus (data, kwota, celkontozus, bufor) VALUES (?, '99,00', ?, 0)"),
      {dzisiaj, QStringLiteral("83101010230000261395100000")});
  db.exec(QStringLiteral("INSERT INTO kartotekaskarbowy (data, kwota, identyfikacjazobowiazania, bufor) "
                         "VALUES (?, '7,00', 'PIT-4R 2026', 0)"),
          {dzisiaj});
  for (const int firma : {1, 2, 1}) {
    db.exec(
        QStringLiteral("INSERT INTO kartotekacykl (data, kwota, dost_nazwa, id_my) VALUES (?, '1,00', ?, ?)"),
        {dzisiaj, QStringLiteral("Szablon firmy %1").arg(firma), firma});
  }
  const DateRange dzien{dzis(), dzis()};
  const auto jedyny = [&](int rodzaj) {
    const std::vector<QStringList> w =
        czytaj_strony(*dokumenty_rejestru(rodzaj, dzien, DocumentState::Approved, db.engine()));
    EXPECT_EQ(w.size(), 1u);
    return w.empty() ? DocumentRow{} : wiersz_dokumentu(rodzaj, w[0]);
  };
  const DocumentRow bank = jedyny(0);
  EXPECT_EQ(bank.data, dzisiaj);
  EXPECT_EQ(bank.kwota, QStringLiteral("12,50"));
  EXPECT_EQ(bank.kolumna3, QStringLiteral("Łódzka Spółdzielnia"));
  EXPECT_EQ(bank.kolumna4, QStringLiteral("Czynsz"));
  const DocumentRow zus = jedyny(1);
  EXPECT_EQ(zus.kwota, QStringLiteral("99,00"));
  EXPECT_EQ(zus.kolumna3, QStringLiteral("Zakład Ubezpieczeń Społecznych"));
  EXPECT_EQ(zus.kolumna4, QStringLiteral("ZUS-Ubezpieczenie Społeczne"));
  const DocumentRow podatek = jedyny(2);
  EXPECT_EQ(podatek.kolumna4, QStringLiteral("PIT-4R 2026"));
  EXPECT_FALSE(dokumenty_rejestru(3, dzien, DocumentState::Approved, db.engine()));

  const std::vector<QStringList> szablony = czytaj_strony(*szablony_firmy(0, 1));
  ASSERT_EQ(szablony.size(), 2u);
  for (const QStringList& s : szablony) EXPECT_EQ(s[2], QStringLiteral("Szablon firmy 1"));
  EXPECT_LT(wiersz_dokumentu(0, szablony[0]).nr_id, wiersz_dokumentu(0, szablony[1]).nr_id);
}

}  // namespace

namespace {

// A ZUS payment to the contribution account names no fund: the register
// shows its own title; one to a fund shows the fund.
TEST(RegisterRowTest, AZusPaymentToTheContributionAccountShowsItsTitle) {
  const QString nrs = QStringLiteral("19600000020000007251234561");
  const DocumentRow doNrs = wiersz_dokumentu(
      1, {"2026-12-15", "10,00", "", nrs, "5", QStringLiteral("Składki ZUS 11/2026"), "19", "", nrs.mid(2)});
  EXPECT_EQ(doNrs.kolumna3, QStringLiteral("Zakład Ubezpieczeń Społecznych"));
  EXPECT_EQ(doNrs.kolumna4, QStringLiteral("Składki ZUS 11/2026"));
  EXPECT_FALSE(doNrs.mpp);
  const DocumentRow doFunduszu = wiersz_dokumentu(1, {"2026-12-15", "10,00", "", "51", "6", "", "", "", ""});
  EXPECT_EQ(doFunduszu.kolumna4, QStringLiteral("ZUS-Ubezpieczenie Społeczne"));
}

// A tax payment reads as its form and period (and the liability typed),
// so a VAT and a PIT payment to the same micro-account are told apart, in
// the register, in the reports and in the account statement alike.
TEST_P(RegisterRowsTest, ATaxPaymentReadsAsItsFormAndPeriod) {
  Database& db = stan().baza_danych;
  const QString dzisiaj = data_sql(dzis());
  const char* wstaw =
      "INSERT INTO kartotekaskarbowy (data, kwota, nazwaus, symbolformularza, rokokresu, typokresu, nrokresu, "
      "identyfikacjazobowiazania, id_platnik, bufor) VALUES (?, '1,00', 'Urząd Skarbowy', ?, ?, ?, ?, ?, 7, 0)";
  const struct {
    QVariant symbol, rok, typ, numer, zobowiazanie;
    const char* opis;
  } przypadki[] = {
      {"VAT-7", "26", "M", "11", QVariant(), "VAT-7 26M11"},
      {"PIT-4R ", "26", "M", "10", "zaliczka", "PIT-4R 26M10 zaliczka"},
      {"CIT-8", "25", "R", QVariant(), "", "CIT-8 25R"},
      {"PCC-3", QVariant(), QVariant(), QVariant(), "umowa 12", "PCC-3 umowa 12"},
      {QVariant(), QVariant(), QVariant(), QVariant(), "PIT-4R 2026", "PIT-4R 2026"},
  };
  QStringList wzor;
  for (const auto& p : przypadki) {
    db.exec(QString::fromLatin1(wstaw), {dzisiaj, p.symbol, p.rok, p.typ, p.numer, p.zobowiazanie});
    wzor << QString::fromUtf8(p.opis);
  }
  wzor.sort();
  const DateRange dzien{dzis(), dzis()};
  QStringList rejestr;
  for (const QStringList& w :
       czytaj_strony(*dokumenty_rejestru(2, dzien, DocumentState::Approved, db.engine())))
    rejestr << wiersz_dokumentu(2, w).kolumna4;
  rejestr.sort();
  EXPECT_EQ(rejestr, wzor);
  QStringList raport;
  for (const ReportRow& w : operacje_raportu({dzien, std::nullopt, std::nullopt, false})) raport << w.tytulem;
  raport.sort();
  EXPECT_EQ(raport, wzor);
  QStringList wyciag;
  for (const Movement& o : AccountMovements().obciazenia(7, dzien)) wyciag << o.tytulem;
  wyciag.sort();
  EXPECT_EQ(wyciag, wzor);
}

}  // namespace
