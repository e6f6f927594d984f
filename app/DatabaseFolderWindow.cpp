/*
 * Lets the user choose where the database lives, on one tab for a folder and one for a server, and
 * moves the data between the two. The fields are filled from the ini file when the window is
 * built, and the two save buttons write them back without touching the open database. The two
 * moves also work on the shared state from stan(): they take the server from the tab, ask for
 * consent, copy through z_haslem, and only after success switch the controls and the open
 * database.
 */
#include "app/DatabaseFolderWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStorageInfo>
#include <QStringListModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "storage/AppState.h"
#include "storage/DatabaseTransfer.h"
#include "storage/IniFile.h"
#include "widgets/Messages.h"
#include "app/StartUp.h"
#include "widgets/ServerLogin.h"
#include "widgets/Twips.h"

namespace {

// The constructor and przenies_na_serwer read this ini entry and zapisz() writes it, so the three
// have to agree on the names.
const QString kSekcja = QStringLiteral("sciezka_bazy");
const QString kKlucz = QStringLiteral("baza");

// The mounted volumes a database can live on, by their root folder; the
// kernel's own file systems are left out.
QList<QStorageInfo> dostepneWoluminy() {
  QList<QStorageInfo> wynik;
  for (const QStorageInfo& w : QStorageInfo::mountedVolumes()) {
    // Valid does not yet mean ready; wybierz_wolumin checks that when the volume is chosen.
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
  // A volume without a name of its own reports its root path as the name, and the path is then
  // shown once. A volume named DANE at /mnt/d reads "/mnt/d  [DANE]".
  return nazwa == w.rootPath() ? korzen : QStringLiteral("%1  [%2]").arg(korzen, nazwa);
}

// Runs a step that connects to the server, first with the password of the
// user's password file; when the server wants another, asks for it once and
// runs the step again. `haslo` is the password that worked.
bool z_haslem(const DatabaseServer& serwer, QString& haslo, QString& blad,
              const std::function<bool(const QString&, QString*)>& krok) {
  // The empty password makes the first run rely on the password file.
  haslo.clear();
  if (krok(haslo, &blad)) return true;
  // Errors other than a missing password are final, since asking would not help.
  if (!brak_hasla(blad)) return false;
  const std::optional<QString> podane =
      messages().askSecret(QStringLiteral("Hasło użytkownika %1 do bazy danych %2 na serwerze %3:")
                               .arg(serwer.uzytkownik, serwer.baza, serwer.host),
                           kTytulProgramu);
  // On cancel `blad` still holds the message of the first run, which the callers then show.
  if (!podane) return false;
  haslo = *podane;
  return krok(haslo, &blad);
}

}  // namespace

// The order matters: the controls are filled and placed at the stored folder first, the signals
// are connected next, and the editing lock comes last, when the widgets it touches exist.
DatabaseFolderWindow::DatabaseFolderWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setWindowTitle(QStringLiteral("Konfiguracja Bazy Danych"));
  setFixedSize(twipy(5880), twipy(4845));

  sciezka_ = new QLineEdit(czytaj_ini(kSekcja, kKlucz, sciezka_ini()));
  sciezka_->setObjectName(QStringLiteral("sciezka"));

  woluminy_ = new QComboBox;
  woluminy_->setObjectName(QStringLiteral("woluminy"));
  for (const QStorageInfo& w : dostepneWoluminy()) woluminy_->addItem(opisWoluminu(w), w.rootPath());

  modelKatalogow_ = new QFileSystemModel(this);
  // The tree offers folders only; the files of the chosen folder are listed by the separate
  // modelPlikow_.
  modelKatalogow_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modelKatalogow_->setRootPath(QDir::rootPath());
  katalogi_ = new QTreeView;
  katalogi_->setObjectName(QStringLiteral("katalogi"));
  katalogi_->setModel(modelKatalogow_);
  katalogi_->setHeaderHidden(true);
  // Column 0 is the name; the size, type and date columns are hidden.
  for (int k = 1; k < modelKatalogow_->columnCount(); ++k) katalogi_->hideColumn(k);

