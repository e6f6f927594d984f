#pragma once

#include <QString>

class PrintTarget;
struct PrintJob;

// What the print dialog hands the dispatcher for one run.
struct PrintPass {
  // The system's printer or a PDF file.
  PrintTarget* cel = nullptr;
  // The printer chosen in the dialog's list (print runs).
  QString drukarka;
  // The printer makes the copies; then the copies count is set from `kopie`.
  bool ObslugujeKopie = false;
  QString kopie;
};

// The message shown when a printer refuses the orientation.
inline const QString kBrakDrukarki =
    QStringLiteral("Brak, lub niewłaściwie zainstalowana drukarka w systemie");

// The message of a print run that a printing class's error stopped.
inline const QString kWydrukPrzerwany =
    QStringLiteral("Wydruk przerwany z powodu błędu. Nic nie zostało wydrukowane ani zapisane.");

// Draws the job once: on the printer when PodgladCzyWydruk is 1, on the
// preview pages when it is 0. Sets the orientation, calls the printing class
// of the job's kind once per copy at the copy's origin and ends the
// document. An error (also one a printing class
// reported itself during a print run) shows its message, drops what this
// run drew and returns false.
bool wyslij_do_wydruku(int PodgladCzyWydruk, const PrintPass& przebieg, const PrintJob& zadanie);

// The copies box as a number; AppError 13 when it holds none.
int liczba_kopii(const QString& tekst);
