#include "register/ReportRows.h"

#include <QSqlField>
#include <QVariant>

#include "core/AppState.h"

namespace {

// Where a kind's columns of the report come from: the table, the columns
// read (date, amount, recipient, own company, title, nr_id), and the
// columns of the own company and of the recipient.
struct ZrodloRaportu {
  int pzs;
  const char* tabela;
  const char* kolumny;
  const char* firma;
  const char* odbiorca;
};

constexpr ZrodloRaportu kZrodla[] = {
    {2, "kartotekaskarbowy", "data, kwota, nazwaus, nazwaplatnik, identyfikacjazobowiazania, nr_id",
     "id_platnik", "id_us"},
    {0, "kartoteka", "data, kwota, dost_nazwa, my_nazwa, tytulem, nr_id", "id_my", "id_kontrah"},
    {1, "kartotekazus", "data, kwota, NULL, nazwaplatnik, celkontozus, nr_id", "id_platnik", nullptr},
};

void czytaj(const ZrodloRaportu& z, const KryteriaRaportu& k, std::vector<WierszRaportu>& wynik) {
  QString sql =
      QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(QLatin1String(z.kolumny), QLatin1String(z.tabela)) +
      k.zakres.warunek(QStringLiteral("data"));
  QVariantList wartosci = k.zakres.wartosci();
  if (k.firma) {
    sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(z.firma));
    wartosci << *k.firma;
  }
  if (k.odbiorca) {
    if (!z.odbiorca) return;
    sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(z.odbiorca));
    wartosci << *k.odbiorca;
  }
  if (!k.z_buforem) sql += QStringLiteral(" AND bufor = 0");
  // The order the date indexes keep, so no sorting is needed.
  sql += QStringLiteral(" ORDER BY data, nr_id");

  // A report runs to hundreds of thousands of rows: they are read straight
  // from the engine.
  stan().baza_danych.forEachRow(sql, wartosci, [&](const sqlengine::Row& r) {
    WierszRaportu w;
    w.data = QDate::fromString(r.text(0), Qt::ISODate);
    w.kwota = r.text(1);
    w.my_nazwa = r.text(3);
    w.tytulem = r.text(4);
    if (z.pzs == 1) {
      w.kontrahent = kNazwaZus;
      if (!w.tytulem.isEmpty()) w.tytulem.prepend(QStringLiteral("Zus - "));
    } else {
      w.kontrahent = r.text(2);
    }
    w.pzs = z.pzs;
    w.nr_id = static_cast<int>(r.number(5));
    wynik.push_back(std::move(w));
  });
}

}  // namespace

std::vector<WierszRaportu> operacje_raportu(const KryteriaRaportu& k) {
  std::vector<WierszRaportu> wynik;
  for (const ZrodloRaportu& z : kZrodla) czytaj(z, k, wynik);
  return wynik;
}

QList<QSqlRecord> rekordy_raportu(const std::vector<WierszRaportu>& wiersze) {
  QSqlRecord wzor;
  wzor.append(QSqlField(QStringLiteral("Data"), QMetaType(QMetaType::QDate)));
  for (const char* n : {"kwota", "kontrahent", "my_nazwa", "tytulem"}) {
    wzor.append(QSqlField(QLatin1String(n), QMetaType(QMetaType::QString)));
  }
  wzor.append(QSqlField(QStringLiteral("pzs"), QMetaType(QMetaType::Short)));
  wzor.append(QSqlField(QStringLiteral("nr_id"), QMetaType(QMetaType::QString)));

  QList<QSqlRecord> wynik;
  wynik.reserve(static_cast<qsizetype>(wiersze.size()));
  for (const WierszRaportu& w : wiersze) {
    QSqlRecord r = wzor;
    r.setValue(0, w.data);
    r.setValue(1, w.kwota);
    r.setValue(2, w.kontrahent);
    r.setValue(3, w.my_nazwa);
    r.setValue(4, w.tytulem);
    r.setValue(5, static_cast<qint16>(w.pzs));
    r.setValue(6, QString::number(w.nr_id));
    wynik.push_back(std::move(r));
  }
  return wynik;
}
