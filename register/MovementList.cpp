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

ListaOperacji::ListaOperacji(bool zRodzajem, const int (&szerokosci)[4], QWidget* rodzic)
    : QWidget(rodzic), model_(new ModelOperacji(zRodzajem, this)) {
  LvwDB = new WidokListy(this);
  LvwDB->setObjectName(QStringLiteral("LvwDB"));
  LvwDB->setModel(model_);
  LvwDB->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LvwDB->setSelectionMode(QAbstractItemView::SingleSelection);
  LvwDB->header()->setStretchLastSection(false);
  for (int k = 0; k < 4; ++k) LvwDB->setColumnWidth(k, twipy(szerokosci[k]));
  // The date column also holds the check box: wide enough for both.
  const int data = LvwDB->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) +
                   LvwDB->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 24;
  LvwDB->setColumnWidth(kData, qMax(twipy(szerokosci[kData]), data));
  for (int k = 4; k < model_->columnCount(); ++k) LvwDB->setColumnHidden(k, true);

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
  uklad->addWidget(LvwDB, 1);
  uklad->addLayout(wierszSum);

  // Ticking or unticking a row (mouse or space bar) shows the new sum.
  connect(model_, &ModelOperacji::zaznaczenie_zmienione, this, &ListaOperacji::przelicz_zaznaczone);
}

void ListaOperacji::wypelnij(const std::vector<Operacja>& operacje) {
  model_->ustaw(operacje);
  LvwDB->clearSelection();
  LvwDB->setCurrentIndex({});
  Wszystkie->setText(model_->suma().toText());
  // Every row comes ticked: the ticked sum is the whole sum.
  Zaznaczone->setText(Wszystkie->text());
  Q_EMIT zaznaczone_zmienione();
}

void ListaOperacji::wyczysc() { wypelnij({}); }

std::optional<int> ListaOperacji::wybrany() const {
  const QModelIndex i = LvwDB->currentIndex();
  if (!i.isValid() || !LvwDB->selectionModel()->isRowSelected(i.row())) return std::nullopt;
  return i.row();
}

void ListaOperacji::przelicz_zaznaczone() {
  Zaznaczone->setText(model_->suma_zaznaczonych().toText());
  Q_EMIT zaznaczone_zmienione();
}
