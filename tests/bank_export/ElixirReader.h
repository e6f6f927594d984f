#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reads an Elixir-O file back for the tests: lines ending CR LF, fields
// separated by commas, a text field in double quotes.
struct PoleElixir {
  QString tekst;
  bool wCudzyslowie = false;
  QStringList linie() const { return tekst.split(QLatin1Char('|')); }
  bool operator==(const PoleElixir&) const = default;
};

// The fields of one line (without its CR LF); none when the line breaks the
// format (an unclosed quote, a character after a closing quote).
std::optional<QList<PoleElixir>> czytaj_linie_elixir(const QString& linia);

// The lines of the whole file; none when a line does not end in CR LF.
std::optional<QStringList> linie_pliku_elixir(const QString& plik);

// Field shorthands for the expected tables.
inline PoleElixir liczba(const QString& t) { return {t, false}; }
inline PoleElixir tekst(const QString& t) { return {t, true}; }
