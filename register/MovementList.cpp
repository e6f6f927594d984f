#include "register/MovementList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "widgets/RowListView.h"
#include "widgets/Twips.h"

namespace {

const QString kZero = QStringLiteral("0,00");

QLineEdit* pole_sumy(bool ciemnoczerwone, QWidget* rodzic) {
  auto* p = new QLineEdit(kZero, rodzic);
  p->setReadOnly(true);
  p->setFrame(false);
  p->setAlignment(Qt::AlignRight);
  p->setFocusPolicy(Qt::NoFocus);
  QFont f = p->font();
  f.setItalic(true);
  p->setFont(f);
  QPalette paleta = p->palette();
  paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
  if (ciemnoczerwone) paleta.setColor(QPalette::Text, QColor(128, 0, 0));
  p->setPalette(paleta);
  p->setFixedWidth(p->fontMetrics().horizontalAdvance(QStringLiteral("0000000000,00")) + 8);
  return p;
}

}  // namespace

MovementList::MovementList(bool zRodzajem, const int (&szerokosci)[4], QWidget* rodzic)
    : QWidget(rodzic), model_(new MovementListModel(zRodzajem, this)) {
  rowList = new RowListView(this);
  rowList->setObjectName(QStringLiteral("LvwDB"));
  rowList->setModel(model_);
  rowList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rowList->setSelectionMode(QAbstractItemView::SingleSelection);
  rowList->header()->setStretchLastSection(false);
  for (int k = 0; k < 4; ++k) rowList->setColumnWidth(k, twipy(szerokosci[k]));
  // The date column also holds the check box: wide enough for both.
  const int data = rowList->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) +
                   rowList->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 24;
  rowList->setColumnWidth(kData, qMax(twipy(szerokosci[kData]), data));
  for (int k = 4; k < model_->columnCount(); ++k) rowList->setColumnHidden(k, true);

  Wszystkie = pole_sumy(false, this);
  Wszystkie->setObjectName(QStringLiteral("Wszystkie"));
  Zaznaczone = pole_sumy(true, this);
  Zaznaczone->setObjectName(QStringLiteral("Zaznaczone"));

  wierszSum = new QHBoxLayout;
  wierszSum->addWidget(new QLabel(QStringLiteral("Wszystkie"), this));
  wierszSum->addWidget(Wszystkie);
  wierszSum->addSpacing(8);
  wierszSum->addWidget(new QLabel(QStringLiteral("Zaznaczone"), this));
  wierszSum->addWidget(Zaznaczone);
  wierszSum->addStretch(1);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(3);
  uklad->addWidget(rowList, 1);
  uklad->addLayout(wierszSum);

  // Ticking or unticking a row (mouse or space bar) shows the new sum.
  connect(model_, &MovementListModel::zaznaczenie_zmienione, this, &MovementList::przelicz_zaznaczone);
}

void MovementList::wypelnij(const std::vector<Movement>& operacje) {
  model_->ustaw(operacje);
  rowList->clearSelection();
  rowList->setCurrentIndex({});
  Wszystkie->setText(model_->suma().toText());
  // Every row comes ticked: the ticked sum is the whole sum.
  Zaznaczone->setText(Wszystkie->text());
  Q_EMIT zaznaczone_zmienione();
}

void MovementList::wyczysc() { wypelnij({}); }

std::optional<int> MovementList::wybrany() const {
  const QModelIndex i = rowList->currentIndex();
  if (!i.isValid() || !rowList->selectionModel()->isRowSelected(i.row())) return std::nullopt;
  return i.row();
}

void MovementList::przelicz_zaznaczone() {
  Zaznaczone->setText(model_->suma_zaznaczonych().toText());
  Q_EMIT zaznaczone_zmienione();
}
