#include "zus_tax/TaxMicroAccount.h"

#include "zus_tax/PaymentRules.h"

namespace {

const QString kPoczatekMikrorachunku = QStringLiteral("10100071222");

bool same_cyfry(const QString& t, int ile) {
  if (t.size() != ile) return false;
  for (const QChar c : t) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

int cyfra(const QString& t, int i) { return t.at(i).unicode() - '0'; }

bool nip_poprawny(const QString& nip) {
  if (!same_cyfry(nip, 10)) return false;
  static const int wagi[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  int suma = 0;
  for (int i = 0; i < 9; ++i) suma += wagi[i] * cyfra(nip, i);
  const int kontrolna = suma % 11;
  return kontrolna != 10 && kontrolna == cyfra(nip, 9);
}

bool pesel_poprawny(const QString& pesel) {
  if (!same_cyfry(pesel, 11)) return false;
  static const int wagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  int suma = 0;
  for (int i = 0; i < 10; ++i) suma += wagi[i] * cyfra(pesel, i);
  return (10 - suma % 10) % 10 == cyfra(pesel, 10);
}

int reszta_97(const QString& cyfry) {
  int r = 0;
  for (const QChar c : cyfry) r = (r * 10 + (c.unicode() - '0')) % 97;
  return r;
}

}  // namespace

QString nrb_cyfry_kontrolne_lokalnie(const QString& cyfry24) {
  const int k = 98 - reszta_97(cyfry24 + QStringLiteral("252100"));
  return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

bool nrb_poprawny_lokalnie(const QString& cyfry26) {
  if (!same_cyfry(cyfry26, 26)) return false;
  return reszta_97(cyfry26.mid(2) + QStringLiteral("2521") + cyfry26.left(2)) == 1;
}

std::optional<QString> mikrorachunek_podatkowy(const QString& typ, const QString& identyfikator) {
  const QString id = wyluskaj_numeryczny_nip(identyfikator);
  QString bban;
  if (typ == QLatin1String("N") && nip_poprawny(id)) {
    bban = kPoczatekMikrorachunku + QLatin1Char('2') + id;
  } else if (typ == QLatin1String("P") && pesel_poprawny(id)) {
    bban = kPoczatekMikrorachunku + QLatin1Char('1') + id;
  } else {
    return std::nullopt;
  }
  bban = bban.leftJustified(24, QLatin1Char('0'));
  return nrb_cyfry_kontrolne_lokalnie(bban) + bban;
}

QString konto_do_pokazania(const QString& cyfry26) {
  QString w = cyfry26.left(2);
  for (int i = 2; i < cyfry26.size(); i += 4) w += QLatin1Char(' ') + cyfry26.mid(i, 4);
  return w;
}
