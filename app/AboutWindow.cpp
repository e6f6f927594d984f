/*
 * Builds the window with the program's name, version and description, and starts a
 * system-information tool from its second button. pokaz() creates the window, hands it to
 * ekrany::pokaz_w_oknie and fixes the size and place of the frame it gets back. Searching for the
 * tool and starting it are free functions that take their lists as arguments, so they work without
 * the window.
 */
#include "app/AboutWindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "widgets/Messages.h"
#include "widgets/ScreenRegistry.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "widgets/Version.h"

// The order of the programs outranks the order of the folders: the second program is looked for
// only when the first is in none of them.
QString znajdz_program_informacji(const QStringList& programy, const QStringList& katalogi) {
  for (const QString& program : programy) {
    const QString sciezka = QStandardPaths::findExecutable(program, katalogi);
    if (!sciezka.isEmpty()) return sciezka;
  }
  return {};
}

void uruchom_informacje_o_systemie(const QStringList& programy, const QStringList& katalogi) {
  const QString program = znajdz_program_informacji(programy, katalogi);
  // A program that was found but did not start ends in the same message as one that was not found.
  // The started program is detached and outlives this one.
  if (program.isEmpty() || !QProcess::startDetached(program, {})) {
    messages().show(kBrakInformacjiOSystemie, kTytulProgramu, Messages::Icon::Information);
  }
}

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
  const QString tytul = QStringLiteral("Formulant");
  setWindowTitle(QStringLiteral("O programie ") + tytul);
  setWindowIcon(ikona_programu());

  auto* obrazek = new QLabel;
  obrazek->setPixmap(ikona_programu().pixmap(48, 48));
  obrazek->setAlignment(Qt::AlignTop);

  auto* nazwa = new QLabel(tytul);
  nazwa->setObjectName(QStringLiteral("tytul"));
  QFont duza = nazwa->font();
  // The size is relative to the label's own font, so 10 points become 18.
  duza.setPointSizeF(duza.pointSizeF() * 1.8);
  duza.setBold(true);
  nazwa->setFont(duza);

  auto* wersja = new QLabel(QStringLiteral("Wersja: ") + wersja_programu());
  wersja->setObjectName(QStringLiteral("wersja"));

  auto* opis = new QLabel(QStringLiteral(
      "Wypełnianie i drukowanie przelewów bankowych, wpłat, przelewów do ZUS i urzędu skarbowego "
      "oraz zbiorczych poleceń przelewu, na czystym papierze lub jako nadruk na gotowych "
      "blankietach. Kartoteka kontrahentów, rejestr przelewów, dokumenty cykliczne, "
      "zestawienia operacji i raporty."));
  opis->setWordWrap(true);
  opis->setAlignment(Qt::AlignTop | Qt::AlignLeft);

  auto* linia = new QFrame;
  linia->setFrameShape(QFrame::HLine);
  linia->setFrameShadow(QFrame::Sunken);

  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("ok"));
  ok->setDefault(true);
  auto* informacje = new QPushButton(QStringLiteral("&System Info..."));
  informacje->setObjectName(QStringLiteral("informacje"));
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  // The lambda drops the button's checked flag and lets the function use its default lists.
  connect(informacje, &QPushButton::clicked, this, [] { uruchom_informacje_o_systemie(); });

  auto* teksty = new QVBoxLayout;
  teksty->addWidget(nazwa);
  teksty->addWidget(wersja);
  teksty->addSpacing(10);
  teksty->addWidget(opis, 1);

  auto* gora = new QHBoxLayout;
  gora->addWidget(obrazek, 0, Qt::AlignTop);
  gora->addSpacing(12);
  gora->addLayout(teksty, 1);

  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(ok);
  przyciski->addWidget(informacje);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(16, 16, 16, 12);
  uklad->addLayout(gora, 1);
  uklad->addWidget(linia);
  uklad->addLayout(przyciski);
}

AboutWindow* AboutWindow::pokaz() {
  auto* okno = new AboutWindow;
  QMdiSubWindow* ramka = ekrany::pokaz_w_oknie(okno);
  const QSize rozmiar(twipy(7140), twipy(4650));
  // Without a frame the fixed size goes on the window itself, and nothing here moves or shows it.
  if (!ramka) {
    okno->setFixedSize(rozmiar);
    return okno;
  }
  // A fixed frame: no resizing, no minimising or maximising.
  ramka->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  ramka->setFixedSize(rozmiar);
  if (QMdiArea* obszar = ekrany::obszar()) {
    // Centred across, with a third of the free height above: an area of 1000 by 800 and a frame of
    // 400 by 300 give 300 and 166.
    ramka->move((obszar->width() - rozmiar.width()) / 2, (obszar->height() - rozmiar.height()) / 3);
  }
  // Changing the window flags hides a widget, so the frame has to be shown again.
  ramka->show();
  return okno;
}
