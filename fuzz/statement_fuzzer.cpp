// Any bytes as a bank statement file: the reader either refuses them with a
// message or gives pages that each have an account, both balances in one
// currency and movements of no negative amount; reading again in the code
// page it detected gives the same; the details split under every bank
// profile (sub-fields by the character read from them, or labelled text)
// give only valid accounts, NIPs and KSeF numbers; the profile choice, the
// balance check and the movement keys never fail.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "domain/TaxIdentifiers.h"
#include "statement_import/BankProfiles.h"
#include "statement_import/MovementKey.h"
#include "statement_import/Mt940Reader.h"
#include "statement_import/StatementChecks.h"
#include "statement_import/StatementDetails.h"
#include "statement_import/TitleReferences.h"

namespace {
void expect(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bajty(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const Mt940Reading o = czytaj_mt940(bajty);
  if (!o.ok()) {
    expect(o.wyciagi.empty());
    return 0;
  }
  const Mt940Reading znowu = czytaj_mt940(bajty, o.kodowanie);
  expect(znowu.ok() && znowu.wyciagi.size() == o.wyciagi.size());
  MovementKey klucze;
  for (const Mt940Statement& w : o.wyciagi) {
    expect(!w.rachunek.isEmpty() && w.otwarcia.jest && w.zamkniecia.jest);
    expect(w.zamkniecia.waluta == w.waluta());
    for (const StatementMovement& op : w.operacje) {
      expect(op.kwota.units() >= 0 && op.data_ksiegowania.isValid());
      expect(klucze.klucz(w.rachunek, op).size() == 64);
      for (const BankProfile& p : profile_bankow()) {
        const StatementDetails s = rozbij_szczegoly(op.szczegoly, p);
        expect(s.rachunek.isEmpty() || s.rachunek.size() == 26);
        expect(s.nip.isEmpty() || (s.nip.size() == 10 && sprawdz_nip(s.nip) == NumberError::None));
        expect(s.rachunek.isEmpty() || numer_rachunku(s.rachunek) == s.rachunek);
        expect(s.ksef.isEmpty() || (s.ksef.size() == 35 && numer_ksef(s.ksef) == s.ksef));
        expect(s.separator.isNull() == separator_podpol(op.szczegoly).isNull());
        for (const QString& f : s.faktury) expect(numer_faktury_zgodny(f, f));
      }
    }
  }
  expect(wybierz_profil(o.wyciagi).profil != nullptr);
  sprawdz_salda(o.wyciagi);
  return 0;
}
