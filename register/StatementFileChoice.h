#pragma once

#include <QString>
#include <functional>

class QWidget;

// Asking for the bank statement file to import. The program asks with the
// file dialog; tests install an answer of their own.
using StatementFileChoice = std::function<QString(QWidget* rodzic)>;

// Replaces the file dialog (an empty function brings it back).
void ustaw_wybor_pliku_wyciagu(StatementFileChoice wybor);

// The file chosen; empty when the user cancelled.
QString wybierz_plik_wyciagu(QWidget* rodzic);
