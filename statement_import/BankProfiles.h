#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "statement_import/TextEncoding.h"

struct WyciagBankowy;

// How a bank lays out the details (:86:) of its MT940 movements: the
// character that opens each numbered sub-field ("~20", "^32", "<38", "+30")
// and which sub-fields hold the title, the counterparty's name and account.
// The leading text before the first sub-field is the bank's operation code.
struct ProfilBanku {
  QString nazwa;
  // First three digits of the eight-digit bank numbers (NRB digits 3-5) of
  // the bank's own accounts; empty for a profile chosen by its separator.
  QStringList numery_bankow;
  QChar separator;
  QList<int> tytul;
  QList<int> nazwa_kontrahenta;
  int bank_kontrahenta = 30;      // eight-digit bank number
  int rachunek_kontrahenta = 31;  // account number within the bank
  int iban_kontrahenta = 38;      // whole account, IBAN or NRB
};

// Every profile, the bank ones first, then one plain profile per separator.
const std::vector<ProfilBanku>& profile_bankow();

// The profile of that name, or nullptr.
const ProfilBanku* profil_o_nazwie(const QString& nazwa);

// The profile of a file: the bank whose number the statements' own account
// carries; otherwise the plain profile of the separator that opens most
// sub-fields in the details; otherwise the first plain one ("~").
const ProfilBanku& wybierz_profil(const std::vector<WyciagBankowy>& wyciagi);
