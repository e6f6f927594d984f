#include "printing/PagePicture.h"

#include <QPainter>
#include <cmath>

#include "printing/PainterSurface.h"

int twipy_krawedzi(double mm, int start, int krok) {
  const double potrzeba = mm * 1440.0 / 25.4;
  if (start >= potrzeba) return start;
  return start + krok * static_cast<int>(std::ceil((potrzeba - start) / krok));
}

double twipy_na_mm(int twipy) { return twipy * 25.4 / 1440.0; }

QImage obraz_strony(const RecordingSurface& strona, double dpi) {
  const QSize rozmiar(qRound(strona.ScaleWidth() * dpi / 25.4), qRound(strona.ScaleHeight() * dpi / 25.4));
  QImage obraz(rozmiar, QImage::Format_RGB32);
  const int dpm = qRound(dpi / 0.0254);
  obraz.setDotsPerMeterX(dpm);
  obraz.setDotsPerMeterY(dpm);
  obraz.fill(Qt::white);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  PainterSurface(p, strona.ScaleWidth(), strona.ScaleHeight()).Replay(strona.calls());
  return obraz;
}

PagePicture::PagePicture(QWidget* rodzic) : QWidget(rodzic) {
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePicture::ustaw_rozmiar(int szerokosc, int wysokosc) {
  szerokoscTw_ = szerokosc;
  wysokoscTw_ = wysokosc;
  rysunek_.setSize(twipy_na_mm(szerokosc), twipy_na_mm(wysokosc));
  setFixedSize(qRound(szerokosc * logicalDpiX() / 1440.0), qRound(wysokosc * logicalDpiY() / 1440.0));
}

QImage PagePicture::obraz() const { return obraz_strony(rysunek_, logicalDpiX()); }

void PagePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  PainterSurface(p, rysunek_.ScaleWidth(), rysunek_.ScaleHeight()).Replay(rysunek_.calls());
}
