/*
 * Builds the program's frame: an MDI area that ekrany opens the screens in, a toolbar and menus
 * that pass screen keys to it, and a status bar with a clock and the lock keys. Two timers run
 * beside it: one repeats every second for the status bar, the other fires once to remove report
 * tables. A single event filter serves the area, its viewport and the whole application; it places
 * the banner, starts it after the first paint and catches lock key releases. Closing asks first,
 * then stops the timers, closes the screens and last the database.
 */
#include "app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/AboutWindow.h"
#include "storage/AppState.h"
#include "app/BannerWindow.h"
#include "storage/IniFile.h"
#include "app/ListImports.h"
#include "widgets/LockKeys.h"
#include "widgets/Messages.h"
#include "printing/PrintSettings.h"
#include "storage/ReportTables.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "formats/VatWhiteList.h"
#include "widgets/Version.h"

namespace {

// The banner's entry in the ini file: "0" keeps it away, while a missing entry or another value
// lets it show.
const QString kSekcjaBanera = QStringLiteral("baner");
const QString kKluczBanera = QStringLiteral("pokaz");


const QString kPytanieOWyjscie = QStringLiteral("Wyjść z programu ???");
const QString kTytulWyjscia = QStringLiteral("Wyjście z programu");

QLabel* panel(const QString& tekst = {}) {
  auto* l = new QLabel(tekst);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setContentsMargins(4, 0, 4, 0);
  return l;
}

// A lock key's panel: its name in black when the key is on, in grey when it
// is off, nothing at all when the platform does not tell.
void pokazKlawisz(QLabel* l, const QString& nazwa, std::optional<bool> wlaczony) {
  l->setText(wlaczony ? nazwa : QString());
  // A disabled label is drawn in the palette's grey, so no colour needs setting; an unknown state
  // counts as off.
  l->setEnabled(wlaczony.value_or(false));
  l->setToolTip(wlaczony ? QString() : QStringLiteral("Stan klawisza nieznany"));
}

}  // namespace

const QList<ToolbarKey>& klawisze_paska() {
  // One key serves three uses: it picks the icon, names the action and is the screen key for
  // ekrany. An empty hint is what makes an entry a separator, whatever its key.
  static const QList<ToolbarKey> k{
      {QStringLiteral("new"), QStringLiteral("Przelew/Wpłata Bankowa")},
      {QStringLiteral("newzus"), QStringLiteral("Przelew Zus")},
      {QStringLiteral("newus"), QStringLiteral("Przelew US")},
      {QStringLiteral("newzbior"), QStringLiteral("Zbiorcze polecenie przelewu")},
      {QStringLiteral("drzewo"), QStringLiteral("Rejestr przelewów")},
      {QStringLiteral("WnMa"), QStringLiteral("Zestawienie operacji")},
      {QStringLiteral("rap"), QStringLiteral("raporty")},
      {QStringLiteral("cykl"), QStringLiteral("Cykliczne")},
      {QStringLiteral("kontrachenci"), QStringLiteral("Kartoteka Kontrahentów")},
      {QStringLiteral("my"), QStringLiteral("Nasze Konta")},
      {QStringLiteral("sep1"), QString()},
      {QStringLiteral("koniec"), QStringLiteral("Wyjście z programu")},
  };
  return k;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  obszar_ = new QMdiArea;
  obszar_->setBackground(QColor(5, 11, 5));
  obszar_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  obszar_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A screen shown maximized (the register) does not maximize the screens
  // activated after it: those would overrun the area by their frame's
  // offset and keep its scroll bars switching on and off for good.
  obszar_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  obszar_->installEventFilter(this);
  setCentralWidget(obszar_);
  // Screens are opened in the area given here, so it comes before the first key or menu item can
  // ask for one.
  ekrany::ustaw_obszar(obszar_);
  setWindowIcon(ikona_programu());

  utworzPasek();
  utworzMenu();

  wczytaj_ustawienia_wydruku(sciezka_ini());
  // The banner waits until the window has been painted once: the window
  // comes up first, its tip a moment later.
  obszar_->viewport()->installEventFilter(this);
  stan().data_startu = QDate::currentDate();
  setWindowTitle(QStringLiteral("Formulant"));
  // The labels must exist before the clock timer and the application filter start: both lead to
  // odswiezKlawisze(), which writes to caps_ and num_ unchecked.
  utworzPasekStanu();

  // One clean-up, a second after the window is built, so the window does not wait for it.
  // closeEvent() stops it if the program ends sooner.
  sprzatanie_.setSingleShot(true);
  sprzatanie_.setInterval(1000);
  connect(&sprzatanie_, &QTimer::timeout, this, [] { usun_tabele_raportow(stan().baza_danych); });
  sprzatanie_.start();

  // The lock keys change on key presses; the clock once a second.
  qApp->installEventFilter(this);
  zegar_.setInterval(1000);
  // Polling the lock keys as well catches a change made while another program had the keyboard.
  connect(&zegar_, &QTimer::timeout, this, [this] {
    odswiezZegar();
    odswiezKlawisze();
  });
  zegar_.start();
}

