#include "bank_export/BankExportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/IniFile.h"
#include "core/Messages.h"

namespace {

const QString kSekcja = QStringLiteral("eksport_bankowy");
const QString kTytul = QStringLiteral("Eksport do banku");

}  // namespace

BankExportDialog::BankExportDialog(Database& db, QList<DokumentBankowy> dokumenty, QWidget* parent)
    : QDialog(parent), db_(db), dokumenty_(std::move(dokumenty)) {
  zbuduj();
}

BankExportDialog::BankExportDialog(Database& db, QList<ZlecenieBankowe> zlecenia, QWidget* parent)
    : QDialog(parent), db_(db), zlecenia_(std::move(zlecenia)) {
  zbuduj();
}

void BankExportDialog::zbuduj() {
  setWindowTitle(kTytul);
  setObjectName(QStringLiteral("BankExportDialog"));

  format_ = new QComboBox(this);
  format_->setObjectName(QStringLiteral("format"));
  format_->addItem(QStringLiteral("Elixir-O (.pli)"), static_cast<int>(FormatPliku::ElixirO));
  format_->addItem(QStringLiteral("ISO 20022 pain.001 (.xml)"), static_cast<int>(FormatPliku::Pain001));
  kodowanie_ = new QComboBox(this);
  kodowanie_->setObjectName(QStringLiteral("kodowanie"));
  for (const KodowaniePliku k : wszystkie_kodowania())
    kodowanie_->addItem(etykieta_kodowania(k), static_cast<int>(k));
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
  plik_->setText(
      QDir(katalog_programu()).filePath(QStringLiteral("przelewy") + rozszerzenie_formatu(format())));

  auto* wiersz = new QHBoxLayout;
  wiersz->addWidget(plik_, 1);
  wiersz->addWidget(wybierz);
  auto* formularz = new QFormLayout;
  formularz->addRow(QStringLiteral("Format pliku:"), format_);
  formularz->addRow(QStringLiteral("Kodowanie znaków:"), kodowanie_);
  formularz->addRow(QStringLiteral("Plik:"), wiersz);
  auto* przyciski = new QDialogButtonBox(this);
  zapisz_ = przyciski->addButton(QStringLiteral("Zapisz"), QDialogButtonBox::AcceptRole);
  zapisz_->setObjectName(QStringLiteral("zapisz"));
  przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(formularz);
  auto* podpisPodsumowania = new QLabel(QStringLiteral("Co trafi do pliku:"), this);
  podpisPodsumowania->setBuddy(podsumowanie_);
  uklad->addWidget(podpisPodsumowania);
  uklad->addWidget(podsumowanie_, 1);
  uklad->addWidget(przyciski);

  connect(format_, &QComboBox::currentIndexChanged, this, [this] {
    QString p = plik_->text();
    const qsizetype kropka = p.lastIndexOf(QLatin1Char('.'));
    if (kropka > p.lastIndexOf(QLatin1Char('/'))) p.truncate(kropka);
    plik_->setText(p + rozszerzenie_formatu(format()));
    odswiez();
  });
  connect(kodowanie_, &QComboBox::currentIndexChanged, this, &BankExportDialog::odswiez);
  connect(wybierz, &QPushButton::clicked, this, &BankExportDialog::wybierzPlik);
  connect(przyciski, &QDialogButtonBox::accepted, this, [this] {
    if (zapisz()) accept();
  });
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
  odswiez();
}

FormatPliku BankExportDialog::format() const {
  return static_cast<FormatPliku>(format_->currentData().toInt());
}

KodowaniePliku BankExportDialog::kodowanie() const {
  return static_cast<KodowaniePliku>(kodowanie_->currentData().toInt());
}

void BankExportDialog::odswiez() {
  // pain.001 is always UTF-8.
  kodowanie_->setEnabled(format() == FormatPliku::ElixirO);
  try {
    const KodowaniePliku k = format() == FormatPliku::ElixirO ? kodowanie() : KodowaniePliku::Utf8;
    plan_ = zlecenia_.isEmpty()
                ? przygotuj_eksport(db_, dokumenty_, format(), k, QDateTime::currentDateTime())
                : przygotuj_eksport_zlecen(zlecenia_, format(), k, QDateTime::currentDateTime());
    podsumowanie_->setPlainText(plan_.opis());
  } catch (const AppError& e) {
    plan_ = PlanEksportu();
    podsumowanie_->setPlainText(QStringLiteral("Nie udało się odczytać dokumentów: ") + e.opis());
  }
  zapisz_->setEnabled(plan_.wynik.zapisane > 0);
}

void BankExportDialog::wybierzPlik() {
  const QString filtr = format() == FormatPliku::ElixirO ? QStringLiteral("Elixir-O (*.pli)")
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
  const QString ini = sciezka_ini();
  const bool zapamietane =
      zapisz_ini(kSekcja, QStringLiteral("format"),
                 format() == FormatPliku::ElixirO ? QStringLiteral("elixir") : QStringLiteral("pain001"),
                 ini) &&
      zapisz_ini(kSekcja, QStringLiteral("kodowanie"), nazwa_kodowania(kodowanie()), ini);
  QString komunikat =
      QStringLiteral("Liczba zleceń zapisanych do pliku %1: %2.").arg(sciezka).arg(plan_.wynik.zapisane);
  if (!zapamietane) komunikat += QStringLiteral("\n\n") + tekst_nieudanego_zapisu_ini(ini);
  messages().show(komunikat, kTytul, Messages::Icon::Information);
  return true;
}

void eksportuj_do_banku(Database& db, const QList<DokumentBankowy>& dokumenty, QWidget* rodzic) {
  if (dokumenty.isEmpty()) {
    messages().show(QStringLiteral("Zaznacz dokumenty, które mają trafić do pliku banku."), kTytul,
                    Messages::Icon::Information);
    return;
  }
  BankExportDialog okno(db, dokumenty, rodzic);
  okno.exec();
}

void eksportuj_zlecenie_do_banku(Database& db, const ZlecenieBankowe& zlecenie, QWidget* rodzic) {
  BankExportDialog okno(db, QList<ZlecenieBankowe>{zlecenie}, rodzic);
  okno.exec();
}
