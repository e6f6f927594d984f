#pragma once

#include <QString>
#include <optional>

#include "core/DatabaseServerSettings.h"

// The PostgreSQL server the tests run against: scripts/pg_cluster.sh starts
// one and names it in FORMULANT_PG_HOST, FORMULANT_PG_PORT and
// FORMULANT_PG_USER (a user that may create databases, with no password).
namespace test_server {

// Why the tests of the server are skipped; empty when there is a server.
QString skip_reason();

// A new, empty database on the server, dropped (with whatever is still
// connected to it) when the object goes.
class FreshDatabase {
 public:
  FreshDatabase();
  ~FreshDatabase();
  FreshDatabase(const FreshDatabase&) = delete;
  FreshDatabase& operator=(const FreshDatabase&) = delete;

  const SerwerBazy& server() const { return serwer_; }

 private:
  SerwerBazy serwer_;
};

}  // namespace test_server
