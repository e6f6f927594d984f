/*
 * Turns report criteria into query parts, one for each kind of document listed, and the texts they
 * return into rows. The list reads the parts from czesci_raportu page by page, while
 * operacje_raportu walks the same parts in full for the printout and rekordy_raportu repacks its
 * rows as SQL records. Both routes build a row with wiersz_raportu. It reads texts by position, so
 * the column lists in kZrodla, the key positions in czesc and its indexes have to change together.
 */
#include "register/ReportRows.h"

#include <QSqlField>
#include <QVariant>

#include "storage/AppState.h"
#include "register/AccountMark.h"
#include "register/TaxPaymentTitle.h"

namespace {

// Where a kind's columns of the report come from: the table, the columns
// read (date, amount, recipient, own company, title, nr_id and the three
// parts of the recipient account), and the
// columns of the own company and of the recipient.
struct ZrodloRaportu {
  int pzs;
  const char* tabela;
  const char* kolumny;
  const char* firma;
  // Null when the kind cannot be narrowed to a recipient; czesci_raportu skips such a kind before
  // czesc would need the name.
  const char* odbiorca;
};

// The order of the entries is the order of the kinds in the report. Each entry yields nine
// columns, with NULL keeping the place of one the table lacks, so the later positions do not
// shift.
constexpr ZrodloRaportu kZrodla[] = {
    {2, "kartotekaskarbowy",
     "data, kwota, nazwaus, nazwaplatnik, %1, nr_id, uslk, usbank, usrachunek",
     "id_platnik", "id_us"},
    {0, "kartoteka", "data, kwota, dost_nazwa, my_nazwa, tytulem, nr_id, dost_lk, dost_bank, dost_konto",
     "id_my", "id_kontrah"},
    {1, "kartotekazus",
     "data, kwota, NULL, nazwaplatnik, COALESCE(NULLIF(tytul, ''), celkontozus), nr_id, lkkontozus, NULL, "
     "rachkontozus",
     "id_platnik", nullptr},
};

// Conditions and bound values grow in step, because each added question mark takes the next value.
// For bank transfers with firma 7 and odbiorca 12 the condition gains " AND id_my = ? AND
// id_kontrah = ?" and the values gain 7, then 12.
PagedRows::Part czesc(const ZrodloRaportu& z, const ReportCriteria& k) {
  PagedRows::Part c;
  // The tax payment's title is its description.
  c.kolumny = z.pzs == 2 ? QString::fromLatin1(z.kolumny).arg(opis_podatku_sql()) : QString::fromLatin1(z.kolumny);
  c.liczba_kolumn = 9;
  c.tabela = QLatin1String(z.tabela);
  c.warunek = k.zakres.warunek(QStringLiteral("data"));
  c.wartosci = k.zakres.wartosci();
  if (k.firma) {
    c.warunek += QStringLiteral(" AND %1 = ?").arg(QLatin1String(z.firma));
    c.wartosci << *k.firma;
  }
  if (k.odbiorca) {
    c.warunek += QStringLiteral(" AND %1 = ?").arg(QLatin1String(z.odbiorca));
    c.wartosci << *k.odbiorca;
  }
  if (!k.z_buforem) c.warunek += QStringLiteral(" AND bufor = 0");
  // The order the date indexes keep (their entries end with nr_id), so
  // pages are walked on the index without sorting.
  c.klucz = QStringList{QStringLiteral("data"), QStringLiteral("nr_id")};
  // Where the key columns stand among the nine read: data is at 0 and nr_id at 5.
  c.pozycje_klucza = {0, 5};
  return c;
}

}  // namespace

ReportParts czesci_raportu(const ReportCriteria& k) {
  ReportParts c;
  for (const ZrodloRaportu& z : kZrodla) {
    if (k.odbiorca && !z.odbiorca) continue;
    c.czesci.push_back(czesc(z, k));
    c.pzs.push_back(z.pzs);
  }
  return c;
}

ReportRow wiersz_raportu(int pzs, const QStringList& t) {
  ReportRow w;
  // Too few texts give a default row, with an invalid date and number 0, instead of reading past
  // the end.
  if (t.size() < 6) return w;
  w.data = QDate::fromString(t[0], Qt::ISODate);
  w.kwota = t[1];
  w.my_nazwa = t[3];
  w.tytulem = t[4];
  if (pzs == 1) {
    w.kontrahent = kNazwaZus;
    // An empty title stays empty rather than showing the prefix alone.
    if (!w.tytulem.isEmpty()) w.tytulem.prepend(QStringLiteral("Zus - "));
  } else {
    w.kontrahent = t[2];
  }
  w.pzs = pzs;
  w.nr_id = t[5].toInt();
  if (t.size() >= 9) w.bledny_rachunek = rachunek_bledny(t[6], t[7], t[8]);
  return w;
}

std::vector<ReportRow> operacje_raportu(const ReportCriteria& k) {
  const ReportParts c = czesci_raportu(k);
  std::vector<ReportRow> wynik;
  // The index ties a part to its kind, and walking the parts in turn keeps the kinds in report
  // order.
  for (size_t i = 0; i < c.czesci.size(); ++i) {
    PagedRows::dla_kazdego(stan().baza_danych, c.czesci[i],
                           [&](const QStringList& t) { wynik.push_back(wiersz_raportu(c.pzs[i], t)); });
  }
  return wynik;
}

// The fields are filled by position, so the order of the appends has to match the numbers 0 to 6
// below. Every record starts as a copy of the same template.
QList<QSqlRecord> rekordy_raportu(const std::vector<ReportRow>& wiersze) {
  QSqlRecord wzor;
  wzor.append(QSqlField(QStringLiteral("Data"), QMetaType(QMetaType::QDate)));
  for (const char* n : {"kwota", "kontrahent", "my_nazwa", "tytulem"}) {
    wzor.append(QSqlField(QLatin1String(n), QMetaType(QMetaType::QString)));
  }
  wzor.append(QSqlField(QStringLiteral("pzs"), QMetaType(QMetaType::Short)));
  wzor.append(QSqlField(QStringLiteral("nr_id"), QMetaType(QMetaType::QString)));

  QList<QSqlRecord> wynik;
  wynik.reserve(static_cast<qsizetype>(wiersze.size()));
  for (const ReportRow& w : wiersze) {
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
