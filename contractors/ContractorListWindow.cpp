/*
 * Runs the contractor window: a paged list, a tabbed card of the shown row and a bar of actions. A
 * filter, sort or search builds a ContractorListFilter for polaczenie_lst, which refills the model
 * and selects the first row; the selection leads through pokaz_biezacy and ustaw_pokazany_id to
 * loading rekord_ and filling the boxes. Saving goes the other way, from the boxes to rekord_, the
 * table and then the list. stan_rekordu_ guards the flow: editing, deleting, using a row and
 * closing start only from browsing. otworz creates the window and, for a modal caller, waits for
 * the row taken in uzyj.
 */
#include "contractors/ContractorListWindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "contractors/ContractorListModel.h"
#include "domain/AccountRules.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "domain/BankList.h"
#include "widgets/Messages.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "domain/TaxIdentifiers.h"
#include "widgets/WrongNumberQuestion.h"
#include "domain/ZusNrs.h"
#include "widgets/AccountWizard.h"

namespace {

using K = ContractorRecord;

// Twips to pixels at the screen's 96 dots per inch.
constexpr int piksele(int twipy) { return twipy / 15; }

const QString kBlad = QStringLiteral("Błąd");

QLabel* etykieta(const QString& tekst, QWidget* pole) {
  auto* l = new QLabel(tekst);
  l->setBuddy(pole);
  return l;
}

// Adding and editing lock everything that would show another row.
void zablokuj(std::initializer_list<QWidget*> widgety) {
  for (QWidget* w : widgety) w->setEnabled(false);
}

// The id is what idClicked, checkedId and button(id) work with. For the groups cast back to an
// enum, wybierz_ and kolumnaSzukania_, it has to equal the enum's value.
QRadioButton* opcja(const QString& tekst, const QString& nazwa, QButtonGroup* grupa, int id) {
  auto* b = new QRadioButton(tekst);
  b->setObjectName(nazwa);
  grupa->addButton(b, id);
  return b;
}

}  // namespace

// tabela_ is set in the initializer list because zbuduj already depends on it: the NRS box is made
// only for own companies. After that the order matters: the widgets must exist before they are
// sized and put into the browsing state, and the first listing comes last because it selects a row
// and fills the card.
ContractorListWindow::ContractorListWindow(ContractorPurpose purpose, QWidget* parent)
    : QWidget(parent, Qt::Window), purpose_(purpose), tabela_(K::tabela(table_of(purpose))) {
  setObjectName(QStringLiteral("frmPracownikDaneLst"));
  ladowanie_ = true;
  modalResult_ = -1;

  zbuduj();
  umiesc();

  ContractorListFilter poczatek;
  // Own companies keep the filter's default order, by id. The boxes disabled here stay disabled,
  // since ustaw_przegladanie enables them again only for the contractors' table.
  if (tabela_ == K::kMy) {
    setWindowTitle(QStringLiteral("Nasze Firmy"));
    fraWybierz_->hide();
    fraDomyslna_->show();
    filtrSkrot_->setEnabled(false);
    filtrNazwa_->setEnabled(false);
    fraSzukaj_->setEnabled(false);
    // Own companies are neither tax offices nor employees.
    chkUrzad_->hide();
    chkPracownik_->hide();
  } else {
    setWindowTitle(QStringLiteral("Kontrahenci"));
    fraWybierz_->show();
    fraDomyslna_->hide();
    // The number serves both as button id and as Selection value: 1 is "Urzędy" and TaxOffices, 0
    // is "Wszyscy" and All.
    const int wybor = starts_on_tax_offices(purpose_) ? 1 : 0;
    wybierz_->button(wybor)->setChecked(true);
    poczatek.wybor = ContractorListFilter::Selection(wybor);
    poczatek.porzadek = ContractorListFilter::SortOrder::ShortName;
  }
  ustaw_przegladanie(false);

  ladowanie_ = false;
  // Installed on the application so that the keys work whichever box has the focus; eventFilter
  // then narrows the events to this window.
  qApp->installEventFilter(this);
  polaczenie_lst(poczatek);
}

// Undoes the constructor's installation on the application object, which outlives the window.
ContractorListWindow::~ContractorListWindow() { qApp->removeEventFilter(this); }

// Keeps at most one visible list. A modeless request for the same purpose reuses the open window
// and only replaces its step; any other request closes it and builds a new one. The result carries
// a row only for a modal opening that ended with uzyj; modeless callers get theirs through chosen.
std::optional<Contractor> ContractorListWindow::otworz(ContractorPurpose purpose, bool modalnie,
                                                      ContractorChosen chosen) {
  // The window deletes itself on closing and QPointer then turns null. Between closing and
  // deletion the pointer is still set, which is why visibility is tested as well.
  static QPointer<ContractorListWindow> otwarta;
  if (otwarta && otwarta->isVisible()) {
    if (otwarta->purpose_ == purpose && !modalnie) {
      otwarta->inicjalizuj_forme(std::move(chosen));
      otwarta->raise();
      otwarta->activateWindow();
      return std::nullopt;
    }
    // closeEvent refuses while a row is being added or edited. The new request is then dropped:
    // the old window comes to the front and the new step is not stored.
    if (!otwarta->close()) {
      otwarta->raise();
      otwarta->activateWindow();
      return std::nullopt;
    }
  }
  QWidget* glowne = ekrany::obszar() ? ekrany::obszar()->window() : nullptr;
  auto* okno = new ContractorListWindow(purpose, glowne);
  okno->setAttribute(Qt::WA_DeleteOnClose);
  otwarta = okno;
  okno->inicjalizuj_forme(std::move(chosen));
  if (!modalnie) {
    okno->show();
    return std::nullopt;
  }
  okno->setWindowModality(Qt::ApplicationModal);
  std::optional<Contractor> wynik;
  QEventLoop petla;
  // The row is copied while the closing window still exists, because WA_DeleteOnClose removes it
  // afterwards. Capturing the locals by reference works since exec below keeps this function
  // running, and petla as context ends the connection with the loop.
  connect(okno, &ContractorListWindow::zamknieta, &petla, [okno, &wynik, &petla](int) {
    wynik = okno->handed_over_;
    petla.quit();
  });
  // Covers a window destroyed without a close event, for instance together with its parent;
  // otherwise the loop would not end.
  connect(okno, &QObject::destroyed, &petla, &QEventLoop::quit);
  okno->show();
  petla.exec();
  return wynik;
}

// Sets or replaces the step that receives the row. An empty step, as browse_contractors passes,
// switches "Użyj" off; a modal caller passes a step that does nothing just to have it offered. The
// state of kasuj_ stands for browsing here, because ustaw_pasek enables it in that state alone, so
// reopening the list during an edit does not enable "Użyj".
void ContractorListWindow::inicjalizuj_forme(ContractorChosen chosen) {
  chosen_ = std::move(chosen);
  CzyPrzyciskUzyj_ = static_cast<bool>(chosen_);
  // Offered while browsing a row only.
  uzyj_->setEnabled(CzyPrzyciskUzyj_ && kasuj_->isEnabled());
}

// ---------------------------------------------------------------- layout

