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
#include "printing/PrintState.h"
#include "printing/SystemPrintService.h"

namespace {

const QString kModul = QStringLiteral("frmDrukarka");
const QString kBrakDrukarek = QStringLiteral("Brak Drukarek");

// The wait cursor for the length of a command.
struct KursorOczekiwania {
  KursorOczekiwania() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~KursorOczekiwania() { QApplication::restoreOverrideCursor(); }
};

void blad(const AppError& e, const QString& funkcja) { pokaz_blad(e.opis(), e.numer(), kModul, funkcja); }

int twipy(int t, int dpi) { return qRound(t * dpi / 1440.0); }

}  // namespace

QString proponowany_plik_pdf(RodzajDokumentu JakiDokument, const QDate& data) {
  static const char* const kNazwy[] = {"przelew", "zus", "podatek", "zbiorowka", "zestawienie", "raport", "dokumenty"};
  const int n = static_cast<int>(JakiDokument);
  const QString nazwa =
      n >= 0 && n < static_cast<int>(std::size(kNazwy)) ? QString::fromLatin1(kNazwy[n]) : QStringLiteral("wydruk");
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(nazwa + QLatin1Char('_') + data.toString(Qt::ISODate) +
                               QStringLiteral(".pdf"));
}

PrintDialog::PrintDialog(PrintService& usluga, EkranWolajacy ekran, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      usluga_(usluga),
      ekran_(std::move(ekran)),
      zadanie_(ObrazStanu::zrob()),
      rodzaj_(stan_wydruku().JakiDokument),
      tabela_zestawienia_(stan_wydruku().tabela_zestawienia) {
  setObjectName(kModul);
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(QStringLiteral("Rozpocząć drukowanie ?"));
  const int dpi = logicalDpiX();
  setFixedSize(twipy(6105, dpi), twipy(3870, dpi));
  move(twipy(1000, dpi), twipy(1000, dpi));

  lst = new QListWidget(this);
  QPalette paleta = lst->palette();
  paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
  paleta.setColor(QPalette::Text, paleta.color(QPalette::ToolTipText));
  lst->setPalette(paleta);
  lst->installEventFilter(new KeyFilter(filtr_cyfr, lst));

  Text2 = new QLineEdit(QStringLiteral("1"), this);
  Text2->setAlignment(Qt::AlignRight);
  Text2->setFixedWidth(50);
  // At most 999 copies: a longer number typed by mistake would keep the
  // printer (or a copy-by-copy run) busy for hours.
  Text2->setMaxLength(3);
  dodaj_filtr_cyfr(Text2);
  auto* ilosc = new QLabel(QStringLiteral("Ilość"), this);
  ilosc->setBuddy(Text2);

  Check1 = new QCheckBox(QStringLiteral("Zapisz do kartoteki"), this);
  Check1->setChecked(true);
  CheckBox1 = new QCheckBox(QStringLiteral("Nie drukuj w kratkach"), this);
  CheckBox1->hide();

  Command1 = new QPushButton(QStringLiteral("Drukuj"), this);
  Command3 = new QPushButton(QStringLiteral("Podgląd"), this);
  ZapiszPdf = new QPushButton(QStringLiteral("Zapisz PDF…"), this);
  Command4 = new QPushButton(QStringLiteral("Ustaw"), this);
  Command2 = new QPushButton(QStringLiteral("Anuluj"), this);
  Command1->setDefault(true);
  ZapiszPdf->setToolTip(QStringLiteral("Zapisuje wydruk do pliku PDF zamiast na drukarkę"));

  auto* przyciski = new QVBoxLayout;
  for (QPushButton* b : {Command1, Command3, ZapiszPdf, Command4}) przyciski->addWidget(b);
  przyciski->addStretch(1);
  przyciski->addWidget(Command2);

  auto* kopie = new QHBoxLayout;
  kopie->addWidget(ilosc);
  kopie->addWidget(Text2);
  kopie->addSpacing(12);
  kopie->addWidget(Check1);
  kopie->addStretch(1);

  auto* siatka = new QGridLayout;
  siatka->addWidget(lst, 0, 0);
  siatka->addLayout(kopie, 1, 0);
  siatka->addLayout(przyciski, 0, 1, 2, 1);
  siatka->setColumnStretch(0, 1);

  pasekStanu = new QStatusBar(this);
  pasekStanu->setSizeGripEnabled(false);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  auto* tresc = new QWidget(this);
  tresc->setLayout(siatka);
  uklad->addWidget(tresc, 1);
  uklad->addWidget(pasekStanu);

  connect(Command1, &QPushButton::clicked, this, &PrintDialog::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &PrintDialog::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &PrintDialog::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &PrintDialog::Command4_Click);
  connect(ZapiszPdf, &QPushButton::clicked, this, &PrintDialog::ZapiszPdf_Click);
  connect(lst, &QListWidget::currentRowChanged, this, &PrintDialog::lst_click);

  wybierz_plik_pdf = [this](const QString& proponowany) {
    QString plik = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz PDF"), proponowany,
                                                QStringLiteral("Dokument PDF (*.pdf)"));
    if (!plik.isEmpty() && !plik.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
      plik += QStringLiteral(".pdf");
    }
    return plik;
  };

  CheckBox1->setChecked(stan().DrukujWKratkach == 1);
  laduj_drukarki();
}

