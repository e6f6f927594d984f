#include "contractors/ContractorUses.h"

#include <QSqlQuery>
#include <QStringList>

#include "contractors/ContractorState.h"
#include "storage/Database.h"

namespace uzycia_kontrahenta {

namespace {

struct Kolumna {
  const char* tabela;
  const char* kolumna;
  const char* opis;
};

// Contractors are the recipients and payers of bank documents and the tax
// offices of tax payments.
constexpr Kolumna kKontrahenci[] = {
    {"kartoteka", "id_kontrah", "przelewy i wpłaty bankowe"},
    {"kartotekaskarbowy", "id_us", "wpłaty podatków (urząd skarbowy)"},
    {"kartotekacykl", "id_kontrah", "wzorce cykliczne przelewów"},
    {"kartotekaskarbowycykl", "id_us", "wzorce cykliczne wpłat podatków"},
    {"kartotekawplywy", "id_kontrah", "wpływy na konto"},
};

// Own companies issue every kind of document.
constexpr Kolumna kNaszeFirmy[] = {
    {"kartoteka", "id_my", "przelewy i wpłaty bankowe"},
    {"kartotekazus", "id_platnik", "wpłaty do ZUS"},
    {"kartotekaskarbowy", "id_platnik", "wpłaty podatków"},
    {"kartotekacykl", "id_my", "wzorce cykliczne przelewów"},
    {"kartotekazuscykl", "id_platnik", "wzorce cykliczne wpłat do ZUS"},
    {"kartotekaskarbowycykl", "id_platnik", "wzorce cykliczne wpłat podatków"},
    {"kartotekawplywy", "id_my", "wpływy na konto"},
};

}  // namespace

std::vector<Uzycie> policz(Database& db, ContractorRecord::Tabela t, qint32 id1) {
  std::vector<Uzycie> wynik;
  const QStringList tabele = db.tables();
  const auto liczy = [&](const Kolumna& k) {
    if (!tabele.contains(QLatin1String(k.tabela))) return;
    QSqlQuery q = db.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                              .arg(QLatin1String(k.tabela), QLatin1String(k.kolumna)),
                          {id1});
    const int ile = q.next() ? q.value(0).toInt() : 0;
    if (ile > 0) wynik.push_back({QString::fromUtf8(k.opis), ile});
  };
  if (t == ContractorRecord::kMy) {
    for (const Kolumna& k : kNaszeFirmy) liczy(k);
  } else {
    for (const Kolumna& k : kKontrahenci) liczy(k);
  }
  const auto& filtr = stan_kontrahentow().w_filtrze_raportu;
  if (filtr && filtr(t, id1)) wynik.push_back({QStringLiteral("filtr otwartego okna „Raporty”"), 1});
  return wynik;
}

QString odmowa(ContractorRecord::Tabela t, const std::vector<Uzycie>& uzycia) {
  if (uzycia.empty()) return {};
  QString tekst = t == ContractorRecord::kMy
                      ? QStringLiteral("Tej firmy nie można usunąć, bo jest używana:")
                      : QStringLiteral("Tego kontrahenta nie można usunąć, bo jest używany:");
  for (const Uzycie& u : uzycia) tekst += QStringLiteral("\n- %1: %2").arg(u.opis).arg(u.ile);
  return tekst;
}

}  // namespace uzycia_kontrahenta
