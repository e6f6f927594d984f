#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable Qt texts in the tests' failure messages.
inline void PrintTo(const QString& tekst, std::ostream* os) { *os << '"' << tekst.toStdString() << '"'; }
inline void PrintTo(const QStringList& lista, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < lista.size(); ++i) *os << (i ? ", \"" : "\"") << lista[i].toStdString() << '"';
  *os << '}';
}
