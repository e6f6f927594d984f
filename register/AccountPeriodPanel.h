#pragma once

#include <QWidget>

class PoleDaty;
class QPushButton;
class RamkaKonta;

// The top of the statement and of the collective order: the own account,
// the period "OD" (typed or from its calendar) to "DO" (from its calendar
// only) and "Pokaż !". Both calendars start on the month of data_startu,
// both dates on today.
class PanelKontaIOkresu : public QWidget {
  Q_OBJECT
 public:
  explicit PanelKontaIOkresu(const QString& tytulRamki, QWidget* rodzic = nullptr);

  // Shows the default own company, when there is one.
  void pokaz_domyslna_firme();

  RamkaKonta* Ramka = nullptr;
  PoleDaty* fromDate = nullptr;
  PoleDaty* toDate = nullptr;
  QPushButton* showButton = nullptr;
};
