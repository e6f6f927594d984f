#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "widgets/Messages.h"

// Records every box the code under test shows and answers questions from a
// script, so no test ever waits on a dialog. Installed for its lifetime.
class RecordingMessages final : public Messages {
 public:
  struct Shown {
    QString text;
    QString title;
  };

  RecordingMessages();
  ~RecordingMessages() override;

  void show(const QString& text, const QString& title, Icon icon) override;
  bool askYesNo(const QString& text, const QString& title) override;
  std::optional<QString> askText(const QString& prompt, const QString& title,
                                 const QString& initial) override;

  // Everything shown or asked, in order.
  std::vector<Shown> shown;
  // Answers to questions; an unscripted question is answered "Nie".
  std::deque<bool> yesNo;
  // Answers to input boxes; nullopt is "Anuluj", unscripted boxes cancel.
  std::deque<std::optional<QString>> texts;

  QStringList texts_shown() const;
};
