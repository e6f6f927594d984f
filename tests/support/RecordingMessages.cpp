/*
 * Installs itself as the message handler, logs notices and questions in one list and takes answers
 * from the front of two queues.
 */
#include "tests/support/RecordingMessages.h"

#include <QStringList>

RecordingMessages::RecordingMessages() { installMessages(this); }

// Leaves no handler instead of bringing back an earlier one, so two recorders must not overlap.
RecordingMessages::~RecordingMessages() { installMessages(nullptr); }

void RecordingMessages::show(const QString& text, const QString& title, Icon) {
  shown.push_back({text, title});
}

bool RecordingMessages::askYesNo(const QString& text, const QString& title) {
  shown.push_back({text, title});
  if (yesNo.empty()) return false;
  const bool a = yesNo.front();
  yesNo.pop_front();
  return a;
}

// A scripted nullopt cancels just as an empty queue does.
std::optional<QString> RecordingMessages::askText(const QString& prompt, const QString& title,
                                                  const QString&) {
  shown.push_back({prompt, title});
  if (texts.empty()) return std::nullopt;
  auto a = texts.front();
  texts.pop_front();
  return a;
}

QStringList RecordingMessages::texts_shown() const {
  QStringList out;
  for (const Shown& s : shown) out << s.text;
  return out;
}
