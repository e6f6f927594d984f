#include "bank_export/ElixirCharacters.h"

namespace {

const QString kInterpunkcja = QStringLiteral(".,-/()+':? ");
const QString kPolskie = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");

struct Zamiennik {
  char16_t znak;
  const char* tekst;
};

// ASCII characters outside the set and the allowed text in their place.
constexpr Zamiennik kZamienniki[] = {
    {u'"', "'"},    {u'|', "/"}, {u'\\', "/"}, {u'&', "+"},   {u'_', "-"},   {u';', ","},
    {u'!', "."},    {u'[', "("}, {u']', ")"},  {u'{', "("},   {u'}', ")"},   {u'<', "("},
    {u'>', ")"},    {u'`', "'"}, {u'~', "-"},  {u'=', "-"},   {u'#', "nr "}, {u'%', " proc."},
    {u'@', "(at)"}, {u'*', "."}, {u'^', "."},  {u'$', "USD"},
};

QString zamiennik_ascii(QChar znak) {
  for (const Zamiennik& z : kZamienniki) {
    if (z.znak == znak.unicode()) return QString::fromLatin1(z.tekst);
  }
  return QStringLiteral(".");
}

// The allowed form of a character outside the set.
QString zamiennik(const QString& znak) {
  if (znak.size() == 1 && (znak[0].unicode() < 0x20 || znak[0].unicode() == 0x7F)) return QStringLiteral(" ");
  if (znak.size() == 1 && znak[0].unicode() < 0x80) return zamiennik_ascii(znak[0]);
  // Beyond ASCII: the code pages' nearest ASCII form ("é" as "e", typographic
  // quotes as plain ones), then held to the set as well.
  const QString ascii = QString::fromLatin1(zakoduj(znak, CodePage::Windows1250).bajty);
  QString wynik;
  for (const QChar c : ascii) wynik += znak_elixir(c) ? QString(c) : zamiennik_ascii(c);
  return wynik;
}

}  // namespace

bool znak_elixir(QChar znak) {
  const char16_t c = znak.unicode();
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         kInterpunkcja.contains(znak) || kPolskie.contains(znak);
}

QString znaki_elixir(const QString& tekst, QList<CharReplacement>& zamiany) {
  QString wynik;
  wynik.reserve(tekst.size());
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    if (znak_elixir(tekst[i])) {
      wynik.append(tekst[i]);
      continue;
    }
    const qsizetype dlugosc =
        tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate() ? 2 : 1;
    const CharReplacement z{tekst.mid(i, dlugosc), zamiennik(tekst.mid(i, dlugosc))};
    i += dlugosc - 1;
    wynik.append(z.zamiennik);
    if (!zamiany.contains(z)) zamiany.append(z);
  }
  return wynik;
}
