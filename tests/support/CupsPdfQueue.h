#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "tests/support/PdfWords.h"

// A CUPS-PDF queue of the system (scripts/cups_pdf.sh prepares one) and the
// folder its PDF files land in.
struct KolejkaPdf {
  QString nazwa;
  QString katalog;
};

// The first queue whose device is "cups-pdf:/<instance>", with the output
// folder from that instance's settings; no value when there is none.
std::optional<KolejkaPdf> znajdz_kolejke_pdf();

// The words of the queue's PDF written after `od` that holds the word
// `znacznik`; waits up to a minute for it, empty when none came.
std::vector<PdfWord> czekaj_na_pdf(const KolejkaPdf& kolejka, const QDateTime& od, const QString& znacznik);
// The same for a PDF whose words pass the test; its path in *plik.
std::vector<PdfWord> czekaj_na_pdf(const KolejkaPdf& kolejka, const QDateTime& od,
                                   const std::function<bool(const std::vector<PdfWord>&)>& pasuje,
                                   QString* plik = nullptr);

// How many pixels of the PDF's first page, drawn at 50 dpi on a transparent
// sheet, are opaque white: what a text drawn on a white box leaves, which a
// tinted blank would show.
int biale_piksele_pdf(const QString& plik);