void ContractorListWindow::zbuduj() {
  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->addWidget(zbuduj_liste(), 1);

  auto* prawa = new QVBoxLayout;
  fraWybierz_ = new QGroupBox(QStringLiteral("Wybierz:"));
  fraWybierz_->setObjectName(QStringLiteral("fraWybierz"));
  wybierz_ = new QButtonGroup(this);
  auto* wybierz = new QHBoxLayout(fraWybierz_);
  wybierz->addWidget(opcja(QStringLiteral("Wszyscy"), QStringLiteral("Option3_0"), wybierz_, 0));
  wybierz->addWidget(opcja(QStringLiteral("Urzędy"), QStringLiteral("Option3_1"), wybierz_, 1));
  wybierz->addWidget(opcja(QStringLiteral("Pracownicy"), QStringLiteral("Option3_2"), wybierz_, 2));
  wybierz->addStretch();
  // idClicked reports clicks, not setChecked, so code may set a button without starting another
  // listing.
  connect(wybierz_, &QButtonGroup::idClicked, this, &ContractorListWindow::showChoice);

  fraDomyslna_ = new QGroupBox;
  fraDomyslna_->setObjectName(QStringLiteral("fraDomyslna"));
  cmdDomyslna_ = new QPushButton(QStringLiteral("Ustaw jako domyślną"));
  cmdDomyslna_->setObjectName(QStringLiteral("cmdDomyslna"));
  cmdDomyslna_->setMinimumWidth(cmdDomyslna_->sizeHint().width() + 12);
  lblDomyslna_ = new QLabel(QStringLiteral("FIRMA DOMYŚLNA"));
  lblDomyslna_->setObjectName(QStringLiteral("lblDomyslna"));
  lblDomyslna_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
  lblDomyslna_->hide();
  auto* domyslna = new QHBoxLayout(fraDomyslna_);
  domyslna->addWidget(cmdDomyslna_);
  domyslna->addWidget(lblDomyslna_);
  domyslna->addStretch();
  connect(cmdDomyslna_, &QPushButton::clicked, this, &ContractorListWindow::ustaw_domyslna);

  prawa->addWidget(fraWybierz_);
  prawa->addWidget(fraDomyslna_);
  prawa->addWidget(zbuduj_karte(), 1);
  uklad->addLayout(prawa);
  zbuduj_pasek(uklad);
}

QWidget* ContractorListWindow::zbuduj_liste() {
  auto* lewa = new QWidget;
  auto* uklad = new QGridLayout(lewa);
  uklad->setContentsMargins(0, 0, 0, 0);

  filtrSkrot_ = new QLineEdit;
  filtrSkrot_->setObjectName(QStringLiteral("filtrSkrot"));
  filtrSkrot_->setFixedWidth(piksele(1000));
  filtrNazwa_ = new QLineEdit;
  filtrNazwa_->setObjectName(QStringLiteral("filtrNazwa"));
  uklad->addWidget(etykieta(QStringLiteral("Skrót"), filtrSkrot_), 0, 0);
  uklad->addWidget(etykieta(QStringLiteral("Nazwa"), filtrNazwa_), 0, 1);
  uklad->addWidget(filtrSkrot_, 1, 0);
  uklad->addWidget(filtrNazwa_, 1, 1);
  // textChanged fires for clear() too, not only for typing. filtr_zmieniony and sortuj clear these
  // boxes themselves and therefore raise straz_filtra_ first.
  connect(filtrSkrot_, &QLineEdit::textChanged, this, [this] { filtr_zmieniony(filtrSkrot_); });
  connect(filtrNazwa_, &QLineEdit::textChanged, this, [this] { filtr_zmieniony(filtrNazwa_); });

  model_ = new ContractorListModel(this);
  rowList = new RowListView;
  rowList->setObjectName(QStringLiteral("LvwDB"));
  rowList->setModel(model_);
  rowList->setSelectionMode(QAbstractItemView::SingleSelection);
  rowList->setSelectionBehavior(QAbstractItemView::SelectRows);
  rowList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rowList->header()->setSectionsClickable(true);
  rowList->header()->setSectionsMovable(false);
  rowList->header()->setStretchLastSection(true);
  // The row's id stays in a column nobody sees.
  rowList->setColumnHidden(ContractorListModel::kId, true);
  rowList->setColumnWidth(ContractorListModel::kSkrot, piksele(1000));
  rowList->setColumnWidth(ContractorListModel::kNazwa, piksele(5550));
  rowList->setMinimumWidth(piksele(1000 + 5550) + 20);
  // Clicking the row that is already current changes no current row, so clicked is connected as
  // well. When both signals arrive for one click, ustaw_pokazany_id drops the second because the
  // id is already shown, and the row is read once.
  connect(rowList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &ContractorListWindow::pokaz_biezacy);
  connect(rowList, &RowListView::clicked, this, &ContractorListWindow::pokaz_biezacy);
  connect(rowList->header(), &QHeaderView::sectionClicked, this, &ContractorListWindow::sortuj);
  uklad->addWidget(rowList, 2, 0, 1, 2);

  fraSzukaj_ = new QGroupBox(QStringLiteral("Wyszukiwanie"));
  fraSzukaj_->setObjectName(QStringLiteral("fraSzukaj"));
  kolumnaSzukania_ = new QButtonGroup(this);
  auto* rodzaj = new QButtonGroup(this);
  txtSzukaj_ = new QLineEdit;
  txtSzukaj_->setObjectName(QStringLiteral("txtSzukaj"));
  auto* szukaj = new QPushButton(QStringLiteral("Szukaj"));
  szukaj->setObjectName(QStringLiteral("cmdSzukaj"));
  szukaj->setToolTip(QStringLiteral("Wyszukaj wg numeru"));
  auto* wszystkie = new QPushButton(QStringLiteral("Wszystkie"));
  wszystkie->setObjectName(QStringLiteral("cmdWszystkie"));
  wszystkie->setToolTip(QStringLiteral("Pokaż wszystkie"));
  auto* poczatek = opcja(QStringLiteral("Początek"), QStringLiteral("optPoczatek"), rodzaj, 0);
  optCiag_ = opcja(QStringLiteral("Ciąg"), QStringLiteral("optCiag"), rodzaj, 1);
  poczatek->setChecked(true);

  auto* szukanie = new QGridLayout(fraSzukaj_);
  auto* kolumny = new QHBoxLayout;
  // The button ids are Column values; szukaj casts checkedId straight back to the enum.
  kolumny->addWidget(opcja(QStringLiteral("Nazwa"), QStringLiteral("optNazwa"), kolumnaSzukania_,
                           int(ContractorListFilter::Column::Name)));
  kolumny->addWidget(opcja(QStringLiteral("Skrót"), QStringLiteral("optSkrot"), kolumnaSzukania_,
                           int(ContractorListFilter::Column::ShortName)));
  kolumny->addWidget(opcja(QStringLiteral("NIP"), QStringLiteral("optNip"), kolumnaSzukania_,
                           int(ContractorListFilter::Column::Nip)));
  kolumny->addWidget(opcja(QStringLiteral("Miasto"), QStringLiteral("optMiasto"), kolumnaSzukania_,
                           int(ContractorListFilter::Column::City)));
  kolumny->addStretch();
  kolumny->addWidget(poczatek);
  kolumny->addWidget(optCiag_);
  kolumnaSzukania_->button(int(ContractorListFilter::Column::Name))->setChecked(true);
  szukanie->addLayout(kolumny, 0, 0, 1, 3);
  szukanie->addWidget(txtSzukaj_, 1, 0);
  szukanie->addWidget(szukaj, 1, 1);
  szukanie->addWidget(wszystkie, 1, 2);
  connect(szukaj, &QPushButton::clicked, this, &ContractorListWindow::szukaj);
  connect(txtSzukaj_, &QLineEdit::returnPressed, this, &ContractorListWindow::szukaj);
  // A filter without a column carries no text condition, so this lists the whole table by short
  // name.
  connect(wszystkie, &QPushButton::clicked, this, [this] {
    ContractorListFilter s;
    s.porzadek = ContractorListFilter::SortOrder::ShortName;
    polaczenie_lst(s);
  });
  uklad->addWidget(fraSzukaj_, 3, 0, 1, 2);
  return lewa;
}

