#pragma once

#include <QString>

struct PrintCopy;
class PrintSurface;

// The current preview page: the page the run draws on of the preview window
// (loaded when needed).
PrintSurface& strona_podgladu();

// The surface a printing class draws a copy on: printerk in a print run
// (PodgladCzyWydruk 1), the current preview page otherwise.
PrintSurface& powierzchnia_przebiegu(PrintSurface& printerk, int PodgladCzyWydruk);

// Adds the next preview page (the page the run draws on goes up by one) for a
// printout that runs over several pages, and returns it with the scale,
// font, colour and line width of the previous page's surface.
PrintSurface& nastepna_strona_podgladu(const PrintSurface& poprzednia);

// Printouts that are ruled tables running over pages (the report, the
// register's list). The surface of the copy in millimetres, with lines of
// width 2 in the copy's line colour and the font given.
PrintSurface& poczatek_tabeli(const PrintCopy& kopia, PrintSurface& printerk, const QString& czcionka);
// Where a table goes on when its page is full: the printer's next page in
// a print run, the next preview page otherwise.
PrintSurface& dalsza_strona_tabeli(PrintSurface& s, const PrintCopy& kopia);
