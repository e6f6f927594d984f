#pragma once

#include <QLabel>

// A label that acts like a button when clicked with the left mouse button.
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(const QString& tekst, QWidget* parent = nullptr);

 Q_SIGNALS:
  void klik();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool wcisnieta_ = false;
};
