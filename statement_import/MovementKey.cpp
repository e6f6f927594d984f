#include "statement_import/MovementKey.h"

#include <QCryptographicHash>

#include "domain/DateText.h"
#include "statement_import/Mt940Statement.h"

namespace {

// The details as the key compares them: ASCII letters and digits only, in
// capitals. Blanks and line breaks vary between a bank's exports, and the
// Polish letters with the code page the file was read in.
void dopisz_znaki_klucza(QString& out, const QString& tekst) {
  const qsizetype poczatek = out.size();
  out.resize(poczatek + tekst.size());
  QChar* w = out.data() + poczatek;
  for (const QChar c : tekst) {
    const char16_t u = c.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z')) *w++ = c;
    if (u >= 'a' && u <= 'z') *w++ = QChar(u - 'a' + 'A');
  }
  out.truncate(w - out.constData());
}

}  // namespace

QString MovementKey::klucz(const QString& rachunek, const StatementMovement& o) {
  constexpr QChar kOddziel(u'\x1f');
  QString opis;
  opis.reserve(256);
  opis.append(rachunek).append(kOddziel);
  opis.append(data_iso(o.data_ksiegowania)).append(kOddziel);
  opis.append(QString::number(o.zmiana_salda().units())).append(kOddziel);
  opis.append(o.referencja_banku).append(kOddziel);
  opis.append(o.referencja_klienta).append(kOddziel);
  for (const QString& wiersz : o.szczegoly) dopisz_znaki_klucza(opis, wiersz);
  opis.append(kOddziel);
  dopisz_znaki_klucza(opis, o.uzupelnienie);
  QByteArray bajty = opis.toUtf8();
  const int ktora = wystapienia_[bajty]++;
  bajty.append('\x1f').append(QByteArray::number(ktora));
  return QString::fromLatin1(QCryptographicHash::hash(bajty, QCryptographicHash::Sha256).toHex());
}
