#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "contractors/ContractorRecord.h"

// Which rows of a table the contractor list shows, and in which order.
struct Sito {
  enum class Wybor { Wszyscy, Urzedy, Pracownicy };
  enum class Kolumna { Nazwa, Skrot, Nip, Miasto };
  enum class Porzadek { Id, Skrot, Nazwa };

  Wybor wybor = Wybor::Wszyscy;
  // The column the typed text is compared with; none lists every row.
  std::optional<Kolumna> kolumna;
  QString tekst;
  // The text may stand anywhere in the value, not only at its start.
  bool ciag = false;
  Porzadek porzadek = Porzadek::Id;
};

// Whether the value holds the typed text at its start (or anywhere with
// ciag). The text is literal (no character is a wildcard) and letter case
// is ignored, Polish letters included.
bool pasuje(const QString& wartosc, const QString& tekst, bool ciag);

// The rows of one table read for the contractor list, kept with what the
// filters compare and the orders of the short name and the name, so that
// filtering while the user types needs no query and no sorting.
class ListaKontrahentow {
 public:
  using Wiersz = ContractorRecord::WierszListy;

  ListaKontrahentow() = default;
  explicit ListaKontrahentow(const QList<Wiersz>& wiersze);

  int rozmiar() const { return int(pozycje_.size()); }
  const Wiersz& wiersz(int i) const { return pozycje_[size_t(i)].w; }

  // Adds a row; returns its index.
  int dodaj(const Wiersz& w);
  // Replaces the row at the index.
  void zmien(int i, const Wiersz& w);

  // Indices of the rows the filter lets through, in its order. Rows that
  // sort equal keep the order of id1.
  std::vector<int> wybierz(const Sito& s) const;

 private:
  struct Pozycja {
    Wiersz w;
    // Case-folded texts for comparing; the NIP by its digits alone.
    QString skrot;
    QString nazwa;
    QString nip;
    QString miasto;
  };
  static Pozycja pozycja(const Wiersz& w);
  void wstaw_do_porzadkow(int i);
  void usun_z_porzadkow(int i);

  std::vector<Pozycja> pozycje_;
  // Indices sorted by the short name and by the name (Polish order).
  std::vector<int> wg_skrotu_;
  std::vector<int> wg_nazwy_;
};
