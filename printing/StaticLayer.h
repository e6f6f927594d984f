#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "printing/PrintSurface.h"

struct PreparedLayer;
class RunFailure;

// A part of a printout that does not depend on the document (the frames,
// captions, title strips and cells of a form), recorded once and drawn
// again for every further copy, page and print job of the same layout.
struct StaticLayer {
  std::vector<DrawCall> kroki;
  // The drawing state the steps leave behind.
  DrawingState stan_po;

  // What a painter surface made of the steps for its device (fonts laid
  // out, pens made), made once for each resolution.
  std::shared_ptr<const PreparedLayer> przygotowana(
      double dotowNaMmX, double dotowNaMmY,
      const std::function<std::shared_ptr<const PreparedLayer>()>& przygotuj) const;

 private:
  mutable std::mutex zamek_;
  mutable std::vector<std::pair<std::pair<double, double>, std::shared_ptr<const PreparedLayer>>>
      przygotowane_;
};

// Draws a static part on the surface: `rysuj` draws it on a recording
// surface that starts from the surface's drawing state, the first time this
// part is drawn with this key and that state; afterwards the recorded steps
// are drawn again. The key names everything the part's drawing reads besides
// the surface's state (the layout, its position and colours, the settings
// and the print job's values it shows). A part whose drawing marks a print
// error is not kept, so every copy meets the error again. While `rysuj`
// draws, niepowodzenie points at the part's own failure; it is put back
// afterwards, with the part's error reported to it.
void rysuj_czesc_stala(PrintSurface& s, const QString& klucz, RunFailure*& niepowodzenie,
                       const std::function<void(PrintSurface&)>& rysuj);
