#include "zus_tax/FormWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/ToolbarIcons.h"

Klepsydra::Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Klepsydra::~Klepsydra() { QApplication::restoreOverrideCursor(); }

QLineEdit* pole(QWidget* rodzic, const char* nazwa, int maks, int szerokosc) {
  auto* e = new QLineEdit(rodzic);
  e->setObjectName(QLatin1String(nazwa));
  e->setMaxLength(maks);
  if (szerokosc > 0) e->setFixedWidth(szerokosc);
  return e;
}

QLineEdit* ukryte(QWidget* rodzic, const char* nazwa, int maks) {
  QLineEdit* e = pole(rodzic, nazwa, maks);
  e->hide();
  return e;
}

QToolButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& ikona, const QString& podpowiedz,
                      int rozmiar) {
  auto* b = new QToolButton(rodzic);
  b->setObjectName(QLatin1String(nazwa));
  b->setIcon(ikona_paska(ikona));
  b->setIconSize(QSize(rozmiar - 10, rozmiar - 10));
  b->setFixedSize(rozmiar, rozmiar);
  b->setToolTip(podpowiedz);
  return b;
}

QComboBox* lista(QWidget* rodzic, const char* nazwa) {
  auto* c = new QComboBox(rodzic);
  c->setObjectName(QLatin1String(nazwa));
  c->setEditable(false);
  return c;
}

QLabel* etykieta(const QString& tekst, QWidget* dla) {
  auto* l = new QLabel(tekst, dla->parentWidget());
  l->setBuddy(dla);
  return l;
}
