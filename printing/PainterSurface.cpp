#include "printing/PainterSurface.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPrinter>
#include <QTextLayout>
#include <optional>

#include "domain/AppError.h"
#include "printing/StaticLayer.h"

// A static layer made ready for a device of one resolution: its texts laid
// out into glyphs in their device fonts, its pens and brushes made, its
// points in device dots, and the straight lines that follow one another with
// the same pen gathered into one step. What it would gain little on (the
// title strips, vertical texts) stays a drawing step.
struct PreparedLayer {
  struct Step {
    DrawCall::Kind kind = DrawCall::Kind::Line;
    QPen pioro;
    QBrush pedzel;
    std::vector<QLineF> linie;
    // Rectangle; the white box under an opaque text.
    QRectF prostokat;
    // Text: the baseline's start; circle: the centre.
    QPointF punkt;
    double promienX = 0, promienY = 0;
    QList<QGlyphRun> glify;
    bool nieprzezroczysty = false;
    // A step drawn as it is.
    std::optional<DrawCall> wprost;
  };
  std::vector<Step> kroki;
};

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
  p.setPen(pioro(c));
  p.setBrush(c.filled ? QBrush(kolor_rgb(c.fillColor)) : QBrush(Qt::NoBrush));
}

QPen PainterSurface::pioro(const DrawCall& c) const {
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
  return pioro;
}

PreparedLayer PainterSurface::przygotuj(const StaticLayer& warstwa, const QPaintDevice* urzadzenie) const {
  PreparedLayer w;
  for (const DrawCall& c : warstwa.kroki) {
    PreparedLayer::Step k;
    k.kind = c.kind;
    switch (c.kind) {
      case DrawCall::Kind::Text: {
        const QFont czcionka(c.font(), urzadzenie);
        const QFontMetricsF fm(czcionka, urzadzenie);
        QTextLayout uklad(c.text, czcionka, urzadzenie);
        QTextOption opcje;
        opcje.setWrapMode(QTextOption::NoWrap);
        uklad.setTextOption(opcje);
        uklad.beginLayout();
        QTextLine linia = uklad.createLine();
        linia.setNumColumns(int(c.text.size()));
        linia.setPosition(QPointF(0, fm.ascent() - linia.ascent()));
        uklad.endLayout();
        k.punkt = naUrzadzenie(c.x1, c.y1);
        k.glify = uklad.glyphRuns();
        k.pioro = QPen(kolor_rgb(c.color));
        k.nieprzezroczysty = c.opaque;
        k.prostokat = QRectF(k.punkt, QSizeF(fm.horizontalAdvance(c.text), fm.height()));
        break;
      }
      case DrawCall::Kind::Line: {
        const QLineF odcinek(naUrzadzenie(c.x1, c.y1), naUrzadzenie(c.x2, c.y2));
        k.pioro = pioro(c);
        if (!w.kroki.empty() && w.kroki.back().kind == DrawCall::Kind::Line &&
            w.kroki.back().pioro == k.pioro) {
          w.kroki.back().linie.push_back(odcinek);
          continue;
        }
        k.linie.push_back(odcinek);
        break;
      }
      case DrawCall::Kind::Rectangle:
        k.pioro = pioro(c);
        k.pedzel = c.filled ? QBrush(kolor_rgb(c.fillColor)) : QBrush(Qt::NoBrush);
        k.prostokat = QRectF(naUrzadzenie(c.x1, c.y1), naUrzadzenie(c.x2, c.y2)).normalized();
        break;
      case DrawCall::Kind::Circle:
        k.pioro = pioro(c);
        k.pedzel = c.filled ? QBrush(kolor_rgb(c.fillColor)) : QBrush(Qt::NoBrush);
        k.punkt = naUrzadzenie(c.x1, c.y1);
        k.promienX = c.x2 * dotowNaMmX_;
        k.promienY = c.x2 * dotowNaMmY_;
        break;
      case DrawCall::Kind::NewPage: continue;
      default: k.wprost = c; break;
    }
    w.kroki.push_back(std::move(k));
  }
  return w;
}

void PainterSurface::rysujWarstwe(QPainter& p, const DrawCall& c) {
  if (c.x1 != 0 || c.y1 != 0) {
    // Moved layers are not made ready: each step goes its own way.
    for (const DrawCall& k : c.layer->kroki) draw(k.moved(c.x1, c.y1));
    return;
  }
  const QPaintDevice* urzadzenie = p.device();
  const auto gotowa = c.layer->przygotowana(dotowNaMmX_, dotowNaMmY_, [&] {
    return std::make_shared<const PreparedLayer>(przygotuj(*c.layer, urzadzenie));
  });
  for (const PreparedLayer::Step& k : gotowa->kroki) {
    if (k.wprost) {
      draw(*k.wprost);
      continue;
    }
    switch (k.kind) {
      case DrawCall::Kind::Text:
        if (k.nieprzezroczysty) p.fillRect(k.prostokat, Qt::white);
        p.setPen(k.pioro);
        for (const QGlyphRun& g : k.glify) p.drawGlyphRun(k.punkt, g);
        break;
      case DrawCall::Kind::Line:
        p.setPen(k.pioro);
        p.drawLines(k.linie.data(), int(k.linie.size()));
        break;
      case DrawCall::Kind::Rectangle:
        p.setPen(k.pioro);
        p.setBrush(k.pedzel);
        p.drawRect(k.prostokat);
        break;
      case DrawCall::Kind::Circle:
        p.setPen(k.pioro);
        p.setBrush(k.pedzel);
        p.drawEllipse(k.punkt, k.promienX, k.promienY);
        break;
      default: break;
    }
  }
}

qreal PainterSurface::szerokoscNaUrzadzeniu(const QPainter& p, const DrawCall& c) {
  // The device's resolution is part of the key: a surface may paint on
  // more than one painter.
  QHash<QString, qreal>& szerokosci =
      szerokosci_[{c.fontName, c.fontSize, c.fontBold, p.device()->logicalDpiX()}];
  if (const auto it = szerokosci.constFind(c.text); it != szerokosci.cend()) return *it;
  if (szerokosci.size() >= 4096) szerokosci.clear();
  const qreal w = QFontMetricsF(p.font(), p.device()).horizontalAdvance(c.text);
  szerokosci.insert(c.text, w);
  return w;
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
      if (c.opaque) p.fillRect(QRectF(0, 0, szerokoscNaUrzadzeniu(p, c), fm.height()), Qt::white);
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
    case DrawCall::Kind::Layer: rysujWarstwe(p, c); break;
    case DrawCall::Kind::NewPage: break;
  }
}