// Makes one box of the card and registers it in pola_ with its setter and getter. Loading,
// clearing, locking and saving all loop over pola_, so a field made here needs no further code for
// them. The object name matters too: zapisz and card_contractor find boxes by it. A limit of 0
// leaves the box without a limit of its own.
QLineEdit* ContractorListWindow::pole(const char* nazwa, int limit, void (K::*ustaw)(const QString&),
                                      const QString& (K::*czytaj)() const) {
  auto* e = new QLineEdit;
  e->setObjectName(QString::fromLatin1(nazwa));
  if (limit > 0) {
    // With a limit of 54 and a stored text of 60 characters, ustaw_tekst raises the maximum to 60.
    // Deleting three characters lowers it to 57, and from 54 characters down it stays at 54.
    e->setMaxLength(limit);
    // A longer stored text is shown whole and may be shortened, not
    // lengthened.
    connect(e, &QLineEdit::textEdited, e,
            [e, limit] { e->setMaxLength(qMax(limit, int(e->text().size()))); });
  }
  // The order of registration counts: nowy puts the focus on the first entry, which is "skrot"
  // because the "Dane" tab is built first.
  pola_.push_back({e, limit, ustaw, czytaj});
  return e;
}

QWidget* ContractorListWindow::zakladka_dane() {
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  QLineEdit* skrot = pole("skrot", 54, &K::set_skrot, &K::skrot);
  QLineEdit* nazwa = pole("nazwa", 54, &K::set_nazwa, &K::nazwa);
  QLineEdit* kod = pole("kod", 6, &K::set_kod, &K::kod);
  kod->setMaximumWidth(70);
  QLineEdit* miasto = pole("miejscowosc", 54, &K::set_miejscowosc, &K::miejscowosc);
  QLineEdit* ulica = pole("ulica", 54, &K::set_ulica, &K::ulica);
  QLineEdit* dom = pole("numerdomu", 0, &K::set_numerdomu, &K::numerdomu);
  QLineEdit* lokal = pole("jednostka", 0, &K::set_jednostka, &K::jednostka);
  dom->setMaximumWidth(70);
  lokal->setMaximumWidth(70);

  g->addWidget(etykieta(QStringLiteral("Skrót"), skrot), 0, 0);
  g->addWidget(skrot, 0, 1, 1, 3);
  g->addWidget(etykieta(QStringLiteral("Nazwa"), nazwa), 1, 0);
  g->addWidget(nazwa, 1, 1, 1, 3);
  g->addWidget(etykieta(QStringLiteral("Kod"), kod), 2, 0);
  g->addWidget(kod, 2, 1);
  g->addWidget(etykieta(QStringLiteral("Miasto"), miasto), 2, 2);
  g->addWidget(miasto, 2, 3);
  g->addWidget(etykieta(QStringLiteral("Ulica"), ulica), 3, 0);
  g->addWidget(ulica, 3, 1, 1, 3);
  g->addWidget(etykieta(QStringLiteral("Nr dom."), dom), 4, 0);
  g->addWidget(dom, 4, 1);
  g->addWidget(etykieta(QStringLiteral("Nr. Lok."), lokal), 4, 2);
  auto* lok = new QHBoxLayout;
  lok->addWidget(lokal);
  lok->addStretch();
  g->addLayout(lok, 4, 3);

  auto* identyfikacja = new QGroupBox(QStringLiteral("Dane identyfikacyjne"));
  auto* gi = new QGridLayout(identyfikacja);
  const struct {
    QString tekst;
    QLineEdit* e;
    NumberError (*sprawdz)(QStringView);
  } identyfikatory[] = {{QStringLiteral("NIP"), pole("nip", 0, &K::set_nip, &K::nip), sprawdz_nip},
                        {QStringLiteral("Regon"), pole("regon", 0, &K::set_regon, &K::regon), sprawdz_regon},
                        {QStringLiteral("Pesel"), pole("pesel", 0, &K::set_pesel, &K::pesel), sprawdz_pesel}};
  int kolumna = 0;
  for (const auto& i : identyfikatory) {
    gi->addWidget(etykieta(i.tekst, i.e), 0, kolumna);
    gi->addWidget(i.e, 1, kolumna);
    auto* stan = NumberStatusLabel::dla_identyfikatora(i.e, i.sprawdz, identyfikacja);
    stan->setObjectName(QStringLiteral("stan_") + i.e->objectName());
    gi->addWidget(stan, 2, kolumna++);
  }
  // The box exists only for own companies. Code that looks up "nrs" must test tabela_ first, or
  // findChild returns null.
  if (tabela_ == K::kMy) {
    // The company's own ZUS contribution account: the ZUS screen pays to it.
    QLineEdit* nrs = pole("nrs", 40, &K::set_nrs, &K::nrs);
    nrs->setToolTip(kGdzieNrs);
    gi->addWidget(etykieta(QStringLiteral("NRS (rachunek składkowy ZUS)"), nrs), 3, 0, 1, 3);
    gi->addWidget(nrs, 4, 0, 1, 3);
    // The label calls the function later, whenever a watched box changes, so the boxes are held by
    // QPointer and a destroyed one gives an empty result. The description takes the NIP as well as
    // the NRS, hence both boxes are watched.
    const QPointer<QLineEdit> p = nrs;
    const QPointer<QLineEdit> nip = identyfikatory[0].e;
    auto* stan = NumberStatusLabel::dla_opisu(
        [p, nip] { return p ? opis_nrs(p->text(), nip ? nip->text() : QString()) : NumberDescription{}; },
        identyfikacja);
    stan->setObjectName(QStringLiteral("stan_nrs"));
    stan->obserwuj(nrs);
    stan->obserwuj(identyfikatory[0].e);
    gi->addWidget(stan, 5, 0, 1, 3);
  }
  g->addWidget(identyfikacja, 5, 0, 1, 4);

  chkUrzad_ = new QCheckBox(QStringLiteral("Urząd"));
  chkUrzad_->setObjectName(QStringLiteral("chkUrzad"));
  chkPracownik_ = new QCheckBox(QStringLiteral("Pracownik"));
  chkPracownik_->setObjectName(QStringLiteral("chkPracownik"));
  chkAukcja_ = new QCheckBox(QStringLiteral("Aukcja"));
  chkAukcja_->setObjectName(QStringLiteral("chkAukcja"));
  chkAukcja_->hide();
  auto* znaczniki = new QHBoxLayout;
  znaczniki->addWidget(chkUrzad_);
  znaczniki->addWidget(chkPracownik_);
  znaczniki->addWidget(chkAukcja_);
  znaczniki->addStretch();
  g->addLayout(znaczniki, 6, 0, 1, 4);
  g->setRowStretch(7, 1);
  g->setColumnStretch(3, 1);
  return w;
}

