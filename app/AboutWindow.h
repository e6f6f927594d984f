#pragma once

#include <QStringList>
#include <QWidget>

// The system-information programs of the desktops, in the order they are
// tried.
inline const QStringList kProgramyInformacjiOSystemie{
    QStringLiteral("hardinfo2"),           QStringLiteral("hardinfo"),
    QStringLiteral("kinfocenter"),         QStringLiteral("gnome-system-monitor"),
    QStringLiteral("mate-system-monitor"), QStringLiteral("xfce4-taskmanager")};

inline const QString kBrakInformacjiOSystemie =
    QStringLiteral("System Information Is Unavailable At This Time");

// The first of the programs found in the search folders (the PATH when none
// are given); empty when there is none.
QString znajdz_program_informacji(const QStringList& programy = kProgramyInformacjiOSystemie,
                                  const QStringList& katalogi = {});

// Starts the system-information program, or tells the user there is none.
void uruchom_informacje_o_systemie(const QStringList& programy = kProgramyInformacjiOSystemie,
                                   const QStringList& katalogi = {});

// The about window: product, version, a few words on the program.
class AboutWindow : public QWidget {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  // Shows the window in the main window's frame, with a fixed frame.
  static AboutWindow* pokaz();
};
