#include "core/StartUp.h"

#include "core/AppState.h"
#include "core/IniFile.h"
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

StanBazy jak_tam_baza(const QString& ini, PowodOdrzucenia* powod) {
  AppState& s = stan();
  s.katalog_bazy = czytaj_ini(kSekcjaBazy, QStringLiteral("baza"), ini);
  s.plik_bazy = s.katalog_bazy + QStringLiteral("/przelewy.mdb");
  const PowodOdrzucenia p = otworz_i_sprawdz(s.baza_danych, s.plik_bazy);
  if (powod) *powod = p;
  if (p != PowodOdrzucenia::Brak) return StanBazy::Odrzucona;
  if (!vertabel::uaktualnij_przy_starcie(s.baza_danych)) return StanBazy::Przyjeta;
  // The file could not be opened again after the upgrade.
  if (!s.baza_danych.isOpen()) return StanBazy::Odrzucona;
  return StanBazy::Uaktualniona;
}
