#include "core/DatabaseFolderWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QStringListModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/AppState.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/Twips.h"

namespace {

const QString kSekcja = QStringLiteral("sciezka_bazy");
const QString kKlucz = QStringLiteral("baza");

// The mounted volumes a database can live on, by their root folder; the
// kernel's own file systems are left out.
QList<QStorageInfo> dostepneWoluminy() {
  QList<QStorageInfo> wynik;
  for (const QStorageInfo& w : QStorageInfo::mountedVolumes()) {
    if (!w.isValid()) continue;
    const QByteArray typ = w.fileSystemType();
    if (typ == "tmpfs" || typ == "devtmpfs" || typ == "proc" || typ == "sysfs" || typ == "squashfs") {
      continue;
    }
    wynik << w;
  }
  return wynik;
}

QString opisWoluminu(const QStorageInfo& w) {
  const QString nazwa = w.displayName();
  const QString korzen = QDir::toNativeSeparators(w.rootPath());
  return nazwa == w.rootPath() ? korzen : QStringLiteral("%1  [%2]").arg(korzen, nazwa);
}

}  // namespace

DatabaseFolderWindow::DatabaseFolderWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setWindowTitle(QStringLiteral("Konfiguracja Bazy Danych"));
  setFixedSize(twipy(5880), twipy(4845));

  sciezka_ = new QLineEdit(czytaj_ini(kSekcja, kKlucz, sciezka_ini()));
  sciezka_->setObjectName(QStringLiteral("sciezka"));

  woluminy_ = new QComboBox;
  woluminy_->setObjectName(QStringLiteral("woluminy"));
  for (const QStorageInfo& w : dostepneWoluminy()) woluminy_->addItem(opisWoluminu(w), w.rootPath());

  modelKatalogow_ = new QFileSystemModel(this);
  modelKatalogow_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modelKatalogow_->setRootPath(QDir::rootPath());
  katalogi_ = new QTreeView;
  katalogi_->setObjectName(QStringLiteral("katalogi"));
  katalogi_->setModel(modelKatalogow_);
  katalogi_->setHeaderHidden(true);
  for (int k = 1; k < modelKatalogow_->columnCount(); ++k) katalogi_->hideColumn(k);

  modelPlikow_ = new QStringListModel(this);
  pliki_ = new QListView;
  pliki_->setObjectName(QStringLiteral("pliki"));
  pliki_->setModel(modelPlikow_);
  pliki_->setSelectionMode(QAbstractItemView::NoSelection);

  // Start where the database is now, or at the first volume.
  const QFileInfo obecny(sciezka_->text());
  const QString startowy = obecny.isDir() ? obecny.absoluteFilePath() : QString();
  const QString korzenStartowy =
      startowy.isEmpty() ? woluminy_->itemData(0).toString() : QStorageInfo(startowy).rootPath();
  woluminy_->setCurrentIndex(qMax(0, woluminy_->findData(korzenStartowy)));
  wybierz_wolumin(korzenStartowy.isEmpty() ? QDir::rootPath() : korzenStartowy);
  if (!startowy.isEmpty()) {
    const QModelIndex i = modelKatalogow_->index(startowy);
    katalogi_->setCurrentIndex(i);
    katalogi_->scrollTo(i);
    pokazPliki(startowy);
  }

  connect(woluminy_, &QComboBox::activated, this,
          [this](int i) { wybierz_wolumin(woluminy_->itemData(i).toString()); });
  connect(katalogi_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) {
            if (i.isValid() && katalogi_->isEnabled()) wybierz_katalog(modelKatalogow_->filePath(i));
          });

  auto* popraw = new QPushButton(QStringLiteral("Popraw"));
  popraw->setObjectName(QStringLiteral("popraw"));
  auto* zapisz = new QPushButton(QStringLiteral("Zapisz"));
  zapisz->setObjectName(QStringLiteral("zapisz"));
  connect(popraw, &QPushButton::clicked, this, &DatabaseFolderWindow::popraw);
  connect(zapisz, &QPushButton::clicked, this, &DatabaseFolderWindow::zapisz);

  auto* strona = new QWidget;
  auto* lewa = new QVBoxLayout;
  lewa->addWidget(woluminy_);
  lewa->addWidget(katalogi_, 1);
  auto* wybor = new QHBoxLayout;
  wybor->addLayout(lewa, 3);
  wybor->addWidget(pliki_, 2);
  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(popraw);
  przyciski->addWidget(zapisz);
  auto* ukladStrony = new QVBoxLayout(strona);
  ukladStrony->addWidget(new QLabel(QStringLiteral("Aktualna ścieżka dostępu")));
  ukladStrony->addWidget(sciezka_);
  ukladStrony->addLayout(wybor, 1);
  ukladStrony->addLayout(przyciski);

  auto* zakladki = new QTabWidget;
  zakladki->addTab(strona, QStringLiteral("Katalog Danych"));
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->addWidget(zakladki);

  ustawEdycje(false);
}

DatabaseFolderWindow* DatabaseFolderWindow::pokaz() {
  static QPointer<DatabaseFolderWindow> okno;
  if (!okno) {
    okno = new DatabaseFolderWindow;
    okno->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
      okno->move(ekran->availableGeometry().topLeft());
  }
  okno->show();
  okno->raise();
  okno->activateWindow();
  return okno;
}

void DatabaseFolderWindow::ustawEdycje(bool wlaczona) {
  for (QWidget* w : std::initializer_list<QWidget*>{sciezka_, woluminy_, katalogi_, pliki_}) {
    w->setEnabled(wlaczona);
  }
}

void DatabaseFolderWindow::popraw() { ustawEdycje(true); }

void DatabaseFolderWindow::zapisz() {
  // A path the file did not take stays editable.
  if (!zapisz_ini(kSekcja, kKlucz, sciezka_->text(), sciezka_ini())) {
    messages().show(tekst_nieudanego_zapisu_ini(sciezka_ini()), kTytulProgramu, Messages::Icon::Warning);
    return;
  }
  ustawEdycje(false);
}

QString DatabaseFolderWindow::korzen_drzewa() const {
  return modelKatalogow_->filePath(katalogi_->rootIndex());
}

void DatabaseFolderWindow::wybierz_wolumin(const QString& korzen) {
  // A volume that is gone or has no medium: the tree stays where it was.
  const QStorageInfo wolumin(korzen);
  if (korzen.isEmpty() || !wolumin.isValid() || !wolumin.isReady() || !QFileInfo(korzen).isReadable()) return;
  katalogi_->setRootIndex(modelKatalogow_->index(korzen));
  pokazPliki(korzen);
}

void DatabaseFolderWindow::wybierz_katalog(const QString& katalog) {
  pokazPliki(katalog);
  sciezka_->setText(QDir::toNativeSeparators(katalog));
}

// The database files of the folder, whatever the letter case of their
// ending; read at once, so the list is complete when the folder is chosen.
void DatabaseFolderWindow::pokazPliki(const QString& katalog) {
  const QDir folder(katalog, QStringLiteral("*.mdb"), QDir::Name | QDir::IgnoreCase, QDir::Files);
  modelPlikow_->setStringList(folder.entryList());
}
