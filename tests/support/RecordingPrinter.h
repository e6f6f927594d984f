#pragma once

#include <QStringList>

#include "printing/PrintService.h"
#include "printing/RecordingSurface.h"

// One printer that prints whatever it is given and makes no copies itself.
class Drukarka final : public PrintService {
 public:
  QStringList drukarki() const override { return {QStringLiteral("Testowa")}; }
  void wybierz_drukarke(const QString&) override {}
  bool ustaw_kopie(int) override { return false; }
  bool ustaw_orientacje(bool) override { return true; }
  PrintSurface& printer() override { return powierzchnia; }
  void ustaw_strone(QWidget*) override {}

  RecordingSurface powierzchnia;
};
