#include <gtest/gtest.h>

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>
#include <QtMath>
#include <vector>

#include "storage/AppState.h"
#include "widgets/Messages.h"
#include "printing/LayoutPictures.h"
#include "tests/support/RecordingMessages.h"

namespace {

const QStringList kPliki{"bw.jpg",     "szary.jpg",        "czerwony.jpg", "szaroczerwony.jpg",
                         "wlasny.jpg", "pocztawplata.jpg", "nadruk2k.jpg"};

// Share of the picture that is not white paper.
double zadrukowane(const QImage& obraz) {
  int ile = 0;
  for (int y = 0; y < obraz.height(); ++y) {
    for (int x = 0; x < obraz.width(); ++x) {
      const QColor c = obraz.pixelColor(x, y);
      if (c.red() < 235 || c.green() < 235 || c.blue() < 235) ++ile;
    }
  }
  return double(ile) / (obraz.width() * obraz.height());
}

TEST(LayoutPictures, InstallationWritesEveryPictureAtThePictureBoxSize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess instalacja;
  instalacja.start(QStringLiteral(PRZYGOTUJ_FOLDER), {dir.path()});
  ASSERT_TRUE(instalacja.waitForFinished(120000));
  ASSERT_EQ(instalacja.exitCode(), 0) << instalacja.readAllStandardError().toStdString();
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("bazapath.ini")));
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("dane/przelewy.mdb")));

  ASSERT_EQ(pliki_obrazkow_ukladow(), kPliki);
  for (const QString& plik : kPliki) {
    SCOPED_TRACE(plik.toStdString());
    QImageReader czytnik(dir.filePath("img/" + plik));
    EXPECT_EQ(czytnik.format(), "jpeg");
    const QImage obraz = czytnik.read();
    ASSERT_FALSE(obraz.isNull()) << czytnik.errorString().toStdString();
    // A landscape sheet fills the box, a portrait one its height.
    EXPECT_EQ(obraz.size(), plik == "pocztawplata.jpg" ? QSize(79, 112) : kObszarObrazkaUkladu);
    EXPECT_GT(zadrukowane(obraz), 0.05);
  }
}

// The mean colour of a rectangle given in millimetres of the sheet.
QColor srednia(const QImage& obraz, const QRectF& mm, double szerokoscArkusza) {
  const double skala = obraz.width() / szerokoscArkusza;
  const QRect piksele(QPoint(qCeil(mm.left() * skala), qCeil(mm.top() * skala)),
                      QPoint(qFloor(mm.right() * skala) - 1, qFloor(mm.bottom() * skala) - 1));
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = piksele.top(); y <= piksele.bottom(); ++y) {
    for (int x = piksele.left(); x <= piksele.right(); ++x) {
      const QColor c = obraz.pixelColor(x, y);
      r += c.red();
      g += c.green();
      b += c.blue();
      ++n;
    }
  }
  if (n == 0) return {};
  return QColor(qRound(r / n), qRound(g / n), qRound(b / n));
}

// Each copy of the sheet where the dispatcher places it with the settings of
// a fresh installation (first copy at 12, 2; four copies 136.3 and 100 mm
// apart; the 2K sheet 5 mm further right; the postal form at 68.62, 0 and
// 102), recognised by the fill of the empty field left of the amount, in
// the colours of its layout. Where a layout puts no copy the paper is white.
TEST(LayoutPictures, CopiesSitWhereTheLayoutPutsThemInTheirColours) {
  const QColor bialy(255, 255, 255), szary(224, 224, 224), czerwony(255, 220, 220);
  const QColor zielony(214, 240, 214), niebieski(214, 226, 248);
  const std::vector<QPointF> cztery{{12, 2}, {148.3, 2}, {12, 102}, {148.3, 102}};
  struct Przypadek {
    const char* plik;
    std::vector<QPointF> kopie;
    std::vector<QColor> kolory;
  };
  const Przypadek przypadki[] = {
      {"bw.jpg", cztery, {bialy, bialy, bialy, bialy}},
      {"szary.jpg", cztery, {szary, szary, szary, szary}},
      {"czerwony.jpg", cztery, {czerwony, czerwony, czerwony, czerwony}},
      {"szaroczerwony.jpg", cztery, {szary, czerwony, szary, czerwony}},
      {"wlasny.jpg", cztery, {szary, czerwony, zielony, niebieski}},
      {"pocztawplata.jpg", {{68.62, 0}, {68.62, 102}}, {czerwony, czerwony}},
      {"nadruk2k.jpg", {{17, 2}, {17, 102}, {148.3, 2}, {148.3, 102}}, {szary, szary, bialy, bialy}},
  };
  for (const Przypadek& p : przypadki) {
    const QImage obraz = obrazek_ukladu(QString::fromLatin1(p.plik));
    ASSERT_FALSE(obraz.isNull()) << p.plik;
    const double szerokosc = obraz.width() > obraz.height() ? 297 : 210;
    for (size_t i = 0; i < p.kopie.size(); ++i) {
      const QColor c = srednia(obraz, QRectF(p.kopie[i] + QPointF(2, 28), QSizeF(33, 5)), szerokosc);
      const QColor& o = p.kolory[i];
      EXPECT_TRUE(qAbs(c.red() - o.red()) <= 12 && qAbs(c.green() - o.green()) <= 12 &&
                  qAbs(c.blue() - o.blue()) <= 12)
          << p.plik << " copy " << i + 1 << ": " << c.name().toStdString() << " instead of "
          << o.name().toStdString();
    }
  }
  // The black-and-white form is black lines and letters on white.
  const QImage bw = obrazek_ukladu(QStringLiteral("bw.jpg"));
  bool kolor = false;
  for (int y = 0; y < bw.height(); ++y) {
    for (int x = 0; x < bw.width(); ++x) {
      const QColor c = bw.pixelColor(x, y);
      kolor = kolor || qMax(qAbs(c.red() - c.green()), qAbs(c.red() - c.blue())) > 12;
    }
  }
  EXPECT_FALSE(kolor);
  EXPECT_GT(zadrukowane(bw), 0.05);
}

TEST(LayoutPictures, DrawingLeavesTheProgramsPrintStateAsItWas) {
  resetuj_stan();
  RecordingMessages msgs;
  stan().katalog_programu = QStringLiteral("/nie/ma/takiego");
  stan().RodzajWydruku = 3;
  stan().WydrukKolorowy = 1;

  EXPECT_FALSE(obrazek_ukladu(QStringLiteral("pocztawplata.jpg")).isNull());
  EXPECT_TRUE(obrazek_ukladu(QStringLiteral("inny.jpg")).isNull());

  EXPECT_EQ(stan().katalog_programu, "/nie/ma/takiego");
  EXPECT_EQ(stan().RodzajWydruku, 3);
  EXPECT_EQ(stan().WydrukKolorowy, 1);
  EXPECT_EQ(&messages(), &msgs);
  EXPECT_TRUE(msgs.shown.empty());
  resetuj_stan();
}

}  // namespace
