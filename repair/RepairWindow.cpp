/*
 * Shows which database the program uses and runs compacting or repair on it from two buttons. At
 * construction showDatabasePath tells a server from a file: for a server it keeps the open
 * connection in serwer_, for a file it only checks that the file opens and carries the right mark.
 * Both buttons go through wykonaj, which picks the server or the file operation by serwer_ and
 * turns the outcome, a database error included, into one message shown at the end.
 */
#include "repair/RepairWindow.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/Database.h"
#include "storage/DatabaseMark.h"
#include "storage/DatabaseServerSettings.h"
#include "widgets/Messages.h"
#include "widgets/ServerLogin.h"
#include "repair/DatabaseRebuild.h"
#include "repair/RepairPaths.h"
#include "repair/ServerMaintenance.h"

namespace {

const QString kTytul = QStringLiteral("Bazolog");

// The window is laid out in twips, 1/1440 inch.
int zTwipow(const QWidget* w, int twipy) { return twipy * w->logicalDpiX() / 1440; }

// The engine's description and its number, when there is one.
QString opisBledu(const AppError& e) {
  // Errors raised with -1, as the rebuild does for its own checks, show the text alone.
  return e.numer() > 0 ? e.opis() + QLatin1Char(' ') + QString::number(e.numer()) : e.opis();
}

// Polish plural: a last digit of 2 to 4 takes "wiersze" unless the number ends in 12 to 14. So 3
// and 22 give "wiersze", 13, 21 and 112 give "wierszy", and only exactly 1 is singular.
QString wierszy(qint64 n) {
  if (n == 1) return QStringLiteral("1 wiersz");
  const qint64 j = n % 10;
  const qint64 d = n % 100;
  const bool kilka = j >= 2 && j <= 4 && (d < 12 || d > 14);
  return QString::number(n) + (kilka ? QStringLiteral(" wiersze") : QStringLiteral(" wierszy"));
}

// No parent is given here; the window becomes the parent once the grid is added to its layout.
QLabel* opis(const QString& tekst) {
  auto* l = new QLabel(tekst);
  l->setWordWrap(true);
  return l;
}

}  // namespace

RepairWindow::RepairWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("BAZOLOG"));
  setAutoFillBackground(true);
  setStyleSheet(
      QStringLiteral("RepairWindow { background-color: #404040; }"
                     "QLabel { color: #ffffff; }"
                     "QLineEdit { background-color: #d4d4d4; color: #000000; }"));

  pathLabel = new QLabel(QStringLiteral("Aktualna ścieżka do Bazy Danych "));
  pathBox = new QLineEdit;
  pathBox->setObjectName(QStringLiteral("Text1"));
  pathBox->setReadOnly(true);
  compactButton = new QPushButton(QStringLiteral("Kompaktuj Bazę Danych"));
  compactButton->setObjectName(QStringLiteral("Command1"));
  repairButton = new QPushButton(QStringLiteral("Napraw Bazę Danych"));
  repairButton->setObjectName(QStringLiteral("Command2"));
  closeButton = new QPushButton(QStringLiteral("Zakończ"));
  closeButton->setObjectName(QStringLiteral("Command3"));
  for (QPushButton* b : {compactButton, repairButton, closeButton}) {
    b->setMinimumSize(b->sizeHint().width() + 16, 30);
  }

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(pathLabel);
  uklad->addWidget(pathBox);
  uklad->addSpacing(6);
  auto* siatka = new QGridLayout;
  siatka->setColumnStretch(1, 1);
  siatka->setVerticalSpacing(10);
  siatka->addWidget(compactButton, 0, 0);
  siatka->addWidget(opis(QStringLiteral("Defragmentuje Bazę zmniejszając jej rozmiar.")), 0, 1);
  siatka->addWidget(repairButton, 1, 0);
  siatka->addWidget(opis(QStringLiteral("Naprawia uszkodzoną Bazę")), 1, 1);
  uklad->addLayout(siatka);
  uklad->addStretch(1);
  uklad->addWidget(closeButton, 0, Qt::AlignRight);

  // At 96 dpi 5895 twips are 393 pixels and 3610 are 240, with the fraction cut off.
  setFixedSize(zTwipow(this, 5895), zTwipow(this, 3610));
  if (const QScreen* ekran = screen()) {
    QRect r = frameGeometry();
    r.moveCenter(ekran->availableGeometry().center());
    move(r.topLeft());
  }

  connect(compactButton, &QPushButton::clicked, this, &RepairWindow::compactDatabase);
  connect(repairButton, &QPushButton::clicked, this, &RepairWindow::repairDatabase);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

  showDatabasePath();
}