// Taken off before the members are destroyed, so no event of the application reaches eventFilter()
// in between.
MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::utworzPasek() {
  auto* pasek = addToolBar(QStringLiteral("Pasek narzędzi"));
  pasek->setObjectName(QStringLiteral("pasek"));
  pasek->setMovable(false);
  pasek->setIconSize(QSize(32, 32));
  for (const ToolbarKey& k : klawisze_paska()) {
    if (k.podpowiedz.isEmpty()) {
      pasek->addSeparator()->setObjectName(k.klucz);
      continue;
    }
    QAction* a = pasek->addAction(ikona_paska(k.klucz), k.podpowiedz);
    a->setObjectName(k.klucz);
    a->setToolTip(k.podpowiedz);
    const QString klucz = k.klucz;
    connect(a, &QAction::triggered, this, [this, klucz] { klucz_paska(klucz); });
  }
}

void MainWindow::utworzMenu() {
  // Turns a screen key into a slot. The inner lambda holds its own copy of the key, because the
  // argument is gone when the user picks the item.
  auto otworz = [](const QString& klucz) { return [klucz] { ekrany::otworz(klucz); }; };

  QMenu* plik = menuBar()->addMenu(QStringLiteral("Plik"));
  plik->addAction(QStringLiteral("Koniec"), this, &QWidget::close);

  QMenu* wystaw = menuBar()->addMenu(QStringLiteral("&Wystaw"));
  wystaw->addAction(QStringLiteral("Przelew Bankowy"), this, otworz(QStringLiteral("new")));
  wystaw->addAction(QStringLiteral("Przelew ZUS"), this, otworz(QStringLiteral("newzus")));
  wystaw->addAction(QStringLiteral("Przelew Skarbowy"), this, otworz(QStringLiteral("newus")));
  wystaw->addAction(QStringLiteral("Zbiorowka"), this, otworz(QStringLiteral("newzbior")));
  wystaw->addSeparator();
  wystaw->addAction(QStringLiteral("Raporty"), this, otworz(QStringLiteral("rap")));

  QMenu* ustawienia = menuBar()->addMenu(QStringLiteral("&Ustawienia"));
  ustawienia->addAction(QStringLiteral("Opcje"), this, otworz(QStringLiteral("opcje")));
  QMenu* slowniki = ustawienia->addMenu(QStringLiteral("Słowniki"));
  slowniki->addAction(QStringLiteral("Waluty"), this, otworz(QStringLiteral("waluty")));
  ustawienia->addAction(QStringLiteral("Baza"), this, otworz(QStringLiteral("baza")));
  ustawienia->addAction(QStringLiteral("Lista banków…"), this, [this] {
    // The description ends in a question; "Nie" leaves before the file dialog, and a cancelled
    // dialog gives an empty path, which loads nothing.
    if (!messages().askYesNo(
            opis_listy_bankow(lista_bankow()) + QStringLiteral("\n\nCzy wskazać plik teraz?"),
            QStringLiteral("Lista banków"))) {
      return;
    }
    const QString plik = QFileDialog::getOpenFileName(
        this, QStringLiteral("Wykaz numerów rozliczeniowych NBP (plewibnra.txt)"), QDir::homePath(),
        QStringLiteral("Pliki tekstowe (*.txt);;Wszystkie pliki (*)"));
    if (!plik.isEmpty()) importuj_liste_bankow(plik, QCoreApplication::applicationDirPath());
  });
  ustawienia->addAction(QStringLiteral("Biała lista…"), this, [this] {
    if (!messages().askYesNo(opis_bialej_listy(biala_lista(), QDate::currentDate()) +
                                 QStringLiteral("\n\nCzy wskazać plik teraz?"),
                             QStringLiteral("Biała lista"))) {
      return;
    }
    const QString plik = QFileDialog::getOpenFileName(
        this, QStringLiteral("Plik płaski białej listy podatników VAT"), QDir::homePath(),
        QStringLiteral("Plik płaski (*.7z *.json);;Wszystkie pliki (*)"));
    if (!plik.isEmpty()) wczytaj_biala_liste(plik, QDate::currentDate());
  });
  ustawienia->addSeparator();
  ustawienia->addAction(QStringLiteral("Archiwizacja"), this, [] {
    messages().show(QStringLiteral("Funkcjonalność przeniesiona do programu Archiwizator"), kTytulProgramu,
                    Messages::Icon::Information);
  });

  okna_ = menuBar()->addMenu(QStringLiteral("Okna"));
  // The list of windows is built anew at each opening, so nothing has to follow screens as they
  // open and close.
  connect(okna_, &QMenu::aboutToShow, this, &MainWindow::wypelnijOkna);

  menuBar()->addAction(QStringLiteral("Program"), this, [] { AboutWindow::pokaz(); });
}

