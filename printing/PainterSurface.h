#pragma once

#include <QHash>
#include <QPainter>
#include <QPointF>
#include <map>
#include <tuple>

#include "printing/PrintSurface.h"

class QPrinter;
struct PreparedLayer;
struct StaticLayer;

// A print surface that paints with QPainter: on a printer (a real one or a
// PDF file) or, through a painter that is already active, on a widget or an
// image. Millimetres are mapped onto device dots by the device's resolution
// and no scaling transform is used, so a font of 10 points comes out as 10
// points and a line width counts device dots.
class PainterSurface : public PrintSurface {
 public:
  // On a printer: painting starts with the first drawing step (so a surface
  // that draws nothing sends nothing), EndDoc finishes the job.
  explicit PainterSurface(QPrinter& printer);
  // With an active painter over a page of the given size; NewPage and EndDoc
  // do nothing.
  PainterSurface(QPainter& painter, double szerokosc, double wysokosc);
  ~PainterSurface() override;

  double ScaleWidth() const override;
  double ScaleHeight() const override;
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;

 protected:
  void draw(const DrawCall& call) override;
  // The painter of the printer, started when needed; AppError 482 when the
  // printer cannot start a job.
  QPainter& painter();
  QPrinter* drukarka() const { return printer_; }
  // A printer job is open.
  bool rozpoczety() const { return wlasny_.isActive(); }

 private:
  QPointF naUrzadzenie(double x, double y) const;
  void ustawPioro(QPainter& p, const DrawCall& c) const;
  QPen pioro(const DrawCall& c) const;
  // A static layer is made ready once for the device's resolution and then
  // drawn from what was made (see PreparedLayer in the source).
  void rysujWarstwe(QPainter& p, const DrawCall& c);
  PreparedLayer przygotuj(const StaticLayer& warstwa, const QPaintDevice* urzadzenie) const;
  // The width of a text in the painter's font on its device, each text
  // measured once for each font of the job.
  qreal szerokoscNaUrzadzeniu(const QPainter& p, const DrawCall& c);

  QPrinter* printer_ = nullptr;
  QPainter wlasny_;
  QPainter* zewnetrzny_ = nullptr;
  double szerokosc_ = 0, wysokosc_ = 0;
  double dotowNaMmX_ = 1, dotowNaMmY_ = 1;
  // By face, size, weight and the device's resolution.
  std::map<std::tuple<QString, double, bool, int>, QHash<QString, qreal>> szerokosci_;
};
