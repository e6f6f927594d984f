#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// The archiver's window: the archive folder, its folder browser, the
// button that packs the database and the settings into a new archive there,
// and the one that restores a chosen archive.
class ArchiverWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ArchiverWindow(QWidget* parent = nullptr);

  // The folder browser: gets the folder shown now, gives the chosen one or
  // nothing when the user cancelled. Tests put their own in its place.
  std::function<std::optional<QString>(const QString& obecny)> wybierz_katalog;
  // The archive chooser of "Przywróć z archiwum…", likewise.
  std::function<std::optional<QString>(const QString& folder)> wybierz_archiwum;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void sciezka_wybor_btnClick();
  void archiwizuj_btnClick();
  void wykonaj_archiwizacje();
  void przywroc_btnClick();

  QLineEdit* path_arch_edt;
  QPushButton* sciezka_wybor_btn;
  QPushButton* archiwizuj_btn;
  QPushButton* przywroc_btn;
  QPushButton* BitBtn1;
};

// The message shown when the archive folder box is empty.
inline const QString kBrakFolderuArchiwum =
    QStringLiteral("Podaj folder archiwum - wpisz go albo wybierz przyciskiem \"...\"");

// The warning shown before archiving a database the main program has open.
inline const QString kProgramOtwarty = QStringLiteral(
    "Program Formulant jest uruchomiony - archiwum będzie zawierać bazę danych w stanie z chwili "
    "archiwizacji; zmiany zapisane później nie wejdą do archiwum.");

// The message shown when no archive could be made.
inline const QString kBladArchiwizacji =
    QStringLiteral("Błąd - zobaczy czy program nie jest uruchomiony na innych stanowiskach");
