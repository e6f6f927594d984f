#include "printing/PdfPrintService.h"

PdfPrintService::PdfPrintService(const QString& plik)
    : drukarka_(QPrinter::HighResolution), powierzchnia_(drukarka_) {
  drukarka_.setOutputFormat(QPrinter::PdfFormat);
  drukarka_.setOutputFileName(plik);
  drukarka_.setPageSize(QPageSize(QPageSize::A4));
  drukarka_.setDocName(QStringLiteral("Formulant"));
}

bool PdfPrintService::ustaw_orientacje(bool pozioma) {
  return drukarka_.setPageOrientation(pozioma ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PdfPrintService::zakoncz() { return powierzchnia_.zakoncz(); }

void PdfPrintService::Powierzchnia::EndDoc() {
  if (rozpoczety()) nowaStrona_ = true;
}

void PdfPrintService::Powierzchnia::draw(const DrawCall& call) {
  if (nowaStrona_) {
    nowaStrona_ = false;
    NewPage();
  }
  PainterSurface::draw(call);
}

bool PdfPrintService::Powierzchnia::zakoncz() {
  const bool cos = rozpoczety();
  PainterSurface::EndDoc();
  return cos;
}
