/*
 * Prepares the ini file and opens the database the program will work with. jak_tam_baza() reads
 * the settings, then takes one of two ways: a database file is opened and checked, a server
 * database is connected to and must carry the program's mark or be taken over by
 * przyjmij_baze_serwera(). Both ways end in a reason and a text, where no reason means accepted;
 * an accepted database then goes through the upgrade. The open connection and its paths stay in
 * the shared stan().
 */
#include "app/StartUp.h"

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/DatabaseMark.h"
#include "storage/IniFile.h"
#include "widgets/Messages.h"
#include "widgets/ServerLogin.h"
#include "storage/Schema.h"
#include "app/Vertabel.h"

namespace {
const QString kSekcjaBazy = QStringLiteral("sciezka_bazy");
}  // namespace

bool pierwsze_uruchomienie(const QString& ini, const QString& katalogProgramu) {
  // A missing or non-numeric value reads as 0, so nothing is written unless the entry holds 12.
  if (czytaj_ini(kSekcjaBazy, QStringLiteral("2"), ini).trimmed().toInt() != 12) return false;
  zapisz_ini(kSekcjaBazy, QStringLiteral("baza"), katalogProgramu + QStringLiteral("/dane"), ini);
  // Ends the first run: with 1 here the next start keeps the folder the user may have chosen
  // since. Written last, so a start broken off before it sets the folder again.
  zapisz_ini(kSekcjaBazy, QStringLiteral("2"), QStringLiteral("1"), ini);
  return true;
}

QString komunikat_separatora(const QLocale& ustawieniaRegionalne) {
  const QString separator = ustawieniaRegionalne.decimalPoint();
  // An empty answer means there is nothing to warn of; "." as the decimal point gives the text.
  if (separator.startsWith(QLatin1Char(','))) return {};
  return QStringLiteral("Separatorem liczb dziesiętnych w twoim systemie  jest > ") + separator +
         QStringLiteral(
             " <\nProgram do poprawnej pracy potrzebuje separatora > , < (przecinek)\n"
             " -  zmień separator w Ustawieniach Regionalnych");
}

namespace {

// The server's database that is not yet Formulant's: an empty one becomes
// it with the user's yes; one with another program's tables is refused.
// Empty when the database is taken, else why not.
QString przyjmij_baze_serwera(Database& db, const DatabaseServer& serwer) {
  // Every table, view and sequence of the schema the program would use.
  QStringList tabele;
  try {
    db.forEachRow(
        QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                       "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p', 'v', 'm', 'S', "
                       "'f') ORDER BY c.relname COLLATE \"C\""),
        {}, [&tabele](const sqlengine::Row& w) { tabele << w.text(0); });
  } catch (const AppError& e) {
    return QStringLiteral("Nie można odczytać bazy danych %1 na serwerze %2: %3")
        .arg(serwer.baza, serwer.host, e.opis());
  }
  // Tables are created after a yes and no sooner; a no leaves the database empty, to be asked
  // about at the next start.
  if (tabele.isEmpty()) {
    if (!messages().askYesNo(
            QStringLiteral("Baza danych %1 na serwerze %2 jest pusta - nie ma w niej jeszcze "
                           "tabel programu Formulant.\n\nUtworzyć w niej bazę danych programu?")
                .arg(serwer.baza, serwer.host),
            kTytulProgramu)) {
      return QStringLiteral(
                 "Baza danych %1 na serwerze %2 jest pusta, a program nie utworzył w niej swoich "
                 "tabel. Utworzy je przy następnym starcie, gdy się na to zgodzisz.")
          .arg(serwer.baza, serwer.host);
    }
    try {
      schema::create(db);
    } catch (const AppError& e) {
      return QStringLiteral("Nie udało się utworzyć bazy danych programu w bazie %1 na serwerze %2: %3")
          .arg(serwer.baza, serwer.host, e.opis());
    }
    return {};
  }
  // The table "123" tells the program's own database from another's.
  if (!tabele.contains(QStringLiteral("123"))) {
    // Five names at most: of 7 tables five are listed and ", …" follows, of 3 all are listed
    // without it.
    const QStringList przyklady = tabele.mid(0, 5);
    return QStringLiteral(
               "Baza danych %1 na serwerze %2 należy do innego programu: są w niej jego tabele (%3%4), "
               "a nie ma tabel programu Formulant. Program jej nie użyje - wskaż pustą bazę danych "
               "albo bazę programu Formulant.")
        .arg(serwer.baza, serwer.host, przyklady.join(QStringLiteral(", ")),
             tabele.size() > przyklady.size() ? QStringLiteral(", …") : QString());
  }
  // Reached with "123" present although the caller's check of the mark failed, so the text names
  // both possible causes.
  return QStringLiteral(
             "Baza danych %1 na serwerze %2 nie jest bazą programu Formulant albo użytkownik %3 "
             "nie ma prawa do odczytu i zapisu w niej.")
      .arg(serwer.baza, serwer.host, serwer.uzytkownik);
}

}  // namespace

DatabaseState jak_tam_baza(const QString& ini, RejectionReason* powod, QString* opis) {
  AppState& s = stan();
  s.katalog_bazy = czytaj_ini(kSekcjaBazy, QStringLiteral("baza"), ini);
  s.plik_bazy = s.katalog_bazy + QStringLiteral("/przelewy.mdb");
  const DatabaseServerSettings u = czytaj_ustawienia_bazy(ini);
  RejectionReason p = RejectionReason::None;
  QString tekst;
  if (u.rodzaj == DatabaseKind::Server) {
    // The server says itself why it refused a connection.
    if (!polacz_z_serwerem(s.baza_danych, u.serwer, &tekst)) {
      p = RejectionReason::Server;
      // A failure without a text is taken as a password not given.
      if (tekst.isEmpty()) {
        tekst = QStringLiteral("Nie podano hasła użytkownika %1 do bazy danych %2 na serwerze %3.")
                    .arg(u.serwer.uzytkownik, u.serwer.baza, u.serwer.host);
      }
    } else if (!sprawdz_znak_bazy(s.baza_danych)) {
      tekst = przyjmij_baze_serwera(s.baza_danych, u.serwer);
      if (!tekst.isEmpty()) {
        // A refused database must not stay open in the shared state.
        s.baza_danych.close();
        p = RejectionReason::Server;
      }
    }
  } else {
    p = otworz_i_sprawdz(s.baza_danych, s.plik_bazy);
    tekst = opis_odrzucenia(p, s.plik_bazy);
  }
  // Both out parameters may be null; SplashWindow wants the text alone.
  if (powod) *powod = p;
  if (opis) *opis = tekst;
  if (p != RejectionReason::None) return DatabaseState::Rejected;
  if (!vertabel::uaktualnij_przy_starcie(s.baza_danych)) return DatabaseState::Accepted;
  // The file could not be opened again after the upgrade.
  if (!s.baza_danych.isOpen()) return DatabaseState::Rejected;
  return DatabaseState::Upgraded;
}
