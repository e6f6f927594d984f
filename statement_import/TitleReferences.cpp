/*
 * Finds the KSeF number and the invoice numbers in a payment title and compares invoice numbers
 * written in different ways. Both searches walk the matches of a pattern from left to right,
 * passing over those that fail a further check. Numbers found keep their slashes and dashes; only
 * the comparison drops them.
 */
#include "statement_import/TitleReferences.h"

#include <QDate>
#include <algorithm>
#include <QRegularExpression>

#include "domain/TaxIdentifiers.h"

namespace {

QString litery_i_cyfry(const QString& s) {
  QString w;
  w.reserve(s.size());
  for (const QChar c : s) {
    if (c.isLetterOrNumber()) w.append(c.toUpper());
  }
  return w;
}

}  // namespace

QString numer_ksef(const QString& tekst) {
  // The conditions at both ends refuse a number that is part of a longer run of letters or digits.
  static const QRegularExpression kKsef(
      QStringLiteral("(?<![0-9A-Za-z])(\\d{10})-(\\d{8})-([0-9A-Fa-f]{12})-([0-9A-Fa-f]{2})(?![0-9A-Za-z])"));
  if (!tekst.contains(QLatin1Char('-'))) return {};
  auto it = kKsef.globalMatch(tekst);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    if (sprawdz_nip(m.captured(1)) != NumberError::None) continue;
    if (!QDate::fromString(m.captured(2), QStringLiteral("yyyyMMdd")).isValid()) continue;
    return m.captured(0).toUpper();
  }
  return {};
}

QStringList numery_faktur(const QString& tekst) {
  static const QRegularExpression kFaktura(
      QStringLiteral("(?<![\\p{L}\\d])(?:FAKTURY|FAKTURA|FAKTURE|FAKTURĘ|FAKT\\.|F-RA|F-RĘ|F-RE|FV|FA|"
                     "RACHUNEK)(?:\\s*VAT[.:]?)?(?:\\s*NR\\.?|\\s*NUMER)?\\s*[:.]?\\s*"
                     "([\\p{L}\\d][\\p{L}\\d/\\-_.]*)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  QStringList wynik;
  auto it = kFaktura.globalMatch(tekst);
  while (it.hasNext()) {
    QString n = it.next().captured(1).toUpper();
    while (n.endsWith(QLatin1Char('.')) || n.endsWith(QLatin1Char(',')) || n.endsWith(QLatin1Char('-'))) n.chop(1);
    const bool cyfra = std::any_of(n.cbegin(), n.cend(), [](QChar c) { return c.isDigit(); });
    // "FV za maj" captures "ZA", which has no digit and is dropped; a number named twice is listed
    // once.
    if (cyfra && !wynik.contains(n)) wynik << n;
  }
  return wynik;
}

// Tries both orders, as either number may be the longer. "FV/12/2024" against "12/2024" leaves
// "FV", all letters, and agrees; "1/12/2024" leaves "1" and does not. Equal numbers leave nothing,
// which passes too.
bool numer_faktury_zgodny(const QString& a, const QString& b) {
  const QString x = litery_i_cyfry(a);
  const QString y = litery_i_cyfry(b);
  if (x.isEmpty() || y.isEmpty()) return false;
  // One may carry the invoice's letters before it ("FV12112024" and "12112024").
  const auto z_przedrostkiem = [](const QString& dluzszy, const QString& krotszy) {
    if (!dluzszy.endsWith(krotszy)) return false;
    const QStringView przed = QStringView(dluzszy).left(dluzszy.size() - krotszy.size());
    return std::all_of(przed.begin(), przed.end(), [](QChar c) { return c.isLetter(); });
  };
  return z_przedrostkiem(x, y) || z_przedrostkiem(y, x);
}