  modelPlikow_ = new QStringListModel(this);
  pliki_ = new QListView;
  pliki_->setObjectName(QStringLiteral("pliki"));
  pliki_->setModel(modelPlikow_);
  pliki_->setSelectionMode(QAbstractItemView::NoSelection);

  // Start where the database is now, or at the first volume.
  const QFileInfo obecny(sciezka_->text());
  // A stored path that is empty or no longer a folder gives an empty start, and the first volume
  // is used instead. The path box keeps the stored text either way.
  const QString startowy = obecny.isDir() ? obecny.absoluteFilePath() : QString();
  const QString korzenStartowy =
      startowy.isEmpty() ? woluminy_->itemData(0).toString() : QStorageInfo(startowy).rootPath();
  // findData returns -1 for a volume left out of the list, for example one on tmpfs; qMax turns
  // that into the first entry.
  woluminy_->setCurrentIndex(qMax(0, woluminy_->findData(korzenStartowy)));
  // With no volumes in the list itemData(0) is empty too, and the tree falls back to the root of
  // the file system. The root is set before the current folder, which lies below it.
  wybierz_wolumin(korzenStartowy.isEmpty() ? QDir::rootPath() : korzenStartowy);
  if (!startowy.isEmpty()) {
    const QModelIndex i = modelKatalogow_->index(startowy);
    katalogi_->setCurrentIndex(i);
    katalogi_->scrollTo(i);
    pokazPliki(startowy);
  }

