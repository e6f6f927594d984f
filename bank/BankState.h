#pragma once

#include "bank/DocumentBuffer.h"
#include "storage/SubsystemState.h"

struct StanBanku {
  // The bank document an entry screen is about to store.
  DaneDokumentu bufor_dokumentu;
};

inline StanBanku& stan_banku() { return stan_podsystemu<StanBanku>(); }

// The row chosen with "Użyj" in the contractor list names the bank
// document's own company (mode 2) or, when it already names one, its
// contractor (modes 1, 11, 14 and 20).
inline void wybor_do_dokumentu(int tryb, qint32 id) {
  DaneDokumentu& dokument = stan_banku().bufor_dokumentu;
  if (tryb == 2) dokument.id_my = id;
  if ((tryb == 1 || tryb == 11 || tryb == 14 || tryb == 20) && dokument.id_kontrah != 0) dokument.id_kontrah = id;
}
