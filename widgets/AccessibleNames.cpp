/*
 * Gives windows and lists an accessible name through one event filter on the whole application.
 * Showing a widget or changing a window's title leads to nadaj(), which sets the name and marks
 * the widget. The mark lets a later title replace that name, while a name without it stays.
 */
#include "widgets/AccessibleNames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QMdiSubWindow>

#include "widgets/Mnemonics.h"

namespace {

// Marks a name this filter gave, so that a later title replaces it.
const char* const kNadana = "formulant_nazwa_z_tytulu";

// A widget placed directly in an MDI subwindow counts as a window too.
bool okno(const QWidget* w) {
  return w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget()) != nullptr;
}

// Walks outwards from the list, so the nearest titled frame or window wins.
QString podpis_listy(const QWidget* lista) {
  for (const QWidget* w = lista->parentWidget(); w; w = w->parentWidget()) {
    if (const auto* ramka = qobject_cast<const QGroupBox*>(w); ramka && !ramka->title().isEmpty())
      return bez_skrotu(ramka->title());
    if (okno(w) && !w->windowTitle().isEmpty()) return w->windowTitle();
  }
  return {};
}

void nadaj(QWidget* w, const QString& nazwa) {
  if (nazwa.isEmpty()) return;
  if (!w->accessibleName().isEmpty() && !w->property(kNadana).toBool()) return;
  w->setAccessibleName(nazwa);
  w->setProperty(kNadana, true);
}

class NazwyDostepnosci : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show && e->type() != QEvent::WindowTitleChange) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    if (okno(w)) {
      nadaj(w, w->windowTitle());
      if (e->type() == QEvent::Show) {
        for (auto* lista : w->findChildren<QAbstractItemView*>()) nadaj(lista, podpis_listy(lista));
      }
    } else if (auto* lista = qobject_cast<QAbstractItemView*>(w); lista && e->type() == QEvent::Show) {
      nadaj(lista, podpis_listy(lista));
    }
    // False lets the event go on to the widget.
    return false;
  }
};

}  // namespace

// The application is the filter's parent and deletes it.
void nadawaj_nazwy_dostepnosci(QApplication& app) { app.installEventFilter(new NazwyDostepnosci(&app)); }