  // activated comes only from the user's choice, so setting the index from code does not move the
  // tree.
  connect(woluminy_, &QComboBox::activated, this,
          [this](int i) { wybierz_wolumin(woluminy_->itemData(i).toString()); });
  // Connected after the start folder was selected, so that selection does not rewrite the path
  // read from the ini file.
  connect(katalogi_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) {
            // While the controls are locked, a change of the current folder must not alter the
            // path box.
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
  zakladki->addTab(stronaSerwera(), QStringLiteral("Serwer Bazy Danych"));
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->addWidget(zakladki);

  // The window opens locked; popraw() unlocks it.
  ustawEdycje(false);

  // The default way of asking for a folder. The dialog returns an empty text on cancel, which
  // becomes no value so that przenies_do_pliku can stop there.
  wybierz_katalog_pliku = [this](const QString& obecny) -> std::optional<QString> {
    const QString wybrany = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Wybierz folder nowego pliku bazy danych"), obecny);
    if (wybrany.isEmpty()) return std::nullopt;
    return wybrany;
  };
}

DatabaseFolderWindow* DatabaseFolderWindow::pokaz() {
  // The pointer turns null when the closed window is deleted, so the next call builds a new window
  // that reads the settings afresh. While the window is open, the same one is brought to the
  // front.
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

// Builds the server tab and sets the member pointers of its fields, so it has to run before
// anything reads them. The caller puts the returned page into the tab widget, which takes
// ownership.
QWidget* DatabaseFolderWindow::stronaSerwera() {
  const DatabaseServerSettings u = czytaj_ustawienia_bazy(sciezka_ini());
  rodzajPlik_ =
      new QRadioButton(QStringLiteral("Plik bazy danych na tym komputerze lub w folderze sieciowym"));
  rodzajPlik_->setObjectName(QStringLiteral("rodzaj_plik"));
  rodzajSerwer_ = new QRadioButton(QStringLiteral("Baza danych na serwerze PostgreSQL"));
  rodzajSerwer_->setObjectName(QStringLiteral("rodzaj_serwer"));
  (u.rodzaj == DatabaseKind::Server ? rodzajSerwer_ : rodzajPlik_)->setChecked(true);
  const auto pole = [](const QString& nazwa, const QString& tekst) {
    auto* e = new QLineEdit(tekst);
    e->setObjectName(nazwa);
    return e;
  };
  host_ = pole(QStringLiteral("host"), u.serwer.host);
  bazaSerwera_ = pole(QStringLiteral("baza_serwera"), u.serwer.baza);
  uzytkownik_ = pole(QStringLiteral("uzytkownik"), u.serwer.uzytkownik);
  port_ = new QSpinBox;
  port_->setObjectName(QStringLiteral("port"));
  // The range keeps port 0 out, so serwer_z_pol does not need to check the port.
  port_->setRange(1, 65535);
  port_->setValue(u.serwer.port);
  ssl_ = new QComboBox;
  ssl_->setObjectName(QStringLiteral("sslmode"));
  // These texts are matched to tryby_ssl() by position: both lists need the same order, and a mode
  // added there needs a text here.
  const QStringList opisySsl{
      QStringLiteral("bez szyfrowania"), QStringLiteral("szyfrowane, gdy serwer pozwala"),
      QStringLiteral("zawsze szyfrowane"), QStringLiteral("szyfrowane, certyfikat serwera sprawdzany"),
      QStringLiteral("szyfrowane, certyfikat i nazwa serwera sprawdzane")};
  for (int i = 0; i < tryby_ssl().size(); ++i) {
    // The item's data holds the bare mode, which is what gets saved and used to connect; the
    // description is for display only.
    ssl_->addItem(tryby_ssl()[i] + QStringLiteral(" - ") + opisySsl[i], tryby_ssl()[i]);
  }
  // A mode written by hand that the connection does not know stays shown as it is.
  if (ssl_->findData(u.serwer.sslmode) < 0) ssl_->addItem(u.serwer.sslmode, u.serwer.sslmode);
  ssl_->setCurrentIndex(ssl_->findData(u.serwer.sslmode));

  auto* zapisz = new QPushButton(QStringLiteral("Zapisz"));
  zapisz->setObjectName(QStringLiteral("zapisz_serwer"));
  auto* przenies = new QPushButton(QStringLiteral("Przenieś bazę na serwer…"));
  przenies->setObjectName(QStringLiteral("przenies_na_serwer"));
  przeniesDoPliku_ = new QPushButton(QStringLiteral("Przenieś bazę do pliku…"));
  przeniesDoPliku_->setObjectName(QStringLiteral("przenies_do_pliku"));
  // Set by hand because the toggled signal below reports later changes only.
  przeniesDoPliku_->setEnabled(rodzajSerwer_->isChecked());
  connect(zapisz, &QPushButton::clicked, this, &DatabaseFolderWindow::zapisz_serwer);
  connect(przenies, &QPushButton::clicked, this, &DatabaseFolderWindow::przenies_na_serwer);
  connect(przeniesDoPliku_, &QPushButton::clicked, this, &DatabaseFolderWindow::przenies_do_pliku);
  // toggled also fires when code checks the button, so both moves update this button just by
  // switching the kind.
  connect(rodzajSerwer_, &QRadioButton::toggled, przeniesDoPliku_, &QPushButton::setEnabled);

  auto* strona = new QWidget;
  auto* formularz = new QFormLayout;
  formularz->addRow(QStringLiteral("Serwer (host):"), host_);
  formularz->addRow(QStringLiteral("Port:"), port_);
  formularz->addRow(QStringLiteral("Baza danych:"), bazaSerwera_);
  formularz->addRow(QStringLiteral("Użytkownik:"), uzytkownik_);
  formularz->addRow(QStringLiteral("Szyfrowanie (sslmode):"), ssl_);
  auto* haslo = new QLabel(QStringLiteral(
      "Hasło nie jest zapisywane: program bierze je z pliku haseł użytkownika (~/.pgpass) albo pyta o nie "
      "przy starcie. Certyfikat urzędu, który wystawił certyfikat serwera: ~/.postgresql/root.crt."));
  haslo->setWordWrap(true);
  // The moves one above the other: side by side they would not fit the
  // window's width beside "Zapisz".
  auto* przeniesienia = new QVBoxLayout;
  przeniesienia->addWidget(przenies);
  przeniesienia->addWidget(przeniesDoPliku_);
  auto* przyciski = new QHBoxLayout;
  przyciski->addLayout(przeniesienia);
  przyciski->addStretch();
  przyciski->addWidget(zapisz, 0, Qt::AlignBottom);
  auto* uklad = new QVBoxLayout(strona);
  uklad->addWidget(rodzajPlik_);
  uklad->addWidget(rodzajSerwer_);
  uklad->addLayout(formularz);
  uklad->addWidget(haslo);
  uklad->addStretch(1);
  uklad->addLayout(przyciski);
  return strona;
}

// Shared by saving and by both moves. Spaces around the typed texts are cut off first, so a field
// of spaces counts as empty.
std::optional<DatabaseServer> DatabaseFolderWindow::serwer_z_pol() {
  DatabaseServer s;
  s.host = host_->text().trimmed();
  s.port = port_->value();
  s.baza = bazaSerwera_->text().trimmed();
  s.uzytkownik = uzytkownik_->text().trimmed();
  s.sslmode = ssl_->currentData().toString();
  if (s.host.isEmpty() || s.baza.isEmpty() || s.uzytkownik.isEmpty()) {
    messages().show(QStringLiteral("Podaj serwer, nazwę bazy danych i użytkownika"), kTytulProgramu,
                    Messages::Icon::Warning);
    return std::nullopt;
  }
  return s;
}

void DatabaseFolderWindow::zapisz_serwer() {
  DatabaseServerSettings u;
  u.rodzaj = rodzajSerwer_->isChecked() ? DatabaseKind::Server : DatabaseKind::File;
  // The fields are required only when the server is the chosen kind. With the file chosen,
  // serwer_z_pol would refuse a user who has no server at all.
  if (u.rodzaj == DatabaseKind::Server) {
    const std::optional<DatabaseServer> s = serwer_z_pol();
    if (!s) return;
    u.serwer = *s;
  } else {
    // The file is chosen; the server's address stays as it was typed.
    u.serwer = {host_->text().trimmed(), port_->value(), bazaSerwera_->text().trimmed(),
                uzytkownik_->text().trimmed(), ssl_->currentData().toString()};
  }
  if (!zapisz_ustawienia_bazy(u, sciezka_ini())) {
    messages().show(tekst_nieudanego_zapisu_ini(sciezka_ini()), kTytulProgramu, Messages::Icon::Warning);
  }
}

void DatabaseFolderWindow::przenies_na_serwer() {
  const std::optional<DatabaseServer> serwer = serwer_z_pol();
  if (!serwer) return;
  const QString ini = sciezka_ini();
  // The source is the saved folder, not the text in the path box, so an edit that was not saved
  // does not count. A saved /dane gives /dane/przelewy.mdb.
  const QString plik = czytaj_ini(kSekcja, kKlucz, ini) + QStringLiteral("/przelewy.mdb");
  if (!messages().askYesNo(QStringLiteral("Przenieść bazę danych %1 do pustej bazy %2?\n"
                                          "Na czas przenoszenia program nie może być używany na innych "
                                          "stanowiskach.")
                               .arg(plik, serwer->opis()),
                           kTytulProgramu)) {
    return;
  }
  AppState& s = stan();
  // The file is copied with nobody writing to it, this program included.
  const bool bylaOtwarta = s.baza_danych.isOpen() && !s.baza_danych.isServer();
  // A server database that is open stays open, and the reopening steps below are then skipped as
  // well.
  if (bylaOtwarta) s.baza_danych.close();
  QString blad;
  QString haslo;
  // z_haslem may run the copy twice, the second time with the password the user typed. Afterwards
  // `haslo` holds the one that worked, and openServer needs it below.
  const bool gotowe = z_haslem(*serwer, haslo, blad, [&](const QString& h, QString* b) {
    return przenoszenie::przenies_na_serwer(plik, *serwer, h, ini, b);
  });
  if (!gotowe) {
    // Reopens the file this session was using, which can differ from `plik` when the folder was
    // saved anew after the start.
    if (bylaOtwarta) s.baza_danych.open(s.plik_bazy);
    messages().show(blad, kTytulProgramu, Messages::Icon::Warning);
    return;
  }
  // Brings the tab in line with the new setting and, through toggled, enables the move back to a
  // file.
  rodzajSerwer_->setChecked(true);
  // Only a session that had the file open goes over to the server; otherwise nothing is opened
  // here.
  if (bylaOtwarta) s.baza_danych.openServer(*serwer, haslo);
  messages().show(QStringLiteral("Baza danych została przeniesiona na serwer %1. Ustaw tę samą bazę na "
                                 "pozostałych stanowiskach.")
                      .arg(serwer->opis()),
                  kTytulProgramu, Messages::Icon::Information);
}

// Unlike the move to the server, this one leaves the open database alone until the copy has
// succeeded, so a failure has nothing to restore.
void DatabaseFolderWindow::przenies_do_pliku() {
  const std::optional<DatabaseServer> serwer = serwer_z_pol();
  if (!serwer) return;
  const std::optional<QString> katalog = wybierz_katalog_pliku(sciezka_->text());
  if (!katalog) return;
  // The copy below gets only the folder, while the question and the shared state use this full
  // path, so the file name here must match the one the copy creates.
  const QString plik = QDir(*katalog).filePath(QStringLiteral("przelewy.mdb"));
  if (!messages().askYesNo(QStringLiteral("Przenieść bazę danych %1 do nowego pliku %2?\n"
                                          "Na czas przenoszenia program nie może być używany na innych "
                                          "stanowiskach.")
                               .arg(serwer->opis(), QDir::toNativeSeparators(plik)),
                           kTytulProgramu)) {
    return;
  }
  const QString ini = sciezka_ini();
  QString blad;
  QString haslo;
  if (!z_haslem(*serwer, haslo, blad, [&](const QString& h, QString* b) {
        return przenoszenie::przenies_do_pliku(*serwer, h, *katalog, ini, b);
      })) {
    messages().show(blad, kTytulProgramu, Messages::Icon::Warning);
    return;
  }
  // From here on the copy exists. Checking this button also disables the move to a file, through
  // toggled.
  rodzajPlik_->setChecked(true);
  sciezka_->setText(QDir::toNativeSeparators(*katalog));
  AppState& s = stan();
  // Both fields change together, because przenies_na_serwer later reopens plik_bazy after a failed
  // move.
  s.katalog_bazy = *katalog;
  s.plik_bazy = plik;
  if (s.baza_danych.isOpen()) {
    s.baza_danych.close();
    // If the new file does not open, its error replaces the success message; the tab and the
    // shared state already point to the new file by then.
    if (!s.baza_danych.open(plik, &blad)) {
      messages().show(blad, kTytulProgramu, Messages::Icon::Warning);
      return;
    }
  }
  messages().show(QStringLiteral("Baza danych została przeniesiona do pliku %1. Ustaw ten sam plik na "
                                 "pozostałych stanowiskach.")
                      .arg(QDir::toNativeSeparators(plik)),
                  kTytulProgramu, Messages::Icon::Information);
}

// Covers the folder tab's four choosing controls. Its two buttons and the whole server tab stay
// usable, so popraw() can always be reached.
void DatabaseFolderWindow::ustawEdycje(bool wlaczona) {
  // The list type is spelled out because the pointers have different classes and would not deduce
  // to one type.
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

// Read back from the view, so it gives the volume in effect even after wybierz_wolumin refused
// another.
QString DatabaseFolderWindow::korzen_drzewa() const {
  return modelKatalogow_->filePath(katalogi_->rootIndex());
}

void DatabaseFolderWindow::wybierz_wolumin(const QString& korzen) {
  // A volume that is gone or has no medium: the tree stays where it was.
  const QStorageInfo wolumin(korzen);
  // QStorageInfo stays valid for a drive without a medium, hence the separate ready check; the
  // last test catches a root the user may not read.
  if (korzen.isEmpty() || !wolumin.isValid() || !wolumin.isReady() || !QFileInfo(korzen).isReadable()) return;
  katalogi_->setRootIndex(modelKatalogow_->index(korzen));
  // Only the file list follows the volume; the path box changes when a folder is picked in the
  // tree.
  pokazPliki(korzen);
}

void DatabaseFolderWindow::wybierz_katalog(const QString& katalog) {
  pokazPliki(katalog);
  sciezka_->setText(QDir::toNativeSeparators(katalog));
}

// The database files of the folder, whatever the letter case of their
// ending; read at once, so the list is complete when the folder is chosen.
void DatabaseFolderWindow::pokazPliki(const QString& katalog) {
  // QDir compares name filters without regard to case unless told otherwise, so PRZELEWY.MDB is
  // listed too. A folder that does not exist gives an empty list.
  const QDir folder(katalog, QStringLiteral("*.mdb"), QDir::Name | QDir::IgnoreCase, QDir::Files);
  modelPlikow_->setStringList(folder.entryList());
}
