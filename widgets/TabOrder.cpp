/*
 * Collects the visible boxes that take Tab, groups them into rows by position and links them one
 * after another. Positions are measured in the window's own coordinates, so boxes nested in
 * different frames compare correctly.
 */
#include "widgets/TabOrder.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

void kolejnosc_czytania(QWidget* okno) {
  // A window not yet shown may have its layout pending; activating it gives the boxes their real
  // positions.
  if (okno->layout()) okno->layout()->activate();
  struct Field {
    QWidget* w;
    QRect r;
  };
  std::vector<Field> pola;
  for (QWidget* w : okno->findChildren<QWidget*>()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(okno) && !w->focusProxy())
      pola.push_back({w, QRect(w->mapTo(okno, QPoint()), w->size())});
  }
  std::stable_sort(pola.begin(), pola.end(),
                   [](const Field& a, const Field& b) { return a.r.top() < b.r.top(); });
  // Rows: a box joins the row of the one before when their middles are close.
  std::vector<std::vector<Field>> wiersze;
  for (const Field& p : pola) {
    if (!wiersze.empty()) {
      const Field& poprzedni = wiersze.back().front();
      // The comparison is with the row's first box, so a row cannot drift downwards. Heights of 24
      // and 20 allow middles 10 pixels apart.
      if (qAbs(poprzedni.r.center().y() - p.r.center().y()) <= qMin(poprzedni.r.height(), p.r.height()) / 2) {
        wiersze.back().push_back(p);
        continue;
      }
    }
    wiersze.push_back({p});
  }
  QWidget* poprzedni = nullptr;
  for (auto& wiersz : wiersze) {
    std::stable_sort(wiersz.begin(), wiersz.end(),
                     [](const Field& a, const Field& b) { return a.r.left() < b.r.left(); });
    for (const Field& p : wiersz) {
      if (poprzedni) QWidget::setTabOrder(poprzedni, p.w);
      poprzedni = p.w;
    }
  }
}
