#pragma once

#include <QDate>
#include <QString>

class VatWhiteList;

// What the transfer screen tells beside the recipient's account about the
// VAT white list loaded with "Ustawienia" → "Biała lista…".
struct WhiteListAnswer {
  enum class Status {
    None,       // no list, no NIP or no whole account: nothing to say
    Listed,     // an active or exempt taxpayer's account, or a virtual one
    NotListed,  // the list of that day does not have the account
    Outdated,   // the list is of an earlier day and answers only for it
  };
  Status stan = Status::None;
  QDate dzien;
  // "na białej liście z dnia 15.12.2026", "nie ma na białej liście z dnia
  // 15.12.2026", "lista z dnia 14.12.2026 jest nieaktualna"; empty for Brak.
  QString tekst;
};

// The answer of `lista` (none loaded: nullptr) on the day `dzis` for the
// recipient's NIP and account, both in any notation; a NIP or an account
// that is not a right one gives Brak.
WhiteListAnswer odpowiedz_bialej_listy(const VatWhiteList* lista, const QDate& dzis, const QString& nip,
                                       const QString& konto);

// A payment above this amount to an account not on the list costs a VAT
// taxpayer the deduction of the expense and makes it answer for the
// supplier's VAT.
inline constexpr int kProgBialejListyZl = 15000;

// Before printing: a payment above 15 000 zł to an account the list of
// the day does not have asks "... Drukować mimo to?" with "Nie" as the
// default. True when the question is not needed or the user said "Tak".
bool drukowac_mimo_braku_na_bialej_liscie(const WhiteListAnswer& odpowiedz, const QString& kwota,
                                          const QString& konto);
