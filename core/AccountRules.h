#pragma once

#include <QString>

class QLineEdit;

// A Polish account (NRB) as the program keeps it: three texts.
struct CzesciKonta {
  QString lk;        // two check digits
  QString bank;      // eight-digit bank number
  QString rachunek;  // the account number proper

  qsizetype dlugosc() const { return lk.size() + bank.size() + rachunek.size(); }
};

// Keeps only the digits; exactly 26 of them split 2 + 8 + 16, anything else
// gives three empty parts. Check digits are not verified.
CzesciKonta rozbij_konto(const QString& tekst);

// A blank after the 2nd, 6th, 10th, ... 30th character, as printed.
QString grupuj_konto(const QString& tekst);

inline const QString kNieprawidlowyNumerBanku = QStringLiteral("Nieprawidłowy Numer Banku");
// The recipient's bank number must have 8 characters once trimmed.
bool numer_banku_poprawny(const QString& bank);

// The account wizard behind the "konto"/"Konto" buttons: asks for an account
// in any form and fills the three edits when it splits into 26 digits.
// With komunikatAnuluj a cancelled box says "Wcisnieto 'Anuluj'".
// Returns whether the edits were filled.
bool kreator_konta(QLineEdit* lk, QLineEdit* bank, QLineEdit* rachunek, bool komunikatAnuluj);
