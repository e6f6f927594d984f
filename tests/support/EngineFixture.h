#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "storage/SqlEngine.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/TestServer.h"

class Database;

// A program folder whose database, baza_danych, is either the installed
// file or a new database on the test server with the same tables and rows
// of a new installation: the database-level tests run once on each. On the
// server the test is skipped (and says why) when there is none.
class EngineTest : public ProgramFolderTest, public ::testing::WithParamInterface<sqlengine::Engine> {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool onServer() const { return GetParam() == sqlengine::Engine::Postgres; }
  // Opens another connection to the same database, as a second program
  // (or station) would.
  bool openAnother(Database& db) const;
  // The test server's database the test runs on; none on a file.
  const DatabaseServer* server() const { return serwer_ ? &serwer_->server() : nullptr; }

 private:
  std::unique_ptr<test_server::FreshDatabase> serwer_;
};

std::string engine_name(const ::testing::TestParamInfo<sqlengine::Engine>& info);

// Runs the tests of an EngineTest fixture on both engines.
#define FORMULANT_ON_BOTH_ENGINES(Fixture) \
  INSTANTIATE_TEST_SUITE_P(                \
      , Fixture, ::testing::Values(sqlengine::Engine::Sqlite, sqlengine::Engine::Postgres), engine_name)
