#pragma once

#include <QByteArray>
#include <QString>

// The statement files of tests/statement_import/fixtures, written the way
// three banks write them:
// - pko_bp_windows1250.sta: PKO BP, Windows-1250, "~" sub-fields, SWIFT
//   blocks around the page, details over several lines, a credit from a
//   known account, a debit paying a stored transfer, a credit naming the
//   payer's NIP and the reversal of a credit (own account kKontoPko);
// - pekao_cp852.sta: Bank Pekao, CP852, "<" sub-fields, no booking dates,
//   the payer's account as bank and account number, a bank fee (kKontoPekao);
// - mbank_utf8.sta: mBank, UTF-8, "~" sub-fields, two pages of one
//   statement (:62M:/:60M:), the reversal of a debit (kKontoMbank).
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
// The NIP in the PKO BP file's third movement.
inline const QString kNipLaki = QStringLiteral("5260250274");
