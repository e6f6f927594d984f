#include "tests/support/TestServer.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QAtomicInt>

#include "core/AppError.h"
#include "core/Database.h"

namespace test_server {

namespace {

SerwerBazy admin() {
  SerwerBazy s;
  s.host = qEnvironmentVariable("FORMULANT_PG_HOST");
  s.port = qEnvironmentVariableIntValue("FORMULANT_PG_PORT");
  s.uzytkownik = qEnvironmentVariable("FORMULANT_PG_USER");
  s.baza = QStringLiteral("postgres");
  return s;
}

// Runs one statement in the server's maintenance database.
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

}  // namespace

QString skip_reason() {
  if (qEnvironmentVariableIsEmpty("FORMULANT_PG_HOST") || qEnvironmentVariableIsEmpty("FORMULANT_PG_PORT") ||
      qEnvironmentVariableIsEmpty("FORMULANT_PG_USER")) {
    return QStringLiteral(
        "no PostgreSQL server: FORMULANT_PG_HOST, FORMULANT_PG_PORT and FORMULANT_PG_USER are not set "
        "(make test starts one with scripts/pg_cluster.sh)");
  }
  return {};
}

FreshDatabase::FreshDatabase() {
  static QAtomicInt licznik;
  serwer_ = admin();
  serwer_.baza = QStringLiteral("formulant_test_%1_%2").arg(getpid()).arg(licznik.fetchAndAddRelaxed(1));
  admin_exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(serwer_.baza));
}

FreshDatabase::~FreshDatabase() {
  admin_exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serwer_.baza));
}

}  // namespace test_server
