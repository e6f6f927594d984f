#include "widgets/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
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

// Whether the widget carries a caption that takes a letter (one with a
// letter or digit in it).
QString podpis(const QWidget* w);

bool ma_podpis(const QWidget* w) {
  const auto z_litera = [](const QString& t) {
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); });
  };
  // A tool button takes a letter where it shows its caption (a toolbar of
  // captions beside or under the pictures), not where it shows a picture only.
  if (const auto* t = qobject_cast<const QToolButton*>(w))
    return t->toolButtonStyle() != Qt::ToolButtonIconOnly && z_litera(podpis(t));
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return z_litera(b->text());
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->isCheckable() && z_litera(g->title());
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (!l->buddy() || !z_litera(l->text())) return false;
    return l->textFormat() == Qt::PlainText ||
           (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
  }
  return false;
}

QString podpis(const QWidget* w) {
  // A toolbar's button shows its action's caption: the letter goes there, so
  // that it stays when the action changes (enabled, checked).
  if (const auto* t = qobject_cast<const QToolButton*>(w); t && t->defaultAction())
    return t->defaultAction()->iconText();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return {};
}

void ustaw_podpis(QWidget* w, const QString& tekst) {
  if (auto* t = qobject_cast<QToolButton*>(w); t && t->defaultAction()) {
    t->defaultAction()->setIconText(tekst);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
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

// Where a caption's letter may go, best first, each letter once: the letter
// it had before, a plain letter that starts a word, any plain letter, a
// digit, a Polish letter that starts a word, any Polish letter.
std::vector<qsizetype> miejsca_litery(const QString& t, QChar dawna) {
  const std::function<bool(qsizetype)> proby[] = {
      [&](qsizetype i) { return !dawna.isNull() && t[i].toLower() == dawna && poczatek_slowa(t, i); },
      [&](qsizetype i) { return !dawna.isNull() && t[i].toLower() == dawna; },
      [&](qsizetype i) { return zwykla(t[i]) && poczatek_slowa(t, i); },
      [&](qsizetype i) { return zwykla(t[i]); },
      [&](qsizetype i) { return t[i].isDigit(); },
      [&](qsizetype i) { return t[i].isLetter() && poczatek_slowa(t, i); },
      [&](qsizetype i) { return t[i].isLetter(); },
  };
  std::vector<qsizetype> wynik;
  QSet<QChar> litery;
  for (const auto& proba : proby) {
    for (qsizetype i = 0; i < t.size(); ++i) {
      if (proba(i) && !litery.contains(t[i].toLower())) {
        litery.insert(t[i].toLower());
        wynik.push_back(i);
      }
    }
  }
  return wynik;
}

// A widget hidden on purpose (not merely on a page not shown) below the
// root of its scope; it gets its letter when it shows.
bool schowany(const QWidget* w, const QWidget* korzen) {
  for (const QWidget* p = w; p && p != korzen; p = p->parentWidget()) {
    if (p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide)) return true;
  }
  return false;
}

// The captions of a scope that still need a letter, push buttons (the
// window's actions) first.
std::vector<QWidget*> bez_litery(const Zakres& z, const QWidget* korzen) {
  std::vector<QWidget*> wynik;
  for (QWidget* w : z.podpisy) {
    if (!podpis(w).contains(QLatin1Char('&')) && !schowany(w, korzen)) wynik.push_back(w);
  }
  std::stable_partition(wynik.begin(), wynik.end(),
                        [](const QWidget* w) { return qobject_cast<const QPushButton*>(w) != nullptr; });
  return wynik;
}

// Letters for captions, as many as can have one: each takes the best free
// one; when none of its letters is free, a caption that came before moves
// to another of its own to make room (an augmenting path).
class Dobor {
 public:
  explicit Dobor(const QSet<QChar>& zajete) : zajete_(zajete) {}

  void dodaj(QWidget* w) {
    const QString t = podpis(w);
    const QString dawna = w->property(kLitera).toString();
    podpisy_.push_back({w, t, miejsca_litery(t, dawna.isEmpty() ? QChar() : dawna.front()), -1});
    const int i = static_cast<int>(podpisy_.size()) - 1;
    for (std::size_t k = 0; k < podpisy_[i].miejsca.size(); ++k) {
      const QChar c = litera(i, k);
      if (!zajete_.contains(c) && !wlasciciel_.contains(c)) {
        przypisz(i, k);
        return;
      }
    }
    QSet<QChar> odwiedzone;
    sprobuj(i, odwiedzone);
  }

  // The letter chosen for the caption of widget w; null when none.
  QChar litera_dla(const QWidget* w) const {
    for (int i = 0; i < static_cast<int>(podpisy_.size()); ++i) {
      if (podpisy_[i].w == w && podpisy_[i].wybrane >= 0) return litera(i, podpisy_[i].wybrane);
    }
    return {};
  }

  // Puts the chosen letters into the captions of the widgets given.
  void wpisz(const std::vector<QWidget*>& ktore) const {
    for (const Podpis& p : podpisy_) {
      if (p.wybrane < 0 || std::find(ktore.begin(), ktore.end(), p.w) == ktore.end()) continue;
      QString t = p.tekst;
      const qsizetype i = p.miejsca[p.wybrane];
      p.w->setProperty(kLitera, QString(t[i].toLower()));
      ustaw_podpis(p.w, t.insert(i, QLatin1Char('&')));
    }
  }

 private:
  struct Podpis {
    QWidget* w;
    QString tekst;
    std::vector<qsizetype> miejsca;
    int wybrane;
  };

  QChar litera(int i, std::size_t k) const { return podpisy_[i].tekst[podpisy_[i].miejsca[k]].toLower(); }

  void przypisz(int i, std::size_t k) {
    podpisy_[i].wybrane = static_cast<int>(k);
    wlasciciel_.insert(litera(i, k), i);
  }

  bool sprobuj(int i, QSet<QChar>& odwiedzone) {
    for (std::size_t k = 0; k < podpisy_[i].miejsca.size(); ++k) {
      const QChar c = litera(i, k);
      if (zajete_.contains(c) || odwiedzone.contains(c)) continue;
      odwiedzone.insert(c);
      const auto it = wlasciciel_.constFind(c);
      if (it == wlasciciel_.cend() || sprobuj(*it, odwiedzone)) {
        przypisz(i, k);
        return true;
      }
    }
    return false;
  }

  const QSet<QChar>& zajete_;
  std::vector<Podpis> podpisy_;
  QHash<QChar, int> wlasciciel_;
};

// The pages of the scope's stacked widgets, the one with most captions
// first.
std::vector<QWidget*> strony(const Zakres& z) {
  std::vector<std::pair<qsizetype, QWidget*>> wynik;
  for (QStackedWidget* stos : z.stosy) {
    for (int i = 0; i < stos->count(); ++i) {
      Zakres s;
      zbierz(stos->widget(i), s);
      wynik.push_back({static_cast<qsizetype>(s.podpisy.size()), stos->widget(i)});
    }
  }
  std::stable_sort(wynik.begin(), wynik.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<QWidget*> p;
  for (const auto& [liczba, strona] : wynik) p.push_back(strona);
  return p;
}

void przydziel(QWidget* korzen, QSet<QChar> zajete) {
  Zakres z;
  zbierz(korzen, z);
  zajete_w(korzen, zajete);
  const std::vector<QWidget*> wspolne = bez_litery(z, korzen);
  const std::vector<QWidget*> kartki = strony(z);
  // The letters of the scope's own captions are chosen with each page in
  // turn, so that a page's caption can have one the scope could do without.
  QHash<const QWidget*, QChar> wybrane;
  const auto dobierz = [&](QWidget* strona) {
    Dobor d(zajete);
    std::vector<QWidget*> kolejnosc;
    for (QWidget* w : wspolne) {
      if (wybrane.contains(w)) kolejnosc.push_back(w);
    }
    for (QWidget* w : wspolne) {
      if (!wybrane.contains(w)) kolejnosc.push_back(w);
    }
    for (QWidget* w : kolejnosc) {
      // A letter chosen with an earlier page comes first.
      if (!wybrane.value(w).isNull()) w->setProperty(kLitera, QString(wybrane.value(w)));
      d.dodaj(w);
    }
    if (strona) {
      Zakres s;
      zbierz(strona, s);
      for (QWidget* w : bez_litery(s, strona)) d.dodaj(w);
    }
    for (QWidget* w : wspolne) wybrane.insert(w, d.litera_dla(w));
    return d;
  };
  if (kartki.empty()) {
    dobierz(nullptr).wpisz(wspolne);
  } else {
    for (QWidget* strona : kartki) dobierz(strona);
    dobierz(nullptr).wpisz(wspolne);
  }
  for (const QWidget* w : wspolne) {
    if (const QChar c = litera_skrotu(podpis(w)); !c.isNull()) zajete.insert(c);
  }
  // Each page keeps clear of the letters of the scope around it.
  for (QWidget* strona : kartki) przydziel(strona, zajete);
}

// Marks a window whose letters were given: a widget of it shown later on
// gets its letter then.
const char* const kNadane = "formulant_skroty_nadane";

QWidget* okno_widgetu(QWidget* w) {
  while (w && !okno(w)) w = w->parentWidget();
  return w;
}

bool czeka_na_litere(const QWidget* w) {
  if (ma_podpis(w) && !podpis(w).contains(QLatin1Char('&'))) return true;
  for (const QWidget* d : w->findChildren<QWidget*>()) {
    if (ma_podpis(d) && !podpis(d).contains(QLatin1Char('&')) && !schowany(d, w)) return true;
  }
  return false;
}

class Skroty : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    if (okno(w)) {
      if (!okno_qt(w)) nadaj_skroty(w);
    } else if (QWidget* jego = okno_widgetu(w);
               jego && jego->property(kNadane).toBool() && czeka_na_litere(w)) {
      nadaj_skroty(jego);
    }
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
  okno->setProperty(kNadane, true);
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
