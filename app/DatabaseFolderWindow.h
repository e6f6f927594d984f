#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "storage/DatabaseServerSettings.h"

class QComboBox;
class QRadioButton;
class QSpinBox;
class QFileSystemModel;
class QStringListModel;
class QLineEdit;
class QListView;
class QPushButton;
class QTreeView;

// "Konfiguracja Bazy Danych": chooses the folder of the database file, or a
// database on a PostgreSQL server (host, port, database, user, the
// connection's encryption; never a password). The choice is written to bazapath.ini only; the program goes on
// with the database it opened at start, the new choice counts from the next
// start. "Przenieś bazę na serwer…" copies the database file into the empty
// server database and switches to it at once; "Przenieś bazę do pliku…"
// copies the server's database into a new file and switches to the file.
class DatabaseFolderWindow : public QWidget {
  Q_OBJECT
 public:
  explicit DatabaseFolderWindow(QWidget* parent = nullptr);

  // Shows the one window, at the top left corner of the screen.
  static DatabaseFolderWindow* pokaz();

  // "Popraw": the path box, volume list, folder tree and file list become
  // editable.
  void popraw();
  // "Zapisz": writes the path box's text to [sciezka_bazy] "baza" as it is
  // and locks the controls again.
  void zapisz();
  // Moves the folder tree to the volume with this root; a volume that cannot
  // be read leaves the tree where it was.
  void wybierz_wolumin(const QString& korzen);
  // Shows the folder's files and puts the folder into the path box.
  void wybierz_katalog(const QString& katalog);

  // "Zapisz" of the server tab: the kind of database and the server's
  // address go to [serwer_bazy]. A server without its host, database or user
  // is refused with a message and nothing is written.
  void zapisz_serwer();
  // "Przenieś bazę na serwer…": after the user's yes, the database file of
  // [sciezka_bazy] is copied into the server's database of the tab (which
  // must be empty), the setting switches to it and the program goes on with
  // it. A failure is told and the program goes on with the file.
  void przenies_na_serwer();
  // "Przenieś bazę do pliku…" (only with the server chosen): after the user
  // picks a folder without przelewy.mdb and says yes, the server's database
  // of the tab is copied into a new przelewy.mdb there, the settings switch
  // to that file and the program goes on with it. A failure is told and
  // nothing changes.
  void przenies_do_pliku();

  // Asks for the folder of the new database file, starting at `obecny`; no
  // value when the user cancelled. The folder dialog; tests put their own.
  std::function<std::optional<QString>(const QString& obecny)> wybierz_katalog_pliku;

  QLineEdit* sciezka() const { return sciezka_; }
  QRadioButton* rodzajPlik() const { return rodzajPlik_; }
  QRadioButton* rodzajSerwer() const { return rodzajSerwer_; }
  QLineEdit* host() const { return host_; }
  QSpinBox* port() const { return port_; }
  QLineEdit* bazaSerwera() const { return bazaSerwera_; }
  QLineEdit* uzytkownik() const { return uzytkownik_; }
  QComboBox* sslmode() const { return ssl_; }
  QComboBox* woluminy() const { return woluminy_; }
  QTreeView* katalogi() const { return katalogi_; }
  QListView* pliki() const { return pliki_; }
  QStringListModel* modelPlikow() const { return modelPlikow_; }
  QString korzen_drzewa() const;

 private:
  void ustawEdycje(bool wlaczona);
  QWidget* stronaSerwera();
  // The server of the tab's fields; no value (and a message) when one is empty.
  std::optional<DatabaseServer> serwer_z_pol();
  void pokazPliki(const QString& katalog);

  QLineEdit* sciezka_;
  QComboBox* woluminy_;
  QTreeView* katalogi_;
  QListView* pliki_;
  QFileSystemModel* modelKatalogow_;
  QStringListModel* modelPlikow_;
  QRadioButton* rodzajPlik_;
  QRadioButton* rodzajSerwer_;
  QLineEdit* host_;
  QSpinBox* port_;
  QLineEdit* bazaSerwera_;
  QLineEdit* uzytkownik_;
  QComboBox* ssl_;
  QPushButton* przeniesDoPliku_;
};
