/*
 * Checks how a wrong bank account number is detected and then shown in the lists. The rule itself,
 * rachunek_bledny, runs over a table of account parts. The fixture tests then store payments dated
 * today and read back what the list models give for them: text, red foreground and tooltip. The
 * register's model is reached through the fixture's window, while the report model is filled
 * directly from criteria. Expectations go by row position, so they depend on which documents were
 * stored and on the order each list puts them in.
 */
#include <gtest/gtest.h>
#include <QBrush>

#include "storage/AppState.h"
#include "widgets/RowListView.h"
#include "storage/SqlText.h"
#include "register/AccountMark.h"
#include "register/DocumentListModel.h"
#include "register/ReportListModel.h"
#include "register/ReportRows.h"
#include "tests/register/RegisterFixture.h"

namespace {

// A valid account and two ways of getting it wrong.
const QString kDobre = QStringLiteral("61109010140000071219812874");
// Differs from kDobre only in the check digits: 10 in place of 61.
const QString kZleKontrolne = QStringLiteral("10109010140000071219812874");
// The tenth digit is 5 instead of 4, the last of the eight that mid(2, 8) cuts out as the sort
// code; the check digits stay 61.
const QString kZlyNumerBanku = QStringLiteral("61109010150000071219812874");

// Three empty parts are no error, and neither is an empty sort code by itself: the last part may
// then hold 24 digits, or all 26 with spaces, even when the first part repeats the check digits.
TEST(AccountMark, TheAccountInTheStoredPartsIsCheckedWhenGiven) {
  const struct {
    const char* co;
    QString lk, bank, rachunek;
    bool bledny;
  } przypadki[] = {
      {"a transfer's three parts", kDobre.left(2), kDobre.mid(2, 8), kDobre.mid(10), false},
      {"wrong check digits", kZleKontrolne.left(2), kZleKontrolne.mid(2, 8), kZleKontrolne.mid(10), true},
      {"wrong sort code", kZlyNumerBanku.left(2), kZlyNumerBanku.mid(2, 8), kZlyNumerBanku.mid(10), true},
      {"a digit short", kDobre.left(2), kDobre.mid(2, 8), kDobre.mid(10, 15), true},
      {"nothing given", {}, {}, {}, false},
      {"ZUS: check digits apart from 24 digits", kDobre.left(2), {}, kDobre.mid(2), false},
      {"ZUS: all 26 digits in the last part, in groups",
       kDobre.left(2),
       {},
       QStringLiteral("61 1090 1014 0000 0712 1981 2874"),
       false},
      {"ZUS: all 26 digits, wrong", {}, {}, kZleKontrolne, true},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(rachunek_bledny(p.lk, p.bank, p.rachunek), p.bledny) << p.co;
  }
}

class DocumentMarksTest : public RegisterTest {
 protected:
  // Cuts konto into 2, 8 and the remaining 16 digits, one column each. Without mpp_vat the
  // register shows the bare title; with "23,00" it puts kZnakMpp in front.
  qint32 przelew(const QString& konto, const QString& tytul, const QVariant& mpp_vat = {}) {
    return stan()
        .baza_danych
        .exec(QStringLiteral(
                  "INSERT INTO kartoteka (data, kwota, dost_nazwa, tytulem, dost_lk, dost_bank, "
                  "dost_konto, mpp_vat, bufor, id_my, id_kontrah) VALUES (?, '10,00', 'Odbiorca', ?, "
                  "?, ?, ?, ?, 0, 1, 7)"),
              {data_sql(dzis()), tytul, konto.left(2), konto.mid(2, 8), konto.mid(10), mpp_vat})
        .lastInsertId()
        .toInt();
  }
  // The fund code is fixed at 51, so the account under test enters only through lk and rachunek.
  qint32 zus(const QString& lk, const QString& rachunek) {
    return stan()
        .baza_danych
        .exec(QStringLiteral("INSERT INTO kartotekazus (data, kwota, celkontozus, lkkontozus, rachkontozus, "
                             "bufor, id_platnik) VALUES (?, '20,00', '51', ?, ?, 0, 1)"),
              {data_sql(dzis()), lk, rachunek})
        .lastInsertId()
        .toInt();
  }

