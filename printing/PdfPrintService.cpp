#include "printing/PdfPrintService.h"

#include <QFile>

#include "domain/AppError.h"
#include "storage/FileWrite.h"

namespace {

// A PDF file written to its end: it ends with the offset of its table of
// objects and the end mark, and the table is at that offset, so no part
// before it was lost.
bool pdf_caly(const QString& sciezka) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const qint64 rozmiar = f.size();
  if (!f.seek(std::max<qint64>(0, rozmiar - 64))) return false;
  const QByteArray koniec = f.readAll().trimmed();
  if (!koniec.endsWith("%%EOF")) return false;
  const qsizetype znak = koniec.lastIndexOf("startxref");
  if (znak < 0) return false;
  bool liczba = false;
  const qint64 tabela = koniec.mid(znak + 9).chopped(5).trimmed().toLongLong(&liczba);
  return liczba && tabela >= 0 && tabela < rozmiar && f.seek(tabela) && f.read(4) == "xref";
}

}  // namespace

PdfPrintService::PdfPrintService(const QString& plik)
    : plik_(plik), drukarka_(QPrinter::HighResolution), powierzchnia_(drukarka_) {
  QString blad;
  if (!plik_.utworz(&blad)) throw AppError(75, blad);
  drukarka_.setOutputFormat(QPrinter::PdfFormat);
  drukarka_.setOutputFileName(plik_.sciezka());
  drukarka_.setPageSize(QPageSize(QPageSize::A4));
  drukarka_.setDocName(QStringLiteral("Formulant"));
}

bool PdfPrintService::ustaw_orientacje(bool pozioma) {
  return drukarka_.setPageOrientation(pozioma ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PdfPrintService::zakoncz() {
  if (!powierzchnia_.zakoncz()) return false;
  QString blad;
  if (!pdf_caly(plik_.sciezka())) {
    throw AppError(75,
                   QStringLiteral("Nie udało się zapisać pliku %1: plik nie został zapisany w całości (brak "
                                  "miejsca na dysku lub plik większy, niż system pozwala).")
                       .arg(plik_.cel()));
  }
  if (!plik_.umiesc(true, &blad)) throw AppError(75, blad);
  return true;
}

void PdfPrintService::Surface::EndDoc() {
  if (rozpoczety()) nowaStrona_ = true;
}

void PdfPrintService::Surface::draw(const DrawCall& call) {
  if (nowaStrona_) {
    nowaStrona_ = false;
    NewPage();
  }
  PainterSurface::draw(call);
}

bool PdfPrintService::Surface::zakoncz() {
  const bool cos = rozpoczety();
  PainterSurface::EndDoc();
  return cos;
}
