#include "printing/RunSurface.h"

#include "printing/PrintPreviewWindow.h"
#include "printing/PrintingClasses.h"

PrintSurface& strona_podgladu() {
  PrintPreviewWindow& podglad = PrintPreviewWindow::zaladuj();
  return podglad.strona(podglad.rysowana()).surface();
}

PrintSurface& powierzchnia_przebiegu(PrintSurface& printerk, int PodgladCzyWydruk) {
  return PodgladCzyWydruk == 1 ? printerk : strona_podgladu();
}

PrintSurface& nastepna_strona_podgladu(const PrintSurface& poprzednia) {
  PrintPreviewWindow::zaladuj().dodaj_rysowana();
  PrintSurface& nowa = strona_podgladu();
  nowa.ScaleMode(6);
  nowa.FontName = poprzednia.FontName;
  nowa.FontSize = poprzednia.FontSize;
  nowa.FontBold = poprzednia.FontBold;
  nowa.ForeColor = poprzednia.ForeColor;
  nowa.DrawWidth = poprzednia.DrawWidth;
  return nowa;
}

PrintSurface& poczatek_tabeli(const PrintCopy& kopia, PrintSurface& printerk, const QString& czcionka) {
  PrintSurface& s = powierzchnia_przebiegu(printerk, kopia.PodgladCzyWydruk);
  s.ScaleMode(6);
  s.DrawWidth = 2;
  s.ForeColor = kopia.KolorLini;
  s.FontName = czcionka;
  return s;
}

PrintSurface& dalsza_strona_tabeli(PrintSurface& s, const PrintCopy& kopia) {
  if (kopia.PodgladCzyWydruk != 1) return nastepna_strona_podgladu(s);
  s.NewPage();
  return s;
}
