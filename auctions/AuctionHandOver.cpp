#include "auctions/AuctionHandOver.h"

#include <QVariant>
#include <optional>

#include "auctions/AuctionRecord.h"

namespace {

// The column's text; no value when it is NULL.
std::optional<QString> wartosc(const QSqlRecord& wiersz, const char* kolumna) {
  const QString k = QString::fromLatin1(kolumna);
  if (wiersz.isNull(k)) return std::nullopt;
  return wiersz.value(k).toString();
}

void jesli_jest(const QSqlRecord& wiersz, const char* kolumna, QString& cel) {
  if (const auto v = wartosc(wiersz, kolumna)) cel = *v;
}

}  // namespace

void przekaz_aukcje(const QSqlRecord& wiersz, ChosenAuction& cel) {
  jesli_jest(wiersz, "aukcje_nick", cel.aukcje_nick);
  jesli_jest(wiersz, "aukcje_nr", cel.aukcje_nr);
  jesli_jest(wiersz, "aukcje_kth_nazwa", cel.aukcje_kth_nazwa);
  jesli_jest(wiersz, "aukcje_kth_nazwa1", cel.aukcje_kth_nazwa1);
  jesli_jest(wiersz, "aukcje_kth_konto_lk", cel.aukcje_kth_konto_lk);
  jesli_jest(wiersz, "aukcje_kth_konto_bank", cel.aukcje_kth_konto_bank);
  jesli_jest(wiersz, "aukcje_kth_konto_konto", cel.aukcje_kth_konto_konto);
  if (!wiersz.isNull(QStringLiteral("aukcje_kwota"))) {
    cel.aukcje_kwota = AuctionRecord::kwota_kolumny(wiersz.value(QStringLiteral("aukcje_kwota"))).toText();
  }

  QString adres = wartosc(wiersz, "aukcje_kth_kodp").value_or(QString());
  for (const char* kolumna : {"aukcje_kth_miejscowosc", "aukcje_kth_adres"}) {
    if (const auto v = wartosc(wiersz, kolumna)) adres += QLatin1Char(' ') + *v;
  }
  cel.adres = adres;
}

AuctionHandOver przelew_z_aukcji(const ChosenAuction& a) {
  return {QStringLiteral("Aukcja nr:") + a.aukcje_nr,
          a.aukcje_kth_nazwa1 + QLatin1Char(' ') + a.aukcje_kth_nazwa,
          a.adres,
          a.aukcje_kth_konto_lk,
          a.aukcje_kth_konto_bank,
          a.aukcje_kth_konto_konto,
          a.aukcje_kwota};
}
