/*
 * Tries the connection without a password first and asks for one only when the error text speaks
 * of a password. One second attempt is made with the answer; a wrong password is not asked for
 * again.
 */
#include "widgets/ServerLogin.h"

#include "storage/Database.h"
#include "widgets/Messages.h"

bool brak_hasla(const QString& blad) {
  // libpq's words, in English or in Polish as the user's language has them.
  return blad.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
         blad.contains(QStringLiteral("hasł"), Qt::CaseInsensitive);
}

bool polacz_z_serwerem(Database& db, const DatabaseServer& serwer, QString* powod) {
  QString blad;
  if (db.openServer(serwer, {}, &blad)) return true;
  if (brak_hasla(blad)) {
    const std::optional<QString> haslo =
        messages().askSecret(QStringLiteral("Hasło użytkownika %1 do bazy danych %2 na serwerze %3:")
                                 .arg(serwer.uzytkownik, serwer.baza, serwer.host),
                             kTytulProgramu);
    // A cancelled question clears the reason, which is how the two-argument version knows to show
    // no message. An empty answer is still tried as a password.
    if (!haslo) {
      blad.clear();
    } else if (db.openServer(serwer, *haslo, &blad)) {
      return true;
    }
  }
  if (powod) *powod = blad;
  return false;
}

bool polacz_z_serwerem(Database& db, const DatabaseServer& serwer) {
  QString blad;
  if (polacz_z_serwerem(db, serwer, &blad)) return true;
  if (!blad.isEmpty()) messages().show(blad, kTytulProgramu, Messages::Icon::Warning);
  return false;
}
