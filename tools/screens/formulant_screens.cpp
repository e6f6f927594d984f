// Takes a picture of every window of the three programs into a folder
// (docs/screens by default): the splash, the main window and every window
// of zdjecia_programu(), then the archiver's and the repair tool's windows.
// With --wydruki it prints every printout of wydruki_programu() through the
// print dialog's "Zapisz PDF…" into a folder (docs/printouts by default),
// which scripts/screens.sh turns into pictures.
// Run by scripts/screens.sh under a virtual display:
//   formulant_screens [--wydruki] [FOLDER [NAME...]]
// With names, only the pictures of those names are taken.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "apps/ProgramScreens.h"
#include "archiver/ArchiverWindow.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "app/ApplicationSetup.h"
#include "storage/IniFile.h"
#include "storage/Installation.h"
#include "app/MainWindow.h"
#include "widgets/Messages.h"
#include "printing/PrintSettings.h"
#include "widgets/ScreenRegistry.h"
#include "app/SplashWindow.h"
#include "widgets/ToolbarIcons.h"
#include "printing/LayoutPictures.h"
#include "printing/PrintDialog.h"
#include "repair/RepairWindow.h"
#include "tools/screens/PrintoutList.h"
#include "tools/screens/SampleData.h"
#include "tools/screens/ScreenList.h"

namespace {

QString g_katalog;
QStringList g_tylko;

bool bierz(const QString& plik) { return g_tylko.isEmpty() || g_tylko.contains(plik); }

// Message boxes go to the console, so that none waits for an answer.
class KomunikatyNaKonsole : public Messages {
 public:
  void show(const QString& text, const QString& title, Icon) override {
    std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(text));
  }
  bool askYesNo(const QString& text, const QString& title) override {
    show(text, title, Icon::Question);
    return false;
  }
  std::optional<QString> askText(const QString& prompt, const QString& title, const QString&) override {
    show(prompt, title, Icon::Question);
    return std::nullopt;
  }
};

void czekaj(int ms) {
  QEventLoop petla;
  QTimer::singleShot(ms, &petla, &QEventLoop::quit);
  petla.exec();
}

void zapisz(QWidget* okno, const QString& plik) {
  if (!bierz(plik)) return;
  const QString sciezka = QDir(g_katalog).filePath(plik + QStringLiteral(".png"));
  if (!okno || !okno->grab().save(sciezka)) {
    std::fprintf(stderr, "Nie udało się zapisać %s\n", qPrintable(sciezka));
    return;
  }
  std::printf("%s\n", qPrintable(sciezka));
  std::fflush(stdout);
}

// The windows open now: top-level windows and child windows of the frame.
QSet<QWidget*> okna() {
  QSet<QWidget*> w;
  for (QWidget* t : QApplication::topLevelWidgets()) {
    if (t->isVisible()) w.insert(t);
  }
  if (QMdiArea* obszar = ekrany::obszar()) {
    for (QMdiSubWindow* s : obszar->subWindowList()) w.insert(s);
  }
  return w;
}

// The window that opened last: a modal dialog, else a new top-level
// window, else the active new child window of the frame.
QWidget* nowe_okno(const QSet<QWidget*>& przed) {
  if (QWidget* m = QApplication::activeModalWidget()) return m;
  for (QWidget* t : QApplication::topLevelWidgets()) {
    if (t->isVisible() && !przed.contains(t)) return t;
  }
  QMdiArea* obszar = ekrany::obszar();
  if (!obszar) return nullptr;
  if (QMdiSubWindow* a = obszar->activeSubWindow(); a && !przed.contains(a)) return a;
  const QList<QMdiSubWindow*> lista = obszar->subWindowList(QMdiArea::CreationOrder);
  for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
    if (!przed.contains(*it)) return *it;
  }
  return nullptr;
}

// Opens the window, takes it once it has settled, then closes everything
// that opened (a modal dialog ends its own event loop).
void zrob(const Zdjecie& z) {
  if (!bierz(z.plik)) return;
  const QSet<QWidget*> przed = okna();
  bool zrobione = false;
  QTimer::singleShot(700, [&] {
    QWidget* okno = z.okno ? z.okno() : nowe_okno(przed);
    if (okno && z.ustaw) {
      z.ustaw(okno);
      czekaj(300);
    }
    zapisz(okno, z.plik);
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
    for (QWidget* w : okna()) {
      if (!przed.contains(w)) w->close();
    }
    zrobione = true;
  });
  try {
    z.otworz();
  } catch (const AppError& e) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(z.plik), qPrintable(e.opis()));
  }
  while (!zrobione) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  czekaj(200);
}