namespace {

// Keeps the bank name box in step with the three account boxes. It reacts to textChanged, so it
// runs when a row is loaded into the card as well as when the user types.
void nazwa_banku_z_konta(QLineEdit* nazwa, QLineEdit* lk, QLineEdit* bank, QLineEdit* rachunek) {
  // The name the account gives is the one every screen shows; the text the
  // user typed stays only where the bank is unknown, and a name put here for
  // an account no longer in the box leaves with it.
  auto wstawiona = std::make_shared<QString>();
  const auto uzgodnij = [=] {
    const QString bank_konta = nazwa_banku(AccountParts{lk->text(), bank->text(), rachunek->text()});
    if (!bank_konta.isEmpty()) {
      // setText cuts at the maximum length, so the maximum is raised first for a bank name longer
      // than the box allows.
      nazwa->setMaxLength(qMax(nazwa->maxLength(), int(bank_konta.size())));
      nazwa->setText(bank_konta);
    } else if (!wstawiona->isEmpty() && nazwa->text() == *wstawiona) {
      // Only a name equal to the one last inserted is removed. After that the remembered name is
      // empty, so a name typed while the bank is unknown survives further changes to the account.
      nazwa->clear();
    }
    *wstawiona = bank_konta;
  };
  // Each connection holds its own copy of the lambda; the shared pointer makes all three see the
  // same remembered name. With nazwa as context the connections end when that box does.
  for (QLineEdit* pole : {lk, bank, rachunek}) QObject::connect(pole, &QLineEdit::textChanged, nazwa, uzgodnij);
}

}  // namespace

// Builds two account frames that differ only in their fields. The index i names the widgets and is
// also the id of the "Podpowiadaj" button, so ids 0 and 1 are the values stored as the suggested
// account and read by wybrane_konto.
QWidget* ContractorListWindow::zakladka_konta() {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  podpowiadaj_ = new QButtonGroup(this);
  struct Konto {
    QString tytul;
    QLineEdit* bank_nazwa;
    QLineEdit* lk;
    QLineEdit* bank;
    QLineEdit* rachunek;
  };
  const Konto konta[] = {
      {QStringLiteral("Konto 1"), pole("w_banku1", 54, &K::set_w_banku1, &K::w_banku1),
       pole("Lk", 2, &K::set_Lk, &K::Lk), pole("NrBanku", 8, &K::set_NrBanku, &K::NrBanku),
       pole("rachunek1", 34, &K::set_rachunek1, &K::rachunek1)},
      {QStringLiteral("Konto 2"), pole("w_banku2", 54, &K::set_w_banku2, &K::w_banku2),
       pole("lk2", 2, &K::set_lk2, &K::lk2), pole("NrBanku2", 8, &K::set_NrBanku2, &K::NrBanku2),
       pole("rachunek2", 34, &K::set_rachunek2, &K::rachunek2)},
  };
  for (int i = 0; i < 2; ++i) {
    const Konto& k = konta[i];
    auto* ramka = new QGroupBox(k.tytul);
    auto* g = new QGridLayout(ramka);
    g->addWidget(etykieta(QStringLiteral("W Banku"), k.bank_nazwa), 0, 0);
    g->addWidget(k.bank_nazwa, 0, 1);

    auto* rachunek = new QGroupBox(QStringLiteral("Rachunek"));
    auto* gr = new QGridLayout(rachunek);
    k.lk->setFixedWidth(32);
    k.bank->setFixedWidth(80);
    // Sixteen digits of a standard account stay readable.
    k.rachunek->setMinimumWidth(k.rachunek->fontMetrics().horizontalAdvance(QString(18, QLatin1Char('0'))));
    gr->addWidget(etykieta(QStringLiteral("L.K."), k.lk), 0, 0);
    gr->addWidget(etykieta(QStringLiteral("Bank"), k.bank), 0, 1);
    gr->addWidget(etykieta(QStringLiteral("Konto"), k.rachunek), 0, 2);
    gr->addWidget(k.lk, 1, 0);
    gr->addWidget(k.bank, 1, 1);
    gr->addWidget(k.rachunek, 1, 2);
    auto* kreator = new QPushButton(QStringLiteral("Konto"));
    kreator->setObjectName(QStringLiteral("cmdKonto_%1").arg(i));
    kreator->setToolTip(QStringLiteral("Kreator - rozbicie konta"));
    kreator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gr->addWidget(kreator, 1, 3);
    auto* stan = NumberStatusLabel::dla_konta(k.lk, k.bank, k.rachunek, rachunek);
    stan->setObjectName(QStringLiteral("stanKonta_%1").arg(i));
    gr->addWidget(stan, 2, 0, 1, 4);
    gr->setColumnStretch(2, 1);
    nazwa_banku_z_konta(k.bank_nazwa, k.lk, k.bank, k.rachunek);
    // Kept so that ustaw_pola can disable the wizard together with the boxes it writes to.
    kreatory_.push_back(kreator);
    connect(kreator, &QPushButton::clicked, this, [k] { kreator_konta(k.lk, k.bank, k.rachunek, true); });
    g->addWidget(rachunek, 1, 0, 1, 2);

    auto* podpowiadaj = new QRadioButton(QStringLiteral("Podpowiadaj"));
    podpowiadaj->setObjectName(QStringLiteral("optPodpowiadaj_%1").arg(i));
    podpowiadaj_->addButton(podpowiadaj, i);
    g->addWidget(podpowiadaj, 2, 0, 1, 2);
    v->addWidget(ramka);
  }
  podpowiadaj_->button(0)->setChecked(true);
  connect(podpowiadaj_, &QButtonGroup::idClicked, this, &ContractorListWindow::podpowiadaj);
  v->addStretch();
  return w;
}

QWidget* ContractorListWindow::zakladka_kontakt() {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  auto* g = new QGridLayout;
  int wiersz = 0;
  for (const auto& [tekst, e] :
       {std::pair{QStringLiteral("Telefon 1"), pole("telefon1", 0, &K::set_telefon1, &K::telefon1)},
        std::pair{QStringLiteral("Telefon 2"), pole("telefon2", 0, &K::set_telefon2, &K::telefon2)},
        std::pair{QStringLiteral("Fax"), pole("telefax", 0, &K::set_telefax, &K::telefax)},
        std::pair{QStringLiteral("Email"), pole("email", 0, &K::set_email, &K::email)},
        std::pair{QStringLiteral("WWW"), pole("www", 0, &K::set_www, &K::www)}}) {
    g->addWidget(etykieta(tekst, e), wiersz, 0);
    g->addWidget(e, wiersz++, 1);
  }
  v->addLayout(g);

  auto* osoby = new QGroupBox(QStringLiteral("Osoby do kontaktu"));
  auto* go = new QGridLayout(osoby);
  // Indexed by person, then by column: wiersze[1][2] is the second person's e-mail, placed in grid
  // row 2, column 3, because row 0 holds headings and column 0 the person's number.
  const std::vector<std::vector<QLineEdit*>> wiersze{
      {pole("imienazwiskoosoba1", 0, &K::set_imienazwiskoosoba1, &K::imienazwiskoosoba1),
       pole("telefonosoba1", 0, &K::set_telefonosoba1, &K::telefonosoba1),
       pole("emailosoba1", 0, &K::set_emailosoba1, &K::emailosoba1)},
      {pole("imienazwiskoosoba2", 0, &K::set_imienazwiskoosoba2, &K::imienazwiskoosoba2),
       pole("telefonosoba2", 0, &K::set_telefonosoba2, &K::telefonosoba2),
       pole("emailosoba2", 0, &K::set_emailosoba2, &K::emailosoba2)}};
  // The column headings lead to the boxes of the first person.
  go->addWidget(etykieta(QStringLiteral("Imię i nazwisko"), wiersze[0][0]), 0, 1);
  go->addWidget(etykieta(QStringLiteral("Telefon"), wiersze[0][1]), 0, 2);
  go->addWidget(etykieta(QStringLiteral("Email"), wiersze[0][2]), 0, 3);
  for (int i = 0; i < 2; ++i) {
    go->addWidget(new QLabel(QString::number(i + 1)), i + 1, 0);
    for (int j = 0; j < 3; ++j) go->addWidget(wiersze[size_t(i)][size_t(j)], i + 1, j + 1);
  }
  go->setColumnStretch(1, 3);
  go->setColumnStretch(2, 2);
  go->setColumnStretch(3, 3);
  v->addWidget(osoby);
  v->addStretch();
  return w;
}

