#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class Database;

// A long ordered list read from the database a page at a time, as a view
// shows it. How many rows there are comes from one COUNT per part; only
// the pages around what is shown are held (a few hundred rows each, the
// least recently used dropped first), so a list of a million rows opens as
// fast and takes as little memory as one of a hundred. A page next to a
// held page is found by its key (keyset paging on the order's index); any
// other page is counted off from the nearer end of its part, so the last
// rows of a long list cost no more than the first.
class PagedRows {
 public:
  // One part of the list: its rows come after those of the parts before
  // it.
  struct Part {
    // The select list and how many columns it has, the table and the
    // filter with its values.
    QString kolumny;
    int liczba_kolumn = 0;
    QString tabela;
    QString warunek;
    QVariantList wartosci;
    // The order: key columns (unique together, ascending) and where they
    // stand in the select list. The key's values are bound as the texts
    // read (the engine compares them by the column's type).
    QStringList klucz;
    std::vector<int> pozycje_klucza;
    // The same filter written so that the engine walks the key's order
    // rather than the filter's index; used for the pages of a part longer
    // than kDlugaCzesc. Empty: `warunek`.
    QString warunek_dlugi;
  };

  static constexpr int kWierszyStrony = 256;
  static constexpr int kDlugaCzesc = 5000;
  static constexpr size_t kStronWPamieci = 16;

  // The parts of the list read from `db`, counted at once; the held pages
  // are dropped. Throws AppError.
  void ustaw(Database& db, std::vector<Part> czesci);
  void wyczysc();

  int liczba() const { return liczba_; }
  // The part that row i (0 <= i < liczba()) belongs to.
  int czesc_wiersza(int i) const;
  // Row i as the texts of its select list (a null text for NULL), its
  // page read when it is not held. Throws AppError.
  const QStringList& wiersz(int i);

  // How many rows were read from the database since ustaw() (the COUNTs
  // aside), and how many pages are held.
  qint64 przeczytane() const { return przeczytane_; }
  size_t stron_w_pamieci() const { return strony_.size(); }

  // Every row of a part in its order, read in one pass (printouts).
  // Throws AppError.
  static void dla_kazdego(Database& db, const Part& c, const std::function<void(const QStringList&)>& wiersz);

 private:
  struct Page {
    std::vector<QStringList> wiersze;
    QVariantList pierwszy;
    QVariantList ostatni;
    std::uint64_t uzycie = 0;
  };
  using Key = std::pair<int, int>;  // part, page within the part

  Page& strona(int czesc, int numer);
  Page czytaj(int czesc, int numer);

  Database* db_ = nullptr;
  std::vector<Part> czesci_;
  std::vector<int> liczby_;
  std::vector<int> poczatki_;
  int liczba_ = 0;
  std::map<Key, Page> strony_;
  std::uint64_t zegar_ = 0;
  qint64 przeczytane_ = 0;
};
