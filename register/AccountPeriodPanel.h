#pragma once

#include <QWidget>

class DateField;
class QPushButton;
class OwnAccountFrame;

// The top of the statement and of the collective order: the own account,
// the period "OD" (typed or from its calendar) to "DO" (from its calendar
// only) and "Pokaż !". Both calendars start on the month of data_startu,
// both dates on today.
class AccountPeriodPanel : public QWidget {
  Q_OBJECT
 public:
  explicit AccountPeriodPanel(const QString& tytulRamki, QWidget* rodzic = nullptr);

  // Shows the default own company, when there is one.
  void pokaz_domyslna_firme();

  OwnAccountFrame* Ramka = nullptr;
  DateField* fromDate = nullptr;
  DateField* toDate = nullptr;
  QPushButton* showButton = nullptr;
};
