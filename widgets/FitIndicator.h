#pragma once

#include <QLabel>
#include <functional>

class QLineEdit;

// A small counter inside the right end of a text box that shows while the
// user types how much of the text fits the room it is printed into: "12/27"
// while it fits, red "35/27" when the printout will cut it. The room comes
// from `miejsce` (the current layout decides it); below 1 the room is
// unlimited and the counter hides. Reusable for any box.
class FitIndicator : public QLabel {
  Q_OBJECT
 public:
  FitIndicator(QLineEdit* pole, std::function<int()> miejsce);

  // Reads the room and the text again (after the layout changed).
  void odswiez();
  // Whether the text is longer than its room.
  bool za_dlugi() const;

 protected:
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  void ustaw_polozenie();

  QLineEdit* pole_;
  std::function<int()> miejsce_;
};
