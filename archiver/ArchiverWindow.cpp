#include "archiver/ArchiverWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "archiver/ArchivePaths.h"
#include "archiver/ArchiveRestore.h"
#include "archiver/ArchiverSettings.h"
#include "archiver/Archiving.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/Database.h"
#include "storage/DatabaseServerSettings.h"
#include "widgets/Messages.h"
#include "widgets/ServerLogin.h"

namespace {

const QString kTytul = QStringLiteral("Archiwizator");

// Gives the hourglass time to show before the work starts.
constexpr int kOpoznienieMs = 1000;

}  // namespace

ArchiverWindow::ArchiverWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(kTytul);
  resize(628, 366);

  auto* srodek = new QWidget;
  auto* uklad = new QVBoxLayout(srodek);

  auto* zakladki = new QTabWidget;
  auto* strona = new QWidget;
  auto* ukladStrony = new QVBoxLayout(strona);
  auto* etykieta = new QLabel(QStringLiteral("Ścieżka do archiwum"));
  path_arch_edt = new QLineEdit;
  path_arch_edt->setObjectName(QStringLiteral("path_arch_edt"));
  etykieta->setBuddy(path_arch_edt);
  sciezka_wybor_btn = new QPushButton(QStringLiteral("..."));
  sciezka_wybor_btn->setObjectName(QStringLiteral("sciezka_wybor_btn"));
  sciezka_wybor_btn->setFixedWidth(32);
  auto* wiersz = new QHBoxLayout;
  wiersz->addWidget(path_arch_edt, 1);
  wiersz->addWidget(sciezka_wybor_btn);

  archiwizuj_btn = new QPushButton(QStringLiteral("Archiwizuj"));
  archiwizuj_btn->setObjectName(QStringLiteral("archiwizuj_btn"));
  QFont czcionka(QStringLiteral("Verdana"));
  czcionka.setPixelSize(15);
  archiwizuj_btn->setFont(czcionka);
  archiwizuj_btn->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  archiwizuj_btn->setIconSize(QSize(32, 32));
  archiwizuj_btn->setMinimumSize(200, 64);

  ukladStrony->addWidget(etykieta);
  ukladStrony->addLayout(wiersz);
  ukladStrony->addStretch(1);
  ukladStrony->addWidget(archiwizuj_btn, 0, Qt::AlignHCenter);
  przywroc_btn = new QPushButton(QStringLiteral("Przywróć z archiwum…"));
  przywroc_btn->setObjectName(QStringLiteral("przywroc_btn"));
  ukladStrony->addWidget(przywroc_btn, 0, Qt::AlignHCenter);
  ukladStrony->addStretch(1);
  zakladki->addTab(strona, QStringLiteral("Archiwizacja"));
  uklad->addWidget(zakladki, 1);

  auto* panel = new QFrame;
  panel->setFrameShape(QFrame::StyledPanel);
  auto* ukladPanelu = new QHBoxLayout(panel);
  ukladPanelu->addStretch(1);
  BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"));
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  ukladPanelu->addWidget(BitBtn1);
  uklad->addWidget(panel);

  setCentralWidget(srodek);
  statusBar();

  wybierz_katalog = [this](const QString& obecny) -> std::optional<QString> {
    const QString wybrany =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Wybierz katalog"), obecny);
    if (wybrany.isEmpty()) return std::nullopt;
    return wybrany;
  };

  wybierz_archiwum = [this](const QString& folder) -> std::optional<QString> {
    const QString wybrany = QFileDialog::getOpenFileName(this, QStringLiteral("Wybierz archiwum"), folder,
                                                         QStringLiteral("Archiwa (*.zip)"));
    if (wybrany.isEmpty()) return std::nullopt;
    return wybrany;
  };

  connect(przywroc_btn, &QPushButton::clicked, this, &ArchiverWindow::przywroc_btnClick);
  connect(sciezka_wybor_btn, &QPushButton::clicked, this, &ArchiverWindow::sciezka_wybor_btnClick);
  connect(archiwizuj_btn, &QPushButton::clicked, this, &ArchiverWindow::archiwizuj_btnClick);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

  path_arch_edt->setText(folder_archiwum());

  if (const QScreen* ekran = screen()) {
    QRect r = frameGeometry();
    r.moveCenter(ekran->availableGeometry().center());
    move(r.topLeft());
  }
}

