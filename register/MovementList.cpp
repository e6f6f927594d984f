#include "register/MovementList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/TextUtils.h"
#include "core/Twips.h"
#include "register/StatementSums.h"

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
    : QWidget(rodzic), zRodzajem_(zRodzajem) {
  LvwDB = new QTreeWidget(this);
  LvwDB->setObjectName(QStringLiteral("LvwDB"));
  LvwDB->setRootIsDecorated(false);
  LvwDB->setAllColumnsShowFocus(true);
  LvwDB->setUniformRowHeights(true);
  LvwDB->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList naglowki{QStringLiteral("Data"), QStringLiteral("Kwota"), QStringLiteral("Kontrahent"),
                       QStringLiteral("Tytułem")};
  if (zRodzajem_) naglowki << QStringLiteral("pzs");
  naglowki << QStringLiteral("Nr ID");
  LvwDB->setHeaderLabels(naglowki);
  LvwDB->header()->setStretchLastSection(false);
  for (int k = 0; k < 4; ++k) LvwDB->setColumnWidth(k, twipy(szerokosci[k]));
  // The date column also holds the check box: wide enough for both.
  const int data = LvwDB->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) +
                   LvwDB->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 24;
  LvwDB->setColumnWidth(kData, qMax(twipy(szerokosci[kData]), data));
  for (int k = 4; k < naglowki.size(); ++k) LvwDB->setColumnHidden(k, true);
  LvwDB->headerItem()->setTextAlignment(kKwota, Qt::AlignRight | Qt::AlignVCenter);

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

  // Ticking or unticking a row (mouse or space bar) sums again.
  connect(LvwDB, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int kolumna) {
    if (kolumna == kData) przelicz_zaznaczone();
  });
}

void ListaOperacji::wypelnij(const std::vector<Operacja>& operacje) {
  {
    const QSignalBlocker cisza(LvwDB);
    LvwDB->clear();
    QList<QTreeWidgetItem*> wiersze;
    wiersze.reserve(static_cast<qsizetype>(operacje.size()));
    QStringList kwoty;
    for (const Operacja& o : operacje) {
      QStringList teksty{data_krotka(o.data), o.kwota, o.kontrahent, o.tytulem};
      if (zRodzajem_) teksty << QString::number(o.pzs);
      teksty << o.nr_id;
      auto* w = new QTreeWidgetItem(teksty);
      w->setFlags(w->flags() | Qt::ItemIsUserCheckable);
      w->setCheckState(kData, Qt::Checked);
      w->setTextAlignment(kKwota, Qt::AlignRight | Qt::AlignVCenter);
      w->setData(kData, Qt::UserRole, o.data);
      wiersze << w;
      kwoty << o.kwota;
    }
    LvwDB->addTopLevelItems(wiersze);
    LvwDB->clearSelection();
    LvwDB->setCurrentItem(nullptr);
    Wszystkie->setText(suma_kwot(kwoty));
    // Every row comes ticked: the ticked sum is the whole sum.
    Zaznaczone->setText(Wszystkie->text());
  }
  Q_EMIT zaznaczone_zmienione();
}

void ListaOperacji::wyczysc() { wypelnij({}); }

Operacja ListaOperacji::operacja(const QTreeWidgetItem* w) const {
  Operacja o;
  o.data = w->data(kData, Qt::UserRole).toDate();
  o.kwota = w->text(kKwota);
  o.kontrahent = w->text(kKontrahent);
  o.tytulem = w->text(kTytulem);
  if (zRodzajem_) o.pzs = static_cast<qint16>(w->text(4).toInt());
  o.nr_id = w->text(kolumnaNrId());
  return o;
}

std::vector<Operacja> ListaOperacji::zaznaczone() const {
  std::vector<Operacja> wynik;
  for (int i = 0; i < LvwDB->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* w = LvwDB->topLevelItem(i);
    if (w->checkState(kData) == Qt::Checked) wynik.push_back(operacja(w));
  }
  return wynik;
}

int ListaOperacji::liczba_zaznaczonych() const {
  int n = 0;
  for (int i = 0; i < LvwDB->topLevelItemCount(); ++i) {
    if (LvwDB->topLevelItem(i)->checkState(kData) == Qt::Checked) ++n;
  }
  return n;
}

const QTreeWidgetItem* ListaOperacji::wybrany() const {
  QTreeWidgetItem* w = LvwDB->currentItem();
  return w && w->isSelected() ? w : nullptr;
}

void ListaOperacji::przelicz_zaznaczone() {
  QStringList kwoty;
  for (int i = 0; i < LvwDB->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* w = LvwDB->topLevelItem(i);
    if (w->checkState(kData) == Qt::Checked) kwoty << w->text(kKwota);
  }
  Zaznaczone->setText(suma_kwot(kwoty));
  Q_EMIT zaznaczone_zmienione();
}
