/*
 * Prepares the program folder and, for the PostgreSQL variant, switches baza_danych to a fresh
 * server database and creates the tables there.
 */
#include "tests/support/EngineFixture.h"

#include "storage/AppState.h"
#include "storage/Database.h"
#include "storage/Schema.h"

void EngineTest::SetUp() {
  ProgramFolderTest::SetUp();
  // A fatal failure in the base SetUp only leaves that function, so it is checked here before
  // going on.
  if (!onServer() || HasFatalFailure()) return;
  const QString powod = test_server::skip_reason();
  if (!powod.isEmpty()) GTEST_SKIP() << powod.toStdString();
  serwer_ = std::make_unique<test_server::FreshDatabase>();
  QString blad;
  ASSERT_TRUE(stan().baza_danych.openServer(serwer_->server(), {}, &blad)) << blad.toStdString();
  schema::create(stan().baza_danych);
}

void EngineTest::TearDown() {
  ProgramFolderTest::TearDown();
  serwer_.reset();
}

bool EngineTest::openAnother(Database& db) const {
  QString blad;
  const bool ok = serwer_ ? db.openServer(serwer_->server(), {}, &blad) : db.open(databaseFile(), &blad);
  EXPECT_TRUE(ok) << blad.toStdString();
  return ok;
}

// Becomes part of the test name, where GoogleTest accepts only letters, digits and underscores.
std::string engine_name(const ::testing::TestParamInfo<sqlengine::Engine>& info) {
  return info.param == sqlengine::Engine::Postgres ? "PostgreSQL" : "SQLite";
}