// Builds the card's tabs, "Dane" first, which fixes the order of pola_. The notes are a
// QPlainTextEdit and cannot be registered in pola_, so loading, clearing, locking and saving each
// handle notatki_ separately.
QWidget* ContractorListWindow::zbuduj_karte() {
  karta_ = new QTabWidget;
  karta_->setObjectName(QStringLiteral("SSTab1"));
  karta_->addTab(zakladka_dane(), QStringLiteral("Dane"));
  karta_->addTab(zakladka_konta(), QStringLiteral("Konta"));
  karta_->addTab(zakladka_kontakt(), QStringLiteral("Kontakt"));
  notatki_ = new QPlainTextEdit;
  notatki_->setObjectName(QStringLiteral("notatki"));
  karta_->addTab(notatki_, QStringLiteral("Notatki"));
  return karta_;
}

// Creates the actions with no state of their own; ustaw_pasek decides which are enabled. The keys
// in eventFilter test the same actions, so bar and keyboard follow one rule.
void ContractorListWindow::zbuduj_pasek(QLayout* uklad) {
  auto* pasek = new QToolBar;
  pasek->setObjectName(QStringLiteral("Toolbar1"));
  pasek->setOrientation(Qt::Vertical);
  pasek->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  pasek->setIconSize(QSize(24, 24));
  const auto akcja = [this, pasek](QStyle::StandardPixmap obrazek, const QString& tekst, const QString& klucz,
                                   const QString& podpowiedz) {
    QAction* a = pasek->addAction(style()->standardIcon(obrazek), tekst);
    a->setObjectName(klucz);
    a->setToolTip(podpowiedz);
    return a;
  };
  nowy_ = akcja(QStyle::SP_FileIcon, QStringLiteral("Nowy"), QStringLiteral("nowy"),
                QStringLiteral("Nowy kontrahent [Shift + Ins]"));
  edytuj_ = akcja(QStyle::SP_FileDialogContentsView, QStringLiteral("Edytuj"), QStringLiteral("edytuj"),
                  QStringLiteral("Edycja wybranego [F4]"));
  zatwierdz_ = akcja(QStyle::SP_DialogSaveButton, QStringLiteral("Zapisz"), QStringLiteral("zatwierdz"),
                     QStringLiteral("Zatwierdź [F10]"));
  anuluj_ = akcja(QStyle::SP_DialogCancelButton, QStringLiteral("Anuluj Zmiany"), QStringLiteral("anuluj"),
                  QStringLiteral("Anuluj Zmiany [Shift + ESC]"));
  kasuj_ = akcja(QStyle::SP_TrashIcon, QStringLiteral("Usuń"), QStringLiteral("kasuj"),
                 QStringLiteral("Kasuj wybrany [Shift + Del]"));
  uzyj_ = akcja(QStyle::SP_DialogApplyButton, QStringLiteral("Użyj"), QStringLiteral("uzyj"),
                QStringLiteral("Użyj wybrany [Shift + Enter]"));
  connect(nowy_, &QAction::triggered, this, &ContractorListWindow::nowy);
  connect(edytuj_, &QAction::triggered, this, &ContractorListWindow::edytuj);
  // The lambda drops the checked flag of triggered, which a direct connection would pass to zapisz
  // as biale.
  connect(zatwierdz_, &QAction::triggered, this, [this] { zapisz(); });
  connect(anuluj_, &QAction::triggered, this, &ContractorListWindow::anuluj);
  connect(kasuj_, &QAction::triggered, this, &ContractorListWindow::usun);
  connect(uzyj_, &QAction::triggered, this, &ContractorListWindow::uzyj);
  uklad->addWidget(pasek);
}

// Positions the window only when a main window area exists, but sizes it in any case. It has to
// run after zbuduj, because the minimum size comes from the finished layout.
void ContractorListWindow::umiesc() {
  // Left edge of the screen, under the main window's toolbar.
  if (ekrany::obszar()) {
    QWidget* glowne = ekrany::obszar()->window();
    int gora = glowne->geometry().top() + piksele(1000);
    // The top is 1000 twips, 66 pixels, below the main window's top, plus the height of its
    // toolbar if one is found.
    if (auto* pasek = glowne->findChild<QToolBar*>()) gora += pasek->height();
    move(0, gora);
  }
  const QSize potrzebne = minimumSizeHint();
  // The preferred size is 786 - 8 = 778 by 454 - 30 = 424 pixels; a layout that needs more wins,
  // so nothing is squeezed.
  resize(qMax(piksele(11790) - 8, potrzebne.width()), qMax(piksele(6810) - 30, potrzebne.height()));
}

// ---------------------------------------------------------------- list and card

void ContractorListWindow::polaczenie_lst(const ContractorListFilter& s) {
  // Every listing passes through here. A failed read is reported and then handled like an empty
  // result: the model has no rows left, so the card is cleared below instead of showing a row that
  // is no longer listed.
  try {
    model_->ustaw(tabela_, s);
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Critical);
  }
  if (model_->rowCount() == 0) {
    ustaw_pokazany_id(QString());
    return;
  }
  // The model was reset, so no row is current and setting one emits currentRowChanged. That
  // signal, through pokaz_biezacy, is what loads the card.
  rowList->selectionModel()->setCurrentIndex(model_->index(0, ContractorListModel::kSkrot),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  rowList->scrollToTop();
}

// Reads the id from the hidden column of the current row. If its page cannot be read, the model
// returns no data, the id becomes empty and the card is cleared.
void ContractorListWindow::pokaz_biezacy() {
  const QModelIndex i = rowList->currentIndex();
  if (!i.isValid()) return;
  ustaw_pokazany_id(model_->index(i.row(), ContractorListModel::kId).data().toString());
}

// Makes the card show the row with this id. An id already shown is skipped, which absorbs repeated
// signals; wczytajZawsze forces the read when the id is the same but the card's contents are not,
// as after saving or cancelling. An empty id clears the card without touching the table.
void ContractorListWindow::ustaw_pokazany_id(const QString& id, bool wczytajZawsze) {
  if (id == pokazany_id_ && !wczytajZawsze) return;
  pokazany_id_ = id;
  if (id.isEmpty()) {
    wyczysc_karte();
    return;
  }
  try {
    if (!rekord_.wczytaj(id.trimmed().toInt(), tabela_)) {
      messages().show(QStringLiteral("Brak zestawu rekordów"), kTytulProgramu);
      // The row is not in the table, so the bar leaves only "Nowy" enabled.
      ustaw_pasek(BarState::NoRow);
      return;
    }
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis() +
                        QStringLiteral("frmPracownikDane.przypisz_pola"),
                    kTytulProgramu, Messages::Icon::Critical);
    return;
  }
  przypisz_pola_lst();
}

// The maximum must be set before the text, because setText cuts at it. It is computed afresh for
// each row: 60 characters in a box limited to 54 raise it to 60, and a following text of 20 brings
// it back to 54.
void ContractorListWindow::ustaw_tekst(const CardField& p, const QString& tekst) {
  if (p.limit > 0) p.edit->setMaxLength(qMax(p.limit, int(tekst.size())));
  p.edit->setText(tekst);
}

