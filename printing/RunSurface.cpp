#include "printing/RunSurface.h"

#include "core/AppState.h"
#include "printing/Form1.h"

PrintSurface& strona_podgladu() { return Form1::zaladuj().strona(stan().NrStronyPodgladu).surface(); }

PrintSurface& powierzchnia_przebiegu(PrintSurface& printerk, int PodgladCzyWydruk) {
  return PodgladCzyWydruk == 1 ? printerk : strona_podgladu();
}

PrintSurface& nastepna_strona_podgladu(const PrintSurface& poprzednia) {
  const int strona = ++stan().NrStronyPodgladu;
  Form1::zaladuj().dodaj_strone(strona);
  PrintSurface& nowa = strona_podgladu();
  nowa.ScaleMode(6);
  nowa.FontName = poprzednia.FontName;
  nowa.FontSize = poprzednia.FontSize;
  nowa.FontBold = poprzednia.FontBold;
  nowa.ForeColor = poprzednia.ForeColor;
  nowa.DrawWidth = poprzednia.DrawWidth;
  return nowa;
}
