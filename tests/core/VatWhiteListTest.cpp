/*
 * Tests reading a flat file of hashed tax number and account pairs and asking it about an account
 * on a given day. The helpers build a small JSON file in memory with their own hashing, and
 * wczytaj passes it through a buffer to the reader, so a test can damage or rearrange the text
 * first. The answers depend on the day, the number and the account together, with masks as the
 * second way to a match. The last test uses real files, because it concerns the list the whole
 * program shares.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "formats/VatWhiteList.h"

namespace {

const QDate kDzien(2026, 12, 15);
const QByteArray kNip = "8567346215";
const QByteArray kKonto = "61109010140000071219812874";
const QByteArray kNipZwolnionego = "5261040828";
const QByteArray kKontoZwolnionego = "27114020040000300201355387";
// A virtual account of bank unit 1020 0003: the digits 11–18 name the payer,
// the last eight are the firm's; the mask keeps only those.
const QByteArray kMaska = "XX10200003XXXXXXXXYYYYYYYY";
// Under the mask this becomes XX10200003XXXXXXXX12345678, the form hashed into the test file. The
// next account keeps 87654321 instead, which is not there.
const QByteArray kKontoWirtualne = "94102000039876543212345678";
const QByteArray kInneKontoWirtualne = "36102000039876543287654321";

// The published rule, written out here: SHA-512 of day + NIP + account as
// lowercase hex, then of that hex again, three times in all.
QByteArray skrot(const QByteArray& tekst) {
  QByteArray s = tekst;
  for (int i = 0; i < 3; ++i) s = QCryptographicHash::hash(s, QCryptographicHash::Sha512).toHex();
  return s;
}

// Puts each element on its own line, which the test of the reported line number counts on.
QByteArray lista(const QByteArrayList& elementy) {
  QByteArrayList cudzyslowy;
  for (const QByteArray& e : elementy) cudzyslowy << '"' + e + '"';
  return '[' + cudzyslowy.join(",\n    ") + ']';
}

// A small flat file of the day, laid out as the published one.
QByteArray plik_plaski(const QByteArray& dzien = "20261215", int wypelnienie = 3) {
  // The day in these hashes is fixed, while the parameter changes only the heading. That lets a
  // test make a file whose heading and hashes disagree.
  QByteArrayList czynni{skrot("20261215" + kNip + kKonto),
                        skrot("20261215" + kNip + "XX10200003XXXXXXXX12345678")};
  // The filler hashes are those of "0", "1" and so on. The tests of damaged content replace the
  // one of "0", so they need at least one filler.
  for (int i = 0; i < wypelnienie; ++i) czynni << skrot(QByteArray::number(i));
  return "{\n  \"naglowek\": {\n    \"dataGenerowaniaDanych\": \"" + dzien +
         "\",\n    \"liczbaTransformacji\": \"3\",\n    \"schemat\": "
         "\"RRRRMMDDNNNNNNNNNNBBBBBBBBBBBBBBBBBBBBBBBBBB\"\n"
         "  },\n  \"skrotyPodatnikowCzynnych\": " +
         lista(czynni) + ",\n  \"skrotyPodatnikowZwolnionych\": " +
         lista({skrot("20261215" + kNipZwolnionego + kKontoZwolnionego)}) +
         ",\n  \"maski\": " + lista({kMaska}) + "\n}\n";
}

// The content is taken by value because QBuffer works on a non-const array, which must outlive the
// reading.
std::optional<VatWhiteList> wczytaj(QByteArray tresc, QString* blad = nullptr) {
  QString b;
  QBuffer bufor(&tresc);
  bufor.open(QIODevice::ReadOnly);
  auto l = VatWhiteList::wczytaj(bufor, &b);
  if (blad) *blad = b;
  return l;
}

// The other tests make their hashes with skrot above; a fixed value here ties the program's own
// function to a result neither of them produced.
TEST(VatWhiteList, TheHashOfThePublishedRule) {
  // Computed apart from this program, with Python's hashlib.
  EXPECT_EQ(skrot_bialej_listy("20261215" + kNip + kKonto, 3),
            "19f19734baea4fd3a7bf84a63327098c55a9250fa85f62d40e56ea0ac801f390"
            "f1e3db85c30b0453bdf8316b5f8bbd9530f217256e2c86f09c64d2743e6aa732");
}

TEST(VatWhiteList, ChecksAccountsOfTheDay) {
  QString blad;
  const auto l = wczytaj(plik_plaski(), &blad);
  ASSERT_TRUE(l) << blad.toStdString();
  EXPECT_EQ(l->data(), kDzien);
  EXPECT_EQ(l->liczba_transformacji(), 3);
  // Two active hashes, three fillers and one exempt make six; the mask is counted apart.
  EXPECT_EQ(l->liczba_skrotow(), 6);
  EXPECT_EQ(l->liczba_masek(), 1);

  // Dashes, spaces and the PL prefix have to be removed before hashing, since the hash in the file
  // was made from bare digits.
  EXPECT_EQ(l->sprawdz(kDzien, u"856-734-62-15", u"PL61 1090 1014 0000 0712 1981 2874"),
            WhiteListResult::Active);
  EXPECT_EQ(l->sprawdz(kDzien, QString::fromLatin1(kNipZwolnionego), QString::fromLatin1(kKontoZwolnionego)),
            WhiteListResult::Exempt);
  // The account of another firm, and the firm's account with another NIP.
  EXPECT_EQ(l->sprawdz(kDzien, QString::fromLatin1(kNip), QString::fromLatin1(kKontoZwolnionego)),
            WhiteListResult::NotListed);
  // Both values occur in the file, but in different pairs, and a hash covers the pair.
  EXPECT_EQ(l->sprawdz(kDzien, QString::fromLatin1(kNipZwolnionego), QString::fromLatin1(kKonto)),
            WhiteListResult::NotListed);
  // A virtual account through its bank's mask; one with other kept digits is not.
  EXPECT_EQ(l->sprawdz(kDzien, QString::fromLatin1(kNip), QString::fromLatin1(kKontoWirtualne)),
            WhiteListResult::VirtualAccount);
  EXPECT_EQ(l->sprawdz(kDzien, QString::fromLatin1(kNip), QString::fromLatin1(kInneKontoWirtualne)),
            WhiteListResult::NotListed);
  // A tax number of eight digits gets an ordinary negative answer, not an error.
  EXPECT_EQ(l->sprawdz(kDzien, u"85673462", QString::fromLatin1(kKonto)), WhiteListResult::NotListed);
}

TEST(VatWhiteList, AFileOfAnotherDayAnswersForNoOtherDay) {
  const auto l = wczytaj(plik_plaski("20261214"));
  ASSERT_TRUE(l);
  EXPECT_EQ(l->data(), QDate(2026, 12, 14));
  EXPECT_TRUE(l->nieaktualna(kDzien));
  EXPECT_FALSE(l->nieaktualna(QDate(2026, 12, 14)));
  // The hash for the 15th is in this file, so a lookup alone would answer Active. The day in the
  // heading has to decide first.
  EXPECT_EQ(l->sprawdz(kDzien, QString::fromLatin1(kNip), QString::fromLatin1(kKonto)),
            WhiteListResult::OtherDay);
  // Its hashes were made with the 15th: for the 14th the account is not there.
  EXPECT_EQ(l->sprawdz(QDate(2026, 12, 14), QString::fromLatin1(kNip), QString::fromLatin1(kKonto)),
            WhiteListResult::NotListed);
}

TEST(VatWhiteList, ALargeFileIsReadInPieces) {
  // Some 9,000 hashes (1.2 MB), past the reader's piece of a megabyte.
  const auto l = wczytaj(plik_plaski("20261215", 9000));
  ASSERT_TRUE(l);
  // The 9000 fillers join the two active hashes and the exempt one. The account asked about next
  // has the very first hash, so entries from the first piece must still be there after the later
  // ones.
  EXPECT_EQ(l->liczba_skrotow(), 9003);
  EXPECT_EQ(l->sprawdz(kDzien, QString::fromLatin1(kNip), QString::fromLatin1(kKonto)),
            WhiteListResult::Active);
}

TEST(VatWhiteList, OtherLayoutsOfTheSameContent) {
  QByteArray bom = "\xEF\xBB\xBF" + plik_plaski();
  EXPECT_TRUE(wczytaj(bom));
  QByteArray inne = plik_plaski();
  // Puts an unknown member before the heading, with nesting, an exponent, a null and escaped
  // characters. The reader must step over it whole: taking the escaped quote for the end of the
  // string would lose its place.
  inne.replace("{\n  \"naglowek\"",
               "{\"inne\": {\"a\": [1, 2.5e3, {\"b\": null}], \"c\": \"\\\"d\\u0105\"}, \"naglowek\"");
  inne.replace("\"liczbaTransformacji\": \"3\"", "\"liczbaTransformacji\": 3");
  const auto l = wczytaj(inne);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->sprawdz(kDzien, QString::fromLatin1(kNip), QString::fromLatin1(kKonto)),
            WhiteListResult::Active);
}

TEST(VatWhiteList, ADamagedFileIsRefused) {
  const QByteArray dobry = plik_plaski();
  // SHA-512 in hex has 128 digits, so this is one short. With a "g" added the length is right and
  // only the character is wrong, which tests the two rules separately.
  const QByteArray skrot127 = skrot("x").left(127);
  const struct {
    const char* co;
    QByteArray tresc;
  } zle[] = {
      {"cut short", dobry.left(dobry.size() / 2)},
      {"a hash of 127 digits", QByteArray(dobry).replace(skrot(QByteArray::number(0)), skrot127)},
      {"a hash that is not hex", QByteArray(dobry).replace(skrot(QByteArray::number(0)), skrot127 + "g")},
      {"a mask with another letter", QByteArray(dobry).replace(kMaska, "XX10200003XXXXXXXXYYYYYYYZ")},
      {"no heading", QByteArray(dobry).replace("naglowek", "naglowki")},
      {"no transformations", QByteArray(dobry).replace("\"liczbaTransformacji\": \"3\"", "\"x\": 1")},
      {"zero transformations",
       QByteArray(dobry).replace("\"liczbaTransformacji\": \"3\"", "\"liczbaTransformacji\": \"0\"")},
      {"transformations as a word",
       QByteArray(dobry).replace("\"liczbaTransformacji\": \"3\"", "\"liczbaTransformacji\": \"abc\"")},
      {"a date with dashes", QByteArray(dobry).replace("20261215\",", "2026-12-15\",")},
      {"no such day", QByteArray(dobry).replace("20261215\",", "20261232\",")},
      {"something after the object", dobry + "{}"},
      {"an array", "[" + dobry + "]"},
      {"nothing", QByteArray()},
  };
  for (const auto& z : zle) {
    // Declared inside the loop so that a message left by an earlier case cannot satisfy the check.
    QString blad;
    EXPECT_FALSE(wczytaj(z.tresc, &blad)) << z.co;
    EXPECT_FALSE(blad.isEmpty()) << z.co;
  }
}

// A field longer than the format allows (a hash of a million digits) is
// refused with its line, read no further than the longest text the format
// has.
TEST(VatWhiteList, AFieldLongerThanTheFormatIsRefusedWithItsLine) {
  QString blad;
  EXPECT_FALSE(wczytaj(plik_plaski().replace(skrot(QByteArray::number(0)), QByteArray(1000000, 'a')), &blad));
  EXPECT_EQ(
      blad,
      QStringLiteral("To nie jest plik płaski białej listy podatników VAT albo jest uszkodzony (wiersz 9)."));
}

TEST(VatWhiteList, TheListInUseStaysWhenAnotherFileFails) {
  QTemporaryDir dir;
  const QString dobry = dir.filePath(QStringLiteral("20261215.json"));
  const QString zly = dir.filePath(QStringLiteral("zly.json"));
  for (const auto& [plik, tresc] :
       {std::pair{dobry, plik_plaski()}, std::pair{zly, plik_plaski().left(100)}}) {
    // The file object ends with each pass, which closes the file and writes out its data before
    // the loading below.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
  }
  QString blad;
  // Loading returns the number of hashes, or -1 on failure. Damaged content and a missing file
  // must both leave the earlier list in place, so a new one may take over only after it was read
  // in full.
  EXPECT_EQ(zaladuj_biala_liste(dobry, &blad), 6);
  ASSERT_NE(biala_lista(), nullptr);
  EXPECT_EQ(zaladuj_biala_liste(zly, &blad), -1);
  EXPECT_EQ(zaladuj_biala_liste(dir.filePath(QStringLiteral("brak.json")), &blad), -1);
  ASSERT_NE(biala_lista(), nullptr);
  EXPECT_EQ(biala_lista()->data(), kDzien);
}

}  // namespace
