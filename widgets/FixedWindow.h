#pragma once

class QMdiSubWindow;
class QWidget;

// Brings an open screen to the front: its frame in the main window, or the
// window itself. False when none is open.
bool na_wierzch(QWidget* otwarte);

// Shows the screen as a child window of the main window with a fixed frame
// and no minimise or maximise buttons. Its outer size is the one given in
// twips, or more when its contents need it. The frame, or nullptr when
// there is no main window (the screen is then a window of its own).
QMdiSubWindow* pokaz_staly(QWidget* ekran, int szerokoscTw, int wysokoscTw);
