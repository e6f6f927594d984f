#pragma once

#include <QString>
#include <optional>

// Every message box, question and input box of the program goes through this
// interface. The default one shows real dialogs; tests install one that
// records what was shown and answers from a script.
class Messages {
 public:
  enum class Icon { None, Information, Warning, Critical, Question };

  virtual ~Messages() = default;

  // A box with one OK button.
  virtual void show(const QString& text, const QString& title, Icon icon = Icon::None) = 0;
  // A question with "Tak" and "Nie"; true for "Tak".
  virtual bool askYesNo(const QString& text, const QString& title) = 0;
  // The same question with "Nie" as the default button (a warning the user
  // should not pass by pressing Enter); a script answers it like any other.
  virtual bool askYesNoDefaultNo(const QString& text, const QString& title) { return askYesNo(text, title); }
  // An input box; no value when the user cancelled.
  virtual std::optional<QString> askText(const QString& prompt, const QString& title,
                                         const QString& initial = {}) = 0;
  // An input box whose text is not shown (a password); by default the same
  // as askText with nothing filled in.
  virtual std::optional<QString> askSecret(const QString& prompt, const QString& title) {
    return askText(prompt, title);
  }
};

// The title of message boxes that have none of their own.
inline const QString kTytulProgramu = QStringLiteral("Formulant");

Messages& messages();
// Installs another implementation; nullptr restores the dialogs.
void installMessages(Messages* m);
