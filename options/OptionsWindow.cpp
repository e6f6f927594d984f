#include "options/OptionsWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/Messages.h"
#include "printing/PrintSettings.h"
#include "widgets/ScreenRegistry.h"
#include "domain/TextUtils.h"
#include "widgets/Twips.h"
#include "options/ArrowStep.h"
#include "options/Choosers.h"
#include "options/ColourSwatch.h"
#include "options/CurrencyBox.h"
#include "options/LayoutLists.h"
#include "options/SettingNumbers.h"
#include "options/SpacingDrawing.h"
#include "printing/BankTransferOverprint.h"
#include "printing/CalibrationSheet.h"
#include "printing/LayoutPictures.h"
#include "printing/PagePicture.h"
#include "printing/PaymentQrPrint.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintService.h"
#include "printing/SystemPrintService.h"
#include "zus_tax/TaxOverprint.h"
#include "zus_tax/ZusOverprint.h"

namespace {

const QString kWydruk = QStringLiteral("wydruk");
const QString kWydrukNadruk = QStringLiteral("wydruk_nadruk");
const QString kWlasny = QStringLiteral("wlasny");
const QString kSekcjaZus = QStringLiteral("zus");
const QString kSekcjaUs = QStringLiteral("us");
// The sections of the calibration values and the number of values in each.
const QString kSekcjaKalibracji[3] = {QStringLiteral("parametry_nadruku"), QStringLiteral("nadruk_zus"),
                                      QStringLiteral("nadruk_us")};
constexpr int kIlePol[3] = {26, 12, 17};
// The keys of the full printout / overprint choices.
const QString kKluczWn[3] = {QStringLiteral("wn"), QStringLiteral("wnzus"), QStringLiteral("wnpodatek")};

// The arrows repeat every 200 ms while held; the bars blink every 100 ms.
constexpr int kPowtarzanieMs = 200;
constexpr int kMiganieMs = 100;
const QColor kKolorMigania(0, 0, 64);
const QColor kStrzalkaGora(255, 190, 190);
const QColor kStrzalkaDol(190, 210, 255);

QString czytaj(const QString& sekcja, const QString& klucz) {
  return czytaj_ini(sekcja, klucz, sciezka_ini());
}

// The calibration keys are the number with one blank in front.
QString klucz_numerowany(int i) { return QStringLiteral(" %1").arg(i); }

// The integer conversion of a stored value; a text that is no number is an
// error of its group.
int liczba_calkowita(const QString& tekst) {
  bool ok = false;
  const int n = tekst.trimmed().toInt(&ok);
  if (ok) return n;
  const double d = QLocale(QLocale::Polish).toDouble(tekst.trimmed(), &ok);
  if (ok && std::abs(d) < 1e9) return int(std::lround(d));
  throw AppError(13, QStringLiteral("Niezgodność typów"));
}

// The same for the layout indexes, where no number reads as a missing key.
int liczba_lub_brak(const QString& tekst) {
  try {
    return liczba_calkowita(tekst);
  } catch (const AppError&) {
    return kBrakKlucza.toInt();
  }
}

AppError zla_wartosc() { return AppError(380, QStringLiteral("Nieprawidłowa wartość właściwości")); }

void ustaw_znacznik(QCheckBox* c, const QString& tekst) {
  const int n = liczba_calkowita(tekst);
  if (n != 0 && n != 1) throw zla_wartosc();
  c->setChecked(n == 1);
}

void ustaw_probke(ColourSwatch* p, const QString& tekst) {
  bool ok = false;
  const qint64 n = tekst.trimmed().toLongLong(&ok);
  if (!ok) throw AppError(13, QStringLiteral("Niezgodność typów"));
  if (n < 0 || n > 0xFFFFFF) throw zla_wartosc();
  p->ustaw_kolor(n);
}

QString flaga(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

QString kolor(const ColourSwatch* p) { return QString::number(p->kolor()); }

// A font size as the number it is, with the decimal comma.
QString rozmiar_czcionki(double punkty) { return QLocale(QLocale::Polish).toString(punkty, 'g', 6); }

// A label; with a box, Alt and its letter put the cursor there.
QLabel* podpis(const QString& tekst, QWidget* rodzic, QWidget* pole = nullptr) {
  auto* l = new QLabel(tekst, rodzic);
  l->setBuddy(pole);
  return l;
}

QToolButton* strzalka(Qt::ArrowType kierunek, const QColor& kolor, const QString& nazwa) {
  auto* b = new QToolButton;
  b->setObjectName(nazwa);
  b->setArrowType(kierunek);
  b->setFixedSize(16, 10);
  b->setFocusPolicy(Qt::NoFocus);
  QPalette p = b->palette();
  p.setColor(QPalette::Button, kolor);
  b->setPalette(p);
  return b;
}

}  // namespace

OptionsWindow::OptionsWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmOpcje"));
  setWindowTitle(QStringLiteral("Opcje"));
  drukarki = []() -> PrintService& { return drukarki_systemu(); };

  zakladki_ = new QTabWidget(this);
  zakladki_->setObjectName(QStringLiteral("zakladki"));
  zakladki_->addTab(zakladka_ogolne(), QStringLiteral("Ogólne"));
  zakladki_->addTab(dwie_zakladki(zakladka_bank_ogolne(), zakladka_bank_nadruk()), QStringLiteral("Bankowe"));
  zakladki_->addTab(dwie_zakladki(zakladka_zus_ogolne(), zakladka_zus_nadruk()), QStringLiteral("Zus"));
  zakladki_->addTab(dwie_zakladki(zakladka_us_ogolne(), zakladka_us_nadruk()), QStringLiteral("Podatki"));

  popraw_ = new QPushButton(QStringLiteral("Popraw"), this);
  popraw_->setObjectName(QStringLiteral("Popraw"));
  zapisz_ = new QPushButton(QStringLiteral("Zapisz"), this);
  zapisz_->setObjectName(QStringLiteral("Zapisz"));
  connect(popraw_, &QPushButton::clicked, this, &OptionsWindow::popraw);
  connect(zapisz_, &QPushButton::clicked, this, &OptionsWindow::zapisz);

  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  przyciski->addWidget(popraw_);
  przyciski->addWidget(zapisz_);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(6, 6, 6, 6);
  uklad->addWidget(zakladki_, 1);
  uklad->addLayout(przyciski);

  powtarzanie_.setInterval(kPowtarzanieMs);
  miganie_.setInterval(kMiganieMs);
  connect(&powtarzanie_, &QTimer::timeout, this, [this] { krok(grupa_, indeks_, w_gore_); });
  connect(&miganie_, &QTimer::timeout, this, &OptionsWindow::mrugnij);

