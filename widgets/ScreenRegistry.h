#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
struct PrintJob;

// How screens reach each other without including each other's headers.
// Each subsystem registers an opener for the keys of its screens ("new",
// "newzus", "waluty", "opcje", ...) from its registration function, which
// the program's main() calls; the main window's toolbar and menus open
// screens by key.
namespace ekrany {

using Opener = std::function<void()>;

void zarejestruj(const QString& klucz, Opener otworz);
// Opens the screen of the key; false when no screen is registered for it.
bool otworz(const QString& klucz);
bool zarejestrowany(const QString& klucz);
// Forgets every opener and document opener (tests).
void wyczysc();

// The multi-document frame of the main window, once it exists.
void ustaw_obszar(QMdiArea* obszar);
QMdiArea* obszar();
// Shows the widget as a child window of the frame (or as a top-level window
// when there is no frame, as in tests). The widget is deleted when closed.
QMdiSubWindow* pokaz_w_oknie(QWidget* w);

// Stored documents reopened in the entry screen of their kind (0 bank
// transfer, 1 ZUS payment, 2 tax payment) by the register and the cyclic
// documents window. Each entry screen registers how it loads a document of
// its table (cykl false) or a template of its cyclic table (cykl true) with
// its record, fills itself with it and shows itself:
//
//   ekrany::zarejestruj_dokument(0, [](qint32 nr_id, bool cykl) -> QWidget* {
//     BankDocument d;
//     cykl ? d.edytuj_wybrany_cykl(nr_id) : d.edytuj_wybrany(nr_id);
//     TransferWindow::otworz();
//     TransferWindow::otwarty()->wypelnij_z_kartoteki(d);
//     return TransferWindow::otwarty();
//   });
//
// The opener returns the entry screen it showed (nullptr when it showed
// none); the caller may watch it close.
using DocumentOpener = std::function<QWidget*(qint32 nr_id, bool cykl)>;
void zarejestruj_dokument(int rodzaj, DocumentOpener otworz);
// Opens the document in the entry screen of its kind; nullptr when no
// entry screen is registered for the kind.
QWidget* otworz_dokument(int rodzaj, qint32 nr_id, bool cykl);

// How the entry screen of a kind prepares a stored document for a print
// that goes without its print dialog (the register's "Drukuj zaznaczone"):
// it opens the document as otworz_dokument does and makes its print job
// (printing/PrintJob.h: what to draw and how to store it, approved, once
// printed) with the checks and questions of its "Drukuj". False when the
// document cannot be printed; the screen has said why.
using PrintPreparation = std::function<bool(qint32 nr_id, PrintJob& zadanie)>;
void zarejestruj_wydruk_dokumentu(int rodzaj, PrintPreparation przygotuj);
// Makes the document's print job; false when it cannot be printed or no
// entry screen is registered for the kind.
bool przygotuj_wydruk_dokumentu(int rodzaj, qint32 nr_id, PrintJob& zadanie);

}  // namespace ekrany
