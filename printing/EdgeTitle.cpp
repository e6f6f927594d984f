#include "printing/EdgeTitle.h"

#include "printing/PagePicture.h"
#include "printing/RecordingSurface.h"

namespace EdgeTitle {

Picture drukuj_pionowo(const QString& textwprowadz, int KolorTekstu) {
  RecordingSurface pasek(twipy_na_mm(165), twipy_na_mm(4155));
  pasek.FontName = QStringLiteral("Arial CE");
  pasek.FontSize = 8;
  pasek.FontBold = false;
  pasek.ForeColor = KolorTekstu;
  pasek.CurrentX = 0;
  pasek.CurrentY = pasek.ScaleHeight() - twipy_na_mm(150);
  pasek.PrintVertical(textwprowadz);
  return pasek.picture();
}

}  // namespace EdgeTitle
