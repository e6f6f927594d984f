/*
 * Creates and drops throwaway databases and roles on a PostgreSQL server named by environment
 * variables. FreshDatabase and PasswordRole do both through admin_exec, which opens a connection
 * for a single statement. Ask skip_reason or control_skip_reason first, because admin() reads the
 * variables without checking them.
 */
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QAtomicInt>
#include <QProcess>
#include <QRandomGenerator>

#include "domain/AppError.h"
#include "storage/Database.h"

namespace test_server {

namespace {

DatabaseServer admin() {
  DatabaseServer s;
  s.host = qEnvironmentVariable("FORMULANT_PG_HOST");
  s.port = qEnvironmentVariableIntValue("FORMULANT_PG_PORT");
  s.uzytkownik = qEnvironmentVariable("FORMULANT_PG_USER");
  s.baza = QStringLiteral("postgres");
  return s;
}

}  // namespace

// Errors become test failures and never leave as an AppError: the destructors below call this, and
// an exception escaping one would end the program. Numbered connection names keep calls apart.
void admin_exec(const QString& sql) {
  static QAtomicInt numer;
  Database db(QStringLiteral("administracja_testow_%1").arg(numer.fetchAndAddRelaxed(1)));
  QString blad;
  if (!db.openServer(admin(), {}, &blad)) {
    ADD_FAILURE() << blad.toStdString();
    return;
  }
  try {
    db.exec(sql);
  } catch (const AppError& e) {
    ADD_FAILURE() << e.opis().toStdString();
  }
}

QString skip_reason() {
  if (qEnvironmentVariableIsEmpty("FORMULANT_PG_HOST") || qEnvironmentVariableIsEmpty("FORMULANT_PG_PORT") ||
      qEnvironmentVariableIsEmpty("FORMULANT_PG_USER")) {
    return QStringLiteral(
        "no PostgreSQL server: FORMULANT_PG_HOST, FORMULANT_PG_PORT and FORMULANT_PG_USER are not set "
        "(make test starts one with scripts/pg_cluster.sh)");
  }
  return {};
}

QString control_skip_reason() {
  const QString powod = skip_reason();
  if (!powod.isEmpty()) return powod;
  if (qEnvironmentVariableIsEmpty("FORMULANT_PG_CTL") ||
      qEnvironmentVariableIsEmpty("FORMULANT_PG_PASSWORD_GROUP")) {
    return QStringLiteral(
        "the server's pg_ctl and password group are not named (FORMULANT_PG_CTL, "
        "FORMULANT_PG_PASSWORD_GROUP): "
        "start the tests inside scripts/pg_cluster.sh");
  }
  return {};
}

// False when the program does not start, runs past 120 seconds, crashes or returns a nonzero code.
// Its error output appears among the test's own.
bool pg_ctl(const QStringList& arguments) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(qEnvironmentVariable("FORMULANT_PG_CTL"), arguments);
  return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

PasswordRole::PasswordRole() {
  static QAtomicInt licznik;
  // The process id separates test programs running at once, the counter the roles within one:
  // process 4711 makes formulant_haslo_4711_0, then formulant_haslo_4711_1.
  nazwa_ = QStringLiteral("formulant_haslo_%1_%2").arg(getpid()).arg(licznik.fetchAndAddRelaxed(1));
  // Base 36 yields only digits and lower-case letters, so the password fits between SQL quotes
  // without escaping.
  for (int i = 0; i < 4; ++i) haslo_ += QString::number(QRandomGenerator::system()->generate(), 36);
  admin_exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3")
                 .arg(nazwa_, haslo_, qEnvironmentVariable("FORMULANT_PG_PASSWORD_GROUP")));
}

PasswordRole::~PasswordRole() { admin_exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(nazwa_)); }

FreshDatabase::FreshDatabase() {
  static QAtomicInt licznik;
  serwer_ = admin();
  serwer_.baza = QStringLiteral("formulant_test_%1_%2").arg(getpid()).arg(licznik.fetchAndAddRelaxed(1));
  // PostgreSQL accepts an encoding that differs from the template's only with template0.
  admin_exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(serwer_.baza));
}

FreshDatabase::~FreshDatabase() {
  admin_exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serwer_.baza));
}

}  // namespace test_server
