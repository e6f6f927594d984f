#pragma once

#include <QString>
#include <QStringList>

class PrintSurface;
class QWidget;

// Where a print run goes: the current printer of the system or a PDF file.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;

  // Makes the named printer current; AppError 9 when the system has no
  // such printer (any more).
  virtual void wybierz_drukarke(const QString& nazwa) = 0;
  // Sets the copies count; true when the printer makes the copies itself.
  virtual bool ustaw_kopie(int kopie) = 0;
  // Sets the page orientation; false when there is no usable printer or it
  // refused the orientation.
  virtual bool ustaw_orientacje(bool pozioma) = 0;
  // The current printer as a print surface.
  virtual PrintSurface& printer() = 0;
};

// The system's printing service.
class PrintService : public PrintTarget {
 public:
  // Device names of the installed printers in the system's order.
  virtual QStringList drukarki() const = 0;
  // The system's page set-up dialog for the current printer.
  virtual void ustaw_strone(QWidget* rodzic) = 0;
};
