/*
 * Shows the splash and runs the start behind it. start() fills in the ini file if needed, warns
 * about the decimal separator, shows the window and then checks the database. An accepted database
 * starts przekazanie_, whose end calls wejdz() just as a click on "Wejdź" does; a rejected one
 * leaves the window waiting for the user. The state ladowanie_ tells mrugnij(), driven by
 * miganie_, which of the two labels to blink. wejdz() and anuluj() both stop the timers before
 * closing.
 */
#include "app/SplashWindow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "storage/AppState.h"
#include "widgets/ClickableLabel.h"
#include "app/MainWindow.h"
#include "widgets/Messages.h"
#include "app/StartUp.h"
#include "widgets/ToolbarIcons.h"
#include "widgets/Twips.h"
#include "widgets/Version.h"

namespace {

const QColor kGranat(20, 50, 110);
const QColor kSzary(128, 128, 128);

// The family is found once and kept, so the font substitutions must be in place before the first
// call: without one, substitute() gives back "Verdana" itself.
QFont verdana(qreal punkty, bool gruba = false) {
  // A missing Verdana is its stand-in straight away, rather than after a
  // search of every font for a near match.
  static const QString rodzina = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                                     ? QStringLiteral("Verdana")
                                     : QFont::substitute(QStringLiteral("Verdana"));
  QFont f(rodzina);
  f.setPointSizeF(punkty);
  f.setBold(gruba);
  return f;
}

// An invalid tlo, the default, leaves the background unpainted, so the parent shows through.
void ustawKolory(QWidget* w, const QColor& tekst, const QColor& tlo = QColor()) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, tekst);
  if (tlo.isValid()) pal.setColor(QPalette::Window, tlo);
  w->setPalette(pal);
  w->setAutoFillBackground(tlo.isValid());
}

}  // namespace

SplashWindow::SplashWindow(const QLocale& ustawieniaRegionalne, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      ustawieniaRegionalne_(ustawieniaRegionalne) {
  setWindowTitle(QStringLiteral("Formulant"));
  setFixedSize(twipy(6990), twipy(3855));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);

  auto* obrazek = new QLabel;
  obrazek->setPixmap(ikona_programu().pixmap(56, 56));
  auto* tytul = new QLabel(QStringLiteral("Formulant"));
  tytul->setFont(verdana(36, true));
  ustawKolory(tytul, kGranat);
  auto* slogan = new QLabel(QStringLiteral("najlepszy program do przelewów"));
  slogan->setFont(verdana(9));
  ustawKolory(slogan, QColor(70, 70, 70));

  etykietaLadowania_ = new QLabel(QStringLiteral("Trwa ładowanie programu .."));
  etykietaLadowania_->setObjectName(QStringLiteral("ladowanie"));
  QFont kursywa = font();
  kursywa.setItalic(true);
  etykietaLadowania_->setFont(kursywa);
  etykietaLadowania_->setAlignment(Qt::AlignCenter);
  ustawKolory(etykietaLadowania_, kSzary);

  etykietaWersji_ = new QLabel;
  etykietaWersji_->setObjectName(QStringLiteral("wersja"));
  ustawKolory(etykietaWersji_, QColor(70, 70, 70));

  wejdz_ = new ClickableLabel(QStringLiteral("Wejdź"));
  wejdz_->setObjectName(QStringLiteral("wejdz"));
  anuluj_ = new ClickableLabel(QStringLiteral("Anuluj"));
  anuluj_->setObjectName(QStringLiteral("anuluj"));
  for (ClickableLabel* e : {wejdz_, anuluj_}) {
    e->setFont(verdana(9.75, true));
    e->setContentsMargins(8, 3, 8, 3);
    ustawKolory(e, kGranat);
  }
  connect(wejdz_, &ClickableLabel::klik, this, &SplashWindow::wejdz);
  connect(anuluj_, &ClickableLabel::klik, this, &SplashWindow::anuluj);

  auto* napisy = new QVBoxLayout;
  napisy->setSpacing(0);
  napisy->addWidget(tytul);
  napisy->addWidget(slogan, 0, Qt::AlignRight);
  auto* naglowek = new QHBoxLayout;
  naglowek->addStretch();
  naglowek->addWidget(obrazek, 0, Qt::AlignVCenter);
  naglowek->addSpacing(14);
  naglowek->addLayout(napisy);
  naglowek->addStretch();

  auto* linia = new QFrame;
  linia->setFrameShape(QFrame::HLine);
  linia->setFrameShadow(QFrame::Sunken);

  auto* dol = new QHBoxLayout;
  dol->addWidget(etykietaWersji_);
  dol->addStretch();
  dol->addWidget(wejdz_);
  dol->addSpacing(10);
  dol->addWidget(anuluj_);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(22, 26, 16, 12);
  uklad->addLayout(naglowek);
  // Spare height is shared 2 to 3, which puts the loading text a little above the middle: 50
  // pixels become 20 above and 30 below.
  uklad->addStretch(2);
  uklad->addWidget(etykietaLadowania_);
  uklad->addStretch(3);
  uklad->addWidget(linia);
  uklad->addLayout(dol);

  miganie_.setInterval(200);
  connect(&miganie_, &QTimer::timeout, this, &SplashWindow::mrugnij);
  przekazanie_.setInterval(3500);
  przekazanie_.setSingleShot(true);
  connect(&przekazanie_, &QTimer::timeout, this, &SplashWindow::wejdz);
}