// Copies rekord_ to the card, calling each registered getter through its member pointer. It ends
// in the Browsing bar, so it belongs after a successful read.
void ContractorListWindow::przypisz_pola_lst() {
  for (const CardField& p : pola_) ustaw_tekst(p, (rekord_.*p.czytaj)());
  notatki_->setPlainText(rekord_.notatki());
  const qint16 konto = rekord_.domyslnekonto();
  // An empty text means the row suggests no account. Otherwise the number must be the id of one of
  // the two buttons: 1 gives "1" and checks the second. While the text is empty, zapisz takes the
  // account from whichever button is checked.
  podpowiadane_konto_ = konto == K::kBrakKonta ? QString() : QString::number(konto);
  // A row that suggests no account leaves the button of the row before.
  if (!podpowiadane_konto_.isEmpty()) podpowiadaj_->button(konto)->setChecked(true);
  if (tabela_ == K::kKontrach) {
    chkUrzad_->setChecked(rekord_.klienturzad() != 0);
    chkPracownik_->setChecked(rekord_.czypracownik() != 0);
  } else {
    ustaw_domyslna_widoczna(QString::number(rekord_.domyslnafirma()));
  }
  ustaw_pasek(BarState::Browsing);
}

// Shows whether the company is the default one and keeps the mark as text. zapisz writes that text
// back to the record, so the mark has to be set through this method, not on the widgets alone.
void ContractorListWindow::ustaw_domyslna_widoczna(const QString& znacznik) {
  znacznik_domyslnej_ = znacznik;
  const bool domyslna = znacznik == QLatin1String("1");
  cmdDomyslna_->setEnabled(!domyslna);
  lblDomyslna_->setVisible(domyslna);
}

// Empties the boxes and the notes; passing through ustaw_tekst also returns each limited box to
// its normal length. The check boxes and the account choice are not touched, so nowy resets those
// itself.
void ContractorListWindow::wyczysc_karte() {
  for (const CardField& p : pola_) ustaw_tekst(p, QString());
  notatki_->clear();
}

// Takes the texts from rekord_, not from the boxes, so the record must have been loaded before the
// call.
ContractorRow ContractorListWindow::wiersz_karty(qint32 id1) const {
  return {id1, rekord_.skrot(), rekord_.nazwa()};
}

// Reads the saved row back into the card, then puts its texts into the list. The read comes first
// because wiersz_karty uses rekord_. The current row is still the edited one, since the list was
// disabled during the edit.
void ContractorListWindow::odswiez_edytowanego(qint32 OstatnioEdytowany) {
  ustaw_pokazany_id(QString::number(OstatnioEdytowany), true);
  // Caught here and not left to zapisz, whose handler would return the card to editing as if
  // nothing had been stored.
  try {
    model_->zmien(rowList->currentIndex().row(), wiersz_karty(OstatnioEdytowany));
  } catch (const AppError& e) {
    // The card is stored; only the list could not be read again.
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Critical);
  }
}

// Loads the new row into the card, then appends it to the list and selects it. Loading first fills
// rekord_ for wiersz_karty and sets the shown id, so the selection signal that follows finds the
// same id and reads nothing again.
void ContractorListWindow::zaznacz_dodanego(qint32 lngIdOstatniDodany) {
  ustaw_pokazany_id(QString::number(lngIdOstatniDodany), true);
  const int wiersz = model_->dodaj_na_koncu(wiersz_karty(lngIdOstatniDodany));
  const QModelIndex i = model_->index(wiersz, ContractorListModel::kSkrot);
  rowList->selectionModel()->setCurrentIndex(i,
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  rowList->scrollTo(i);
}

// Lists the chosen group; the button id is cast directly to Selection. Nothing happens during
// construction or an edit, when a new listing would replace the row on the card.
void ContractorListWindow::showChoice(int Index) {
  if (edycja_ || ladowanie_) return;
  ContractorListFilter s;
  s.wybor = ContractorListFilter::Selection(Index);
  s.porzadek =
      tabela_ == K::kMy ? ContractorListFilter::SortOrder::Id : ContractorListFilter::SortOrder::ShortName;
  polaczenie_lst(s);
}

// Lists by the clicked column, without the text typed above the list. Without the guard each
// clear() would reach filtr_zmieniony and start a listing of its own before the one wanted here.
void ContractorListWindow::sortuj(int kolumna) {
  if (kolumna == ContractorListModel::kId) return;
  straz_filtra_ = true;
  filtrSkrot_->clear();
  filtrNazwa_->clear();
  straz_filtra_ = false;
  ContractorListFilter s;
  s.porzadek = kolumna == ContractorListModel::kSkrot ? ContractorListFilter::SortOrder::ShortName
                                                      : ContractorListFilter::SortOrder::Name;
  polaczenie_lst(s);
}

// Lists the rows whose name or short name begins with the typed text. Only one of the two boxes
// filters at a time, so the other is emptied; the guard stops the signal of that clear() from
// re-entering this method and filtering by the emptied box.
void ContractorListWindow::filtr_zmieniony(QLineEdit* zmieniony) {
  if (straz_filtra_) return;
  straz_filtra_ = true;
  (zmieniony == filtrNazwa_ ? filtrSkrot_ : filtrNazwa_)->clear();
  straz_filtra_ = false;
  ContractorListFilter s;
  s.kolumna =
      zmieniony == filtrNazwa_ ? ContractorListFilter::Column::Name : ContractorListFilter::Column::ShortName;
  // An emptied box gives an empty text, for which czesc_listy adds no condition, so all rows come
  // back.
  s.tekst = zmieniony->text().trimmed();
  s.porzadek = ContractorListFilter::SortOrder::Name;
  polaczenie_lst(s);
}

void ContractorListWindow::szukaj() {
  if (txtSzukaj_->text().trimmed().isEmpty()) {
    messages().show(QStringLiteral("Wprowadź kryteria wyszukiwania"), kTytulProgramu);
    txtSzukaj_->setFocus();
    return;
  }
  // A search runs over every contractor.
  wybierz_->button(0)->setChecked(true);
  // Group and order keep their defaults, so the hits come from the whole table in the order of
  // id1. setChecked above emits no idClicked, and the list is therefore read only once.
  ContractorListFilter s;
  s.kolumna = ContractorListFilter::Column(kolumnaSzukania_->checkedId());
  s.tekst = txtSzukaj_->text();
  s.ciag = optCiag_->isChecked();
  polaczenie_lst(s);
}

// ---------------------------------------------------------------- states

void ContractorListWindow::ustaw_pasek(BarState s) {
  // Browsing enables everything except save and cancel; Editing enables only those two; with NoRow
  // just "Nowy" remains. "Użyj" also needs a step to hand the row to. Keys are governed by the
  // same flags, because eventFilter asks the actions.
  const bool przegladanie = s == BarState::Browsing;
  const bool edycja = s == BarState::Editing;
  nowy_->setEnabled(!edycja);
  edytuj_->setEnabled(przegladanie);
  zatwierdz_->setEnabled(edycja);
  anuluj_->setEnabled(edycja);
  kasuj_->setEnabled(przegladanie);
  uzyj_->setEnabled(przegladanie && CzyPrzyciskUzyj_);
}

// Whether the boxes accept typing and which background they have are separate choices: after
// saving with F10 they are read-only but keep the Base colour. Read-only rather than disabled
// boxes still let text be selected and copied.
void ContractorListWindow::ustaw_pola(bool edytowalne, bool biale) {
  const QColor tlo =
      biale ? QApplication::palette().color(QPalette::Base) : QApplication::palette().color(QPalette::Button);
  const auto ustaw = [&](QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, tlo);
    w->setPalette(p);
  };
  for (const CardField& p : pola_) {
    p.edit->setReadOnly(!edytowalne);
    ustaw(p.edit);
  }
  notatki_->setReadOnly(!edytowalne);
  ustaw(notatki_);
  for (QPushButton* k : kreatory_) k->setEnabled(edytowalne);
}