PrintDialog* PrintDialog::otworz(EkranWolajacy ekran) {
  QWidget* glowne = ekrany::obszar() ? ekrany::obszar()->window() : nullptr;
  auto* d = new PrintDialog(drukarki_systemu(), std::move(ekran), glowne);
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->show();
  return d;
}

void PrintDialog::laduj_drukarki() {
  try {
    const QStringList nazwy = usluga_.drukarki();
    saDrukarki_ = !nazwy.isEmpty();
    if (!saDrukarki_) {
      lst->addItem(kBrakDrukarek);
      pasekStanu->showMessage(kBrakDrukarek);
      return;
    }
    lst->addItems(nazwy);
    const QString ini = sciezka_ini();
    sprawdz_numer_drukarki(static_cast<int>(nazwy.size()), ini);
    const int numer = czytaj_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), ini).toInt();
    lst->setCurrentRow(qMax(0, numer));
  } catch (const AppError& e) {
    blad(e, QStringLiteral("laduj_drukarki"));
  }
}

void PrintDialog::lst_click(int wiersz) {
  if (!saDrukarki_ || wiersz < 0) return;
  ObslugujeKopie_ = false;
  try {
    zapisz_ini(QStringLiteral("domyslna_drukarka"), QStringLiteral("numer"), QString::number(wiersz),
               sciezka_ini());
    const QString nazwa = lst->item(wiersz)->text();
    usluga_.wybierz_drukarke(nazwa);
    bool liczba = false;
    const int kopie = Text2->text().toInt(&liczba);
    ObslugujeKopie_ = liczba && usluga_.ustaw_kopie(kopie);
    pasekStanu->showMessage(nazwa);
  } catch (const AppError& e) {
    blad(e, QStringLiteral("lst_click"));
  }
}

PrzebiegWydruku PrintDialog::przebieg(PrintTarget& cel, bool kopieUDrukarki) const {
  PrzebiegWydruku p;
  p.cel = &cel;
  if (saDrukarki_ && lst->currentItem()) p.drukarka = lst->currentItem()->text();
  p.ObslugujeKopie = kopieUDrukarki;
  p.kopie = Text2->text();
  return p;
}

void PrintDialog::przywroc_zadanie() { zadanie_.przywroc(); }

void PrintDialog::ustaw_postep(double wartosc) {
  if (ekran_.ustaw_postep) ekran_.ustaw_postep(wartosc);
}

void PrintDialog::ustaw_serie(Seria drukuj) {
  seria_ = std::move(drukuj);
  for (QWidget* w : std::initializer_list<QWidget*>{Command3, ZapiszPdf, Check1}) w->hide();
}

void PrintDialog::Command1_Click() {
  try {
    KursorOczekiwania kursor;
    przywroc_zadanie();
    if (seria_) {
      const PrzebiegWydruku p = przebieg(usluga_, ObslugujeKopie_);
      seria_(p, ObslugujeKopie_ ? 1 : liczba_kopii(Text2->text()));
    } else {
      drukuj_kopie(usluga_, ObslugujeKopie_);
    }
  } catch (const AppError& e) {
    blad(e, QStringLiteral("Command1_Click"));
    return;
  }
  accept();
}