void MainWindow::utworzPasekStanu() {
  QStatusBar* pasek = statusBar();
  pasek->setSizeGripEnabled(false);
  auto* produkt = panel(QStringLiteral("Formulant ") + wersja_programu());
  produkt->setFixedWidth(twipy(3600));
  produkt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  godzina_ = panel();
  data_ = panel();
  caps_ = panel();
  num_ = panel();
  // Wide enough for the names, whether lit or not.
  caps_->setMinimumWidth(caps_->fontMetrics().horizontalAdvance(QStringLiteral("CAPS")) + 12);
  num_->setMinimumWidth(num_->fontMetrics().horizontalAdvance(QStringLiteral("NUM")) + 12);
  panele_ = {produkt,  panel(QStringLiteral("Godzina:")),
             godzina_, panel(QStringLiteral("Data:")),
             data_,    panel(),
             caps_,    num_};
  // Index 5 is the empty panel: it takes all the spare width and pushes CAPS and NUM to the right
  // edge.
  for (QLabel* p : panele_) pasek->addWidget(p, p == panele_[5] ? 1 : 0);
  odswiezZegar();
  odswiezKlawisze();
}

void MainWindow::odswiezZegar() {
  const QDateTime teraz = QDateTime::currentDateTime();
  godzina_->setText(QLocale().toString(teraz.time(), QLocale::ShortFormat));
  data_->setText(teraz.date().toString(QStringLiteral("dd.MM.yyyy")));
}

void MainWindow::odswiezKlawisze() {
  const LockKeys k = odczytaj_klawisze_blokady();
  pokazKlawisz(caps_, QStringLiteral("CAPS"), k.caps);
  pokazKlawisz(num_, QStringLiteral("NUM"), k.num);
}

BannerWindow* MainWindow::baner() const {
  // ramkaBanera_ is a QPointer and turns null once the closed frame is deleted, so callers must
  // expect null before and after the banner's life.
  return ramkaBanera_ ? qobject_cast<BannerWindow*>(ramkaBanera_->widget()) : nullptr;
}

