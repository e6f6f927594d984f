#include "bank/BankExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bank_export/PeriodDocuments.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "widgets/Messages.h"

namespace {

const QString kSekcja = QStringLiteral("eksport_bankowy");
const QString kTytul = QStringLiteral("Eksport do banku");

// The path with the format's extension in place of its own.
QString z_rozszerzeniem(QString sciezka, FileFormat format) {
  const qsizetype kropka = sciezka.lastIndexOf(QLatin1Char('.'));
  if (kropka > sciezka.lastIndexOf(QLatin1Char('/'))) sciezka.truncate(kropka);
  return sciezka + rozszerzenie_formatu(format);
}

QDateEdit* pole_daty(const QDate& data, const char* nazwa, QWidget* rodzic) {
  auto* p = new QDateEdit(data, rodzic);
  p->setObjectName(QLatin1String(nazwa));
  p->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  p->setCalendarPopup(true);
  return p;
}

QCheckBox* pole_wyboru(const QString& tekst, const char* nazwa, QWidget* rodzic) {
  auto* p = new QCheckBox(tekst, rodzic);
  p->setObjectName(QLatin1String(nazwa));
  p->setChecked(true);
  return p;
}

}  // namespace

BankExportDialog::BankExportDialog(Database& db, QList<StoredDocument> dokumenty, QWidget* parent,
                                   bool zOkresem)
    : QDialog(parent), db_(db), dokumenty_(std::move(dokumenty)) {
  zbuduj(zOkresem);
}

BankExportDialog::BankExportDialog(Database& db, QList<PaymentOrder> zlecenia, QWidget* parent)
    : QDialog(parent), db_(db), zlecenia_(std::move(zlecenia)) {
  zbuduj(false);
}

QGroupBox* BankExportDialog::zbudujOkres() {
  auto* grupa = new QGroupBox(QStringLiteral("Dokumenty"), this);
  zaznaczone_ = new QRadioButton(QStringLiteral("Zaznaczone w rejestrze (%1)").arg(dokumenty_.size()), grupa);
  zaznaczone_->setObjectName(QStringLiteral("zaznaczone"));
  zaznaczone_->setEnabled(!dokumenty_.isEmpty());
  okres_ = new QRadioButton(QStringLiteral("Zatwierdzone z okresu"), grupa);
  okres_->setObjectName(QStringLiteral("okres"));
  const auto [pierwszy, ostatni] = miesiac_dnia(QDate::currentDate());
  od_ = pole_daty(pierwszy, "od", grupa);
  do_ = pole_daty(ostatni, "do", grupa);
  przelewy_ = pole_wyboru(QStringLiteral("Przelewy bankowe"), "przelewy", grupa);
  zus_ = pole_wyboru(QStringLiteral("ZUS"), "zus", grupa);
  podatki_ = pole_wyboru(QStringLiteral("Podatki"), "podatki", grupa);
  (dokumenty_.isEmpty() ? okres_ : zaznaczone_)->setChecked(true);

  auto* daty = new QHBoxLayout;
  daty->addWidget(okres_);
  auto* podpisOd = new QLabel(QStringLiteral("od"), grupa);
  podpisOd->setBuddy(od_);
  daty->addWidget(podpisOd);
  daty->addWidget(od_);
  auto* podpisDo = new QLabel(QStringLiteral("do"), grupa);
  podpisDo->setBuddy(do_);
  daty->addWidget(podpisDo);
  daty->addWidget(do_);
  daty->addStretch(1);
  auto* rodzaje = new QHBoxLayout;
  rodzaje->addSpacing(24);
  rodzaje->addWidget(przelewy_);
  rodzaje->addWidget(zus_);
  rodzaje->addWidget(podatki_);
  rodzaje->addStretch(1);
  auto* uklad = new QVBoxLayout(grupa);
  uklad->addWidget(zaznaczone_);
  uklad->addLayout(daty);
  uklad->addLayout(rodzaje);

  const auto wlacz = [this] {
    for (QWidget* w : std::initializer_list<QWidget*>{od_, do_, przelewy_, zus_, podatki_})
      w->setEnabled(okres_->isChecked());
  };
  wlacz();
  connect(okres_, &QRadioButton::toggled, this, [this, wlacz] {
    wlacz();
    odswiez();
  });
  for (QDateEdit* d : {od_, do_}) connect(d, &QDateEdit::dateChanged, this, &BankExportDialog::odswiez);
  for (QCheckBox* c : {przelewy_, zus_, podatki_})
    connect(c, &QCheckBox::toggled, this, &BankExportDialog::odswiez);
  return grupa;
}

