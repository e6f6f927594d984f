#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <algorithm>

#include "storage/AppState.h"
#include "printing/BankTransferForm.h"
#include "printing/PdfPrintService.h"
#include "printing/PrintJob.h"
#include "tests/support/PdfWords.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/ReplayedDrawing.h"

namespace {

// The full bank transfer form draws the parts that do not depend on the
// transfer once and replays them for every further copy; a painter surface
// draws a replayed part from what it made ready for its device.
class StaticLayerTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    stan().RodzajWydruku = 1;
    stan().WydrukKolorowy = 1;
    zadanie.cells = 0;
    zadanie.transfer.printDate = true;
    zadanie.transfer.date = QDate(2024, 3, 15);
    TransferPrintText& b = zadanie.transfer.text;
    b.dost_lk = QStringLiteral("27");
    b.dost_bank_konto = QStringLiteral("114020040000320201234567");
    b.my_nazwa = QStringLiteral("Nasza Firma");
    b.kwota = QStringLiteral("1250,40");
    b.tytulem = QStringLiteral("Faktura 7");
    TransferCharacters& z = zadanie.transfer.characters;
    z.dost_lk = QStringLiteral("27");
    z.dost_bank = QStringLiteral("11402004");
    z.dost_konto = QStringLiteral("0000320201234567");
    z.znaki_waluty = QStringLiteral("PLN");
  }

  static PrintCopy kopia() {
    PrintCopy k;
    k.rozX = 12;
    k.rozY = 2;
    k.skok = 4.7;
    k.kolorwypelnienia = 0xC8C8FF;
    k.KolorLini = 0x0000CC;
    k.ostatnia = true;
    k.PodgladCzyWydruk = 1;
    return k;
  }
  PrintJob zadanie;
};

// Two transfers in one job into a PDF: each page carries the whole form,
// its captions and title strip and the place for the signature, with its
// own transfer's data.
TEST_F(StaticLayerTest, EveryPageOfAJobCarriesTheWholeFormAndItsOwnData) {
  QTemporaryDir katalog;
  const QString plik = katalog.filePath(QStringLiteral("przelewy.pdf"));
  PdfPrintService pdf(plik);
  pdf.ustaw_orientacje(true);
  const QStringList odbiorcy{QStringLiteral("Alfa"), QStringLiteral("Beta")};
  for (const QString& odbiorca : odbiorcy) {
    zadanie.transfer.text.dost_nazwa = odbiorca;
    BankTransferForm().DrukujZamow(zadanie, kopia(), pdf.printer());
    pdf.printer().EndDoc();
  }
  ASSERT_TRUE(pdf.zakoncz());

  const auto slowa = pdf_words(plik);
  const auto ile = [&](int strona, const QString& tekst) {
    return std::count_if(slowa.begin(), slowa.end(),
                         [&](const PdfWord& w) { return w.page == strona && w.text == tekst; });
  };
  for (int strona = 0; strona < 2; ++strona) {
    SCOPED_TRACE(strona);
    // Three captions and the right title strip.
    EXPECT_EQ(ile(strona, QStringLiteral("odbiorcy")), 4);
    EXPECT_EQ(ile(strona, QStringLiteral("Polecenie")), 1);
    EXPECT_EQ(ile(strona, QStringLiteral("pieczęć,data,podpis")), 1);
    EXPECT_EQ(ile(strona, QStringLiteral("15.03.2024")), 1);
    EXPECT_EQ(ile(strona, QStringLiteral("Opłata")), 1);
    EXPECT_EQ(ile(strona, QStringLiteral("Formulant")), 1);
    EXPECT_EQ(ile(strona, odbiorcy[strona]), 1);
    EXPECT_EQ(ile(strona, odbiorcy[1 - strona]), 0);
    EXPECT_EQ(ile(strona, QStringLiteral("Faktura")), 1);
  }
}

// What a painter surface draws from a replayed part is, pixel for pixel,
// what drawing the recorded steps one by one gives: for the coloured form,
// the postal form with its stub, and the black-and-white form.
TEST_F(StaticLayerTest, AReplayedFormLooksLikeItsStepsDrawnOneByOne) {
  const struct {
    const char* uklad;
    int rodzaj, kolorowy, kratki;
  } uklady[] = {{"coloured", 1, 1, 0},
                {"postal", 6, 1, 0},
                {"black and white", 1, 0, 0},
                {"black and white in cells", 1, 0, 1}};
  for (const auto& u : uklady) {
    SCOPED_TRACE(u.uklad);
    stan().RodzajWydruku = u.rodzaj;
    stan().WydrukKolorowy = u.kolorowy;
    zadanie.cells = u.kratki;
    const auto rysuj = [&](PrintSurface& s) { BankTransferForm().DrukujZamow(zadanie, kopia(), s); };
    const QImage wprost = obraz_rysunku(297, 210, rysuj, false);
    EXPECT_EQ(rozne_piksele(wprost, obraz_rysunku(297, 210, rysuj, true)), 0);
    EXPECT_GT(zamalowane_piksele(wprost), 10000);
  }
}

}  // namespace
