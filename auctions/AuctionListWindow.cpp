#include "auctions/AuctionListWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "auctions/AuctionCardWindow.h"
#include "auctions/AuctionDialogParts.h"
#include "auctions/AuctionHandOver.h"
#include "auctions/Registration.h"
#include "domain/AppError.h"
#include "auctions/AuctionState.h"
#include "widgets/Messages.h"
#include "widgets/ScreenRegistry.h"

namespace {

enum Column { kId = 0, kTytul, kNr, kKwota, kNick };

// The picture of the window: an auctioneer's gavel over its block.
QPixmap obrazek_aukcji() {
  QPixmap obraz(48, 48);
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen kontur(QColor(70, 45, 25), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(kontur);
  p.setBrush(QColor(150, 95, 45));
  p.drawRoundedRect(QRectF(6, 36, 36, 7), 2, 2);
  p.translate(24, 20);
  p.rotate(-40);
  p.setBrush(QColor(190, 130, 65));
  p.drawRoundedRect(QRectF(-2, -3, 26, 6), 2, 2);
  p.setBrush(QColor(165, 105, 50));
  p.drawRoundedRect(QRectF(-9, -11, 14, 22), 3, 3);
  p.setPen(QPen(QColor(230, 190, 90), 2));
  p.drawLine(QPointF(-9, -6), QPointF(5, -6));
  p.drawLine(QPointF(-9, 6), QPointF(5, 6));
  return obraz;
}

QTreeWidgetItem* wiersz_listy(const AuctionRow& w) {
  auto* item = new QTreeWidgetItem({QString::number(w.aukcje_id), w.tytul, w.nr, w.kwota, w.nick});
  item->setTextAlignment(kKwota, Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// A failed store: the error number, a blank and the description.
void pokaz_blad_zapisu(const AppError& e) {
  messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                  Messages::Icon::Critical);
}

}  // namespace

AuctionListWindow::AuctionListWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDaneAukcji"));
  setWindowTitle(QStringLiteral("Dane Aukcji"));
  ustaw_czcionke_aukcji(this);

  auto* obrazek = new QLabel(this);
  obrazek->setPixmap(obrazek_aukcji());

  szukaj_ = new QLineEdit(this);
  szukaj_->setObjectName(QStringLiteral("txtSzukaj"));
  szukaj_->setToolTip(QStringLiteral("Początek tytułu aukcji"));
  szukaj_->setClearButtonEnabled(true);
  auto* etykieta = new QLabel(QStringLiteral("Szukaj:"), this);
  etykieta->setBuddy(szukaj_);

  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("lvwAukcje"));
  lista_->setRootIsDecorated(false);
  lista_->setAllColumnsShowFocus(true);
  lista_->setUniformRowHeights(true);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setSortingEnabled(false);
  lista_->setHeaderLabels({QString(), QStringLiteral("Tytuł aukcji"), QStringLiteral("Nr Aukcji"),
                           QStringLiteral("Kwota"), QStringLiteral("Nick")});
  lista_->setColumnHidden(kId, true);
  lista_->setColumnWidth(kTytul, piksele(4000));
  lista_->setColumnWidth(kNr, piksele(2000));
  lista_->setColumnWidth(kKwota, piksele(1000));
  lista_->setColumnWidth(kNick, piksele(2000));
  lista_->headerItem()->setTextAlignment(kKwota, Qt::AlignRight | Qt::AlignVCenter);

  auto* dodaj = przycisk_aukcji(QStringLiteral("Dodaj"), QStringLiteral("btnDodaj"), this);
  auto* edytuj = przycisk_aukcji(QStringLiteral("Edytuj"), QStringLiteral("btnEdytuj"), this);
  auto* usun = przycisk_aukcji(QStringLiteral("Usuń"), QStringLiteral("btnUsun"), this);
  auto* wyjscie = przycisk_aukcji(QStringLiteral("Wyjście "), QStringLiteral("btnWyjscie"), this);
  auto* uzyj = przycisk_aukcji(QStringLiteral("Użyj"), QStringLiteral("btnUzyj"), this);
  uzyj->setToolTip(QStringLiteral("Ctrl+Enter"));

  for (QPushButton* b : {dodaj, edytuj, usun, wyjscie, uzyj}) b->setMinimumWidth(100);
  auto* przyciski = new QVBoxLayout;
  przyciski->addWidget(dodaj);
  przyciski->addWidget(edytuj);
  przyciski->addWidget(usun);
  przyciski->addSpacing(12);
  przyciski->addWidget(wyjscie);
  przyciski->addStretch();
  przyciski->addWidget(uzyj);

  auto* wyszukiwanie = new QHBoxLayout;
  wyszukiwanie->addWidget(etykieta);
  wyszukiwanie->addWidget(szukaj_, 1);

  auto* pasek = new QStatusBar(this);
  pasek->setSizeGripEnabled(false);
  pasek->showMessage(QStringLiteral("Dane Aukcji"));

  auto* siatka = new QGridLayout;
  siatka->addWidget(obrazek, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  siatka->addLayout(wyszukiwanie, 0, 1);
  siatka->addWidget(lista_, 1, 0, 1, 2);
  siatka->addLayout(przyciski, 1, 2);
  siatka->setColumnStretch(1, 1);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 6, 0, 0);
  auto* tresc = new QWidget(this);
  tresc->setLayout(siatka);
  uklad->addWidget(tresc, 1);
  uklad->addWidget(pasek);

  resize(piksele(11925) - 8, piksele(5595) - 30);

