#pragma once

class PrintSurface;

// The current preview page: page NrStronyPodgladu of the preview window
// (loaded when needed).
PrintSurface& strona_podgladu();

// The surface a printing class draws a copy on: printerk in a print run
// (PodgladCzyWydruk 1), the current preview page otherwise.
PrintSurface& powierzchnia_przebiegu(PrintSurface& printerk, int PodgladCzyWydruk);
