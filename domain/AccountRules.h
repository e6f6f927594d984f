#pragma once

#include <QString>


// A Polish account (NRB) as the program keeps it: three texts.
struct AccountParts {
  QString lk;        // two check digits
  QString bank;      // eight-digit bank number
  QString rachunek;  // the account number proper

  qsizetype dlugosc() const { return lk.size() + bank.size() + rachunek.size(); }
};

// Keeps only the digits; exactly 26 of them split 2 + 8 + 16, anything else
// gives three empty parts. Check digits are not verified.
AccountParts rozbij_konto(const QString& tekst);

// A blank after the 2nd, 6th, 10th, ... 30th character, as printed.
QString grupuj_konto(const QString& tekst);

inline const QString kNieprawidlowyNumerBanku = QStringLiteral("Nieprawidłowy Numer Banku");
// The recipient's bank number must have 8 characters once trimmed.
bool numer_banku_poprawny(const QString& bank);
