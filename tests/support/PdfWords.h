#pragma once

#include <QString>
#include <vector>

// The words of a PDF file with their boxes in points from the top-left
// corner of the page, as `pdftotext -bbox` reports them.
struct PdfWord {
  QString text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  int page = 0;
  // Size of the word's page in points.
  double pageWidth = 0, pageHeight = 0;
};

std::vector<PdfWord> pdf_words(const QString& plik);
// The first word with that text, or nullptr.
const PdfWord* find_word(const std::vector<PdfWord>& slowa, const QString& tekst);

constexpr double kPtNaMm = 72.0 / 25.4;
