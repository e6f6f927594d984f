#include "repair/RowSalvage.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <optional>
#include <vector>

#include "domain/AppError.h"
#include "storage/Database.h"
#include "storage/SqlEngine.h"

namespace {

constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

AppError bladOdczytu(const QSqlQuery& q, const QString& co) {
  const QSqlError e = q.lastError();
  bool ok = false;
  const int numer = e.nativeErrorCode().toInt(&ok);
  return AppError(ok ? numer : -1, co + QStringLiteral(": ") + e.databaseText());
}

struct Obiekt {
  QString typ;
  QString nazwa;
  QString sql;
};

bool wlasnyObiektSilnika(const QString& nazwa) {
  return nazwa.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive);
}

std::vector<Obiekt> katalog(Database& db) {
  std::vector<Obiekt> out;
  QSqlQuery q = db.exec(
      QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid"));
  while (q.next()) {
    Obiekt o{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    if (!wlasnyObiektSilnika(o.nazwa)) out.push_back(std::move(o));
  }
  if (q.lastError().isValid()) throw bladOdczytu(q, QStringLiteral("Nie można odczytać budowy bazy danych"));
  return out;
}

// Reads one table of a damaged file by its row keys. A scan stops at the
// first page that cannot be read; the next readable key is then found by
// seeking further and further ahead, and narrowed back so that no readable
// row after the damage is missed.
class CzytanieTabeli {
 public:
  CzytanieTabeli(Database& db, const QString& tabela, const QString& kolumny)
      : db_(db), tabela_(tabela), kolumny_(kolumny) {}

  // Calls `wiersz` with every readable row (without its key); true when
  // some rows could not be read.
  template <typename F>
  bool przejdz(F&& wiersz) {
    bool pominiete = false;
    std::optional<qint64> od = kMin;
    while (od) {
      QSqlQuery q(db_.handle());
      q.setForwardOnly(true);
      q.prepare(
          QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid >= ? ORDER BY rowid").arg(kolumny_, tabela_));
      q.addBindValue(*od);
      bool czytelna = q.exec();
      while (czytelna && q.next()) {
        wiersz(q);
        const qint64 klucz = q.value(0).toLongLong();
        if (klucz == kMax) return pominiete;
        od = klucz + 1;
      }
      if (czytelna && !q.lastError().isValid()) return pominiete;
      pominiete = true;
      od = nastepnyCzytelny(*od);
    }
    return pominiete;
  }

 private:
  enum class Proba { Wiersz, Koniec, Blad };

  Proba sprobuj(qint64 od) {
    QSqlQuery q(db_.handle());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE rowid >= ? ORDER BY rowid LIMIT 1").arg(tabela_));
    q.addBindValue(od);
    if (!q.exec()) return Proba::Blad;
    if (q.next()) return Proba::Wiersz;
    return q.lastError().isValid() ? Proba::Blad : Proba::Koniec;
  }

  // The smallest key from which reading works again, after a failure at `zly`.
  std::optional<qint64> nastepnyCzytelny(qint64 zly) {
    qint64 krok = 1;
    qint64 dobry;
    while (true) {
      if (zly > kMax - krok) return std::nullopt;
      const qint64 proba = zly + krok;
      if (sprobuj(proba) != Proba::Blad) {
        dobry = proba;
        break;
      }
      zly = proba;
      krok = krok > kMax / 2 ? kMax : krok * 2;
    }
    while (dobry - zly > 1) {
      const qint64 srodek = zly + (dobry - zly) / 2;
      (sprobuj(srodek) == Proba::Blad ? zly : dobry) = srodek;
    }
    return dobry;
  }

  Database& db_;
  QString tabela_;
  QString kolumny_;
};

// How many rows the damaged table holds, when it can still tell (its count
// may come from an index that is whole); none otherwise.
std::optional<qint64> ileWierszy(Database& z, const QString& tabela) {
  QSqlQuery q(z.handle());
  if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(tabela)) || !q.next()) return std::nullopt;
  return q.value(0).toLongLong();
}

// Copies the readable rows; what could not be read goes to `utracone`.
void przepiszTabele(Database& z, Database& c, const QString& nazwa, std::vector<LostRows>& utracone) {
  const QStringList kolumny = z.columns(nazwa);
  if (kolumny.isEmpty()) return;
  QStringList cytowane;
  for (const QString& k : kolumny) cytowane << sqlengine::quoteIdentifier(k);
  const QString lista = cytowane.join(QStringLiteral(", "));
  const QString tabela = sqlengine::quoteIdentifier(nazwa);

  QSqlQuery wstaw(c.handle());
  QStringList znaki(kolumny.size(), QStringLiteral("?"));
  if (!wstaw.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(tabela, lista, znaki.join(QStringLiteral(", "))))) {
    throw bladOdczytu(wstaw, nazwa);
  }
  qint64 przepisane = 0;
  const bool pominiete = CzytanieTabeli(z, tabela, lista).przejdz([&](const QSqlQuery& wiersz) {
    for (int i = 0; i < kolumny.size(); ++i) wstaw.bindValue(i, wiersz.value(i + 1));
    if (!wstaw.exec()) throw bladOdczytu(wstaw, nazwa);
    ++przepisane;
  });
  if (!pominiete) return;
  const std::optional<qint64> bylo = ileWierszy(z, tabela);
  utracone.push_back({nazwa, bylo && *bylo > przepisane ? *bylo - przepisane : -1});
}

// Autonumbers go on from where they were, even past rows that were lost.
void przepiszLiczniki(Database& z, Database& c) {
  try {
    QSqlQuery q = z.exec(QStringLiteral("SELECT name, seq FROM sqlite_sequence"));
    while (q.next()) {
      const QVariant nazwa = q.value(0);
      const QVariant numer = q.value(1);
      if (c.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"),
                 {numer, nazwa})
              .numRowsAffected() == 0) {
        c.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), {nazwa, numer});
      }
    }
  } catch (const AppError&) {
    // No counters, or counters on a damaged page: the keys then go on
    // after the highest row that was kept.
  }
}

}  // namespace

std::vector<LostRows> odzyskaj_dane(Database& uszkodzona, Database& nowa) {
  std::vector<LostRows> utracone;
  const std::vector<Obiekt> obiekty = katalog(uszkodzona);
  Transaction tx(nowa);
  for (const Obiekt& o : obiekty) {
    if (o.typ == QLatin1String("table")) nowa.exec(o.sql);
  }
  for (const Obiekt& o : obiekty) {
    if (o.typ == QLatin1String("table")) przepiszTabele(uszkodzona, nowa, o.nazwa, utracone);
  }
  przepiszLiczniki(uszkodzona, nowa);
  // Indexes are built from the rows kept; triggers come last so that the
  // copying does not fire them.
  for (const Obiekt& o : obiekty) {
    if (o.typ != QLatin1String("table")) nowa.exec(o.sql);
  }
  tx.commit();
  return utracone;
}
