/*
 * Finds a CUPS-PDF print queue, waits for the PDF a test printed to it, and measures the white
 * left on a page. The queue found by znajdz_kolejke_pdf carries the folder that czekaj_na_pdf then
 * polls. Trouble with the outside programs or files comes back as an empty result, no value or -1,
 * so the caller decides what it means.
 */
#include "tests/support/CupsPdfQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Gives empty text when the program cannot start or runs past 10 seconds; the exit code is not
// looked at.
QString uruchom(const QString& program, const QStringList& argumenty) {
  QProcess p;
  p.start(program, argumenty);
  if (!p.waitForFinished(10000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

std::optional<KolejkaPdf> znajdz_kolejke_pdf() {
  // For example, "device for Biuro: cups-pdf:/PDF" gives the queue Biuro and the instance PDF,
  // whose settings are in /etc/cups/cups-pdf-PDF.conf.
  static const QRegularExpression urzadzenie(QStringLiteral("device for ([^:]+): cups-pdf:/(\\S+)"));
  const QString lista = uruchom(QStringLiteral("lpstat"), {QStringLiteral("-v")});
  for (auto it = urzadzenie.globalMatch(lista); it.hasNext();) {
    const auto m = it.next();
    QFile ustawienia(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(m.captured(2)));
    if (!ustawienia.open(QIODevice::ReadOnly)) continue;
    for (const QString& wiersz : QString::fromUtf8(ustawienia.readAll()).split(QLatin1Char('\n'))) {
      // The space belongs to the match, so mid(4) leaves just the path; a line starting with
      // "#Out" is passed over.
      if (wiersz.startsWith(QStringLiteral("Out ")))
        return KolejkaPdf{m.captured(1), wiersz.mid(4).trimmed()};
    }
  }
  return std::nullopt;
}

std::vector<PdfWord> czekaj_na_pdf(const KolejkaPdf& kolejka, const QDateTime& od, const QString& znacznik) {
  return czekaj_na_pdf(
      kolejka, od, [&](const std::vector<PdfWord>& slowa) { return find_word(slowa, znacznik) != nullptr; });
}

std::vector<PdfWord> czekaj_na_pdf(const KolejkaPdf& kolejka, const QDateTime& od,
                                   const std::function<bool(const std::vector<PdfWord>&)>& pasuje,
                                   QString* sciezka) {
  // 120 rounds of 500 ms make the minute, not counting the time spent reading files.
  for (int proba = 0; proba < 120; ++proba) {
    QThread::msleep(500);
    const auto pliki =
        QDir(kolejka.katalog).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    for (const QFileInfo& plik : pliki) {
      // Files come newest first, so the first one older than `od` ends the round.
      if (plik.lastModified() < od) break;
      std::vector<PdfWord> slowa = pdf_words(plik.filePath());
      // A file that does not pass is read again in the next round, which also covers a PDF still
      // being written.
      if (pasuje(slowa)) {
        if (sciezka) *sciezka = plik.filePath();
        return slowa;
      }
    }
  }
  return {};
}

int biale_piksele_pdf(const QString& plik) {
  QTemporaryDir katalog;
  const QString obraz = katalog.filePath(QStringLiteral("strona"));
  QProcess p;
  p.start(QStringLiteral("pdftocairo"), {QStringLiteral("-png"), QStringLiteral("-transp"), QStringLiteral("-r"),
                                         QStringLiteral("50"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), plik, obraz});
  // -1 keeps a failed drawing apart from a page with 0 white pixels.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return -1;
  const QImage strona = QImage(obraz + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
  if (strona.isNull()) return -1;
  int biale = 0;
  for (int y = 0; y < strona.height(); ++y) {
    const QRgb* wiersz = reinterpret_cast<const QRgb*>(strona.constScanLine(y));
    for (int x = 0; x < strona.width(); ++x) {
      const QRgb c = wiersz[x];
      // Full alpha rules out the bare transparent sheet; the limit of 250 lets nearly white pixels
      // count.
      if (qAlpha(c) == 255 && qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250) ++biale;
    }
  }
  return biale;
}
