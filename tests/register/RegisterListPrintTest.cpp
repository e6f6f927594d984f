// "Drukuj listę" of the register: the documents of the group shown go out
// through the print dialog as one printout, in the list's order.
#include <gtest/gtest.h>
#include <QDate>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>

#include "storage/AppState.h"
#include "widgets/RowListView.h"
#include "printing/PrintDialog.h"
#include "printing/PrintJob.h"
#include "printing/PrintingClasses.h"
#include "register/RegisterListPrint.h"
#include "register/RegisterWindow.h"
#include "tests/register/RegisterFixture.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/PdfWords.h"
#include "tests/support/RecordingPrinter.h"

namespace {

class RegisterListPrintTest : public RegisterTest {
 protected:
  void SetUp() override {
    RegisterTest::SetUp();
    zarejestruj_klase_wydruku(
        PrintingClass::RegisterListPrint,
        [](const PrintJob&, const PrintCopy& k, PrintSurface& s) { RegisterListPrint::DrukujListe(k, s); });
    rejestr().drukarki = [this]() -> PrintService& { return drukarka_; };
  }
  void TearDown() override {
    wyczysc_klasy_wydruku();
    RegisterTest::TearDown();
  }

  // The printout of the list shown, through the print dialog's "Drukuj".
  std::vector<Napis> wydruk() {
    PrintDialog* dialog = rejestr().printList();
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return {};
    rodzaj_ = dialog->zadanie().kind;
    dialog->print();
    EXPECT_EQ(drukarka_.powierzchnia.documents().size(), 1u);
    if (drukarka_.powierzchnia.documents().empty()) return {};
    return napisy(drukarka_.powierzchnia.documents().back());
  }