void PrintDialog::ZapiszPdf_Click() {
  try {
    const QString plik = wybierz_plik_pdf(proponowany_plik_pdf(rodzaj_, QDate::currentDate()));
    if (plik.isEmpty()) return;
    KursorOczekiwania kursor;
    przywroc_zadanie();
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
  const int ile = kopieUDrukarki ? 1 : liczba_kopii(Text2->text());
  zapisano_ = false;
  wyczyszczono_ = false;
  for (int i = 0; i < ile; ++i) drukowanie_warunkowe(cel, kopieUDrukarki);
}

void PrintDialog::drukowanie_warunkowe(PrintTarget& cel, bool kopieUDrukarki) {
  try {
    stan_wydruku().CzyDrukowanie = CelWydruku::Drukarka;
    const PrzebiegWydruku p = przebieg(cel, kopieUDrukarki);
    switch (stan_wydruku().JakiDokument) {
      case RodzajDokumentu::Przelew:
        if (ekran_.okno) ekran_.okno->setEnabled(false);
        stan_wydruku().FlagaKratek = CheckBox1->isChecked() ? 1 : 0;
        ustaw_postep(100);
        no_to_drukuj(p);
        break;
      case RodzajDokumentu::Zus:
      case RodzajDokumentu::Skarbowy: no_to_drukuj(p); break;
      default: wyslij_do_wydruku(1, p); break;
    }
  } catch (const AppError& e) {
    blad(e, QStringLiteral("drukowanie_warunkowe"));
  }
}

void PrintDialog::no_to_drukuj(const PrzebiegWydruku& p) {
  const RodzajDokumentu rodzaj = stan_wydruku().JakiDokument;
  try {
    // A run that did not print stores nothing.
    const bool wydrukowano = wyslij_do_wydruku(1, p);
    if (rodzaj != RodzajDokumentu::Przelew) {
      if (wydrukowano) {
        zapisz_raz(rodzaj);
        // A working copy the register opened with "przenieść z bufora" gives
        // way to the document just stored, as for a bank transfer; a mark
        // on a document of another kind is only dropped.
        if (stan_wydruku().usun_po_wydruku == 1) {
          usun_z_bufora(stan_wydruku().nr_usun_po_wydruku, static_cast<int>(rodzaj));
        }
        stan_wydruku().usun_po_wydruku = 0;
      }
      return;
    }
    if (wydrukowano && !wyczyszczono_ && ekran_.czysc_kontrahenta) {
      ekran_.czysc_kontrahenta();
      wyczyszczono_ = true;
    }
    if (wydrukowano) {
      if (przez_bufor_strony()) FullPageBuffer::zaladuj().zrob_wydruk(p.cel->printer());
      if (Check1->isChecked()) zapisz_raz(RodzajDokumentu::Przelew);
    }
    ustaw_postep(0.0001);
    if (wydrukowano && stan_wydruku().usun_po_wydruku == 1) {
      usun_z_bufora(stan_wydruku().nr_usun_po_wydruku, static_cast<int>(rodzaj));
      stan_wydruku().usun_po_wydruku = 0;
    }
    if (ekran_.okno) ekran_.okno->setEnabled(true);
  } catch (const AppError& e) {
    if (rodzaj == RodzajDokumentu::Przelew) ustaw_postep(0.0001);
    blad(e, QStringLiteral("no_to_drukuj"));
  }
}

void PrintDialog::zapisz_raz(RodzajDokumentu JakiDokument) {
  if (zapisano_) return;
  zapisz_po_wydruku(JakiDokument);
  zapisano_ = true;
}

void PrintDialog::Command2_Click() { reject(); }

void PrintDialog::Command3_Click() {
  setEnabled(false);
  try {
    KursorOczekiwania kursor;
    przywroc_zadanie();
    if (rodzaj_ == RodzajDokumentu::Przelew && przez_bufor_strony()) {
      if (przygotuj_podglad()) FullPageBuffer::zaladuj().zrob_podglad();
    } else {
      stan_wydruku().CzyDrukowanie = CelWydruku::Podglad;
      PrintPreviewWindow& podglad = PrintPreviewWindow::zaladuj();
      podglad.nowy_przebieg();
      stan_wydruku().FlagaKratek = CheckBox1->isChecked() ? 1 : 0;
      wyslij_do_wydruku(0, przebieg(usluga_, ObslugujeKopie_));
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
    stan_wydruku().CzyDrukowanie = CelWydruku::Podglad;
    stan_wydruku().FlagaKratek = CheckBox1->isChecked() ? 1 : 0;
    PrintPreviewWindow::zaladuj().nowy_przebieg();
    return wyslij_do_wydruku(0, przebieg(usluga_, ObslugujeKopie_));
  } catch (const AppError& e) {
    blad(e, QStringLiteral("przygotuj_podglad"));
    return false;
  }
}

void PrintDialog::Command4_Click() {
  try {
    if (saDrukarki_ && lst->currentItem()) usluga_.wybierz_drukarke(lst->currentItem()->text());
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
    if (rodzaj_ == RodzajDokumentu::Przelew) {
      ustaw_postep(0.0001);
      FullPageBuffer::zwolnij();
    }
    if (ekran_.okno) ekran_.okno->setEnabled(true);
    stan_wydruku().zestaw_roboczy.clear();
    const QString& tabela = tabela_zestawienia_;
    Database& baza = stan().baza_danych;
    if (!tabela.isEmpty() && baza.isOpen() && baza.tables().contains(tabela, Qt::CaseInsensitive)) {
      baza.dropTable(tabela);
    }
  } catch (const AppError& e) {
    blad(e, QStringLiteral("form_unload"));
  }
}
