#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The one-byte code pages of Polish bank files: CP852 (the DOS Latin 2 of
// older home-banking programs), Windows-1250 and ISO-8859-2. Qt's own
// converters do not know all of them on every system, so their characters
// come from this file's own tables.
enum class CodePage { Cp852, Windows1250, Iso8859_2 };

// The bytes as text in the page. A byte the page leaves undefined becomes
// U+FFFD.
QString dekoduj(const QByteArray& bajty, CodePage strona);

// How many of the bytes stand for one of the eighteen Polish letters in the
// page; the page a file was written in shows the most.
int polskich_liter(const QByteArray& bajty, CodePage strona);

// A character that was written as something else, and what in its place.
struct CharReplacement {
  QString znak;  // one character (two halves of a surrogate pair count as one)
  QString zamiennik;
  bool operator==(const CharReplacement&) const = default;
};

struct EncodedText {
  QByteArray bajty;
  QList<CharReplacement> zamiany;  // each changed character once, in the order met
};

// The text in the page, as banks read it. ASCII and the Polish letters pass
// unchanged; any other character is written as its nearest ASCII form ("é"
// as "e", "ß" as "ss", typographic quotes and dashes as plain ones) or,
// failing that, as "?", and every such change is listed, never dropped in
// silence.
EncodedText zakoduj(const QString& tekst, CodePage strona);

// "Znak „é” zapisano jako „e”", for the list of changes shown to the user.
QString opis_zamiany(const CharReplacement& zamiana);
