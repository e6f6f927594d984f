#include "domain/NumberCheck.h"

QString powod_bledu(BladNumeru blad) {
  switch (blad) {
    case BladNumeru::Brak: return {};
    case BladNumeru::Pusty: return QStringLiteral("brak numeru");
    case BladNumeru::NiedozwoloneZnaki: return QStringLiteral("niedozwolone znaki");
    case BladNumeru::ZaMaloCyfr: return QStringLiteral("za mało cyfr");
    case BladNumeru::ZaDuzoCyfr: return QStringLiteral("za dużo cyfr");
    case BladNumeru::ZlaLiczbaCyfr: return QStringLiteral("zła liczba cyfr");
    case BladNumeru::BledneCyfryKontrolne: return QStringLiteral("błędne cyfry kontrolne");
    case BladNumeru::BlednyNumerRozliczeniowy: return QStringLiteral("błędny numer rozliczeniowy banku");
    case BladNumeru::BlednaCyfraKontrolna: return QStringLiteral("błędna cyfra kontrolna");
    case BladNumeru::BlednaData: return QStringLiteral("błędna data urodzenia");
  }
  return {};
}

BladNumeru CyfryNumeru::dlugosc(int ile) const {
  if (obceZnaki) return BladNumeru::NiedozwoloneZnaki;
  if (liczba == 0) return BladNumeru::Pusty;
  if (liczba < ile) return BladNumeru::ZaMaloCyfr;
  if (liczba > ile) return BladNumeru::ZaDuzoCyfr;
  return BladNumeru::Brak;
}

namespace {

bool separator(char16_t c) { return c == u' ' || c == u'-' || c == u'.' || c == u'\t' || c == u'\u00a0'; }

}  // namespace

CyfryNumeru cyfry_numeru(QStringView tekst, bool prefiksPL) {
  CyfryNumeru w;
  const char16_t* p = reinterpret_cast<const char16_t*>(tekst.utf16());
  const char16_t* const koniec = p + tekst.size();
  while (p != koniec && separator(*p)) ++p;
  if (prefiksPL && koniec - p >= 2 && (p[0] == u'P' || p[0] == u'p') && (p[1] == u'L' || p[1] == u'l'))
    p += 2;
  for (; p != koniec; ++p) {
    const char16_t c = *p;
    if (c >= u'0' && c <= u'9') {
      if (w.liczba < static_cast<int>(w.cyfry.size()))
        w.cyfry[w.liczba] = static_cast<std::uint8_t>(c - u'0');
      if (w.liczba < 1000) ++w.liczba;
    } else if (!separator(c)) {
      w.obceZnaki = true;
    }
  }
  return w;
}
