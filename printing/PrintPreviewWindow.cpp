/*
 * Shows the preview as a stack of page widgets in one scroll area, with one page visible at a
 * time. A single shared window is made on demand by zaladuj. A drawing run starts with
 * nowy_przebieg, draws on the pages it gets from strona, adds more with dodaj_rysowana and calls
 * wyswietl_status to refresh the counter. Two indices are kept apart: biezaca_ is the page on
 * view, rysowana_ the page being drawn. Page turns and the return to 100% go through pokazStrone,
 * which also ends the half-size view.
 */
#include "printing/PrintPreviewWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "storage/AppState.h"
#include "domain/AppError.h"
#include "widgets/ErrorBox.h"
#include "storage/FileWrite.h"
#include "widgets/ScreenRegistry.h"
#include "printing/FullPageBuffer.h"

namespace {

// A QPointer turns null when the window is deleted, so zaladuj then makes a new one instead of
// returning a dangling reference.
QPointer<PrintPreviewWindow> g_form1;

// Pages stand 500 twips from the left edge of the frame.
constexpr int kLewyMarginesTw = 500;

// A twip is 1/1440 inch: 500 twips at 96 dpi give 33.3, rounded to 33 pixels.
int piksele(int twipy, int dpi) { return qRound(twipy * dpi / 1440.0); }

}  // namespace

PrintPreviewWindow& PrintPreviewWindow::zaladuj() {
  if (!g_form1) g_form1 = new PrintPreviewWindow;
  return *g_form1;
}

// Unlike zaladuj, it does not create the window and returns null when there is none.
PrintPreviewWindow* PrintPreviewWindow::zaladowany() { return g_form1; }

PrintPreviewWindow::PrintPreviewWindow(QWidget* rodzic) : QWidget(rodzic) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Podgląd Wydruku"));

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);

  auto* pasek = new QToolBar(this);
  QAction* drukuj = pasek->addAction(QStringLiteral("drukuj"));
  drukuj->setObjectName(QStringLiteral("drukuj"));
  drukuj->setToolTip(QStringLiteral("Wcisnij aby drukowac"));
  connect(drukuj, &QAction::triggered, this, [this] { zamknij(); });

  auto* skala = new QToolButton(pasek);
  skala->setText(QStringLiteral("skala"));
  skala->setPopupMode(QToolButton::InstantPopup);
  auto* menuSkali = new QMenu(skala);
  connect(menuSkali->addAction(QStringLiteral("sto")), &QAction::triggered, this, [this] { widok_caly(); });
  connect(menuSkali->addAction(QStringLiteral("piec")), &QAction::triggered, this,
          [this] { widok_polowa(); });
  skala->setMenu(menuSkali);
  pasek->addWidget(skala);
  pasek->addSeparator();

  wstecz_ = new QToolButton(pasek);
  wstecz_->setText(QStringLiteral("<<"));
  connect(wstecz_, &QToolButton::clicked, this, [this] { poprzednia(); });
  pasek->addWidget(wstecz_);
  licznik_ = new QLineEdit(QStringLiteral("1/1"), pasek);
  licznik_->setReadOnly(true);
  licznik_->setAlignment(Qt::AlignCenter);
  licznik_->setFixedWidth(70);
  licznik_->setFocusPolicy(Qt::NoFocus);
  pasek->addWidget(licznik_);
  dalej_ = new QToolButton(pasek);
  dalej_->setText(QStringLiteral(">>"));
  connect(dalej_, &QToolButton::clicked, this, [this] { nastepna(); });
  pasek->addWidget(dalej_);
  uklad->addWidget(pasek);

  ramka_ = new QScrollArea(this);
  ramka_->setFrameShape(QFrame::NoFrame);
  ramka_->setBackgroundRole(QPalette::Dark);
  // The scroll area takes ownership in setWidget. The content has no layout: pages are placed by
  // move, and its size must be set by hand whenever the visible page changes.
  zawartosc_ = new QWidget;
  ramka_->setWidget(zawartosc_);
  uklad->addWidget(ramka_, 1);

  polowa_ = new QLabel(zawartosc_);
  // The label holds the full-size picture and shrinks it to its own size, so halving the label is
  // what makes the 50% view.
  polowa_->setScaledContents(true);
  polowa_->hide();

  menu_ = new QMenu(this);
  menu_->addAction(QStringLiteral("Ustawienia stony"));
  menu_->addSeparator();
  akcja50_ = menu_->addAction(QStringLiteral("50%"));
  akcja100_ = menu_->addAction(QStringLiteral("100%"));
  akcja100_->setEnabled(false);
  connect(akcja50_, &QAction::triggered, this, [this] { widok_polowa(); });
  connect(akcja100_, &QAction::triggered, this, [this] { widok_caly(); });
  menu_->addSeparator();
  connect(menu_->addAction(QStringLiteral("O Programie")), &QAction::triggered, this,
          [] { FullPageBuffer::zaladuj().pokaz(); });
  for (QWidget* w : {static_cast<QWidget*>(zawartosc_), static_cast<QWidget*>(polowa_)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes relative to the clicked widget, while the popup needs screen coordinates.
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& p) { menuPodreczne(w->mapToGlobal(p)); });
  }

  // Page 0 must exist before ustaw_podglad, which indexes the current page. That call also uses
  // the half-size label and the menu actions, so it stands at the end of the constructor.
  strony_.push_back(new PagePicture(zawartosc_));
  strony_[0]->move(piksele(kLewyMarginesTw, logicalDpiX()), 0);
  ustaw_podglad(orientacja_);
  wyswietl_status();
}

