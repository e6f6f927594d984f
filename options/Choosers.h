#pragma once

#include <QFont>
#include <QtGlobal>
#include <optional>

class QWidget;

// The system's colour and font dialogs of the options window. The default
// implementation shows the real dialogs; tests install one that answers from
// a script.
class Choosers {
 public:
  virtual ~Choosers() = default;

  // The colour dialog owned by the window, started at the current colour; the
  // chosen colour as red + 256 * green + 65536 * blue, no value on cancel.
  virtual std::optional<qint64> chooseColour(QWidget* owner, qint64 current) = 0;
  // The font dialog started at the current font; no value on cancel.
  virtual std::optional<QFont> chooseFont(QWidget* owner, const QFont& current) = 0;
};

Choosers& choosers();
// Installs another implementation; nullptr restores the dialogs.
void installChoosers(Choosers* c);
