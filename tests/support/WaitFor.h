#pragma once

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

// Lets the event loop run until the condition holds or the time is up; the
// condition's last value.
inline bool czekaj_az(const std::function<bool()>& warunek, int maksMs = 5000) {
  QDeadlineTimer termin(maksMs);
  while (!warunek()) {
    if (termin.hasExpired()) return false;
    QTest::qWait(10);
  }
  return true;
}