  // A cell that gives no foreground at all counts as not red.
  static bool czerwony(const QModelIndex& i) {
    const QVariant v = i.data(Qt::ForegroundRole);
    return v.isValid() && v.value<QBrush>().color() == QColor(Qt::red);
  }
};

TEST_F(DocumentMarksTest, TheRegisterMarksSplitPaymentsAndWrongAccounts) {
  przelew(kDobre, QStringLiteral("Zwykły"));
  przelew(kZleKontrolne, QStringLiteral("Zły rachunek"));
  przelew(kDobre, QStringLiteral("Faktura 7"), QStringLiteral("23,00"));
  wybierz_rodzaj(0);
  wybierz_grupe(2);
  const QAbstractItemModel* m = rejestr().rowList->model();
  ASSERT_EQ(m->rowCount(), 3);

  EXPECT_EQ(komorka(0, 3), "Zwykły");
  EXPECT_EQ(komorka(1, 3), "Zły rachunek");
  EXPECT_EQ(komorka(2, 3), kZnakMpp + "Faktura 7");
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(czerwony(m->index(0, k)));
    EXPECT_TRUE(czerwony(m->index(1, k)));
    EXPECT_EQ(m->index(1, k).data(Qt::ToolTipRole).toString(), kBlednyRachunek);
    EXPECT_FALSE(czerwony(m->index(2, k)));
  }
  // The row texts stay as they were: the list's other tooltips show them.
  EXPECT_EQ(m->index(0, 2).data(Qt::ToolTipRole).toString(), "Odbiorca");

  // A ZUS payment's account: check digits kept apart, or whole in one part.
  zus(kDobre.left(2), kDobre.mid(2));
  zus(QString(), kZlyNumerBanku);
  // m was taken before this change of kind, so the checks below rely on the list keeping the same
  // model object.
  wybierz_rodzaj(1);
  wybierz_grupe(2);
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_FALSE(czerwony(m->index(0, 0)));
  EXPECT_TRUE(czerwony(m->index(1, 0)));
}

TEST_F(DocumentMarksTest, TheReportsMarkWrongAccountsToo) {
  przelew(kZleKontrolne, QStringLiteral("Zły rachunek"));
  przelew(kDobre, QStringLiteral("Dobry"));
  zus(QString(), kZlyNumerBanku);
  stan().baza_danych.exec(
      QStringLiteral("INSERT INTO kartotekaskarbowy (data, kwota, nazwaus, uslk, usbank, usrachunek, bufor, "
                     "id_platnik, id_us) VALUES (?, '30,00', 'Urząd', ?, ?, ?, 0, 1, 9)"),
      {data_sql(dzis()), kDobre.left(2), kDobre.mid(2, 8), kDobre.mid(10)});

  ReportListModel lista;
  ReportCriteria k;
  k.zakres = DateRange{dzis().addDays(-1), dzis()};
  lista.ustaw(czesci_raportu(k));
  // Tax first, then the transfers, then ZUS.
  ASSERT_EQ(lista.rowCount(), 4);
  // By row: the tax payment to kDobre, the transfer with wrong check digits, the good transfer,
  // the ZUS payment with the wrong sort code.
  const bool bledne[] = {false, true, false, true};
  for (int w = 0; w < 4; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(lista.wiersz(w).bledny_rachunek, bledne[w]);
    EXPECT_EQ(czerwony(lista.index(w, ReportListModel::Tytulem)), bledne[w]);
    // Comparing two booleans also proves that rows with a good account don't carry this tooltip.
    EXPECT_EQ(lista.index(w, ReportListModel::Kwota).data(Qt::ToolTipRole).toString() == kBlednyRachunek,
              bledne[w]);
  }
}

}  // namespace
