#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QLabel;
class QMdiArea;
class QMenu;
class BannerWindow;

// The keys of the toolbar, in their order, with their hints ("sep1" is the
// separator).
struct ToolbarKey {
  QString klucz;
  QString podpowiedz;
};
const QList<ToolbarKey>& klawisze_paska();

// The main window: the frame every screen opens in, with its toolbar, menus,
// status bar and banner. Closing it asks first; "Tak" ends the program.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // What a toolbar key does.
  void klucz_paska(const QString& klucz);

  QMdiArea* obszar() const { return obszar_; }
  QMdiSubWindow* ramka_banera() const { return ramkaBanera_; }
  BannerWindow* baner() const;
  QMenu* menu_okna() const { return okna_; }
  // Status bar panels in their order.
  QList<QLabel*> panele() const { return panele_; }
  bool sprzatanie_oczekuje() const { return sprzatanie_.isActive(); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void utworzPasek();
  void utworzMenu();
  void utworzPasekStanu();
  void pokazBaner();
  void ustawBaner(int gora);
  void odswiezZegar();
  void odswiezKlawisze();
  void wypelnijOkna();

  QMdiArea* obszar_;
  QPointer<QMdiSubWindow> ramkaBanera_;
  bool banerZaplanowany_ = false;
  QMenu* okna_ = nullptr;
  QList<QLabel*> panele_;
  QLabel* godzina_ = nullptr;
  QLabel* data_ = nullptr;
  QLabel* caps_ = nullptr;
  QLabel* num_ = nullptr;
  QTimer zegar_;
  QTimer sprzatanie_;
};
