#pragma once

#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/MainWindow.h"

class ClickableLabel;
class QLabel;

// The program's start: finds and checks the database, then hands over to
// the main window after a moment or when the user clicks "Wejdź".
class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  // `ustawieniaRegionalne` are the settings the program parses and shows
  // numbers with: by default its own (Polish, set up before any window),
  // whatever the system's are, so the separator warning never shows.
  explicit SplashWindow(const QLocale& ustawieniaRegionalne = QLocale(), QWidget* parent = nullptr);

  // Runs the whole start-up sequence and shows the window.
  void start();

  // 1 while the normal start runs, 0 once the database was rejected.
  int ladowanie() const { return ladowanie_; }
  // The main window, once it was opened.
  MainWindow* glowne() const { return glowne_; }

  // Delay before the main window opens by itself, in milliseconds.
  void ustaw_czas_przekazania(int ms) { przekazanie_.setInterval(ms); }
  bool przekazanie_odliczane() const { return przekazanie_.isActive(); }

  // Opens the main window and closes the splash.
  void wejdz();
  void anuluj();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // Without a database: the connection message with the reason.
  void odrzuc(const QString& powod);
  void mrugnij();

  QLocale ustawieniaRegionalne_;
  int ladowanie_ = 0;
  bool zgaszone_ = false;
  QTimer miganie_;
  QTimer przekazanie_;
  QLabel* etykietaLadowania_;
  QLabel* etykietaWersji_;
  ClickableLabel* wejdz_;
  ClickableLabel* anuluj_;
  QPointer<MainWindow> glowne_;
};