void PrintPreviewWindow::pokaz() {
  QWidget* okno = this;
  // The window to maximise is the frame when the view already sits in one or ekrany provides one;
  // otherwise the view itself is shown as a window.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    okno = sub;
  } else if (QMdiSubWindow* nowe = ekrany::pokaz_w_oknie(this)) {
    okno = nowe;
  }
  okno->showMaximized();
  okno->raise();
}

void PrintPreviewWindow::zamknij() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->close();
  } else {
    close();
  }
}

void PrintPreviewWindow::menuPodreczne(const QPoint& gdzie) { menu_->popup(gdzie); }

PagePicture& PrintPreviewWindow::strona(int indeks) {
  // The vector holds pointers, so a page returned here stays valid when more are added;
  // nowy_przebieg deletes every page but the first.
  if (indeks < 0 || indeks >= liczba_stron()) {
    throw AppError(340, QStringLiteral("Element tablicy formantów nie istnieje: %1").arg(indeks));
  }
  return *strony_[indeks];
}

void PrintPreviewWindow::ustaw_podglad(int orient) {
  orientacja_ = orient != 0 ? 1 : 0;
  PagePicture* s = strony_[biezaca_];
  const bool pozioma = orient != 0;
  // Only the page on view is resized, with the A4 sides swapped for landscape. dodaj_strone copies
  // the size of page 0, so an orientation set right after nowy_przebieg also reaches the pages
  // added later.
  s->ustaw_rozmiar(twipy_krawedzi(pozioma ? 297 : 210, 100, 4), twipy_krawedzi(pozioma ? 210 : 297, 100, 4));
  polowa_->setFixedSize(s->width() / 2, s->height() / 2);
  pokazStrone(biezaca_);
}

int PrintPreviewWindow::dodaj_rysowana() {
  // After nowy_przebieg the first call adds page 1 and returns 1. The page on view and the counter
  // stay as they were.
  dodaj_strone(++rysowana_);
  return rysowana_;
}

void PrintPreviewWindow::dodaj_strone(int Index) {
  if (Index < liczba_stron()) {
    throw AppError(360, QStringLiteral("Obiekt jest już załadowany: %1").arg(Index));
  }
  // Fills any gap as well: with one page, Index 3 adds pages 1, 2 and 3. They stay hidden until
  // the user turns to them.
  while (liczba_stron() <= Index) {
    auto* s = new PagePicture(zawartosc_);
    s->ustaw_rozmiar(strony_[0]->szerokosc_tw(), strony_[0]->wysokosc_tw());
    s->move(strony_[0]->pos());
    s->hide();
    strony_.push_back(s);
  }
}

