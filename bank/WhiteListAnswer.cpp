#include "bank/WhiteListAnswer.h"

#include "domain/AccountCheck.h"
#include "domain/AccountRules.h"
#include "widgets/Messages.h"
#include "domain/Money.h"
#include "domain/TaxIdentifiers.h"
#include "formats/VatWhiteList.h"

namespace {

QString dzien_tekstem(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

WhiteListAnswer odpowiedz_bialej_listy(const VatWhiteList* lista, const QDate& dzis, const QString& nip,
                                       const QString& konto) {
  using S = WhiteListAnswer::Status;
  WhiteListAnswer o;
  if (!lista || sprawdz_nip(nip) != NumberError::None || sprawdz_konto(konto) != NumberError::None) return o;
  o.dzien = lista->data();
  if (lista->nieaktualna(dzis)) {
    o.stan = S::Outdated;
    o.tekst = QStringLiteral("lista z dnia %1 jest nieaktualna").arg(dzien_tekstem(o.dzien));
    return o;
  }
  const WhiteListResult w = lista->sprawdz(o.dzien, nip, konto);
  if (w == WhiteListResult::OtherDay) return {};
  o.stan = w == WhiteListResult::NotListed ? S::NotListed : S::Listed;
  o.tekst = (o.stan == S::Listed ? QStringLiteral("na białej liście z dnia %1")
                                 : QStringLiteral("nie ma na białej liście z dnia %1"))
                .arg(dzien_tekstem(o.dzien));
  return o;
}

bool drukowac_mimo_braku_na_bialej_liscie(const WhiteListAnswer& odpowiedz, const QString& kwota,
                                          const QString& konto) {
  if (odpowiedz.stan != WhiteListAnswer::Status::NotListed) return true;
  if (Money::parseOrZero(kwota) <= Money::fromUnits(std::int64_t{kProgBialejListyZl} * Money::kJednostka)) {
    return true;
  }
  return messages().askYesNoDefaultNo(
      QStringLiteral("Rachunku %1 nie ma na białej liście podatników VAT z dnia %2, a kwota przekracza "
                     "15 000 zł. Drukować mimo to?")
          .arg(grupuj_konto(konto).trimmed(), dzien_tekstem(odpowiedz.dzien)),
      kTytulProgramu);
}
