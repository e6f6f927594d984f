#include "printing/PrintDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>
#include <iterator>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/Database.h"
#include "widgets/ErrorBox.h"
#include "storage/IniFile.h"
#include "widgets/KeyFilters.h"
#include "printing/PrinterIndex.h"
#include "widgets/ScreenRegistry.h"
#include "domain/TextUtils.h"
#include "printing/AfterPrint.h"
#include "printing/FullPageBuffer.h"
#include "printing/PdfPrintService.h"
#include "printing/PrintPreviewWindow.h"
#include "printing/PrintService.h"
#include "printing/SystemPrintService.h"

namespace {

const QString kModul = QStringLiteral("frmDrukarka");
const QString kBrakDrukarek = QStringLiteral("Brak Drukarek");

// The wait cursor for the length of a command.
struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

void blad(const AppError& e, const QString& funkcja) { pokaz_blad(e.opis(), e.numer(), kModul, funkcja); }

int twipy(int t, int dpi) { return qRound(t * dpi / 1440.0); }

}  // namespace

QString proponowany_plik_pdf(DocumentKind JakiDokument, const QDate& data) {
  static const char* const kNazwy[] = {"przelew", "zus", "podatek", "zbiorowka", "zestawienie", "raport", "dokumenty"};
  const int n = static_cast<int>(JakiDokument);
  const QString nazwa =
      n >= 0 && n < static_cast<int>(std::size(kNazwy)) ? QString::fromLatin1(kNazwy[n]) : QStringLiteral("wydruk");
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(nazwa + QLatin1Char('_') + data.toString(Qt::ISODate) +
                               QStringLiteral(".pdf"));
}

PrintDialog::PrintDialog(PrintService& usluga, PrintJob zadanie, CallingScreen ekran, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      usluga_(usluga),
      zadanie_(std::move(zadanie)),
      ekran_(std::move(ekran)) {
  setObjectName(kModul);
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(QStringLiteral("Rozpocząć drukowanie ?"));
  const int dpi = logicalDpiX();
  setFixedSize(twipy(6105, dpi), twipy(3870, dpi));
  move(twipy(1000, dpi), twipy(1000, dpi));

  printers_ = new QListWidget(this);
  QPalette paleta = printers_->palette();
  paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
  paleta.setColor(QPalette::Text, paleta.color(QPalette::ToolTipText));
  printers_->setPalette(paleta);
  printers_->installEventFilter(new KeyFilter(filtr_cyfr, printers_));

  copies_ = new QLineEdit(QStringLiteral("1"), this);
  copies_->setAlignment(Qt::AlignRight);
  copies_->setFixedWidth(50);
  // At most 999 copies: a longer number typed by mistake would keep the
  // printer (or a copy-by-copy run) busy for hours.
  copies_->setMaxLength(3);
  dodaj_filtr_cyfr(copies_);
  auto* ilosc = new QLabel(QStringLiteral("Ilość"), this);
  ilosc->setBuddy(copies_);

  store_ = new QCheckBox(QStringLiteral("Zapisz do kartoteki"), this);
  store_->setChecked(true);
  cells_ = new QCheckBox(QStringLiteral("Nie drukuj w kratkach"), this);
  cells_->hide();

  printButton_ = new QPushButton(QStringLiteral("Drukuj"), this);
  previewButton_ = new QPushButton(QStringLiteral("Podgląd"), this);
  pdfButton_ = new QPushButton(QStringLiteral("Zapisz PDF…"), this);
  pageSetupButton_ = new QPushButton(QStringLiteral("Ustaw"), this);
  cancelButton_ = new QPushButton(QStringLiteral("Anuluj"), this);
  printButton_->setDefault(true);
  pdfButton_->setToolTip(QStringLiteral("Zapisuje wydruk do pliku PDF zamiast na drukarkę"));

  auto* przyciski = new QVBoxLayout;
  for (QPushButton* b : {printButton_, previewButton_, pdfButton_, pageSetupButton_}) przyciski->addWidget(b);
  przyciski->addStretch(1);
  przyciski->addWidget(cancelButton_);

  auto* kopie = new QHBoxLayout;
  kopie->addWidget(ilosc);
  kopie->addWidget(copies_);
  kopie->addSpacing(12);
  kopie->addWidget(store_);
  kopie->addStretch(1);

  auto* siatka = new QGridLayout;
  siatka->addWidget(printers_, 0, 0);
  siatka->addLayout(kopie, 1, 0);
  siatka->addLayout(przyciski, 0, 1, 2, 1);
  siatka->setColumnStretch(0, 1);

  statusBar_ = new QStatusBar(this);
  statusBar_->setSizeGripEnabled(false);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  auto* tresc = new QWidget(this);
  tresc->setLayout(siatka);
  uklad->addWidget(tresc, 1);
  uklad->addWidget(statusBar_);

  connect(printButton_, &QPushButton::clicked, this, &PrintDialog::print);
  connect(cancelButton_, &QPushButton::clicked, this, &PrintDialog::cancel);
  connect(previewButton_, &QPushButton::clicked, this, &PrintDialog::preview);
  connect(pageSetupButton_, &QPushButton::clicked, this, &PrintDialog::pageSetup);
  connect(pdfButton_, &QPushButton::clicked, this, &PrintDialog::saveToPdf);
  connect(printers_, &QListWidget::currentRowChanged, this, &PrintDialog::choosePrinter);

  wybierz_plik_pdf = [this](const QString& proponowany) {
    QString plik = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz PDF"), proponowany,
                                                QStringLiteral("Dokument PDF (*.pdf)"));
    if (!plik.isEmpty() && !plik.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
      plik += QStringLiteral(".pdf");
    }
    return plik;
  };

  cells_->setChecked(stan().DrukujWKratkach == 1);
  laduj_drukarki();
}

