#pragma once

#include <QColor>
#include <QMap>
#include <QWidget>

// The drawing of a sheet with four overprinted copies beside the spacing
// boxes of the bank transfer overprint, with a bar for each box: along the
// left edge (box 0), along the top edge (1), between the columns of copies
// (22) and between the rows (23).
class SpacingDrawing : public QWidget {
  Q_OBJECT
 public:
  explicit SpacingDrawing(QWidget* parent = nullptr);

  static bool ma_pasek(int indeks);
  QColor kolor_paska(int indeks) const { return paski_.value(indeks); }
  void ustaw_kolor_paska(int indeks, const QColor& kolor);
  // Every bar back to the colour of the button face.
  void zgas_paski();

  QSize sizeHint() const override { return {112, 80}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QMap<int, QColor> paski_;
};

// The fixed drawing beside the free-space boxes of the two-copy overprint:
// a portrait sheet with two copies shifted down and right.
class FreeSpaceDrawing : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  QSize sizeHint() const override { return {48, 64}; }

 protected:
  void paintEvent(QPaintEvent*) override;
};
