#include "bank/TransferAmount.h"

#include <QRegularExpression>

#include "domain/Money.h"
#include "domain/TextUtils.h"

std::optional<QString> kwota_przelewu(const QString& tekst, QString* komunikat) {
  static const QRegularExpression kLiczba(QStringLiteral("^\\s*-?\\d+(,\\d*)?\\s*$"));
  const auto za_dluga = [](const QString& t) {
    return QStringLiteral("Kwota %1 nie mieści się w %2 kratkach pola kwoty formularza.")
        .arg(t)
        .arg(kKratekKwoty);
  };
  QString blad;
  std::optional<QString> wynik;
  const std::optional<Money> kwota = Money::parse(tekst);
  if (!kwota) {
    // Digits the sums cannot hold are too long an amount, never wrapped.
    blad = kLiczba.match(tekst).hasMatch() ? za_dluga(tekst.trimmed()) : kZlyFormatKwoty;
  } else if (*kwota < Money()) {
    blad = QStringLiteral("Kwota nie może być ujemna.");
  } else if (const QString t = kwota->toText(); t.size() > kKratekKwoty) {
    blad = za_dluga(t);
  } else {
    wynik = t;
  }
  if (komunikat) *komunikat = blad;
  return wynik;
}
