/*
 * Builds the text of a tax period and, separately, judges the three typed parts it is made of.
 * okres_platnosci checks nothing and drops a number given with R, so blad_okresu has to be asked
 * as well if wrong input is to be reported. Both trim the parts, raise the type to capitals and
 * pad the number in the same way, so the text judged is the text written.
 */
#include "domain/TaxPeriod.h"

#include <QDate>

namespace {

// An empty text passes, so a caller that needs digits has to test the length as well.
bool same_cyfry(const QString& t) {
  for (const QChar c : t) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

// The number with a leading zero when it has one digit.
QString numer_okresu(const QString& numer) {
  const QString n = numer.trimmed();
  // Only a lone digit is padded: "5" becomes "05", but "205" stays as it is and fails as a decade.
  return n.size() == 1 ? QLatin1Char('0') + n : n;
}

// Whether the two-digit number lies between od and do_.
bool w_zakresie(QStringView n, int od, int do_) {
  const int v = n.toInt();
  return n.size() == 2 && v >= od && v <= do_;
}

}  // namespace

QString okres_platnosci(const QString& rok, const QString& typ, const QString& numer) {
  const QString t = typ.trimmed().toUpper();
  if (t.isEmpty()) return QStringLiteral("0");
  return rok.trimmed() + t + (t == QLatin1String("R") ? QString() : numer_okresu(numer));
}

QString blad_okresu(const QString& rok, const QString& typ, const QString& numer) {
  const QString r = rok.trimmed();
  const QString t = typ.trimmed().toUpper();
  const QString n = numer_okresu(numer);
  if (t.isEmpty()) {
    if (r.isEmpty() && n.isEmpty()) return {};
    return QStringLiteral("Okres: wybierz typ okresu (R, P, K, M, D albo J).");
  }
  if (r.size() != 2 || !same_cyfry(r)) return QStringLiteral("Okres: rok to dwie ostatnie cyfry roku, np. 26.");
  if (!same_cyfry(n)) return QStringLiteral("Okres: numer okresu to same cyfry.");
  const QStringView v(n);
  if (t == QLatin1String("R")) {
    return n.isEmpty() ? QString() : QStringLiteral("Okres: za rok (R) nie podaje się numeru okresu.");
  }
  if (t == QLatin1String("P")) {
    return w_zakresie(v, 1, 2) ? QString() : QStringLiteral("Okres: półrocze (P) to 01 albo 02.");
  }
  if (t == QLatin1String("K")) {
    return w_zakresie(v, 1, 4) ? QString() : QStringLiteral("Okres: kwartał (K) to 01–04.");
  }
  if (t == QLatin1String("M")) {
    return w_zakresie(v, 1, 12) ? QString() : QStringLiteral("Okres: miesiąc (M) to 01–12.");
  }
  if (t == QLatin1String("D")) {
    return n.size() == 4 && w_zakresie(v.left(2), 1, 3) && w_zakresie(v.mid(2), 1, 12)
               ? QString()
               : QStringLiteral("Okres: dekada (D) to numer dekady 01–03 i miesiąc 01–12, np. 0205.");
  }
  if (t == QLatin1String("J")) {
    // QDate knows the lengths of the months and the leap years: 2902 is accepted with the year 24
    // and refused with 26.
    const bool ok = n.size() == 4 && QDate::isValid(2000 + r.toInt(), v.mid(2).toInt(), v.left(2).toInt());
    return ok ? QString() : QStringLiteral("Okres: dzień (J) to dzień i miesiąc, np. 0504 dla 5 kwietnia.");
  }
  return QStringLiteral("Okres: nieznany typ okresu „%1” (R, P, K, M, D albo J).").arg(t);
}
