#pragma once

#include <QImage>
#include <QWidget>

#include "printing/RecordingSurface.h"

// Page sizes are worked out in twips (1/1440 inch), as the windows lay them
// out: the smallest edge from `start` in steps of `krok` that holds `mm`.
int twipy_krawedzi(double mm, int start, int krok);
double twipy_na_mm(int twipy);

// The drawing of a page rendered into a white image at the given resolution.
QImage obraz_strony(const RecordingSurface& strona, double dpi);

// A white page picture that keeps its drawing: the printing classes draw on
// its surface in millimetres, and it shows the drawing at true size.
class PagePicture : public QWidget {
 public:
  explicit PagePicture(QWidget* rodzic = nullptr);

  RecordingSurface& surface() { return rysunek_; }
  const RecordingSurface& surface() const { return rysunek_; }

  // Sets the page size in twips.
  void ustaw_rozmiar(int szerokosc, int wysokosc);
  int szerokosc_tw() const { return szerokoscTw_; }
  int wysokosc_tw() const { return wysokoscTw_; }

  // The page as an image at the screen's resolution (its true size).
  QImage obraz() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  RecordingSurface rysunek_;
  int szerokoscTw_ = 0;
  int wysokoscTw_ = 0;
};
