/*
 * Turns the results of the number checks into yes/no questions before something is printed or
 * saved. The account functions differ only in the closing question they hand to zapytaj; the
 * identifier functions gather one line per wrong number and share zapytaj_o_identyfikatory. True
 * means go on, and comes back without a question when there is nothing to object to.
 */
#include "widgets/WrongNumberQuestion.h"

#include <QStringList>

#include "domain/AccountCheck.h"
#include "widgets/Messages.h"
#include "domain/TaxIdentifiers.h"

namespace {

bool zapytaj(const AccountParts& konto, const QString& pytanie) {
  const NumberError blad = sprawdz_konto(konto);
  if (blad != NumberError::WrongCheckDigits && blad != NumberError::WrongSortCode) return true;
  const QString numer =
      grupuj_konto(konto.lk.trimmed() + konto.bank.trimmed() + konto.rachunek.trimmed()).trimmed();
  // The two-argument arg() fills both places in one pass, so a "%2" inside the number itself is
  // not replaced.
  return messages().askYesNoDefaultNo(QStringLiteral("Numer rachunku %1 jest błędny. %2").arg(numer, pytanie),
                                      kTytulProgramu);
}

bool zapytaj_o_identyfikatory(const QStringList& bledy) {
  if (bledy.isEmpty()) return true;
  return messages().askYesNoDefaultNo(
      QStringLiteral("Błędny numer:\n%1\nZapisać mimo to?").arg(bledy.join(QLatin1Char('\n'))),
      kTytulProgramu);
}

QString opis_bledu(const QString& nazwa, const QString& numer, NumberError blad) {
  return QStringLiteral("%1 %2: %3").arg(nazwa, numer.trimmed(), powod_bledu(blad));
}

}  // namespace

bool drukowac_mimo_blednego_konta(const AccountParts& konto) {
  return zapytaj(konto, QStringLiteral("Drukować mimo to?"));
}

bool zapisac_mimo_blednego_konta(const AccountParts& konto) {
  return zapytaj(konto, QStringLiteral("Zapisać mimo to?"));
}

bool zapisac_mimo_blednych_identyfikatorow(const QString& nip, const QString& regon, const QString& pesel) {
  QStringList bledy;
  const struct {
    const char* nazwa;
    const QString& tekst;
    NumberError (*sprawdz)(QStringView);
  } pola[] = {{"NIP", nip, sprawdz_nip}, {"REGON", regon, sprawdz_regon}, {"PESEL", pesel, sprawdz_pesel}};
  for (const auto& p : pola) {
    const NumberError b = p.sprawdz(p.tekst);
    if (b != NumberError::None && b != NumberError::Empty) {
      bledy << opis_bledu(QLatin1String(p.nazwa), p.tekst, b);
    }
  }
  // With a wrong NIP, an empty REGON and a wrong PESEL the list holds two lines, and the user
  // answers one question for both.
  return zapytaj_o_identyfikatory(bledy);
}

bool zapisac_mimo_blednego_identyfikatora(const QString& nazwa, const QString& numer, NumberError blad) {
  if (blad == NumberError::None || blad == NumberError::Empty) return true;
  return zapytaj_o_identyfikatory({opis_bledu(nazwa, numer, blad)});
}
