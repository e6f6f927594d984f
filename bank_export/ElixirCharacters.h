#pragma once

#include <QList>
#include <QString>

#include "domain/CodePages.h"

// The characters the banks' descriptions of the Elixir-O import file allow
// in its texts (names, addresses, titles): the letters A-Z and a-z, the
// digits, the eighteen Polish letters, the space and the punctuation
//   . , - / ( ) + ' : ?
// Any other character is written in an allowed form ("&" as "+", ";" as
// ",", "é" as "e", a quote as an apostrophe, the "|" that separates lines
// as "/"); what has no such form becomes "."; a control character becomes
// a space. Every change is listed once, in the order met.
QString znaki_elixir(const QString& tekst, QList<CharReplacement>& zamiany);

// Whether the character may stand in an Elixir-O text as it is.
bool znak_elixir(QChar znak);
