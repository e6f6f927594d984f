#pragma once

#include <QString>
#include <QStringView>

// A text's key for sorting and searching in the Polish way with nothing but
// plain comparisons, such as a database makes on an index: comparing two
// keys character by character (by code point, which is also the byte order
// of their UTF-8) orders the texts as a Polish reader expects (a ą b c ć d e
// ę f g h i j k l ł m n ń o ó p q r s ś t u v w x y z ź ż), letter case
// aside. Each character of the text gives exactly one character of the key,
// so a text starts with (or holds) another exactly when its key starts with
// (or holds) the other's key: the same key serves the order and the search
// as the user types.
//
// The letters a-z and the Polish ones, in either case, become consecutive
// characters from kPierwszaLitera up; a foreign letter with a mark (é, ü, č)
// becomes its base letter; every other character (spaces, digits,
// punctuation, other scripts) stays as it is, below the letters, except
// those the key cannot keep below them (the halves of a character outside
// the basic plane, the private-use characters and the ones after them),
// which all become kInnyZnak.
QString klucz_polski(QStringView tekst);

inline constexpr char16_t kPierwszaLitera = 0xE000;
inline constexpr int kLiczbaLiter = 35;
inline constexpr char16_t kInnyZnak = 0xD7FF;

// The least text that is greater than every key starting with `poczatek`
// (itself a key): the keys starting with it are those k with
// poczatek <= k < za_kluczami(poczatek).
QString za_kluczami(const QString& poczatek);
