#include "core/BannerWindow.h"

#include <QVBoxLayout>

#include "core/Twips.h"

QVariant PrzegladarkaZasobow::loadResource(int typ, const QUrl& adres) {
  if (adres.scheme() != QStringLiteral("qrc")) return {};
  return QTextBrowser::loadResource(typ, adres);
}

BannerWindow::BannerWindow(const QUrl& strona, QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Formulant"));
  setFixedSize(twipy(4000), twipy(4600));
  przegladarka_ = new PrzegladarkaZasobow(this);
  przegladarka_->setOpenLinks(false);
  przegladarka_->setFrameShape(QFrame::NoFrame);
  przegladarka_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  przegladarka_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  przegladarka_->hide();
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(przegladarka_);

  if (nawiguj(strona) || nawiguj(strona)) {
    przegladarka_->show();
  } else {
    blad_ = true;
  }
}

bool BannerWindow::nawiguj(const QUrl& strona) {
  przegladarka_->setSource(strona);
  return !przegladarka_->document()->isEmpty();
}
