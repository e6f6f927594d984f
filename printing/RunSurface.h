#pragma once

class PrintSurface;

// The current preview page: page NrStronyPodgladu of the preview window
// (loaded when needed).
PrintSurface& strona_podgladu();

// The surface a printing class draws a copy on: printerk in a print run
// (PodgladCzyWydruk 1), the current preview page otherwise.
PrintSurface& powierzchnia_przebiegu(PrintSurface& printerk, int PodgladCzyWydruk);

// Adds the next preview page (NrStronyPodgladu goes up by one) for a
// printout that runs over several pages, and returns it with the scale,
// font, colour and line width of the previous page's surface.
PrintSurface& nastepna_strona_podgladu(const PrintSurface& poprzednia);
