#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// The archiver's window: the archive folder, its folder browser, and the
// button that packs the database into a new archive there.
class ArchiverWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ArchiverWindow(QWidget* parent = nullptr);

  // The folder browser: gets the folder shown now, gives the chosen one or
  // nothing when the user cancelled. Tests put their own in its place.
  std::function<std::optional<QString>(const QString& obecny)> wybierz_katalog;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void sciezka_wybor_btnClick();
  void archiwizuj_btnClick();
  void wykonaj_archiwizacje();

  QLineEdit* path_arch_edt;
  QPushButton* sciezka_wybor_btn;
  QPushButton* archiwizuj_btn;
  QPushButton* BitBtn1;
};

// The message shown when no archive could be made.
inline const QString kBladArchiwizacji =
    QStringLiteral("Błąd - zobaczy czy program nie jest uruchomiony na innych stanowiskach");
