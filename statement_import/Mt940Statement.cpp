#include "statement_import/Mt940Statement.h"

QString znak_operacji_tekst(ZnakOperacji z) {
  switch (z) {
    case ZnakOperacji::Uznanie: return QStringLiteral("C");
    case ZnakOperacji::Obciazenie: return QStringLiteral("D");
    case ZnakOperacji::StornoUznania: return QStringLiteral("RC");
    case ZnakOperacji::StornoObciazenia: return QStringLiteral("RD");
  }
  return {};
}

Money OperacjaWyciagu::zmiana_salda() const { return wplyw() ? kwota : Money::fromUnits(-kwota.units()); }

QString WyciagBankowy::oznaczenie() const {
  if (!numer.isEmpty()) return QStringLiteral("nr %1").arg(numer);
  return QStringLiteral("z wiersza %1").arg(wiersz);
}
