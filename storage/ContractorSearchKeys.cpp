/*
 * Builds the search keys stored beside the short name, name, city and NIP of a contractor or own
 * company, and fills them in where they are missing. kolumny and wartosci list the four in one
 * order, so columns and values can be paired by position; uzupelnij relies on this.
 */
#include "storage/ContractorSearchKeys.h"

#include <QSqlError>
#include <QSqlQuery>
#include <utility>
#include <vector>

#include "domain/AppError.h"
#include "storage/Database.h"
#include "domain/PolishSortKey.h"
#include "domain/TaxIdentifiers.h"

namespace klucze_kontrahenta {

namespace {

bool nasze_firmy(const QString& tabela) { return tabela == QLatin1String("my"); }

// A column of kontrach as it is named in the table.
QString w_tabeli(const QString& tabela, const QString& kolumna) {
  // In the table my each column has an "m" in front: nazwa becomes mnazwa, klucz_nip becomes
  // mklucz_nip.
  return nasze_firmy(tabela) ? QLatin1Char('m') + kolumna : kolumna;
}

}  // namespace

QString kolumna(const QString& tabela, Key k) {
  switch (k) {
    case Key::ShortName: return w_tabeli(tabela, QStringLiteral("klucz_skrotu"));
    case Key::Name: return w_tabeli(tabela, QStringLiteral("klucz_nazwy"));
    case Key::City: return w_tabeli(tabela, QStringLiteral("klucz_miasta"));
    case Key::Nip: return w_tabeli(tabela, QStringLiteral("klucz_nip"));
  }
  return {};
}

QStringList kolumny(const QString& tabela) {
  return {kolumna(tabela, Key::ShortName), kolumna(tabela, Key::Name), kolumna(tabela, Key::City),
          kolumna(tabela, Key::Nip)};
}

QString klucz_tekstu(const QString& tekst) {
  // Never NULL: a row without keys is one still to be filled in.
  return tekst.isNull() ? QStringLiteral("") : klucz_polski(tekst);
}

// The number is normalised before the key is made, so a searched NIP must go through this function
// too in order to compare equal.
QString klucz_nip(const QString& nip) { return klucz_tekstu(normalizuj_identyfikator(nip)); }

QVariantList wartosci(const QString& skrot, const QString& nazwa, const QString& miasto, const QString& nip) {
  return {klucz_tekstu(skrot), klucz_tekstu(nazwa), klucz_tekstu(miasto), klucz_nip(nip)};
}

void uzupelnij(Database& db, const QString& tabela) {
  // Every writer writes all the keys at once: a row without the name's key
  // has none.
  const QString brak = kolumna(tabela, Key::Name) + QStringLiteral(" IS NULL");
  // All rows are collected before the first update, so the table is not changed while it is still
  // being read.
  std::vector<std::pair<qint64, QVariantList>> wiersze;
  db.forEachRow(QStringLiteral("SELECT id1, %1, %2, %3, %4 FROM %5 WHERE %6")
                    .arg(w_tabeli(tabela, QStringLiteral("skrot")), w_tabeli(tabela, QStringLiteral("nazwa")),
                         w_tabeli(tabela, QStringLiteral("miejscowosc")),
                         w_tabeli(tabela, QStringLiteral("nip")), tabela, brak),
                {}, [&](const sqlengine::Row& r) {
                  wiersze.emplace_back(r.number(0), wartosci(r.text(1), r.text(2), r.text(3), r.text(4)));
                });
  if (wiersze.empty()) return;
  const QStringList k = kolumny(tabela);
  QSqlQuery q(db.handle());
  const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?, %5 = ? WHERE id1 = ?")
                          .arg(tabela, k[0], k[1], k[2], k[3]);
  // Prepared once for all rows: parameters 0 to 3 are the keys in the order of kolumny, parameter
  // 4 is id1.
  if (!q.prepare(sql)) throw sqlengine::errorOf(q.lastError(), db.engine(), db.path());
  // No transaction is opened here. After a failure the call can be repeated: rows already filled
  // have a name key and are not selected again.
  for (const auto& [id1, klucze] : wiersze) {
    for (int i = 0; i < klucze.size(); ++i) q.bindValue(i, klucze[i]);
    q.bindValue(static_cast<int>(klucze.size()), id1);
    if (!q.exec()) throw sqlengine::errorOf(q.lastError(), db.engine(), db.path());
  }
}

}  // namespace klucze_kontrahenta
