#pragma once

#include <QColor>
#include <QtGlobal>

// Colours of the settings file are integers red + 256 * green + 65536 * blue.
inline QColor kolor_z_rgb(qint64 wartosc) {
  return QColor(int(wartosc & 0xFF), int((wartosc >> 8) & 0xFF), int((wartosc >> 16) & 0xFF));
}

inline qint64 rgb_z_koloru(const QColor& kolor) {
  return kolor.red() + 256 * qint64(kolor.green()) + 65536 * qint64(kolor.blue());
}
