#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "domain/DocumentKind.h"
#include "printing/Dispatcher.h"
#include "printing/PrintJob.h"

class PrintService;
class PrintTarget;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

// What the print dialog does to the screen that opened it; each part may be
// left out.
struct CallingScreen {
  // Disabled during a real print of a bank transfer, enabled again when the
  // dialog closes.
  QPointer<QWidget> okno;
  // The progress bar of the bank transfer screen.
  std::function<void(double)> ustaw_postep;
  // Clears the recipient of the bank transfer screen after a real print
  // (once per run, however many copies or files it makes, so that
  // "przywróć ostatniego" brings back the printed one).
  std::function<void()> czysc_kontrahenta;
};

// The print dialog "Rozpocząć drukowanie ?" through which every printout
// goes: printer, copies, storing the printed document, print, preview, PDF.
// The job is the one the calling screen made; the dialog keeps it and hands
// it to every run, and after the first real print runs the job's storing.
// The dialog is application-modal.
class PrintDialog : public QDialog {
  Q_OBJECT
 public:
  PrintDialog(PrintService& usluga, PrintJob zadanie, CallingScreen ekran = {}, QWidget* rodzic = nullptr);

  // Opens the dialog over the main window with the system's printers; it
  // deletes itself when closed. It returns at once; the dialog blocks every
  // other window of the program until it closes.
  static PrintDialog* otworz(PrintJob zadanie, CallingScreen ekran = {});

  // The job the dialog prints (its rows are dropped when it closes).
  const PrintJob& zadanie() const { return zadanie_; }

  // Makes "Drukuj" print a series of documents that `drukuj` prepares one
  // by one instead of the job: it gets the printer and how many times to
  // send each document (the copies count, 1 when the printer makes the
  // copies). The preview, the PDF file and "Zapisz do kartoteki" are
  // hidden: a series goes to the printer and stores what it printed.
  using PrintSeries = std::function<void(const PrintPass& przebieg, int przebiegi)>;
  void ustaw_serie(PrintSeries drukuj);

  // Whether the chosen printer accepted the copies count.
  bool ObslugujeKopie() const { return ObslugujeKopie_; }

  // "Drukuj": prints the job (or the series) on the chosen printer with
  // the copies asked for, stores the document once and closes.
  void print();
  // "Anuluj".
  void cancel();
  // "Podgląd": draws the job on the preview pages; the dialog stays open.
  void preview();
  // "Ustaw": the page setup of the chosen printer.
  void pageSetup();
  // "Zapisz PDF…": prints the job into a PDF file the user chooses.
  void saveToPdf();

  // Asks for the PDF file with the proposed path; empty when cancelled.
  std::function<QString(const QString& proponowany)> wybierz_plik_pdf;

  // The dialog's widgets, for tests.
  QListWidget* printerList() const { return printers_; }
  QLineEdit* copiesBox() const { return copies_; }
  // "Zapisz do kartoteki" and "Nie drukuj w kratkach" (checked: in cells).
  QCheckBox* storeBox() const { return store_; }
  QCheckBox* cellsBox() const { return cells_; }
  QPushButton* printButton() const { return printButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QPushButton* previewButton() const { return previewButton_; }
  QPushButton* pageSetupButton() const { return pageSetupButton_; }
  QPushButton* pdfButton() const { return pdfButton_; }
  QStatusBar* statusBar() const { return statusBar_; }

 protected:
  void done(int wynik) override;

 private:
  void laduj_drukarki();
  // A printer chosen in the list: remembered, and asked for the copies.
  void choosePrinter(int wiersz);
  void drukuj_kopie(PrintTarget& cel, bool kopieUDrukarki);
  void drukowanie_warunkowe(PrintTarget& cel, bool kopieUDrukarki);
  void no_to_drukuj(const PrintPass& przebieg, const PrintJob& run);
  bool przygotuj_podglad();
  void zapisz_raz();
  // The job of one run, with the box mode of "Nie drukuj w kratkach".
  PrintJob z_kratkami() const;
  void ustaw_postep(double wartosc);
  void form_unload();
  PrintPass przebieg(PrintTarget& cel, bool kopieUDrukarki) const;

  QListWidget* printers_ = nullptr;
  QLineEdit* copies_ = nullptr;
  QCheckBox* store_ = nullptr;
  QCheckBox* cells_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* previewButton_ = nullptr;
  QPushButton* pageSetupButton_ = nullptr;
  QPushButton* pdfButton_ = nullptr;
  QStatusBar* statusBar_ = nullptr;

  PrintService& usluga_;
  PrintJob zadanie_;
  CallingScreen ekran_;
  PrintSeries seria_;
  bool ObslugujeKopie_ = false;
  bool saDrukarki_ = false;
  bool zapisano_ = false;
  bool wyczyszczono_ = false;
  bool zamkniety_ = false;
};

// The PDF file proposed for the job: the user's documents folder, a name
// after the document kind and the date.
QString proponowany_plik_pdf(DocumentKind JakiDokument, const QDate& data);
