#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "storage/DatabaseServerSettings.h"

// The floor of a figure on a PostgreSQL server: the same SQL run by the
// psql tool on the same database, timed as psql's \timing times each
// statement (from sending it to having its result), so the tool's start and
// its connection are left out. The server's own work counts on both sides.
// A new connection's first statements also fill the server's caches for
// it, which the program's connection, open all day, has long done: the
// first round of the statements is run but not counted.
class PodlogaPsql {
 public:
  explicit PodlogaPsql(const DatabaseServer& serwer);

  // Runs the statements in one psql, in order, 1 + `rund` times, and gives
  // the milliseconds of one round: the mean of all but the first. Throws
  // std::runtime_error when psql fails.
  double wykonaj(const QStringList& polecenia, int rund) const;
  // The same, giving the milliseconds of every statement of the counted
  // rounds, in the order they ran.
  std::vector<double> czasy(const QStringList& polecenia, int rund) const;

 private:
  DatabaseServer serwer_;
};

// The statement with each "?" replaced by its value written as an SQL
// literal (whole numbers as numbers, NULL, anything else as quoted text),
// as psql is given it.
QString z_wartosciami(const QString& sql, const QVariantList& wartosci);