// Returns the window to browsing from adding or editing and undoes their locks. The group, search
// and filter boxes are unlocked for contractors alone; for own companies they stay off as the
// constructor left them.
void ContractorListWindow::ustaw_przegladanie(bool biale) {
  ustaw_pola(false, biale);
  chkUrzad_->setEnabled(false);
  chkPracownik_->setEnabled(false);
  fraDomyslna_->setEnabled(true);
  if (tabela_ == K::kKontrach) {
    fraWybierz_->setEnabled(true);
    fraSzukaj_->setEnabled(true);
    filtrSkrot_->setEnabled(true);
    filtrNazwa_->setEnabled(true);
  }
  ustaw_pasek(BarState::Browsing);
  stan_rekordu_ = kPrzegladanie;
  rowList->setEnabled(true);
}

// Opens an empty card for a new row. The id shown before is remembered for anuluj, and
// pokazany_id_ keeps holding it while the new row is typed. Code that writes by pokazany_id_ must
// therefore check for kDodawanie, as podpowiadaj does.
void ContractorListWindow::nowy() {
  if (!pokazany_id_.trimmed().isEmpty()) zapamietany_id_ = pokazany_id_.trimmed().toInt();
  rowList->setEnabled(false);
  wyczysc_karte();
  ustaw_pola(true, true);
  if (tabela_ == K::kKontrach) {
    for (QCheckBox* c : {chkUrzad_, chkPracownik_}) {
      c->setEnabled(true);
      c->setChecked(false);
    }
  }
  zablokuj({fraWybierz_, fraDomyslna_, fraSzukaj_, filtrSkrot_, filtrNazwa_});
  // The mark and the suggested account are reset because zapisz stores both; otherwise a new
  // company would inherit them from the row shown before.
  ustaw_domyslna_widoczna(QStringLiteral("0"));
  podpowiadaj_->button(0)->setChecked(true);
  podpowiadane_konto_ = QStringLiteral("0");
  stan_rekordu_ = kDodawanie;
  ustaw_pasek(BarState::Editing);
  // The tab is brought forward before the focus is set, since the first box lies on it.
  karta_->setCurrentIndex(0);
  pola_.front().edit->setFocus();
}

// Opens the shown row for changes without reading it again. The list is disabled, so pokazany_id_
// keeps naming this row until zapisz uses it as the id to update.
void ContractorListWindow::edytuj() {
  if (stan_rekordu_ != kPrzegladanie) return;
  if (pokazany_id_.isEmpty()) {
    messages().show(QStringLiteral("Brak pozycji do poprawiania"), kTytulProgramu);
    return;
  }
  zapamietany_id_ = pokazany_id_.trimmed().toInt();
  rowList->setEnabled(false);
  edycja_ = true;
  ustaw_pola(true, true);
  if (tabela_ == K::kKontrach) {
    chkUrzad_->setEnabled(true);
    chkPracownik_->setEnabled(true);
  }
  // Unlike in nowy, fraDomyslna_ is not locked: an edited row already has an id that
  // ustaw_domyslna can write to.
  zablokuj({fraWybierz_, fraSzukaj_, filtrSkrot_, filtrNazwa_});
  stan_rekordu_ = kEdycja;
  ustaw_pasek(BarState::Editing);
}

// Asks for the contribution account and puts the answer into its box, where zapisz then checks and
// stores it like typed text. A cancelled question leaves the box empty. Call it only for own
// companies, as the box does not exist otherwise.
void ContractorListWindow::zapytaj_o_nrs() {
  const std::optional<QString> nrs = messages().askText(
      QStringLiteral("Podaj numer rachunku składkowego firmy (NRS): na ten rachunek płaci się składki ZUS.\n") +
          kGdzieNrs + QStringLiteral("\nMożesz go też wpisać później."),
      QStringLiteral("Rachunek składkowy ZUS"));
  if (nrs) findChild<QLineEdit*>(QStringLiteral("nrs"))->setText(nrs->trimmed());
}

// Anything but button 1, including no checked button (-1), counts as the first account.
int ContractorListWindow::wybrane_konto() const { return podpowiadaj_->checkedId() == 1 ? 1 : 0; }

// Saves the card as a new or an edited row. Checks and questions come first, and each refusal
// returns before rekord_ is changed, with the card still open for correction. Then the boxes go
// into rekord_, the record into the table, and the stored row is read back into the card and the
// list. Only after a successful store does the window return to browsing; biale is the background
// used from then on.
void ContractorListWindow::zapisz(bool biale) {
  edycja_ = false;
  if (findChild<QLineEdit*>(QStringLiteral("nazwa"))->text().trimmed().isEmpty()) {
    messages().show(QStringLiteral("Pole \"nazwa\" musi być wypełnione"), kBlad, Messages::Icon::Critical);
    return;
  }
  // Finds a box by the object name given in pole. The result is used without a null test, so the
  // names here and there have to stay identical.
  const auto tekst = [this](const char* nazwa) {
    return findChild<QLineEdit*>(QLatin1String(nazwa))->text();
  };
  if (!zapisac_mimo_blednych_identyfikatorow(tekst("nip"), tekst("regon"), tekst("pesel"))) return;
  for (const auto& [lk, bank, rachunek] :
       {std::array{"Lk", "NrBanku", "rachunek1"}, std::array{"lk2", "NrBanku2", "rachunek2"}}) {
    if (!zapisac_mimo_blednego_konta({tekst(lk), tekst(bank), tekst(rachunek)})) return;
  }
  // The question comes before the check of the NRS below, so a number entered there is checked in
  // the same save.
  if (tabela_ == K::kMy && stan_rekordu_ == kDodawanie && tekst("nrs").trimmed().isEmpty()) zapytaj_o_nrs();
  if (tabela_ == K::kMy && !zapisac_mimo_blednego_konta(rozbij_konto(tekst("nrs")))) return;
  rowList->setEnabled(true);
  for (const CardField& p : pola_) (rekord_.*p.ustaw)(p.edit->text().trimmed());
  rekord_.set_notatki(notatki_->toPlainText().trimmed());
  // Each table has its own marks, so only those of the table at hand are written to the record.
  if (tabela_ == K::kKontrach) {
    rekord_.set_klienturzad(chkUrzad_->isChecked() ? 1 : 0);
    rekord_.set_czypracownik(chkPracownik_->isChecked() ? 1 : 0);
  } else {
    rekord_.set_domyslnafirma(qint16(znacznik_domyslnej_.toInt()));
  }
  rekord_.set_domyslnekonto(podpowiadane_konto_.isEmpty() ? qint16(wybrane_konto())
                                                          : qint16(podpowiadane_konto_.toInt()));

  bool zapisany = true;
  // Remembered so that a failed save can put the card back into adding or editing, whichever it
  // was.
  const RecordState stan_przed = stan_rekordu_;
  try {
    if (stan_rekordu_ == kDodawanie) {
      zaznacz_dodanego(rekord_.Zapisz_nowego_kontrahenta(tabela_).id1);
    } else if (stan_rekordu_ == kEdycja) {
      const qint32 id = pokazany_id_.trimmed().toInt();
      // A false result means nothing was stored, just as an AppError does, and both lead to the
      // same way back to the open card.
      zapisany = rekord_.zapisz_po_edycji_kontrahent(id, tabela_);
      if (zapisany) odswiez_edytowanego(id);
    }
  } catch (const AppError& e) {
    messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis(), kTytulProgramu,
                    Messages::Icon::Critical);
    zapisany = false;
  }
  if (!zapisany) {
    // Nothing was stored: the typed data stay on the card, still being
    // added or edited, and the card shows no other row.
    rowList->setEnabled(false);
    edycja_ = stan_przed == kEdycja;
    stan_rekordu_ = stan_przed;
    return;
  }

  ustaw_przegladanie(biale);
  // The suggested account belongs to the stored row; after a failed save
  // the card does not show a stored row.
  if (pokazany_id_.trimmed().isEmpty()) return;
  // After an addition pokazany_id_ is already the new row's id, set by zaznacz_dodanego, so the
  // account goes to the right row.
  rekord_.ustaw_domyslne_konto(pokazany_id_.trimmed().toInt(), tabela_, qint16(wybrane_konto()));
  podpowiadane_konto_ = QString::number(wybrane_konto());
}

