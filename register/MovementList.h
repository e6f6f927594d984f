#pragma once

#include <QWidget>
#include <vector>

#include "register/AccountMovements.h"

class QHBoxLayout;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// A check-box list of account movements with the sums "Wszystkie" (every
// listed amount) and "Zaznaczone" (the ticked ones) below it. Columns
// "Data", "Kwota", "Kontrahent", "Tytułem", then the hidden kind ("pzs",
// debits of the statement only) and "Nr ID".
class ListaOperacji : public QWidget {
  Q_OBJECT
 public:
  enum Kolumna { kData = 0, kKwota = 1, kKontrahent = 2, kTytulem = 3 };

  // Widths of the four visible columns in twips.
  ListaOperacji(bool zRodzajem, const int (&szerokosci)[4], QWidget* rodzic = nullptr);

  // Lists the movements, ticks every row, sets both sums and leaves no row
  // selected; with none both sums show "0,00".
  void wypelnij(const std::vector<Operacja>& operacje);
  // Empties the list; both sums show "0,00".
  void wyczysc();

  // The ticked rows, in list order.
  std::vector<Operacja> zaznaczone() const;
  int liczba_zaznaczonych() const;
  // The selected row, or nullptr.
  const QTreeWidgetItem* wybrany() const;
  Operacja operacja(const QTreeWidgetItem* wiersz) const;

  // Sums "Zaznaczone" again.
  void przelicz_zaznaczone();

  QTreeWidget* LvwDB = nullptr;
  QLineEdit* Wszystkie = nullptr;
  QLineEdit* Zaznaczone = nullptr;
  // The row of the sums, for buttons beside them.
  QHBoxLayout* wierszSum = nullptr;

 Q_SIGNALS:
  // "Zaznaczone" took a new value.
  void zaznaczone_zmienione();

 private:
  int kolumnaNrId() const { return zRodzajem_ ? 5 : 4; }

  bool zRodzajem_;
};
