#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "statement_import/Mt940Statement.h"
#include "statement_import/TextEncoding.h"

class QIODevice;

// What reading an MT940 file gave: its statement pages in file order, or the
// first fault found, told in Polish with its line.
struct Mt940Reading {
  std::vector<Mt940Statement> wyciagi;
  TextEncoding kodowanie = TextEncoding::Cp852;  // the one the bytes were read in
  bool kodowanie_wykryte = false;          // found from the bytes, not given
  QString blad;
  int wiersz_bledu = 0;

  bool ok() const { return blad.isEmpty(); }
};

// The longest line read, in bytes. SWIFT allows 65 characters, and :86:
// six such lines; Polish banks write longer ones (a whole :86: of a few
// hundred characters on one line, a dozen lines of sub-fields), so the
// limits are those of real files, far above the standard's and far below
// what would fill memory.
inline constexpr qsizetype kNajdluzszyWiersz = 1000;
// The most lines of one field (:86: included).
inline constexpr int kNajwiecejWierszyPola = 50;

// Reads the statements of an MT940 file in the code page given (Wykryj:
// detected from the bytes, which takes a first pass over the file). The file
// is read a line at a time: memory grows with the movements, never with one
// line. Understood: :20:, :25:, :28C: (or :28:), :60F:/:60M:, :61: with its
// optional second line, :86: over several lines (a second :86: after one
// holding only the operation code is the movement's details), :62F:/:62M:,
// :64:; other fields, the SWIFT blocks "{1:...}" and the closing "-}" are
// passed over. The lines of :86: keep their blanks at either end: a
// sub-field or a labelled text continued on the next line keeps the blank
// the bank put at the cut.
// Faults, each making the whole file unread: a line or field longer than the
// limits above, an interim report (MT942), a page that ends before its
// closing balance (a cut-off file), a movement outside a page, closing and
// opening balances in different currencies, a date or amount that does not
// read.
Mt940Reading czytaj_mt940(QIODevice& plik, TextEncoding kodowanie = TextEncoding::Detect);
Mt940Reading czytaj_mt940(const QByteArray& bajty, TextEncoding kodowanie = TextEncoding::Detect);
