#include "storage/AppState.h"

#include <QCoreApplication>
#include <vector>

#include "storage/SubsystemState.h"

namespace {
// Deliberately never destroyed at exit: the database connection must be
// closed while Qt is still alive, which resetuj_stan() or the program's end
// takes care of.
AppState* g_stan = new AppState;

std::vector<std::function<void()>>& resety() {
  static auto* lista = new std::vector<std::function<void()>>;
  return *lista;
}
}  // namespace

AppState& stan() { return *g_stan; }

void przy_resecie_stanu(std::function<void()> reset) { resety().push_back(std::move(reset)); }

void resetuj_stan() {
  delete g_stan;
  g_stan = new AppState;
  for (const auto& reset : resety()) reset();
}

QString katalog_programu() {
  const QString& k = stan().katalog_programu;
  return k.isEmpty() ? QCoreApplication::applicationDirPath() : k;
}

QString sciezka_ini() { return katalog_programu() + QStringLiteral("/bazapath.ini"); }