PrintDialog* PrintDialog::otworz(PrintJob zadanie, CallingScreen ekran) {
  QWidget* glowne = ekrany::obszar() ? ekrany::obszar()->window() : nullptr;
  auto* d = new PrintDialog(drukarki_systemu(), std::move(zadanie), std::move(ekran), glowne);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->show();
  return d;
}

void PrintDialog::laduj_drukarki() {
  try {
    const QStringList nazwy = usluga_.drukarki();
    saDrukarki_ = !nazwy.isEmpty();
    if (!saDrukarki_) {
      printers_->addItem(kBrakDrukarek);
      statusBar_->showMessage(kBrakDrukarek);
      return;
    }
    printers_->addItems(nazwy);
    const QString ini = sciezka_ini();
    sprawdz_numer_drukarki(static_cast<int>(nazwy.size()), ini);
    const int numer = czytaj_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), ini).toInt();
    printers_->setCurrentRow(qMax(0, numer));
  } catch (const AppError& e) {
    blad(e, QStringLiteral("laduj_drukarki"));
  }
}

void PrintDialog::choosePrinter(int wiersz) {
  if (!saDrukarki_ || wiersz < 0) return;
  ObslugujeKopie_ = false;
  try {
    zapisz_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), QString::number(wiersz),
               sciezka_ini());
    const QString nazwa = printers_->item(wiersz)->text();
    usluga_.wybierz_drukarke(nazwa);
    bool liczba = false;
    const int kopie = copies_->text().toInt(&liczba);
    ObslugujeKopie_ = liczba && usluga_.ustaw_kopie(kopie);
    statusBar_->showMessage(nazwa);
  } catch (const AppError& e) {
    blad(e, QStringLiteral("lst_click"));
  }
}

PrintPass PrintDialog::przebieg(PrintTarget& cel, bool kopieUDrukarki) const {
  PrintPass p;
  p.cel = &cel;
  if (saDrukarki_ && printers_->currentItem()) p.drukarka = printers_->currentItem()->text();
  p.ObslugujeKopie = kopieUDrukarki;
  p.kopie = copies_->text();
  return p;
}

PrintJob PrintDialog::z_kratkami() const {
  PrintJob run = zadanie_;
  run.cells = cells_->isChecked() ? 1 : 0;
  return run;
}

void PrintDialog::ustaw_postep(double wartosc) {
  if (ekran_.ustaw_postep) ekran_.ustaw_postep(wartosc);
}

void PrintDialog::ustaw_serie(PrintSeries drukuj) {
  seria_ = std::move(drukuj);
  for (QWidget* w : std::initializer_list<QWidget*>{previewButton_, pdfButton_, store_}) w->hide();
}

void PrintDialog::print() {
  try {
    WaitCursor kursor;
    if (seria_) {
      const PrintPass p = przebieg(usluga_, ObslugujeKopie_);
      seria_(p, ObslugujeKopie_ ? 1 : liczba_kopii(copies_->text()));
    } else {
      drukuj_kopie(usluga_, ObslugujeKopie_);
    }
  } catch (const AppError& e) {
    blad(e, QStringLiteral("Command1_Click"));
    return;
  }
  accept();
}

void PrintDialog::saveToPdf() {
  try {
    const QString plik = wybierz_plik_pdf(proponowany_plik_pdf(zadanie_.kind, QDate::currentDate()));
    if (plik.isEmpty()) return;
    WaitCursor kursor;
    PdfPrintService pdf(plik);
    drukuj_kopie(pdf, false);
    pdf.zakoncz();
  } catch (const AppError& e) {
    blad(e, QStringLiteral("ZapiszPdf_Click"));
    return;
  }
  accept();
}

void PrintDialog::drukuj_kopie(PrintTarget& cel, bool kopieUDrukarki) {
  // When the printer does not make the copies, the whole job runs once per
  // copy; the document is stored once.
  const int ile = kopieUDrukarki ? 1 : liczba_kopii(copies_->text());
  zapisano_ = false;
  wyczyszczono_ = false;
  for (int i = 0; i < ile; ++i) drukowanie_warunkowe(cel, kopieUDrukarki);
}

