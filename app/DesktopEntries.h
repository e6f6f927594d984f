#pragma once

#include <QString>
#include <QStringList>

// The desktop's menu entries of formulant, Archiwizator and Bazolog:
// freedesktop.org .desktop files in <data>/applications and the programs'
// pictures in the hicolor icon theme, <data>/icons/hicolor/NxN/apps.
// Each entry names its program with TryExec, so a desktop hides an entry
// whose program folder was removed by hand.

// The data folder the entries go to for a program installed in the folder:
// the user's own ($XDG_DATA_HOME, else ~/.local/share) for a program in the
// home folder, the system's /usr/local/share for any other.
QString katalog_wpisow_pulpitu(const QString& katalog_programu);

// Writes the three entries and their icons; returns the entry files.
// Throws AppError when a file cannot be written.
QStringList zapisz_wpisy_pulpitu(const QString& katalog_programu, const QString& katalog_danych);
