#pragma once

#include "bank_export/PaymentOrder.h"

// Orders of every kind with accounts whose check digits are right.
namespace probki {

inline const QString kRachunekFirmy = QStringLiteral("60 1020 1026 0000 0422 7020 1111");
inline const QString kRachunekHurtowni = QStringLiteral("46114020040000350200000001");
inline const QString kRachunekZus = QStringLiteral("83101010230000261395100000");
inline const QString kRachunekUrzedu = QStringLiteral("75105000861000009012345678");
inline const QString kRachunekNrs = QStringLiteral("21124000010000000000000001");

PaymentOrder przelew();
PaymentOrder zus_nrs();
PaymentOrder zus_fundusze();
PaymentOrder podatek();
PaymentOrder podzielona_platnosc();

}  // namespace probki
