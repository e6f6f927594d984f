/*
 * Reads a whole fixture as undecoded bytes, empty if it can't be opened.
 */
#include "tests/statement_import/Fixtures.h"

#include <QFile>

QByteArray plik_testowy(const char* nazwa) {
  QFile f(QStringLiteral(FIXTURES_DIR "/") + QLatin1String(nazwa));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
