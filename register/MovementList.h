#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "register/AccountMovements.h"
#include "register/MovementListModel.h"

class QHBoxLayout;
class QLineEdit;
class RowListView;

// A check-box list of account movements with the sums "Wszystkie" (every
// listed amount) and "Zaznaczone" (the ticked ones) below it. Columns
// "Data", "Kwota", "Kontrahent", "Tytułem", then the hidden kind ("pzs",
// debits of the statement only) and "Nr ID". The rows and their ticks live
// in a MovementListModel.
class MovementList : public QWidget {
  Q_OBJECT
 public:
  enum Column {
    kData = MovementListModel::kData,
    kKwota = MovementListModel::kKwota,
    kKontrahent = MovementListModel::kKontrahent,
    kTytulem = MovementListModel::kTytulem
  };

  // Widths of the four visible columns in twips.
  MovementList(bool zRodzajem, const int (&szerokosci)[4], QWidget* rodzic = nullptr);

  // Lists the movements, ticks every row, sets both sums and leaves no row
  // selected; with none both sums show "0,00".
  void wypelnij(const std::vector<Movement>& operacje);
  // Empties the list; both sums show "0,00".
  void wyczysc();

  // The ticked rows, in list order.
  std::vector<Movement> zaznaczone() const { return model_->zaznaczone(); }
  int liczba_zaznaczonych() const { return model_->liczba_zaznaczonych(); }
  // The selected row, if any.
  std::optional<int> wybrany() const;
  const Movement& operacja(int wiersz) const { return model_->operacja(wiersz); }
  MovementListModel* model() const { return model_; }

  RowListView* rowList = nullptr;
  QLineEdit* Wszystkie = nullptr;
  QLineEdit* Zaznaczone = nullptr;
  // The row of the sums, for buttons beside them.
  QHBoxLayout* wierszSum = nullptr;

 Q_SIGNALS:
  // "Zaznaczone" took a new value.
  void zaznaczone_zmienione();

 private:
  // Shows the ticked sum again.
  void przelicz_zaznaczone();

  MovementListModel* model_;
};
