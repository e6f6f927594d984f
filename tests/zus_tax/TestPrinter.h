/*
 * Gives print tests a print service with a single printer that accepts any setting and records the
 * drawing in strona, which a test reads or replaces between prints.
 */
#pragma once

#include "printing/PrintService.h"
#include "printing/RecordingSurface.h"

// One printer whose page is a recording surface.
class JednaDrukarka final : public PrintService {
 public:
  QStringList drukarki() const override { return {QStringLiteral("Testowa")}; }
  void wybierz_drukarke(const QString&) override {}
  bool ustaw_kopie(int) override { return true; }
  bool ustaw_orientacje(bool pozioma) override {
    pozioma_ = pozioma;
    return true;
  }
  PrintSurface& printer() override { return strona; }
  void ustaw_strone(QWidget*) override {}

  RecordingSurface strona;
  bool pozioma_ = true;
};
