#include "auctions/AuctionDialogParts.h"

#include <QFont>
#include <QPushButton>

QPushButton* przycisk_aukcji(const QString& tekst, const QString& nazwa, QWidget* rodzic) {
  auto* b = new QPushButton(tekst, rodzic);
  b->setObjectName(nazwa);
  b->setAutoDefault(false);
  return b;
}

void ustaw_czcionke_aukcji(QWidget* okno) {
  QFont czcionka(QStringLiteral("Verdana"));
  czcionka.setPointSizeF(8.25);
  okno->setFont(czcionka);
}
