#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "printing/PrintService.h"
#include "printing/PrintingClasses.h"
#include "printing/RecordingSurface.h"

// Printers for the tests: a list of names, a recording surface as the
// printer, and a log of what was asked of them.
class FakePrinters final : public PrintService {
 public:
  QStringList nazwy{QStringLiteral("Pierwsza"), QStringLiteral("Druga"), QStringLiteral("Trzecia")};
  bool przyjmujeKopie = true;
  bool przyjmujeOrientacje = true;

  QString wybrana;
  int kopie = 0;
  std::vector<bool> orientacje;  // true landscape, in the order they were set
  int ustawieniaStrony = 0;
  RecordingSurface powierzchnia;

  QStringList drukarki() const override { return nazwy; }
  void wybierz_drukarke(const QString& nazwa) override;
  bool ustaw_kopie(int n) override;
  bool ustaw_orientacje(bool pozioma) override;
  PrintSurface& printer() override { return powierzchnia; }
  void ustaw_strone(QWidget*) override { ++ustawieniaStrony; }
};

// One call of a printing class.
struct WywolanieKlasy {
  PrintingClass klasa;
  PrintCopy kopia;
  PrintSurface* printerk;
};

// Registers stand-ins for every printing class. Each records its call and
// writes "<class> <copy>" at the copy's origin on the surface of the run;
// the one named in `blad` throws AppError 7 "zepsuta klasa" on that copy.
class FakeClasses {
 public:
  FakeClasses();
  ~FakeClasses();

  std::vector<WywolanieKlasy> wywolania;
  PrintingClass zepsuta = PrintingClass::ReportPrint;
  int zepsutaKopia = 0;
  // The report stand-in draws this many preview pages (or printer pages).
  int stronRaportu = 1;
};
