/*
 * Offers a choice between all and one chosen own account, and lets the account frame be used only
 * while the second is on. A change of choice runs ustaw_dostepnosc, which switches the text boxes
 * and the pick button together. The number from id() does not depend on the choice, so a caller
 * has to ask wybrany() as well.
 */
#include "register/ReportFilterFrame.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "register/OwnAccountFrame.h"

namespace {

// The background of a box that cannot be used: the inactive border colour.
const QColor kNieaktywne(212, 208, 200);

}  // namespace

ReportFilterFrame::ReportFilterFrame(const QString& tytul, const QString& wszystkie, const QString& wybrany,
                                     OwnAccountFrame* ramka, QWidget* rodzic)
    : QGroupBox(tytul, rodzic), Ramka(ramka) {
  Wszystkie = new QRadioButton(wszystkie, this);
  Wszystkie->setObjectName(QStringLiteral("Wszystkie"));
  Wybrany = new QRadioButton(wybrany, this);
  Wybrany->setObjectName(QStringLiteral("Wybrany"));
  // The frame is created outside; from here on this box is its parent and deletes it.
  Ramka->setParent(this);
  Ramka->setFlat(true);
  for (QLineEdit* pole :
       {Ramka->nameBoxes[0], Ramka->nameBoxes[1], Ramka->accountBoxes[0], Ramka->accountBoxes[1], Ramka->accountBoxes[2]}) {
    QPalette p = pole->palette();
    // Only the disabled colour group changes, so usable boxes keep their usual look.
    p.setColor(QPalette::Disabled, QPalette::Base, kNieaktywne);
    pole->setPalette(p);
  }

  auto* wybor = new QHBoxLayout;
  wybor->addWidget(Wszystkie);
  wybor->addWidget(Wybrany);
  wybor->addStretch(1);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 2, 6, 4);
  uklad->setSpacing(0);
  uklad->addLayout(wybor);
  uklad->addWidget(Ramka);

  // One button is enough: the two exclude each other, so each change of choice toggles Wybrany.
  connect(Wybrany, &QRadioButton::toggled, this, &ReportFilterFrame::ustaw_dostepnosc);
  Wszystkie->setChecked(true);
  // Needed because checking Wszystkie does not toggle Wybrany, which was off from the start.
  ustaw_dostepnosc();
}

bool ReportFilterFrame::wybrany() const { return Wybrany->isChecked(); }

std::optional<qint32> ReportFilterFrame::id() const {
  bool ok = false;
  const qint32 id = Ramka->idBox->text().trimmed().toInt(&ok);
  // Empty or non-numeric text gives no number; " 12 " gives 12.
  return ok ? std::optional<qint32>(id) : std::nullopt;
}

void ReportFilterFrame::ustaw_dostepnosc() {
  const bool dostepne = wybrany();
  for (QLineEdit* pole :
       {Ramka->nameBoxes[0], Ramka->nameBoxes[1], Ramka->accountBoxes[0], Ramka->accountBoxes[1], Ramka->accountBoxes[2]}) {
    pole->setEnabled(dostepne);
  }
  Ramka->pickButton->setEnabled(dostepne);
}