// Drops the typed data by reading the remembered row again. The read has to be forced, because
// pokazany_id_ did not change while adding or editing and an unforced call would leave the typed
// texts on the card.
void ContractorListWindow::anuluj() {
  edycja_ = false;
  ustaw_przegladanie(false);
  // Back to the row shown before, read again from the table.
  ustaw_pokazany_id(QString::number(zapamietany_id_), true);
}

// Deletes the shown row after a question. A refusal comes back as false with its reason in odmowa,
// a failure as an AppError; both leave the list as it was. After a deletion the table is listed
// afresh and its first row fills the card.
void ContractorListWindow::usun() {
  if (stan_rekordu_ != kPrzegladanie || pokazany_id_.trimmed().isEmpty()) return;
  if (!messages().askYesNo(QStringLiteral("Czy na pewno chcesz usunąć aktualnego Kontrahenta  ??? "),
                           QStringLiteral("Usuwanie pracownika"))) {
    return;
  }
  try {
    QString odmowa;
    if (!rekord_.usun_pracownika(tabela_, pokazany_id_, &odmowa)) {
      messages().show(odmowa, kTytulProgramu, Messages::Icon::Warning);
      return;
    }
  } catch (const AppError& e) {
    messages().show(e.opis(), kTytulProgramu, Messages::Icon::Critical);
    return;
  }
  ContractorListFilter s;
  s.porzadek = ContractorListFilter::SortOrder::ShortName;
  polaczenie_lst(s);
}

// Hands the shown row over and closes the window. The order counts: handed_over_ has to be set
// before close(), because the handler that otworz connects to zamknieta copies it while the window
// closes.
void ContractorListWindow::uzyj() {
  if (stan_rekordu_ != kPrzegladanie) return;
  if (pokazany_id_.isEmpty()) {
    messages().show(QStringLiteral("Kartoteka pusta"), kTytulProgramu);
    return;
  }
  modalResult_ = 1;
  handed_over_ = card_contractor();
  // A copy: the step may open this list again for another screen.
  const ContractorChosen chosen = chosen_;
  if (chosen) chosen(*handed_over_);
  close();
}

// Builds the handed-over value from the boxes, which show the stored row while browsing. Texts are
// trimmed, and the name is then cut to the longest the purpose allows.
Contractor ContractorListWindow::card_contractor() const {
  const auto tekst = [this](const char* nazwa) {
    return findChild<QLineEdit*>(QLatin1String(nazwa))->text().trimmed();
  };
  const bool drugie = wybrane_konto() == 1;
  Contractor c;
  c.id1 = pokazany_id_.trimmed().toInt();
  c.tabela = table_of(purpose_);
  c.nazwa = tekst("nazwa").left(longest_name(purpose_));
  c.ulica = tekst("ulica");
  c.numerdomu = tekst("numerdomu");
  c.numermieszk = tekst("jednostka");
  c.miejscowosc = tekst("miejscowosc");
  // The postal code as typed.
  c.kod = findChild<QLineEdit*>(QStringLiteral("kod"))->text();
  c.nip = tekst("nip");
  c.regon = tekst("regon");
  c.pesel = tekst("pesel");
  if (tabela_ == K::kMy) c.nrs = tekst("nrs");
  // The three parts must come from one account: with the second button checked they are lk2,
  // NrBanku2 and rachunek2, otherwise Lk, NrBanku and rachunek1.
  c.lk = tekst(drugie ? "lk2" : "Lk");
  c.nr_banku = tekst(drugie ? "NrBanku2" : "NrBanku");
  c.rachunek = tekst(drugie ? "rachunek2" : "rachunek1");
  c.aukcja = chkAukcja_->isChecked() ? 1 : 0;
  return c;
}

// Stores the shown company as the default one. Setting the mark to "1" also makes a later zapisz
// write the same value back.
void ContractorListWindow::ustaw_domyslna() {
  if (pokazany_id_.trimmed().isEmpty()) return;
  // The mark shows only once the choice is stored.
  if (rekord_.ustaw_domyslna_firme(pokazany_id_.trimmed().toInt())) {
    ustaw_domyslna_widoczna(QStringLiteral("1"));
  }
}

// Remembers the chosen account and, for a stored row, writes it at once without waiting for
// zapisz. While adding it is only remembered: pokazany_id_ still names the row shown before, which
// must not receive the new row's choice.
void ContractorListWindow::podpowiadaj(int konto) {
  podpowiadane_konto_ = QString::number(konto);
  if (stan_rekordu_ == kDodawanie || pokazany_id_.trimmed().isEmpty()) return;
  rekord_.ustaw_domyslne_konto(pokazany_id_.trimmed().toInt(), tabela_, qint16(konto));
}

// ---------------------------------------------------------------- keys and closing

bool ContractorListWindow::eventFilter(QObject* obj, QEvent* ev) {
  // The application filter sees the events of all objects. Only key presses sent to widgets of
  // this window go further, so message boxes and other windows keep their keys.
  if (ev->type() != QEvent::KeyPress || !obj->isWidgetType() ||
      static_cast<QWidget*>(obj)->window() != this) {
    return false;
  }
  const auto* k = static_cast<QKeyEvent*>(ev);
  // Other modifiers, such as the keypad flag, are masked out so that they cannot spoil the
  // comparison.
  const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  // A key acts only when its button does: F4 while adding must not turn
  // the new row into an edit of the row shown before.
  const auto wykonaj = [](QAction* a, const std::function<void()>& f) {
    // The key counts as handled even when its action is disabled, so it does not reach the focused
    // box instead.
    if (a->isEnabled()) f();
    return true;
  };
  switch (k->key()) {
    // Goes through closeEvent like any other closing, so it is refused while a row is being added
    // or edited.
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_Insert:
      if (m != Qt::ControlModifier) return false;
      return wykonaj(nowy_, [this] { nowy(); });
    case Qt::Key_F4: return wykonaj(edytuj_, [this] { edytuj(); });
    case Qt::Key_F10: return wykonaj(zatwierdz_, [this] { zapisz(true); });
    default: return false;
  }
}

// Refuses to close while a row is being added or edited, so typed data are not lost. The refusal
// makes close() return false, which otworz relies on when it wants to replace this window.
void ContractorListWindow::closeEvent(QCloseEvent* ev) {
  if (stan_rekordu_ != kPrzegladanie) {
    messages().show(QStringLiteral("Nie możesz zamknąc formularza w trakcie trwania operacji na rekordzie, "
                                   "zachowaj zmiany i wyjdź"),
                    kBlad, Messages::Icon::Critical);
    ev->ignore();
    return;
  }
  ev->accept();
  // Sent while the window still exists, so a modal otworz can copy the row and leave its loop. The
  // value is 1 after uzyj and -1 otherwise.
  Q_EMIT zamknieta(modalResult_);
}
