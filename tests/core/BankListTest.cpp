/*
 * Follows the bank list from its text file and from the register of sort codes to the names and
 * BICs looked up for an account. Reading a list only returns it; ustaw_liste_bankow,
 * wczytaj_liste_bankow and a successful import put one in use for the whole process. The tests
 * share that state, so those that fill it empty it again at the end. Files are written to
 * temporary folders, and register texts are built line by line by wiersz.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "domain/BankList.h"
#include "domain/CodePages.h"
#include "formats/NbpRegister.h"

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers must check
// what they parse from it.
QByteArray czytaj(const QString& sciezka) {
  QFile f(sciezka);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns nothing because ASSERT_TRUE needs a void function. A failure leaves only this helper,
// and the calling test goes on. The file is closed when f goes out of scope, so the contents are
// on disk for the next reader.
void zapisz(const QString& sciezka, const QByteArray& tresc) {
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tresc);
}

// FORMULANT_DANE must be defined by the build as a string literal, since QStringLiteral does not
// take a variable.
const QString kDane = QStringLiteral(FORMULANT_DANE);

// Puts the shipped list in use for a test and an empty one after it.
class ListaBankowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto lista = czytaj_liste_bankow(czytaj(kDane + QStringLiteral("/banki.tsv")));
    // A fatal failure in SetUp keeps the test body from running, so no test works on a list that
    // was not read.
    ASSERT_TRUE(lista);
    ustaw_liste_bankow(*lista);
  }
  void TearDown() override { ustaw_liste_bankow({}); }
};

TEST_F(ListaBankowTest, TheShippedListNamesTheBanksOfAccounts) {
  // A valid date shows that the list was really put in use; the empty list set in TearDown carries
  // none.
  EXPECT_TRUE(lista_bankow().data.isValid());
  const struct {
    const char* konto;
    const char* bank;
  } przypadki[] = {
      {"PL61 1090 1014 0000 0712 1981 2874", "Erste Bank Polska S.A. (dawniej Santander Bank Polska)"},
      {"27 1140 2004 0000 3002 0135 5387", "mBank S.A."},
      {"88 1010 0071 2222 8567 3462 1500", "Narodowy Bank Polski"},
      {"12 1020 0003 0000 0000 0000 0000", "PKO Bank Polski S.A."},
      {"12 1240 0001 0000 0000 0000 0000", "Bank Polska Kasa Opieki S.A."},
      {"12 1930 0005 0000 0000 0000 0000", "Bank Polskiej Spółdzielczości S.A."},
  };
  // The name hangs on the four digits after the first two: in 27 1140 2004 … they are 1140,
  // whatever unit and account follow.
  for (const auto& p : przypadki) EXPECT_EQ(nazwa_banku(QString::fromUtf8(p.konto)), p.bank) << p.konto;
  // Only the presence of these banks is checked, not their wording. value() gives an empty string
  // for a key that is absent, so a missing bank fails here.
  for (const char* id : {"1050", "1160", "1320", "1750", "1870", "2490"}) {
    EXPECT_FALSE(lista_bankow().nazwy.value(static_cast<quint16>(QByteArray(id).toUInt())).isEmpty()) << id;
  }
  // Parts that are already split give the same name as the whole number 27 1140 2004 … above.
  EXPECT_EQ(nazwa_banku(AccountParts{"27", "11402004", "0000300201355387"}), "mBank S.A.");
  // Not a whole account, or no such bank: no name.
  EXPECT_EQ(nazwa_banku(u"27 1140 2004"), "");
  EXPECT_EQ(nazwa_banku(u"12 9999 0000 0000 0000 0000 0000"), "");
}

// Each file names bank 1020 differently, so the name found tells which file was taken. The dates
// inside the files decide, not the times they were written.
TEST(BankList, TheNewerOfTheShippedAndTheImportedListIsUsed) {
  QTemporaryDir dir;
  const QDir d(dir.path());
  zapisz(d.filePath(kPlikBankow), "data\t2026-01-01\n1020\tBank dostarczony\n");
  // There is no imported file yet, and the shipped one is enough.
  wczytaj_liste_bankow(dir.path());
  EXPECT_EQ(lista_bankow().nazwy.value(1020), "Bank dostarczony");

  zapisz(d.filePath(kPlikBankowNbp), "data\t2026-06-01\n1020\tBank z rejestru\n");
  wczytaj_liste_bankow(dir.path());
  EXPECT_EQ(lista_bankow().nazwy.value(1020), "Bank z rejestru");

  // 2026-09-01 is later than the imported 2026-06-01, so an old import does not hide the list of a
  // newer installation.
  zapisz(d.filePath(kPlikBankow), "data\t2026-09-01\n1020\tBank nowszej instalacji\n");
  wczytaj_liste_bankow(dir.path());
  EXPECT_EQ(lista_bankow().nazwy.value(1020), "Bank nowszej instalacji");
  // This test runs without the fixture, so it must empty the shared list itself.
  ustaw_liste_bankow({});
}

TEST(BankList, ReadsOnlyItsOwnFormat) {
  // Comment lines and blank lines are passed over. The refused texts below each break one rule:
  // the date line is required and written year first, the identifier has four digits, a tab parts
  // the fields, the name is not empty, and the optional BIC has eight capitals with nothing after
  // it.
  EXPECT_TRUE(czytaj_liste_bankow("# komentarz\ndata\t2026-12-15\n\n1020\tPKO\n"));
  for (const char* zly :
       {"1020\tPKO\n", "data\t2026-12-15\n102\tPKO\n", "data\t2026-12-15\n1020 PKO\n", "data\t15.12.2026\n",
        "data\t2026-12-15\nabcd\tPKO\n", "data\t2026-12-15\n1020\t\n", "data\t2026-12-15\n1020\tPKO\tBPKO\n",
        "data\t2026-12-15\n1020\tPKO\tBPKOPLPW\tx\n", "data\t2026-12-15\n1020\tPKO\tbpkoplpw\n"}) {
    EXPECT_FALSE(czytaj_liste_bankow(zly)) << zly;
  }
  BankList l;
  l.data = QDate(2026, 12, 15);
  // Bank 1010 has no BIC, so the round trip covers lines with and without the third field.
  l.nazwy = {{1020, QStringLiteral("PKO Bank Polski S.A.")}, {1010, QStringLiteral("Narodowy Bank Polski")}};
  l.bic = {{1020, QStringLiteral("BPKOPLPW")}};
  const auto znowu = czytaj_liste_bankow(zapisz_liste_bankow(l));
  ASSERT_TRUE(znowu);
  EXPECT_EQ(znowu->data, l.data);
  EXPECT_EQ(znowu->nazwy, l.nazwy);
  EXPECT_EQ(znowu->bic, l.bic);
}

// A line of the register: 33 tab-separated fields, the name second and the
// sort code fifth.
QString wiersz(const QString& nazwa, const QString& numer, const QString& bic = QStringLiteral("x")) {
  // Fields that do not matter hold x rather than nothing, which keeps the length of a line easy to
  // reckon.
  QStringList pola(33, QStringLiteral("x"));
  pola[0] = numer.left(3);
  pola[1] = nazwa;
  pola[4] = numer;
  pola[19] = bic;
  return pola.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
}

// Written with the program's own table, not Qt's converter: a Qt built
// without ICU knows no code page 852, and the register must read there too.
QByteArray cp852(const QString& tekst) { return zakoduj(tekst, CodePage::Cp852).bajty; }

const QString kPko = QStringLiteral("Powszechna Kasa Oszczędności Bank Polski Spółka Akcyjna");

QString rejestr() {
  // The twentieth field is the unit's BIC, with or without its branch
  // part, lower case or empty in places.
  return wiersz(kPko, QStringLiteral("10200003"), QStringLiteral("BPKOPLPWXXX")) +
         wiersz(kPko, QStringLiteral("10201026"), QStringLiteral("bpkoplpw")) +
         wiersz(QStringLiteral("Bank BPH Spółka Akcyjna"), QStringLiteral("10600005"), QStringLiteral("BPHKPLPK")) +
         wiersz(QStringLiteral("Alior Bank Spółka Akcyjna"), QStringLiteral("10600018"), QStringLiteral("ALBPPLPW")) +
         wiersz(QStringLiteral("Alior Bank Spółka Akcyjna"), QStringLiteral("10600021"), QStringLiteral("ALBPPLPW")) +
         wiersz(QStringLiteral("mBank Spółka Akcyjna"), QStringLiteral("11400000"), QString());
}

TEST(RejestrNbp, ImportReplacesTheListAndSaysHowManyBanks) {
  QTemporaryDir dir;
  QString blad;
  const QString plik = dir.filePath(QStringLiteral("plewibnra.txt"));
  // The heading has no sort code, yet it neither stops the import nor counts as a bank.
  zapisz(plik, cp852(QStringLiteral("Nazwa\tBank\tx\tx\tNumer\n") + rejestr()));

  // Six lines give three banks, because units are joined by the first four digits of their sort
  // code: 1020, 1060 and 1140.
  EXPECT_EQ(importuj_rejestr_nbp(plik, dir.path(), &blad), 3) << blad.toStdString();
  // Unit 10201026 is found through 1020, and the legal form at the end of the name is shortened.
  EXPECT_EQ(nazwa_banku(u"12 1020 1026 0000 0000 0000 0000"),
            "Powszechna Kasa Oszczędności Bank Polski S.A.");
  // The identifier goes with the name most of its units carry.
  EXPECT_EQ(lista_bankow().nazwy.value(1060), "Alior Bank S.A.");
  // An import is dated with the current day, which is what is later weighed against the date of
  // the shipped list.
  EXPECT_EQ(lista_bankow().data, QDate::currentDate());
  // The list stays beside the program for the next start.
  ustaw_liste_bankow({});
  wczytaj_liste_bankow(dir.path());
  EXPECT_EQ(lista_bankow().nazwy.size(), 3);
  EXPECT_EQ(lista_bankow().nazwy.value(1140), "mBank S.A.");
  // The bank's BIC, its first eight characters most units carry; none where
  // the register gives none.
  EXPECT_EQ(lista_bankow().bic, (QHash<quint16, QString>{{1020, "BPKOPLPW"}, {1060, "ALBPPLPW"}}));
  // The account of unit 10600021 gets the BIC that two of the three 1060 units carry, not the one
  // of unit 10600005.
  EXPECT_EQ(bic_banku(u"PL12 1060 0021 0000 0000 0000 0000"), "ALBPPLPW");
  EXPECT_EQ(bic_banku(u"12 1140 2004 0000 0000 0000 0000"), "");
  ustaw_liste_bankow({});
}

TEST(RejestrNbp, ADamagedFileChangesNothing) {
  QTemporaryDir dir;
  // The saved list and the list in use start out the same, so a failed import that touched either
  // one shows up.
  const QString zapisana = dir.filePath(kPlikBankowNbp);
  zapisz(zapisana, "data\t2026-01-01\n1020\tBank sprzed importu\n");
  wczytaj_liste_bankow(dir.path());

  // The last line of this text has 94 characters. Cutting 60 leaves 34, which ends five digits
  // into the sort code 11400000. The wrong check digit below is 10200004 beside the good 10200003.
  const QString dobry = rejestr();
  const struct {
    const char* co;
    QByteArray tresc;
  } zle[] = {
      {"cut in the middle of a line", cp852(dobry.left(dobry.size() - 60))},
      {"a sort code with a wrong check digit", cp852(dobry + wiersz(QStringLiteral("Bank"), "10200004"))},
      {"a line of another file", cp852(dobry + QStringLiteral("To nie jest rejestr\n"))},
      {"a sort code of seven digits", cp852(wiersz(QStringLiteral("Bank"), "1020000"))},
      {"no bank at all", QByteArray("\r\n\r\n")},
      {"an empty file", QByteArray()},
  };
  // The cases share one folder and one list in use, and both are checked after each case, so good
  // lines read before the bad one must not be kept.
  for (const auto& z : zle) {
    const QString plik = dir.filePath(QStringLiteral("zly.txt"));
    zapisz(plik, z.tresc);
    QString blad;
    EXPECT_EQ(importuj_rejestr_nbp(plik, dir.path(), &blad), -1) << z.co;
    EXPECT_FALSE(blad.isEmpty()) << z.co;
    EXPECT_EQ(lista_bankow().nazwy.value(1020), "Bank sprzed importu") << z.co;
    EXPECT_EQ(czytaj(zapisana), "data\t2026-01-01\n1020\tBank sprzed importu\n") << z.co;
  }
  QString blad;
  // A file that does not exist gives the same -1 as a damaged one.
  EXPECT_EQ(importuj_rejestr_nbp(dir.filePath(QStringLiteral("brak.txt")), dir.path(), &blad), -1);
  ustaw_liste_bankow({});
}

TEST(RejestrNbp, AUtf8FileIsReadToo) {
  QByteArray tresc = rejestr().toUtf8();
  // QBuffer reads from the array it is pointed at, so tresc must outlive it.
  QBuffer plik(&tresc);
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  QString blad;
  // The date comes from the caller here, and the list is looked at as returned, without being put
  // in use.
  const auto lista = czytaj_rejestr_nbp(plik, QDate(2026, 12, 15), &blad);
  ASSERT_TRUE(lista) << blad.toStdString();
  EXPECT_EQ(lista->nazwy.value(1020), "Powszechna Kasa Oszczędności Bank Polski S.A.");
}

// A line longer than any line of the register (a million characters, with
// or without a line end after it) is refused with its number before it is
// held whole; a line of the longest length allowed is read.
TEST(RejestrNbp, ALineLongerThanTheRegisterAllowsIsRefusedWithItsNumber) {
  const QString dobry = rejestr();
  // Apart from the name a line takes 73 characters: 32 tabs, 3 and 8 digits, and 30 fields of one
  // x. A name of 4096 - 73 = 4023 characters thus fills the limit exactly, and the CR LF does not
  // count towards it.
  const QString najdluzszy = wiersz(QString(4096 - 73, QLatin1Char('B')), QStringLiteral("11400000"));
  ASSERT_EQ(najdluzszy.size(), 4096 + 2);
  const struct {
    const char* co;
    QByteArray tresc;
    QString blad;
  } przypadki[] = {
      {"a million characters in the middle",
       cp852(dobry.left(dobry.indexOf(u'\n') + 1) + QString(1000000, u'x') + QStringLiteral("\r\n") + dobry),
       QStringLiteral(
           "Wiersz 2 jest dłuższy, niż pozwala rejestr numerów rozliczeniowych (najwyżej 4096 znaków).")},
      {"a million characters at the end", cp852(dobry + QString(1000000, u'x')),
       QStringLiteral(
           "Wiersz 7 jest dłuższy, niż pozwala rejestr numerów rozliczeniowych (najwyżej 4096 znaków).")},
      {"the longest line allowed", cp852(dobry + najdluzszy), QString()},
  };
  // The good text has six lines. A long line put after the first is therefore number 2, and one
  // added at the end is number 7.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.co);
    // A copy is needed because QBuffer takes a pointer to an array it may change, and p is const.
    QByteArray tresc = p.tresc;
    QBuffer plik(&tresc);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    QString blad;
    const auto lista = czytaj_rejestr_nbp(plik, QDate(2026, 12, 15), &blad);
    // An empty expected message stands for a file that must be read.
    EXPECT_EQ(lista.has_value(), p.blad.isEmpty());
    EXPECT_EQ(blad, p.blad);
  }
}

}  // namespace
