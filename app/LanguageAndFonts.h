#pragma once

class QCoreApplication;

// The Polish number format and texts of the standard dialogs ("Tak"/"Nie"),
// and metric stand-ins for the fonts the printed forms are designed with.
// The bare window the start-up is measured against loads the same.
void ustaw_jezyk_i_czcionki(QCoreApplication& app);
