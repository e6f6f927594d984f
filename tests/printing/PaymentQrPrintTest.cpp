/*
 * Draws payment QR codes through a painter-backed print surface onto an in-memory white page. One
 * test saves the page and has the zbarimg tool read the text back; the other compares it pixel by
 * pixel with a blank page.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "bank_export/PaymentQrCode.h"
#include "printing/PainterSurface.h"
#include "printing/PaymentQrPrint.h"

namespace {

// A 60 x 60 mm white page at 300 dpi with what the drawing left on it.
QImage strona(const std::function<void(PrintSurface&)>& rysuj) {
  // Qt keeps image resolution in dots per metre: 300 / 0.0254 rounds to 11811, and 60 mm at 300
  // dpi comes to 709 pixels.
  const int dpm = qRound(300 / 0.0254);
  QImage obraz(qRound(60 * 300 / 25.4), qRound(60 * 300 / 25.4), QImage::Format_RGB32);
  obraz.setDotsPerMeterX(dpm);
  obraz.setDotsPerMeterY(dpm);
  obraz.fill(Qt::white);
  QPainter p(&obraz);
  PainterSurface s(p, 60, 60);
  rysuj(s);
  return obraz;
}

TEST(DrukKoduQr, CodeOnThePrintSurfaceDecodes) {
  const QString tresc =
      *tresc_kodu_qr({QStringLiteral("5252248481"), QStringLiteral("46114020040000350200000001"), 123456,
                      QStringLiteral("Hurtownia Żółw"), QStringLiteral("Faktura FV 12/2026")});
  const QImage obraz = strona([&](PrintSurface& s) {
    s.DrawWidth = 3;
    EXPECT_TRUE(drukuj_kod_qr(s, 15, 15, 20, tresc));
    EXPECT_EQ(s.DrawWidth, 3) << "the surface's pen is given back";
  });
  QTemporaryDir folder;
  const QString plik = folder.filePath(QStringLiteral("kod.png"));
  ASSERT_TRUE(obraz.save(plik));
  QProcess zbar;
  // The raw mode leaves out the symbology prefix, so the output is the bare text plus a newline,
  // which trimmed() removes below.
  zbar.start(QStringLiteral("zbarimg"),
             {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), plik});
  ASSERT_TRUE(zbar.waitForFinished(30000));
  EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), tresc);
}

TEST(DrukKoduQr, BelowEighteenMillimetresNothingIsDrawn) {
  // 17.5 mm is just under the limit, so the call must return false.
  const QImage obraz =
      strona([](PrintSurface& s) { EXPECT_FALSE(drukuj_kod_qr(s, 5, 5, 17.5, QStringLiteral("x"))); });
  QImage bialy(obraz.size(), obraz.format());
  bialy.fill(Qt::white);
  EXPECT_EQ(obraz, bialy);
}

}  // namespace
