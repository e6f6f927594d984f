#include "statement_import/DocumentMatcher.h"

#include <tuple>

#include "storage/Database.h"
#include "storage/SqlText.h"
#include "statement_import/StatementDetails.h"
#include "statement_import/TitleReferences.h"

namespace {

// Each table with the columns of: the number, date, amount, the recipient's
// account (three parts), the own account (three parts), the recipient, and
// the column of the own company.
struct TabelaDokumentow {
  const char* tabela;
  const char* kolumny;
  const char* firma;
};

constexpr TabelaDokumentow kTabele[] = {
    {"kartoteka", "nr_id, data, kwota, dost_lk, dost_bank, dost_konto, my_lk, my_bank, my_konto, dost_nazwa, "
     "COALESCE(tytulem, '') || COALESCE(tytulemcd, '')",
     "id_my"},
    {"kartotekazus",
     "nr_id, data, kwota, lkkontozus, NULL, rachkontozus, lkplatnik, bankplatnik, rachunekplatnik, "
     "'ZUS ' || COALESCE(celkontozus, ''), ''",
     "id_platnik"},
    {"kartotekaskarbowy",
     "nr_id, data, kwota, uslk, usbank, usrachunek, lkplatnik, bankplatnik, rachunekplatnik, nazwaus, ''",
     "id_platnik"},
};

}  // namespace

DocumentMatcher::DocumentMatcher(Database& db, qint32 id_my, const QString& rachunek, const QDate& od,
                                 const QDate& do_) {
  const DateRange zakres{od.addDays(-kDni), do_.addDays(kDni)};
  for (const TabelaDokumentow& t : kTabele) {
    const QString tabela = QLatin1String(t.tabela);
    db.forEachRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND zaplacono IS NULL AND ")
                          .arg(QLatin1String(t.kolumny), tabela, QLatin1String(t.firma)) +
                      zakres.warunek(QStringLiteral("data")) + QStringLiteral(" ORDER BY nr_id"),
                  QVariantList{id_my} + zakres.wartosci(), [&](const sqlengine::Row& r) {
                    const QString wlasny = numer_rachunku(r.text(6) + r.text(7) + r.text(8));
                    if (!wlasny.isEmpty() && wlasny != rachunek) return;
                    const auto kwota = Money::parse(r.text(2));
                    if (!kwota) return;
                    PayableDocument d;
                    d.tabela = tabela;
                    d.nr_id = static_cast<qint32>(r.number(0));
                    d.data = QDate::fromString(r.text(1), Qt::ISODate);
                    d.kwota = *kwota;
                    d.rachunek = numer_rachunku(r.text(3) + r.text(4) + r.text(5));
                    d.opis = r.text(9);
                    d.tytul = r.text(10);
                    po_kwocie_.emplace(d.kwota.units(), dokumenty_.size());
                    dokumenty_.push_back(std::move(d));
                  });
  }
  wziete_.assign(dokumenty_.size(), false);
}

std::optional<DocumentMatch> DocumentMatcher::dopasuj(const Money& kwota, const QDate& data,
                                                      const StatementDetails& s) {
  const QString& rachunek = s.rachunek;
  // 0: the account agrees, 1: the KSeF number, 2: an invoice number, 3: none.
  const auto dowod = [&](const PayableDocument& d) {
    if (!rachunek.isEmpty() && d.rachunek == rachunek) return 0;
    if (!s.ksef.isEmpty() && numer_ksef(d.tytul) == s.ksef) return 1;
    for (const QString& f : numery_faktur(d.tytul)) {
      for (const QString& g : s.faktury) {
        if (numer_faktury_zgodny(f, g)) return 2;
      }
    }
    return 3;
  };
  std::optional<std::size_t> najlepszy;
  std::tuple<int, qint64, qint32, QString> najlepsza_ocena;
  const auto [od, do_] = po_kwocie_.equal_range(kwota.units());
  for (auto it = od; it != do_; ++it) {
    const std::size_t i = it->second;
    const PayableDocument& d = dokumenty_[i];
    if (wziete_[i] || !d.data.isValid() || qAbs(d.data.daysTo(data)) > kDni) continue;
    if (!rachunek.isEmpty() && !d.rachunek.isEmpty() && d.rachunek != rachunek) continue;
    // Lower is better.
    auto ocena = std::tuple(dowod(d), qAbs(d.data.daysTo(data)), d.nr_id, d.tabela);
    if (!najlepszy || ocena < najlepsza_ocena) {
      najlepszy = i;
      najlepsza_ocena = std::move(ocena);
    }
  }
  if (!najlepszy) return std::nullopt;
  wziete_[*najlepszy] = true;
  return DocumentMatch{dokumenty_[*najlepszy], std::get<0>(najlepsza_ocena) <= 1};
}