  // A fixed frame, as large as the tabs need with the toolkit's font.
  setFixedSize(sizeHint());
  for (QWidget* w : edytowalne_) w->setEnabled(false);
  laduj();
}

OptionsWindow* OptionsWindow::otworz() {
  static QPointer<OptionsWindow> otwarte;
  if (otwarte) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(otwarte->parentWidget())) {
      sub->mdiArea()->setActiveSubWindow(sub);
    } else {
      otwarte->activateWindow();
    }
    return otwarte;
  }
  otwarte = new OptionsWindow;
  if (QMdiSubWindow* sub = ekrany::pokaz_w_oknie(otwarte)) {
    // A fixed dialog frame without minimise and maximise buttons.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->move(twipy(100), twipy(100));
    sub->show();
  }
  return otwarte;
}

// ---------------------------------------------------------------- building

void OptionsWindow::do_edycji(QWidget* w) { edytowalne_ << w; }

QCheckBox* OptionsWindow::znacznik(const QString& tekst, const QString& nazwa) {
  auto* c = new QCheckBox(tekst);
  c->setObjectName(nazwa);
  do_edycji(c);
  return c;
}

ColourSwatch* OptionsWindow::probka(const QString& nazwa, int szerokosc, int wysokosc) {
  auto* p = new ColourSwatch;
  p->setObjectName(nazwa);
  p->setFixedSize(szerokosc, wysokosc);
  connect(p, &ColourSwatch::klik, this, [this, p] { wybierz_kolor(p); });
  do_edycji(p);
  return p;
}

QWidget* OptionsWindow::dwie_zakladki(QWidget* ogolne, QWidget* nadruk) {
  auto* t = new QTabWidget;
  t->addTab(ogolne, QStringLiteral("Ogólne"));
  t->addTab(nadruk, QStringLiteral("Nadruk"));
  auto* strona = new QWidget;
  auto* uklad = new QVBoxLayout(strona);
  uklad->setContentsMargins(4, 4, 4, 4);
  uklad->addWidget(t);
  return strona;
}

QGroupBox* OptionsWindow::ramka_wn(Group g) {
  auto* ramka = new QGroupBox(QStringLiteral("Wydruk/Nadruk"));
  ramka->setObjectName(kKluczWn[g]);
  wydruk_[g] = new QRadioButton(QStringLiteral("Wydruk"));
  wydruk_[g]->setObjectName(kKluczWn[g] + QStringLiteral("_wydruk"));
  nadruk_[g] = new QRadioButton(QStringLiteral("Nadruk"));
  nadruk_[g]->setObjectName(kKluczWn[g] + QStringLiteral("_nadruk"));
  connect(wydruk_[g], &QRadioButton::clicked, this, [this, g] { wybierz_wn(g, 0); });
  connect(nadruk_[g], &QRadioButton::clicked, this, [this, g] { wybierz_wn(g, 1); });
  auto* uklad = new QHBoxLayout(ramka);
  uklad->addWidget(wydruk_[g]);
  uklad->addWidget(nadruk_[g]);
  uklad->addStretch();
  do_edycji(wydruk_[g]);
  do_edycji(nadruk_[g]);
  return ramka;
}

QWidget* OptionsWindow::pole_kalibracji(Group g, int indeks) {
  const QString nazwa = kSekcjaKalibracji[g] + QLatin1Char('_') + QString::number(indeks);
  Field& p = pola_[g][indeks];
  p.pole = new QLineEdit;
  p.pole->setObjectName(nazwa);
  p.pole->setFixedWidth(48);
  p.pole->setAlignment(Qt::AlignRight);
  p.pole->setToolTip(QStringLiteral("Przesunięcie w milimetrach: wpisz wartość albo użyj strzałek"));
  p.gora = strzalka(Qt::UpArrow, kStrzalkaGora, nazwa + QStringLiteral("_gora"));
  p.dol = strzalka(Qt::DownArrow, kStrzalkaDol, nazwa + QStringLiteral("_dol"));
  for (auto [b, wGore] : {std::pair{p.gora, true}, std::pair{p.dol, false}}) {
    connect(b, &QToolButton::clicked, this, [this, g, indeks, wGore] { krok(g, indeks, wGore); });
    if (g != kUs) {
      connect(b, &QToolButton::pressed, this,
              [this, g, indeks, wGore] { strzalka_wcisnieta(g, indeks, wGore); });
      connect(b, &QToolButton::released, this, &OptionsWindow::strzalka_zwolniona);
    }
    do_edycji(b);
  }
  do_edycji(p.pole);

  auto* w = new QWidget;
  w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* uklad = new QHBoxLayout(w);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(1);
  uklad->addWidget(p.pole);
  auto* strzalki = new QVBoxLayout;
  strzalki->setSpacing(0);
  strzalki->addWidget(p.gora);
  strzalki->addWidget(p.dol);
  uklad->addLayout(strzalki);
  uklad->addSpacing(2);
  uklad->addWidget(new QLabel(QStringLiteral("mm")));
  return w;
}

QPushButton* OptionsWindow::przycisk_arkusza(Group g) {
  auto* b = new QPushButton(QStringLiteral("Arkusz kalibracyjny"));
  b->setObjectName(kSekcjaKalibracji[g] + QStringLiteral("_arkusz"));
  b->setToolTip(QStringLiteral(
      "Drukuje na zwykłym papierze kratki nadruku z zapisanym przesunięciem i linijkę milimetrową: "
      "przyłóż arkusz do blankietu pod światło i odczytaj przesunięcie"));
  connect(b, &QPushButton::clicked, this, [this, g] { drukuj_arkusz(g); });
  return b;
}

void OptionsWindow::drukuj_arkusz(Group g) {
  try {
    const QString plik = sciezka_ini();
    const CalibrationSheet siatka = g == kBank  ? siatka_nadruku_przelewu(plik)
                                    : g == kZus ? siatka_nadruku_zus(plik)
                                                : siatka_nadruku_us(plik);
    PrintPreviewWindow& podglad = PrintPreviewWindow::zaladuj();
    podglad.nowy_przebieg();
    podglad.ustaw_podglad(0);
    rysuj_arkusz_kalibracyjny(podglad.strona(0).surface(), siatka);
    podglad.wyswietl_status();
    podglad.pokaz();

    // The sheet is on the screen; paper only when the user wants it.
    if (!messages().askYesNo(QStringLiteral("Wydrukować arkusz kalibracyjny na zwykłej kartce?"), kTytulProgramu))
      return;
    PrintService& usluga = drukarki();
    usluga.ustaw_orientacje(false);
    PrintSurface& drukarka = usluga.printer();
    drukarka.NowyDokument();
    rysuj_arkusz_kalibracyjny(drukarka, siatka);
    drukarka.EndDoc();
  } catch (const AppError& e) {
    messages().show(
        QStringLiteral("Arkusz kalibracyjny: ") + e.opis() + QLatin1Char(' ') + QString::number(e.numer()),
        kTytulProgramu);
  }
}

