#include "printing/PainterSurface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>

#include "core/AppError.h"

PainterSurface::PainterSurface(QPrinter& printer) : printer_(&printer) {}

PainterSurface::PainterSurface(QPainter& painter, double szerokosc, double wysokosc)
    : zewnetrzny_(&painter), szerokosc_(szerokosc), wysokosc_(wysokosc) {
  dotowNaMmX_ = painter.device()->logicalDpiX() / 25.4;
  dotowNaMmY_ = painter.device()->logicalDpiY() / 25.4;
}

PainterSurface::~PainterSurface() {
  if (wlasny_.isActive()) KillDoc();
}

double PainterSurface::ScaleWidth() const {
  if (printer_) return printer_->pageLayout().paintRect(QPageLayout::Millimeter).width();
  return szerokosc_;
}

double PainterSurface::ScaleHeight() const {
  if (printer_) return printer_->pageLayout().paintRect(QPageLayout::Millimeter).height();
  return wysokosc_;
}

QPainter& PainterSurface::painter() {
  if (zewnetrzny_) return *zewnetrzny_;
  if (!wlasny_.isActive()) {
    if (!wlasny_.begin(printer_)) throw AppError(482, QStringLiteral("Błąd drukarki"));
    dotowNaMmX_ = printer_->logicalDpiX() / 25.4;
    dotowNaMmY_ = printer_->logicalDpiY() / 25.4;
  }
  return wlasny_;
}

void PainterSurface::NewPage() {
  if (!printer_) return;
  painter();
  if (!printer_->newPage()) throw AppError(482, QStringLiteral("Błąd drukarki"));
}

void PainterSurface::EndDoc() {
  if (printer_ && wlasny_.isActive()) wlasny_.end();
}

void PainterSurface::KillDoc() {
  if (!printer_ || !wlasny_.isActive()) return;
  printer_->abort();
  wlasny_.end();
}

QPointF PainterSurface::naUrzadzenie(double x, double y) const {
  return QPointF(x * dotowNaMmX_, y * dotowNaMmY_);
}

void PainterSurface::ustawPioro(QPainter& p, const DrawCall& c) const {
  QPen pioro(kolor_rgb(c.color));
  pioro.setWidth(qMax(1, c.width));
  if (c.dashed) {
    // Dashes of 1.2 mm with gaps of 0.8 mm on every device: the pattern
    // counts pen widths, and a pen of a few dots on a fine printer would
    // make the cutting lines look solid.
    const double szerokosc = pioro.widthF();
    pioro.setDashPattern({1.2 * dotowNaMmX_ / szerokosc, 0.8 * dotowNaMmX_ / szerokosc});
  } else {
    pioro.setStyle(Qt::SolidLine);
  }
  pioro.setCapStyle(c.dashed ? Qt::FlatCap : Qt::RoundCap);
  pioro.setJoinStyle(Qt::RoundJoin);
  p.setPen(pioro);
  p.setBrush(c.filled ? QBrush(kolor_rgb(c.fillColor)) : QBrush(Qt::NoBrush));
}

void PainterSurface::draw(const DrawCall& c) {
  QPainter& p = painter();
  switch (c.kind) {
    case DrawCall::Kind::Text:
    case DrawCall::Kind::VerticalText: {
      p.setFont(c.font());
      const QFontMetricsF fm(p.font(), p.device());
      p.save();
      p.translate(naUrzadzenie(c.x1, c.y1));
      if (c.kind == DrawCall::Kind::VerticalText) p.rotate(-90);
      if (c.opaque) p.fillRect(QRectF(0, 0, fm.horizontalAdvance(c.text), fm.height()), Qt::white);
      p.setPen(kolor_rgb(c.color));
      p.drawText(QPointF(0, fm.ascent()), c.text);
      p.restore();
      break;
    }
    case DrawCall::Kind::Line:
      ustawPioro(p, c);
      p.drawLine(naUrzadzenie(c.x1, c.y1), naUrzadzenie(c.x2, c.y2));
      break;
    case DrawCall::Kind::Rectangle:
      ustawPioro(p, c);
      p.drawRect(QRectF(naUrzadzenie(c.x1, c.y1), naUrzadzenie(c.x2, c.y2)).normalized());
      break;
    case DrawCall::Kind::Circle:
      ustawPioro(p, c);
      p.drawEllipse(naUrzadzenie(c.x1, c.y1), c.x2 * dotowNaMmX_, c.x2 * dotowNaMmY_);
      break;
    case DrawCall::Kind::Picture: {
      const QRectF obszar(naUrzadzenie(c.x1, c.y1),
                          QSizeF(c.picture->width * dotowNaMmX_, c.picture->height * dotowNaMmY_));
      p.save();
      p.setClipRect(obszar, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
      p.fillRect(obszar, Qt::white);
      Replay(c.picture->calls, c.x1, c.y1);
      p.restore();
      break;
    }
    case DrawCall::Kind::NewPage: break;
  }
}
