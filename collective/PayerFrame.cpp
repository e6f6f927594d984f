#include "collective/PayerFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/TextUtils.h"
#include "core/ToolbarIcons.h"

namespace {

// A box that limits typing to `limit` characters; a longer text put in by
// the program is shown whole.
QLineEdit* pole(const char* nazwa, int limit, QWidget* rodzic) {
  auto* e = new QLineEdit(rodzic);
  e->setObjectName(QLatin1String(nazwa));
  e->setMaxLength(limit);
  e->setProperty("limit", limit);
  QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& t) {
    const int limit = e->property("limit").toInt();
    if (e->maxLength() > limit && t.size() <= limit) e->setMaxLength(limit);
  });
  return e;
}

void wstaw(QLineEdit* e, const QString& tekst) {
  if (tekst.size() > e->maxLength()) e->setMaxLength(static_cast<int>(tekst.size()));
  e->setText(tekst);
  e->setCursorPosition(0);
}

}  // namespace

QString linia_adresu_platnika(const DaneKontrahenta& f) {
  QString linia = f.miejscowosc + QLatin1Char(' ') + f.ulica + QLatin1Char(' ') + f.numerdomu;
  if (!f.numermieszk.isEmpty()) linia += QLatin1Char('/') + f.numermieszk;
  return linia;
}

DaneKontrahenta platnik_z_domyslnej_firmy(const DaneKontrahenta& d) {
  DaneKontrahenta p;
  p.id1 = d.id1;
  p.nazwa = d.nazwa;
  przytnij(p.nazwa, 100);
  p.ulica = d.ulica;
  p.lk = d.lk;
  p.nr_banku = d.nr_banku;
  p.numerdomu = d.numerdomu;
  p.numermieszk = d.numermieszk;
  p.rachunek = d.rachunek;
  p.miejscowosc = d.miejscowosc;
  p.regon = d.regon;
  p.pesel = d.pesel;
  p.nip = d.nip;
  p.kod = d.kod;
  return p;
}

RamkaPlatnika::RamkaPlatnika(QWidget* parent) : QGroupBox(QStringLiteral("Płatnik"), parent) {
  Text2 = {pole("Text2_0", 27, this), pole("Text2_1", 27, this)};
  Text6 = {pole("Text6_0", 2, this), pole("Text6_1", 8, this), pole("Text6_2", 50, this)};
  const QFontMetrics miara = fontMetrics();
  Text6[0]->setFixedWidth(miara.horizontalAdvance(QStringLiteral("000")) + 12);
  Text6[1]->setFixedWidth(miara.horizontalAdvance(QStringLiteral("000000000")) + 12);
  Text6[2]->setMinimumWidth(miara.horizontalAdvance(QStringLiteral("00000000000000000")) + 12);
  for (QLineEdit* e : Text2) e->setMinimumWidth(miara.averageCharWidth() * 36);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->hide();
  Command1 = new QToolButton(this);
  Command1->setObjectName(QStringLiteral("Command1_1"));
  Command1->setIcon(ikona_paska(QStringLiteral("my")));
  Command1->setIconSize(QSize(24, 24));
  Command1->setToolTip(QStringLiteral("Nasze firmy"));

  auto* siatka = new QGridLayout(this);
  siatka->setHorizontalSpacing(4);
  siatka->setVerticalSpacing(3);
  const auto etykieta = [this](const QString& tekst, QWidget* pole) {
    auto* l = new QLabel(tekst, this);
    l->setBuddy(pole);
    return l;
  };
  siatka->addWidget(etykieta(QStringLiteral("Nazwa"), Text2[0]), 0, 0);
  siatka->addWidget(Text2[0], 0, 1, 1, 5);
  siatka->addWidget(etykieta(QStringLiteral("Nazwa cd."), Text2[1]), 1, 0);
  siatka->addWidget(Text2[1], 1, 1, 1, 5);
  siatka->addWidget(etykieta(QStringLiteral("L.k."), Text6[0]), 2, 0);
  siatka->addWidget(Text6[0], 2, 1);
  siatka->addWidget(etykieta(QStringLiteral("Bank"), Text6[1]), 2, 2);
  siatka->addWidget(Text6[1], 2, 3);
  siatka->addWidget(etykieta(QStringLiteral("Rachunek"), Text6[2]), 2, 4);
  siatka->addWidget(Text6[2], 2, 5);
  siatka->addWidget(Command1, 0, 6, 2, 1, Qt::AlignTop);
  siatka->setColumnStretch(5, 1);
}

void RamkaPlatnika::pokaz(const DaneKontrahenta& f) {
  wstaw(Text2[0], f.nazwa);
  wstaw(Text2[1], linia_adresu_platnika(f));
  wstaw(Text6[0], f.lk);
  wstaw(Text6[1], f.nr_banku);
  wstaw(Text6[2], f.rachunek);
  Text1->setText(QString::number(f.id1));
}
