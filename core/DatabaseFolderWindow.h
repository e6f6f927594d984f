#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QStringListModel;
class QLineEdit;
class QListView;
class QPushButton;
class QTreeView;

// "Konfiguracja Bazy Danych": chooses the folder of the database file. The
// choice is written to bazapath.ini only; the program goes on with the
// database it opened at start, the new folder counts from the next start.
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

  QLineEdit* sciezka() const { return sciezka_; }
  QComboBox* woluminy() const { return woluminy_; }
  QTreeView* katalogi() const { return katalogi_; }
  QListView* pliki() const { return pliki_; }
  QStringListModel* modelPlikow() const { return modelPlikow_; }
  QString korzen_drzewa() const;

 private:
  void ustawEdycje(bool wlaczona);
  void pokazPliki(const QString& katalog);

  QLineEdit* sciezka_;
  QComboBox* woluminy_;
  QTreeView* katalogi_;
  QListView* pliki_;
  QFileSystemModel* modelKatalogow_;
  QStringListModel* modelPlikow_;
};
