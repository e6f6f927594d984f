#pragma once

#include <QString>

// Copies a database file page by page through the engine's online backup
// into a new file. The copy is one consistent state of the database even
// while another program writes to it: a write in progress is either wholly
// in it or not at all. A damaged database is copied as it is.
// Waits up to `czekaj_ms` for a writer to finish; throws AppError with the
// engine's number and text when the copy cannot be made.
void kopia_spojna(const QString& zrodlo, const QString& cel, int czekaj_ms = 10000);