void BankExportDialog::zbuduj(bool zOkresem) {
  setWindowTitle(kTytul);
  setObjectName(QStringLiteral("BankExportDialog"));

  format_ = new QComboBox(this);
  format_->setObjectName(QStringLiteral("format"));
  format_->addItem(QStringLiteral("Elixir-O (.pli)"), static_cast<int>(FileFormat::ElixirO));
  format_->addItem(QStringLiteral("ISO 20022 pain.001 (.xml)"), static_cast<int>(FileFormat::Pain001));
  kodowanie_ = new QComboBox(this);
  kodowanie_->setObjectName(QStringLiteral("kodowanie"));
  for (const FileEncoding k : wszystkie_kodowania())
    kodowanie_->addItem(etykieta_kodowania(k), static_cast<int>(k));
  rachunki_ = new QComboBox(this);
  rachunki_->setObjectName(QStringLiteral("rachunki"));
  rachunki_->addItem(QStringLiteral("IBAN (PL i 26 cyfr) – zalecenie ZBP, większość banków"),
                     static_cast<int>(Pain001AccountForm::Iban));
  rachunki_->addItem(QStringLiteral("26 cyfr NRB – np. BNP Paribas"),
                     static_cast<int>(Pain001AccountForm::Nrb));
  banki_ = new QComboBox(this);
  banki_->setObjectName(QStringLiteral("banki"));
  banki_->addItem(QStringLiteral("numer rozliczeniowy (PLKNR) – przyjmują wszystkie banki"),
                  static_cast<int>(Pain001BankForm::SortCode));
  banki_->addItem(QStringLiteral("BIC (SWIFT) z listy banków – bank bez BIC dostanie numer rozliczeniowy"),
                  static_cast<int>(Pain001BankForm::Bic));
  plik_ = new QLineEdit(this);
  plik_->setObjectName(QStringLiteral("plik"));
  auto* wybierz = new QPushButton(QStringLiteral("Wybierz…"), this);
  podsumowanie_ = new QPlainTextEdit(this);
  podsumowanie_->setObjectName(QStringLiteral("podsumowanie"));
  podsumowanie_->setReadOnly(true);
  podsumowanie_->setMinimumSize(520, 220);

  const QString ini = sciezka_ini();
  if (czytaj_ini(kSekcja, QStringLiteral("format"), ini) == QLatin1String("pain001"))
    format_->setCurrentIndex(1);
  if (const auto k = kodowanie_z_nazwy(czytaj_ini(kSekcja, QStringLiteral("kodowanie"), ini))) {
    kodowanie_->setCurrentIndex(kodowanie_->findData(static_cast<int>(*k)));
  }
  if (czytaj_ini(kSekcja, QStringLiteral("rachunki"), ini) == QLatin1String("nrb"))
    rachunki_->setCurrentIndex(1);
  if (czytaj_ini(kSekcja, QStringLiteral("banki"), ini) == QLatin1String("bic")) banki_->setCurrentIndex(1);
  const QString zapamietany = czytaj_ini(kSekcja, QStringLiteral("plik"), ini).trimmed();
  plik_->setText(z_rozszerzeniem(
      zapamietany.isEmpty() ? QDir(katalog_programu()).filePath(QStringLiteral("przelewy")) : zapamietany,
      format()));

  auto* wiersz = new QHBoxLayout;
  wiersz->addWidget(plik_, 1);
  wiersz->addWidget(wybierz);
  auto* formularz = new QFormLayout;
  formularz->addRow(QStringLiteral("Format pliku:"), format_);
  formularz->addRow(QStringLiteral("Kodowanie znaków:"), kodowanie_);
  formularz->addRow(QStringLiteral("Rachunki w pain.001:"), rachunki_);
  formularz->addRow(QStringLiteral("Banki w pain.001:"), banki_);
  formularz->addRow(QStringLiteral("Plik:"), wiersz);
  auto* przyciski = new QDialogButtonBox(this);
  zapisz_ = przyciski->addButton(QStringLiteral("Zapisz"), QDialogButtonBox::AcceptRole);
  zapisz_->setObjectName(QStringLiteral("zapisz"));
  przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
  auto* uklad = new QVBoxLayout(this);
  if (zOkresem) uklad->addWidget(zbudujOkres());
  uklad->addLayout(formularz);
  auto* podpisPodsumowania = new QLabel(QStringLiteral("Co trafi do pliku:"), this);
  podpisPodsumowania->setBuddy(podsumowanie_);
  uklad->addWidget(podpisPodsumowania);
  uklad->addWidget(podsumowanie_, 1);
  uklad->addWidget(przyciski);

  connect(format_, &QComboBox::currentIndexChanged, this, [this] {
    plik_->setText(z_rozszerzeniem(plik_->text(), format()));
    odswiez();
  });
  connect(kodowanie_, &QComboBox::currentIndexChanged, this, &BankExportDialog::odswiez);
  connect(rachunki_, &QComboBox::currentIndexChanged, this, &BankExportDialog::odswiez);
  connect(banki_, &QComboBox::currentIndexChanged, this, &BankExportDialog::odswiez);
  connect(wybierz, &QPushButton::clicked, this, &BankExportDialog::wybierzPlik);
  connect(przyciski, &QDialogButtonBox::accepted, this, [this] {
    if (zapisz()) accept();
  });
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
  odswiez();
}

