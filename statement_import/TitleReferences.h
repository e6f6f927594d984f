#pragma once

#include <QString>
#include <QStringList>

// What the title of a payment names besides its words: the KSeF number of
// the invoice paid and the invoice numbers, as payers write them.

// The first KSeF number in the text: the seller's NIP (10 digits, right
// check digit), the day the invoice was taken in (YYYYMMDD, a real date),
// 12 and 2 hexadecimal digits, joined by dashes, e.g.
// "5265877635-20250626-010080DD2B5E-26"; in capitals; empty when none.
QString numer_ksef(const QString& tekst);

// The invoice numbers of the text: what follows "FV", "FA", "F-RA", "F-RĘ",
// "FAKTURA", "FAKT." or "RACHUNEK" (with an optional "VAT", "NR" and
// colon), when it holds a digit; in capitals, without a final dot or comma.
// "zapłata za FV 12/11/2024" and "FAKTURA NR FV/12/11/2024" both name
// "12/11/2024"-like numbers that compare by numer_faktury_zgodny.
QStringList numery_faktur(const QString& tekst);

// Whether two invoice numbers are the same: equal in their letters and
// digits (capitals), blanks, slashes and dashes aside, letters written
// before one of them aside ("FV/12/2024" and "12/2024").
bool numer_faktury_zgodny(const QString& a, const QString& b);
