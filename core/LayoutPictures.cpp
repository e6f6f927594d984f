#include "core/LayoutPictures.h"

#include <QDir>
#include <QList>
#include <QPainter>
#include <utility>

#include "core/AppError.h"
#include "core/Installation.h"
#include "core/RgbColour.h"

namespace {

// Pixels per millimetre of the sketches.
constexpr double kSkala = 2.0;
// Where the printable area of the sheet begins.
constexpr double kMargines = 6.0;
// Cell pitch of the full form and the widths derived from it.
constexpr double s = 4.7;
constexpr double W = 27 * s;
constexpr double L = -13.6 * s;

struct Para {
  QColor wypelnienie;
  QColor linia;
};

struct Kopia {
  double x;
  double y;
  Para kolory;
};

enum class Styl { Kolorowy, CzarnoBialy, Pocztowy };

struct Uklad {
  QString plik;
  bool pionowo;
  Styl styl;
  QList<Kopia> kopie;
};

Para szara() {
  using namespace kolory_poczatkowe;
  return {kolor_z_rgb(szare_wypelnienie), kolor_z_rgb(szara_linia)};
}

Para czerwona() {
  using namespace kolory_poczatkowe;
  return {kolor_z_rgb(czerwone_wypelnienie), kolor_z_rgb(czerwona_linia)};
}

// Four copies of a landscape sheet, at the places the print dispatcher puts
// them.
QList<Kopia> cztery(const Para& k1, const Para& k2, const Para& k3, const Para& k4) {
  return {{0, 0, k1}, {29 * s, 0, k2}, {0, 100, k3}, {29 * s, 100, k4}};
}

QList<Uklad> uklady() {
  const Para czarna{Qt::white, Qt::black};
  // The own-colours layout gives each copy a pair of its own; four distinct
  // pairs show what the layout is about.
  const Para zielona{QColor(214, 240, 214), QColor(40, 120, 40)};
  const Para niebieska{QColor(214, 226, 248), QColor(40, 70, 160)};
  return {
      {QStringLiteral("bw.jpg"), false, Styl::CzarnoBialy, cztery(czarna, czarna, czarna, czarna)},
      {QStringLiteral("szary.jpg"), false, Styl::Kolorowy, cztery(szara(), szara(), szara(), szara())},
      {QStringLiteral("czerwony.jpg"), false, Styl::Kolorowy,
       cztery(czerwona(), czerwona(), czerwona(), czerwona())},
      {QStringLiteral("szaroczerwony.jpg"), false, Styl::Kolorowy,
       cztery(szara(), czerwona(), szara(), czerwona())},
      {QStringLiteral("wlasny.jpg"), false, Styl::Kolorowy, cztery(szara(), czerwona(), zielona, niebieska)},
      {QStringLiteral("pocztawplata.jpg"),
       true,
       Styl::Pocztowy,
       {{14.6 * s, 0, czerwona()}, {14.6 * s, 102, czerwona()}}},
      {QStringLiteral("nadruk2k.jpg"), true, Styl::Kolorowy, {{5, 0, szara()}, {5, 100, szara()}}},
  };
}

QPen pioro(const QColor& kolor, double grubosc, Qt::PenStyle styl = Qt::SolidLine) {
  QPen p(kolor, grubosc, styl);
  p.setCapStyle(Qt::FlatCap);
  return p;
}

void linia(QPainter& p, double x1, double y1, double x2, double y2) { p.drawLine(QLineF(x1, y1, x2, y2)); }

// A white row of cells from x0 to x1 with the separators k * s between them.
void wiersz(QPainter& p, double x0, double x1, double y0, double y1, const QColor& kreski, int od, int doo) {
  p.fillRect(QRectF(x0, y0, x1 - x0, y1 - y0), Qt::white);
  p.setPen(pioro(kreski, 0.4));
  for (int k = od; k <= doo; ++k) linia(p, k * s, y0, k * s, y1);
}

void kreska(QPainter& p, const QColor& kolor, double x1, double y1, double x2, double y2) {
  p.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)), kolor);
}

