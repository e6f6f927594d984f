/*
 * Gives a screen a fixed size taken from twips, puts it in a frame through ekrany::pokaz_w_oknie,
 * and brings an open screen forward by activating its MDI frame or its own window.
 */
#include "widgets/FixedWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "widgets/ScreenRegistry.h"
#include "widgets/Twips.h"

bool na_wierzch(QWidget* otwarte) {
  if (!otwarte) return false;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(otwarte->parentWidget())) {
    sub->mdiArea()->setActiveSubWindow(sub);
  } else {
    otwarte->activateWindow();
  }
  return true;
}

QMdiSubWindow* pokaz_staly(QWidget* ekran, int szerokoscTw, int wysokoscTw) {
  // The frame takes about 8 pixels across and 30 down.
  ekran->setFixedSize(qMax(twipy(szerokoscTw) - 8, ekran->sizeHint().width()),
                      qMax(twipy(wysokoscTw) - 30, ekran->sizeHint().height()));
  QMdiSubWindow* sub = ekrany::pokaz_w_oknie(ekran);
  if (sub) {
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Changing the window flags hides a widget, so the frame has to be shown again afterwards.
    sub->show();
  }
  return sub;
}
