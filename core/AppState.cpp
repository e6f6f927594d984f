#include "core/AppState.h"

#include <QCoreApplication>

namespace {
// Deliberately never destroyed at exit: the database connection must be
// closed while Qt is still alive, which resetuj_stan() or the program's end
// takes care of.
AppState* g_stan = new AppState;
}  // namespace

AppState& stan() { return *g_stan; }

void resetuj_stan() {
  delete g_stan;
  g_stan = new AppState;
}

QString katalog_programu() {
  const QString& k = stan().katalog_programu;
  return k.isEmpty() ? QCoreApplication::applicationDirPath() : k;
}

QString sciezka_ini() { return katalog_programu() + QStringLiteral("/bazapath.ini"); }
