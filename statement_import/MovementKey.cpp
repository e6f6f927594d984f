#include "statement_import/MovementKey.h"

#include <QCryptographicHash>
#include <QStringList>

#include "statement_import/Mt940Statement.h"

namespace {

// The details as the key compares them: ASCII letters and digits only, in
// capitals. Blanks and line breaks vary between a bank's exports, and the
// Polish letters with the code page the file was read in.
QString znaki_klucza(const QString& tekst) {
  QString out;
  out.reserve(tekst.size());
  for (const QChar c : tekst) {
    const char16_t u = c.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z')) out.append(c);
    if (u >= 'a' && u <= 'z') out.append(QChar(u - 'a' + 'A'));
  }
  return out;
}

}  // namespace

QString KluczeOperacji::klucz(const QString& rachunek, const OperacjaWyciagu& o) {
  const QString opis = QStringList{rachunek,
                                   o.data_ksiegowania.toString(Qt::ISODate),
                                   QString::number(o.zmiana_salda().units()),
                                   o.referencja_banku,
                                   o.referencja_klienta,
                                   znaki_klucza(o.szczegoly.join(QString())),
                                   znaki_klucza(o.uzupelnienie)}
                           .join(QLatin1Char('\x1f'));
  const int ktora = wystapienia_[opis]++;
  return QString::fromLatin1(
      QCryptographicHash::hash((opis + QLatin1Char('\x1f') + QString::number(ktora)).toUtf8(),
                               QCryptographicHash::Sha256)
          .toHex());
}
