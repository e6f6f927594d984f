#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The compact-and-repair tool's window. At load it checks that the database
// named in the settings is this program's own and shows its file name; the
// buttons compact or repair that file.
class RepairWindow : public QWidget {
  Q_OBJECT
 public:
  explicit RepairWindow(QWidget* parent = nullptr);

 private:
  void Form_Load();
  void Command1_Click();
  void Command2_Click();
  // Runs one rebuild with the window disabled; `zajeta` is the message for a
  // database that another program uses.
  template <typename F>
  void wykonaj(F&& operacja, const QString& zajeta);

  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
};

inline const QString kGratulacje = QStringLiteral("Gratulacje - cel został osiągnięty");
inline const QString kBladKompaktowania =
    QStringLiteral("Błąd kompaktowania - upewnij się czy nikt nie używa programu Formulant");
inline const QString kBladNaprawiania =
    QStringLiteral("Błąd naprawiania - upewnij się czy nikt nie używa programu Formulant");
inline const QString kBrakPolaczenia =
    QStringLiteral("Twój program nie ma połączenia z bazą danych - dokonaj konfiguracji");
inline const QString kPytanieNaprawa = QStringLiteral("Czy chcesz naprawić Bazę Danych programu Formulant ?");
inline const QString kBazaBezZmian = QStringLiteral("Baza danych nie została zmieniona.");
