#include "printing/FullPageBuffer.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/ScreenRegistry.h"
#include "printing/PrintPreviewWindow.h"

namespace {
QPointer<FullPageBuffer> g_form3;
}  // namespace

bool przez_bufor_strony() {
  return stan().RodzajWydruku == 5 &&
         czytaj_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), sciezka_ini()).trimmed() != "1";
}

FullPageBuffer& FullPageBuffer::zaladuj() {
  if (!g_form3) g_form3 = new FullPageBuffer;
  return *g_form3;
}

FullPageBuffer* FullPageBuffer::zaladowany() { return g_form3; }

void FullPageBuffer::zwolnij() {
  if (!g_form3) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(g_form3->parentWidget())) {
    delete sub;
  } else {
    delete g_form3;
  }
}

FullPageBuffer::FullPageBuffer() {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Form3"));
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  auto* pasek = new QToolBar(this);
  connect(pasek->addAction(QStringLiteral("Drukuj")), &QAction::triggered, this, [this] { zrob_podglad(); });
  uklad->addWidget(pasek);

  auto* ramka = new QScrollArea(this);
  ramka->setBackgroundRole(QPalette::Dark);
  auto* zawartosc = new QWidget;
  obraz_ = new PagePicture(zawartosc);
  // A landscape A4 page, grown in steps of one twip.
  obraz_->ustaw_rozmiar(twipy_krawedzi(297, 100, 1), twipy_krawedzi(210, 100, 1));
  obraz_->move(qRound(500 * logicalDpiX() / 1440.0), 0);
  zawartosc->resize(obraz_->x() + obraz_->width(), obraz_->height());
  ramka->setWidget(zawartosc);
  uklad->addWidget(ramka, 1);
}

void FullPageBuffer::zrob_podglad() {
  PrintPreviewWindow& podglad = PrintPreviewWindow::zaladuj();
  podglad.strona(podglad.rysowana()).surface().PaintPicture(pageSurface().picture(), 0, 0);
  podglad.wyswietl_status();
  podglad.pokaz();
}

void FullPageBuffer::zrob_wydruk(PrintSurface& printer) {
  printer.PaintPicture(pageSurface().picture(), 0, 0);
  printer.EndDoc();
}

void FullPageBuffer::pokaz() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    sub->show();
    sub->raise();
    return;
  }
  ekrany::pokaz_w_oknie(this);
}
