/*
 * Draws the toolbar pictures with vector shapes and serves them as icons. rysunki maps a key to
 * its drawing function, ikona_paska wraps that in an IkonaRysowana, and the engine looks in its
 * own memory, then in the disk cache, before narysuj draws anything. The drawing functions set pen
 * and brush before their shapes and paint from back to front, so the order of calls decides what
 * covers what.
 */
#include "widgets/ToolbarIcons.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>
#include <cmath>
#include <functional>

#include "widgets/PictureCache.h"

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to the size asked for.
using Rysunek = std::function<void(QPainter&)>;

const QColor kKontur(45, 55, 72);
const QColor kNiebieski(30, 100, 200);
const QColor kZielony(20, 135, 70);
const QColor kCzerwony(200, 50, 40);
const QColor kFioletowy(120, 60, 165);
const QColor kMorski(0, 128, 140);
const QColor kZolty(242, 190, 60);
const QColor kPomaranczowy(215, 125, 35);

QPen kontur(qreal grubosc = 1.2) {
  return QPen(kKontur, grubosc, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with a folded corner and form lines in the colour.
void kartka(QPainter& p, const QRectF& r, const QColor& linie, int ileLinii = 3) {
  const qreal z = 5;
  QPainterPath ksztalt;
  ksztalt.moveTo(r.topLeft());
  ksztalt.lineTo(r.right() - z, r.top());
  ksztalt.lineTo(r.right(), r.top() + z);
  ksztalt.lineTo(r.bottomRight());
  ksztalt.lineTo(r.bottomLeft());
  ksztalt.closeSubpath();
  p.setPen(kontur());
  p.setBrush(Qt::white);
  p.drawPath(ksztalt);

  QPainterPath zagiecie;
  zagiecie.moveTo(r.right() - z, r.top());
  zagiecie.lineTo(r.right() - z, r.top() + z);
  zagiecie.lineTo(r.right(), r.top() + z);
  // The brush fills the open path as if it were closed, while the pen draws just the two creases;
  // the slanted edge is already there from the sheet.
  p.setBrush(QColor(215, 222, 232));
  p.drawPath(zagiecie);

  p.setPen(QPen(linie, 1.6, Qt::SolidLine, Qt::FlatCap));
  for (int i = 0; i < ileLinii; ++i) {
    // Lines start 8 below the top to clear the fold: a sheet at 2.5 has them at 10.5, 14.5 and
    // 18.5. An ileLinii of 0 leaves the sheet blank for the caller to fill.
    const qreal y = r.top() + 8 + i * 4;
    p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
  }
}

// A rounded label in the colour with a short white text, on the sheet's
// lower right corner.
void plakietka(QPainter& p, const QRectF& r, const QColor& kolor, const QString& tekst) {
  p.setPen(QPen(kolor.darker(135), 1));
  p.setBrush(kolor);
  p.drawRoundedRect(r, 2.5, 2.5);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  // The size is in grid units, since the painter is already scaled. Three letters such as "ZUS"
  // get 7 to fit the width that two fill at 8.
  f.setPixelSize(tekst.size() > 2 ? 7 : 8);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, tekst);
}

// The label goes on last, as it covers part of the third line and reaches past the sheet's right
// edge, from 23.5 to 30.5.
void dokument(QPainter& p, const QColor& kolor, const QString& tekst) {
  kartka(p, QRectF(4.5, 2.5, 19, 26), kolor);
  plakietka(p, QRectF(12.5, 18.5, 18, 11), kolor, tekst);
}

// Three sheets, each 3 units further left and lower than the one behind, so the rear ones show
// only at the top and right. Just the front one carries the list.
void zbiorczy(QPainter& p) {
  kartka(p, QRectF(10.5, 1.5, 18, 22), QColor(150, 160, 175), 0);
  kartka(p, QRectF(7.5, 4.5, 18, 22), QColor(150, 160, 175), 0);
  kartka(p, QRectF(4.5, 7.5, 18, 23), kFioletowy, 0);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    const qreal y = 14.5 + i * 4;
    p.setBrush(kFioletowy);
    p.drawEllipse(QPointF(8.5, y), 1.3, 1.3);
    p.setPen(QPen(kFioletowy, 1.6));
    p.drawLine(QPointF(11, y), QPointF(19.5, y));
    // Back to no outline for the next dot, which would otherwise get the line's thick pen.
    p.setPen(Qt::NoPen);
  }
}

