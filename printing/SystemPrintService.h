#pragma once

#include <QPrinter>

#include "printing/PainterSurface.h"
#include "printing/PrintService.h"

// The printers of the system (CUPS) through Qt's printing support.
class SystemPrintService final : public PrintService {
 public:
  SystemPrintService();

  QStringList drukarki() const override;
  void wybierz_drukarke(const QString& nazwa) override;
  bool ustaw_kopie(int kopie) override;
  bool ustaw_orientacje(bool pozioma) override;
  PrintSurface& printer() override { return powierzchnia_; }
  void ustaw_strone(QWidget* rodzic) override;

  // The printer the runs go to.
  QPrinter& drukarka() { return drukarka_; }

 private:
  QPrinter drukarka_;
  PainterSurface powierzchnia_;
};

// The system's printing service of the process (the current printer stays
// chosen between print jobs).
PrintService& drukarki_systemu();