QGridLayout* OptionsWindow::siatka_kalibracji(Group g, const QList<QPair<QString, int>>& wiersze) {
  auto* siatka = new QGridLayout;
  siatka->setVerticalSpacing(2);
  for (int w = 0; w < wiersze.size(); ++w) {
    QWidget* pole = pole_kalibracji(g, wiersze[w].second);
    siatka->addWidget(podpis(wiersze[w].first, this, pola_[g][wiersze[w].second].pole), w, 0);
    siatka->addWidget(pole, w, 1);
  }
  siatka->setColumnStretch(3, 1);
  return siatka;
}

QGroupBox* OptionsWindow::ramka_kalibracji(const QString& tytul, Group g, const QStringList& podpisy,
                                           int pierwszy, int co_ile) {
  QList<QPair<QString, int>> wiersze;
  for (int i = 0; i < podpisy.size(); ++i) wiersze.append({podpisy[i], pierwszy + co_ile * i});
  auto* ramka = new QGroupBox(tytul);
  ramka->setLayout(siatka_kalibracji(g, wiersze));
  return ramka;
}

QWidget* OptionsWindow::zakladka_ogolne() {
  auto* strona = new QWidget;
  auto* ramka = new QGroupBox(QStringLiteral("Ustawienia ogólne"));
  kratki_ = znacznik(QStringLiteral("Drukuj w kratkach"), QStringLiteral("wydruk_kratki"));
  duzelitery_ =
      znacznik(QStringLiteral("Automatycznie zamieniaj na duże litery"), QStringLiteral("wydruk_duzelitery"));
  czydzielicbank_ = znacznik(QStringLiteral("Dziel spacją numer banku LL BBBB BBBB KKKK KKKK KKKK KKKK"),
                             QStringLiteral("wydruk_czydzielicbank"));
  uzywacbufora_ = znacznik(QStringLiteral("Korzystaj z Bufora"), QStringLiteral("wydruk_uzywacbufora"));

  auto pole = [this](const QString& nazwa, int szerokosc) {
    auto* e = new QLineEdit;
    e->setObjectName(nazwa);
    e->setFixedWidth(szerokosc);
    do_edycji(e);
    return e;
  };
  poczatekx_ = pole(QStringLiteral("wydruk_poczatekx"), 60);
  poczateky_ = pole(QStringLiteral("wydruk_poczateky"), 60);
  czcionkarozmiar_ = pole(QStringLiteral("wydruk_czcionkarozmiar"), 40);
  czcionkarozmiar_->setReadOnly(true);
  czcionkarodzaj_ = pole(QStringLiteral("wydruk_czcionkarodzaj"), 180);
  czcionkarodzaj_->setReadOnly(true);
  czcionka_ = new QPushButton(QStringLiteral("..."));
  czcionka_->setObjectName(QStringLiteral("czcionka"));
  czcionka_->setFixedWidth(30);
  do_edycji(czcionka_);
  connect(czcionka_, &QPushButton::clicked, this, &OptionsWindow::wybierz_czcionke);

  auto* marginesy = new QGridLayout;
  marginesy->addWidget(podpis(QStringLiteral("Margines lewy"), this, poczatekx_), 0, 0);
  marginesy->addWidget(poczatekx_, 0, 1);
  marginesy->addWidget(podpis(QStringLiteral("Margines góra"), this, poczateky_), 1, 0);
  marginesy->addWidget(poczateky_, 1, 1);
  marginesy->setColumnStretch(2, 1);

  auto* czcionka = new QHBoxLayout;
  czcionka->addWidget(podpis(QStringLiteral("Rozmiar i rodzaj czcionki "), this, czcionkarozmiar_));
  czcionka->addWidget(czcionkarozmiar_);
  czcionka->addWidget(czcionkarodzaj_);
  czcionka->addWidget(czcionka_);
  czcionka->addStretch();

  auto* uklad = new QVBoxLayout(ramka);
  for (QCheckBox* c : {kratki_, duzelitery_, czydzielicbank_, uzywacbufora_}) uklad->addWidget(c);
  uklad->addSpacing(8);
  uklad->addLayout(marginesy);
  uklad->addSpacing(8);
  uklad->addLayout(czcionka);
  uklad->addStretch();

  auto* zewn = new QVBoxLayout(strona);
  zewn->addWidget(ramka);
  return strona;
}

