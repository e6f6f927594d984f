#include "archiver/ArchiveRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <vector>

#include "archiver/ZipArchive.h"
#include "core/AppError.h"
#include "core/Database.h"
#include "core/DatabaseLock.h"
#include "core/DatabaseMark.h"
#include "core/IniFile.h"

namespace {

const QString kSekcjaBazy = QStringLiteral("sciezka_bazy");

// Files the engine keeps beside a database.
const QString kPliki[] = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

bool zawiera(const std::vector<QString>& wpisy, const QString& nazwa) {
  for (const QString& w : wpisy) {
    if (w == nazwa) return true;
  }
  return false;
}

void usun(const QString& plik) {
  if (QFile::exists(plik) && !QFile::remove(plik)) {
    throw AppError(-1, QStringLiteral("Nie można usunąć pliku %1").arg(plik));
  }
}

void przenies(const QString& z, const QString& do_) {
  if (!QFile::rename(z, do_)) throw AppError(-1, QStringLiteral("Nie można przenieść %1 do %2").arg(z, do_));
}

// The archived database, checked by the engine.
void sprawdz_baze(const QString& plik) {
  Database db(QStringLiteral("przywracana"));
  db.setUseLock(false);
  QString blad;
  bool zdrowa = db.open(plik, &blad);
  if (zdrowa) {
    try {
      QSqlQuery q = db.exec(QStringLiteral("PRAGMA integrity_check"));
      zdrowa = q.next() && q.value(0).toString() == QLatin1String("ok");
    } catch (const AppError&) {
      zdrowa = false;
    }
  }
  if (!zdrowa || !sprawdz_znak_bazy(db)) {
    throw AppError(-1, QStringLiteral("Archiwum nie zawiera poprawnej bazy danych programu Formulant"));
  }
}

}  // namespace

Przywrocenie przywroc_z_archiwum(const QString& archiwum, const QString& plik_bazy, const QString& plik_ini,
                                 const QDateTime& teraz) {
  const QString nazwaBazy = QFileInfo(plik_bazy).fileName();
  const QString nazwaIni = QFileInfo(plik_ini).fileName();
  const std::vector<QString> wpisy = wpisy_zip(archiwum);
  if (!zawiera(wpisy, nazwaBazy)) {
    throw AppError(-1, QStringLiteral("Archiwum %1 nie zawiera bazy danych (%2)").arg(archiwum, nazwaBazy));
  }

  // No program may have the database open while it is replaced.
  BlokadaBazy blokada;
  QString bladBlokady;
  switch (blokada.zaloz(plik_bazy, BlokadaBazy::Tryb::Wylaczna, &bladBlokady)) {
    case BlokadaBazy::Wynik::Zalozona: break;
    case BlokadaBazy::Wynik::Zajeta:
      throw AppError(-1, QStringLiteral("Baza danych jest używana przez inny program - zamknij Formulant i "
                                        "Bazolog, a potem spróbuj ponownie"));
    case BlokadaBazy::Wynik::Niemozliwa:
      throw AppError(-1, QStringLiteral("Nie można zablokować bazy danych: %1").arg(bladBlokady));
  }

  const QString nowa = plik_bazy + QStringLiteral(".przywracana");
  const QString noweIni = plik_ini + QStringLiteral(".przywracany");
  usun(nowa);
  usun(noweIni);
  const bool zUstawieniami = zawiera(wpisy, nazwaIni);
  try {
    wypakuj_zip(archiwum, nazwaBazy, nowa);
    sprawdz_baze(nowa);
    if (zUstawieniami) wypakuj_zip(archiwum, nazwaIni, noweIni);
  } catch (...) {
    QFile::remove(nowa);
    QFile::remove(noweIni);
    throw;
  }

  const QString znacznik = teraz.toString(QStringLiteral("yyyyMMdd_HHmmss"));
  const QFileInfo baza(plik_bazy);
  Przywrocenie p;
  p.baza = plik_bazy;
  if (baza.exists()) {
    p.kopia_bazy = baza.dir().filePath(baza.completeBaseName() + QLatin1Char('_') + znacznik +
                                       QLatin1Char('.') + baza.suffix());
    przenies(plik_bazy, p.kopia_bazy);
    // A journal belongs to the file it was written for.
    for (const QString& k : kPliki) {
      if (QFile::exists(plik_bazy + k)) przenies(plik_bazy + k, p.kopia_bazy + k);
    }
  }
  try {
    przenies(nowa, plik_bazy);
  } catch (...) {
    if (!p.kopia_bazy.isEmpty()) QFile::rename(p.kopia_bazy, plik_bazy);
    QFile::remove(nowa);
    QFile::remove(noweIni);
    throw;
  }

  if (zUstawieniami) {
    // The database folder stays the one in use now.
    const QString folder = czytaj_ini(kSekcjaBazy, QStringLiteral("baza"), plik_ini);
    const QString pierwszy = czytaj_ini(kSekcjaBazy, QStringLiteral("2"), plik_ini);
    const QFileInfo ini(plik_ini);
    if (ini.exists()) {
      p.kopia_ustawien = ini.dir().filePath(ini.completeBaseName() + QLatin1Char('_') + znacznik +
                                            QLatin1Char('.') + ini.suffix());
      przenies(plik_ini, p.kopia_ustawien);
    }
    przenies(noweIni, plik_ini);
    if (folder != kBrakKlucza) zapisz_ini(kSekcjaBazy, QStringLiteral("baza"), folder, plik_ini);
    if (pierwszy != kBrakKlucza) zapisz_ini(kSekcjaBazy, QStringLiteral("2"), pierwszy, plik_ini);
    p.ustawienia = true;
  }
  return p;
}

QString opis_przywrocenia(const QString& archiwum, const Przywrocenie& p) {
  QString tekst = QStringLiteral("Przywrócono z archiwum %1:\n- bazę danych %2").arg(archiwum, p.baza);
  if (p.ustawienia) tekst += QStringLiteral("\n- ustawienia programu (bazapath.ini)");
  if (!p.kopia_bazy.isEmpty()) tekst += QStringLiteral("\nPoprzednia baza danych: %1").arg(p.kopia_bazy);
  if (!p.kopia_ustawien.isEmpty())
    tekst += QStringLiteral("\nPoprzednie ustawienia: %1").arg(p.kopia_ustawien);
  return tekst;
}
