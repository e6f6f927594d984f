/*
 * Copies the ticked movements and the payer's account into the shared collective state. The
 * printout reads them from there, so this has to run before printing starts.
 */
#include "collective/CollectiveOrderLines.h"

#include "collective/CollectiveState.h"
#include "domain/Money.h"

void wypelnij_dane_zbiorcze(const std::vector<Movement>& zaznaczone, const StatementAccount& platnik,
                            const QDate& do_, const QString& suma) {
  CollectiveHeader& n = stan_zbiorczego().zbiorczy_naglowek;
  n.liczba = static_cast<qint16>(zaznaczone.size());
  n.lk = platnik.lk;
  n.nr_banku = platnik.nr_banku;
  n.rachunek = platnik.rachunek;
  n.data = do_;
  n.suma = suma;

  std::vector<CollectiveItem>& pozycje = stan_zbiorczego().zbiorcze_pozycje;
  pozycje.assign(zaznaczone.size() + 1, CollectiveItem{});
  std::size_t i = 0;
  for (const Movement& o : zaznaczone) {
    if (o.kwota.isEmpty()) continue;
    const auto kwota = Money::parse(o.kwota);
    // Parsed amounts are written in one format; text that does not parse is kept as it stands.
    pozycje[i++] = {kwota ? kwota->toText() : o.kwota, o.kontrahent};
  }
}
