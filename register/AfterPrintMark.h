#pragma once

#include <QtGlobal>
#include <optional>

class QWidget;

// The register's mark that removes a working copy once it has been printed
// again. It
// names one document of one kind and the entry screen that shows it. It is
// dropped when that screen closes, when another document is opened, when
// the register switches to another kind, when its document is approved or
// deleted in the register, and by the print dialog after any real print of
// a bank, ZUS or tax document.

// Sets the mark for the document shown in the entry screen.
void ustaw_usun_po_wydruku(int rodzaj, qint32 nr_id, QWidget* ekran);
// Drops the mark.
void porzuc_usun_po_wydruku();
// Drops the mark when it names another kind than the one the register now
// shows.
void zmiana_rodzaju_rejestru(int rodzaj);
// Drops the mark when it names this document.
void dokument_zmieniony(int rodzaj, qint32 nr_id);

// Whether a real print of a document of the kind (0 bank, 1 ZUS, 2 tax)
// may remove the document nr_id: the mark is set, names that document of
// that kind, and its entry screen is still open (it is the screen that
// printed).
bool usun_po_wydruku_dotyczy(int rodzaj, qint32 nr_id);

// The document the mark names; nothing when it is not set.
std::optional<qint32> usun_po_wydruku_nr();
