#pragma once

#include <QWidget>
#include <vector>

#include "printing/PagePicture.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QToolButton;

// The print preview "Podgląd Wydruku": a child window of the main window in
// which the printing classes draw page pictures instead of the printer.
class PrintPreviewWindow : public QWidget {
  Q_OBJECT
 public:
  // The preview window, loaded (page counter reset, one page) when it is
  // not there.
  static PrintPreviewWindow& zaladuj();
  // The loaded preview window or nullptr.
  static PrintPreviewWindow* zaladowany();

  // Shows the window maximised in the main window.
  void pokaz();

  // Sizes the current page for landscape (orient not 0) or portrait; the
  // pages a run adds take it too.
  void ustaw_podglad(int orient);
  // The orientation of the run (1 landscape).
  int orientacja() const { return orientacja_; }
  // Adds page Index with the size of page 0, hidden; the page count becomes
  // Index + 1 and the current page stays.
  void dodaj_strone(int Index);
  // Shows "current/count" and enables the page buttons.
  void wyswietl_status();
  // A new preview run: the first page alone, cleared, and drawn on.
  void nowy_przebieg();

  int liczba_stron() const { return static_cast<int>(strony_.size()); }
  int biezaca() const { return biezaca_; }
  // The page the run draws on, and the next one added for it.
  int rysowana() const { return rysowana_; }
  int dodaj_rysowana();
  // Page picture `indeks`; AppError 340 when there is no such page.
  PagePicture& strona(int indeks);

  // "<<" and ">>".
  void poprzednia();
  void nastepna();
  // The 50% view (writes rys.bmp in the program folder) and the 100% view.
  void widok_polowa();
  void widok_caly();

  QLineEdit* licznik() const { return licznik_; }
  QToolButton* przyciskWstecz() const { return wstecz_; }
  QToolButton* przyciskDalej() const { return dalej_; }
  QAction* akcja50() const { return akcja50_; }
  QAction* akcja100() const { return akcja100_; }
  QLabel* obrazPolowy() const { return polowa_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  explicit PrintPreviewWindow(QWidget* rodzic = nullptr);
  void pokazStrone(int indeks);
  void ustawKrokiPrzewijania();
  void zamknij();
  void menuPodreczne(const QPoint& gdzie);

  std::vector<PagePicture*> strony_;
  int biezaca_ = 0;
  int rysowana_ = 0;
  int orientacja_ = 0;

  QScrollArea* ramka_ = nullptr;
  QWidget* zawartosc_ = nullptr;
  QLabel* polowa_ = nullptr;
  QLineEdit* licznik_ = nullptr;
  QToolButton* wstecz_ = nullptr;
  QToolButton* dalej_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* akcja50_ = nullptr;
  QAction* akcja100_ = nullptr;
};
