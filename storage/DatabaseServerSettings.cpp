/*
 * Turns the ini section of the database server into a DatabaseServerSettings and back. Reading
 * does not report failure: a missing section or unreadable file gives the file kind, port 5432 and
 * sslmode "prefer". Writing goes key by key through zapisz_ini, so it can stop partway and the
 * order of the keys matters.
 */
#include "storage/DatabaseServerSettings.h"

#include "storage/IniFile.h"

namespace {
const QString kRodzaj = QStringLiteral("rodzaj");
const QString kPlik = QStringLiteral("plik");
const QString kPostgresql = QStringLiteral("postgresql");
const QString kSslmode = QStringLiteral("sslmode");

// The empty default replaces kBrakKlucza, so a missing key looks the same as a blank value and a
// missing host does not read as "-999".
QString czytaj(const QString& klucz, const QString& ini) {
  return czytaj_ini(kSekcjaSerweraBazy, klucz, ini, QString()).trimmed();
}
}  // namespace

QString DatabaseServer::opis() const {
  return QStringLiteral("%1@%2:%3/%4").arg(uzytkownik, host, QString::number(port), baza);
}

const QStringList& tryby_ssl() {
  static const QStringList tryby{QStringLiteral("disable"), QStringLiteral("prefer"),
                                 QStringLiteral("require"), QStringLiteral("verify-ca"),
                                 QStringLiteral("verify-full")};
  return tryby;
}

DatabaseServerSettings czytaj_ustawienia_bazy(const QString& ini) {
  DatabaseServerSettings u;
  // Only "postgresql", in any letter case, selects the server; a missing or misspelt kind means
  // the file.
  u.rodzaj = czytaj(kRodzaj, ini).compare(kPostgresql, Qt::CaseInsensitive) == 0 ? DatabaseKind::Server
                                                                                 : DatabaseKind::File;
  u.serwer.host = czytaj(QStringLiteral("host"), ini);
  bool ok = false;
  const int port = czytaj(QStringLiteral("port"), ini).toInt(&ok);
  // Text that is no number or lies outside 1 to 65535 leaves the struct's 5432, as both "abc" and
  // "70000" do.
  if (ok && port > 0 && port < 65536) u.serwer.port = port;
  u.serwer.baza = czytaj(QStringLiteral("baza"), ini);
  u.serwer.uzytkownik = czytaj(QStringLiteral("uzytkownik"), ini);
  // Kept as written: a mode the connection does not know is refused there
  // with its name, never taken for a weaker one.
  const QString ssl = czytaj(kSslmode, ini);
  if (!ssl.isEmpty()) u.serwer.sslmode = ssl;
  return u;
}

// The chain stops at the first failed write and keeps the keys already written. The kind goes
// last, so a first switch from file to server takes effect only once the whole address is stored.
bool zapisz_ustawienia_bazy(const DatabaseServerSettings& u, const QString& ini) {
  return zapisz_ini(kSekcjaSerweraBazy, QStringLiteral("host"), u.serwer.host, ini) &&
         zapisz_ini(kSekcjaSerweraBazy, QStringLiteral("port"), QString::number(u.serwer.port), ini) &&
         zapisz_ini(kSekcjaSerweraBazy, QStringLiteral("baza"), u.serwer.baza, ini) &&
         zapisz_ini(kSekcjaSerweraBazy, QStringLiteral("uzytkownik"), u.serwer.uzytkownik, ini) &&
         zapisz_ini(kSekcjaSerweraBazy, kSslmode, u.serwer.sslmode, ini) &&
         zapisz_ini(kSekcjaSerweraBazy, kRodzaj, u.rodzaj == DatabaseKind::Server ? kPostgresql : kPlik, ini);
}
