#include "core/NbpRegister.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include "core/AccountCheck.h"
#include "core/CodePages.h"

namespace {

constexpr qint64 kNajwiekszyPlik = 64 * 1024 * 1024;

QString dekoduj(const QByteArray& tresc, bool* ok) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString tekst = utf8(tresc);
  if (!utf8.hasError()) {
    *ok = true;
    return tekst;
  }
  // The program's own table: Qt built without ICU knows no CP852. Every
  // byte of the page stands for a character, so only undefined ones fail.
  tekst = ::dekoduj(tresc, StronaKodowa::Cp852);
  *ok = !tekst.contains(QChar::ReplacementCharacter);
  return tekst;
}

bool numer_rozliczeniowy(QStringView pole, std::uint8_t* cyfry) {
  if (pole.size() != 8) return false;
  for (int i = 0; i < 8; ++i) {
    const char16_t c = pole[i].unicode();
    if (c < u'0' || c > u'9') return false;
    cyfry[i] = static_cast<std::uint8_t>(c - u'0');
  }
  return true;
}

bool ma_cyfre(QStringView pole) {
  for (const QChar c : pole) {
    if (c.isDigit()) return true;
  }
  return false;
}

QString skrocona_nazwa(QStringView nazwa) {
  QString n = nazwa.toString().simplified();
  n.replace(QStringLiteral("Spółka Akcyjna"), QStringLiteral("S.A."), Qt::CaseInsensitive);
  return n;
}

}  // namespace

std::optional<ListaBankow> czytaj_rejestr_nbp(const QByteArray& tresc, const QDate& dzien, QString* blad) {
  bool ok = false;
  const QString tekst = dekoduj(tresc, &ok);
  if (!ok) {
    *blad = QStringLiteral("Nieznane kodowanie znaków pliku.");
    return std::nullopt;
  }
  // How many units of each identifier carry each name.
  QHash<quint16, QHash<QString, int>> nazwy;
  int numer = 0;
  for (QStringView wiersz : QStringView(tekst).split(u'\n')) {
    ++numer;
    if (wiersz.endsWith(u'\r')) wiersz.chop(1);
    if (wiersz.trimmed().isEmpty()) continue;
    const QList<QStringView> pola = wiersz.split(u'\t');
    std::uint8_t cyfry[8];
    const bool naglowek = numer == 1 && (pola.size() < 5 || !ma_cyfre(pola[4]));
    if (naglowek) continue;
    if (pola.size() < 5 || !numer_rozliczeniowy(pola[4].trimmed(), cyfry) ||
        !numer_rozliczeniowy_poprawny(cyfry) || pola[1].trimmed().isEmpty()) {
      *blad = QStringLiteral("Wiersz %1 nie jest wierszem rejestru numerów rozliczeniowych.").arg(numer);
      return std::nullopt;
    }
    const auto id = static_cast<quint16>(cyfry[0] * 1000 + cyfry[1] * 100 + cyfry[2] * 10 + cyfry[3]);
    ++nazwy[id][skrocona_nazwa(pola[1])];
  }
  if (nazwy.isEmpty()) {
    *blad = QStringLiteral("Plik nie zawiera żadnego banku.");
    return std::nullopt;
  }
  ListaBankow lista;
  lista.data = dzien;
  for (auto it = nazwy.cbegin(); it != nazwy.cend(); ++it) {
    QString najczestsza;
    int ile = 0;
    for (auto n = it.value().cbegin(); n != it.value().cend(); ++n) {
      if (n.value() > ile || (n.value() == ile && n.key() < najczestsza)) {
        najczestsza = n.key();
        ile = n.value();
      }
    }
    lista.nazwy.insert(it.key(), najczestsza);
  }
  return lista;
}

int importuj_rejestr_nbp(const QString& plikRejestru, const QString& katalogProgramu, QString* blad) {
  QFile f(plikRejestru);
  if (!f.open(QIODevice::ReadOnly)) {
    *blad = QStringLiteral("Nie można odczytać pliku %1.").arg(QDir::toNativeSeparators(plikRejestru));
    return -1;
  }
  if (f.size() > kNajwiekszyPlik) {
    *blad = QStringLiteral("Plik jest za duży na rejestr numerów rozliczeniowych.");
    return -1;
  }
  std::optional<ListaBankow> lista = czytaj_rejestr_nbp(f.readAll(), QDate::currentDate(), blad);
  if (!lista) return -1;

  const QString cel = QDir(katalogProgramu).filePath(kPlikBankowNbp);
  QSaveFile zapis(cel);
  if (!zapis.open(QIODevice::WriteOnly) || zapis.write(zapisz_liste_bankow(*lista)) < 0 || !zapis.commit()) {
    *blad = QStringLiteral("Nie można zapisać pliku %1.").arg(QDir::toNativeSeparators(cel));
    return -1;
  }
  const int ile = static_cast<int>(lista->nazwy.size());
  ustaw_liste_bankow(std::move(*lista));
  return ile;
}
