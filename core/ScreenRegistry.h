#pragma once

#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// How screens reach each other without including each other's headers.
// Each subsystem registers an opener for the keys of its screens ("new",
// "newzus", "waluty", "opcje", ...) from its registration function, which
// the program's main() calls; the main window's toolbar and menus open
// screens by key.
namespace ekrany {

using Otwieracz = std::function<void()>;

void zarejestruj(const QString& klucz, Otwieracz otworz);
// Opens the screen of the key; false when no screen is registered for it.
bool otworz(const QString& klucz);
bool zarejestrowany(const QString& klucz);
// Forgets every opener (tests).
void wyczysc();

// The multi-document frame of the main window, once it exists.
void ustaw_obszar(QMdiArea* obszar);
QMdiArea* obszar();
// Shows the widget as a child window of the frame (or as a top-level window
// when there is no frame, as in tests). The widget is deleted when closed.
QMdiSubWindow* pokaz_w_oknie(QWidget* w);

}  // namespace ekrany