QWidget* OptionsWindow::zakladka_bank_ogolne() {
  auto* strona = new QWidget;

  waluta_ = new CurrencyBox;
  waluta_->setObjectName(QStringLiteral("wydruk_waluta"));
  waluta_->setFixedWidth(70);
  do_edycji(waluta_);
  rodzaj_bank_ = new QComboBox;
  rodzaj_bank_->setObjectName(QStringLiteral("rodzaj_bank"));
  do_edycji(rodzaj_bank_);
  connect(rodzaj_bank_, &QComboBox::currentIndexChanged, this, &OptionsWindow::pokaz_obrazek);
  obrazek_ = new QLabel;
  obrazek_->setObjectName(QStringLiteral("obrazek"));
  obrazek_->setFrameShape(QFrame::StyledPanel);
  obrazek_->setAlignment(Qt::AlignCenter);
  // The pictures are drawn to fit kObszarObrazkaUkladu; around it the frame
  // and a small margin.
  obrazek_->setFixedSize(kObszarObrazkaUkladu + QSize(6, 6));
  skreslenie_ = znacznik(QStringLiteral("Drukuj date i podpis tylko na ostatnim    ( a pozostałe zakreślaj)"),
                         QStringLiteral("wydruk_skreslenie"));
  data_bank_ = znacznik(QStringLiteral("Drukuj datę"), QStringLiteral("wydruk_data"));
  kodqr_ = znacznik(QStringLiteral("Kod QR płatności na formularzu (ten rodzaj wydruku)"),
                    QStringLiteral("wydruk_kodqr"));
  connect(rodzaj_bank_, &QComboBox::currentIndexChanged, this, &OptionsWindow::pokaz_kod_qr);

  auto* lewa = new QGridLayout;
  lewa->addWidget(podpis(QStringLiteral("Domyślna waluta"), this, waluta_), 0, 0);
  lewa->addWidget(waluta_, 0, 1, Qt::AlignLeft);
  lewa->addWidget(ramka_wn(kBank), 1, 0, 1, 2);
  lewa->addWidget(podpis(QStringLiteral("Rodzaj wydruku"), this, rodzaj_bank_), 2, 0, 1, 2);
  lewa->addWidget(rodzaj_bank_, 3, 0, 1, 2);
  lewa->addWidget(obrazek_, 4, 0, 1, 2, Qt::AlignCenter);
  lewa->addWidget(kodqr_, 5, 0, 1, 2);
  lewa->setRowStretch(6, 1);

  // Own colours: copies 1 and 2 on top, 3 and 4 below, each a fill with
  // its line beneath.
  auto* wlasne = new QGroupBox(QStringLiteral("Kolory \"własnych\" przelewów"));
  auto* siatka = new QGridLayout(wlasne);
  siatka->setVerticalSpacing(1);
  for (int kopia = 1; kopia <= 4; ++kopia) {
    const int r = (kopia - 1) / 2 * 2;
    const int c = (kopia - 1) % 2;
    wlasny_[kopia] = probka(kWlasny + QLatin1Char('_') + QString::number(kopia), 76, 30);
    wlasny_[kopia + 8] = probka(kWlasny + QLatin1Char('_') + QString::number(kopia + 8), 76, 6);
    siatka->addWidget(wlasny_[kopia], r, c);
    siatka->addWidget(wlasny_[kopia + 8], r + 1, c, Qt::AlignTop);
  }
  siatka->setRowMinimumHeight(1, 14);

  auto* standardowe = new QGroupBox(QStringLiteral("Kolory wydruków standardowych szarych i czerwonych"));
  auto* siatkaStd = new QGridLayout(standardowe);
  for (int i = 5; i <= 8; ++i) {
    // Fills 5 (grey) and 6 (red) on top of their lines 7 and 8.
    wlasny_[i] = probka(kWlasny + QLatin1Char('_') + QString::number(i), 40, i <= 6 ? 18 : 6);
  }
  siatkaStd->addWidget(podpis(QStringLiteral("Kolor \"szary\" na wydrukach"), this), 0, 0);
  siatkaStd->addWidget(wlasny_[5], 0, 1);
  siatkaStd->addWidget(wlasny_[7], 0, 2);
  siatkaStd->addWidget(podpis(QStringLiteral("Kolor \"czerwony\" na wydrukach"), this), 1, 0);
  siatkaStd->addWidget(wlasny_[6], 1, 1);
  siatkaStd->addWidget(wlasny_[8], 1, 2);
  siatkaStd->setColumnStretch(0, 1);

  auto* prawa = new QVBoxLayout;
  prawa->addWidget(wlasne);
  prawa->addWidget(standardowe);
  prawa->addStretch();

  auto* gora = new QHBoxLayout;
  gora->addLayout(lewa);
  gora->addLayout(prawa, 1);
  auto* uklad = new QVBoxLayout(strona);
  uklad->addLayout(gora, 1);
  uklad->addWidget(skreslenie_);
  uklad->addWidget(data_bank_);
  return strona;
}

QWidget* OptionsWindow::zakladka_bank_nadruk() {
  auto* strona = new QWidget;
  pola_[kBank].resize(kIlePol[kBank]);

  auto* polozenie = new QGroupBox(QStringLiteral("Położenie wierszy nadruku"));
  auto* osY = ramka_kalibracji(
      QStringLiteral("Oś Y"), kBank,
      {QStringLiteral("Nazwa odb."), QStringLiteral("Nazwa odb. cd."), QStringLiteral("Nr.rach. odb."),
       QStringLiteral("WP i kwota"), QStringLiteral("Nr.rach.zlec"), QStringLiteral("Nazwa zlec."),
       QStringLiteral("Nazwa zlec.cd."), QStringLiteral("Tytułem"), QStringLiteral("Tytułem cd.")},
      3, 2);
  auto* lewa = new QVBoxLayout(polozenie);
  lewa->addWidget(osY);
  lewa->addWidget(przycisk_arkusza(kBank));

  auto* odstepy = new QGroupBox(QStringLiteral("Odstępy między formularzami (4 kopie)"));
  odstepy_ = new SpacingDrawing;
  odstepy_->setObjectName(QStringLiteral("rysunek_odstepow"));
  auto* siatkaO = new QGridLayout(odstepy);
  // Each box with what it moves: the left edge or the top of two copies.
  const auto z_podpisem = [this](const QString& podpis, int indeks) {
    auto* w = new QWidget;
    auto* u = new QVBoxLayout(w);
    u->setContentsMargins(0, 0, 0, 0);
    u->setSpacing(1);
    QWidget* pole = pole_kalibracji(kBank, indeks);
    auto* etykieta = new QLabel(podpis);
    etykieta->setBuddy(pola_[kBank][indeks].pole);
    u->addWidget(etykieta);
    u->addWidget(pole);
    return w;
  };
  siatkaO->addWidget(z_podpisem(QStringLiteral("Lewa, kopie 1 i 3"), 0), 0, 0, Qt::AlignTop);
  siatkaO->addWidget(z_podpisem(QStringLiteral("Lewa, kopie 2 i 4"), 22), 1, 0, Qt::AlignBottom);
  siatkaO->addWidget(odstepy_, 0, 1, 2, 1);
  siatkaO->addWidget(z_podpisem(QStringLiteral("Góra, kopie 1 i 2"), 1), 0, 2, Qt::AlignTop);
  siatkaO->addWidget(z_podpisem(QStringLiteral("Góra, kopie 3 i 4"), 23), 1, 2, Qt::AlignBottom);

  auto* wolne = new QGroupBox(QStringLiteral("Wolne miejsce nadruk (2 kopie)"));
  QGridLayout* siatkaW =
      siatka_kalibracji(kBank, {{QStringLiteral("Góra"), 25}, {QStringLiteral("Lewa"), 24}});
  siatkaW->addWidget(new FreeSpaceDrawing, 0, 2, 2, 1);
  wolne->setLayout(siatkaW);

  QGridLayout* znaki = siatka_kalibracji(kBank, {{QStringLiteral("Między znakami"), 20}});

  // Read and written with the others, never shown.
  for (int i : {2, 4, 6, 8, 10, 12, 14, 16, 18, 21}) {
    Field& p = pola_[kBank][i];
    p.pole = new QLineEdit(strona);
    p.pole->setObjectName(kSekcjaKalibracji[kBank] + QLatin1Char('_') + QString::number(i));
    p.pole->setReadOnly(true);
    p.pole->hide();
  }

  auto* waluta = znacznik(QStringLiteral("Symbol waluty"), QStringLiteral("parametry_nadruku_waluta"));
  auto* pw = znacznik(QStringLiteral("Zakreślenie P/W"), QStringLiteral("parametry_nadruku_pw"));
  auto* symbol = znacznik(QStringLiteral("Kod  formularza"), QStringLiteral("parametry_nadruku_symbol"));
  znaczniki_[kBank] = {
      {QStringLiteral("waluta"), waluta}, {QStringLiteral("pw"), pw}, {QStringLiteral("symbol"), symbol}};

  auto* prawa = new QVBoxLayout;
  prawa->addWidget(odstepy);
  prawa->addWidget(wolne);
  prawa->addLayout(znaki);
  auto* flagi = new QGridLayout;
  flagi->addWidget(waluta, 0, 0);
  flagi->addWidget(pw, 0, 1);
  flagi->addWidget(symbol, 1, 0);
  prawa->addLayout(flagi);
  prawa->addStretch();

  auto* uklad = new QHBoxLayout(strona);
  uklad->addWidget(polozenie, 0, Qt::AlignTop);
  uklad->addLayout(prawa, 1);
  return strona;
}

