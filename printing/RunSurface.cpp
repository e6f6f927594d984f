#include "printing/RunSurface.h"

#include "core/AppState.h"
#include "printing/Form1.h"

PrintSurface& strona_podgladu() { return Form1::zaladuj().strona(stan().NrStronyPodgladu).surface(); }

PrintSurface& powierzchnia_przebiegu(PrintSurface& printerk, int PodgladCzyWydruk) {
  return PodgladCzyWydruk == 1 ? printerk : strona_podgladu();
}
