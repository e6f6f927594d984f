/*
 * Maps screen keys and document kinds to functions, so that a caller can open or print without
 * knowing the screen's class. Registration must come before use: a lookup that finds nothing
 * reports it by false or nullptr. Registering a key again replaces its earlier function.
 */
#include "widgets/ScreenRegistry.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>


namespace ekrany {

namespace {
// Built on first use, so registration does not depend on the order in which static objects are set
// up.
QHash<QString, Opener>& otwieracze() {
  static QHash<QString, Opener> h;
  return h;
}
// Turns null by itself when the frame is deleted, after which pokaz_w_oknie opens top-level
// windows and returns nullptr.
QPointer<QMdiArea> g_obszar;
QHash<int, DocumentOpener>& dokumenty() {
  static QHash<int, DocumentOpener> h;
  return h;
}
QHash<int, PrintPreparation>& wydruki() {
  static QHash<int, PrintPreparation> h;
  return h;
}
}  // namespace

void zarejestruj(const QString& klucz, Opener otworz) { otwieracze().insert(klucz, std::move(otworz)); }

bool otworz(const QString& klucz) {
  const auto it = otwieracze().constFind(klucz);
  if (it == otwieracze().constEnd()) return false;
  it.value()();
  return true;
}

bool zarejestrowany(const QString& klucz) { return otwieracze().contains(klucz); }

void wyczysc() {
  otwieracze().clear();
  dokumenty().clear();
  wydruki().clear();
}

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

void zarejestruj_dokument(int rodzaj, DocumentOpener otworz) {
  dokumenty().insert(rodzaj, std::move(otworz));
}

QWidget* otworz_dokument(int rodzaj, qint32 nr_id, bool cykl) {
  const auto it = dokumenty().constFind(rodzaj);
  if (it == dokumenty().constEnd() || !it.value()) return nullptr;
  // The call runs on a copy, so the function stays alive even if the screen it opens changes the
  // table meanwhile.
  const DocumentOpener otworz = it.value();
  return otworz(nr_id, cykl);
}

void zarejestruj_wydruk_dokumentu(int rodzaj, PrintPreparation przygotuj) {
  wydruki().insert(rodzaj, std::move(przygotuj));
}

bool przygotuj_wydruk_dokumentu(int rodzaj, qint32 nr_id, PrintJob& zadanie) {
  const auto it = wydruki().constFind(rodzaj);
  if (it == wydruki().constEnd() || !it.value()) return false;
  const PrintPreparation przygotuj = it.value();
  return przygotuj(nr_id, zadanie);
}

}  // namespace ekrany
