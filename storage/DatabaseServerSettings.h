#pragma once

#include <QString>
#include <QStringList>

// Where the program's database lives, as bazapath.ini's section
// [serwer_bazy] says: "rodzaj" = plik (the file przelewy.mdb in the folder
// of [sciezka_bazy] "baza", also when the section is missing, as in the
// files of earlier releases) or postgresql (a database on a PostgreSQL
// server, for offices whose stations share one database), and "sslmode"
// the connection's encryption (no key and no secret). The password is
// never written here: it comes from the user's libpq password file
// (~/.pgpass or PGPASSFILE) or is asked at start and held in memory only.
struct DatabaseServer {
  QString host;
  int port = 5432;
  QString baza;
  QString uzytkownik;
  // How the connection is encrypted and the server's certificate checked,
  // one of tryby_ssl() (libpq's sslmode; verify-ca and verify-full check it
  // against the authority of ~/.postgresql/root.crt).
  QString sslmode = QStringLiteral("prefer");

  // "uzytkownik@host:port/baza", as the user is shown it.
  QString opis() const;
  bool operator==(const DatabaseServer&) const = default;
};

enum class DatabaseKind { File, Server };

struct DatabaseServerSettings {
  DatabaseKind rodzaj = DatabaseKind::File;
  DatabaseServer serwer;
};

inline const QString kSekcjaSerweraBazy = QStringLiteral("serwer_bazy");

// The encryption modes of a connection, from none to a checked certificate
// and server name: disable, prefer, require, verify-ca, verify-full.
const QStringList& tryby_ssl();

DatabaseServerSettings czytaj_ustawienia_bazy(const QString& ini);
// Writes the server's host, port, database and user and the kind; false
// (the file left as it was for the key that failed) when it cannot.
bool zapisz_ustawienia_bazy(const DatabaseServerSettings& u, const QString& ini);
