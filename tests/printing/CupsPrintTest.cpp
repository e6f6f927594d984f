#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include "printing/SystemPrintService.h"
#include "tests/printing/PdfWords.h"

namespace {

// Fonts measured on this come out in points.
const QImage& obraz_72dpi() {
  static const QImage obraz = [] {
    QImage o(1, 1, QImage::Format_RGB32);
    o.setDotsPerMeterX(qRound(72 / 0.0254));
    o.setDotsPerMeterY(qRound(72 / 0.0254));
    return o;
  }();
  return obraz;
}

// A CUPS-PDF queue of the system and the folder its PDF files land in.
struct KolejkaPdf {
  QString nazwa;
  QString katalog;
};

QString uruchom(const QString& program, const QStringList& argumenty) {
  QProcess p;
  p.start(program, argumenty);
  if (!p.waitForFinished(10000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Finds a queue whose device is "cups-pdf:/<instance>" and reads the output
// folder from that instance's settings (scripts/cups_pdf.sh prepares one).
std::optional<KolejkaPdf> znajdz_kolejke_pdf() {
  static const QRegularExpression urzadzenie(QStringLiteral("device for ([^:]+): cups-pdf:/(\\S+)"));
  const QString lista = uruchom(QStringLiteral("lpstat"), {QStringLiteral("-v")});
  for (auto it = urzadzenie.globalMatch(lista); it.hasNext();) {
    const auto m = it.next();
    QFile ustawienia(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(m.captured(2)));
    if (!ustawienia.open(QIODevice::ReadOnly)) continue;
    for (const QString& wiersz : QString::fromUtf8(ustawienia.readAll()).split(QLatin1Char('\n'))) {
      if (wiersz.startsWith(QStringLiteral("Out ")))
        return KolejkaPdf{m.captured(1), wiersz.mid(4).trimmed()};
    }
  }
  return std::nullopt;
}

TEST(CupsPrintTest, ADocumentPrintsThroughTheSystemQueueWhereTheSurfacePutIt) {
  const auto kolejka = znajdz_kolejke_pdf();
  if (!kolejka) {
    GTEST_SKIP() << "No CUPS-PDF printer queue: run scripts/cups_pdf.sh as root (make test does it)";
  }
  SystemPrintService usluga;
  ASSERT_TRUE(usluga.drukarki().contains(kolejka->nazwa));
  usluga.wybierz_drukarke(kolejka->nazwa);
  ASSERT_TRUE(usluga.ustaw_orientacje(false));
  const QRectF obszar = usluga.drukarka().pageLayout().paintRect(QPageLayout::Point);

  const QString znacznik = QStringLiteral("Znak%1").arg(QDateTime::currentMSecsSinceEpoch());
  const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
  PrintSurface& s = usluga.printer();
  s.FontName = QStringLiteral("Arial CE");
  s.FontSize = 10;
  s.CurrentX = 25;
  s.CurrentY = 40;
  s.Print(znacznik);
  s.FontSize = 20;
  s.CurrentX = 25;
  s.CurrentY = 80;
  s.Print(QStringLiteral("Formulant"));
  s.EndDoc();

  // Wait for the queue's PDF that holds the marker.
  std::vector<PdfWord> slowa;
  for (int proba = 0; proba < 120 && !find_word(slowa, znacznik); ++proba) {
    QThread::msleep(500);
    const auto pliki =
        QDir(kolejka->katalog).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    for (const QFileInfo& plik : pliki) {
      if (plik.lastModified() < start) break;
      slowa = pdf_words(plik.filePath());
      if (find_word(slowa, znacznik)) break;
    }
  }
  const PdfWord* maly = find_word(slowa, znacznik);
  const PdfWord* duzy = find_word(slowa, QStringLiteral("Formulant"));
  ASSERT_TRUE(maly && duzy) << "no PDF with the printed text in " << kolejka->katalog.toStdString();

  // The word boxes that the conversions on the way leave: their left edge
  // and width come from the glyphs, their height from the font as embedded
  // in the end. So the text starts where the surface put it, its baseline
  // lies where a top-left placement puts it, and it is as wide as the font
  // size in points makes it.
  const struct {
    const PdfWord* slowo;
    double rozmiar, x, y;
  } sprawdzane[] = {{maly, 10, 25, 40}, {duzy, 20, 25, 80}};
  for (const auto& w : sprawdzane) {
    SCOPED_TRACE(w.slowo->text.toStdString());
    QFont f(QStringLiteral("Arial CE"));
    f.setPointSizeF(w.rozmiar);
    const QFontMetricsF punkty(f, &obraz_72dpi());
    EXPECT_NEAR(w.slowo->xMin, obszar.left() + w.x * kPtNaMm, 1);
    EXPECT_NEAR(w.slowo->xMax - w.slowo->xMin, punkty.horizontalAdvance(w.slowo->text), 1);
    const double linia_bazowa = obszar.top() + w.y * kPtNaMm + punkty.ascent();
    EXPECT_GT(linia_bazowa, w.slowo->yMin + 0.5 * punkty.ascent());
    EXPECT_LT(linia_bazowa, w.slowo->yMax + 1);
  }
  EXPECT_NEAR((duzy->yMax - duzy->yMin) / (maly->yMax - maly->yMin), 2, 0.05);
}

}  // namespace
