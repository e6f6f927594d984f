#include "core/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The letter a caption was given, kept for a later caption of the widget.
const char* const kLitera = "formulant_litera_skrotu";

bool okno(const QWidget* w) {
  return w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget()) != nullptr;
}

// Qt's own dialogs give their buttons letters of their own.
bool okno_qt(const QWidget* w) {
  for (const char* klasa :
       {"QMessageBox", "QFileDialog", "QInputDialog", "QProgressDialog", "QColorDialog", "QFontDialog",
        "QErrorMessage", "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog", "QMenu"}) {
    if (w->inherits(klasa)) return true;
  }
  return false;
}

// Whether the widget carries a caption that takes a letter.
bool ma_podpis(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w))
    return !qobject_cast<const QToolButton*>(w) && !b->text().isEmpty();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->isCheckable() && !g->title().isEmpty();
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (!l->buddy() || l->text().isEmpty()) return false;
    return l->textFormat() == Qt::PlainText ||
           (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
  }
  return false;
}

QString podpis(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

void ustaw_podpis(QWidget* w, const QString& tekst) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(tekst);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(tekst);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(tekst);
  }
}

// The captions of one scope: those of the widget's children down to a page
// of a stacked widget (its own scope) or another window; the stacked widgets
// met on the way and the letters of menu bars.
struct Zakres {
  std::vector<QWidget*> podpisy;
  std::vector<QStackedWidget*> stosy;
  QSet<QChar> menu;
};

void zbierz(QWidget* rodzic, Zakres& z) {
  for (QObject* o : rodzic->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) continue;
    if (ma_podpis(w)) z.podpisy.push_back(w);
    if (auto* pasek = qobject_cast<QMenuBar*>(w)) {
      for (const QAction* a : pasek->actions()) {
        if (const QChar c = litera_skrotu(a->text()); !c.isNull()) z.menu.insert(c);
      }
    }
    if (auto* stos = qobject_cast<QStackedWidget*>(w)) {
      z.stosy.push_back(stos);
      continue;
    }
    zbierz(w, z);
  }
}

// Every letter held in the scope and in all its pages.
void zajete_w(QWidget* korzen, QSet<QChar>& zajete) {
  Zakres z;
  zbierz(korzen, z);
  zajete += z.menu;
  for (const QWidget* w : z.podpisy) {
    if (const QChar c = litera_skrotu(podpis(w)); !c.isNull()) zajete.insert(c);
  }
  for (QStackedWidget* stos : z.stosy) {
    for (int i = 0; i < stos->count(); ++i) zajete_w(stos->widget(i), zajete);
  }
}

bool zwykla(QChar c) { return c.unicode() < 128 && c.isLetter(); }

bool poczatek_slowa(const QString& t, qsizetype i) { return i == 0 || !t[i - 1].isLetterOrNumber(); }

// Where the letter goes in the caption: the letter it had before, then the
// first free one that starts a word, any free plain letter, a digit, a free
// Polish letter starting a word, any free Polish letter. -1 when none is free.
qsizetype miejsce_litery(const QString& t, const QSet<QChar>& zajete, QChar dawna) {
  const auto wolna = [&](qsizetype i) {
    const QChar c = t[i].toLower();
    return c.isLetterOrNumber() && !zajete.contains(c);
  };
  const std::function<bool(qsizetype)> proby[] = {
      [&](qsizetype i) { return !dawna.isNull() && t[i].toLower() == dawna && poczatek_slowa(t, i); },
      [&](qsizetype i) { return !dawna.isNull() && t[i].toLower() == dawna; },
      [&](qsizetype i) { return zwykla(t[i]) && poczatek_slowa(t, i); },
      [&](qsizetype i) { return zwykla(t[i]); },
      [&](qsizetype i) { return t[i].isDigit(); },
      [&](qsizetype i) { return t[i].isLetter() && poczatek_slowa(t, i); },
      [&](qsizetype i) { return t[i].isLetter(); },
  };
  for (const auto& proba : proby) {
    for (qsizetype i = 0; i < t.size(); ++i) {
      if (wolna(i) && proba(i)) return i;
    }
  }
  return -1;
}

void przydziel(QWidget* korzen, QSet<QChar> zajete) {
  Zakres z;
  zbierz(korzen, z);
  zajete_w(korzen, zajete);
  // Push buttons, the window's actions, choose first.
  std::stable_partition(z.podpisy.begin(), z.podpisy.end(),
                        [](const QWidget* w) { return qobject_cast<const QPushButton*>(w) != nullptr; });
  for (QWidget* w : z.podpisy) {
    QString t = podpis(w);
    if (t.contains(QLatin1Char('&'))) continue;
    const QString dawna = w->property(kLitera).toString();
    const qsizetype i = miejsce_litery(t, zajete, dawna.isEmpty() ? QChar() : dawna.front());
    if (i < 0) continue;
    const QChar c = t[i].toLower();
    zajete.insert(c);
    w->setProperty(kLitera, QString(c));
    ustaw_podpis(w, t.insert(i, QLatin1Char('&')));
  }
  // Each page has the letters of the scope around it.
  for (QStackedWidget* stos : z.stosy) {
    for (int i = 0; i < stos->count(); ++i) przydziel(stos->widget(i), zajete);
  }
}

class Skroty : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (w && okno(w) && !okno_qt(w)) nadaj_skroty(w);
    return false;
  }
};

}  // namespace

void nadawaj_skroty(QApplication& app) { app.installEventFilter(new Skroty(&app)); }

void nadaj_skroty(QWidget* okno) {
  QSet<QChar> zajete;
  // A screen inside the main window shares Alt with the menu bar.
  if (qobject_cast<QMdiSubWindow*>(okno->parentWidget())) {
    for (const QMenuBar* pasek : okno->window()->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
      for (const QAction* a : pasek->actions()) {
        if (const QChar c = litera_skrotu(a->text()); !c.isNull()) zajete.insert(c);
      }
    }
  }
  przydziel(okno, zajete);
}

void zmien_podpis(QWidget* w, const QString& tekst) {
  ustaw_podpis(w, tekst);
  if (!w->property(kLitera).isValid()) return;
  QWidget* o = w;
  while (!okno(o)) o = o->parentWidget();
  nadaj_skroty(o);
}

QString bez_skrotu(const QString& podpis) {
  QString wynik;
  wynik.reserve(podpis.size());
  for (qsizetype i = 0; i < podpis.size(); ++i) {
    if (podpis[i] == QLatin1Char('&')) ++i;
    if (i < podpis.size()) wynik += podpis[i];
  }
  return wynik;
}

QChar litera_skrotu(const QString& podpis) {
  for (qsizetype i = 0; i + 1 < podpis.size(); ++i) {
    if (podpis[i] != QLatin1Char('&')) continue;
    if (podpis[i + 1] != QLatin1Char('&')) return podpis[i + 1].toLower();
    ++i;
  }
  return {};
}
