#pragma once

#include <QApplication>
#include <QWidget>

#include "printing/PrintDialog.h"

// The print dialog a screen opened and that is still shown, or nullptr.
inline PrintDialog* otwarty_dialog_wydruku() {
  PrintDialog* dialog = nullptr;
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* d = qobject_cast<PrintDialog*>(w); d && d->isVisible()) dialog = d;
  }
  return dialog;
}
