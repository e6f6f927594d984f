/*
 * Walks the widgets of a window and reports caption faults as readable lines. bledy_skrotow runs
 * sprawdz_widok on the window as shown, then again for every other enabled page of its visible tab
 * widgets, all into one list. etykiety_bez_pola works from positions instead and sees only the
 * pages on show.
 */
#include "tests/support/MnemonicCheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "widgets/Mnemonics.h"

namespace {

QString opis(const QWidget* w, const QString& podpis) {
  return QStringLiteral("%1 \"%2\"").arg(w->objectName(), podpis);
}

// The caption a widget takes a letter for, or a null string.
QString podpis(const QWidget* w) {
  // A toolbar's button carries its action's caption, unless it shows a
  // picture only.
  if (const auto* t = qobject_cast<const QToolButton*>(w)) {
    if (t->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
    return t->defaultAction() ? t->defaultAction()->iconText() : t->text();
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->isCheckable() ? g->title() : QString();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->buddy() ? l->text() : QString();
  return {};
}

// Works in two passes, because a caption without a letter can be judged only once all taken
// letters are known. "OK" without a letter is reported unless both "o" and "k" serve other
// captions.
void sprawdz_widok(QWidget* okno, QStringList& bledy) {
  QHash<QChar, QString> litery;
  QList<QPair<QWidget*, QString>> bez;
  for (QWidget* w : okno->findChildren<QWidget*>()) {
    const QString p = podpis(w);
    // Visibility is asked relative to okno, so okno itself need not be on screen; children that
    // are windows of their own are left out.
    if (p.isEmpty() || !w->isVisibleTo(okno) || w->window() != okno->window()) continue;
    const QChar c = litera_skrotu(p);
    if (c.isNull()) {
      bez.append({w, p});
      continue;
    }
    const QString ten = opis(w, p);
    // Widgets with the same object name and caption count as one and do not clash.
    if (litery.contains(c) && litery.value(c) != ten)
      bledy << QStringLiteral("ta sama litera '%1': %2 i %3").arg(c).arg(litery.value(c), ten);
    litery.insert(c, ten);
  }
  // A caption goes without only when every letter of it serves another.
  for (const auto& [w, p] : bez) {
    if (std::any_of(p.begin(), p.end(),
                    [&](QChar z) { return z.isLetterOrNumber() && !litery.contains(z.toLower()); }))
      bledy << QStringLiteral("bez litery: ") + opis(w, p);
  }
}

// The inner editor of a combo or spin box is refused, since the outer box already counts; so is a
// read-only line edit.
bool pole(const QWidget* w) {
  if (qobject_cast<const QComboBox*>(w->parentWidget()) ||
      qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
    return false;
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

QRect w_oknie(const QWidget* w, const QWidget* okno) { return {w->mapTo(okno, QPoint()), w->size()}; }

}  // namespace

QStringList bledy_skrotow(QWidget* okno) {
  QStringList bledy;
  sprawdz_widok(okno, bledy);
  for (QTabWidget* karty : okno->findChildren<QTabWidget*>()) {
    if (!karty->isVisibleTo(okno)) continue;
    const int byla = karty->currentIndex();
    for (int i = 0; i < karty->count(); ++i) {
      if (i == byla || !karty->isTabEnabled(i)) continue;
      karty->setCurrentIndex(i);
      sprawdz_widok(okno, bledy);
    }
    // Back to the old page before the next tab widget gets its turn.
    karty->setCurrentIndex(byla);
  }
  // Widgets outside the pages are checked again on each page and repeat their findings.
  bledy.removeDuplicates();
  return bledy;
}

QStringList etykiety_bez_pola(QWidget* okno) {
  QStringList wynik;
  QList<QWidget*> widoczne;
  for (QWidget* w : okno->findChildren<QWidget*>()) {
    if (w->isVisibleTo(okno) && w->window() == okno->window()) widoczne << w;
  }
  for (QWidget* w : widoczne) {
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || l->buddy() || pole(l->parentWidget()) ||
        std::none_of(l->text().begin(), l->text().end(), [](QChar z) { return z.isLetter(); }))
      continue;
    const QRect r = w_oknie(l, okno);
    // The nearest widget right of the label on its row.
    const QWidget* najblizszy = nullptr;
    int odstep = 0;
    for (QWidget* inny : widoczne) {
      // Labels and buttons compete too: one standing between the label and a box becomes the
      // nearest and clears the label.
      if (inny == l || !(pole(inny) || qobject_cast<QLabel*>(inny) || qobject_cast<QAbstractButton*>(inny)))
        continue;
      const QRect o = w_oknie(inny, okno);
      // Allows 2 pixels of overlap: for a label ending at 100, a widget starting at 98 counts and
      // one at 97 does not. On the row means that the label's middle height falls within the other
      // widget.
      if (o.left() < r.right() - 2 || r.center().y() < o.top() || r.center().y() > o.bottom()) continue;
      if (!najblizszy || o.left() - r.right() < odstep) {
        najblizszy = inny;
        odstep = o.left() - r.right();
      }
    }
    // A gap of 40 pixels still ties the label to the box, 41 does not.
    if (najblizszy && pole(najblizszy) && odstep <= 40) wynik << opis(l, l->text());
  }
  return wynik;
}