QWidget* OptionsWindow::zakladka_zus_ogolne() {
  auto* strona = new QWidget;
  data_zus_ = znacznik(QStringLiteral("Drukuj Datę"), QStringLiteral("zus_data"));

  auto* kolory = new QGroupBox(QStringLiteral("Ustawienia kolorów "));
  zus_kolor_[1] = probka(QStringLiteral("zus_1"), 40, 18);
  zus_kolor_[2] = probka(QStringLiteral("zus_2"), 40, 18);
  auto* siatka = new QGridLayout(kolory);
  siatka->addWidget(podpis(QStringLiteral("Kolor szary na wydrukach"), this), 0, 0);
  siatka->addWidget(zus_kolor_[1], 0, 1);
  siatka->addWidget(podpis(QStringLiteral("Kolor czerwony na wydrukach"), this), 1, 0);
  siatka->addWidget(zus_kolor_[2], 1, 1);
  siatka->setColumnStretch(2, 1);

  // The default ZUS account is kept, but this frame is never shown.
  auto* konto = new QGroupBox(QStringLiteral("Konto ZUS"), strona);
  konto->setObjectName(QStringLiteral("konto_zus"));
  lkzus_ = new QLineEdit;
  lkzus_->setObjectName(QStringLiteral("zus_lkzus"));
  lkzus_->setMaxLength(2);
  kontozus_ = new QLineEdit;
  kontozus_->setObjectName(QStringLiteral("zus_kontozus"));
  auto* k = new QGridLayout(konto);
  k->addWidget(podpis(QStringLiteral("Lk."), this, lkzus_), 0, 0);
  k->addWidget(lkzus_, 1, 0);
  k->addWidget(podpis(QStringLiteral("Numer Konta Zus"), this, kontozus_), 0, 1);
  k->addWidget(kontozus_, 1, 1);
  do_edycji(lkzus_);
  do_edycji(kontozus_);
  konto->hide();

  auto* uklad = new QVBoxLayout(strona);
  uklad->addWidget(data_zus_);
  uklad->addWidget(ramka_wn(kZus));
  uklad->addWidget(kolory);
  uklad->addStretch();
  return strona;
}

QWidget* OptionsWindow::zakladka_zus_nadruk() {
  auto* strona = new QWidget;
  pola_[kZus].resize(kIlePol[kZus]);

  auto* wiersze = ramka_kalibracji(
      QStringLiteral("Rozmieszczenie wierszy wg. osi Y"), kZus,
      {QStringLiteral("Rachunek ZUS"), QStringLiteral("Kwota"), QStringLiteral("Rach. Zlec."),
       QStringLiteral("Nazwa Skróc."), QStringLiteral("Nazwa cd."), QStringLiteral("NIP płatnika"),
       QStringLiteral("Typ wpł,dekl."), QStringLiteral("Symbol")},
      2, 1);
  QGridLayout* inne = siatka_kalibracji(kZus, {{QStringLiteral("Lewy Margines"), 0},
                                               {QStringLiteral("Górny Margines"), 1},
                                               {QStringLiteral("Pomiędzy Kopiami"), 10},
                                               {QStringLiteral("Odstęp między znakami"), 11}});

  auto* waluta = znacznik(QStringLiteral("Symbol waluty"), QStringLiteral("nadruk_zus_waluta"));
  auto* pw = znacznik(QStringLiteral("Zakreślenie P/W"), QStringLiteral("nadruk_zus_pw"));
  auto* symbol = znacznik(QStringLiteral("Kod  formularza"), QStringLiteral("nadruk_zus_symbol"));
  auto* rachunek =
      znacznik(QStringLiteral("Drukuj lk i nr rachunku ZUS"), QStringLiteral("nadruk_zus_rachunek"));
  znaczniki_[kZus] = {{QStringLiteral("rachunek"), rachunek},
                      {QStringLiteral("waluta"), waluta},
                      {QStringLiteral("symbol"), symbol},
                      {QStringLiteral("pw"), pw}};

  auto* prawa = new QVBoxLayout;
  prawa->addLayout(inne);
  prawa->addSpacing(8);
  for (QCheckBox* c : {waluta, pw, symbol, rachunek}) prawa->addWidget(c);
  prawa->addStretch();

  auto* lewa = new QVBoxLayout;
  lewa->addWidget(wiersze);
  lewa->addWidget(przycisk_arkusza(kZus));
  lewa->addStretch();
  auto* uklad = new QHBoxLayout(strona);
  uklad->addLayout(lewa);
  uklad->addLayout(prawa, 1);
  return strona;
}

