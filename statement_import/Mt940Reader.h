#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "statement_import/Mt940Statement.h"
#include "statement_import/TextEncoding.h"

// What reading an MT940 file gave: its statement pages in file order, or the
// first fault found, told in Polish with its line.
struct OdczytMt940 {
  std::vector<WyciagBankowy> wyciagi;
  Kodowanie kodowanie = Kodowanie::Cp852;  // the one the bytes were read in
  QString blad;
  int wiersz_bledu = 0;

  bool ok() const { return blad.isEmpty(); }
};

// Reads the statements of an MT940 file in the code page given (Wykryj:
// detected from the bytes). Understood: :20:, :25:, :28C: (or :28:),
// :60F:/:60M:, :61: with its optional second line, :86: over several lines,
// :62F:/:62M:, :64:; other fields, the SWIFT blocks "{1:...}" and the
// closing "-}" are passed over. A page that ends before its closing balance
// (a cut-off file), a movement outside a page, or a date or amount that does
// not read is a fault, and the whole file counts as unread.
OdczytMt940 czytaj_mt940(const QByteArray& bajty, Kodowanie kodowanie = Kodowanie::Wykryj);
