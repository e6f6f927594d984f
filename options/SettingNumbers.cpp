#include "options/SettingNumbers.h"

#include <QRegularExpression>

#include "storage/IniFile.h"

namespace liczby_ustawien {

bool poprawna(const QString& tekst, double od, double do_) {
  const QString t = tekst.trimmed();
  if (t == kBrakKlucza) return true;
  static const QRegularExpression liczba(QStringLiteral("^[+-]?\\d{1,6}(?:[,.]\\d{1,6})?$"));
  if (!liczba.match(t).hasMatch()) return false;
  QString kropka = t;
  kropka.replace(QLatin1Char(','), QLatin1Char('.'));
  const double v = kropka.toDouble();
  return v >= od && v <= do_;
}

QString do_zapisu(const QString& tekst) {
  QString t = tekst.trimmed();
  if (t == kBrakKlucza) return t;
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

}  // namespace liczby_ustawien
