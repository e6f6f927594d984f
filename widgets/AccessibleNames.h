#pragma once

class QApplication;

// Screen readers announce every window and list by its caption: a window
// (or an entry screen inside the main window) without an accessible name of
// its own takes its title, and a list takes the title of the frame around
// it, else that of its window. Names a widget was given stay.
void nadawaj_nazwy_dostepnosci(QApplication& app);
