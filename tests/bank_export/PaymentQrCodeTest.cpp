#include <gtest/gtest.h>

#include "tests/bank_export/QtPrinting.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "bank_export/PaymentQrCode.h"
#include "tests/bank_export/SampleOrders.h"

namespace {

QrCodeData dane() {
  return {QStringLiteral("525-224-84-81"), probki::kRachunekHurtowni, 123456,
          QStringLiteral("Hurtownia Żółw"), QStringLiteral("Faktura FV 12/2026")};
}

// What zbarimg reads from a picture file: the texts of the codes found. The
// bytes are taken as they are (UTF-8), not as zbar would guess their code page.
QStringList odczytaj(const QString& sciezka) {
  QProcess p;
  p.start(QStringLiteral("zbarimg"),
          {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), sciezka});
  EXPECT_TRUE(p.waitForFinished(30000));
  return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(KodQr, NineFieldsJoinedByBars) {
  EXPECT_EQ(tresc_kodu_qr(dane()),
            "5252248481|PL|46114020040000350200000001|123456|Hurtownia Żółw|Faktura FV 12/2026|||");

  QrCodeData d = dane();
  d.nip = QStringLiteral("123");  // not a NIP: the field stays empty
  d.kwotaGrosze = 5;
  d.nazwaOdbiorcy = QStringLiteral("Przedsiębiorstwo Wielobranżowe | Kowalski");
  d.tytul = QStringLiteral("Opłata za fakturę numer 2026/12/0001 z dnia 15.12.2026");
  const QString t = *tresc_kodu_qr(d);
  const QStringList pola = t.split(QLatin1Char('|'));
  ASSERT_EQ(pola.size(), 9);
  EXPECT_EQ(pola[0], "");
  EXPECT_EQ(pola[1], "PL");
  EXPECT_EQ(pola[3], "000005");
  EXPECT_EQ(pola[4], "Przedsiębiorstwo Wie");
  EXPECT_EQ(pola[5], "Opłata za fakturę numer 2026/12/");
  EXPECT_LE(t.size(), kMaksTresciKoduQr);
}

TEST(KodQr, NoCodeAboveTheAmountLimitOrWithoutAnAccount) {
  QrCodeData d = dane();
  d.kwotaGrosze = kMaksKwotaKoduQr;
  EXPECT_TRUE(tresc_kodu_qr(d).has_value());
  d.kwotaGrosze = kMaksKwotaKoduQr + 1;
  EXPECT_FALSE(tresc_kodu_qr(d).has_value());
  d = dane();
  d.kwotaGrosze = -1;
  EXPECT_FALSE(tresc_kodu_qr(d).has_value());
  d = dane();
  d.rachunek = QStringLiteral("4611402004000035020000000");
  EXPECT_FALSE(tresc_kodu_qr(d).has_value());
}

TEST(KodQr, PictureDecodesToTheSameText) {
  QTemporaryDir folder;
  const QString tresc = *tresc_kodu_qr(dane());
  const QImage obraz = obraz_kodu_qr(tresc, 4);
  ASSERT_FALSE(obraz.isNull());
  const QString sciezka = folder.filePath(QStringLiteral("kod.png"));
  ASSERT_TRUE(obraz.save(sciezka));
  EXPECT_EQ(odczytaj(sciezka), QStringList{tresc});
  EXPECT_TRUE(obraz_kodu_qr(QString(161, QLatin1Char('x'))).isNull());
}

TEST(KodQr, DrawnOnAPdfPageAtTwentyMillimetresDecodes) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("kod.pdf"));
  const QString tresc = *tresc_kodu_qr(dane());
  {
    QPdfWriter pisarz(pdf);
    pisarz.setResolution(300);
    QPainter p(&pisarz);
    p.scale(300 / 25.4, 300 / 25.4);
    EXPECT_FALSE(rysuj_kod_qr(p, QPointF(10, 10), 17.9, tresc)) << "below 18 mm nothing is drawn";
    EXPECT_TRUE(rysuj_kod_qr(p, QPointF(30, 40), 20.0, tresc));
  }
  QProcess ppm;
  ppm.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("strona"))});
  ASSERT_TRUE(ppm.waitForFinished(30000));
  ASSERT_EQ(ppm.exitCode(), 0) << ppm.readAllStandardError().toStdString();
  EXPECT_EQ(odczytaj(folder.filePath(QStringLiteral("strona.png"))), QStringList{tresc});
}

// The ZBP recommendation's code: only for złoty, and its own square (the
// modules, without the quiet zone) at least 18 x 18 mm, the four-module
// quiet zone around it.
TEST(KodQr, OnlyForZlotyAndItsOwnSquareAtLeastEighteenMillimetres) {
  for (const char* w : {"PLN", "pln", " zł", "ZŁ", ""}) EXPECT_TRUE(waluta_kodu_qr(QString::fromUtf8(w))) << w;
  for (const char* w : {"EUR", "USD", "ABC", "PL"}) EXPECT_FALSE(waluta_kodu_qr(QString::fromUtf8(w))) << w;

  const QString tresc = *tresc_kodu_qr(dane());
  const QPointF rog(30, 40);
  const QRectF kwadrat = kwadrat_ze_strefa_ciszy(tresc, rog, kMinBokKoduQrMm);
  ASSERT_FALSE(kwadrat.isEmpty());
  // The dark modules reach the edges of the code's own square (its three
  // finder patterns sit in its corners) and not beyond.
  QRectF ciemne;
  for (const QRectF& r : prostokaty_kodu_qr(tresc, kwadrat.topLeft(), kwadrat.width())) ciemne |= r;
  EXPECT_NEAR(ciemne.left(), 30, 1e-9);
  EXPECT_NEAR(ciemne.top(), 40, 1e-9);
  EXPECT_NEAR(ciemne.width(), 18, 1e-9);
  EXPECT_NEAR(ciemne.height(), 18, 1e-9);
  // The quiet zone: four modules on each side.
  const double modul = (kwadrat.width() - 18) / 8;
  EXPECT_GT(modul, 0);
  EXPECT_NEAR(kwadrat.left(), 30 - 4 * modul, 1e-9);
  EXPECT_NEAR(18 / modul, std::round(18 / modul), 1e-6) << "a whole number of modules";
}

}  // namespace
