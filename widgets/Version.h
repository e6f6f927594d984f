#pragma once

#include <QString>

// The program's version as the windows show it: major, minor and revision
// joined with dots ("1.2.3").
inline QString wersja_programu() {
  return QStringLiteral("%1.%2.%3")
      .arg(FORMULANT_VERSION_MAJOR)
      .arg(FORMULANT_VERSION_MINOR)
      .arg(FORMULANT_VERSION_PATCH);
}