// The top edge steps up by 2 after 40 percent of the width: a folder 25 wide from 3.5 rises
// between 13.5 and 15.5.
void folder(QPainter& p, const QRectF& r) {
  QPainterPath ksztalt;
  ksztalt.moveTo(r.left(), r.top() + 2);
  ksztalt.lineTo(r.left() + r.width() * 0.4, r.top() + 2);
  ksztalt.lineTo(r.left() + r.width() * 0.4 + 2, r.top());
  ksztalt.lineTo(r.right(), r.top());
  ksztalt.lineTo(r.bottomRight());
  ksztalt.lineTo(r.bottomLeft());
  ksztalt.closeSubpath();
  p.setPen(QPen(kZolty.darker(160), 1.1));
  p.setBrush(kZolty);
  p.drawPath(ksztalt);
}

// The register's group images: a closed folder, and an open one whose front
// leans forward off its back.
void folder_zamkniety(QPainter& p) { folder(p, QRectF(3.5, 7.5, 25, 18)); }

void folder_otwarty(QPainter& p) {
  folder(p, QRectF(3.5, 7.5, 23, 18));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The white sheet starts at 11.5 and the front at 14.5, so a strip 3 high stays visible between
  // back and front.
  p.drawRect(QRectF(6.5, 11.5, 17, 10));
  QPainterPath przod;
  przod.moveTo(3.5, 25.5);
  przod.lineTo(8.5, 14.5);
  przod.lineTo(30.5, 14.5);
  przod.lineTo(26.5, 25.5);
  przod.closeSubpath();
  p.setPen(QPen(kZolty.darker(160), 1.1));
  p.setBrush(kZolty.lighter(115));
  p.drawPath(przod);
}

void drzewo(QPainter& p) {
  // The branches come first so that the top folder, which ends at 12.5, hides the start of the
  // trunk at 11.
  p.setPen(QPen(kKontur, 1.4));
  p.drawLine(QPointF(8, 11), QPointF(8, 25));
  p.drawLine(QPointF(8, 16), QPointF(15, 16));
  p.drawLine(QPointF(8, 25), QPointF(15, 25));
  folder(p, QRectF(2.5, 3.5, 13, 9));
  folder(p, QRectF(15.5, 12.5, 13, 8));
  folder(p, QRectF(15.5, 21.5, 13, 8));
}

void zestawienie(QPainter& p) {
  const QRectF r(3.5, 4.5, 25, 23);
  p.setPen(kontur());
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(kMorski);
  p.drawRect(QRectF(r.left() + 0.6, r.top() + 0.6, r.width() - 1.2, 5));
  p.setPen(QPen(kKontur, 1));
  p.drawLine(QPointF(16, r.top() + 5.6), QPointF(16, r.bottom()));
  for (int i = 0; i < 4; ++i) {
    // Rows fall at 14, 17.6, 21.2 and 24.8, between the header bar and the bottom edge at 27.5.
    const qreal y = r.top() + 9.5 + i * 3.6;
    p.setPen(QPen(kZielony, 1.6));
    p.drawLine(QPointF(6.5, y), QPointF(13.5, y));
    p.setPen(QPen(kCzerwony, 1.6));
    p.drawLine(QPointF(18.5, y), QPointF(25.5, y));
  }
}