// The dashed cutting lines and the circle of the bank's stamp.
void ciecie(QPainter& p, const QColor& kolor, double yCiecia) {
  p.setPen(pioro(kolor, 0.25, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  linia(p, 28 * s, 0, 28 * s, 105);
  linia(p, 0, yCiecia, 145, yCiecia);
  p.drawEllipse(QPointF(103, 86.75), 7, 7);
}

void kolorowa(QPainter& p, const Para& k) {
  const QColor& F = k.wypelnienie;
  const QColor& K = k.linia;
  p.fillRect(QRectF(0, 0, W, 85), F);
  for (const auto& [y0, y1] :
       {std::pair{3.0, 8.0}, {10.0, 16.0}, {45.2, 51.2}, {54.0, 60.0}, {62.0, 68.0}, {70.2, 76.2}}) {
    wiersz(p, 0, W, y0, y1, F, 1, 26);
  }
  wiersz(p, 0, 26 * s, 20, 26, F, 1, 26);
  wiersz(p, 11 * s, W, 28.5, 34.5, F, 12, 26);
  wiersz(p, 0, 26 * s, 37, 43, F, 1, 26);
  kreska(p, F, 10 * s - 0.4, 20, 10 * s + 0.4, 26);
  kreska(p, F, 2 * s - 0.4, 37, 2 * s + 0.4, 43);
  kreska(p, F, 10 * s - 0.4, 37, 10 * s + 0.4, 43);

  kreska(p, K, 40, 18, W, 18.4);
  kreska(p, K, 3, 18, 9, 18.4);
  kreska(p, K, 0, 26, W, 26.4);
  kreska(p, K, 15 * s, 34.2, W, 34.6);
  kreska(p, K, 0, 18, 0.4, 34.2);
  kreska(p, K, W, 18, W + 0.4, 34.2);
  kreska(p, K, -5, 0, 141, 0.4);
  kreska(p, K, 0, 0, 0.4, 97);
  kreska(p, K, W, 0, W + 0.4, 77);
  kreska(p, K, -5, 77, 141, 77.4);

  p.setPen(pioro(K, 0.3));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(QPointF(0, 78.5), QPointF(66, 97)));
  p.drawRect(QRectF(QPointF(91, 77.5), QPointF(115, 96)));
  p.drawRect(QRectF(QPointF(8 * s, 28), QPointF(9 * s, 33.5)));
  p.drawRect(QRectF(QPointF(9 * s, 28), QPointF(10 * s, 33.5)));
  p.fillRect(QRectF(QPointF(W - 10, 78), QPointF(W - 0.5, 84.5)), Qt::white);
  ciecie(p, K, 101);
}

void czarnobiala(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(pioro(Qt::black, 0.6));
  linia(p, 30, 18, W, 18);
  linia(p, 3, 18, 9, 18);
  linia(p, 0, 26, W, 26);
  linia(p, 0, 34.2, 7 * s, 34.2);
  linia(p, 15 * s, 34.2, W, 34.2);
  linia(p, 0, 18, 0, 34.2);
  linia(p, W, 18, W, 34.2);
  p.setPen(pioro(Qt::black, 0.4));
  linia(p, -5, 0, 140, 0);
  linia(p, 0, 0, 0, 96);
  linia(p, W, 0, W, 77);
  linia(p, -5, 77, 140, 77);
  p.drawRect(QRectF(QPointF(0, 78.5), QPointF(66, 97)));
  p.drawRect(QRectF(QPointF(91, 77.5), QPointF(115, 96)));
  p.drawRect(QRectF(QPointF(8 * s, 28), QPointF(9 * s, 33.5)));
  p.drawRect(QRectF(QPointF(9 * s, 28), QPointF(10 * s, 33.5)));

  // Cell separators with their feet.
  auto komorki = [&](double y0, double y1, int od, int doo) {
    for (int k = od; k <= doo; ++k) {
      p.setPen(pioro(Qt::black, 0.25));
      linia(p, k * s, y0, k * s, y1);
      p.setPen(pioro(Qt::black, 0.8));
      linia(p, k * s, y1 - 2, k * s, y1);
    }
  };
  for (double o : {0.0, 8.0, 42.2, 51.0, 59.0, 67.2}) komorki(o + 3, o + 8, 1, 26);
  komorki(20, 25, 3, 26);
  komorki(28.5, 33.5, 1, 6);
  komorki(28.5, 33.5, 16, 26);
  komorki(37, 42, 1, 26);
  ciecie(p, Qt::black, 98);
}

void odcinek_pocztowy(QPainter& p, const QColor& K) {
  p.setPen(pioro(K, 0.25, Qt::DashLine));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(QPointF(L, 0), QPointF(0, 101)));
  linia(p, L + 58, 0, L + 58, 101);
  p.drawEllipse(QPointF(L + 15, 86.75), 9, 9);
  p.setPen(pioro(K, 0.25));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(QPointF(L + 6, 2), QPointF(-10, 75)));
  p.setPen(pioro(K, 0.45));
  p.drawRect(QRectF(QPointF(L + 6, 2), QPointF(-10, 18)));
  p.drawRect(QRectF(QPointF(L + 6, 35), QPointF(-10, 43)));
  p.fillRect(QRectF(QPointF(L + 6, 9.5), QPointF(-10, 11)), K);
}

QImage narysuj(const Uklad& u) {
  const QSizeF arkusz = u.pionowo ? QSizeF(210, 297) : QSizeF(297, 210);
  QImage obraz((arkusz * kSkala).toSize(), QImage::Format_RGB32);
  obraz.fill(Qt::white);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kSkala, kSkala);
  for (const Kopia& k : u.kopie) {
    p.save();
    p.translate(kMargines + k.x, kMargines + k.y);
    switch (u.styl) {
      case Styl::CzarnoBialy: czarnobiala(p); break;
      case Styl::Kolorowy: kolorowa(p, k.kolory); break;
      case Styl::Pocztowy:
        kolorowa(p, k.kolory);
        odcinek_pocztowy(p, k.kolory.linia);
        break;
    }
    p.restore();
  }
  // The edge of the sheet.
  p.setPen(pioro(QColor(150, 150, 150), 1.0 / kSkala));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(QPointF(0, 0), arkusz).adjusted(0.25, 0.25, -0.25, -0.25));
  return obraz;
}

}  // namespace

QStringList pliki_obrazkow_ukladow() {
  QStringList pliki;
  for (const Uklad& u : uklady()) pliki << u.plik;
  return pliki;
}

QImage obrazek_ukladu(const QString& plik) {
  for (const Uklad& u : uklady()) {
    if (u.plik == plik) return narysuj(u);
  }
  return {};
}

void zapisz_obrazki_ukladow(const QString& katalog) {
  const QDir dir(katalog);
  for (const QString& plik : pliki_obrazkow_ukladow()) {
    const QString sciezka = dir.filePath(plik);
    if (!obrazek_ukladu(plik).save(sciezka, "JPG", 90)) {
      throw AppError(-1, QStringLiteral("Nie można zapisać obrazka %1").arg(sciezka));
    }
  }
}
