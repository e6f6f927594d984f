#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "domain/AppError.h"
#include "printing/PdfPrintService.h"
#include "tests/support/FileSizeLimit.h"

namespace {

// Pages of text, a few kilobytes each in the file.
void rysuj_strony(PdfPrintService& pdf, int stron) {
  PrintSurface& s = pdf.printer();
  s.FontName = QStringLiteral("Arial CE");
  s.FontSize = 10;
  for (int strona = 0; strona < stron; ++strona) {
    if (strona > 0) s.NewPage();
    for (int wiersz = 0; wiersz < 40; ++wiersz) {
      s.CurrentX = 10;
      s.CurrentY = 10 + wiersz * 6;
      s.Print(QStringLiteral("Strona %1, wiersz %2: Zażółć gęślą jaźń 0123456789").arg(strona).arg(wiersz));
    }
  }
}

// "Zapisz PDF" into a folder that is gone, and onto a disk that fills while
// the pages are written (files limited to a size below the PDF's): the
// reason in Polish, nothing under the name, no working file. A written PDF
// is its owner's only.
TEST(PdfFileTest, APdfIsUnderItsNameOnlyWhenWholeAndTheOwnersOnly) {
  QTemporaryDir dir;
  const QString bezFolderu = dir.filePath(QStringLiteral("usuniety/a.pdf"));
  try {
    PdfPrintService pdf(bezFolderu);
    ADD_FAILURE() << "a PDF in a folder that is gone";
  } catch (const AppError& e) {
    EXPECT_EQ(e.opis(),
              QStringLiteral("Nie udało się zapisać pliku %1: folder nie istnieje.").arg(bezFolderu));
  }

  const QString plik = dir.filePath(QStringLiteral("wydruk.pdf"));
  const auto blad = pod_limitem_pliku(32 * 1024, [&] {
    PdfPrintService pdf(plik);
    // A page the printer could not start is told on its own; the print
    // dialog goes on to close the file, as here.
    try {
      rysuj_strony(pdf, 60);
    } catch (const AppError&) {
    }
    pdf.zakoncz();
    return QStringLiteral("zapisano");
  });
  ASSERT_TRUE(blad.has_value());
  EXPECT_EQ(*blad,
            QStringLiteral("Nie udało się zapisać pliku %1: plik nie został zapisany w całości (brak miejsca "
                           "na dysku lub plik większy, niż system pozwala).")
                .arg(plik));
  EXPECT_EQ(pliki_w(dir.path()), QStringList());

  {
    PdfPrintService pdf(plik);
    rysuj_strony(pdf, 60);
    EXPECT_FALSE(QFile::exists(plik));
    ASSERT_TRUE(pdf.zakoncz());
  }
  EXPECT_GT(QFileInfo(plik).size(), 32 * 1024) << "the limit above did not cut the file";
  EXPECT_EQ(tryb_pliku(plik), 0600);
  EXPECT_EQ(pliki_w(dir.path()), QStringList{"wydruk.pdf"});
}

}  // namespace