FileFormat BankExportDialog::format() const {
  return static_cast<FileFormat>(format_->currentData().toInt());
}

FileEncoding BankExportDialog::kodowanie() const {
  return static_cast<FileEncoding>(kodowanie_->currentData().toInt());
}

Pain001AccountForm BankExportDialog::formaRachunku() const {
  return static_cast<Pain001AccountForm>(rachunki_->currentData().toInt());
}

Pain001BankForm BankExportDialog::formaBanku() const {
  return static_cast<Pain001BankForm>(banki_->currentData().toInt());
}

QList<StoredDocument> BankExportDialog::wybraneDokumenty() const {
  if (!okres_ || !okres_->isChecked()) return dokumenty_;
  QList<DocumentKind> rodzaje;
  if (przelewy_->isChecked()) rodzaje << DocumentKind::Transfer;
  if (zus_->isChecked()) rodzaje << DocumentKind::Zus;
  if (podatki_->isChecked()) rodzaje << DocumentKind::Tax;
  return dokumenty_okresu(db_, od_->date(), do_->date(), rodzaje);
}

void BankExportDialog::odswiez() {
  // pain.001 is always UTF-8.
  kodowanie_->setEnabled(format() == FileFormat::ElixirO);
  rachunki_->setEnabled(format() == FileFormat::Pain001);
  banki_->setEnabled(format() == FileFormat::Pain001);
  if (okres_ && okres_->isChecked() && od_->date() > do_->date()) {
    plan_ = BankExportPlan();
    podsumowanie_->setPlainText(QStringLiteral("Początek okresu jest późniejszy niż jego koniec."));
    zapisz_->setEnabled(false);
    return;
  }
  try {
    const FileEncoding k = format() == FileFormat::ElixirO ? kodowanie() : FileEncoding::Utf8;
    plan_ = zlecenia_.isEmpty() ? przygotuj_eksport(db_, wybraneDokumenty(), format(), k,
                                                    QDateTime::currentDateTime(), formaRachunku(), formaBanku())
                                : przygotuj_eksport_zlecen(zlecenia_, format(), k, QDateTime::currentDateTime(),
                                                           formaRachunku(), formaBanku());
    podsumowanie_->setPlainText(plan_.opis());
  } catch (const AppError& e) {
    plan_ = BankExportPlan();
    podsumowanie_->setPlainText(QStringLiteral("Nie udało się odczytać dokumentów: ") + e.opis());
  }
  zapisz_->setEnabled(plan_.wynik.zapisane > 0);
}

