#include "printing/SystemPrintService.h"

#include <QPageSetupDialog>
#include <QPrinterInfo>

#include "domain/AppError.h"

SystemPrintService::SystemPrintService() : drukarka_(QPrinter::HighResolution), powierzchnia_(drukarka_) {
  drukarka_.setDocName(QStringLiteral("Formulant"));
}

QStringList SystemPrintService::drukarki() const { return QPrinterInfo::availablePrinterNames(); }

void SystemPrintService::wybierz_drukarke(const QString& nazwa) {
  if (nazwa.isEmpty() || QPrinterInfo::printerInfo(nazwa).isNull()) {
    throw AppError(9, QStringLiteral("Indeks poza zakresem"));
  }
  if (drukarka_.printerName() != nazwa) drukarka_.setPrinterName(nazwa);
}

bool SystemPrintService::ustaw_kopie(int kopie) {
  drukarka_.setCopyCount(kopie);
  return drukarka_.supportsMultipleCopies() && drukarka_.copyCount() == kopie;
}

bool SystemPrintService::ustaw_orientacje(bool pozioma) {
  if (drukarka_.printerName().isEmpty() || QPrinterInfo::printerInfo(drukarka_.printerName()).isNull()) {
    return false;
  }
  return drukarka_.setPageOrientation(pozioma ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void SystemPrintService::ustaw_strone(QWidget* rodzic) {
  QPageSetupDialog dialog(&drukarka_, rodzic);
  dialog.setWindowTitle(QStringLiteral("drukowanie przelewu"));
  dialog.exec();
}

PrintService& drukarki_systemu() {
  // Never destroyed: the printer must not outlive the application object.
  static auto* usluga = new SystemPrintService;
  return *usluga;
}
