#pragma once

#include <QString>
#include <QtGlobal>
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
// Forgets every opener, receiver and document opener (tests).
void wyczysc();

// The multi-document frame of the main window, once it exists.
void ustaw_obszar(QMdiArea* obszar);
QMdiArea* obszar();
// Shows the widget as a child window of the frame (or as a top-level window
// when there is no frame, as in tests). The widget is deleted when closed.
QMdiSubWindow* pokaz_w_oknie(QWidget* w);

// The contractor list, opened by the screens that need a contractor, a tax
// office or an own company. The caller mode (tryb_kartoteki) says which
// table it lists and which receiver gets the row chosen with "Użyj":
//
//   ekrany::zarejestruj_odbiorce(1, [ekran = QPointer(this)] {
//     if (ekran) ekran->przypisz_odbiorce();
//   });
//   ekrany::otworz_kartoteke(1, true);
//
// The receiver reads the selection buffer of its mode (wybrany_kontrahent,
// wybrany_urzad, wybrany_platnik_us or wybrany_platnik_zus).
using OtwieraczKartoteki = std::function<int(int tryb, bool przyciskUzyj, bool modalnie)>;
void zarejestruj_kartoteke(OtwieraczKartoteki otworz);
// Sets tryb_kartoteki and opens the list; with przyciskUzyj it offers
// "Użyj". Modeless it returns at once with -1; modal it returns when the
// list closes, 1 after "Użyj" and -1 otherwise (also when no list is
// registered).
int otworz_kartoteke(int tryb, bool przyciskUzyj, bool modalnie = false);

// The receiver of the row chosen in a caller mode; a later registration for
// the same mode replaces the earlier one.
using Odbiorca = std::function<void()>;
void zarejestruj_odbiorce(int tryb, Odbiorca odbiorca);
// Calls the receiver of the mode; false when none is registered.
bool przekaz_odbiorcy(int tryb);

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
using OtwieraczDokumentu = std::function<QWidget*(qint32 nr_id, bool cykl)>;
void zarejestruj_dokument(int rodzaj, OtwieraczDokumentu otworz);
// Opens the document in the entry screen of its kind; nullptr when no
// entry screen is registered for the kind.
QWidget* otworz_dokument(int rodzaj, qint32 nr_id, bool cykl);

// How the entry screen of a kind prepares a stored document for a print
// that goes without its print dialog (the register's "Drukuj zaznaczone"):
// it opens the document as otworz_dokument does and fills the print job
// (JakiDokument, the print buffers and the document buffer that the
// storing after printing reads) with the checks and questions of its
// "Drukuj". False when the document cannot be printed; the screen has said
// why.
using PrzygotowanieWydruku = std::function<bool(qint32 nr_id)>;
void zarejestruj_wydruk_dokumentu(int rodzaj, PrzygotowanieWydruku przygotuj);
// Prepares the document's print job; false when it cannot be printed or no
// entry screen is registered for the kind.
bool przygotuj_wydruk_dokumentu(int rodzaj, qint32 nr_id);

}  // namespace ekrany
