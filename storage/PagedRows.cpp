/*
 * Maps a row number to a part, then to a page of that part, and reads the page if it is not held.
 * ustaw() must come first: it fixes the counts and starting rows on which the later arithmetic
 * rests. wiersz() goes through strona(), which keeps the cache, and czytaj(), which builds the
 * query and uses held neighbours as starting points. dla_kazdego() stands apart from the pages and
 * their state.
 */
#include "storage/PagedRows.h"

#include <algorithm>

#include "storage/Database.h"

namespace {

// "(k1 > ? OR (k1 = ? AND k2 > ?) ...)" with the key's values in order:
// the rows after (or, with `przed`, before) the key in the key's order;
// the leading "k1 >= ?" lets the engine start the index walk there.
QString warunek_klucza(const QStringList& klucz, const QVariantList& wartosc, bool przed,
                       QVariantList& wartosci_zapytania) {
  QVariantList wartosci;
  const QString ostro = przed ? QStringLiteral(" < ?") : QStringLiteral(" > ?");
  QStringList lub;
  for (qsizetype i = 0; i < klucz.size(); ++i) {
    QStringList oraz;
    for (qsizetype j = 0; j < i; ++j) {
      oraz << klucz[j] + QStringLiteral(" = ?");
      wartosci << wartosc[j];
    }
    oraz << klucz[i] + ostro;
    wartosci << wartosc[i];
    lub << QLatin1Char('(') + oraz.join(QStringLiteral(" AND ")) + QLatin1Char(')');
  }
  QString w = QLatin1Char('(') + lub.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  // For a two-column key with the values 5 and 7 this gives "k1 >= ? AND ((k1 > ?) OR (k1 = ? AND
  // k2 > ?))", bound to 5, 5, 5, 7. A one-column key is already a plain range and needs no extra
  // bound.
  if (klucz.size() > 1) {
    w.prepend(klucz[0] + (przed ? QStringLiteral(" <= ? AND ") : QStringLiteral(" >= ? AND ")));
    wartosci.prepend(wartosc[0]);
  }
  // Appended after the filter's own values, because placeholders are matched by position and the
  // filter stands first in the SQL.
  wartosci_zapytania << wartosci;
  return w;
}

QString porzadek(const QStringList& klucz, bool malejaco) {
  QStringList p;
  for (const QString& k : klucz) p << k + (malejaco ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
  return p.join(QStringLiteral(", "));
}

}  // namespace

void PagedRows::ustaw(Database& db, std::vector<Part> czesci) {
  wyczysc();
  // Counted into a local list: if a COUNT throws, the object stays empty, as wyczysc() left it,
  // rather than half filled.
  std::vector<int> liczby;
  for (const Part& c : czesci) {
    int n = 0;
    db.forEachRow(QStringLiteral("SELECT COUNT(*) FROM ") + c.tabela + QStringLiteral(" WHERE ") + c.warunek,
                  c.wartosci, [&](const sqlengine::Row& r) { n = static_cast<int>(r.number(0)); });
    liczby.push_back(n);
  }
  db_ = &db;
  czesci_ = std::move(czesci);
  liczby_ = std::move(liczby);
  // Counts of 3, 0 and 5 give the starts 0, 3, 3 and a total of 8; czesc_wiersza(3) then finds the
  // third part, not the empty second.
  for (int n : liczby_) {
    poczatki_.push_back(liczba_);
    liczba_ += n;
  }
}

void PagedRows::wyczysc() {
  czesci_.clear();
  liczby_.clear();
  poczatki_.clear();
  liczba_ = 0;
  strony_.clear();
  przeczytane_ = 0;
}

int PagedRows::czesc_wiersza(int i) const {
  // A part of no rows starts where the next one does, so the last part
  // starting at or before i is the one holding it.
  const auto za = std::upper_bound(poczatki_.begin(), poczatki_.end(), i);
  return static_cast<int>(za - poczatki_.begin()) - 1;
}

// The reference points into a held page, so a later call that drops the page, or ustaw() or
// wyczysc(), ends its life. In the first part, row 300 is row 44 of page 1.
const QStringList& PagedRows::wiersz(int i) {
  const int c = czesc_wiersza(i);
  const int w = i - poczatki_[static_cast<size_t>(c)];
  Page& s = strona(c, w / kWierszyStrony);
  return s.wiersze[static_cast<size_t>(w % kWierszyStrony)];
}

PagedRows::Page& PagedRows::strona(int czesc, int numer) {
  const Key k{czesc, numer};
  auto it = strony_.find(k);
  if (it == strony_.end()) {
    // Read before a page is dropped: the least recently used one may be the neighbour whose key
    // czytaj() needs, and a failed read leaves the cache as it was.
    Page nowa = czytaj(czesc, numer);
    if (strony_.size() >= kStronWPamieci) {
      strony_.erase(std::min_element(strony_.begin(), strony_.end(), [](const auto& a, const auto& b) {
        return a.second.uzycie < b.second.uzycie;
      }));
    }
    it = strony_.emplace(k, std::move(nowa)).first;
  }
  // Stamped on a hit as well as after a read; the smallest stamp marks the page to drop.
  it->second.uzycie = ++zegar_;
  return it->second;
}

PagedRows::Page PagedRows::czytaj(int czesc, int numer) {
  const Part& c = czesci_[static_cast<size_t>(czesc)];
  const int liczba = liczby_[static_cast<size_t>(czesc)];
  const int od = numer * kWierszyStrony;
  const int ile = std::min(kWierszyStrony, liczba - od);
  // Both filters share c.wartosci, so warunek_dlugi must take the same values in the same order as
  // warunek.
  const QString& filtr = liczba > kDlugaCzesc && !c.warunek_dlugi.isEmpty() ? c.warunek_dlugi : c.warunek;
  // The brackets keep an OR inside the filter from escaping the key condition added after it.
  QString sql = QStringLiteral("SELECT ") + c.kolumny + QStringLiteral(" FROM ") + c.tabela +
                QStringLiteral(" WHERE (") + filtr + QLatin1Char(')');
  QVariantList wartosci = c.wartosci;
  bool malejaco = false;
  int pomin = 0;
  const auto poprzednia = strony_.find({czesc, numer - 1});
  const auto nastepna = strony_.find({czesc, numer + 1});
  if (poprzednia != strony_.end()) {
    sql += QStringLiteral(" AND ") + warunek_klucza(c.klucz, poprzednia->second.ostatni, false, wartosci);
  } else if (nastepna != strony_.end()) {
    // Read backwards from the next page's first key, so that LIMIT takes the rows closest to it
    // and not the first ones of the part.
    sql += QStringLiteral(" AND ") + warunek_klucza(c.klucz, nastepna->second.pierwszy, true, wartosci);
    malejaco = true;
  } else if (od <= liczba - (od + ile)) {
    pomin = od;
  } else {
    // Of 600 rows, page 1 has 256 before it and 88 after it, so it is read in descending order
    // with 88 skipped.
    malejaco = true;
    pomin = liczba - (od + ile);
  }
  sql += QStringLiteral(" ORDER BY ") + porzadek(c.klucz, malejaco) + QStringLiteral(" LIMIT ? OFFSET ?");
  wartosci << ile << pomin;

  Page s;
  s.wiersze.reserve(static_cast<size_t>(ile));
  db_->forEachRow(sql, wartosci, [&](const sqlengine::Row& r) {
    QStringList t;
    t.reserve(c.liczba_kolumn);
    for (int k = 0; k < c.liczba_kolumn; ++k) t << r.text(k);
    QVariantList klucz;
    for (int p : c.pozycje_klucza) klucz << t[p];
    s.wiersze.push_back(std::move(t));
    if (s.wiersze.size() == 1) s.pierwszy = klucz;
    s.ostatni = std::move(klucz);
  });
  przeczytane_ += static_cast<qint64>(s.wiersze.size());
  // A descending read arrives last row first. Both the rows and the boundary keys are turned
  // round, since neighbouring pages rely on pierwszy and ostatni being in list order.
  if (malejaco) {
    std::reverse(s.wiersze.begin(), s.wiersze.end());
    std::swap(s.pierwszy, s.ostatni);
  }
  // Rows removed since the count leave the page short: the missing ones
  // show empty rather than out of bounds.
  s.wiersze.resize(static_cast<size_t>(std::max(ile, 0)));
  return s;
}

void PagedRows::dla_kazdego(Database& db, const Part& c,
                            const std::function<void(const QStringList&)>& wiersz) {
  db.forEachRow(QStringLiteral("SELECT ") + c.kolumny + QStringLiteral(" FROM ") + c.tabela +
                    QStringLiteral(" WHERE ") + c.warunek + QStringLiteral(" ORDER BY ") +
                    porzadek(c.klucz, false),
                c.wartosci, [&](const sqlengine::Row& r) {
                  QStringList t;
                  t.reserve(c.liczba_kolumn);
                  for (int k = 0; k < c.liczba_kolumn; ++k) t << r.text(k);
                  wiersz(t);
                });
}
