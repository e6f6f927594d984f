#include "register/AccountMark.h"

#include <algorithm>

#include "domain/AccountCheck.h"

bool rachunek_bledny(const QString& lk, const QString& bank, const QString& rachunek) {
  const auto cyfry = std::count_if(rachunek.cbegin(), rachunek.cend(), [](QChar c) { return c.isDigit(); });
  const QString konto = cyfry == 26 ? rachunek : lk + bank + rachunek;
  const NumberError wynik = sprawdz_konto(QStringView(konto));
  return wynik != NumberError::None && wynik != NumberError::Empty;
}