QWidget* OptionsWindow::zakladka_us_ogolne() {
  auto* strona = new QWidget;
  data_us_ = znacznik(QStringLiteral("Drukuj Datę"), QStringLiteral("us_data"));
  rodzaj_us_ = new QComboBox;
  rodzaj_us_->setObjectName(QStringLiteral("rodzaj_us"));
  rodzaj_us_->setMinimumWidth(140);
  do_edycji(rodzaj_us_);

  auto* kolory = new QGroupBox(QStringLiteral("Ustawienia kolorów "));
  for (int i : {1, 2}) us_kolor_[i] = probka(kSekcjaUs + QLatin1Char('_') + QString::number(i), 40, 18);
  for (int i : {4, 5}) us_kolor_[i] = probka(kSekcjaUs + QLatin1Char('_') + QString::number(i), 40, 6);
  auto* siatka = new QGridLayout(kolory);
  siatka->addWidget(podpis(QStringLiteral("Kolor \"czerwony\" na wydrukach"), this), 0, 0);
  siatka->addWidget(us_kolor_[1], 0, 1);
  siatka->addWidget(us_kolor_[4], 0, 2);
  siatka->addWidget(podpis(QStringLiteral("Kolor \"szary\" na wydrukach"), this), 1, 0);
  siatka->addWidget(us_kolor_[2], 1, 1);
  siatka->addWidget(us_kolor_[5], 1, 2);
  siatka->setColumnStretch(3, 1);

  auto* rodzaj = new QHBoxLayout;
  rodzaj->addWidget(podpis(QStringLiteral("Rodzaj wydruku"), this, rodzaj_us_));
  rodzaj->addWidget(rodzaj_us_);
  rodzaj->addStretch();

  auto* uklad = new QVBoxLayout(strona);
  uklad->addWidget(data_us_);
  uklad->addWidget(ramka_wn(kUs));
  uklad->addLayout(rodzaj);
  uklad->addWidget(kolory);
  uklad->addStretch();
  return strona;
}

QWidget* OptionsWindow::zakladka_us_nadruk() {
  auto* strona = new QWidget;
  pola_[kUs].resize(kIlePol[kUs]);

  auto* wiersze = ramka_kalibracji(
      QStringLiteral("Rozmieszczenie wierszy wg. osi Y"), kUs,
      {QStringLiteral("Nazwa US."), QStringLiteral("Adres US."), QStringLiteral("Rach. US."),
       QStringLiteral("Kwota"), QStringLiteral("Rach.Płatnika"), QStringLiteral("Nazwa płatnika"),
       QStringLiteral("Nazwa cd."), QStringLiteral("Nip.."), QStringLiteral("Symbol, ident.."),
       QStringLiteral("Odstęp Pion")},
      2, 1);
  QGridLayout* inne = siatka_kalibracji(kUs, {{QStringLiteral("Lewy Margines"), 0},
                                              {QStringLiteral("Górny Margines"), 1},
                                              {QStringLiteral("Odstęp Pion"), 12},
                                              {QStringLiteral("Odstęp Poziom"), 13},
                                              {QStringLiteral("Miedzy znakami"), 14}});

  auto* wolne = new QGroupBox(QStringLiteral("Wolne miejsce nadruk (2 kopie)"));
  wolne->setLayout(
      siatka_kalibracji(kUs, {{QStringLiteral("Odstęp Góra"), 16}, {QStringLiteral("Odstęp Lewy"), 15}}));

  auto* waluta = znacznik(QStringLiteral("Symbol waluty"), QStringLiteral("nadruk_us_waluta"));
  auto* symbol = znacznik(QStringLiteral("Symbol  formularza"), QStringLiteral("nadruk_us_symbol"));
  auto* pw = znacznik(QStringLiteral("Zakreślenie P/W"), QStringLiteral("nadruk_us_pw"));
  znaczniki_[kUs] = {
      {QStringLiteral("waluta"), waluta}, {QStringLiteral("symbol"), symbol}, {QStringLiteral("pw"), pw}};

  auto* prawa = new QVBoxLayout;
  prawa->addLayout(inne);
  prawa->addWidget(wolne);
  for (QCheckBox* c : {waluta, symbol, pw}) prawa->addWidget(c);
  prawa->addStretch();

  auto* lewa = new QVBoxLayout;
  lewa->addWidget(wiersze);
  lewa->addWidget(przycisk_arkusza(kUs));
  lewa->addStretch();
  auto* uklad = new QHBoxLayout(strona);
  uklad->addLayout(lewa);
  uklad->addLayout(prawa, 1);
  return strona;
}

// ----------------------------------------------------------------- loading

void OptionsWindow::grupa(const std::function<void()>& wczytaj, bool zglaszaj) {
  try {
    wczytaj();
  } catch (const AppError& e) {
    if (zglaszaj) {
      messages().show(
          QStringLiteral("ładowanie formularza ") + e.opis() + QLatin1Char(' ') + QString::number(e.numer()),
          kTytulProgramu);
    }
  }
}

void OptionsWindow::laduj() {
  tryb_edycji_ = 0;
  kratki_->setEnabled(false);
  zapisz_->setEnabled(false);

  grupa(
      [this] {
        for (Group g : {kBank, kZus, kUs}) {
          const int wybor = liczba_calkowita(czytaj(kWydrukNadruk, kKluczWn[g]));
          if (wybor != 0 && wybor != 1) continue;
          (wybor == 0 ? wydruk_[g] : nadruk_[g])->setChecked(true);
          wybierz_wn(g, wybor);
        }
      },
      false);
  grupa(
      [this] {
        for (int i = 1; i <= 12; ++i) ustaw_probke(wlasny_[i], czytaj(kWlasny, QString::number(i)));
      },
      false);
  grupa(
      [this] {
        for (int i : {1, 2}) ustaw_probke(zus_kolor_[i], czytaj(kSekcjaZus, QString::number(i)));
      },
      false);
  grupa(
      [this] {
        for (int i : {1, 2, 4, 5}) ustaw_probke(us_kolor_[i], czytaj(kSekcjaUs, QString::number(i)));
      },
      false);
  grupa([this] { waluta_->setEditText(czytaj(kWydruk, QStringLiteral("waluta"))); }, false);
  for (Group g : {kBank, kZus, kUs}) {
    grupa(
        [this, g] {
          for (int i = 0; i < kIlePol[g]; ++i)
            pola_[g][i].pole->setText(czytaj(kSekcjaKalibracji[g], klucz_numerowany(i)));
          for (const auto& [klucz, c] : znaczniki_[g]) ustaw_znacznik(c, czytaj(kSekcjaKalibracji[g], klucz));
        },
        g != kBank);
  }
  grupa([this] { ustaw_znacznik(kratki_, QString::number(stan().DrukujWKratkach)); }, false);
  grupa(
      [this] {
        ustaw_znacznik(duzelitery_, czytaj(kWydruk, QStringLiteral("duzelitery")));
        czcionkarodzaj_->setText(czytaj(kWydruk, QStringLiteral("czcionkarodzaj")));
        czcionkarozmiar_->setText(czytaj(kWydruk, QStringLiteral("czcionkarozmiar")));
        ustaw_znacznik(czydzielicbank_, czytaj(kWydruk, QStringLiteral("czydzielicbank")));
        ustaw_znacznik(skreslenie_, czytaj(kWydruk, QStringLiteral("skreslenie")));
        ustaw_znacznik(uzywacbufora_, czytaj(kWydruk, QStringLiteral("uzywacbufora")));
        poczatekx_->setText(czytaj(kWydruk, QStringLiteral("poczatekx")));
        poczateky_->setText(czytaj(kWydruk, QStringLiteral("poczateky")));
        ustaw_znacznik(data_zus_, czytaj(kSekcjaZus, QStringLiteral("data")));
        // The tax screen reads this section as "US".
        ustaw_znacznik(data_us_, czytaj(QStringLiteral("US"), QStringLiteral("data")));
        ustaw_znacznik(data_bank_, czytaj(kWydruk, QStringLiteral("data")));
        const QString lk = czytaj(kSekcjaZus, QStringLiteral("lkzus"));
        lkzus_->setText(lk == QLatin1String("0") ? QString() : lk);
        const QString konto = czytaj(kSekcjaZus, QStringLiteral("kontozus"));
        kontozus_->setText(konto == QLatin1String("0") ? QString() : konto);
      },
      false);
}

