#include "options/Choosers.h"

#include <QColorDialog>
#include <QFontDialog>

#include "widgets/RgbColour.h"

namespace {

class DialogChoosers final : public Choosers {
 public:
  std::optional<qint64> chooseColour(QWidget* owner, qint64 current) override {
    // Every time with the sixteen custom colours empty.
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::white);
    const QColor c = QColorDialog::getColor(kolor_z_rgb(current), owner);
    if (!c.isValid()) return std::nullopt;
    return rgb_z_koloru(c);
  }

  std::optional<QFont> chooseFont(QWidget* owner, const QFont& current) override {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, current, owner);
    if (!ok) return std::nullopt;
    return f;
  }
};

DialogChoosers g_dialogs;
Choosers* g_current = &g_dialogs;

}  // namespace

Choosers& choosers() { return *g_current; }

void installChoosers(Choosers* c) { g_current = c ? c : &g_dialogs; }
