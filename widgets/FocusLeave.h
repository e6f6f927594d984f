#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Calls the handler each time the user leaves the widget for another control
// of the program (tab, click, shortcut). Focus lost to another window or to
// a popup does not count, so a message box the handler shows does not call
// it again.
void przy_opuszczeniu(QWidget* pole, std::function<void()> obsluga);
