#include "domain/PolishSortKey.h"

#include <array>

namespace {

// The alphabet in its order, lower case.
constexpr char16_t kAlfabet[] = u"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
static_assert(sizeof(kAlfabet) / sizeof(char16_t) - 1 == kLiczbaLiter);

// Every letter of the alphabet is below this character.
constexpr char16_t kZaAlfabetem = 0x180;

// Where a lower-case letter stands in the alphabet; -1 for a character that
// is none of them.
int pozycja_litery(char16_t c) {
  static const std::array<qint8, kZaAlfabetem> pozycje = [] {
    std::array<qint8, kZaAlfabetem> p;
    p.fill(-1);
    for (int i = 0; kAlfabet[i] != 0; ++i) p[kAlfabet[i]] = static_cast<qint8>(i);
    return p;
  }();
  return c < kZaAlfabetem ? pozycje[c] : -1;
}

// Letters without a decomposition that a reader still takes for a Latin
// letter.
char16_t litera_bazowa(char16_t c) {
  switch (c) {
    case u'ß': return u's';
    case u'æ': return u'a';
    case u'ø':
    case u'œ': return u'o';
    case u'đ':
    case u'ð': return u'd';
    case u'ħ': return u'h';
    case u'ı': return u'i';
    case u'ŧ': return u't';
    default: return c;
  }
}

char16_t znak_klucza(QChar znak) {
  if (znak.isSurrogate()) return kInnyZnak;
  char16_t c = znak.toCaseFolded().unicode();
  int p = pozycja_litery(c);
  if (p < 0 && c >= 0x80) {
    // A foreign letter with a mark: its base letter, the marks dropped.
    const QString rozlozony = QString(QChar(c)).normalized(QString::NormalizationForm_D);
    const char16_t baza = litera_bazowa(rozlozony.isEmpty() ? c : rozlozony.front().toCaseFolded().unicode());
    const int pb = pozycja_litery(baza);
    // Only a plain base letter: ó and its kin are letters of their own.
    if (pb >= 0 && baza < 0x80) p = pb;
  }
  if (p >= 0) return static_cast<char16_t>(kPierwszaLitera + p);
  return c < kInnyZnak ? c : kInnyZnak;
}

}  // namespace

QString klucz_polski(QStringView tekst) {
  QString k(tekst.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < tekst.size(); ++i) k[i] = QChar(znak_klucza(tekst[i]));
  return k;
}

QString za_kluczami(const QString& poczatek) {
  return poczatek + QChar(static_cast<char16_t>(kPierwszaLitera + kLiczbaLiter));
}
