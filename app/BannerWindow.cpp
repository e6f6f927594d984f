/*
 * Shows one resource page in a fixed-size window with a close button laid over it. The constructor
 * loads the page and either reveals the browser or sets blad_; a click on the button only emits
 * zamkniety, so closing is up to the receiver.
 */
#include "app/BannerWindow.h"

#include <QVBoxLayout>

#include "widgets/Twips.h"

QVariant ResourceBrowser::loadResource(int typ, const QUrl& adres) {
  // An empty result means nothing was loaded; the check comes before the base class can read the
  // address.
  if (adres.scheme() != QStringLiteral("qrc")) return {};
  return QTextBrowser::loadResource(typ, adres);
}

BannerWindow::BannerWindow(const QUrl& strona, QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Formulant"));
  setFixedSize(twipy(4000), twipy(4600));
  przegladarka_ = new ResourceBrowser(this);
  // A clicked link does not replace the banner page.
  przegladarka_->setOpenLinks(false);
  przegladarka_->setFrameShape(QFrame::NoFrame);
  przegladarka_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  przegladarka_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  przegladarka_->hide();
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(przegladarka_);

  zamknij_ = new QToolButton(this);
  zamknij_->setObjectName(QStringLiteral("zamknij_baner"));
  zamknij_->setText(QStringLiteral("×"));
  zamknij_->setAutoRaise(true);
  // Over the page's dark blue heading.
  zamknij_->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; font-size: 14px; }"));
  zamknij_->setToolTip(QStringLiteral("Zamknij wskazówkę (nie będzie już pokazywana)"));
  zamknij_->setAccessibleName(QStringLiteral("Zamknij wskazówkę"));
  zamknij_->adjustSize();
  zamknij_->move(width() - zamknij_->width() - 2, 2);
  // The button is outside the layout and overlaps the browser, so it must be on top to be seen and
  // clicked.
  zamknij_->raise();
  connect(zamknij_, &QToolButton::clicked, this, &BannerWindow::zamkniety);

  if (nawiguj(strona) || nawiguj(strona)) {
    przegladarka_->show();
  } else {
    blad_ = true;
  }
}

bool BannerWindow::nawiguj(const QUrl& strona) {
  przegladarka_->setSource(strona);
  // An empty document is the sign of a failed load.
  return !przegladarka_->document()->isEmpty();
}
