#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// A list as a spreadsheet in Poland opens it: UTF-8 with a byte-order mark,
// fields separated by semicolons, a header row, lines ending in CR LF; a
// field holding a semicolon, a quote or a line break is quoted, its quotes
// doubled. The texts go in as the program shows them (dates dd.mm.rrrr,
// amounts with the decimal comma); an amount shown with spaces between its
// thousands loses them so that the sheet reads it as a number. A text that
// the sheet would run as a formula ("=", "+", "-", "@", a tab or a carriage
// return first, and not a number) is written after a quote mark ("'"), which
// makes the sheet show it as text; a negative amount stays a number.
QByteArray tekst_csv(const QStringList& naglowek, const std::vector<QStringList>& wiersze);
