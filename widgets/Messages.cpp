/*
 * Implements the program's dialogs with QMessageBox and QInputDialog and holds the pointer through
 * which messages() reaches the current implementation. Each dialog takes the active window as its
 * parent and blocks the caller until it is closed. installMessages does not take ownership, so an
 * installed object must stay alive until another one, or nullptr, is installed.
 */
#include "widgets/Messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

class DialogMessages final : public Messages {
 public:
  void show(const QString& text, const QString& title, Icon icon) override {
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }

  bool askYesNo(const QString& text, const QString& title) override {
    // Enter picks Yes here; a box closed without choosing Yes counts as a no.
    return QMessageBox::question(QApplication::activeWindow(), title, text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
  }

  bool askYesNoDefaultNo(const QString& text, const QString& title) override {
    return QMessageBox::question(QApplication::activeWindow(), title, text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  }

  std::optional<QString> askText(const QString& prompt, const QString& title,
                                 const QString& initial) override {
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, initial, &ok);
    // The flag tells a cancelled box from an empty text that was confirmed: the first gives no
    // value, the second an empty string.
    if (!ok) return std::nullopt;
    return text;
  }

  std::optional<QString> askSecret(const QString& prompt, const QString& title) override {
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Password, {}, &ok);
    if (!ok) return std::nullopt;
    return text;
  }

 private:
  static QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
      case Icon::Information: return QMessageBox::Information;
      case Icon::Warning: return QMessageBox::Warning;
      case Icon::Critical: return QMessageBox::Critical;
      case Icon::Question: return QMessageBox::Question;
      case Icon::None: break;
    }
    return QMessageBox::NoIcon;
  }
};

DialogMessages g_dialogs;
// Not null at any time, since installMessages puts the built-in dialogs in place of a null
// argument; messages() relies on this when it dereferences the pointer.
Messages* g_current = &g_dialogs;

}  // namespace

Messages& messages() { return *g_current; }

void installMessages(Messages* m) { g_current = m ? m : &g_dialogs; }