void PrintPreviewWindow::wyswietl_status() {
  // The index counts from 0 and the display from 1: index 1 of three pages shows "2/3".
  licznik_->setText(QStringLiteral("%1/%2").arg(biezaca_ + 1).arg(liczba_stron()));
  wstecz_->setEnabled(biezaca_ > 0);
  dalej_->setEnabled(biezaca_ < liczba_stron() - 1);
  for (PagePicture* s : strony_) s->update();
}

void PrintPreviewWindow::nowy_przebieg() {
  // Page 0 is only cleared, not deleted, because new pages take their size and position from it.
  // Both indices go back to 0, since they may point at pages just deleted.
  while (strony_.size() > 1) {
    delete strony_.back();
    strony_.pop_back();
  }
  strony_[0]->surface().clear();
  biezaca_ = 0;
  rysowana_ = 0;
  pokazStrone(0);
  wyswietl_status();
}

void PrintPreviewWindow::pokazStrone(int indeks) {
  for (int i = 0; i < liczba_stron(); ++i) strony_[i]->setVisible(i == indeks);
  // Turning a page in the 50% view therefore brings back 100%, and the two menu actions are
  // switched to match.
  polowa_->hide();
  akcja50_->setEnabled(true);
  akcja100_->setEnabled(false);
  const PagePicture* s = strony_[indeks];
  // The width includes the page's left margin; without it the right edge could not be scrolled
  // into view.
  zawartosc_->resize(s->x() + s->width(), s->height());
  ustawKrokiPrzewijania();
}

void PrintPreviewWindow::ustawKrokiPrzewijania() {
  const int dpi = logicalDpiX();
  // Steps are given in twips: at 96 dpi 2000 become 133 pixels and 5000 become 333. They are set
  // after the content is resized, because QScrollArea sets the page step itself when it updates
  // its bars.
  ramka_->verticalScrollBar()->setSingleStep(piksele(2000, dpi));
  ramka_->verticalScrollBar()->setPageStep(piksele(5000, dpi));
  ramka_->horizontalScrollBar()->setSingleStep(piksele(5000, dpi));
  ramka_->horizontalScrollBar()->setPageStep(piksele(5000, dpi));
}

void PrintPreviewWindow::poprzednia() {
  if (biezaca_ == 0) return;
  pokazStrone(--biezaca_);
  wyswietl_status();
}

void PrintPreviewWindow::nastepna() {
  if (biezaca_ >= liczba_stron() - 1) return;
  pokazStrone(++biezaca_);
  wyswietl_status();
}

void PrintPreviewWindow::widok_polowa() {
  PagePicture* s = strony_[biezaca_];
  const QString plik = katalog_programu() + QStringLiteral("/rys.bmp");
  QString blad;
  // The picture goes through a BMP file in the program folder, overwritten each time. If writing
  // fails, the error box appears and the full-size page stays, as nothing has been hidden yet.
  if (!zapisz_plik(plik, [&](QIODevice& f) { return s->obraz().save(&f, "BMP"); }, &blad)) {
    pokaz_blad(blad, 75, QStringLiteral("Form1"), QStringLiteral("piec"));
    return;
  }
  s->hide();
  polowa_->setPixmap(QPixmap(plik));
  // The half-size label stands where the page stood; integer division drops an odd pixel, so 1123
  // becomes 561. The content shrinks with it, so the scroll bars match the smaller picture.
  polowa_->setFixedSize(s->width() / 2, s->height() / 2);
  polowa_->move(s->pos());
  polowa_->show();
  zawartosc_->resize(polowa_->x() + polowa_->width(), polowa_->height());
  akcja50_->setEnabled(false);
  akcja100_->setEnabled(true);
}

void PrintPreviewWindow::widok_caly() { pokazStrone(biezaca_); }

void PrintPreviewWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    zamknij();
    return;
  }
  // Keys other than Escape go to the base class, so that Qt can pass them on to the parent.
  QWidget::keyPressEvent(e);
}
