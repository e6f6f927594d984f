/*
 * Proves that the pages of a statement file add up before anything is stored. One pass in file
 * order compares each page with the page just before it, then sums its movements, and the first
 * mismatch ends the check with a message.
 */
#include "statement_import/StatementChecks.h"

#include "statement_import/Mt940Statement.h"
#include "statement_import/StatementDetails.h"

namespace {

// Falls back to the trimmed text when the number is not a valid 26-digit one, so foreign or odd
// accounts can still be matched between pages.
QString rachunek_wyciagu(const Mt940Statement& w) {
  const QString nrb = numer_rachunku(w.rachunek);
  return nrb.isEmpty() ? w.rachunek.trimmed() : nrb;
}

}  // namespace

QString sprawdz_salda(const std::vector<Mt940Statement>& wyciagi) {
  const Mt940Statement* poprzedni = nullptr;
  for (const Mt940Statement& w : wyciagi) {
    if (poprzedni && rachunek_wyciagu(*poprzedni) == rachunek_wyciagu(w) &&
        poprzedni->zamkniecia.kwota != w.otwarcia.kwota) {
      return QStringLiteral(
                 "Wyciąg %1 (wiersz %2) zaczyna się saldem %3, a poprzedni wyciąg %4 tego rachunku "
                 "skończył się saldem %5 (wiersz %6). Brakuje wyciągu między nimi albo plik jest "
                 "uszkodzony; nic nie zapisano.")
          .arg(w.oznaczenie())
          .arg(w.otwarcia.wiersz)
          .arg(w.otwarcia.kwota.toText(), poprzedni->oznaczenie(), poprzedni->zamkniecia.kwota.toText())
          .arg(poprzedni->zamkniecia.wiersz);
    }
    // Amounts are bounded when read, so the sum cannot overflow for any
    // number of movements a real statement has; a file built to overflow
    // it is refused.
    std::int64_t saldo = w.otwarcia.kwota.units();
    // The sum runs in whole units: opening 10000, a credit of 2500 and a debit of 500 must close
    // at exactly 12000.
    for (const StatementMovement& o : w.operacje) {
      if (__builtin_add_overflow(saldo, o.zmiana_salda().units(), &saldo)) {
        return QStringLiteral(
                   "Wyciąg %1: suma operacji przekracza zakres kwot (wiersz %2); nic nie zapisano.")
            .arg(w.oznaczenie())
            .arg(o.wiersz);
      }
    }
    if (saldo != w.zamkniecia.kwota.units()) {
      return QStringLiteral(
                 "Wyciąg %1 się nie bilansuje: saldo otwarcia %2 (wiersz %3) i %4 operacji dają %5, "
                 "a saldo zamknięcia w wierszu %6 wynosi %7. Plik jest niepełny albo uszkodzony; "
                 "nic nie zapisano.")
          .arg(w.oznaczenie(), w.otwarcia.kwota.toText())
          .arg(w.otwarcia.wiersz)
          .arg(w.operacje.size())
          .arg(Money::fromUnits(saldo).toText())
          .arg(w.zamkniecia.wiersz)
          .arg(w.zamkniecia.kwota.toText());
    }
    // Pointing into the caller's vector is enough, as it is not changed during the loop.
    poprzedni = &w;
  }
  return {};
}
