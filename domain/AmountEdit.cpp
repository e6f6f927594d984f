#include "domain/AmountEdit.h"

#include "domain/Money.h"
#include "domain/TextUtils.h"

QString kwota_po_edycji(const QString& tekst, QString* komunikat) {
  QString blad;
  if (!sprawdz_kwote(tekst, blad)) {
    if (komunikat) *komunikat = blad;
    return QStringLiteral("0,00");
  }
  return Money::parse(tekst)->toText();
}
