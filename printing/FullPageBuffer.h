#pragma once

#include <QWidget>

#include "printing/PagePicture.h"

// The full-page buffer of the bank transfer print kind ".": the form is
// drawn here first (a landscape A4 page) and then copied as one picture onto
// the preview page or the printer. A hidden window that the preview's
// pop-up menu can show.
// Whether the bank transfer job goes through the buffer: print kind "."
// with the full form; an overprint draws straight on its page.
bool przez_bufor_strony();

class FullPageBuffer : public QWidget {
  Q_OBJECT
 public:
  // The buffer window, loaded hidden with an empty buffer when it is not
  // there.
  static FullPageBuffer& zaladuj();
  static FullPageBuffer* zaladowany();
  // Unloads the window and its buffer.
  static void zwolnij();

  // The buffer the printing class draws on.
  RecordingSurface& pageSurface() { return obraz_->surface(); }

  // Copies the buffer onto the current preview page at (0, 0) and shows the
  // preview.
  void zrob_podglad();
  // Paints the buffer onto the printer at (0, 0) and ends the document.
  void zrob_wydruk(PrintSurface& printer);

  // Shows the window in the main window.
  void pokaz();

 private:
  FullPageBuffer();
  PagePicture* obraz_ = nullptr;
};
