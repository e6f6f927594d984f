#include "tests/bank/DefaultCompany.h"

#include "contractors/ContractorRecord.h"
#include "storage/AppState.h"

qint32 dodaj_domyslna_firme(const std::function<void(ContractorRecord&)>& dane) {
  const int tryb = stan().tryb_kartoteki;
  stan().tryb_kartoteki = 2;
  ContractorRecord k;
  k.set_skrot(QStringLiteral("NASZA"));
  k.set_nazwa(QStringLiteral("Nasza Firma"));
  dane(k);
  const qint32 id = k.Zapisz_nowego_kontrahenta().id1;
  k.ustaw_domyslna_firme(id);
  k.ustaw_domyslne_konto(id, ContractorRecord::kMy, 0);
  stan().tryb_kartoteki = tryb;
  return id;
}
