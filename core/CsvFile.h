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
// thousands loses them so that the sheet reads it as a number.
QByteArray tekst_csv(const QStringList& naglowek, const std::vector<QStringList>& wiersze);

// Writes the text to the file whole or not at all; false with a Polish
// reason in *blad.
bool zapisz_plik_csv(const QString& plik, const QByteArray& tresc, QString* blad);
