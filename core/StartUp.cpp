#include "core/StartUp.h"

#include "core/AppState.h"
#include "core/DatabaseMark.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/Vertabel.h"

namespace {
const QString kSekcjaBazy = QStringLiteral("sciezka_bazy");
}  // namespace

bool pierwsze_uruchomienie(const QString& ini, const QString& katalogProgramu) {
  if (czytaj_ini(kSekcjaBazy, QStringLiteral("2"), ini).trimmed().toInt() != 12) return false;
  zapisz_ini(kSekcjaBazy, QStringLiteral("baza"), katalogProgramu + QStringLiteral("/dane"), ini);
  zapisz_ini(kSekcjaBazy, QStringLiteral("2"), QStringLiteral("1"), ini);
  return true;
}

QString komunikat_separatora(const QLocale& ustawieniaRegionalne) {
  const QString separator = ustawieniaRegionalne.decimalPoint();
  if (separator.startsWith(QLatin1Char(','))) return {};
  return QStringLiteral("Separatorem liczb dziesiętnych w twoim systemie  jest > ") + separator +
         QStringLiteral(
             " <\nProgram do poprawnej pracy potrzebuje separatora > , < (przecinek)\n"
             " -  zmień separator w Ustawieniach Regionalnych");
}

bool brak_hasla(const QString& blad) {
  // libpq's words, in English or in Polish as the user's language has them.
  return blad.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
         blad.contains(QStringLiteral("hasł"), Qt::CaseInsensitive);
}

bool polacz_z_serwerem(Database& db, const SerwerBazy& serwer) {
  QString blad;
  if (db.openServer(serwer, {}, &blad)) return true;
  if (brak_hasla(blad)) {
    const std::optional<QString> haslo =
        messages().askSecret(QStringLiteral("Hasło użytkownika %1 do bazy danych %2 na serwerze %3:")
                                 .arg(serwer.uzytkownik, serwer.baza, serwer.host),
                             kTytulProgramu);
    if (!haslo) return false;
    if (db.openServer(serwer, *haslo, &blad)) return true;
  }
  messages().show(blad, kTytulProgramu, Messages::Icon::Warning);
  return false;
}

StanBazy jak_tam_baza(const QString& ini, PowodOdrzucenia* powod) {
  AppState& s = stan();
  s.katalog_bazy = czytaj_ini(kSekcjaBazy, QStringLiteral("baza"), ini);
  s.plik_bazy = s.katalog_bazy + QStringLiteral("/przelewy.mdb");
  const UstawieniaBazy u = czytaj_ustawienia_bazy(ini);
  PowodOdrzucenia p = PowodOdrzucenia::Brak;
  if (u.rodzaj == RodzajBazy::Serwer) {
    // The server says itself why it refused a connection.
    if (!polacz_z_serwerem(s.baza_danych, u.serwer)) {
      p = PowodOdrzucenia::Nieczytelna;
    } else if (!sprawdz_znak_bazy(s.baza_danych)) {
      s.baza_danych.close();
      p = PowodOdrzucenia::ObcyPlik;
    }
  } else {
    p = otworz_i_sprawdz(s.baza_danych, s.plik_bazy);
  }
  if (powod) *powod = p;
  if (p != PowodOdrzucenia::Brak) return StanBazy::Odrzucona;
  if (!vertabel::uaktualnij_przy_starcie(s.baza_danych)) return StanBazy::Przyjeta;
  // The file could not be opened again after the upgrade.
  if (!s.baza_danych.isOpen()) return StanBazy::Odrzucona;
  return StanBazy::Uaktualniona;
}
