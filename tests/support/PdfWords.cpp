/*
 * Runs pdftotext, waits up to 30 seconds and parses what it printed into words in output order.
 * Without output the list is empty.
 */
#include "tests/support/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>

std::vector<PdfWord> pdf_words(const QString& plik) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), plik, QStringLiteral("-")});
  p.waitForFinished(30000);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());

  std::vector<PdfWord> slowa;
  // One pattern finds both tags in document order, so each word gets the page last seen. Groups
  // 1-2 are the page size, 3-6 the box, 7 the text.
  static const QRegularExpression strona(QStringLiteral(
      "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
      "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  // The first page tag raises this to 0.
  int nr = -1;
  double szerokosc = 0, wysokosc = 0;
  for (auto it = strona.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++nr;
      szerokosc = m.captured(1).toDouble();
      wysokosc = m.captured(2).toDouble();
      continue;
    }
    slowa.push_back({m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(),
                     m.captured(5).toDouble(), m.captured(6).toDouble(), nr, szerokosc, wysokosc});
  }
  return slowa;
}

// The result points into slowa and is good only while that vector stays unchanged.
const PdfWord* find_word(const std::vector<PdfWord>& slowa, const QString& tekst) {
  for (const PdfWord& s : slowa) {
    if (s.text == tekst) return &s;
  }
  return nullptr;
}
