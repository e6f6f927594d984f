#include "statement_import/MovementKey.h"

#include <QCryptographicHash>
#include <QStringList>

#include "statement_import/Mt940Statement.h"

QString KluczeOperacji::klucz(const QString& rachunek, const OperacjaWyciagu& o) {
  const QString opis = QStringList{rachunek,
                                   o.data_ksiegowania.toString(Qt::ISODate),
                                   QString::number(o.zmiana_salda().units()),
                                   o.referencja_banku,
                                   o.referencja_klienta,
                                   o.szczegoly.join(QString()).simplified(),
                                   o.uzupelnienie.simplified()}
                           .join(QLatin1Char('\x1f'));
  const int ktora = wystapienia_[opis]++;
  return QString::fromLatin1(
      QCryptographicHash::hash((opis + QLatin1Char('\x1f') + QString::number(ktora)).toUtf8(),
                               QCryptographicHash::Sha256)
          .toHex());
}