void RepairWindow::showDatabasePath() {
  const DatabaseServerSettings ustawienia = czytaj_ustawienia_bazy(sciezka_ini());
  if (ustawienia.rodzaj == DatabaseKind::Server) {
    auto db = std::make_unique<Database>(QStringLiteral("bazolog_serwer"));
    if (!polacz_z_serwerem(*db, ustawienia.serwer)) return;
    if (!sprawdz_znak_bazy(*db)) {
      messages().show(kBrakPolaczenia, kTytul);
      return;
    }
    pathBox->setText(db->path());
    // Set only after the mark check, because wykonaj takes a non-null serwer_ as the sign to work
    // on the server.
    serwer_ = std::move(db);
    return;
  }
  const QString plik = plik_bazy_bazologu();
  // Nothing holds the database open once the check is done.
  Database db(QStringLiteral("bazolog_baza"));
  QString blad;
  if (!db.open(plik, &blad)) {
    messages().show(blad, kTytul);
    return;
  }
  if (!sprawdz_znak_bazy(db)) {
    messages().show(kBrakPolaczenia, kTytul);
    return;
  }
  pathBox->setText(plik);
}

// operacja returns the text to show, empty for plain success, and zajeta is the message for a
// database in use. With a server operacja is not called: porzadkuj_baze_na_serwerze takes its
// place for both buttons.
template <typename F>
void RepairWindow::wykonaj(F&& operacja, const QString& zajeta) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  QString komunikat;
  try {
    if (serwer_) {
      porzadkuj_baze_na_serwerze(*serwer_);
    } else {
      // An empty box gives an empty path, which the rebuild refuses as a missing file before it
      // copies anything.
      komunikat = operacja(pathBox->text().trimmed(), katalog_roboczy());
    }
    if (komunikat.isEmpty()) komunikat = kGratulacje;
  } catch (const DatabaseInUse&) {
    // DatabaseInUse has to be caught before AppError, its base class, which would otherwise take
    // it and show the general text.
    komunikat = zajeta;
  } catch (const AppError& e) {
    komunikat = opisBledu(e) + QLatin1Char('\n') + kBazaBezZmian;
  }
  setEnabled(true);
  // Each override cursor needs its own restore, and it comes before the message box, which would
  // otherwise show the wait cursor.
  QApplication::restoreOverrideCursor();
  messages().show(komunikat, kTytul);
}

void RepairWindow::compactDatabase() {
  wykonaj(
      [](const QString& plik, const QString& katalog) {
        kompaktuj_baze(plik, katalog);
        return QString();
      },
      kBladKompaktowania);
}

// Nothing lost gives an empty text, which wykonaj replaces with kGratulacje. A negative ile stands
// for a count that is not known; 3 lost rows read "3 wiersze".
QString opis_utraconych(const std::vector<LostRows>& utracone, const QString& kopia) {
  if (utracone.empty()) return {};
  QString tekst = QStringLiteral(
      "Baza została naprawiona, ale części wierszy nie dało się odczytać i nie ma ich w naprawionej bazie:");
  for (const LostRows& u : utracone) {
    const QString ile = u.ile < 0 ? QStringLiteral("nieznana liczba wierszy") : wierszy(u.ile);
    tekst += QStringLiteral("\n- %1: %2").arg(u.tabela, ile);
  }
  return tekst + QStringLiteral("\nKopia bazy sprzed naprawy została zachowana: %1").arg(kopia);
}

void RepairWindow::repairDatabase() {
  if (!messages().askYesNo(kPytanieNaprawa, kTytul)) return;
  wykonaj(
      [](const QString& plik, const QString& katalog) {
        // The file name has to match the copy that napraw_baze makes in the same folder.
        return opis_utraconych(napraw_baze(plik, katalog),
                               QDir(katalog).filePath(QStringLiteral("przelewy.rep")));
      },
      kBladNaprawiania);
}
