/*
 * Reduces typed text to digits, their count and a flag for foreign characters, from which the
 * length check and the identifier checks work. Errors travel as plain enum values and become
 * Polish text only in powod_bledu.
 */
#include "domain/NumberCheck.h"

QString powod_bledu(NumberError blad) {
  switch (blad) {
    case NumberError::None: return {};
    case NumberError::Empty: return QStringLiteral("brak numeru");
    case NumberError::ForbiddenCharacters: return QStringLiteral("niedozwolone znaki");
    case NumberError::TooFewDigits: return QStringLiteral("za mało cyfr");
    case NumberError::TooManyDigits: return QStringLiteral("za dużo cyfr");
    case NumberError::WrongDigitCount: return QStringLiteral("zła liczba cyfr");
    case NumberError::WrongCheckDigits: return QStringLiteral("błędne cyfry kontrolne");
    case NumberError::WrongSortCode: return QStringLiteral("błędny numer rozliczeniowy banku");
    case NumberError::WrongCheckDigit: return QStringLiteral("błędna cyfra kontrolna");
    case NumberError::WrongDate: return QStringLiteral("błędna data urodzenia");
  }
  return {};
}

NumberError NumberDigits::dlugosc(int ile) const {
  // Foreign characters are tested first, so "abc" is reported as forbidden characters and not as
  // an empty number.
  if (obceZnaki) return NumberError::ForbiddenCharacters;
  if (liczba == 0) return NumberError::Empty;
  if (liczba < ile) return NumberError::TooFewDigits;
  if (liczba > ile) return NumberError::TooManyDigits;
  return NumberError::None;
}

namespace {

bool separator(char16_t c) { return c == u' ' || c == u'-' || c == u'.' || c == u'\t' || c == u'\u00a0'; }

}  // namespace

NumberDigits cyfry_numeru(QStringView tekst, bool prefiksPL) {
  NumberDigits w;
  const char16_t* p = reinterpret_cast<const char16_t*>(tekst.utf16());
  const char16_t* const koniec = p + tekst.size();
  while (p != koniec && separator(*p)) ++p;
  // The prefix counts only here, after leading separators; a "PL" further on, or without
  // prefiksPL, sets obceZnaki.
  if (prefiksPL && koniec - p >= 2 && (p[0] == u'P' || p[0] == u'p') && (p[1] == u'L' || p[1] == u'l'))
    p += 2;
  for (; p != koniec; ++p) {
    const char16_t c = *p;
    if (c >= u'0' && c <= u'9') {
      // Digits past the array are counted but not stored, so an overlong number is still seen as
      // too long. Code that reads cyfry must check liczba first.
      if (w.liczba < static_cast<int>(w.cyfry.size()))
        w.cyfry[w.liczba] = static_cast<std::uint8_t>(c - u'0');
      // The count stops at 1000, so a huge text cannot overflow it.
      if (w.liczba < 1000) ++w.liczba;
    } else if (!separator(c)) {
      w.obceZnaki = true;
    }
  }
  return w;
}
