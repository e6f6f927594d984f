#include "widgets/WrongNumberQuestion.h"

#include <QStringList>

#include "domain/AccountCheck.h"
#include "widgets/Messages.h"
#include "domain/TaxIdentifiers.h"

namespace {

bool zapytaj(const CzesciKonta& konto, const QString& pytanie) {
  const BladNumeru blad = sprawdz_konto(konto);
  if (blad != BladNumeru::BledneCyfryKontrolne && blad != BladNumeru::BlednyNumerRozliczeniowy) return true;
  const QString numer =
      grupuj_konto(konto.lk.trimmed() + konto.bank.trimmed() + konto.rachunek.trimmed()).trimmed();
  return messages().askYesNoDefaultNo(QStringLiteral("Numer rachunku %1 jest błędny. %2").arg(numer, pytanie),
                                      kTytulProgramu);
}

bool zapytaj_o_identyfikatory(const QStringList& bledy) {
  if (bledy.isEmpty()) return true;
  return messages().askYesNoDefaultNo(
      QStringLiteral("Błędny numer:\n%1\nZapisać mimo to?").arg(bledy.join(QLatin1Char('\n'))),
      kTytulProgramu);
}

QString opis_bledu(const QString& nazwa, const QString& numer, BladNumeru blad) {
  return QStringLiteral("%1 %2: %3").arg(nazwa, numer.trimmed(), powod_bledu(blad));
}

}  // namespace

bool drukowac_mimo_blednego_konta(const CzesciKonta& konto) {
  return zapytaj(konto, QStringLiteral("Drukować mimo to?"));
}

bool zapisac_mimo_blednego_konta(const CzesciKonta& konto) {
  return zapytaj(konto, QStringLiteral("Zapisać mimo to?"));
}

bool zapisac_mimo_blednych_identyfikatorow(const QString& nip, const QString& regon, const QString& pesel) {
  QStringList bledy;
  const struct {
    const char* nazwa;
    const QString& tekst;
    BladNumeru (*sprawdz)(QStringView);
  } pola[] = {{"NIP", nip, sprawdz_nip}, {"REGON", regon, sprawdz_regon}, {"PESEL", pesel, sprawdz_pesel}};
  for (const auto& p : pola) {
    const BladNumeru b = p.sprawdz(p.tekst);
    if (b != BladNumeru::Brak && b != BladNumeru::Pusty) {
      bledy << opis_bledu(QLatin1String(p.nazwa), p.tekst, b);
    }
  }
  return zapytaj_o_identyfikatory(bledy);
}

bool zapisac_mimo_blednego_identyfikatora(const QString& nazwa, const QString& numer, BladNumeru blad) {
  if (blad == BladNumeru::Brak || blad == BladNumeru::Pusty) return true;
  return zapytaj_o_identyfikatory({opis_bledu(nazwa, numer, blad)});
}
