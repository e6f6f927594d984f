/*
 * Lets the user import a bank statement and then settle by hand what the import could not pair.
 * importuj passes the file and the settings to importuj_wyciag, and pokaz turns the result into
 * the summary text and the rows of the list. Each row carries its identifiers as item data in
 * column 0; the buttons below the list read them from the current row, store the choice in the
 * database and clear the identifier they used. propozycje_ must come from the same result as the
 * rows, because the rows refer to it by position.
 */
#include "register/StatementImportWindow.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "contractors/ContractorChooser.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "domain/BankList.h"
#include "widgets/Messages.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/WaitCursor.h"
#include "statement_import/BankProfiles.h"
#include "register/StatementFileChoice.h"

namespace {

const QString kTytul = QStringLiteral("Import wyciągu");
constexpr int kNrId = Qt::UserRole;
// A row without this role also reads as 0 through toInt, so proposal 0 has to be stored as 1;
// potwierdz_propozycje subtracts the 1 again.
constexpr int kPropozycja = Qt::UserRole + 1;  // 1 + its index; 0 for other rows

QPushButton* przycisk(const QString& tekst, const char* nazwa, QWidget* rodzic) {
  auto* b = new QPushButton(tekst, rodzic);
  b->setObjectName(QLatin1String(nazwa));
  b->setAutoDefault(false);
  return b;
}

QString data_tekst(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// Only text of 26 characters is split, into 2 and then six times 4, which gives 32 with the
// blanks; any other length, empty included, comes back unchanged.
QString grupuj(const QString& rachunek) {
  if (rachunek.size() != 26) return rachunek;
  QString s = rachunek.left(2);
  for (int i = 2; i < 26; i += 4) s += QLatin1Char(' ') + rachunek.mid(i, 4);
  return s;
}

}  // namespace

StatementImportWindow::StatementImportWindow(AfterImport po_imporcie, QWidget* rodzic)
    : QWidget(rodzic), po_imporcie_(std::move(po_imporcie)) {
  setObjectName(QStringLiteral("StatementImportWindow"));
  setWindowTitle(QStringLiteral("Import wyciągu bankowego"));
  setAttribute(Qt::WA_DeleteOnClose);

  Plik = new QLineEdit(this);
  Plik->setObjectName(QStringLiteral("Plik"));
  WybierzPlik = przycisk(QStringLiteral("Wybierz…"), "WybierzPlik", this);
  Profil = new QComboBox(this);
  Profil->setObjectName(QStringLiteral("Profil"));
  // Entry 0 has to stay the automatic one: importuj sets a profile only for an index above 0 and
  // then passes the shown text, so the other entries must keep the exact names from
  // profile_bankow.
  Profil->addItem(QStringLiteral("rozpoznaj z pliku"));
  for (const BankProfile& p : profile_bankow()) Profil->addItem(p.nazwa);
  KodStrony = new QComboBox(this);
  KodStrony->setObjectName(QStringLiteral("KodStrony"));
  // The encoding travels as item data, which importuj casts back, so it does not depend on the
  // label or the position.
  KodStrony->addItem(QStringLiteral("rozpoznaj z pliku"), static_cast<int>(::TextEncoding::Detect));
  for (const ::TextEncoding k : {::TextEncoding::Cp852, ::TextEncoding::Windows1250,
                                 ::TextEncoding::Iso8859_2, ::TextEncoding::Utf8}) {
    KodStrony->addItem(nazwa_kodowania(k), static_cast<int>(k));
  }
  Importuj = przycisk(QStringLiteral("Importuj"), "Importuj", this);
  Podsumowanie = new QLabel(QStringLiteral("Wybierz plik wyciągu w formacie MT940."), this);
  Podsumowanie->setObjectName(QStringLiteral("Podsumowanie"));
  Podsumowanie->setTextInteractionFlags(Qt::TextSelectableByMouse);
  BezPary = new QTreeWidget(this);
  BezPary->setObjectName(QStringLiteral("BezPary"));
  BezPary->setRootIsDecorated(false);
  BezPary->setHeaderLabels({QStringLiteral("Data"), QStringLiteral("Kwota"), QStringLiteral("Rodzaj"),
                            QStringLiteral("Kontrahent wg banku"), QStringLiteral("Tytuł"),
                            QStringLiteral("Rachunek kontrahenta")});
  BezPary->header()->setStretchLastSection(true);
  Przypisz = przycisk(QStringLiteral("Przypisz kontrahenta…"), "Przypisz", this);
  Przypisz->setEnabled(false);
  Potwierdz = przycisk(QStringLiteral("Potwierdź zapłatę"), "Potwierdz", this);
  Potwierdz->setEnabled(false);

  // Each label with its box: Alt and the label's letter reach the box.
  const auto podpis = [this](const QString& tekst, QWidget* pole) {
    auto* l = new QLabel(tekst, this);
    l->setBuddy(pole);
    return l;
  };
  auto* gora = new QGridLayout;
  gora->addWidget(podpis(QStringLiteral("Plik:"), Plik), 0, 0);
  gora->addWidget(Plik, 0, 1, 1, 3);
  gora->addWidget(WybierzPlik, 0, 4);
  gora->addWidget(podpis(QStringLiteral("Bank:"), Profil), 1, 0);
  gora->addWidget(Profil, 1, 1);
  gora->addWidget(podpis(QStringLiteral("Kodowanie:"), KodStrony), 1, 2);
  gora->addWidget(KodStrony, 1, 3);
  gora->addWidget(Importuj, 1, 4);
  gora->setColumnStretch(1, 1);
  auto* dol = new QHBoxLayout;
  dol->addStretch(1);
  dol->addWidget(Potwierdz);
  dol->addWidget(Przypisz);
  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(gora);
  uklad->addWidget(Podsumowanie);
  uklad->addWidget(podpis(QStringLiteral("Operacje bez pary:"), BezPary));
  uklad->addWidget(BezPary, 1);
  uklad->addLayout(dol);
  resize(760, 460);

  connect(WybierzPlik, &QPushButton::clicked, this, [this] {
    if (wybierz_plik()) importuj();
  });
  connect(Importuj, &QPushButton::clicked, this, &StatementImportWindow::importuj);
  connect(Przypisz, &QPushButton::clicked, this, &StatementImportWindow::przypisz_kontrahenta);
  connect(Potwierdz, &QPushButton::clicked, this, &StatementImportWindow::potwierdz_propozycje);
  connect(BezPary, &QTreeWidget::itemSelectionChanged, this, &StatementImportWindow::zaznaczenie_zmienione);
}

// The window is put in its frame before the dialog opens, so the dialog has a parent to stand
// over. A cancelled dialog leaves the window open without an import. The window deletes itself on
// closing, so the returned pointer is good only until then.
StatementImportWindow* StatementImportWindow::otworz(AfterImport po_imporcie) {
  auto* okno = new StatementImportWindow(std::move(po_imporcie));
  ekrany::pokaz_w_oknie(okno);
  if (okno->wybierz_plik()) okno->importuj();
  return okno;
}

bool StatementImportWindow::wybierz_plik() {
  const QString plik = wybierz_plik_wyciagu(this);
  if (plik.isEmpty()) return false;
  Plik->setText(plik);
  return true;
}

// Each failure returns before pokaz, so the summary and the list keep showing the previous import
// and po_imporcie_ is not called.
void StatementImportWindow::importuj() {
  QFile f(Plik->text());
  // A name of blanks only is refused here; otherwise the path is used exactly as typed, since
  // blanks can belong to a file name.
  if (Plik->text().trimmed().isEmpty() || !f.open(QIODevice::ReadOnly)) {
    messages().show(QStringLiteral("Nie można otworzyć pliku wyciągu „%1”.").arg(Plik->text()), kTytul,
                    Messages::Icon::Warning);
    return;
  }
  ImportSettings u;
  if (Profil->currentIndex() > 0) u.profil = Profil->currentText();
  u.kodowanie = static_cast<::TextEncoding>(KodStrony->currentData().toInt());
  ImportResult wynik;
  try {
    // kursor is destroyed when the try block is left, by an exception too, so it is gone before a
    // message box opens.
    WaitCursor kursor;
    wynik = importuj_wyciag(stan().baza_danych, f, u);
  } catch (const ImportError& b) {
    messages().show(b.opis(), kTytul, Messages::Icon::Warning);
    return;
  } catch (const AppError& e) {
    messages().show(
        QStringLiteral("Nie udało się zapisać wyciągu (błąd bazy danych %1: %2). Nic nie zapisano.")
            .arg(e.numer())
            .arg(e.opis()),
        kTytul, Messages::Icon::Critical);
    return;
  }
  pokaz(wynik);
  if (po_imporcie_) po_imporcie_(wynik);
}

void StatementImportWindow::pokaz(const ImportResult& w) {
  // An empty powod_profilu is shown as a profile picked by hand; the code page has a flag of its
  // own, kodowanie_wykryte.
  QStringList wiersze{
      QStringLiteral("Bank: %1 — %2")
          .arg(w.profil, w.powod_profilu.isEmpty() ? QStringLiteral("wybrany ręcznie") : w.powod_profilu),
      QStringLiteral("Opis operacji: %1").arg(w.uklad),
      QStringLiteral("Kodowanie: %1 — %2")
          .arg(nazwa_kodowania(w.kodowanie), w.kodowanie_wykryte ? QStringLiteral("rozpoznane po polskich literach")
                                                                 : QStringLiteral("wybrane ręcznie")),
      QStringLiteral("Operacji w pliku: %1").arg(w.przeczytane),
      QStringLiteral("Zapisane jako wpływy: %1").arg(w.wplywy),
      QStringLiteral("Dopasowane do dokumentów: %1").arg(w.dopasowane),
      QStringLiteral("Już były w bazie: %1").arg(w.juz_byly),
      QStringLiteral("Do potwierdzenia: %1").arg(w.propozycje.size()),
      QStringLiteral("Bez pary: %1").arg(w.bez_pary()),
  };
  for (const AccountBalance& s : w.salda) {
    // The bank under the name it has beside an account and in the lists.
    const QString bank = nazwa_banku(s.rachunek);
    // The texts go in through one arg call, so a "%1" inside a value is not taken for a place
    // marker. The bank is the last argument but stands right after the account, as %4; for an
    // unknown bank it is empty and its brackets vanish with it.
    wiersze << QStringLiteral("Saldo zamknięcia rachunku %1%4 wg banku: %2 zł (%3)")
                   .arg(grupuj(s.rachunek), s.kwota.toText(), data_tekst(s.data),
                        bank.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(bank));
  }
  Podsumowanie->setText(wiersze.join(QLatin1Char('\n')));

  BezPary->clear();
  const auto dodaj = [this](const UnmatchedMovement& o, const QString& rodzaj) {
    auto* item = new QTreeWidgetItem(
        BezPary, {data_tekst(o.data), o.kwota, rodzaj, o.nazwa, o.tytul, grupuj(o.rachunek)});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(0, kNrId, o.nr_id);
  };
  for (const UnmatchedMovement& o : w.wplywy_bez_kontrahenta)
    dodaj(o, QStringLiteral("wpływ bez kontrahenta"));
  for (const UnmatchedMovement& o : w.obciazenia_bez_dokumentu)
    dodaj(o, QStringLiteral("obciążenie bez dokumentu"));
  // The copy outlives the result, since potwierdz_propozycje needs the whole proposal long after
  // the import has returned.
  propozycje_ = w.propozycje;
  for (std::size_t i = 0; i < propozycje_.size(); ++i) {
    const PaymentProposal& p = propozycje_[i];
    dodaj(p.operacja, QStringLiteral("czy zapłata dla: %1 z %2?").arg(p.opis, data_tekst(p.data_dokumentu)));
    BezPary->topLevelItem(BezPary->topLevelItemCount() - 1)->setData(0, kPropozycja, static_cast<int>(i) + 1);
  }
  for (int c = 0; c < 3; ++c) BezPary->resizeColumnToContents(c);
  zaznaczenie_zmienione();
}

// An item can stay current after its selection is removed, so both are asked; otherwise a button
// would act on a row that does not look chosen.
void StatementImportWindow::zaznaczenie_zmienione() {
  const QTreeWidgetItem* w = BezPary->currentItem();
  Przypisz->setEnabled(w && w->isSelected() && w->data(0, kNrId).toInt() != 0);
  Potwierdz->setEnabled(w && w->isSelected() && w->data(0, kPropozycja).toInt() != 0);
}

void StatementImportWindow::potwierdz_propozycje() {
  QTreeWidgetItem* w = BezPary->currentItem();
  const int nr = w ? w->data(0, kPropozycja).toInt() : 0;
  // No current row and a row without a proposal both read as 0 and stop here. The check also keeps
  // nr - 1 inside the vector: with 3 proposals only 1 to 3 pass.
  if (nr <= 0 || nr > static_cast<int>(propozycje_.size())) return;
  try {
    potwierdz_zaplate(stan().baza_danych, propozycje_[static_cast<std::size_t>(nr - 1)]);
  } catch (const ImportError& b) {
    messages().show(b.opis(), kTytul, Messages::Icon::Warning);
    return;
  } catch (const AppError& e) {
    messages().show(QStringLiteral("Nie udało się zapisać zapłaty (%1).").arg(e.opis()), kTytul,
                    Messages::Icon::Warning);
    return;
  }
  // The proposal stays in propozycje_, because erasing it would shift the positions that later
  // rows refer to.
  w->setText(2, QStringLiteral("zapłacono: %1").arg(propozycje_[static_cast<std::size_t>(nr - 1)].opis));
  // Cleared only after the store succeeded, so a failed attempt can be repeated and a confirmed
  // one cannot be stored again from this row.
  w->setData(0, kPropozycja, 0);
  zaznaczenie_zmienione();
}

void StatementImportWindow::przypisz_kontrahenta() {
  const QTreeWidgetItem* w = BezPary->currentItem();
  if (!w || w->data(0, kNrId).toInt() == 0) {
    messages().show(QStringLiteral("Zaznacz wpływ, któremu chcesz przypisać kontrahenta."), kTytul,
                    Messages::Icon::Information);
    return;
  }
  // The number is remembered, not the row, because the answer arrives in a callback, when the
  // selection or the list may be different.
  przypisywany_ = w->data(0, kNrId).toInt();
  // QPointer turns null when the window is deleted, so a choice made after closing is dropped.
  choose_contractor(ContractorPurpose::ImportedPayer, [okno = QPointer(this)](const Contractor& k) {
    if (okno) okno->przypisz_wybranego(k);
  });
}

// The payment is the one remembered in przypisywany_, not the selected row. With none remembered,
// or a contractor whose id1 is 0, nothing is stored.
void StatementImportWindow::przypisz_wybranego(const Contractor& k) {
  if (przypisywany_ == 0 || k.id1 == 0) return;
  try {
    przypisz_platnika(stan().baza_danych, przypisywany_, k.id1);
  } catch (const AppError& e) {
    messages().show(QStringLiteral("Nie udało się przypisać kontrahenta (%1).").arg(e.opis()), kTytul,
                    Messages::Icon::Warning);
    return;
  }
  // The row is looked up by its number after the store succeeded; if the list no longer holds it,
  // only the database changes.
  for (int i = 0; i < BezPary->topLevelItemCount(); ++i) {
    QTreeWidgetItem* w = BezPary->topLevelItem(i);
    if (w->data(0, kNrId).toInt() != przypisywany_) continue;
    w->setText(2, QStringLiteral("przypisano: %1").arg(k.nazwa));
    // Zero takes the row out of further assignments; zaznaczenie_zmienione below then disables the
    // button if this row is still selected.
    w->setData(0, kNrId, 0);
  }
  przypisywany_ = 0;
  zaznaczenie_zmienione();
}
