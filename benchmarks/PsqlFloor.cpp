/*
 * Feeds repeated SQL statements to a psql process, reads the times it prints and drops those of
 * the first round. One method does the run and the other averages its result. A script has no
 * bound parameters, so a separate function writes the values into the SQL text beforehand.
 */
#include "benchmarks/PsqlFloor.h"

#include <QProcess>
#include <QRegularExpression>
#include <QVariant>
#include <stdexcept>

#include "storage/SqlText.h"

PodlogaPsql::PodlogaPsql(const DatabaseServer& serwer) : serwer_(serwer) {}

double PodlogaPsql::wykonaj(const QStringList& polecenia, int rund) const {
  double ms = 0;
  for (const double t : czasy(polecenia, rund)) ms += t;
  // Divided by rounds, not by statements: two statements of 1 and 2 ms over 3 rounds sum to 9 and
  // give 3. `rund` must be above zero.
  return ms / rund;
}

std::vector<double> PodlogaPsql::czasy(const QStringList& polecenia, int rund) const {
  QProcess psql;
  QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
  // "Time: 1.234 ms" in the words this parser reads.
  srodowisko.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  psql.setProcessEnvironment(srodowisko);
  // Query results go to /dev/null, which leaves the "Time:" lines on standard output for the
  // parser below.
  psql.start(
      QStringLiteral("psql"),
      {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
       QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-h"), serwer_.host,
       QStringLiteral("-p"), QString::number(serwer_.port), QStringLiteral("-U"), serwer_.uzytkownik,
       QStringLiteral("-d"), serwer_.baza, QStringLiteral("-f"), QStringLiteral("-")});
  psql.write(QByteArrayLiteral("\\timing on\n"));
  QByteArray runda;
  for (const QString& p : polecenia) runda += p.toUtf8() + ";\n";
  // The <= sends one round more than `rund`: the warm-up.
  for (int r = 0; r <= rund; ++r) psql.write(runda);
  psql.closeWriteChannel();
  if (!psql.waitForFinished(300000) || psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0) {
    throw std::runtime_error("psql: " + psql.readAllStandardError().toStdString());
  }
  static const QRegularExpression czas(QStringLiteral("^Time: ([0-9.]+) ms"),
                                       QRegularExpression::MultilineOption);
  std::vector<double> wynik;
  qsizetype ile = 0;
  for (auto it = czas.globalMatch(QString::fromUtf8(psql.readAllStandardOutput())); it.hasNext(); ++ile) {
    const double t = it.next().captured(1).toDouble();
    // With 3 statements, times 0 to 2 belong to the warm-up and are skipped.
    if (ile >= polecenia.size()) wynik.push_back(t);
  }
  // Each list entry must yield exactly one time: 3 entries and 10 rounds need 33. Otherwise times
  // could be matched to the wrong statement.
  if (ile != polecenia.size() * (rund + 1)) throw std::runtime_error("psql: a statement without its time");
  return wynik;
}

QString z_wartosciami(const QString& sql, const QVariantList& wartosci) {
  QString wynik;
  qsizetype i = 0;
  for (const QChar z : sql) {
    // Once the values run out, a further "?" is copied as it stands.
    if (z != QLatin1Char('?') || i >= wartosci.size()) {
      wynik += z;
      continue;
    }
    const QVariant& w = wartosci[i++];
    if (w.isNull()) {
      wynik += QStringLiteral("NULL");
    } else if (w.typeId() == QMetaType::Int || w.typeId() == QMetaType::LongLong ||
               w.typeId() == QMetaType::UInt || w.typeId() == QMetaType::UChar) {
      wynik += QString::number(w.toLongLong());
    } else {
      wynik += quote(w.toString());
    }
  }
  return wynik;
}
