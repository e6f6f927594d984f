#include "options/ArrowStep.h"

#include <QRegularExpression>

namespace {

// More digits than this do not fit the exact computation.
constexpr qsizetype kMaksCyfr = 17;

qint64 potega10(qsizetype n) {
  qint64 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

QString krok_strzalki(const QString& tekst, bool wGore) {
  static const QRegularExpression liczba(QStringLiteral("^([+-]?)(\\d*)(?:[,.](\\d*))?$"));
  const QRegularExpressionMatch m = liczba.match(tekst.trimmed());
  if (!m.hasMatch()) return tekst;
  const QString calosci = m.captured(2);
  const QString ulamek = m.captured(3);
  if (calosci.isEmpty() && ulamek.isEmpty()) return tekst;
  if (calosci.size() + qMax<qsizetype>(ulamek.size(), 1) > kMaksCyfr) return tekst;

  // The value in units of the last decimal place shown (at least tenths).
  const qsizetype miejsca = qMax<qsizetype>(ulamek.size(), 1);
  const qint64 jednostka = potega10(miejsca);
  qint64 wartosc =
      calosci.toLongLong() * jednostka + ulamek.leftJustified(miejsca, QLatin1Char('0')).toLongLong();
  if (m.captured(1) == QLatin1String("-")) wartosc = -wartosc;
  wartosc += (wGore ? 1 : -1) * (jednostka / 10);

  const qint64 bezZnaku = wartosc < 0 ? -wartosc : wartosc;
  QString wynik = QString::number(bezZnaku / jednostka);
  QString reszta = QString::number(bezZnaku % jednostka).rightJustified(miejsca, QLatin1Char('0'));
  while (reszta.endsWith(QLatin1Char('0'))) reszta.chop(1);
  if (!reszta.isEmpty()) wynik += QLatin1Char(',') + reszta;
  if (wartosc < 0) wynik.prepend(QLatin1Char('-'));
  return wynik;
}
