#pragma once

#include <QString>

// The numbers of the options window: the print margins and the calibration
// boxes of the overprints, in millimetres, with the decimal comma.
namespace liczby_ustawien {

// Margins of the full forms: a first copy further than this off the sheet
// prints nothing useful.
inline constexpr double kMarginesOd = -50;
inline constexpr double kMarginesDo = 150;
// Calibration positions and distances: within an A4 sheet either way.
inline constexpr double kKalibracjaOd = -300;
inline constexpr double kKalibracjaDo = 300;

// Whether the text is a number from `od` to `do_` (comma or dot, blanks
// around allowed). The mark of a missing key passes as it is: saving it
// back keeps the key missing for the printouts.
bool poprawna(const QString& tekst, double od, double do_);

// The text as the settings file keeps it: trimmed, with the decimal comma.
QString do_zapisu(const QString& tekst);

}  // namespace liczby_ustawien
