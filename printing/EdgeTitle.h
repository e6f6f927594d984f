#pragma once

#include <QString>

#include "printing/PrintSurface.h"

namespace EdgeTitle {

// The strip with a title that runs along the edge of a full form: a white
// picture 165 x 4155 twips with the text in "Arial CE" 8 pt and the given
// colour, reading from bottom to top and starting 150 twips above the lower
// edge. The caller paints it with PaintPicture.
Picture drukuj_pionowo(const QString& textwprowadz, int KolorTekstu);

}  // namespace EdgeTitle
