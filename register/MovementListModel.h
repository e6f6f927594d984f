#pragma once

#include <QAbstractTableModel>
#include <unordered_set>
#include <vector>

#include "domain/Money.h"
#include "register/AccountMovements.h"

// The movements of a statement's check-box list and which of them are
// ticked. The ticks are held as "every row but these" or "only these", so
// ticking or unticking every row, of any number, is one step; the sum of
// every row is made once and the sum of the ticked rows follows each
// change of a tick. Columns "Data" (with the check box), "Kwota",
// "Kontrahent", "Tytułem", then the kind ("pzs", when the list has it) and
// "Nr ID".
class MovementListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { kData = 0, kKwota = 1, kKontrahent = 2, kTytulem = 3 };

  MovementListModel(bool zRodzajem, QObject* rodzic = nullptr);

  // New rows, every one ticked.
  void ustaw(std::vector<Movement> operacje);
  const Movement& operacja(int i) const { return operacje_[static_cast<size_t>(i)]; }

  bool zaznaczony(int i) const;
  void zaznacz(int i, bool tak);
  void zaznacz_wszystkie(bool tak);
  int liczba_zaznaczonych() const;
  // The ticked rows, in list order.
  std::vector<Movement> zaznaczone() const;

  // The sums of every row and of the ticked rows (an amount that is none
  // adds nothing).
  Money suma() const { return suma_; }
  Money suma_zaznaczonych() const;

  int kolumna_nr_id() const { return zRodzajem_ ? 5 : 4; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 Q_SIGNALS:
  // A tick changed (not sent by ustaw()).
  void zaznaczenie_zmienione();

 private:
  bool zRodzajem_;
  std::vector<Movement> operacje_;
  std::vector<Money> kwoty_;
  Money suma_;
  // Ticked: every row not in wyjatki_ (wszystkie_), or only those in it.
  bool wszystkie_ = true;
  std::unordered_set<int> wyjatki_;
  Money suma_wyjatkow_;
};