void OptionsWindow::wybierz_wn(Group g, int wybor) {
  wn_[g] = wybor;
  zapisz_klucz(kWydrukNadruk, kKluczWn[g], QString::number(wybor));
  if (g == kBank) wypelnij_rodzaje_bank();
  if (g == kUs) wypelnij_rodzaje_us();
}

void OptionsWindow::wypelnij_rodzaje_bank() {
  const int rodzaj = liczba_lub_brak(czytaj(kWydruk, QStringLiteral("rodzaj")));
  const int rodzajnadruk = liczba_lub_brak(czytaj(kWydruk, QStringLiteral("rodzajnadruk")));
  const QStringList pozycje = rodzaje_wydruku_bank(wn_[kBank]);
  const int indeks = wn_[kBank] == 0 ? rodzaj : rodzajnadruk;
  {
    const QSignalBlocker blokada(rodzaj_bank_);
    rodzaj_bank_->clear();
    rodzaj_bank_->addItems(pozycje);
    rodzaj_bank_->setCurrentIndex(indeks >= 0 && indeks < pozycje.size() ? indeks : -1);
  }
  pokaz_obrazek(rodzaj_bank_->currentIndex());
  pokaz_kod_qr(rodzaj_bank_->currentIndex());
}

void OptionsWindow::pokaz_kod_qr(int indeks) {
  const bool pelny = wn_[kBank] == 0 && indeks >= 0;
  const QSignalBlocker blokada(kodqr_);
  kodqr_->setChecked(pelny && kod_qr_na_formularzu(indeks));
  kodqr_->setVisible(pelny);
}

void OptionsWindow::wypelnij_rodzaje_us() {
  const int jakiwydruk = liczba_lub_brak(czytaj(kSekcjaKalibracji[kUs], QStringLiteral("jakiwydruk")));
  const int jakinadruk = liczba_lub_brak(czytaj(kSekcjaKalibracji[kUs], QStringLiteral("jakinadruk")));
  const QStringList pozycje = rodzaje_wydruku_us(wn_[kUs]);
  const int indeks = wn_[kUs] == 0 ? jakiwydruk : jakinadruk;
  rodzaj_us_->clear();
  rodzaj_us_->addItems(pozycje);
  rodzaj_us_->setCurrentIndex(indeks >= 0 && indeks < pozycje.size() ? indeks : -1);
}

