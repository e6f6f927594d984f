#pragma once

#include <QString>
#include <QWidget>

#include "bank/Currencies.h"

class QLineEdit;
class QToolButton;
class QTreeWidget;

// What is missing before a new currency can be stored, one complaint a line;
// empty when nothing is.
QString sprawdz_walute(const QString& symbol, const QString& nazwa);

// The currencies dictionary window "Słownik - waluty": the list of
// currencies, and adding and deleting one. Stored rows are not edited.
class CurrenciesWindow : public QWidget {
  Q_OBJECT
 public:
  explicit CurrenciesWindow(QWidget* parent = nullptr);

  // Opens the window in the frame of the main window, or brings the open
  // one to the front.
  static void otworz();

 private:
  void wypelnij_liste();
  void stan_przegladania();
  void pokaz_wybrana();
  void nowy();
  void zapisz();
  void usun();
  void ustaw_pola_edycji(bool edycja);

  Currencies waluty_;
  QTreeWidget* rowList;
  QLineEdit* symbol_;
  QLineEdit* nazwa_;
  QToolButton* nowy_;
  QToolButton* zapisz_;
  QToolButton* usun_;
  // The number of the currency shown in the boxes; empty when none is.
  QString pokazany_nr_id_;
};
