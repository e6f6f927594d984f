#include "archiver/ArchivedSettings.h"

#include <QFile>
#include <QMap>
#include <QStringConverter>
#include <QStringList>

#include "domain/AppError.h"
#include "storage/DatabaseServerSettings.h"

namespace {

// A settings file taken apart into lines, as the profile functions read it:
// UTF-8, or Windows-1250 when it is no valid UTF-8.
struct Linie {
  QStringList linie;
  bool cp1250 = false;
  QString koniec = QStringLiteral("\n");
};

Linie rozloz(const QByteArray& bajty) {
  Linie l;
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString tekst = utf8.decode(bajty);
  if (utf8.hasError()) {
    tekst = QStringDecoder("windows-1250").decode(bajty);
    l.cp1250 = true;
  }
  if (tekst.contains(QStringLiteral("\r\n"))) l.koniec = QStringLiteral("\r\n");
  l.linie = tekst.split(QLatin1Char('\n'));
  for (QString& w : l.linie) {
    if (w.endsWith(QLatin1Char('\r'))) w.chop(1);
  }
  return l;
}

bool sekcja(const QString& linia, QString* nazwa = nullptr) {
  const QString t = linia.trimmed();
  const qsizetype koniec = t.indexOf(QLatin1Char(']'));
  if (!t.startsWith(QLatin1Char('[')) || koniec < 0) return false;
  if (nazwa) *nazwa = t.mid(1, koniec - 1).trimmed();
  return true;
}

bool sekcja_serwera(const QString& linia) {
  QString nazwa;
  return sekcja(linia, &nazwa) && nazwa.compare(kSekcjaSerweraBazy, Qt::CaseInsensitive) == 0;
}

// The lines of every [serwer_bazy] section, headers included.
QStringList linie_serwera(const QStringList& linie) {
  QStringList out;
  bool w = false;
  for (const QString& l : linie) {
    if (sekcja(l)) w = sekcja_serwera(l);
    if (w) out << l;
  }
  return out;
}

// The entries of the server's section that name a server, keys as the
// profile functions compare them; none for a database in a file.
QMap<QString, QString> wpisy_serwera(const QStringList& linie) {
  QMap<QString, QString> out;
  for (const QString& l : linie_serwera(linie)) {
    const qsizetype rowna = l.indexOf(QLatin1Char('='));
    if (rowna < 0 || l.trimmed().startsWith(QLatin1Char(';'))) continue;
    const QString klucz = l.left(rowna).trimmed().toLower();
    const QString wartosc = l.mid(rowna + 1).trimmed();
    if (!out.contains(klucz) && !wartosc.isEmpty()) out.insert(klucz, wartosc);
  }
  if (out.value(QStringLiteral("rodzaj")).compare(QStringLiteral("postgresql"), Qt::CaseInsensitive) != 0)
    return {};
  return out;
}

QStringList linie_pliku(const QString& ini) {
  QFile f(ini);
  if (!f.exists()) return {};
  if (!f.open(QIODevice::ReadOnly)) {
    throw AppError(-1, QStringLiteral("Nie można odczytać ustawień %1: %2").arg(ini, f.errorString()));
  }
  return rozloz(f.readAll()).linie;
}

QString opis(const QMap<QString, QString>& wpisy) {
  if (wpisy.isEmpty()) return QStringLiteral("brak serwera (baza danych w pliku)");
  QStringList out;
  for (auto it = wpisy.constBegin(); it != wpisy.constEnd(); ++it)
    out << it.key() + QLatin1Char('=') + it.value();
  return out.join(QStringLiteral(", "));
}

}  // namespace

void check_settings_text(const QByteArray& bytes) {
  if (bytes.contains('\0')) {
    throw AppError(
        -1, QStringLiteral("Plik ustawień z archiwum nie jest plikiem tekstowym ustawień (zawiera bajty "
                           "binarne)"));
  }
  const QStringList linie = rozloz(bytes).linie;
  for (qsizetype i = 0; i < linie.size(); ++i) {
    const QString t = linie[i].trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')) || sekcja(t))
      continue;
    const qsizetype rowna = t.indexOf(QLatin1Char('='));
    if (rowna > 0) continue;
    throw AppError(
        -1, QStringLiteral("Plik ustawień z archiwum nie jest plikiem ustawień: wiersz %1 nie jest ani "
                           "sekcją [nazwa], ani wpisem klucz=wartość")
                .arg(i + 1));
  }
}

std::optional<QString> other_server(const QByteArray& archived, const QString& current_ini) {
  const QMap<QString, QString> zArchiwum = wpisy_serwera(rozloz(archived).linie);
  if (zArchiwum == wpisy_serwera(linie_pliku(current_ini))) return std::nullopt;
  return opis(zArchiwum);
}

QByteArray settings_to_restore(const QByteArray& archived, const QString& current_ini, bool take_server) {
  if (take_server) return archived;
  const Linie a = rozloz(archived);
  const QStringList obecna = linie_serwera(linie_pliku(current_ini));
  if (linie_serwera(a.linie) == obecna) return archived;
  QStringList out;
  bool w = false;
  bool wstawiona = false;
  for (const QString& l : a.linie) {
    if (sekcja(l)) w = sekcja_serwera(l);
    if (!w) {
      out << l;
    } else if (!wstawiona) {
      out << obecna;
      wstawiona = true;
    }
  }
  if (!wstawiona && !obecna.isEmpty()) {
    // Before the trailing newline's empty piece.
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    out << obecna << QString();
  }
  const QString tekst = out.join(a.koniec);
  return a.cp1250 ? QByteArray(QStringEncoder("windows-1250").encode(tekst)) : tekst.toUtf8();
}
