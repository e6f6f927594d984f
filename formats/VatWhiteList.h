#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

class QIODevice;

// The flat file of the VAT white list that the Ministry of Finance publishes
// every day: a JSON object with a heading ("naglowek": the day the data were
// made, "dataGenerowaniaDanych" as YYYYMMDD, and "liczbaTransformacji", how
// many times the hash is taken), the hashes of the active and of the exempt
// VAT taxpayers ("skrotyPodatnikowCzynnych", "skrotyPodatnikowZwolnionych")
// and the masks of virtual accounts ("maski").
//
// A hash is SHA-512 of the text day + NIP + account (YYYYMMDD, 10 and 26
// digits), written as 128 lowercase hexadecimal digits, and then SHA-512 of
// that text again, as many times in all as the heading says. A mask is a
// 26-character account in which X stands for the digits of a virtual account
// that identify the payer and Y for the digits kept: a virtual account is on
// the list when its text with the X digits replaced by "X" is.
//
// The file is large (millions of hashes), so it is read in pieces and only the
// first 8 bytes of each hash are kept, sorted: about 8 bytes per taxpayer's
// account. Two different accounts share those 8 bytes with a chance of one in
// 2^64 per hash, far below anything a check could notice.
enum class WhiteListResult {
  Active,          // on the list of active VAT taxpayers
  Exempt,          // on the list of exempt ones
  VirtualAccount,  // a virtual account, on the list through its bank's mask
  NotListed,
  OtherDay,  // the file is of another day than the one asked about
};

class VatWhiteList {
 public:
  // Reads a day's file, plain or packed as 7z (as the Ministry ships it); no
  // value, with the reason in `blad`, when it is not such a file or is
  // damaged.
  static std::optional<VatWhiteList> wczytaj(QIODevice& plik, QString* blad);
  static std::optional<VatWhiteList> wczytaj(const QString& sciezka, QString* blad);

  // The day of the data; a check is valid for that day only.
  QDate data() const { return data_; }
  int liczba_transformacji() const { return transformacje_; }
  qsizetype liczba_skrotow() const { return qsizetype(czynni_.size() + zwolnieni_.size()); }
  qsizetype liczba_masek() const;
  // Whether the file is older than the given day (yesterday's file no longer
  // answers for today).
  bool nieaktualna(const QDate& dzis) const { return data_ < dzis; }

  // Whether the account belongs to the VAT taxpayer of that NIP on that day;
  // the NIP and the account in any notation.
  WhiteListResult sprawdz(const QDate& dzien, QStringView nip, QStringView konto) const;

 private:
  bool na_liscie(const QByteArray& tekst, bool* zwolniony) const;

  QDate data_;
  int transformacje_ = 0;
  std::vector<std::uint64_t> czynni_, zwolnieni_;
  // Masks by the sort code they are for.
  QHash<QByteArray, std::vector<QByteArray>> maski_;
};

// The hash of the file for a text (day + NIP + account), as hex digits.
QByteArray skrot_bialej_listy(const QByteArray& tekst, int transformacje);

// The file loaded by the user ("Ustawienia" → "Biała lista…"); none at start.
const VatWhiteList* biala_lista();
// Loads a day's file and puts it in use; the number of hashes, or -1 with the
// reason in `blad` (the list in use stays then).
qsizetype zaladuj_biala_liste(const QString& sciezka, QString* blad);
