#include "printing/RunSurface.h"

#include "printing/PrintState.h"
#include "printing/PrintPreviewWindow.h"

PrintSurface& strona_podgladu() { return PrintPreviewWindow::zaladuj().strona(stan_wydruku().NrStronyPodgladu).surface(); }

PrintSurface& powierzchnia_przebiegu(PrintSurface& printerk, int PodgladCzyWydruk) {
  return PodgladCzyWydruk == 1 ? printerk : strona_podgladu();
}

PrintSurface& nastepna_strona_podgladu(const PrintSurface& poprzednia) {
  const int strona = ++stan_wydruku().NrStronyPodgladu;
  PrintPreviewWindow::zaladuj().dodaj_strone(strona);
  PrintSurface& nowa = strona_podgladu();
  nowa.ScaleMode(6);
  nowa.FontName = poprzednia.FontName;
  nowa.FontSize = poprzednia.FontSize;
  nowa.FontBold = poprzednia.FontBold;
  nowa.ForeColor = poprzednia.ForeColor;
  nowa.DrawWidth = poprzednia.DrawWidth;
  return nowa;
}
