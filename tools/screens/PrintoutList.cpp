#include "tools/screens/PrintoutList.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTreeWidget>

#include "bank/TransferWindow.h"
#include "storage/AppState.h"
#include "widgets/DateField.h"
#include "widgets/ScreenRegistry.h"
#include "register/RegisterWindow.h"
#include "register/ReportsWindow.h"
#include "zus_tax/TaxWindow.h"
#include "zus_tax/ZusWindow.h"

namespace {

using U = Wydruk::Ustawienie;

template <typename T>
T* znajdz() {
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
  }
  return nullptr;
}

// The first stored bank transfer, as a transfer or as a cash deposit.
std::function<void()> przelew(bool wplata = false) {
  return [wplata] {
    ekrany::otworz_dokument(0, 1, false);
    TransferWindow* ekran = TransferWindow::otwarty();
    if (wplata) ekran->kindButtons[1]->click();
    ekran->printDocument();
  };
}

void zus() {
  ekrany::otworz_dokument(1, 1, false);
  ZusWindow::otwarty()->printDocument();
}

void podatek() {
  ekrany::otworz_dokument(2, 1, false);
  TaxWindow::otwarty()->printDocument();
}

// The report of the last two months, with the working copies.
void raport() {
  ekrany::otworz(QStringLiteral("rap"));
  ReportsWindow* r = znajdz<ReportsWindow>();
  r->fromDate->ustaw_date(stan().data_startu.addDays(-62));
  r->withWorkingCopiesBox->setChecked(true);
  r->GetTitles();
  r->drukuj();
}

// The register's list of the approved transfers of the last two years.
void lista_rejestru() {
  ekrany::otworz(QStringLiteral("drzewo"));
  RegisterWindow* r = znajdz<RegisterWindow>();
  r->groupTree->setCurrentItem(r->groupTree->topLevelItem(1)->child(6));
  r->printList();
}

U bank(const QString& klucz, int wartosc) { return {QStringLiteral("wydruk"), klucz, QString::number(wartosc)}; }
U wn(const QString& klucz, int wartosc) {
  return {QStringLiteral("wydruk_nadruk"), klucz, QString::number(wartosc)};
}
U us(const QString& klucz, int wartosc) { return {QStringLiteral("nadruk_us"), klucz, QString::number(wartosc)}; }

}  // namespace

std::vector<Wydruk> wydruki_programu() {
  return {
      {QStringLiteral("przelew_czarno_bialy_4k"), {wn(QStringLiteral("wn"), 0), bank(QStringLiteral("rodzaj"), 0)},
       przelew()},
      {QStringLiteral("przelew_szary_4k"), {wn(QStringLiteral("wn"), 0), bank(QStringLiteral("rodzaj"), 1)},
       przelew()},
      {QStringLiteral("wplata_poczta_2k"), {wn(QStringLiteral("wn"), 0), bank(QStringLiteral("rodzaj"), 6)},
       przelew(true)},
      {QStringLiteral("przelew_nadruk_4k"),
       {wn(QStringLiteral("wn"), 1), bank(QStringLiteral("rodzajnadruk"), 0)},
       przelew()},
      {QStringLiteral("przelew_nadruk_2k"),
       {wn(QStringLiteral("wn"), 1), bank(QStringLiteral("rodzajnadruk"), 1)},
       przelew()},
      {QStringLiteral("zus_wydruk"), {wn(QStringLiteral("wnzus"), 0)}, zus},
      {QStringLiteral("zus_nadruk"), {wn(QStringLiteral("wnzus"), 1)}, zus},
      {QStringLiteral("us_wydruk_2k"), {wn(QStringLiteral("wnpodatek"), 0), us(QStringLiteral("jakiwydruk"), 0)},
       podatek},
      {QStringLiteral("us_wydruk_4k"), {wn(QStringLiteral("wnpodatek"), 0), us(QStringLiteral("jakiwydruk"), 1)},
       podatek},
      {QStringLiteral("us_nadruk_2k"), {wn(QStringLiteral("wnpodatek"), 1), us(QStringLiteral("jakinadruk"), 0)},
       podatek},
      {QStringLiteral("us_nadruk_4k"), {wn(QStringLiteral("wnpodatek"), 1), us(QStringLiteral("jakinadruk"), 1)},
       podatek},
      {QStringLiteral("raport"), {}, raport},
      {QStringLiteral("lista_rejestru"), {}, lista_rejestru},
  };
}
