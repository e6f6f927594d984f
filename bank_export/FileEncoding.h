#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The code pages a bank file can be written in. Qt's own converters do not
// know all of them on every system, so the Polish letters of the three
// one-byte pages come from this file's own tables.
enum class KodowaniePliku { Windows1250, Cp852, Iso8859_2, Utf8 };

// The name kept in the settings file ("windows-1250", "cp852",
// "iso-8859-2", "utf-8") and the label shown to the user.
QString nazwa_kodowania(KodowaniePliku kodowanie);
QString etykieta_kodowania(KodowaniePliku kodowanie);
std::optional<KodowaniePliku> kodowanie_z_nazwy(const QString& nazwa);
QList<KodowaniePliku> wszystkie_kodowania();

// A character the code page lacks and what was written in its place.
struct ZamianaZnaku {
  QString znak;  // one character (two halves of a surrogate pair count as one)
  QString zamiennik;
  bool operator==(const ZamianaZnaku&) const = default;
};

struct ZakodowanyTekst {
  QByteArray bajty;
  QList<ZamianaZnaku> zamiany;  // each changed character once, in the order met
};

// The text in the code page. ASCII and the Polish letters pass unchanged;
// any other character is written as its nearest ASCII form ("é" as "e", "ß"
// as "ss", typographic quotes and dashes as plain ones) or, failing that, as
// "?", and every such change is listed, never dropped in silence. UTF-8
// takes every character as it is.
ZakodowanyTekst zakoduj(const QString& tekst, KodowaniePliku kodowanie);

// The ASCII form of a character with no place in a one-byte page; "?" when
// there is none.
QString transliteruj(QChar znak);

// "Znak „é” zapisano jako „e”" for the list of changes shown before export.
QString opis_zamiany(const ZamianaZnaku& zamiana);
