#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

#include "core/DocumentState.h"
#include "core/SqlText.h"

// The rows that the register and the cyclic documents window list, read
// from the document tables of a kind (0 bank transfers, 1 ZUS payments,
// 2 tax payments) or from their cyclic tables.
struct WierszDokumentu {
  // The date as stored (ISO), the amount text.
  QString data;
  QString kwota;
  // Bank transfer: recipient and title; ZUS payment: the fund's name; tax
  // payment: the identification of the liability.
  QString kolumna3;
  QString kolumna4;
  qint32 nr_id = 0;
};

// The documents of the kind in the state (approved or working copy)
// dated within the range, in table order. Throws AppError.
std::vector<WierszDokumentu> dokumenty_rejestru(int rodzaj, const ZakresDat& zakres, StanDokumentu bufor);

// The templates of the kind that the own company issues (id_my of bank
// templates, id_platnik of ZUS and tax templates), in table order. Throws
// AppError.
std::vector<WierszDokumentu> szablony_firmy(int rodzaj, qint32 id_firmy);
