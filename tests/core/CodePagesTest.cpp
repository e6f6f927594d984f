/*
 * Compares the program's own tables for three code pages with the iconv command, in both
 * directions, and so needs iconv on the system running the tests. Further tests cover how Polish
 * letters tell one page from another and how characters a page lacks are replaced. Each check runs
 * over kStrony, which pairs a page with the name iconv knows it by.
 */
#include <gtest/gtest.h>
#include <QProcess>
#include <QStringList>

#include "domain/CodePages.h"

namespace {

// Holds all eighteen Polish letters outside ASCII, small and capital.
const QString kPolskie = QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż");

// The bytes converted by the system's iconv, the reference for the tables;
// with -c it drops what the page leaves undefined.
QByteArray iconv(const QByteArray& bajty, const QStringList& argumenty) {
  QProcess p;
  p.start(QStringLiteral("iconv"), argumenty);
  p.write(bajty);
  // iconv reads its input to the end, so without closing the channel it would go on waiting until
  // the ten seconds run out.
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(10000));
  return p.readAllStandardOutput();
}

struct Strona {
  CodePage strona;
  const char* iconv;
};

const Strona kStrony[] = {
    {CodePage::Cp852, "CP852"}, {CodePage::Windows1250, "WINDOWS-1250"}, {CodePage::Iso8859_2, "ISO-8859-2"}};

TEST(CodePage, EveryByteDecodesAsTheSystemConverterReadsIt) {
  QByteArray wszystkie;
  // Only the upper half differs between the pages; the lower half is ASCII and is checked
  // separately below.
  for (int b = 128; b < 256; ++b) wszystkie.append(static_cast<char>(b));
  for (const Strona& s : kStrony) {
    SCOPED_TRACE(s.iconv);
    const QString tekst = dekoduj(wszystkie, s.strona);
    // One character for each byte, undefined ones included, keeps every position in step with its
    // byte.
    ASSERT_EQ(tekst.size(), 128);
    QString zdefiniowane = tekst;
    // U+FFFD marks a byte the page leaves undefined. It is taken out because iconv -c leaves such
    // bytes out as well.
    zdefiniowane.remove(QChar(0xFFFD));
    EXPECT_EQ(zdefiniowane.toUtf8(),
              iconv(wszystkie, {"-c", "-f", QString::fromLatin1(s.iconv), "-t", "UTF-8"}));
    EXPECT_EQ(dekoduj("Abc 019\r\n~", s.strona), "Abc 019\r\n~");
  }
}

TEST(CodePage, PolishLettersEncodeAsTheSystemConverterWritesThemAndReadBack) {
  int liter = 0;
  // The comparison adds 1 for each character outside ASCII, which in this text means each Polish
  // letter.
  for (const QChar c : kPolskie) liter += c.unicode() >= 0x80;
  for (const Strona& s : kStrony) {
    SCOPED_TRACE(s.iconv);
    const EncodedText z = zakoduj(kPolskie, s.strona);
    EXPECT_EQ(z.bajty, iconv(kPolskie.toUtf8(), {"-f", "UTF-8", "-t", QString::fromLatin1(s.iconv)}));
    EXPECT_TRUE(z.zamiany.isEmpty());
    EXPECT_EQ(dekoduj(z.bajty, s.strona), kPolskie);
    EXPECT_EQ(polskich_liter(z.bajty, s.strona), liter);
  }
  // The letters of one page read as few or none in the others, which is how
  // a file's page is told.
  const QByteArray cp852 = zakoduj(kPolskie, CodePage::Cp852).bajty;
  // Half is the margin: a wrong page may still read some bytes as Polish letters, but fewer than
  // half of them.
  EXPECT_LT(polskich_liter(cp852, CodePage::Windows1250), liter / 2);
  const QByteArray cp1250 = zakoduj(kPolskie, CodePage::Windows1250).bajty;
  EXPECT_LT(polskich_liter(cp1250, CodePage::Cp852), liter / 2);
}

TEST(CodePage, OtherCharactersAreTransliteratedAndListedOnce) {
  // The é comes twice and is listed once, and the list follows the order of first appearance. The
  // emoji takes two UTF-16 units but becomes a single question mark.
  const QString tekst = QStringLiteral("Café Müller – „Straße” € 😀 café");
  for (const Strona& s : kStrony) {
    SCOPED_TRACE(s.iconv);
    const EncodedText z = zakoduj(tekst, s.strona);
    EXPECT_EQ(z.bajty, QByteArray("Cafe Muller - \"Strasse\" EUR ? cafe"));
    QStringList opisy;
    for (const CharReplacement& zm : z.zamiany) opisy.append(opis_zamiany(zm));
    EXPECT_EQ(opisy, (QStringList{"Znak „é” zapisano jako „e”", "Znak „ü” zapisano jako „u”",
                                  "Znak „–” zapisano jako „-”", "Znak „„” zapisano jako „\"”",
                                  "Znak „ß” zapisano jako „ss”", "Znak „”” zapisano jako „\"”",
                                  "Znak „€” zapisano jako „EUR”", "Znak „😀” zapisano jako „?”"}));
  }
  // Nothing with an ASCII form at all.
  EXPECT_EQ(zakoduj(QStringLiteral("中"), CodePage::Cp852).bajty, "?");
}

}  // namespace