void SplashWindow::start() {
  const QString ini = sciezka_ini();
  // Comes first, because it may write the database folder that jak_tam_baza() reads from the same
  // file below.
  pierwsze_uruchomienie(ini, katalog_programu());

  const QString separator = komunikat_separatora(ustawieniaRegionalne_);
  if (!separator.isEmpty()) messages().show(separator, kTytulProgramu, Messages::Icon::Warning);

  ladowanie_ = 1;
  if (const QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
  show();
  etykietaWersji_->setText(QStringLiteral("Wersja: ") + wersja_programu());
  miganie_.start();

  QString powod;
  // przekazanie_ is not started after a rejection: the splash then waits for a click on "Wejdź" or
  // "Anuluj".
  if (jak_tam_baza(ini, nullptr, &powod) == DatabaseState::Rejected) {
    odrzuc(powod);
    return;
  }
  przekazanie_.start();
}

void SplashWindow::odrzuc(const QString& powod) {
  // miganie_ keeps running; with 0 here its ticks turn from the loading text to "Wejdź".
  ladowanie_ = 0;
  // The last tick may have left the text in the button colour, and no later one restores it.
  ustawKolory(etykietaLadowania_, kSzary);
  messages().show(kBrakPolaczeniaZBaza + QStringLiteral("\n\n") + powod, kTytulProgramu,
                  Messages::Icon::Warning);
}

void SplashWindow::mrugnij() {
  // zgaszone_ starts false, so the first tick dims the text and the second brings it back: at 200
  // ms a tick, a full blink takes 400 ms.
  zgaszone_ = !zgaszone_;
  const QColor przycisk = palette().color(QPalette::Button);
  if (ladowanie_ == 1) {
    ustawKolory(etykietaLadowania_, zgaszone_ ? przycisk : kSzary);
  } else {
    // Without a database the way on is "Wejdź" and then the database folder.
    ustawKolory(wejdz_, zgaszone_ ? Qt::white : Qt::black, zgaszone_ ? Qt::black : przycisk);
  }
}

void SplashWindow::wejdz() {
  // Once only, and not after the splash was closed.
  if (glowne_ || !isVisible()) return;
  przekazanie_.stop();
  miganie_.stop();
  auto* g = new MainWindow;
  g->setAttribute(Qt::WA_DeleteOnClose);
  // A QPointer, since the main window deletes itself on closing; glowne() is null again after
  // that.
  glowne_ = g;
  // The whole screen also where no window manager maximises windows.
  if (const QScreen* ekran = screen()) g->setGeometry(ekran->availableGeometry());
  // Shown before the splash closes, so the program is not left without a window in between.
  g->showMaximized();
  close();
}

void SplashWindow::anuluj() {
  przekazanie_.stop();
  miganie_.stop();
  close();
}

void SplashWindow::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  QPainter p(this);
  p.setPen(QColor(120, 130, 145));
  // drawRect() puts the right and bottom lines one pixel past the given size, so 1 is taken off: a
  // window 400 wide gets its last line at x = 399.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}
