#include "zus_tax/TaxFormSymbols.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr qint64 kNajwiekszyPlik = 1024 * 1024;

std::optional<SymbolList>& biezaca() {
  static std::optional<SymbolList> l;
  return l;
}

std::optional<SymbolList> czytaj_plik(const QString& sciezka) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly) || f.size() > kNajwiekszyPlik) return std::nullopt;
  QString blad;
  return czytaj_symbole_formularzy(f.readAll(), &blad);
}

}  // namespace

std::optional<SymbolList> czytaj_symbole_formularzy(const QByteArray& tresc, QString* blad) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString tekst = utf8(tresc);
  if (utf8.hasError()) {
    *blad = QStringLiteral("Plik nie jest zapisany w UTF-8.");
    return std::nullopt;
  }
  SymbolList lista;
  QStringList znane;
  int numer = 0;
  for (QStringView wiersz : QStringView(tekst).split(u'\n')) {
    ++numer;
    wiersz = wiersz.trimmed();
    if (wiersz.isEmpty() || wiersz.startsWith(u'#')) continue;
    const qsizetype tab = wiersz.indexOf(u'\t');
    const QString klucz = tab < 0 ? QString() : wiersz.left(tab).trimmed().toString();
    const QString wartosc = tab < 0 ? QString() : wiersz.mid(tab + 1).trimmed().toString();
    const QDate data = QDate::fromString(wartosc, Qt::ISODate);
    const bool urzad = wartosc == QLatin1String("-");
    if (klucz.isEmpty() || (!data.isValid() && (urzad == (klucz == QLatin1String("data"))))) {
      *blad = QStringLiteral("Wiersz %1: oczekiwano symbolu i daty (RRRR-MM-DD) albo „-” po tabulatorze.")
                  .arg(numer);
      return std::nullopt;
    }
    if (klucz == QLatin1String("data")) {
      lista.data = data;
      continue;
    }
    if (znane.contains(klucz, Qt::CaseInsensitive)) {
      *blad = QStringLiteral("Wiersz %1: symbol %2 występuje drugi raz.").arg(numer).arg(klucz);
      return std::nullopt;
    }
    znane << klucz;
    lista.symbole.push_back({klucz, urzad ? QDate() : data});
  }
  if (!lista.data.isValid() || lista.symbole.empty()) {
    *blad = QStringLiteral("W pliku brak daty wykazu albo żadnego symbolu.");
    return std::nullopt;
  }
  return lista;
}

void wczytaj_symbole_formularzy(const QString& katalogProgramu) {
  std::optional<SymbolList> wbudowana = czytaj_plik(QStringLiteral(":/formulant/") + kPlikSymboli);
  std::optional<SymbolList> obok = czytaj_plik(QDir(katalogProgramu).filePath(kPlikSymboli));
  if (obok && (!wbudowana || obok->data >= wbudowana->data)) wbudowana = std::move(obok);
  biezaca() = wbudowana ? std::move(*wbudowana) : SymbolList{};
}

const SymbolList& lista_symboli() {
  if (!biezaca()) wczytaj_symbole_formularzy(QCoreApplication::applicationDirPath());
  return *biezaca();
}

QDate symbole_formularzy_od() { return lista_symboli().data; }

const std::vector<FormSymbol>& symbole_formularzy() { return lista_symboli().symbole; }

bool na_mikrorachunek(const QString& symbol, const QDate& data) {
  const QString s = symbol.trimmed();
  for (const FormSymbol& f : symbole_formularzy()) {
    if (f.symbol.compare(s, Qt::CaseInsensitive) != 0) continue;
    return f.mikrorachunek_od.isValid() && (!data.isValid() || data >= f.mikrorachunek_od);
  }
  return false;
}