void BankExportDialog::wybierzPlik() {
  const QString filtr = format() == FileFormat::ElixirO ? QStringLiteral("Elixir-O (*.pli)")
                                                        : QStringLiteral("pain.001 (*.xml)");
  const QString p = QFileDialog::getSaveFileName(this, kTytul, plik_->text(), filtr);
  if (!p.isEmpty()) plik_->setText(p);
}

bool BankExportDialog::zapisz() {
  if (plan_.wynik.zapisane == 0) return false;
  const QString sciezka = plik_->text().trimmed();
  if (sciezka.isEmpty()) {
    messages().show(QStringLiteral("Podaj nazwę pliku."), kTytul, Messages::Icon::Warning);
    return false;
  }
  if (!plan_.wczesniej.isEmpty() &&
      !messages().askYesNo(QStringLiteral("Część dokumentów (%1) wyeksportowano już wcześniej. "
                                          "Czy zapisać je do pliku ponownie?")
                               .arg(plan_.wczesniej.size()),
                           kTytul)) {
    return false;
  }
  const QString blad = zapisz_eksport(db_, plan_, sciezka, QDate::currentDate());
  if (!blad.isEmpty()) {
    messages().show(blad, kTytul, Messages::Icon::Critical);
    return false;
  }
  zapisany_ = sciezka;
  QString komunikat =
      QStringLiteral("Liczba zleceń zapisanych do pliku %1: %2.").arg(sciezka).arg(plan_.wynik.zapisane);
  if (!zapamietaj()) komunikat += QStringLiteral("\n\n") + tekst_nieudanego_zapisu_ini(sciezka_ini());
  messages().show(komunikat, kTytul, Messages::Icon::Information);
  return true;
}

bool BankExportDialog::zapamietaj() const {
  const QString ini = sciezka_ini();
  return zapisz_ini(kSekcja, QStringLiteral("format"),
                    format() == FileFormat::ElixirO ? QStringLiteral("elixir") : QStringLiteral("pain001"),
                    ini) &&
         zapisz_ini(kSekcja, QStringLiteral("kodowanie"), nazwa_kodowania(kodowanie()), ini) &&
         zapisz_ini(
             kSekcja, QStringLiteral("rachunki"),
             formaRachunku() == Pain001AccountForm::Nrb ? QStringLiteral("nrb") : QStringLiteral("iban"),
             ini) &&
         zapisz_ini(kSekcja, QStringLiteral("banki"),
                    formaBanku() == Pain001BankForm::Bic ? QStringLiteral("bic") : QStringLiteral("numer"),
                    ini) &&
         zapisz_ini(kSekcja, QStringLiteral("plik"), zapisany_, ini);
}

void eksportuj_do_banku(Database& db, const QList<StoredDocument>& dokumenty, QWidget* rodzic) {
  if (dokumenty.isEmpty()) {
    messages().show(QStringLiteral("Zaznacz dokumenty, które mają trafić do pliku banku."), kTytul,
                    Messages::Icon::Information);
    return;
  }
  BankExportDialog okno(db, dokumenty, rodzic);
  okno.exec();
}

void eksportuj_z_rejestru(Database& db, const QList<StoredDocument>& zaznaczone, QWidget* rodzic) {
  BankExportDialog okno(db, zaznaczone, rodzic, true);
  okno.exec();
}

void eksportuj_zlecenie_do_banku(Database& db, const PaymentOrder& zlecenie, QWidget* rodzic) {
  BankExportDialog okno(db, QList<PaymentOrder>{zlecenie}, rodzic);
  okno.exec();
}
