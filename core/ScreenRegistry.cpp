#include "core/ScreenRegistry.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace ekrany {

namespace {
QHash<QString, Otwieracz>& otwieracze() {
  static QHash<QString, Otwieracz> h;
  return h;
}
QPointer<QMdiArea> g_obszar;
}  // namespace

void zarejestruj(const QString& klucz, Otwieracz otworz) { otwieracze().insert(klucz, std::move(otworz)); }

bool otworz(const QString& klucz) {
  const auto it = otwieracze().constFind(klucz);
  if (it == otwieracze().constEnd()) return false;
  it.value()();
  return true;
}

bool zarejestrowany(const QString& klucz) { return otwieracze().contains(klucz); }

void wyczysc() { otwieracze().clear(); }

void ustaw_obszar(QMdiArea* o) { g_obszar = o; }

QMdiArea* obszar() { return g_obszar; }

QMdiSubWindow* pokaz_w_oknie(QWidget* w) {
  w->setAttribute(Qt::WA_DeleteOnClose);
  if (!g_obszar) {
    w->show();
    return nullptr;
  }
  QMdiSubWindow* sub = g_obszar->addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // A screen that closes itself takes its frame along (queued: the frame may
  // be the one deleting it).
  QObject::connect(w, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
  sub->show();
  return sub;
}

}  // namespace ekrany
