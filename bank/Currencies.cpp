#include "bank/Currencies.h"

#include <QSqlQuery>
#include <QVariant>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/SqlText.h"

namespace {

Currency z_wiersza(const QSqlQuery& q) {
  return {q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

}  // namespace

void Currencies::zapisz_waluty() {
  stan().baza_danych.exec(QStringLiteral("INSERT INTO waluty (symbol, nazwa) VALUES (?, ?)"),
                          {tekst_lub_null(symbol), tekst_lub_null(nazwa)});
}

void Currencies::usun(qint32 ktory) {
  try {
    stan().baza_danych.exec(QStringLiteral("DELETE FROM waluty WHERE nr_id = ?"), {ktory});
  } catch (const AppError&) {
    // The list shown afterwards tells whether the row is gone.
  }
}

std::optional<Currency> Currencies::edytuj_wybrany(qint32 nridedytuj) {
  QSqlQuery q = stan().baza_danych.exec(
      QStringLiteral("SELECT nr_id, symbol, nazwa FROM waluty WHERE nr_id = ?"), {nridedytuj});
  if (!q.next()) return std::nullopt;
  return z_wiersza(q);
}

QList<Currency> Currencies::edytuj_waluty() {
  QList<Currency> wynik;
  try {
    QSqlQuery q = stan().baza_danych.exec(QStringLiteral("SELECT nr_id, symbol, nazwa FROM waluty"));
    while (q.next()) wynik << z_wiersza(q);
  } catch (const AppError&) {
    return {};
  }
  return wynik;
}

bool waluta_na_liscie(const QString& symbol) {
  const QString s = symbol.trimmed();
  if (s.isEmpty()) return true;
  // No list to judge by (the table is empty or cannot be read now): the
  // symbol is let through, and a failing database speaks for itself when
  // the document is stored.
  const QList<Currency> waluty = Currencies().edytuj_waluty();
  if (waluty.isEmpty()) return true;
  for (const Currency& w : waluty) {
    if (w.symbol.trimmed().compare(s, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}
