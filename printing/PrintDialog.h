#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "domain/DocumentKind.h"
#include "storage/StateSnapshot.h"
#include "printing/Dispatcher.h"

class PrintService;
class PrintTarget;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

// What the print dialog does to the screen that opened it; each part may be
// left out.
struct EkranWolajacy {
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
// The job is the one the calling screen prepared (JakiDokument and the print
// buffers of its kind). The dialog is application-modal and copies every
// subsystem state when it opens: each of its runs prints and stores that
// copy, whatever happens to the states while it is open.
class PrintDialog : public QDialog {
  Q_OBJECT
 public:
  PrintDialog(PrintService& usluga, EkranWolajacy ekran = {}, QWidget* rodzic = nullptr);

  // Opens the dialog over the main window with the system's printers; it
  // deletes itself when closed. It returns at once; the dialog blocks every
  // other window of the program until it closes.
  static PrintDialog* otworz(EkranWolajacy ekran = {});

  // Makes "Drukuj" print a series of documents that `drukuj` prepares one
  // by one instead of the job: it gets the printer and how many times to
  // send each document (the copies count, 1 when the printer makes the
  // copies). The preview, the PDF file and "Zapisz do kartoteki" are
  // hidden: a series goes to the printer and stores what it printed.
  using Seria = std::function<void(const PrzebiegWydruku& przebieg, int przebiegi)>;
  void ustaw_serie(Seria drukuj);

  // Whether the chosen printer accepted the copies count.
  bool ObslugujeKopie() const { return ObslugujeKopie_; }

  // "Drukuj", "Anuluj", "Podgląd", "Ustaw", "Zapisz PDF…".
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void ZapiszPdf_Click();

  // Asks for the PDF file with the proposed path; empty when cancelled.
  std::function<QString(const QString& proponowany)> wybierz_plik_pdf;

  QListWidget* lst = nullptr;
  QLineEdit* Text2 = nullptr;
  QCheckBox* Check1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* ZapiszPdf = nullptr;
  QStatusBar* pasekStanu = nullptr;

 protected:
  void done(int wynik) override;

 private:
  void laduj_drukarki();
  void lst_click(int wiersz);
  void drukuj_kopie(PrintTarget& cel, bool kopieUDrukarki);
  void drukowanie_warunkowe(PrintTarget& cel, bool kopieUDrukarki);
  void no_to_drukuj(const PrzebiegWydruku& przebieg);
  bool przygotuj_podglad();
  void zapisz_raz(RodzajDokumentu JakiDokument);
  void ustaw_postep(double wartosc);
  void form_unload();
  PrzebiegWydruku przebieg(PrintTarget& cel, bool kopieUDrukarki) const;
  // Puts the states back as the dialog found them, before every run.
  void przywroc_zadanie();

  PrintService& usluga_;
  EkranWolajacy ekran_;
  Seria seria_;
  // The job as it stood when the dialog opened.
  ObrazStanu zadanie_;
  RodzajDokumentu rodzaj_;
  QString tabela_zestawienia_;
  bool ObslugujeKopie_ = false;
  bool saDrukarki_ = false;
  bool zapisano_ = false;
  bool wyczyszczono_ = false;
  bool zamkniety_ = false;
};

// The PDF file proposed for the job: the user's documents folder, a name
// after the document kind and the date.
QString proponowany_plik_pdf(RodzajDokumentu JakiDokument, const QDate& data);