void PrintDialog::drukowanie_warunkowe(PrintTarget& cel, bool kopieUDrukarki) {
  try {
    const PrintPass p = przebieg(cel, kopieUDrukarki);
    switch (zadanie_.kind) {
      case DocumentKind::Transfer:
        if (ekran_.okno) ekran_.okno->setEnabled(false);
        ustaw_postep(100);
        no_to_drukuj(p, z_kratkami());
        break;
      case DocumentKind::Zus:
      case DocumentKind::Tax: no_to_drukuj(p, zadanie_); break;
      default: wyslij_do_wydruku(1, p, zadanie_); break;
    }
  } catch (const AppError& e) {
    blad(e, QStringLiteral("drukowanie_warunkowe"));
  }
}

void PrintDialog::no_to_drukuj(const PrintPass& p, const PrintJob& run) {
  const DocumentKind rodzaj = run.kind;
  try {
    // A run that did not print stores nothing.
    const bool wydrukowano = wyslij_do_wydruku(1, p, run);
    if (rodzaj != DocumentKind::Transfer) {
      if (wydrukowano) {
        zapisz_raz();
        // A working copy the register opened with "przenieść z bufora" gives
        // way to the document just stored, as for a bank transfer; a mark
        // on a document of another kind is only dropped.
        po_wydruku_dokumentu(static_cast<int>(rodzaj));
      }
      return;
    }
    if (wydrukowano && !wyczyszczono_ && ekran_.czysc_kontrahenta) {
      ekran_.czysc_kontrahenta();
      wyczyszczono_ = true;
    }
    if (wydrukowano) {
      if (przez_bufor_strony()) FullPageBuffer::zaladuj().zrob_wydruk(p.cel->printer());
      if (store_->isChecked()) zapisz_raz();
    }
    ustaw_postep(0.0001);
    if (wydrukowano) po_wydruku_dokumentu(static_cast<int>(rodzaj));
    if (ekran_.okno) ekran_.okno->setEnabled(true);
  } catch (const AppError& e) {
    if (rodzaj == DocumentKind::Transfer) ustaw_postep(0.0001);
    blad(e, QStringLiteral("no_to_drukuj"));
  }
}

void PrintDialog::zapisz_raz() {
  if (zapisano_) return;
  if (zadanie_.store) zadanie_.store();
  zapisano_ = true;
}

void PrintDialog::cancel() { reject(); }

void PrintDialog::preview() {
  setEnabled(false);
  try {
    WaitCursor kursor;
    if (zadanie_.kind == DocumentKind::Transfer && przez_bufor_strony()) {
      if (przygotuj_podglad()) FullPageBuffer::zaladuj().zrob_podglad();
    } else {
      PrintPreviewWindow& podglad = PrintPreviewWindow::zaladuj();
      podglad.nowy_przebieg();
      wyslij_do_wydruku(0, przebieg(usluga_, ObslugujeKopie_), z_kratkami());
      podglad.wyswietl_status();
      podglad.pokaz();
    }
  } catch (const AppError& e) {
    blad(e, QStringLiteral("Command3_Click"));
  }
  setEnabled(true);
}

bool PrintDialog::przygotuj_podglad() {
  try {
    PrintPreviewWindow::zaladuj().nowy_przebieg();
    return wyslij_do_wydruku(0, przebieg(usluga_, ObslugujeKopie_), z_kratkami());
  } catch (const AppError& e) {
    blad(e, QStringLiteral("przygotuj_podglad"));
    return false;
  }
}

void PrintDialog::pageSetup() {
  try {
    if (saDrukarki_ && printers_->currentItem()) usluga_.wybierz_drukarke(printers_->currentItem()->text());
    usluga_.ustaw_strone(this);
  } catch (const AppError& e) {
    blad(e, QStringLiteral("Command4_Click"));
  }
}

void PrintDialog::done(int wynik) {
  if (!zamkniety_) {
    zamkniety_ = true;
    form_unload();
  }
  QDialog::done(wynik);
}

void PrintDialog::form_unload() {
  try {
    if (zadanie_.kind == DocumentKind::Transfer) {
      ustaw_postep(0.0001);
      FullPageBuffer::zwolnij();
    }
    if (ekran_.okno) ekran_.okno->setEnabled(true);
    zadanie_.rows.clear();
    const QString& tabela = zadanie_.statementTable;
    Database& baza = stan().baza_danych;
    if (!tabela.isEmpty() && baza.isOpen() && baza.tables().contains(tabela, Qt::CaseInsensitive)) {
      baza.dropTable(tabela);
    }
  } catch (const AppError& e) {
    blad(e, QStringLiteral("form_unload"));
  }
}
