#pragma once

#include <QImage>
#include <QPainter>
#include <functional>

#include "printing/PainterSurface.h"
#include "printing/RecordingSurface.h"

// A drawing painted on a white image of the given size in millimetres at
// 100 dpi, without antialiasing so that every pixel can be compared: either
// straight on a painter surface (which draws a replayed static part from
// what it made ready for its device), or recorded first and its steps
// painted one by one.
inline QImage obraz_rysunku(double szerokosc, double wysokosc,
                            const std::function<void(PrintSurface&)>& rysuj, bool krok_po_kroku) {
  constexpr double kDpi = 100;
  QImage o(qRound(szerokosc * kDpi / 25.4), qRound(wysokosc * kDpi / 25.4), QImage::Format_RGB32);
  o.setDotsPerMeterX(qRound(kDpi / 0.0254));
  o.setDotsPerMeterY(qRound(kDpi / 0.0254));
  o.fill(Qt::white);
  QPainter p(&o);
  PainterSurface s(p, szerokosc, wysokosc);
  if (krok_po_kroku) {
    RecordingSurface zapis(szerokosc, wysokosc);
    rysuj(zapis);
    s.Replay(zapis.calls());
  } else {
    rysuj(s);
  }
  return o;
}

// How many pixels of two images of the same size differ.
inline qsizetype rozne_piksele(const QImage& a, const QImage& b) {
  qsizetype inne = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) inne += a.pixel(x, y) != b.pixel(x, y);
  }
  return inne;
}

// How many pixels of the image are not white.
inline qsizetype zamalowane_piksele(const QImage& a) {
  return rozne_piksele(a, [&] {
    QImage biale(a.size(), a.format());
    biale.fill(Qt::white);
    return biale;
  }());
}
