#pragma once

#include <deque>

#include "options/Choosers.h"

// Answers the colour and font dialogs from a script and counts how often
// they were opened; an unscripted dialog is cancelled. Installed for its
// lifetime.
class ScriptedChoosers final : public Choosers {
 public:
  ScriptedChoosers() { installChoosers(this); }
  ~ScriptedChoosers() override { installChoosers(nullptr); }

  std::optional<qint64> chooseColour(QWidget*, qint64) override {
    ++colourDialogs;
    return next(colours);
  }
  std::optional<QFont> chooseFont(QWidget*, const QFont& current) override {
    ++fontDialogs;
    lastFont = current;
    return next(fonts);
  }

  std::deque<std::optional<qint64>> colours;
  std::deque<std::optional<QFont>> fonts;
  int colourDialogs = 0;
  int fontDialogs = 0;
  QFont lastFont;

 private:
  template <typename T>
  static std::optional<T> next(std::deque<std::optional<T>>& script) {
    if (script.empty()) return std::nullopt;
    std::optional<T> v = script.front();
    script.pop_front();
    return v;
  }
};
