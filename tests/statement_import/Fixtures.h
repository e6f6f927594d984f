#pragma once

#include <QByteArray>
#include <QString>

// The statement files of tests/statement_import/fixtures, written the way
// Polish banks write them, each after the bank's public samples as public
// parser projects keep them (the names, accounts and amounts are made up):
// - pko_bp_windows1250.sta: PKO BP, Windows-1250, "~" sub-fields, SWIFT
//   blocks around the page, details over several lines (a name continued on
//   the next line with its leading blank), a credit from a known account, a
//   debit paying a stored transfer, a credit naming the payer's NIP and the
//   reversal of a credit (own account kKontoPko);
// - pekao_cp852.sta: Bank Pekao, CP852, "^" sub-fields after the operation
//   code, amounts with leading zeros, name and address cut every 27
//   characters through ^32, ^33 and ^62 (inside words), the title through
//   ^20-^21, a bank fee (kKontoPekao);
// - mbank_iso8859_2.sta: mBank, ISO-8859-2, labelled text ("Z RACH.:",
//   "OD:", "TYT.:"; "na rach.:", "dla:", "tyt.:") cut into lines of 65 that
//   keep the blank at the cut, a second line of :61:, two pages of one
//   statement (:62M:/:60M:), the reversal of a debit (kKontoMbank);
// - ing_cp852.sta: ING Bank Śląski, CP852, the operation code alone in a
//   first :86: and the details in a second, "~" sub-fields one or two a
//   line (~20 ending in a blank before ~21), name in ~27-~28 cut inside a
//   word, address in ~29 and ~60, a debit without the counterparty's account
//   whose title carries a KSeF number cut between ~20 and ~21 (kKontoIng);
// - nestbank_utf8.sta: Nest Bank, UTF-8, "<" sub-fields without an operation
//   code, the whole :86: on one line of two hundred characters, the account
//   in <38 without "PL", a card payment whose <38 is all zeros (kKontoNest).
QByteArray plik_testowy(const char* nazwa);

// The accounts the files name, 26 digits with right check digits.
inline const QString kKontoPko = QStringLiteral("60102010260000123456789012");
inline const QString kKontoPekao = QStringLiteral("67124010370000987654321098");
inline const QString kKontoMbank = QStringLiteral("71114020040000345678901234");
// The wholesaler who pays from ING.
inline const QString kKontoHurtowni = QStringLiteral("65105014451000002212345678");
// The landlord a printed transfer pays.
inline const QString kKontoZarzadcy = QStringLiteral("61109010140000071219812874");
// A payer no contractor has.
inline const QString kKontoObce = QStringLiteral("41194010760000555566667777");
// The own accounts of the ING and Nest Bank files.
inline const QString kKontoIng = QStringLiteral("50105014451000009012345678");
inline const QString kKontoNest = QStringLiteral("41187010452078100264020002");
// The payers of the mBank, ING and Nest Bank files.
inline const QString kKontoZdzbla = QStringLiteral("88116022020000000127141582");
inline const QString kKontoSpoldzielni = QStringLiteral("50102055581111120564800014");
inline const QString kKontoKowalskiej = QStringLiteral("42156000132001525640000001");
// The KSeF number in the title of the ING file's debit.
inline const QString kKsefDrukarni = QStringLiteral("5265877635-20250626-010080DD2B5E-26");
// The NIP in the PKO BP file's third movement.
inline const QString kNipLaki = QStringLiteral("5260250274");
