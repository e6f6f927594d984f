/*
 * Builds the heading and the text rows of a statement for a spreadsheet, with the cells of each
 * row in the order of the heading.
 */
#include "register/StatementCsv.h"

#include <QDate>
#include <QVariant>

namespace {

// A lone "-", with or without spaces around it, becomes an empty cell.
QString pole(const QSqlRecord& r, const QString& nazwa) {
  const QString t = r.value(nazwa).toString().trimmed();
  return t == QLatin1String("-") ? QString() : t;
}

}  // namespace

QStringList naglowek_csv_zestawienia() {
  return {QStringLiteral("Data"),       QStringLiteral("Kontrahent"), QStringLiteral("Tytułem"),
          QStringLiteral("Obciążenie"), QStringLiteral("Wpływ"),      QStringLiteral("Saldo")};
}

std::vector<QStringList> wiersze_csv_zestawienia(const QList<QSqlRecord>& wiersze, Money saldo) {
  std::vector<QStringList> wynik;
  wynik.reserve(static_cast<std::size_t>(wiersze.size()));
  for (const QSqlRecord& r : wiersze) {
    const QString wyplata = pole(r, QStringLiteral("KwotaWyplata"));
    const QString wplata = pole(r, QStringLiteral("KwotaWplata"));
    // The balance carries over from row to row: from 100,00, a withdrawal of 30,00 gives 70,00 and
    // a following deposit of 50,00 gives 120,00.
    saldo -= Money::parseOrZero(wyplata);
    saldo += Money::parseOrZero(wplata);
    wynik.push_back({r.value(QStringLiteral("Data")).toDate().toString(QStringLiteral("dd.MM.yyyy")),
                     pole(r, QStringLiteral("kontrahent")), pole(r, QStringLiteral("tytulem")), wyplata, wplata,
                     saldo.toText()});
  }
  return wynik;
}
