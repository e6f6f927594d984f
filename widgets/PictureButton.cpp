/*
 * Builds a square tool button whose icon is 10 pixels smaller than its side: a rozmiar of 30 gives
 * a 20-pixel picture.
 */
#include "widgets/PictureButton.h"

#include <QToolButton>

#include "widgets/ToolbarIcons.h"

QToolButton* przycisk_obrazkowy(const char* nazwa, const QString& obrazek, const QString& podpowiedz,
                                int rozmiar, QWidget* rodzic) {
  auto* b = new QToolButton(rodzic);
  b->setObjectName(QLatin1String(nazwa));
  b->setIcon(ikona_paska(obrazek));
  b->setIconSize(QSize(rozmiar - 10, rozmiar - 10));
  b->setFixedSize(rozmiar, rozmiar);
  b->setToolTip(podpowiedz);
  return b;
}
