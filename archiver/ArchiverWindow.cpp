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
#include "archiver/ArchiverSettings.h"
#include "archiver/Archiving.h"
#include "core/AppError.h"
#include "core/Messages.h"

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
  const std::optional<QString> wybrany = wybierz_katalog(path_arch_edt->text());
  path_arch_edt->setText(wybrany ? z_separatorem(wybrany->trimmed()) : QString());
}

void ArchiverWindow::archiwizuj_btnClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  QTimer::singleShot(kOpoznienieMs, this, &ArchiverWindow::wykonaj_archiwizacje);
}

void ArchiverWindow::wykonaj_archiwizacje() {
  QString komunikat;
  try {
    komunikat = QStringLiteral("Koniec - zapisano jako: ") +
                archiwizuj(plik_bazy_archiwizatora(), path_arch_edt->text());
  } catch (const AppError& e) {
    komunikat = kBladArchiwizacji + QStringLiteral("\n\n") + e.opis();
  }
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  messages().show(komunikat, kTytul);
}

void ArchiverWindow::closeEvent(QCloseEvent* e) {
  zapisz_folder_archiwum(path_arch_edt->text());
  e->accept();
}