void ArchiverWindow::sciezka_wybor_btnClick() {
  const std::optional<QString> wybrany = wybierz_katalog(path_arch_edt->text().trimmed());
  // Cancelling the browser keeps the folder shown.
  if (!wybrany || wybrany->trimmed().isEmpty()) return;
  path_arch_edt->setText(z_separatorem(wybrany->trimmed()));
}

void ArchiverWindow::archiwizuj_btnClick() {
  const QString folder = path_arch_edt->text().trimmed();
  if (folder.isEmpty()) {
    messages().show(kBrakFolderuArchiwum, kTytul, Messages::Icon::Warning);
    path_arch_edt->setFocus();
    return;
  }
  path_arch_edt->setText(folder);
  // Archived all the same: the copy is one consistent state of the database.
  if (baza_w_uzyciu(plik_bazy_archiwizatora())) {
    messages().show(kProgramOtwarty, kTytul, Messages::Icon::Warning);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  QTimer::singleShot(kOpoznienieMs, this, &ArchiverWindow::wykonaj_archiwizacje);
}

void ArchiverWindow::wykonaj_archiwizacje() {
  QString komunikat;
  try {
    const DatabaseServerSettings ustawienia = czytaj_ustawienia_bazy(sciezka_ini());
    if (ustawienia.rodzaj == DatabaseKind::Server) {
      Database baza(QStringLiteral("archiwizowany_serwer"));
      if (!polacz_z_serwerem(baza, ustawienia.serwer)) {
        setEnabled(true);
        QApplication::restoreOverrideCursor();
        return;
      }
      komunikat = QStringLiteral("Koniec - zapisano jako: ") + archiwizuj_serwer(baza, path_arch_edt->text().trimmed());
    } else {
      komunikat = QStringLiteral("Koniec - zapisano jako: ") +
                  archiwizuj(plik_bazy_archiwizatora(), path_arch_edt->text().trimmed());
    }
  } catch (const AppError& e) {
    komunikat = kBladArchiwizacji + QStringLiteral("\n\n") + e.opis();
  }
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  messages().show(komunikat, kTytul);
}

void ArchiverWindow::przywroc_btnClick() {
  const std::optional<QString> archiwum = wybierz_archiwum(path_arch_edt->text().trimmed());
  if (!archiwum || archiwum->trimmed().isEmpty()) return;
  if (!messages().askYesNo(QStringLiteral("Przywrócić bazę danych i ustawienia z archiwum %1?\n"
                                          "Obecna baza zostanie zachowana obok jako kopia z datą.")
                               .arg(*archiwum),
                           kTytul)) {
    return;
  }
  const auto nieprzywrocone = [](const AppError& e) {
    return QStringLiteral("Nie przywrócono archiwum: %1\nBaza danych i ustawienia nie zostały zmienione.")
        .arg(e.opis());
  };
  // Another database server in the archive's settings is taken only when
  // the user says so.
  ArchivedServer serwer = ArchivedServer::KeepCurrent;
  try {
    if (const std::optional<QString> inny =
            other_server_in_archive(*archiwum, plik_bazy_archiwizatora(), sciezka_ini())) {
      if (messages().askYesNo(
              QStringLiteral("Ustawienia w archiwum wskazują inny serwer bazy danych niż obecne:\n"
                             "%1\n\nPrzejąć serwer bazy danych z archiwum?\n"
                             "Nie - program zostanie przy obecnym serwerze.")
                  .arg(*inny),
              kTytul)) {
        serwer = ArchivedServer::TakeArchived;
      }
    }
  } catch (const AppError& e) {
    messages().show(nieprzywrocone(e), kTytul);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString komunikat;
  try {
    komunikat =
        opis_przywrocenia(*archiwum, przywroc_z_archiwum(*archiwum, plik_bazy_archiwizatora(), sciezka_ini(),
                                                         QDateTime::currentDateTime(), serwer));
  } catch (const AppError& e) {
    komunikat = nieprzywrocone(e);
  }
  QApplication::restoreOverrideCursor();
  messages().show(komunikat, kTytul);
}

void ArchiverWindow::closeEvent(QCloseEvent* e) {
  // An emptied box is no folder to start with next time.
  if (!path_arch_edt->text().trimmed().isEmpty()) zapisz_folder_archiwum(path_arch_edt->text());
  e->accept();
}
