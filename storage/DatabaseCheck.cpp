#include "storage/DatabaseCheck.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "domain/AppError.h"
#include "storage/Database.h"
#include "storage/DatabaseLock.h"
#include "storage/Schema.h"

namespace {

// The engine's primary result codes that tell the reasons apart.
constexpr int kZajeta = 5;
constexpr int kZablokowana = 6;
constexpr int kTylkoDoOdczytu = 8;
constexpr int kNieBaza = 26;
constexpr int kBladSql = 1;  // no such table, among others

PowodOdrzucenia z_bledu(const AppError& e, PowodOdrzucenia inaczej) {
  switch (e.numer() & 0xff) {
    case kZajeta:
    case kZablokowana: return PowodOdrzucenia::Zajeta;
    case kTylkoDoOdczytu: return PowodOdrzucenia::TylkoDoOdczytu;
    case kNieBaza: return PowodOdrzucenia::ObcyPlik;
    default: return inaczej;
  }
}

PowodOdrzucenia sprawdz(Database& db, const QString& plik) {
  const QFileInfo info(plik);
  if (!info.exists() || !info.isFile()) return PowodOdrzucenia::NieZnaleziona;
  if (!info.isReadable()) return PowodOdrzucenia::Nieczytelna;
  {
    // A tool that compacts or repairs the file holds it exclusively.
    BlokadaBazy proba;
    if (proba.zaloz(plik, BlokadaBazy::Tryb::Wspolna) == BlokadaBazy::Wynik::Zajeta) {
      return PowodOdrzucenia::Zajeta;
    }
  }
  if (!db.open(plik)) return PowodOdrzucenia::Nieczytelna;
  try {
    QSqlQuery q = db.exec(QStringLiteral("select * from \"123\""));
    if (!q.next()) return PowodOdrzucenia::ObcyPlik;
    bool ok = false;
    const QVariant znak = q.value(QStringLiteral("123"));
    if (znak.isNull() || znak.toString().trimmed().toLongLong(&ok) != schema::kZnakBazy || !ok) {
      return PowodOdrzucenia::ObcyPlik;
    }
  } catch (const AppError& e) {
    return z_bledu(e,
                   (e.numer() & 0xff) == kBladSql ? PowodOdrzucenia::ObcyPlik : PowodOdrzucenia::Nieczytelna);
  }
  try {
    QSqlQuery q = db.exec(QStringLiteral("PRAGMA user_version"));
    if (q.next() && q.value(0).toInt() > schema::kWersjaSchematu) return PowodOdrzucenia::NowszaWersja;
  } catch (const AppError& e) {
    return z_bledu(e, PowodOdrzucenia::Nieczytelna);
  }
  // The program writes to the file and beside it (the rollback journal);
  // the engine itself opens a write-protected file for reading alone.
  if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
    return PowodOdrzucenia::TylkoDoOdczytu;
  try {
    // The write lock taken and given back writes nothing, but waits for and
    // then fails on a file that another program is writing to.
    Transaction proba(db);
  } catch (const AppError& e) {
    return z_bledu(e, PowodOdrzucenia::Nieczytelna);
  }
  return PowodOdrzucenia::Brak;
}

}  // namespace

PowodOdrzucenia otworz_i_sprawdz(Database& db, const QString& plik) {
  const PowodOdrzucenia powod = sprawdz(db, plik);
  if (powod != PowodOdrzucenia::Brak) db.close();
  return powod;
}

QString opis_odrzucenia(PowodOdrzucenia powod, const QString& plik) {
  switch (powod) {
    case PowodOdrzucenia::Brak:
    case PowodOdrzucenia::Serwer: return {};
    case PowodOdrzucenia::NieZnaleziona:
      return QStringLiteral(
                 "Nie znaleziono pliku bazy danych %1 - wskaż właściwy folder bazy w konfiguracji.")
          .arg(plik);
    case PowodOdrzucenia::ObcyPlik:
      return QStringLiteral("Plik %1 nie jest bazą danych programu Formulant.").arg(plik);
    case PowodOdrzucenia::Zajeta:
      return QStringLiteral(
                 "Baza danych %1 jest zablokowana lub zajęta przez inny program (np. kompaktowanie lub "
                 "naprawa) - spróbuj ponownie za chwilę.")
          .arg(plik);
    case PowodOdrzucenia::Nieczytelna:
      return QStringLiteral(
                 "Nie można odczytać pliku bazy danych %1 - brak uprawnień do odczytu albo plik jest "
                 "uszkodzony (spróbuj naprawić go programem Bazolog).")
          .arg(plik);
    case PowodOdrzucenia::TylkoDoOdczytu:
      return QStringLiteral(
                 "Plik bazy danych %1 jest tylko do odczytu, a program musi w nim zapisywać - nadaj prawo "
                 "zapisu do pliku i jego folderu albo skopiuj bazę do folderu z prawem zapisu i wskaż go w "
                 "konfiguracji.")
          .arg(plik);
    case PowodOdrzucenia::NowszaWersja:
      return QStringLiteral(
                 "Baza danych %1 została zapisana przez nowszą wersję programu Formulant - zainstaluj "
                 "nowszą wersję programu.")
          .arg(plik);
  }
  return {};
}