void raporty(QPainter& p) {
  p.setPen(kontur(1.4));
  p.drawLine(QPointF(4, 4), QPointF(4, 28));
  p.drawLine(QPointF(4, 28), QPointF(29, 28));
  const struct {
    qreal x, wys;
    QColor kolor;
  } slupki[] = {{7, 10, kNiebieski}, {14, 19, kZielony}, {21, 14, kPomaranczowy}};
  for (const auto& s : slupki) {
    p.setPen(QPen(s.kolor.darker(140), 1));
    p.setBrush(s.kolor);
    // y grows downwards, so a bar's top is its foot at 27 less its height: a height of 19 starts
    // at 8.
    p.drawRect(QRectF(s.x, 27 - s.wys, 5.5, s.wys));
  }
}

void strzalkaLuku(QPainter& p, const QRectF& okrag, int poczatek, int dlugosc) {
  p.setPen(QPen(kMorski, 3, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
  p.drawArc(okrag, poczatek * 16, dlugosc * 16);
  // Arrow head at the end of the arc, pointing along it.
  const qreal kat = qDegreesToRadians(static_cast<qreal>(poczatek + dlugosc));
  const QPointF srodek = okrag.center();
  const qreal promien = okrag.width() / 2;
  // The sine is subtracted because y grows downwards. For 20 + 130 = 150 degrees on a circle of
  // radius 10 round (16, 16), the end is about (7.3, 11).
  const QPointF koniec(srodek.x() + promien * std::cos(kat), srodek.y() - promien * std::sin(kat));
  const QPointF styczna(-std::sin(kat), -std::cos(kat));  // direction of travel (counter-clockwise)
  const QPointF normalna(std::cos(kat), -std::sin(kat));
  QPolygonF grot;
  // The tip lies 5 units ahead of the arc's end and the base spans 4.5 to either side, wider than
  // the 3-unit line. In the example above the tip is at about (4.8, 15.3).
  grot << koniec + styczna * 5 << koniec + normalna * 4.5 << koniec - normalna * 4.5;
  p.setPen(Qt::NoPen);
  p.setBrush(kMorski);
  p.drawPolygon(grot);
}

void cykliczne(QPainter& p) {
  const QRectF okrag(6, 6, 20, 20);
  // The arcs run from 20 to 150 and from 200 to 330 degrees; the gaps of 50 degrees leave room for
  // the arrow heads.
  strzalkaLuku(p, okrag, 20, 130);
  strzalkaLuku(p, okrag, 200, 130);
}

void osoba(QPainter& p, const QPointF& glowa, qreal skala, const QColor& kolor) {
  p.setPen(QPen(kolor.darker(150), 1));
  p.setBrush(kolor);
  p.drawEllipse(glowa, 4 * skala, 4 * skala);
  QPainterPath tulow;
  const qreal szer = 9 * skala, wys = 9 * skala;
  const QPointF lewyDol(glowa.x() - szer, glowa.y() + 5 * skala + wys);
  tulow.moveTo(lewyDol);
  // The curve does not reach its control points: the shoulders peak 7.25 * skala below the head's
  // centre, clear of the head, whose radius is 4 * skala.
  tulow.cubicTo(QPointF(lewyDol.x(), glowa.y() + 5 * skala), QPointF(glowa.x() + szer, glowa.y() + 5 * skala),
                QPointF(glowa.x() + szer, lewyDol.y()));
  tulow.closeSubpath();
  p.drawPath(tulow);
}

void kontrahenci(QPainter& p) {
  // The grey figure is drawn first and smaller, so that the blue one stands in front of it.
  osoba(p, QPointF(21, 8), 0.9, QColor(140, 155, 175));
  osoba(p, QPointF(12, 11), 1.05, kNiebieski);
}

void nasze(QPainter& p) {
  p.setPen(kontur());
  p.setBrush(kPomaranczowy);
  p.drawRect(QRectF(6.5, 6.5, 19, 22));
  p.setBrush(kPomaranczowy.darker(125));
  p.drawRect(QRectF(4.5, 3.5, 23, 3));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int rzad = 0; rzad < 3; ++rzad) {
    // Windows start at 9, 14.5 and 20 across and at 9, 14 and 19 down; the last row ends at 22,
    // just above the door at 23.
    for (int kol = 0; kol < 3; ++kol) p.drawRect(QRectF(9 + kol * 5.5, 9 + rzad * 5, 3, 3));
  }
  p.setBrush(kKontur);
  p.drawRect(QRectF(14, 23, 4, 5.5));
}

void wyjscie(QPainter& p) {
  p.setPen(kontur());
  p.setBrush(QColor(235, 238, 242));
  p.drawRect(QRectF(4.5, 3.5, 14, 25));
  QPolygonF skrzydlo;
  // The free edge sits lower than the hinged one, 6.5 to 30.5 against 3.5 to 28.5, which makes the
  // door look open.
  skrzydlo << QPointF(4.5, 3.5) << QPointF(12.5, 6.5) << QPointF(12.5, 30.5) << QPointF(4.5, 28.5);
  p.setBrush(QColor(150, 105, 70));
  p.drawPolygon(skrzydlo);
  p.setPen(QPen(kCzerwony, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(15, 16), QPointF(24, 16));
  QPolygonF grot;
  // The head's base at 23 overlaps the shaft, which runs to 24, so smoothing leaves no gap between
  // them.
  grot << QPointF(30, 16) << QPointF(23, 10.5) << QPointF(23, 21.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kCzerwony);
  p.drawPolygon(grot);
}

void drukarka(QPainter& p) {
  // Paper going in at the top, the printer's body, the printout coming out.
  p.setPen(kontur());
  p.setBrush(Qt::white);
  p.drawRect(QRectF(9.5, 3.5, 13, 9));
  p.setBrush(QColor(120, 130, 145));
  p.drawRoundedRect(QRectF(3.5, 11.5, 25, 11), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(kZielony);
  p.drawEllipse(QPointF(24.5, 15), 1.3, 1.3);
  p.setPen(kontur());
  p.setBrush(Qt::white);
  // Drawn after the body, so the printout seems to come out of its front; the body in turn hides
  // the lower edge of the sheet at the top.
  p.drawRect(QRectF(8.5, 18.5, 15, 11));
  p.setPen(QPen(kNiebieski, 1.4, Qt::SolidLine, Qt::FlatCap));
  for (int i = 0; i < 2; ++i) p.drawLine(QPointF(11, 22.5 + i * 3.5), QPointF(21, 22.5 + i * 3.5));
}

void kalkulator(QPainter& p) {
  p.setPen(kontur());
  p.setBrush(QColor(70, 80, 95));
  p.drawRoundedRect(QRectF(6.5, 2.5, 19, 27), 2, 2);
  p.setBrush(QColor(200, 230, 200));
  p.drawRect(QRectF(9.5, 5.5, 13, 6));
  p.setPen(Qt::NoPen);
  for (int rzad = 0; rzad < 3; ++rzad) {
    for (int kol = 0; kol < 3; ++kol) {
      p.setBrush(kol == 2 && rzad == 2 ? kPomaranczowy : QColor(235, 238, 242));
      p.drawRect(QRectF(9.5 + kol * 4.6, 14 + rzad * 4.8, 3.4, 3.4));
    }
  }
}

void kalendarz(QPainter& p) {
  p.setPen(kontur());
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 5.5, 25, 23));
  p.setBrush(kCzerwony);
  p.drawRect(QRectF(3.5, 5.5, 25, 6));
  p.setPen(QPen(kKontur, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 3), QPointF(9, 8));
  p.drawLine(QPointF(23, 3), QPointF(23, 8));
  p.setPen(Qt::NoPen);
  for (int rzad = 0; rzad < 3; ++rzad) {
    for (int kol = 0; kol < 4; ++kol) {
      p.setBrush(rzad == 1 && kol == 2 ? kNiebieski : QColor(160, 170, 185));
      p.drawRect(QRectF(6.5 + kol * 5.5, 14 + rzad * 4.5, 3, 3));
    }
  }
}

// The archiver: a box with a zip running down its front.
void archiwizator(QPainter& p) {
  p.setPen(kontur());
  p.setBrush(QColor(196, 150, 90));
  p.drawRect(QRectF(3.5, 9.5, 25, 19));
  p.setBrush(QColor(222, 180, 120));
  p.drawRect(QRectF(2.5, 5.5, 27, 5));
  p.setPen(QPen(kKontur, 1.4));
  for (int i = 0; i < 6; ++i) {
    // The teeth run from 12 to 25 in steps of 2.6 and stop just short of the slider at 26.
    const qreal y = 12 + i * 2.6;
    p.drawLine(QPointF(14.5, y), QPointF(17.5, y));
  }
  p.setBrush(kZolty);
  p.drawRoundedRect(QRectF(13.5, 26, 5, 3.5), 1, 1);
}

// The repair tool: a database drum with a green tick.
void bazolog(QPainter& p) {
  p.setPen(kontur());
  p.setBrush(QColor(200, 210, 225));
  p.drawRect(QRectF(5.5, 7.5, 20, 18));
  p.drawEllipse(QRectF(5.5, 21.5, 20, 8));
  p.setPen(Qt::NoPen);
  // The bottom ellipse hid the lower edge of the body; this patch without an outline now hides the
  // ellipse's upper arc. It is narrower than the drum, and the sides are drawn again after it.
  p.drawRect(QRectF(6.1, 20, 18.8, 5.5));
  p.setPen(kontur());
  p.drawLine(QPointF(5.5, 8), QPointF(5.5, 25.5));
  p.drawLine(QPointF(25.5, 8), QPointF(25.5, 25.5));
  // Starting at 180 degrees and running 180 more draws the lower half of the ellipse, the band
  // round the drum.
  p.drawArc(QRectF(5.5, 13.5, 20, 8), 180 * 16, 180 * 16);
  p.setBrush(QColor(225, 232, 242));
  p.drawEllipse(QRectF(5.5, 3.5, 20, 8));
  p.setPen(QPen(kZielony, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPainterPath haczyk;
  haczyk.moveTo(17, 22);
  haczyk.lineTo(21.5, 27);
  haczyk.lineTo(30, 15);
  p.drawPath(haczyk);
}

QPixmap narysuj(const Rysunek& r, int rozmiar) {
  QPixmap pm(rozmiar, rozmiar);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Pen widths scale with the shapes: at 64 pixels the factor is 2, and the 1.2 outline becomes
  // 2.4 pixels wide.
  p.scale(rozmiar / 32.0, rozmiar / 32.0);
  r(p);
  return pm;
}

// Draws the picture at a size when it is first asked for, and keeps it: the
// toolbar shows one size, the window icon another, and no other size is
// ever drawn. A picture drawn once is read back from the user's cache
// folder at later starts (widgets/PictureCache.h). A disabled or selected key
// gets the style's own variant of the picture, as for any icon of pictures.
class IkonaRysowana : public QIconEngine {
 public:
  IkonaRysowana(QString klucz, Rysunek rysunek) : klucz_(std::move(klucz)), rysunek_(std::move(rysunek)) {}

  void paint(QPainter* p, const QRect& r, QIcon::Mode tryb, QIcon::State stan) override {
    const qreal skala = p->device() ? p->device()->devicePixelRatio() : 1.0;
    // The pixmap is asked for in device pixels and drawn into the logical rectangle: a 22-unit
    // square on a screen of ratio 2 uses a 44-pixel picture and stays sharp.
    p->drawPixmap(r, pixmap((QSizeF(r.size()) * skala).toSize(), tryb, stan));
  }

  // The size in the device's own pixels: the icon sets the pixel ratio.
  QPixmap pixmap(const QSize& rozmiar, QIcon::Mode tryb, QIcon::State stan) override {
    // Pictures are square, so the shorter side decides: 24 x 20 gives 20.
    const int bok = qMin(rozmiar.width(), rozmiar.height());
    if (bok <= 0) return {};
    // Size and mode share one number, the mode in the low 8 bits: side 24 gives 6144 for Normal
    // and 6145 for Disabled. The state is left out because it does not change the picture.
    const quint64 klucz = (quint64(bok) << 8) | quint64(tryb);
    const auto it = gotowe_.constFind(klucz);
    if (it != gotowe_.constEnd()) return it.value();
    QPixmap pm;
    if (tryb == QIcon::Normal) {
      // Only the Normal picture goes to disk, under key, size and program version. A changed
      // drawing therefore shows only once the version changes or the stored file is removed.
      const QImage zapisany = pamiec_obrazow::wczytaj(klucz_, bok);
      if (zapisany.isNull()) {
        pm = narysuj(rysunek_, bok);
        pamiec_obrazow::zapisz(klucz_, pm.toImage());
      } else {
        pm = QPixmap::fromImage(zapisany);
      }
    } else {
      // Other modes start from the Normal picture; this call takes the branch above, so it goes
      // one level deep and also leaves the Normal picture in gotowe_.
      pm = pixmap(rozmiar, QIcon::Normal, stan);
      // A style exists only in a widgets application; without one, or when the style gives
      // nothing, the Normal picture serves the other modes too.
      if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption opcje;
        opcje.palette = QGuiApplication::palette();
        const QPixmap odmiana = QApplication::style()->generatedIconPixmap(tryb, pm, &opcje);
        if (!odmiana.isNull()) pm = odmiana;
      }
    }
    gotowe_.insert(klucz, pm);
    return pm;
  }

  // The copy starts with an empty gotowe_ and fills it from disk or by drawing.
  QIconEngine* clone() const override { return new IkonaRysowana(klucz_, rysunek_); }
  QString key() const override { return QStringLiteral("IkonaRysowana"); }

 private:
  QString klucz_;
  Rysunek rysunek_;
  QHash<quint64, QPixmap> gotowe_;
};

const QHash<QString, Rysunek>& rysunki() {
  // The keys also form the cache file names, so each must be usable as part of one.
  static const QHash<QString, Rysunek> r{
      {QStringLiteral("new"), [](QPainter& p) { dokument(p, kNiebieski, QStringLiteral("zł")); }},
      {QStringLiteral("newzus"), [](QPainter& p) { dokument(p, kZielony, QStringLiteral("ZUS")); }},
      {QStringLiteral("newus"), [](QPainter& p) { dokument(p, kCzerwony, QStringLiteral("US")); }},
      {QStringLiteral("newzbior"), zbiorczy},
      {QStringLiteral("drzewo"), drzewo},
      {QStringLiteral("WnMa"), zestawienie},
      {QStringLiteral("rap"), raporty},
      {QStringLiteral("cykl"), cykliczne},
      {QStringLiteral("kontrachenci"), kontrahenci},
      {QStringLiteral("my"), nasze},
      {QStringLiteral("koniec"), wyjscie},
      {QStringLiteral("drukuj"), drukarka},
      {QStringLiteral("kalkulator"), kalkulator},
      {QStringLiteral("kalendarz"), kalendarz},
      {QStringLiteral("close"), folder_zamkniety},
      {QStringLiteral("open"), folder_otwarty},
      {QStringLiteral("archiwizator"), archiwizator},
      {QStringLiteral("bazolog"), bazolog},
  };
  return r;
}

}  // namespace

QIcon ikona_paska(const QString& klucz) {
  const auto it = rysunki().constFind(klucz);
  // An unknown key gives an empty icon, not an error. QIcon takes ownership of the engine.
  return it == rysunki().constEnd() ? QIcon() : QIcon(new IkonaRysowana(klucz, it.value()));
}

QIcon ikona_programu() { return ikona_paska(QStringLiteral("new")); }

QImage obraz_ikony(const QString& klucz, int rozmiar) {
  const auto it = rysunki().constFind(klucz);
  // This draws afresh on each call, without reading or filling either cache.
  return it == rysunki().constEnd() ? QImage() : narysuj(it.value(), rozmiar).toImage();
}
