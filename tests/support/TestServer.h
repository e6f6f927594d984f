#pragma once

#include <QString>
#include <optional>

#include "storage/DatabaseServerSettings.h"

// The PostgreSQL server the tests run against: scripts/pg_cluster.sh starts
// one and names it in FORMULANT_PG_HOST, FORMULANT_PG_PORT and
// FORMULANT_PG_USER (a user that may create databases, with no password).
namespace test_server {

// Why the tests of the server are skipped; empty when there is a server.
QString skip_reason();
// The same for the tests that stop and start the server
// (FORMULANT_PG_CTL) or sign in with a password
// (FORMULANT_PG_PASSWORD_GROUP).
QString control_skip_reason();

// Runs one statement as the server's superuser, in its maintenance database.
void admin_exec(const QString& sql);

// Runs the cluster's pg_ctl with these arguments ("stop", "-m", "fast";
// "start"); true when it succeeded.
bool pg_ctl(const QStringList& arguments);

// A role that signs in with a password only (a member of the cluster's
// password group), with a new random password, dropped when the object goes.
class PasswordRole {
 public:
  PasswordRole();
  ~PasswordRole();
  PasswordRole(const PasswordRole&) = delete;
  PasswordRole& operator=(const PasswordRole&) = delete;

  const QString& name() const { return nazwa_; }
  const QString& password() const { return haslo_; }

 private:
  QString nazwa_;
  QString haslo_;
};

// A new, empty database on the server, dropped (with whatever is still
// connected to it) when the object goes.
class FreshDatabase {
 public:
  FreshDatabase();
  ~FreshDatabase();
  FreshDatabase(const FreshDatabase&) = delete;
  FreshDatabase& operator=(const FreshDatabase&) = delete;

  const DatabaseServer& server() const { return serwer_; }

 private:
  DatabaseServer serwer_;
};

}  // namespace test_server