void OptionsWindow::pokaz_obrazek(int indeks) {
  const QString plik = obrazek_rodzaju_bank(wn_[kBank], indeks);
  // Layouts without a picture leave the previous one.
  if (plik.isEmpty()) return;
  pokazany_obrazek_ = plik;
  const QPixmap obraz(katalog_programu() + QStringLiteral("/img/") + plik);
  if (obraz.isNull()) {
    obrazek_->clear();
    return;
  }
  obrazek_->setPixmap(obraz.scaled(kObszarObrazkaUkladu, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ------------------------------------------------------------------ saving

void OptionsWindow::zapisz_klucz(const QString& sekcja, const QString& klucz, const QString& wartosc) {
  if (!zapisz_ini(sekcja, klucz, wartosc, sciezka_ini())) zapis_nieudany_ = true;
}

void OptionsWindow::zapisz_ogolne() {
  zapisz_klucz(kWydruk, QStringLiteral("kratki"), flaga(kratki_));
  zapisz_klucz(kWydruk, QStringLiteral("poczatekx"), liczby_ustawien::do_zapisu(poczatekx_->text()));
  zapisz_klucz(kWydruk, QStringLiteral("poczateky"), liczby_ustawien::do_zapisu(poczateky_->text()));
  zapisz_klucz(kWydruk, QStringLiteral("duzelitery"), flaga(duzelitery_));
  zapisz_klucz(kWydruk, QStringLiteral("czcionkarodzaj"), czcionkarodzaj_->text());
  zapisz_klucz(kWydruk, QStringLiteral("czcionkarozmiar"), czcionkarozmiar_->text());
  zapisz_klucz(kWydruk, QStringLiteral("czydzielicbank"), flaga(czydzielicbank_));
  zapisz_klucz(kWydruk, QStringLiteral("skreslenie"), flaga(skreslenie_));
  zapisz_klucz(kWydruk, QStringLiteral("uzywacbufora"), flaga(uzywacbufora_));
  // An empty account is stored as "0", which means none.
  zapisz_klucz(kSekcjaZus, QStringLiteral("lkzus"),
               lkzus_->text().isEmpty() ? QStringLiteral("0") : lkzus_->text());
  zapisz_klucz(kSekcjaZus, QStringLiteral("kontozus"),
               kontozus_->text().isEmpty() ? QStringLiteral("0") : kontozus_->text());
}

void OptionsWindow::zapisz_bank_ogolne() {
  zapisz_klucz(kWydruk, QStringLiteral("data"), flaga(data_bank_));
  // With no layout chosen the layout that was set stays.
  const int indeks = rodzaj_bank_->currentIndex();
  if (indeks >= 0 && wydruk_[kBank]->isChecked()) {
    zapisz_klucz(kWydruk, QStringLiteral("rodzaj"), QString::number(indeks));
    zapisz_klucz(kWydruk, klucz_kodu_qr(indeks), flaga(kodqr_));
  }
  if (indeks >= 0 && nadruk_[kBank]->isChecked())
    zapisz_klucz(kWydruk, QStringLiteral("rodzajnadruk"), QString::number(indeks));
  zapisz_klucz(kWydruk, QStringLiteral("waluta"), waluta_->currentText());
  for (int i = 1; i <= 12; ++i) zapisz_klucz(kWlasny, QString::number(i), kolor(wlasny_[i]));
}

void OptionsWindow::zapisz_kalibracje(Group g) {
  for (int i = 0; i < kIlePol[g]; ++i)
    zapisz_klucz(kSekcjaKalibracji[g], klucz_numerowany(i),
                 liczby_ustawien::do_zapisu(pola_[g][i].pole->text()));
  for (const auto& [klucz, c] : znaczniki_[g]) zapisz_klucz(kSekcjaKalibracji[g], klucz, flaga(c));
}

void OptionsWindow::zapisz_zus_ogolne() {
  zapisz_klucz(kSekcjaZus, QStringLiteral("data"), flaga(data_zus_));
  for (int i : {1, 2}) zapisz_klucz(kSekcjaZus, QString::number(i), kolor(zus_kolor_[i]));
}

void OptionsWindow::zapisz_us_ogolne() {
  for (int i : {1, 2, 4, 5}) zapisz_klucz(kSekcjaUs, QString::number(i), kolor(us_kolor_[i]));
  zapisz_klucz(kSekcjaUs, QStringLiteral("data"), flaga(data_us_));
  if (rodzaj_us_->currentIndex() < 0) return;
  const QString indeks = QString::number(rodzaj_us_->currentIndex());
  if (wydruk_[kUs]->isChecked()) zapisz_klucz(kSekcjaKalibracji[kUs], QStringLiteral("jakiwydruk"), indeks);
  if (nadruk_[kUs]->isChecked()) zapisz_klucz(kSekcjaKalibracji[kUs], QStringLiteral("jakinadruk"), indeks);
}

// ----------------------------------------------------------------- actions

void OptionsWindow::ustaw_edycje(bool edycja) {
  for (QWidget* w : edytowalne_) w->setEnabled(edycja);
  tryb_edycji_ = edycja ? -1 : 0;
}

void OptionsWindow::popraw() {
  popraw_->setEnabled(false);
  zapisz_->setEnabled(true);
  ustaw_edycje(true);
}

QString OptionsWindow::zle_liczby() const {
  using namespace liczby_ustawien;
  QString braki;
  const auto sprawdz = [&braki](const QLineEdit* pole, const QString& nazwa, double od, double do_) {
    if (poprawna(pole->text(), od, do_)) return;
    utylity().AddToMsg(braki, QStringLiteral("%1: podaj liczbę od %2 do %3 (mm)")
                                  .arg(nazwa, QString::number(od), QString::number(do_)));
  };
  sprawdz(poczatekx_, QStringLiteral("Margines lewy"), kMarginesOd, kMarginesDo);
  sprawdz(poczateky_, QStringLiteral("Margines góra"), kMarginesOd, kMarginesDo);
  const QString grupy[3] = {QStringLiteral("Bankowe"), QStringLiteral("Zus"), QStringLiteral("Podatki")};
  for (Group g : {kBank, kZus, kUs}) {
    for (int i = 0; i < kIlePol[g]; ++i) {
      sprawdz(pola_[g][i].pole, QStringLiteral("%1, pole nadruku %2").arg(grupy[g]).arg(i), kKalibracjaOd,
              kKalibracjaDo);
    }
  }
  return braki;
}

bool OptionsWindow::zapisz() {
  // Bad numbers stay on the screen to be corrected; nothing is written.
  const QString braki = zle_liczby();
  if (!braki.isEmpty()) {
    messages().show(braki, QStringLiteral("Złe dane"), Messages::Icon::Warning);
    return false;
  }
  zapis_nieudany_ = false;
  zapisz_ogolne();
  zapisz_bank_ogolne();
  zapisz_kalibracje(kBank);
  zapisz_zus_ogolne();
  zapisz_kalibracje(kZus);
  zapisz_us_ogolne();
  zapisz_kalibracje(kUs);
  // The settings of the run are those of the file, as at the next start.
  wczytaj_ustawienia_wydruku(sciezka_ini());
  // Settings the file did not take stay on the screen, ready to be saved
  // again.
  if (zapis_nieudany_) {
    messages().show(tekst_nieudanego_zapisu_ini(sciezka_ini()), kTytulProgramu, Messages::Icon::Warning);
    return false;
  }
  popraw_->setEnabled(true);
  zapisz_->setEnabled(false);
  ustaw_edycje(false);
  return true;
}

void OptionsWindow::closeEvent(QCloseEvent* e) {
  powtarzanie_.stop();
  miganie_.stop();
  if (tryb_edycji_ == -1 &&
      messages().askYesNo(QStringLiteral("Czy zapisać nowe ustawienia ???"), QStringLiteral("Opcje")) &&
      !zapisz()) {
    // What could not be saved stays on the screen.
    e->ignore();
    return;
  }
  e->accept();
}

void OptionsWindow::wybierz_kolor(ColourSwatch* p) {
  const std::optional<qint64> wynik = choosers().chooseColour(this, p->kolor());
  if (!wynik) return;
  if (*wynik < 0 || *wynik > 0xFFFFFF) {
    messages().show(QStringLiteral("Kolor spoza zakresu RGB - wybierz jeszcze raz"), kTytulProgramu);
    return;
  }
  p->ustaw_kolor(*wynik);
}

void OptionsWindow::wybierz_czcionke() {
  QFont obecna(czcionkarodzaj_->text());
  bool ok = false;
  const double rozmiar = QLocale(QLocale::Polish).toDouble(czcionkarozmiar_->text().trimmed(), &ok);
  if (ok && rozmiar > 0) obecna.setPointSizeF(rozmiar);
  const std::optional<QFont> wynik = choosers().chooseFont(this, obecna);
  // Cancelling leaves both boxes as they were.
  if (!wynik) return;
  czcionkarozmiar_->setText(rozmiar_czcionki(wynik->pointSizeF()));
  czcionkarodzaj_->setText(wynik->family());
}

void OptionsWindow::krok(Group g, int indeks, bool wGore) {
  QLineEdit* pole = pola_[g][indeks].pole;
  pole->setText(krok_strzalki(pole->text(), wGore));
}

void OptionsWindow::strzalka_wcisnieta(Group g, int indeks, bool wGore) {
  grupa_ = g;
  indeks_ = indeks;
  w_gore_ = wGore;
  powtarzanie_.start();
  if (g == kBank && SpacingDrawing::ma_pasek(indeks)) {
    zapalony_ = false;
    miganie_.start();
  }
}

void OptionsWindow::strzalka_zwolniona() {
  powtarzanie_.stop();
  miganie_.stop();
  odstepy_->zgas_paski();
}

void OptionsWindow::mrugnij() {
  zapalony_ = !zapalony_;
  odstepy_->ustaw_kolor_paska(indeks_, zapalony_ ? kKolorMigania : palette().color(QPalette::Button));
}
