#include "options/SpacingDrawing.h"

#include <QPainter>

namespace {

const QColor kArkusz(Qt::white);
const QColor kKopia(224, 224, 224);
const QColor kKontur(128, 128, 128);

}  // namespace

SpacingDrawing::SpacingDrawing(QWidget* parent) : QWidget(parent) {
  setMinimumSize(sizeHint());
  zgas_paski();
}

bool SpacingDrawing::ma_pasek(int indeks) {
  return indeks == 0 || indeks == 1 || indeks == 22 || indeks == 23;
}

void SpacingDrawing::ustaw_kolor_paska(int indeks, const QColor& kolor) {
  paski_[indeks] = kolor;
  update();
}

void SpacingDrawing::zgas_paski() {
  const QColor twarz = palette().color(QPalette::Button);
  for (int i : {0, 1, 22, 23}) paski_[i] = twarz;
  update();
}

void SpacingDrawing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF arkusz = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(kKontur);
  p.setBrush(kArkusz);
  p.drawRect(arkusz);

  // Bars are 5 pixels thick; the copies fill the rest.
  const double b = 5;
  const QRectF wnetrze = arkusz.adjusted(b + 1, b + 1, -2, -2);
  const double kol = (wnetrze.width() - b) / 2;
  const double wie = (wnetrze.height() - b) / 2;
  p.setPen(kKontur);
  p.setBrush(kKopia);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) {
      p.drawRect(QRectF(wnetrze.left() + c * (kol + b), wnetrze.top() + r * (wie + b), kol, wie));
    }
  }
  const QRectF paski[] = {QRectF(arkusz.left() + 1, wnetrze.top(), b, wnetrze.height()),
                          QRectF(wnetrze.left(), arkusz.top() + 1, wnetrze.width(), b),
                          QRectF(wnetrze.left() + kol, wnetrze.top(), b, wnetrze.height()),
                          QRectF(wnetrze.left(), wnetrze.top() + wie, wnetrze.width(), b)};
  const int indeksy[] = {0, 1, 22, 23};
  p.setPen(QPen(kKontur, 0.5));
  for (int i = 0; i < 4; ++i) {
    p.setBrush(paski_.value(indeksy[i]));
    p.drawRect(paski[i]);
  }
}

void FreeSpaceDrawing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF arkusz = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(kKontur);
  p.setBrush(kArkusz);
  p.drawRect(arkusz);
  // The free space above and to the left of the two copies, with arrows
  // across it.
  const double gora = arkusz.height() * 0.2;
  const double lewa = arkusz.width() * 0.28;
  const double wys = (arkusz.height() - gora - 5) / 2;
  p.setBrush(kKopia);
  for (int i = 0; i < 2; ++i) {
    p.drawRect(
        QRectF(arkusz.left() + lewa, arkusz.top() + gora + i * (wys + 2), arkusz.width() - lewa - 3, wys));
  }
  const QColor strzalka(0, 0, 64);
  p.setPen(QPen(strzalka, 1));
  p.setBrush(strzalka);
  auto grot = [&p](QPointF czubek, QPointF kierunek) {
    const QPointF bok(-kierunek.y(), kierunek.x());
    p.drawPolygon(QPolygonF({czubek, czubek - 3 * kierunek + 2 * bok, czubek - 3 * kierunek - 2 * bok}));
  };
  const double x = arkusz.left() + lewa + 6;
  p.drawLine(QPointF(x, arkusz.top() + 1), QPointF(x, arkusz.top() + gora - 1));
  grot(QPointF(x, arkusz.top() + gora - 1), QPointF(0, 1));
  const double y = arkusz.top() + gora + wys / 2;
  p.drawLine(QPointF(arkusz.left() + 1, y), QPointF(arkusz.left() + lewa - 1, y));
  grot(QPointF(arkusz.left() + lewa - 1, y), QPointF(1, 0));
}
