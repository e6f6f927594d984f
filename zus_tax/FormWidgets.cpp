/*
 * Builds the plain widgets of the payment screens: small factories make a field, list or label,
 * and utworz_kontrolki_dokumentu combines them with check boxes, radio buttons and picture buttons
 * into the set the screens share. The controls are neither placed in a layout nor connected to
 * actions here; that is left to the caller. Qt's parent ownership deletes them with their parent.
 */
#include "zus_tax/FormWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolButton>

#include "widgets/PictureButton.h"
#include "widgets/ScreenRegistry.h"

QLineEdit* pole(QWidget* rodzic, const char* nazwa, int maks, int szerokosc) {
  auto* e = new QLineEdit(rodzic);
  e->setObjectName(QLatin1String(nazwa));
  e->setMaxLength(maks);
  // The default width of 0 leaves the sizing to the layout.
  if (szerokosc > 0) e->setFixedWidth(szerokosc);
  return e;
}

QLineEdit* ukryte(QWidget* rodzic, const char* nazwa, int maks) {
  QLineEdit* e = pole(rodzic, nazwa, maks);
  e->hide();
  return e;
}

QComboBox* lista(QWidget* rodzic, const char* nazwa) {
  auto* c = new QComboBox(rodzic);
  c->setObjectName(QLatin1String(nazwa));
  c->setEditable(false);
  return c;
}

QLabel* etykieta(const QString& tekst, QWidget* dla) {
  // The label goes under the field's own parent, so the field must have its parent before this
  // call.
  auto* l = new QLabel(tekst, dla->parentWidget());
  l->setBuddy(dla);
  return l;
}

void pokaz_w_lewym_rogu(QWidget* ekran) {
  // Size and position belong to the frame around the screen, so nothing is adjusted when no frame
  // comes back.
  if (QMdiSubWindow* ramka = ekrany::pokaz_w_oknie(ekran)) {
    ramka->resize(ramka->minimumSizeHint());
    ramka->move(0, 0);
  }
}

FormWidgets utworz_kontrolki_dokumentu(QWidget* e, const QString& iDrukuj, int szerokoscDaty) {
  const auto znacznik = [e](const QString& tekst, const char* nazwa) {
    auto* c = new QCheckBox(tekst, e);
    c->setObjectName(QLatin1String(nazwa));
    return c;
  };
  const auto opcja = [e](const QString& tekst, const char* nazwa) {
    auto* o = new QRadioButton(tekst, e);
    o->setObjectName(QLatin1String(nazwa));
    return o;
  };
  // The struct's pointers have no initial values, so a field added to it must also be assigned
  // here before the return.
  FormWidgets k;
  k.printDateBox = znacznik(QStringLiteral("Data"), "Check4");
  k.dateBox = pole(e, "Text8", 32767, szerokoscDaty);
  // The date is chosen with the calendar, as on the bank transfer screen: a
  // typed text that is no date cannot be stored.
  k.dateBox->setReadOnly(true);
  k.calendarButton =
      przycisk_obrazkowy("Command2", QStringLiteral("kalendarz"), QStringLiteral("Wybierz datę"), 26, e);
  k.transferOption = opcja(QStringLiteral("Przelew"), "Option1");
  k.depositOption = opcja(QStringLiteral("Wpłata"), "Option2");
  // The group makes the two modes exclude each other without involving other radio buttons under
  // the same parent.
  auto* tryb = new QButtonGroup(e);
  tryb->addButton(k.transferOption);
  tryb->addButton(k.depositOption);
  k.boxedPrintBox = znacznik(QStringLiteral("W kratkach"), "Check1");
  k.workingCopyBox = znacznik(QStringLiteral("Do Bufora"), "Check2");
  k.alsoPrintBox = znacznik(iDrukuj, "Check3");
  k.cyclicButton =
      przycisk_obrazkowy("Command8", QStringLiteral("cykl"), QStringLiteral("Dodaj do Cyklicznych"), 36, e);
  k.calculatorButton =
      przycisk_obrazkowy("Command7", QStringLiteral("kalkulator"), QStringLiteral("Kalkulator"), 36, e);
  k.printButton = przycisk_obrazkowy("Command3", QStringLiteral("drukuj"), QStringLiteral("Drukuj"), 44, e);
  return k;
}
