/*
 * Keeps a label in step with the boxes beside it: a stored function works out the description, and
 * odswiez turns it into text, colour and hint on each signal from a watched box or list. The
 * factory functions also call odswiez once themselves, since connecting a signal shows nothing for
 * text already in the box.
 */
#include "widgets/NumberStatusLabel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

NumberStatusLabel::NumberStatusLabel(std::function<NumberDescription()> opis, QWidget* rodzic)
    : QLabel(rodzic), opis_(std::move(opis)) {
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * 0.85);
  setFont(f);
  setTextFormat(Qt::PlainText);
}

NumberStatusLabel* NumberStatusLabel::dla_konta(QLineEdit* lk, QLineEdit* bank, QLineEdit* rachunek,
                                                QWidget* rodzic) {
  // The label may outlive its boxes, so the function holds guarded pointers, which turn null when
  // a box is deleted; one missing box is enough to give the empty description.
  const QPointer<QLineEdit> p[3] = {lk, bank, rachunek};
  auto* l = new NumberStatusLabel(
      [p] {
        if (!p[0] || !p[1] || !p[2]) return NumberDescription{};
        return opis_konta(AccountParts{p[0]->text(), p[1]->text(), p[2]->text()});
      },
      rodzic);
  for (QLineEdit* pole : {lk, bank, rachunek}) l->obserwuj(pole);
  l->odswiez();
  return l;
}

NumberStatusLabel* NumberStatusLabel::dla_identyfikatora(QLineEdit* pole, NumberError (*sprawdz)(QStringView),
                                                         QWidget* rodzic) {
  const QPointer<QLineEdit> p = pole;
  auto* l = new NumberStatusLabel(
      [p, sprawdz] { return p ? opis_numeru(sprawdz(p->text())) : NumberDescription{}; }, rodzic);
  l->obserwuj(pole);
  l->odswiez();
  return l;
}

// No box is watched yet: the caller adds them with obserwuj, and whatever the function captures
// must stay usable for as long as the label refreshes.
NumberStatusLabel* NumberStatusLabel::dla_opisu(std::function<NumberDescription()> opis, QWidget* rodzic) {
  auto* l = new NumberStatusLabel(std::move(opis), rodzic);
  l->odswiez();
  return l;
}

void NumberStatusLabel::obserwuj(QLineEdit* pole) {
  connect(pole, &QLineEdit::textChanged, this, &NumberStatusLabel::odswiez);
}

void NumberStatusLabel::obserwuj(QComboBox* lista) {
  connect(lista, &QComboBox::currentIndexChanged, this, &NumberStatusLabel::odswiez);
}

void NumberStatusLabel::odswiez() {
  const NumberDescription o = opis_();
  blad_ = o.blad;
  setStyleSheet(o.blad ? QStringLiteral("color: #c00000;") : QStringLiteral("color: #206020;"));
  setText(o.tekst);
  setToolTip(o.blad ? QStringLiteral("Błędny numer: %1").arg(o.tekst) : o.tekst);
}
