/*
 * Turns an exported file's text back into values the tests can compare. linie_pliku_elixir cuts
 * the text at CR LF; one such line then goes to czytaj_linie_elixir, which cuts it at commas
 * outside quotes.
 */
#include "tests/bank_export/ElixirReader.h"

std::optional<QList<PoleElixir>> czytaj_linie_elixir(const QString& linia) {
  QList<PoleElixir> pola;
  qsizetype i = 0;
  while (true) {
    PoleElixir pole;
    if (i < linia.size() && linia[i] == QLatin1Char('"')) {
      const qsizetype koniec = linia.indexOf(QLatin1Char('"'), i + 1);
      if (koniec < 0) return std::nullopt;
      pole = {linia.mid(i + 1, koniec - i - 1), true};
      i = koniec + 1;
      if (i < linia.size() && linia[i] != QLatin1Char(',')) return std::nullopt;
    } else {
      qsizetype koniec = linia.indexOf(QLatin1Char(','), i);
      if (koniec < 0) koniec = linia.size();
      pole = {linia.mid(i, koniec - i), false};
      i = koniec;
    }
    pola.append(pole);
    // A comma at the end of a line still gives a last empty field: for "a," the index steps to 2
    // and the next pass appends an empty text before leaving.
    if (i >= linia.size()) break;
    ++i;  // the comma
  }
  return pola;
}

std::optional<QStringList> linie_pliku_elixir(const QString& plik) {
  if (plik.isEmpty()) return QStringList();
  if (!plik.endsWith(QStringLiteral("\r\n"))) return std::nullopt;
  // The last CR LF is dropped first, or split would add an empty line after it.
  QStringList linie = plik.chopped(2).split(QStringLiteral("\r\n"));
  for (const QString& l : linie) {
    if (l.contains(QLatin1Char('\r')) || l.contains(QLatin1Char('\n'))) return std::nullopt;
  }
  return linie;
}
