#include "contractors/ContractorUses.h"

#include <QSqlQuery>
#include <QStringList>

#include "contractors/ContractorState.h"
#include "storage/Database.h"

namespace uzycia_kontrahenta {

namespace {

struct Column {
  const char* tabela;
  const char* kolumna;
  const char* opis;
};

// Contractors are the recipients and payers of bank documents and the tax
// offices of tax payments.
constexpr Column kKontrahenci[] = {
    {"kartoteka", "id_kontrah", "przelewy i wpłaty bankowe"},
    {"kartotekaskarbowy", "id_us", "wpłaty podatków (urząd skarbowy)"},
    {"kartotekacykl", "id_kontrah", "wzorce cykliczne przelewów"},
    {"kartotekaskarbowycykl", "id_us", "wzorce cykliczne wpłat podatków"},
    {"kartotekawplywy", "id_kontrah", "wpływy na konto"},
};

// Own companies issue every kind of document.
constexpr Column kNaszeFirmy[] = {
    {"kartoteka", "id_my", "przelewy i wpłaty bankowe"},
    {"kartotekazus", "id_platnik", "wpłaty do ZUS"},
    {"kartotekaskarbowy", "id_platnik", "wpłaty podatków"},
    {"kartotekacykl", "id_my", "wzorce cykliczne przelewów"},
    {"kartotekazuscykl", "id_platnik", "wzorce cykliczne wpłat do ZUS"},
    {"kartotekaskarbowycykl", "id_platnik", "wzorce cykliczne wpłat podatków"},
    {"kartotekawplywy", "id_my", "wpływy na konto"},
};

}  // namespace

std::vector<ContractorUse> policz(Database& db, ContractorRecord::Table t, qint32 id1) {
  std::vector<ContractorUse> wynik;
  const QStringList tabele = db.tables();
  const auto liczy = [&](const Column& k) {
    if (!tabele.contains(QLatin1String(k.tabela))) return;
    QSqlQuery q = db.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                              .arg(QLatin1String(k.tabela), QLatin1String(k.kolumna)),
                          {id1});
    const int ile = q.next() ? q.value(0).toInt() : 0;
    if (ile > 0) wynik.push_back({QString::fromUtf8(k.opis), ile});
  };
  if (t == ContractorRecord::kMy) {
    for (const Column& k : kNaszeFirmy) liczy(k);
  } else {
    for (const Column& k : kKontrahenci) liczy(k);
  }
  const auto& filtr = stan_kontrahentow().w_filtrze_raportu;
  if (filtr && filtr(t, id1)) wynik.push_back({QStringLiteral("filtr otwartego okna „Raporty”"), 1});
  return wynik;
}

QString odmowa(ContractorRecord::Table t, const std::vector<ContractorUse>& uzycia) {
  if (uzycia.empty()) return {};
  QString tekst = t == ContractorRecord::kMy
                      ? QStringLiteral("Tej firmy nie można usunąć, bo jest używana:")
                      : QStringLiteral("Tego kontrahenta nie można usunąć, bo jest używany:");
  for (const ContractorUse& u : uzycia) tekst += QStringLiteral("\n- %1: %2").arg(u.opis).arg(u.ile);
  return tekst;
}

}  // namespace uzycia_kontrahenta
