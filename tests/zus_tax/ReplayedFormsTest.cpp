#include <gtest/gtest.h>
#include <functional>

#include "storage/IniFile.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/ReplayedDrawing.h"
#include "tests/zus_tax/ZusSample.h"
#include "zus_tax/TaxFormPrint.h"
#include "zus_tax/ZusFormPrint.h"
#include "zus_tax/ZusTaxState.h"

namespace {

// The date printed on the forms, in the payer's boxes as they stand.
const BoxSettings kDate{false, true, QStringLiteral("05.03.2009")};

// The full ZUS and tax forms draw their frames, captions and cells once and
// replay them; a painter surface draws a replayed part from what it made
// ready for its device. Pixel for pixel, that is what drawing the recorded
// steps one by one gives.
class ReplayedFormsTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ZusTaxState& s = stan_zus_us();
    s.biezacy_zus = przykladowy_zus();
    TaxPayment& d = s.biezacy_skarbowy;
    d.nazwaus = QStringLiteral("Urząd Skarbowy Wola");
    d.kwota = QStringLiteral("150,00");
    d.symbolformularza = QStringLiteral("VAT7");
    zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarodzaj"), QStringLiteral("Courier new CE"),
               ini());
    zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("czcionkarozmiar"), QStringLiteral("10"), ini());
  }
};

TEST_F(ReplayedFormsTest, AReplayedFormLooksLikeItsStepsDrawnOneByOne) {
  const struct {
    const char* formularz;
    std::function<void(PrintSurface&)> rysuj;
  } formularze[] = {
      {"ZUS, bank's copy",
       [](PrintSurface& s) { ZusFormPrint().DrukujWydrukZus(zusPrintOfState(kDate), 10, 10, false, s, 1, 0xC0C0C0, 0, 4.86, 1); }},
      {"ZUS, payer's copy",
       [](PrintSurface& s) { ZusFormPrint().DrukujWydrukZus(zusPrintOfState(kDate), 10, 150, false, s, 1, 0xC0C0C0, 0, 4.86, 2); }},
      {"tax",
       [](PrintSurface& s) {
         TaxFormPrint().DrukujSkarbowy(taxPrintOfState(kDate), 10, 20, false, s, 1, 0xC0C0FF, 0x0000A0, 4.86, 1);
       }},
  };
  for (const auto& f : formularze) {
    SCOPED_TRACE(f.formularz);
    const QImage wprost = obraz_rysunku(210, 297, f.rysuj, false);
    EXPECT_EQ(rozne_piksele(wprost, obraz_rysunku(210, 297, f.rysuj, true)), 0);
    // The form is there at all.
    EXPECT_GT(zamalowane_piksele(wprost), 10000);
  }
}

}  // namespace
