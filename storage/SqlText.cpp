#include "storage/SqlText.h"

#include <QSqlQuery>

#include "domain/AppError.h"
#include "storage/Database.h"
#include "domain/DateText.h"

QString quote(const QString& tekst) {
  QString t = tekst;
  t.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString wzorzec_poczatku(const QString& prefiks) {
  QString p = prefiks;
  p.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  p.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  p.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return p + QLatin1Char('%');
}

QVariant tekst_lub_null(const QString& tekst) { return tekst.isEmpty() ? QVariant() : QVariant(tekst); }

QString data_sql(const QDate& d) { return data_iso(d); }

QString DateRange::warunek(const QString& kolumna) const {
  return kolumna + QStringLiteral(" BETWEEN ? AND ?");
}

QVariantList DateRange::wartosci() const { return {data_sql(od), data_sql(do_)}; }

namespace {

// How many times a counter is tried again after meeting another station's
// write on the server.
constexpr int kProbyLicznika = 5;

long numerRaz(Database& db, const QString& nazwa) {
  Transaction tx(db);
  // The update locks the counter's row (on a file the whole file) and hands
  // back the value it wrote, so no other station's number is ever read. The
  // first number of a name inserts the row; two stations inserting it at
  // once meet at its unique name.
  QSqlQuery q = db.exec(
      QStringLiteral("UPDATE tb_licznik SET tb_nr = tb_nr + 1 WHERE tb_nazwa = ? RETURNING tb_nr"), {nazwa});
  long wynik = 1;
  if (q.next()) {
    wynik = q.value(0).toLongLong() - 1;
  } else {
    db.exec(QStringLiteral("INSERT INTO tb_licznik (tb_nazwa, tb_nr) VALUES (?, 2)"), {nazwa});
  }
  q.finish();
  tx.commit();
  return wynik;
}

}  // namespace

long nastepny_numer(Database& db, const QString& nazwa) {
  for (int proba = 1;; ++proba) {
    try {
      return numerRaz(db, nazwa);
    } catch (const AppError& e) {
      // Within a store the counter is a savepoint: trying again leaves the
      // store's other writes as they were.
      const bool konflikt =
          e.numer() == sqlengine::kKonfliktZapisu || e.numer() == sqlengine::kPowtorzonyKlucz;
      if (!db.isServer() || !konflikt || proba == kProbyLicznika) throw;
    }
  }
}
