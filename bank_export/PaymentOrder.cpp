#include "bank_export/PaymentOrder.h"

QString cyfry_rachunku(const QString& rachunek) {
  QString cyfry;
  for (const QChar c : rachunek) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) cyfry.append(c);
  }
  return cyfry;
}

QString numer_rozliczeniowy(const QString& rachunek) { return cyfry_rachunku(rachunek).mid(2, 8); }

QString kwota_z_groszy(std::int64_t grosze) {
  const bool ujemna = grosze < 0;
  const std::uint64_t bez =
      ujemna ? 0 - static_cast<std::uint64_t>(grosze) : static_cast<std::uint64_t>(grosze);
  return QStringLiteral("%1%2,%3")
      .arg(ujemna ? QStringLiteral("-") : QString())
      .arg(bez / 100)
      .arg(static_cast<int>(bez % 100), 2, 10, QLatin1Char('0'));
}