  Drukarka drukarka_;
  // The kind of the job the list print handed its dialog.
  DocumentKind rodzaj_ = DocumentKind::Transfer;
};

// The text of each row's title column in the order drawn, with its page.
std::vector<std::pair<QString, int>> nazwy(const std::vector<Napis>& n, const QString& przedrostek) {
  std::vector<std::pair<QString, int>> wynik;
  for (const Napis& x : n) {
    if (x.krok.text.startsWith(przedrostek)) wynik.push_back({x.krok.text, x.strona});
  }
  return wynik;
}

TEST_F(RegisterListPrintTest, TheRowsOfTheGroupShownPrintInTheListsOrderAndNothingIsStored) {
  const qint32 c = dodaj_przelew(0, 1, QStringLiteral("Firma Gamma"));
  const qint32 a = dodaj_przelew(0, 1, QStringLiteral("Firma Alfa"));
  const qint32 b = dodaj_przelew(0, 1, QStringLiteral("Firma Beta"));
  dodaj_przelew(400, 0, QStringLiteral("Firma Inna"));
  wybierz_rodzaj(0);
  wybierz_grupe(10);
  ASSERT_EQ(lista(), (std::vector<qint32>{c, a, b}));

  const std::vector<Napis> n = wydruk();
  EXPECT_EQ(nazwy(n, QStringLiteral("Firma")),
            (std::vector<std::pair<QString, int>>{{"Firma Gamma", 0}, {"Firma Alfa", 0}, {"Firma Beta", 0}}));
  const QStringList teksty = [&] {
    QStringList t;
    for (const Napis& x : n) t << x.krok.text;
    return t;
  }();
  EXPECT_TRUE(teksty.contains(QStringLiteral("DOKUMENTY - Przelewy bankowe")));
  EXPECT_TRUE(teksty.contains(QStringLiteral("Dokumentów: 3")));
  EXPECT_TRUE(teksty.contains(QStringLiteral("SUMA : 30,00")));
  EXPECT_EQ(rodzaj_, DocumentKind::RegisterList);
  // A list printout stores no document: the working copies stay as they were.
  EXPECT_EQ(lista(), (std::vector<qint32>{c, a, b}));
}

// A cash deposit (the amount in words on its payer's account row) is marked
// and summed apart: it leaves no account, so the sum is what the bank debits.
TEST_F(RegisterListPrintTest, ACashDepositIsMarkedAndSummedApart) {
  dodaj_przelew(0, 1, QStringLiteral("Firma Alfa"));
  const qint32 wplata = dodaj_przelew(0, 1, QStringLiteral("Firma Beta"));
  stan().baza_danych.exec(
      QStringLiteral("UPDATE kartoteka SET my_konto = 'jeden*zero* 00/100' WHERE nr_id = ?"), {wplata});
  wybierz_rodzaj(0);
  wybierz_grupe(10);
  QStringList teksty;
  for (const Napis& x : wydruk()) teksty << x.krok.text;
  EXPECT_TRUE(teksty.contains(QStringLiteral("Faktura")));
  EXPECT_TRUE(teksty.contains(QStringLiteral("[WPŁATA] Faktura")));
  EXPECT_TRUE(teksty.contains(QStringLiteral("Dokumentów: 2")));
  EXPECT_TRUE(teksty.contains(QStringLiteral("SUMA : 10,00")));
  EXPECT_TRUE(teksty.contains(QStringLiteral("Wpłaty gotówkowe (w okienku, poza sumą): 1 na kwotę 10,00")));
}

TEST_F(RegisterListPrintTest, ALongGroupGoesOnOverPagesEachUnderItsHeader) {
  for (int i = 0; i < 120; ++i)
    dodaj_przelew(0, 1, QStringLiteral("Firma %1").arg(i, 3, 10, QLatin1Char('0')));
  wybierz_rodzaj(0);
  wybierz_grupe(10);

  const std::vector<Napis> n = wydruk();
  const auto wiersze = nazwy(n, QStringLiteral("Firma"));
  ASSERT_EQ(wiersze.size(), 120u);
  for (int i = 0; i < 120; ++i)
    EXPECT_EQ(wiersze[size_t(i)].first, QStringLiteral("Firma %1").arg(i, 3, 10, QLatin1Char('0')));
  EXPECT_EQ(wiersze.front().second, 0);
  EXPECT_GE(wiersze.back().second, 2);
  EXPECT_TRUE(std::is_sorted(wiersze.begin(), wiersze.end(),
                             [](const auto& x, const auto& y) { return x.second < y.second; }));
  // Every page opens with the header.
  const auto naglowki = nazwy(n, QStringLiteral("DOKUMENTY - "));
  EXPECT_EQ(naglowki.size(), size_t(wiersze.back().second + 1));
}

// "Zapisz PDF…" of the same dialog writes the rows into a file, in order.
TEST_F(RegisterListPrintTest, SavePdfWritesTheRowsInTheListsOrder) {
  dodaj_przelew(0, 1, QStringLiteral("Gamma"));
  dodaj_przelew(0, 1, QStringLiteral("Alfa"));
  dodaj_przelew(0, 1, QStringLiteral("Beta"));
  wybierz_rodzaj(0);
  wybierz_grupe(10);
  PrintDialog* dialog = rejestr().printList();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->pdfButton()->isVisibleTo(dialog));
  QTemporaryDir folder;
  const QString plik = folder.filePath(QStringLiteral("lista.pdf"));
  QString proponowany;
  dialog->wybierz_plik_pdf = [&](const QString& p) {
    proponowany = p;
    return plik;
  };
  dialog->saveToPdf();

  EXPECT_TRUE(proponowany.endsWith(
      QStringLiteral("/dokumenty_%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate))));
  const std::vector<PdfWord> slowa = pdf_words(plik);
  const PdfWord* gamma = find_word(slowa, QStringLiteral("Gamma"));
  const PdfWord* alfa = find_word(slowa, QStringLiteral("Alfa"));
  const PdfWord* beta = find_word(slowa, QStringLiteral("Beta"));
  ASSERT_TRUE(gamma && alfa && beta);
  EXPECT_LT(gamma->yMin, alfa->yMin);
  EXPECT_LT(alfa->yMin, beta->yMin);
  EXPECT_TRUE(find_word(slowa, QStringLiteral("DOKUMENTY")));
  EXPECT_TRUE(drukarka_.powierzchnia.documents().empty());
}

TEST_F(RegisterListPrintTest, AnEmptyListOpensNoPrintDialog) {
  wybierz_rodzaj(0);
  wybierz_grupe(10);
  ASSERT_TRUE(lista().empty());
  EXPECT_EQ(rejestr().printList(), nullptr);
  EXPECT_EQ(msgs.texts_shown(), QStringList{QStringLiteral("Na liście nie ma dokumentów do wydruku.")});
}

}  // namespace
