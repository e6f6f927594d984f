#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "storage/Database.h"
#include "repair/RowSalvage.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The compact-and-repair tool's window. At load it checks that the database
// named in the settings is this program's own and shows its file name; the
// buttons compact or repair that file. A database on a server (see
// DatabaseServerSettings.h) is shown as "uzytkownik@host:port/baza" and
// both buttons run the server's upkeep on it (porzadkuj_baze_na_serwerze).
class RepairWindow : public QWidget {
  Q_OBJECT
 public:
  explicit RepairWindow(QWidget* parent = nullptr);

 private:
  void showDatabasePath();
  void compactDatabase();
  void repairDatabase();
  // Runs one rebuild with the window disabled and shows what it says, or
  // kGratulacje when it says nothing; `zajeta` is the message for a
  // database that another program uses.
  template <typename F>
  void wykonaj(F&& operacja, const QString& zajeta);

  // The connection to a database on a server, kept from the load (with a
  // password asked then) to the upkeep.
  std::unique_ptr<Database> serwer_;

  QLabel* pathLabel;
  QLineEdit* pathBox;
  QPushButton* compactButton;
  QPushButton* repairButton;
  QPushButton* closeButton;
};

// What a repair that had to step over unreadable rows says instead of
// kGratulacje: the tables and how many of their rows were lost, and where
// the copy from before the repair stays. Empty when nothing was lost.
QString opis_utraconych(const std::vector<LostRows>& utracone, const QString& kopia);

inline const QString kGratulacje = QStringLiteral("Gratulacje - cel został osiągnięty");
inline const QString kBladKompaktowania =
    QStringLiteral("Błąd kompaktowania - upewnij się czy nikt nie używa programu Formulant");
inline const QString kBladNaprawiania =
    QStringLiteral("Błąd naprawiania - upewnij się czy nikt nie używa programu Formulant");
inline const QString kBrakPolaczenia =
    QStringLiteral("Twój program nie ma połączenia z bazą danych - dokonaj konfiguracji");
inline const QString kPytanieNaprawa = QStringLiteral("Czy chcesz naprawić Bazę Danych programu Formulant ?");
inline const QString kBazaBezZmian = QStringLiteral("Baza danych nie została zmieniona.");
