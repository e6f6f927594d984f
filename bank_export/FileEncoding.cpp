#include "bank_export/FileEncoding.h"

#include <array>

namespace {

// The eighteen Polish letters and their bytes in each one-byte page.
struct PolskaLitera {
  char16_t znak;
  unsigned char cp1250, cp852, iso8859_2;
};

constexpr std::array<PolskaLitera, 18> kPolskieLitery{{
    {u'Ą', 0xA5, 0xA4, 0xA1},
    {u'ą', 0xB9, 0xA5, 0xB1},
    {u'Ć', 0xC6, 0x8F, 0xC6},
    {u'ć', 0xE6, 0x86, 0xE6},
    {u'Ę', 0xCA, 0xA8, 0xCA},
    {u'ę', 0xEA, 0xA9, 0xEA},
    {u'Ł', 0xA3, 0x9D, 0xA3},
    {u'ł', 0xB3, 0x88, 0xB3},
    {u'Ń', 0xD1, 0xE3, 0xD1},
    {u'ń', 0xF1, 0xE4, 0xF1},
    {u'Ó', 0xD3, 0xE0, 0xD3},
    {u'ó', 0xF3, 0xA2, 0xF3},
    {u'Ś', 0x8C, 0x97, 0xA6},
    {u'ś', 0x9C, 0x98, 0xB6},
    {u'Ź', 0x8F, 0x8D, 0xAC},
    {u'ź', 0x9F, 0xAB, 0xBC},
    {u'Ż', 0xAF, 0xBD, 0xAF},
    {u'ż', 0xBF, 0xBE, 0xBF},
}};

std::optional<unsigned char> bajt_polskiej_litery(QChar znak, KodowaniePliku kodowanie) {
  for (const PolskaLitera& l : kPolskieLitery) {
    if (l.znak != znak.unicode()) continue;
    switch (kodowanie) {
      case KodowaniePliku::Windows1250: return l.cp1250;
      case KodowaniePliku::Cp852: return l.cp852;
      case KodowaniePliku::Iso8859_2: return l.iso8859_2;
      case KodowaniePliku::Utf8: return std::nullopt;
    }
  }
  return std::nullopt;
}

struct Zamiennik {
  char16_t znak;
  const char* tekst;
};

// Characters whose decomposition gives no ASCII letter.
constexpr std::array<Zamiennik, 24> kZamienniki{{
    {u'ß', "ss"}, {u'Æ', "AE"},  {u'æ', "ae"},  {u'Œ', "OE"},     {u'œ', "oe"}, {u'Ø', "O"},
    {u'ø', "o"},  {u'Đ', "D"},   {u'đ', "d"},   {u'„', "\""},     {u'”', "\""}, {u'“', "\""},
    {u'«', "\""}, {u'»', "\""},  {u'‚', "'"},   {u'‘', "'"},      {u'’', "'"},  {u'–', "-"},
    {u'—', "-"},  {u'…', "..."}, {u'€', "EUR"}, {u'\u00A0', " "}, {u'•', "*"},  {u'×', "x"},
}};

}  // namespace

QString nazwa_kodowania(KodowaniePliku kodowanie) {
  switch (kodowanie) {
    case KodowaniePliku::Windows1250: return QStringLiteral("windows-1250");
    case KodowaniePliku::Cp852: return QStringLiteral("cp852");
    case KodowaniePliku::Iso8859_2: return QStringLiteral("iso-8859-2");
    case KodowaniePliku::Utf8: return QStringLiteral("utf-8");
  }
  return QString();
}

QString etykieta_kodowania(KodowaniePliku kodowanie) {
  switch (kodowanie) {
    case KodowaniePliku::Windows1250: return QStringLiteral("Windows-1250");
    case KodowaniePliku::Cp852: return QStringLiteral("CP852 (Latin-2, DOS)");
    case KodowaniePliku::Iso8859_2: return QStringLiteral("ISO-8859-2");
    case KodowaniePliku::Utf8: return QStringLiteral("UTF-8");
  }
  return QString();
}

std::optional<KodowaniePliku> kodowanie_z_nazwy(const QString& nazwa) {
  for (const KodowaniePliku k : wszystkie_kodowania()) {
    if (nazwa.trimmed().compare(nazwa_kodowania(k), Qt::CaseInsensitive) == 0) return k;
  }
  return std::nullopt;
}

QList<KodowaniePliku> wszystkie_kodowania() {
  return {KodowaniePliku::Windows1250, KodowaniePliku::Cp852, KodowaniePliku::Iso8859_2,
          KodowaniePliku::Utf8};
}

QString transliteruj(QChar znak) {
  for (const Zamiennik& z : kZamienniki) {
    if (z.znak == znak.unicode()) return QString::fromUtf8(z.tekst);
  }
  const QString rozlozony = QString(znak).normalized(QString::NormalizationForm_KD);
  QString ascii;
  for (const QChar c : rozlozony) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) ascii.append(c);
  }
  return ascii.isEmpty() ? QStringLiteral("?") : ascii;
}

ZakodowanyTekst zakoduj(const QString& tekst, KodowaniePliku kodowanie) {
  ZakodowanyTekst wynik;
  if (kodowanie == KodowaniePliku::Utf8) {
    wynik.bajty = tekst.toUtf8();
    return wynik;
  }
  wynik.bajty.reserve(tekst.size());
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const QChar znak = tekst[i];
    if (znak.isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
      // A character beyond the basic plane has no place in any one-byte page.
      wynik.bajty.append('?');
      const ZamianaZnaku zamiana{tekst.mid(i, 2), QStringLiteral("?")};
      if (!wynik.zamiany.contains(zamiana)) wynik.zamiany.append(zamiana);
      ++i;
      continue;
    }
    if (znak.unicode() < 0x80) {
      wynik.bajty.append(static_cast<char>(znak.unicode()));
      continue;
    }
    if (const auto bajt = bajt_polskiej_litery(znak, kodowanie)) {
      wynik.bajty.append(static_cast<char>(*bajt));
      continue;
    }
    const QString zamiennik = transliteruj(znak);
    wynik.bajty.append(zamiennik.toLatin1());
    const ZamianaZnaku zamiana{QString(znak), zamiennik};
    if (!wynik.zamiany.contains(zamiana)) wynik.zamiany.append(zamiana);
  }
  return wynik;
}

QString opis_zamiany(const ZamianaZnaku& zamiana) {
  return QStringLiteral("Znak „%1” zapisano jako „%2”").arg(zamiana.znak).arg(zamiana.zamiennik);
}
