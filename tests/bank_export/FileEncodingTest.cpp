/*
 * Checks the encodings at two levels: whole export files against the system's iconv program, and
 * zakoduj with the names of the encodings directly. The file test exports one order as UTF-8, has
 * iconv convert that text, and expects the same bytes from an export made in the target encoding.
 */
#include <gtest/gtest.h>

#include "tests/bank_export/QtPrinting.h"

#include <QProcess>

#include "bank_export/ElixirWriter.h"
#include "bank_export/FileEncoding.h"
#include "tests/bank_export/SampleOrders.h"

namespace {

// The text converted by the system's iconv, the reference for the tables.
QByteArray iconv(const QString& tekst, const char* kodowanie) {
  QProcess p;
  p.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                    QString::fromLatin1(kodowanie)});
  p.write(tekst.toUtf8());
  // iconv reads its input to the end, so without closing the channel it would wait for more and
  // the call below would run into its ten-second limit.
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

// Pairs an encoding with the name iconv knows it by.
struct Strona {
  FileEncoding kodowanie;
  const char* iconv;
};

const QList<Strona> kStrony = {{FileEncoding::Windows1250, "WINDOWS-1250"},
                               {FileEncoding::Cp852, "CP852"},
                               {FileEncoding::Iso8859_2, "ISO-8859-2"},
                               {FileEncoding::Utf8, "UTF-8"}};

TEST(FileEncoding, WholeElixirFileInEachCodePage) {
  PaymentOrder z = probki::przelew();
  z.odbiorca.nazwa = QStringLiteral("ąćęłńóśźż");
  z.tytul = {QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ")};
  ElixirOptions utf8;
  utf8.kodowanie = FileEncoding::Utf8;
  const QString wzorzec = QString::fromUtf8(eksport_elixir({z}, utf8).plik);
  // Makes sure the Polish letters reached the reference unchanged; otherwise the comparisons could
  // pass on a text without them. The title has 27 characters, so no bar splits it.
  ASSERT_TRUE(wzorzec.contains(z.odbiorca.nazwa) && wzorzec.contains(z.tytul.first()));
  for (const Strona& s : kStrony) {
    SCOPED_TRACE(s.iconv);
    ElixirOptions opcje;
    opcje.kodowanie = s.kodowanie;
    EXPECT_EQ(eksport_elixir({z}, opcje).plik, iconv(wzorzec, s.iconv));
  }
}

// The one-byte pages are tested with domain/CodePages.h; UTF-8 changes nothing.
TEST(FileEncoding, Utf8TakesEveryCharacterAsItIs) {
  // The emoji lies outside the 16-bit range and takes two QChars, so the pair must be encoded
  // together.
  const QString tekst = QStringLiteral("Café Müller – „Straße” € 😀 żółć");
  const EncodedText z = zakoduj(tekst, FileEncoding::Utf8);
  EXPECT_EQ(z.bajty, tekst.toUtf8());
  EXPECT_TRUE(z.zamiany.isEmpty());
}

TEST(FileEncoding, NamesRoundTripForTheSettingsFile) {
  for (const FileEncoding k : wszystkie_kodowania()) {
    EXPECT_EQ(kodowanie_z_nazwy(nazwa_kodowania(k)), k);
  }
  // Spaces around a name are ignored; an unknown name gives no value, not a default.
  EXPECT_EQ(kodowanie_z_nazwy(QStringLiteral(" CP852 ")), FileEncoding::Cp852);
  EXPECT_FALSE(kodowanie_z_nazwy(QStringLiteral("latin-1")).has_value());
}

}  // namespace
