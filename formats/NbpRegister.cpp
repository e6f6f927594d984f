#include "formats/NbpRegister.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include "domain/AccountCheck.h"
#include "domain/CodePages.h"

namespace {

constexpr qint64 kNajwiekszyPlik = 64 * 1024 * 1024;
// A line of the register is a few hundred characters; ten times that is
// no line of it.
constexpr qint64 kNajdluzszyWiersz = 4096;
// The field of a unit's BIC (the twentieth of the line's thirty-two).
constexpr int kPoleBic = 19;

// The lines of the file one at a time, each at most kNajdluzszyWiersz bytes
// (without its line end), so that the memory does not grow with a line.
class Wiersze {
 public:
  explicit Wiersze(QIODevice& d) : d_(d) {}

  // The next line into `w`; false at the end or, with the reason in
  // `blad`, at a line that is too long.
  bool nastepny(QByteArray* w, QString* blad) {
    if (d_.atEnd()) return false;
    // The line, its CR LF and more: a line without its end that is not the
    // last one is longer than any line of the register.
    *w = d_.readLine(kNajdluzszyWiersz + 3);
    ++numer_;
    const bool caly = w->endsWith('\n') || d_.atEnd();
    if (w->endsWith('\n')) w->chop(1);
    if (w->endsWith('\r')) w->chop(1);
    if (!caly || w->size() > kNajdluzszyWiersz) {
      *w = QByteArray();
      *blad = QStringLiteral(
                  "Wiersz %1 jest dłuższy, niż pozwala rejestr numerów rozliczeniowych (najwyżej %2 "
                  "znaków).")
                  .arg(numer_)
                  .arg(kNajdluzszyWiersz);
      return false;
    }
    return true;
  }
  int numer() const { return numer_; }

 private:
  QIODevice& d_;
  int numer_ = 0;
};

// Whether the whole file is UTF-8 (otherwise it is read as code page 852);
// false with the reason in `blad` at a line that is too long.
bool czy_utf8(QIODevice& plik, bool* utf8, QString* blad) {
  QStringDecoder dekoder(QStringDecoder::Utf8);
  Wiersze wiersze(plik);
  QByteArray w;
  *utf8 = true;
  while (wiersze.nastepny(&w, blad)) {
    const QString tekst = dekoder(w);
    if (dekoder.hasError()) {
      *utf8 = false;
      return true;
    }
  }
  return blad->isEmpty();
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

// The text most units carry; of equally many the first in order.
QString najczestszy(const QHash<QString, int>& ile_razy) {
  QString wynik;
  int ile = 0;
  for (auto n = ile_razy.cbegin(); n != ile_razy.cend(); ++n) {
    if (n.value() > ile || (n.value() == ile && n.key() < wynik)) {
      wynik = n.key();
      ile = n.value();
    }
  }
  return wynik;
}

QString skrocona_nazwa(QStringView nazwa) {
  QString n = nazwa.toString().simplified();
  n.replace(QStringLiteral("Spółka Akcyjna"), QStringLiteral("S.A."), Qt::CaseInsensitive);
  return n;
}

}  // namespace

std::optional<BankList> czytaj_rejestr_nbp(QIODevice& plik, const QDate& dzien, QString* blad) {
  blad->clear();
  bool utf8 = false;
  if (!czy_utf8(plik, &utf8, blad)) return std::nullopt;
  if (!plik.reset()) {
    *blad = QStringLiteral("Nie można ponownie odczytać pliku.");
    return std::nullopt;
  }
  QStringDecoder dekoder(QStringDecoder::Utf8);
  // How many units of each identifier carry each name.
  QHash<quint16, QHash<QString, int>> nazwy;
  QHash<quint16, QHash<QString, int>> bicy;
  Wiersze wiersze(plik);
  QByteArray bajty;
  while (wiersze.nastepny(&bajty, blad)) {
    const int numer = wiersze.numer();
    // The program's own table: Qt built without ICU knows no CP852. Every
    // byte of the page stands for a character, so only undefined ones fail.
    const QString tekst = utf8 ? dekoder(bajty) : ::dekoduj(bajty, CodePage::Cp852);
    if (!utf8 && tekst.contains(QChar::ReplacementCharacter)) {
      *blad = QStringLiteral("Wiersz %1 ma znaki spoza kodowania UTF-8 i strony kodowej 852.").arg(numer);
      return std::nullopt;
    }
    const QStringView wiersz(tekst);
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
    if (pola.size() > kPoleBic) {
      const QString bic = pola[kPoleBic].trimmed().toString().toUpper();
      if (poprawny_bic(bic)) ++bicy[id][bic.left(8)];
    }
  }
  if (!blad->isEmpty()) return std::nullopt;
  if (nazwy.isEmpty()) {
    *blad = QStringLiteral("Plik nie zawiera żadnego banku.");
    return std::nullopt;
  }
  BankList lista;
  lista.data = dzien;
  for (auto it = nazwy.cbegin(); it != nazwy.cend(); ++it) lista.nazwy.insert(it.key(), najczestszy(it.value()));
  for (auto it = bicy.cbegin(); it != bicy.cend(); ++it) lista.bic.insert(it.key(), najczestszy(it.value()));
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
  std::optional<BankList> lista = czytaj_rejestr_nbp(f, QDate::currentDate(), blad);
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
