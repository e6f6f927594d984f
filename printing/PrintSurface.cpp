#include "printing/PrintSurface.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <functional>
#include <map>
#include <tuple>

#include "domain/AppError.h"
#include "printing/StaticLayer.h"

namespace {

// Text is measured at a fine resolution that no device hints differently,
// so a text takes the same room on the preview and on paper.
constexpr double kDpiPomiaru = 1200.0;

const QImage& urzadzenie_pomiaru() {
  static const QImage obraz = [] {
    QImage o(1, 1, QImage::Format_RGB32);
    const int dpm = qRound(kDpiPomiaru / 0.0254);
    o.setDotsPerMeterX(dpm);
    o.setDotsPerMeterY(dpm);
    return o;
  }();
  return obraz;
}

double na_mm(double punkty) { return punkty * 25.4 / kDpiPomiaru; }

// The measures of a font on the measuring device, made once for each face,
// size and weight: making them looks the font up, and a form measures every
// text it writes. Kept for the whole process and never destroyed, so that
// none outlives the application's fonts at exit.
using CechyCzcionki = std::tuple<QString, double, bool>;
const QFontMetricsF& metryka(const CechyCzcionki& cechy, const std::function<QFont()>& czcionka) {
  static auto* const pamiec = new std::map<CechyCzcionki, QFontMetricsF>();
  auto it = pamiec->find(cechy);
  if (it == pamiec->end()) {
    if (pamiec->size() >= 256) pamiec->clear();
    it = pamiec->emplace(cechy, QFontMetricsF(czcionka(), &urzadzenie_pomiaru())).first;
  }
  return it->second;
}

// The widths of the texts measured in each font: a form writes the same
// digits, words and names again and again, and measuring a text shapes it.
// Kept like the measures above, each font's list cleared when it grows long.
double szerokosc(const CechyCzcionki& cechy, const QString& tekst, const std::function<QFont()>& czcionka) {
  static auto* const pamiec = new std::map<CechyCzcionki, QHash<QString, double>>();
  if (pamiec->size() >= 256 && !pamiec->contains(cechy)) pamiec->clear();
  QHash<QString, double>& szerokosci = (*pamiec)[cechy];
  if (const auto it = szerokosci.constFind(tekst); it != szerokosci.cend()) return *it;
  if (szerokosci.size() >= 4096) szerokosci.clear();
  const double w = metryka(cechy, czcionka).horizontalAdvance(tekst);
  szerokosci.insert(tekst, w);
  return w;
}

}  // namespace

QFont DrawCall::font() const {
  QFont f(fontName);
  f.setPointSizeF(fontSize > 0 ? fontSize : 1);
  f.setBold(fontBold);
  return f;
}

DrawCall DrawCall::moved(double dx, double dy) const {
  DrawCall c = *this;
  c.x1 += dx;
  c.y1 += dy;
  if (kind == Kind::Line || kind == Kind::Rectangle) {
    c.x2 += dx;
    c.y2 += dy;
  }
  return c;
}

QColor kolor_rgb(int kolor) { return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF); }

void PrintSurface::ScaleMode(int tryb) {
  if (tryb != 6) throw AppError(380, QStringLiteral("Nieprawidłowa wartość właściwości"));
}

QFont PrintSurface::currentFont() const {
  DrawCall c;
  c.fontName = FontName;
  c.fontSize = FontSize;
  c.fontBold = FontBold;
  return c.font();
}

double PrintSurface::TextWidth(const QString& tekst) const {
  return na_mm(szerokosc({FontName, FontSize, FontBold}, tekst, [this] { return currentFont(); }));
}

double PrintSurface::TextHeight() const {
  return na_mm(metryka({FontName, FontSize, FontBold}, [this] { return currentFont(); }).height());
}

DrawCall PrintSurface::stepWithPen(DrawCall::Kind kind, int kolor) const {
  DrawCall c;
  c.kind = kind;
  c.color = kolor;
  c.width = DrawWidth;
  c.dashed = DrawStyle == 1;
  c.filled = FillStyle == 0;
  c.fillColor = FillColor;
  return c;
}

DrawCall PrintSurface::textStep(DrawCall::Kind kind, const QString& tekst) const {
  DrawCall c = stepWithPen(kind, ForeColor);
  c.x1 = CurrentX;
  c.y1 = CurrentY;
  c.text = tekst;
  c.fontName = FontName;
  c.fontSize = FontSize;
  c.fontBold = FontBold;
  c.opaque = !FontTransparent;
  return c;
}

void PrintSurface::Print(const QString& tekst, bool zostaw_linie) {
  if (!tekst.isEmpty()) draw(textStep(DrawCall::Kind::Text, tekst));
  if (zostaw_linie) {
    CurrentX += TextWidth(tekst);
  } else {
    CurrentX = 0;
    CurrentY += TextHeight();
  }
}

void PrintSurface::PrintVertical(const QString& tekst) {
  if (!tekst.isEmpty()) draw(textStep(DrawCall::Kind::VerticalText, tekst));
}

void PrintSurface::Line(double x1, double y1, double x2, double y2, Box box) {
  Line(x1, y1, x2, y2, ForeColor, box);
}

void PrintSurface::Line(double x1, double y1, double x2, double y2, int kolor, Box box) {
  DrawCall c = stepWithPen(box == Box::None ? DrawCall::Kind::Line : DrawCall::Kind::Rectangle, kolor);
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  if (box == Box::BF) {
    c.filled = true;
    c.fillColor = kolor;
  } else if (box == Box::None) {
    c.filled = false;
  }
  draw(c);
  CurrentX = x2;
  CurrentY = y2;
}

void PrintSurface::Circle(double x, double y, double promien) {
  DrawCall c = stepWithPen(DrawCall::Kind::Circle, ForeColor);
  c.x1 = x;
  c.y1 = y;
  c.x2 = promien;
  draw(c);
  CurrentX = x;
  CurrentY = y;
}

void PrintSurface::PaintPicture(const Picture& obraz, double x, double y) {
  DrawCall c;
  c.kind = DrawCall::Kind::Picture;
  c.x1 = x;
  c.y1 = y;
  c.picture = std::make_shared<const Picture>(obraz);
  draw(c);
}

void PrintSurface::PaintLayer(const std::shared_ptr<const StaticLayer>& warstwa) {
  DrawCall c;
  c.kind = DrawCall::Kind::Layer;
  c.layer = warstwa;
  draw(c);
  static_cast<DrawingState&>(*this) = warstwa->stan_po;
}

void PrintSurface::Replay(const std::vector<DrawCall>& kroki, double dx, double dy) {
  for (const DrawCall& c : kroki) draw(c.moved(dx, dy));
}