  connect(szukaj_, &QLineEdit::textChanged, this, [this](const QString& t) { wypelnij_liste(t.trimmed()); });
  connect(lista_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) ustaw_wybrany(item->text(kId));
  });
  connect(dodaj, &QPushButton::clicked, this, &AuctionListWindow::dodaj);
  connect(edytuj, &QPushButton::clicked, this, &AuctionListWindow::edytuj);
  connect(usun, &QPushButton::clicked, this, &AuctionListWindow::usun);
  connect(wyjscie, &QPushButton::clicked, this, &AuctionListWindow::close);
  connect(uzyj, &QPushButton::clicked, this, &AuctionListWindow::uzyj);
  for (const QKeySequence& klawisz :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    connect(new QShortcut(klawisz, this), &QShortcut::activated, this, &AuctionListWindow::uzyj);
  }

  wypelnij_liste();
}

void AuctionListWindow::otworz() {
  static QPointer<AuctionListWindow> otwarte;
  if (otwarte) {
    otwarte->raise();
    otwarte->activateWindow();
    return;
  }
  QWidget* glowne = ekrany::obszar() ? ekrany::obszar()->window() : nullptr;
  otwarte = new AuctionListWindow(glowne);
  otwarte->setAttribute(Qt::WA_DeleteOnClose);
  otwarte->setWindowModality(Qt::ApplicationModal);
  otwarte->show();
}

void AuctionListWindow::wypelnij_liste(const QString& poczatek_tytulu) {
  QList<AuctionRow> wiersze;
  try {
    wiersze = AuctionRecord::lista(poczatek_tytulu);
  } catch (const AppError&) {
    // An unreadable table lists nothing.
  }
  lista_->setUpdatesEnabled(false);
  {
    const QSignalBlocker cisza(lista_);
    lista_->clear();
    for (const AuctionRow& w : wiersze) lista_->addTopLevelItem(wiersz_listy(w));
  }
  if (lista_->topLevelItemCount() == 0) {
    ustaw_wybrany(QString());
  } else {
    lista_->setCurrentItem(lista_->topLevelItem(0));
  }
  lista_->setUpdatesEnabled(true);
}

void AuctionListWindow::ustaw_wybrany(const QString& id) {
  wybrany_id_ = id;
  wybrany_.reset();
  if (id.isEmpty()) return;
  try {
    wybrany_ = AuctionRecord().edytuj_wybrany(id.toInt());
  } catch (const AppError&) {
    // Nothing is loaded; "Użyj" then hands nothing over.
  }
}

void AuctionListWindow::pokaz_wszystkie() {
  const QSignalBlocker cisza(szukaj_);
  szukaj_->clear();
  wypelnij_liste();
}

void AuctionListWindow::wybierz_wiersz(const QString& id) {
  for (int i = 0; i < lista_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = lista_->topLevelItem(i);
    if (item->text(kId) != id) continue;
    lista_->setCurrentItem(item);
    lista_->scrollToItem(item);
    return;
  }
}

void AuctionListWindow::dodaj() {
  AuctionRecord nowa;
  nowa.init_data();
  auto* karta = new AuctionCardWindow(this);
  karta->setAttribute(Qt::WA_DeleteOnClose);
  karta->setWindowModality(Qt::ApplicationModal);
  karta->set_item_aukcja(nowa);
  karta->dsp_data();
  connect(karta, &QDialog::finished, this, [this, karta] {
    if (karta->modalResult != 1) return;
    AuctionRecord aukcja;
    karta->itemAukcja.copy1(aukcja);
    try {
      aukcja.zapisz_nowa_aukcja();
    } catch (const AppError& e) {
      pokaz_blad_zapisu(e);
      return;
    }
    pokaz_wszystkie();
    wybierz_wiersz(QString::number(aukcja.Aukcje_id));
  });
  karta->show();
}

void AuctionListWindow::edytuj() {
  if (wybrany_id_.isEmpty()) return;
  const qint32 id = wybrany_id_.toInt();
  // A fresh record, so that no value of another auction shows through the
  // columns this one leaves empty.
  AuctionRecord aukcja;
  try {
    if (!aukcja.edytuj_wybrany(id)) return;
  } catch (const AppError&) {
    return;
  }
  auto* karta = new AuctionCardWindow(this);
  karta->setAttribute(Qt::WA_DeleteOnClose);
  karta->setWindowModality(Qt::ApplicationModal);
  karta->set_item_aukcja(aukcja);
  karta->dsp_data();
  connect(karta, &QDialog::finished, this, [this, karta, aukcja]() mutable {
    if (karta->modalResult != 1) return;
    karta->itemAukcja.copy1(aukcja);
    try {
      aukcja.zapisz_po_edycji_aukcje(aukcja.Aukcje_id);
    } catch (const AppError& e) {
      pokaz_blad_zapisu(e);
      return;
    }
    if (QTreeWidgetItem* item = lista_->currentItem();
        item && item->text(kId) == QString::number(aukcja.Aukcje_id)) {
      item->setText(kTytul, aukcja.Aukcje_tytul);
      item->setText(kNr, aukcja.Aukcje_nr);
      item->setText(kKwota, aukcja.Aukcje_kwota.toText());
      item->setText(kNick, aukcja.Aukcje_nick);
      ustaw_wybrany(item->text(kId));
    }
  });
  karta->show();
}

void AuctionListWindow::usun() {
  if (wybrany_id_.isEmpty()) return;
  try {
    AuctionRecord::usun(wybrany_id_.toInt());
  } catch (const AppError&) {
    // The list shown afterwards tells whether the auction is gone.
  }
  pokaz_wszystkie();
}

void AuctionListWindow::uzyj() {
  if (!wybrany_) return;
  modalResult = 1;
  przekaz_aukcje(*wybrany_, stan_aukcji().wybrana_aukcja);
  accept();
  ekrany::otworz(kAukcjaDoPrzelewu);
}
