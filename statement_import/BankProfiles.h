#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

struct Mt940Statement;

// Which numbered sub-fields of a bank's MT940 details (:86:) hold the title,
// the counterparty's name, address and account. The character that opens
// the sub-fields ("~20", "^32", "<27") is not the profile's: it is read from
// each :86: (see separator_podpol). Details written as labelled text
// ("Z RACH.: ...; OD: ...; TYT.: ...") are read by their labels whatever the
// profile.
struct BankProfile {
  QString nazwa;
  // First three digits of the eight-digit bank numbers (NRB digits 3-5) of
  // the bank's own accounts; empty for the general profile.
  QStringList numery_bankow;
  QList<int> tytul;
  // Joined in its order exactly as the bank cut the text, no blank added: a
  // name cut inside a word runs on into the next sub-field.
  QList<int> nazwa_kontrahenta;
  // The lines of the address (street, town), joined with a blank.
  QList<int> adres_kontrahenta;
  int bank_kontrahenta = 30;      // eight-digit bank number
  int rachunek_kontrahenta = 31;  // account number within the bank
  int iban_kontrahenta = 38;      // whole account, IBAN or NRB
};

// Every profile, the bank ones first, the general one last.
const std::vector<BankProfile>& profile_bankow();

// The profile of that name, or nullptr.
const BankProfile* profil_o_nazwie(const QString& nazwa);

// The profile chosen for a file and why, in Polish for the import window.
struct ProfileChoice {
  const BankProfile* profil = nullptr;
  QString powod;
};

// The profile of a file: the bank whose number the statements' own account
// carries, else the general one; the reason names that bank number
// ("rozpoznany po numerze banku 1020 w rachunku wyciągu").
ProfileChoice wybierz_profil(const std::vector<Mt940Statement>& wyciagi);

// How the details of the file are written, as the import window tells it:
// "podpola „~” odczytane z pól :86:", "tekst z etykietami (OD:, Z RACH.:,
// TYT.: …)" or "tekst bez podpól".
QString opis_ukladu(const std::vector<Mt940Statement>& wyciagi);
