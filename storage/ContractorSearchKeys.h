#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// What a row of the contractors (table kontrach) or of the own companies
// (table my, whose columns carry the prefix "m") keeps beside its texts for
// the contractor list: the Polish sort keys (domain/PolishSortKey.h) of the
// short name, the name and the town, and the key of the NIP's digits. The
// list sorts and searches on them with plain comparisons, served by the
// indexes of the short name's and the name's keys; whatever writes these
// texts of a row writes its keys with them.
namespace klucze_kontrahenta {

enum class Key { ShortName, Name, City, Nip };

// A key's column in the table ("kontrach" or "my").
QString kolumna(const QString& tabela, Key k);
// Every key column of the table, in the order of wartosci().
QStringList kolumny(const QString& tabela);
// The keys of a row's short name, name, town and NIP, in that order.
QVariantList wartosci(const QString& skrot, const QString& nazwa, const QString& miasto, const QString& nip);

// The key of a text, and of a NIP however it is written ("856-734-62-15",
// "PL 8567346215": its digits).
QString klucz_tekstu(const QString& tekst);
QString klucz_nip(const QString& nip);

// Writes the keys of the table's rows that have none (rows of a database
// made before the keys, or written by a program that does not know them),
// from their texts; a table whose rows all have keys is only read. Throws
// AppError.
void uzupelnij(Database& db, const QString& tabela);

}  // namespace klucze_kontrahenta
