#pragma once

#include <QPrinter>
#include <QString>

#include "storage/StagedFile.h"
#include "printing/PainterSurface.h"
#include "printing/PrintService.h"

// Print runs into one PDF file instead of a printer: every run that a
// command repeats (one per copy) adds its pages to the same file. The pages
// go to a working file beside it (see storage/StagedFile.h), which takes the
// file's name only once it is whole.
class PdfPrintService final : public PrintTarget {
 public:
  // Throws AppError when no file can be made in the folder.
  explicit PdfPrintService(const QString& plik);

  // The file is the printer.
  void wybierz_drukarke(const QString&) override {}
  // The copies are repeated runs.
  bool ustaw_kopie(int) override { return false; }
  bool ustaw_orientacje(bool pozioma) override;
  PrintSurface& printer() override { return powierzchnia_; }

  // Closes the file and puts it under its name; false when nothing was
  // drawn into it (no file then). Throws AppError when the file could not be
  // written whole: nothing is under its name then.
  bool zakoncz();
  // The page and its printable area.
  QPageLayout uklad_strony() const { return drukarka_.pageLayout(); }

 private:
  // EndDoc ends one run: the next drawing starts on a new page.
  class Surface final : public PainterSurface {
   public:
    explicit Surface(QPrinter& p) : PainterSurface(p) {}
    void EndDoc() override;
    bool zakoncz();

   protected:
    void draw(const DrawCall& call) override;

   private:
    bool nowaStrona_ = false;
  };

  StagedFile plik_;
  QPrinter drukarka_;
  Surface powierzchnia_;
};