// Chooses the printout's layout, opens its print dialog and saves the run
// as FOLDER/NAME.pdf through "Zapisz PDF…".
void drukuj(const Wydruk& w) {
  if (!bierz(w.plik)) return;
  const QString ini = sciezka_ini();
  for (const Wydruk::Ustawienie& u : w.ustawienia) zapisz_ini(u.sekcja, u.klucz, u.wartosc, ini);
  wczytaj_ustawienia_wydruku(ini);
  const QString pdf = QDir(g_katalog).absoluteFilePath(w.plik + QStringLiteral(".pdf"));
  const QSet<QWidget*> przed = okna();
  bool zrobione = false;
  QTimer::singleShot(700, [&] {
    PrintDialog* dialog = nullptr;
    for (QWidget* okno : QApplication::topLevelWidgets()) {
      if (auto* d = qobject_cast<PrintDialog*>(okno); d && d->isVisible()) dialog = d;
    }
    if (dialog) {
      dialog->wybierz_plik_pdf = [pdf](const QString&) { return pdf; };
      dialog->saveToPdf();
      std::printf("%s\n", qPrintable(pdf));
      std::fflush(stdout);
    } else {
      std::fprintf(stderr, "%s: brak okna drukowania\n", qPrintable(w.plik));
    }
    if (QWidget* m = QApplication::activeModalWidget()) m->close();
    for (QWidget* okno : okna()) {
      if (!przed.contains(okno)) okno->close();
    }
    zrobione = true;
  });
  try {
    w.drukuj();
  } catch (const AppError& e) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(w.plik), qPrintable(e.opis()));
  }
  while (!zrobione) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  czekaj(200);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Formulant"));
  przygotuj_aplikacje(app);
  QApplication::setWindowIcon(ikona_programu());
  const QStringList argumenty = QCoreApplication::arguments();
  const bool wydruki = argumenty.value(1) == QStringLiteral("--wydruki");
  const QStringList reszta = argumenty.mid(wydruki ? 2 : 1);
  g_katalog = reszta.value(0, wydruki ? QStringLiteral("docs/printouts") : QStringLiteral("docs/screens"));
  g_tylko = reszta.mid(1);
  QDir().mkpath(g_katalog);
  KomunikatyNaKonsole komunikaty;
  installMessages(&komunikaty);

  // A fresh program folder with its sample data.
  QTemporaryDir folder;
  przygotuj_folder_programu(folder.path());
  zapisz_obrazki_ukladow(QDir(folder.path()).filePath(QStringLiteral("img")));
  stan().katalog_programu = folder.path();
  stan().data_startu = QDate::currentDate();
  stan().baza_danych.open(folder.path() + QStringLiteral("/dane/przelewy.mdb"));
  wstaw_przykladowe_dane();
  stan().baza_danych.close();

  zarejestruj_ekrany_programu();

  // The regional settings the program expects (decimal comma).
  SplashWindow splash(QLocale(QLocale::Polish, QLocale::Poland));
  splash.start();
  czekaj(500);
  if (!wydruki) zapisz(&splash, QStringLiteral("splash"));
  splash.wejdz();
  czekaj(1500);
  QPointer<MainWindow> glowne = splash.glowne();
  if (wydruki) {
    for (const Wydruk& w : wydruki_programu()) drukuj(w);
    if (glowne) glowne->hide();
    stan().baza_danych.close();
    return 0;
  }
  // The banner comes up after the window's first paint; it belongs to the
  // main window's picture, not to the screen opened next.
  for (int i = 0; i < 50 && glowne && !glowne->baner(); ++i) czekaj(100);
  zapisz(glowne, QStringLiteral("main_window"));

  for (const Zdjecie& z : zdjecia_programu()) zrob(z);

  {
    ArchiverWindow archiwizator;
    archiwizator.show();
    czekaj(500);
    zapisz(&archiwizator, QStringLiteral("archiwizator"));
  }
  {
    // The repair tool wants the database to itself.
    stan().baza_danych.close();
    RepairWindow bazolog;
    bazolog.show();
    czekaj(500);
    zapisz(&bazolog, QStringLiteral("bazolog"));
  }
  if (glowne) glowne->hide();
  stan().baza_danych.close();
  return 0;
}
