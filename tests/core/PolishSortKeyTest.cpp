#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "domain/PolishSortKey.h"

namespace {

QStringList po_kluczach(QStringList teksty) {
  std::stable_sort(teksty.begin(), teksty.end(),
                   [](const QString& a, const QString& b) { return klucz_polski(a) < klucz_polski(b); });
  return teksty;
}

// The keys compared as the database compares them: by the bytes of their
// UTF-8.
bool przed_w_bazie(const QString& a, const QString& b) {
  return klucz_polski(a).toUtf8() < klucz_polski(b).toUtf8();
}

TEST(PolishSortKey, OrdersAsAPolishReaderExpects) {
  const struct {
    QStringList teksty;
    QStringList porzadek;
  } przypadki[] = {
      // o before ó: "Łomża" before "Łódź".
      {{"Mielec", "Łódź", "Łomża", "Lublin"}, {"Lublin", "Łomża", "Łódź", "Mielec"}},
      {{"ąb", "az", "Ab", "ąa"}, {"Ab", "az", "ąa", "ąb"}},
      {{"żaba", "źrebię", "zebra", "Żyrardów"}, {"zebra", "źrebię", "żaba", "Żyrardów"}},
      {{"ść", "sz", "śa", "ta"}, {"sz", "śa", "ść", "ta"}},
      {{"ó", "p", "oz", "Ń", "nz"}, {"nz", "Ń", "oz", "ó", "p"}},
      {{"ę", "f", "ez", "ć", "cz", "d"}, {"cz", "ć", "d", "ez", "ę", "f"}},
      {{"q", "r", "pz"}, {"pz", "q", "r"}},
      // Digits, spaces and punctuation before every letter.
      {{"a", "9", " b", "-", "Ź1"}, {" b", "-", "9", "a", "Ź1"}},
      {{"Firma B", "Firma 2", "FirmaA"}, {"Firma 2", "Firma B", "FirmaA"}},
      // Foreign letters as their base letters: é with e, before ę.
      {{"ę", "éz", "ea"}, {"ea", "éz", "ę"}},
      {{"Müller", "Muller", "Mz", "Mu"}, {"Mu", "Müller", "Muller", "Mz"}},
      {{"Čapek", "Ćma", "Cz"}, {"Čapek", "Cz", "Ćma"}},
      // "łódzka" before "łódź": z before ź.
      {{"łódź", "łódzka"}, {"łódzka", "łódź"}},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(po_kluczach(p.teksty), p.porzadek) << p.teksty.join('|').toStdString();
    for (qsizetype i = 1; i < p.porzadek.size(); ++i) {
      const bool rowne = klucz_polski(p.porzadek[i - 1]) == klucz_polski(p.porzadek[i]);
      EXPECT_TRUE(rowne || przed_w_bazie(p.porzadek[i - 1], p.porzadek[i]))
          << p.porzadek[i - 1].toStdString() << " / " << p.porzadek[i].toStdString();
    }
  }
}

TEST(PolishSortKey, LetterCaseAsideAndOneCharacterForEach) {
  const struct {
    QString a;
    QString b;
    bool rowne;
  } pary[] = {
      {"ŁÓDŹ SP. Z O.O.", "łódź sp. z o.o.", true},
      {"ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "zażółć gęślą jaźń", true},
      {"Müller", "MULLER", true},
      {"Straße", "STRASE", true},
      {"Łódź", "Lodz", false},
      {"ó", "o", false},
      {"100% Zdrowia", "100% zdrowia", true},
      {"a_b", "a%b", false},
  };
  for (const auto& p : pary) {
    EXPECT_EQ(klucz_polski(p.a) == klucz_polski(p.b), p.rowne)
        << p.a.toStdString() << " / " << p.b.toStdString();
  }

  // Whatever the character, one comes out, and those that are no letters
  // stay below the letters: a text that starts with (or holds) another
  // keeps doing so in its key.
  const QString rozne = QStringLiteral("Ab1 -%_\\'\tЖж€„”") + QChar(0xE001) + QChar(0xFF21) +
                        QStringLiteral("\U0001F600") + QChar(0xD800);
  const QString k = klucz_polski(rozne);
  ASSERT_EQ(k.size(), rozne.size());
  for (qsizetype i = 0; i < k.size(); ++i) {
    const bool litera = i < 2;
    EXPECT_EQ(k[i].unicode() >= kPierwszaLitera, litera) << i;
    EXPECT_FALSE(k[i].isSurrogate()) << i;
  }
  EXPECT_EQ(k.mid(2, 13), QStringLiteral("1 -%_\\'\tжж€„”"));
  EXPECT_EQ(k.right(5), QString(5, QChar(kInnyZnak)));
  const struct {
    QString wartosc;
    QString tekst;
  } zawarte[] = {{"Hurtownia Łódzka", "ŁÓDZ"}, {"Zażółć gęślą", "ŻÓŁĆ GĘŚ"}, {"O'Brien * Synowie", "n * s"}};
  for (const auto& z : zawarte) {
    EXPECT_TRUE(klucz_polski(z.wartosc).contains(klucz_polski(z.tekst))) << z.wartosc.toStdString();
  }

  // The bound of a beginning: above every key that starts with it, below
  // the next beginning.
  const QString l = klucz_polski(u"ł");
  for (const char* t : {"ł", "łżżż", "Łódź", "ł€"})
    EXPECT_LT(klucz_polski(QString::fromUtf8(t)), za_kluczami(l)) << t;
  EXPECT_LT(za_kluczami(l), klucz_polski(u"m"));
  EXPECT_LT(za_kluczami(klucz_polski(u"łz")), klucz_polski(u"łź"));
}

}  // namespace
