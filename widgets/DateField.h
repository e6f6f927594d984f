#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

// A date box with its calendar button. The button drops the calendar below
// itself; clicking a day puts it into the box in the short date format and
// hides the calendar. A box that only the calendar fills is locked.
class DateField : public QWidget {
  Q_OBJECT
 public:
  explicit DateField(bool tylkoKalendarz, QWidget* rodzic = nullptr);

  // The box's text read as a date; invalid when it is none.
  QDate data() const;
  void ustaw_date(const QDate& d);
  // Turns the calendar to the month and year of the date.
  void ustaw_miesiac(const QDate& d);

  // Shows the calendar; a click on a day ends it as described above.
  void pokaz_kalendarz();
  void wybierz_dzien(const QDate& dzien);

  QLineEdit* tekst = nullptr;
  QToolButton* przycisk = nullptr;
  QCalendarWidget* kalendarz = nullptr;
};
