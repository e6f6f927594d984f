/*
 * Holds the small rules by which payment data is checked, converted and looked up. Amounts and
 * digit strings are normalised here, while the identifier functions share the type codes N, R and
 * P and treat other codes as having no number to check. The functions keep no state between calls,
 * apart from the settings they read from the ini file.
 */
#include "zus_tax/PaymentRules.h"

#include <QRegularExpression>

#include "domain/Contractor.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "domain/Money.h"
#include "domain/TaxIdentifiers.h"
#include "domain/TextUtils.h"

int pozycja_kodu(const std::vector<ChoiceEntry>& lista, const QString& kod) {
  for (size_t i = 0; i < lista.size(); ++i) {
    if (lista[i].kod == kod) return static_cast<int>(i);
  }
  return -1;
}

QString wyluskaj_numeryczny_nip(const QString& tekst) {
  QString cyfry;
  for (const QChar c : tekst) {
    // Only ASCII 0 to 9 pass, so "526-10a" gives "52610" and a text without digits gives an empty
    // one.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) cyfry += c;
  }
  return cyfry;
}

std::optional<QString> kwota_platnosci(const QString& tekst) {
  static const QRegularExpression wzor(QStringLiteral("^[0-9]*(,[0-9]{1,2})?$"));
  const QString t = tekst.trimmed();
  // The pattern alone would accept an empty text and ",50", so both are refused separately; "12,"
  // fails because a comma needs digits after it.
  if (t.isEmpty() || t.startsWith(QLatin1Char(',')) || !wzor.match(t).hasMatch()) return std::nullopt;
  const std::optional<Money> m = Money::parse(t);
  if (!m) return std::nullopt;
  return m->toText();
}

std::optional<QString> identyfikator_platnika(const QString& kod, const Contractor& p) {
  if (kod == QLatin1String("N")) return p.nip;
  if (kod == QLatin1String("R")) return p.regon;
  if (kod == QLatin1String("P")) return p.pesel;
  return std::nullopt;
}

NumberError sprawdz_identyfikator(const QString& kod, QStringView identyfikator) {
  if (kod == QLatin1String("N")) return sprawdz_nip(identyfikator);
  if (kod == QLatin1String("R")) return sprawdz_regon(identyfikator);
  if (kod == QLatin1String("P")) return sprawdz_pesel(identyfikator);
  return NumberError::None;
}

QString nazwa_identyfikatora(const QString& kod) {
  if (kod == QLatin1String("N")) return QStringLiteral("NIP");
  if (kod == QLatin1String("R")) return QStringLiteral("REGON");
  if (kod == QLatin1String("P")) return QStringLiteral("PESEL");
  return {};
}

QString tekst_ini(const QString& sekcja, const QString& klucz) {
  const QString v = czytaj_ini(sekcja, klucz, sciezka_ini());
  // A missing key comes back as the marker kBrakKlucza, which must not reach a screen field.
  return v == kBrakKlucza ? QString() : v;
}

bool flaga_ini(const QString& sekcja, const QString& klucz) {
  return czytaj_ini(sekcja, klucz, sciezka_ini()).trimmed() == QLatin1String("1");
}