void MainWindow::pokazBaner() {
  // Closed once, the banner stays closed.
  if (czytaj_ini(kSekcjaBanera, kKluczBanera, sciezka_ini()).trimmed() == QLatin1String("0")) return;
  auto* baner = new BannerWindow;
  // Remembers the closing for later starts, then closes the frame, which would otherwise stay in
  // the area.
  connect(baner, &BannerWindow::zamkniety, this, [this] {
    zapisz_ini(kSekcjaBanera, kKluczBanera, QStringLiteral("0"), sciezka_ini());
    if (ramkaBanera_) ramkaBanera_->close();
  });
  ramkaBanera_ = obszar_->addSubWindow(baner, Qt::SubWindow | Qt::FramelessWindowHint);
  ramkaBanera_->setAttribute(Qt::WA_DeleteOnClose);
  ramkaBanera_->setFixedSize(baner->size());
  ustawBaner(twipy(200));
  ramkaBanera_->show();
}

void MainWindow::ustawBaner(int gora) {
  if (!ramkaBanera_) return;
  // The right edge keeps a gap of twipy(200): with an area 1000 wide, a frame of 300 and a gap of
  // 13, x is 1000 - 313 = 687.
  ramkaBanera_->move(obszar_->width() - (ramkaBanera_->width() + twipy(200)), gora);
}

bool MainWindow::eventFilter(QObject* o, QEvent* e) {
  if (o == obszar_ && e->type() == QEvent::Resize) ustawBaner(twipy(200));
  // Once: this object also filters the whole application's events, so the
  // viewport's later paints reach it all the same.
  if (!banerZaplanowany_ && o == obszar_->viewport() && e->type() == QEvent::Paint) {
    banerZaplanowany_ = true;
    obszar_->viewport()->removeEventFilter(this);
    // A zero timer runs after the current paint is done; opening a subwindow from inside the paint
    // would change the area while it is drawn.
    QTimer::singleShot(0, this, &MainWindow::pokazBaner);
  }
  if (e->type() == QEvent::KeyRelease) {
    const int klawisz = static_cast<QKeyEvent*>(e)->key();
    if (klawisz == Qt::Key_CapsLock || klawisz == Qt::Key_NumLock) odswiezKlawisze();
  }
  // The filter watches the whole application, so events must pass on and not be swallowed.
  return QMainWindow::eventFilter(o, e);
}

void MainWindow::wypelnijOkna() {
  okna_->clear();
  int numer = 0;
  for (QMdiSubWindow* okno : obszar_->subWindowList()) {
    // The banner is a subwindow too but no screen. It is skipped before numer is raised, so the
    // entries still run 1, 2, 3.
    if (okno == ramkaBanera_) continue;
    QAction* a = okna_->addAction(QStringLiteral("&%1 %2").arg(++numer).arg(okno->windowTitle()));
    a->setCheckable(true);
    a->setChecked(okno == obszar_->activeSubWindow());
    // The window may be gone by the time the item is picked; the QPointer is then null and the
    // click does nothing.
    connect(a, &QAction::triggered, this, [this, okno = QPointer<QMdiSubWindow>(okno)] {
      if (okno) obszar_->setActiveSubWindow(okno);
    });
  }
}

void MainWindow::klucz_paska(const QString& klucz) {
  if (klucz == QStringLiteral("koniec")) {
    close();
    return;
  }
  ekrany::otworz(klucz);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (!messages().askYesNo(kPytanieOWyjscie, kTytulWyjscia)) {
    e->ignore();
    return;
  }
  zegar_.stop();
  // A clean-up still waiting must not run on the database closed below.
  sprzatanie_.stop();
  obszar_->closeAllSubWindows();
  // The screens closed above go now, before their database does.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  stan().baza_danych.close();
  e->accept();
  QCoreApplication::quit();
}
