#pragma once

#include <QApplication>

// The hourglass for the length of an operation.
struct KursorOczekiwania {
  KursorOczekiwania() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~KursorOczekiwania() { QApplication::restoreOverrideCursor(); }
  KursorOczekiwania(const KursorOczekiwania&) = delete;
  KursorOczekiwania& operator=(const KursorOczekiwania&) = delete;
};
