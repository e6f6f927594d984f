#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include "domain/AmountEdit.h"
#include "domain/DateText.h"

// Small text routines shared by the entry screens, records and printouts.

// Three-letter word of a digit ("0" gives "zer", "1" "jed", ...); an empty
// text for any other character.
QString cyfra_slownie(QChar znak);

// The amount written digit by digit, as cash-deposit forms carry it:
// "1234,56" gives "jed*dwa*trz*czt* 56/100", "1500" gives
// "jed*pie*zer*zer*  00/100". Every comma is skipped and ends the whole part;
// a character that is no digit before the comma (only a pasted text can hold
// one) gets no word. A text without digits before the comma gives "".
QString zamien_na_slowa(const QString& kwota);

inline const QString kZlyFormatKwoty = QStringLiteral("Zły format kwoty - powinien być np. taki: 9999,99");

// True when the text converts to a money value (see Money::parse: blanks
// around the number are ignored, thousands separators are rejected);
// otherwise false with the message set.
bool sprawdz_kwote(const QString& kwota, QString& komunikat);

// Key filters on character codes: the code passes, is changed, or becomes 0
// (dropped). Amounts take backspace, digits and the comma ("." becomes ",").
void filtr_kwoty(int& kod);
// The same with the minus sign passing (amounts that may be negative).
void filtr_kwoty_ze_znakiem(int& kod);
// Numbers take backspace and digits.
void filtr_cyfr(int& kod);

// Cuts the text to at most maks characters.
void przytnij(QString& tekst, int maks);

// The trimmed text right-aligned in the width: blanks in front, or the last
// `szerokosc` characters when it is longer. A width below 1 throws AppError
// 32767 "opis bledu".
QString wyrownaj_do_prawej(const QString& tekst, int szerokosc);

// Collects validation messages one per line.
class TextUtils {
 public:
  void AddToMsg(QString& rstrMsg, const QString& rstrStringToAdd) const;
};
TextUtils& utylity();
