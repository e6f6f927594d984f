#include "statement_import/Mt940Reader.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace {

// Amounts above ten thousand billion are no bank's statement; the limit keeps
// every sum of a file far inside the range of Money.
constexpr std::int64_t kNajwiekszaKwota = 10'000'000'000'000LL * Money::kJednostka;

struct Field {
  QString znacznik;  // "61", "60F", ...
  QStringList wiersze;
  int wiersz = 0;
};

class Blad {
 public:
  Blad(int wiersz, QString opis) : wiersz(wiersz), opis(std::move(opis)) {}
  int wiersz;
  QString opis;
};

// The field tag of a line that opens a field (":61:..."), or nothing.
std::optional<QString> znacznik(const QString& l) {
  if (!l.startsWith(QLatin1Char(':'))) return std::nullopt;
  const qsizetype k = l.indexOf(QLatin1Char(':'), 1);
  if (k < 3 || k > 4) return std::nullopt;
  for (qsizetype i = 1; i < k; ++i) {
    const QChar c = l.at(i);
    if (!(c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))) return std::nullopt;
  }
  return l.mid(1, k - 1);
}

// The lines of a file, one at a time, with their numbers: a line ends at
// "\n", "\r\n" or a lone "\r". A line longer than kNajdluzszyWiersz is a
// fault found before the rest of it is read.
class Wiersze {
 public:
  explicit Wiersze(QIODevice& plik) : plik_(plik) {}

  // The next line without its end; false at the end of the file.
  bool nastepny(QByteArray& wiersz) {
    wiersz.clear();
    for (;;) {
      if (pos_ == bufor_.size()) {
        bufor_ = plik_.read(kPorcja);
        pos_ = 0;
        if (bufor_.isEmpty()) {
          if (wiersz.isEmpty() && !otwarty_) return false;
          otwarty_ = false;
          ++nr_;
          return true;
        }
      }
      if (po_cr_) {
        po_cr_ = false;
        if (bufor_.at(pos_) == '\n') ++pos_;
        continue;
      }
      qsizetype k = pos_;
      while (k < bufor_.size() && bufor_.at(k) != '\n' && bufor_.at(k) != '\r') ++k;
      wiersz.append(bufor_.constData() + pos_, k - pos_);
      otwarty_ = true;
      if (wiersz.size() > kNajdluzszyWiersz) {
        throw Blad(nr_ + 1, QStringLiteral("Wiersz %1 ma ponad %2 znaków, a wiersz wyciągu MT940 ma najwyżej "
                                           "65 (banki piszą dłuższe, ale nie tak długie). To nie jest wyciąg "
                                           "albo plik jest uszkodzony.")
                                .arg(nr_ + 1)
                                .arg(kNajdluzszyWiersz));
      }
      if (k == bufor_.size()) {
        pos_ = k;
        continue;
      }
      po_cr_ = bufor_.at(k) == '\r';
      pos_ = k + 1;
      otwarty_ = false;
      ++nr_;
      return true;
    }
  }

  int nr() const { return nr_; }

 private:
  static constexpr qint64 kPorcja = 64 * 1024;
  QIODevice& plik_;
  QByteArray bufor_;
  qsizetype pos_ = 0;
  int nr_ = 0;
  bool po_cr_ = false;
  bool otwarty_ = false;
};

// A date written YYMMDD.
std::optional<QDate> data6(QStringView s) {
  if (s.size() != 6) return std::nullopt;
  for (const QChar c : s) {
    if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
  }
  const int rr = s.left(2).toInt();
  const QDate d(rr < 80 ? 2000 + rr : 1900 + rr, s.mid(2, 2).toInt(), s.mid(4, 2).toInt());
  if (!d.isValid()) return std::nullopt;
  return d;
}

bool cyfry(QStringView s) {
  for (const QChar c : s) {
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  }
  return !s.isEmpty();
}

// An amount at pos: digits, the decimal comma (or a dot) and decimals;
// pos moves past it.
std::optional<Money> kwota(QStringView s, qsizetype& pos) {
  const qsizetype start = pos;
  while (pos < s.size() && s.at(pos).unicode() >= '0' && s.at(pos).unicode() <= '9') ++pos;
  const QStringView calosc = s.mid(start, pos - start);
  QStringView ulamek;
  if (pos < s.size() && (s.at(pos) == QLatin1Char(',') || s.at(pos) == QLatin1Char('.'))) {
    const qsizetype u = ++pos;
    while (pos < s.size() && s.at(pos).unicode() >= '0' && s.at(pos).unicode() <= '9') ++pos;
    ulamek = s.mid(u, pos - u);
  }
  if (calosc.isEmpty() || pos - start > 15 || ulamek.size() > 4) return std::nullopt;
  const auto m = Money::parse(calosc.toString() + QLatin1Char(',') +
                              (ulamek.isEmpty() ? QStringLiteral("0") : ulamek.toString()));
  if (!m || m->units() > kNajwiekszaKwota) return std::nullopt;
  return m;
}

// :60F:, :62M:, :64: and the like: mark, date, currency, amount.
StatementBalance saldo(const Field& p) {
  const QString s = p.wiersze.value(0).trimmed();
  const Blad blad(
      p.wiersz, QStringLiteral("Wiersz %1: nieczytelne saldo (:%2:) „%3”.").arg(p.wiersz).arg(p.znacznik, s));
  if (s.size() < 11) throw blad;
  const QChar znak = s.at(0);
  if (znak != QLatin1Char('C') && znak != QLatin1Char('D')) throw blad;
  const auto data = data6(QStringView(s).mid(1, 6));
  if (!data) throw blad;
  const QString waluta = s.mid(7, 3);
  for (const QChar c : waluta) {
    if (!c.isLetter()) throw blad;
  }
  qsizetype pos = 10;
  const auto k = kwota(s, pos);
  if (!k || pos != s.size()) throw blad;
  StatementBalance w;
  w.jest = true;
  w.koncowe = p.znacznik.endsWith(QLatin1Char('F')) || p.znacznik == QLatin1String("64");
  w.data = *data;
  w.waluta = waluta;
  w.kwota = znak == QLatin1Char('D') ? Money::fromUnits(-k->units()) : *k;
  w.wiersz = p.wiersz;
  return w;
}

// The booking date MMDD in the year that puts it nearest the value date.
std::optional<QDate> data_ksiegowania(QStringView mmdd, const QDate& waluty) {
  std::optional<QDate> najblizsza;
  for (int rok = waluty.year() - 1; rok <= waluty.year() + 1; ++rok) {
    const QDate d(rok, mmdd.left(2).toInt(), mmdd.mid(2, 2).toInt());
    if (!d.isValid()) continue;
    if (!najblizsza || qAbs(d.daysTo(waluty)) < qAbs(najblizsza->daysTo(waluty))) najblizsza = d;
  }
  return najblizsza;
}

// :61: value date, [booking date], mark, [funds code], amount, type,
// customer reference, [//bank reference], [second line: details].
StatementMovement operacja(const Field& p) {
  const QString s = p.wiersze.value(0).trimmed();
  const Blad blad(p.wiersz,
                  QStringLiteral("Wiersz %1: nieczytelna operacja (:61:) „%2”.").arg(p.wiersz).arg(s));
  StatementMovement o;
  o.wiersz = p.wiersz;
  const auto waluty = data6(QStringView(s).left(6));
  if (!waluty) throw blad;
  o.data_waluty = *waluty;
  o.data_ksiegowania = *waluty;
  qsizetype pos = 6;
  if (s.size() >= 10 && cyfry(QStringView(s).mid(6, 4))) {
    const auto k = data_ksiegowania(QStringView(s).mid(6, 4), *waluty);
    if (!k) throw blad;
    o.data_ksiegowania = *k;
    pos = 10;
  }
  const QStringView reszta = QStringView(s).mid(pos);
  if (reszta.startsWith(QLatin1String("RC"))) {
    o.znak = MovementSign::CreditReversal;
    pos += 2;
  } else if (reszta.startsWith(QLatin1String("RD"))) {
    o.znak = MovementSign::DebitReversal;
    pos += 2;
  } else if (reszta.startsWith(QLatin1Char('C'))) {
    o.znak = MovementSign::Credit;
    ++pos;
  } else if (reszta.startsWith(QLatin1Char('D'))) {
    o.znak = MovementSign::Debit;
    ++pos;
  } else {
    throw blad;
  }
  // The funds code: the third letter of the currency.
  if (pos < s.size() && s.at(pos).isLetter()) ++pos;
  const auto k = kwota(s, pos);
  if (!k) throw blad;
  o.kwota = *k;
  if (pos + 4 > s.size()) throw blad;
  o.typ = s.mid(pos, 4);
  pos += 4;
  const QString referencje = s.mid(pos);
  const qsizetype ukosniki = referencje.indexOf(QLatin1String("//"));
  o.referencja_klienta = (ukosniki < 0 ? referencje : referencje.left(ukosniki)).trimmed();
  if (ukosniki >= 0) o.referencja_banku = referencje.mid(ukosniki + 2).trimmed();
  o.uzupelnienie = p.wiersze.mid(1).join(QLatin1Char(' ')).trimmed();
  return o;
}

// "to jest raport śróddzienny MT942" with what showed it.
Blad raport_srodzienny(int wiersz, const QString& po_czym) {
  return Blad(wiersz, QStringLiteral("Wiersz %1: to jest raport śróddzienny MT942 (%2), nie wyciąg MT940. "
                                     "Raport śróddzienny nie ma sald i bank może go jeszcze zmienić; "
                                     "zaimportuj wyciąg MT940 za ten dzień. Nic nie zapisano.")
                          .arg(wiersz)
                          .arg(po_czym));
}

// Details that hold only the bank's operation code ("020"), which some
// banks follow with a second :86: of the whole details.
bool sam_kod(const QStringList& wiersze) {
  const QString t = wiersze.join(QString()).trimmed();
  return !t.isEmpty() && t.size() <= 4 && cyfry(t);
}

class Czytnik {
 public:
  // The fields of the file as its lines come.
  void wiersz(QString l, int nr) {
    const auto kontrolny = [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); };
    if (std::any_of(l.cbegin(), l.cend(), kontrolny)) l.removeIf(kontrolny);
    QStringView bez_konca(l);
    while (!bez_konca.isEmpty() && bez_konca.back().isSpace()) bez_konca.chop(1);
    if (bez_konca.startsWith(QLatin1Char('{'))) {
      // "{1:...}{2:...}{4:" may carry the first field after the last brace;
      // block 2 names the message type.
      const qsizetype typ = bez_konca.indexOf(QLatin1String("{2:"));
      if (typ >= 0 && bez_konca.mid(typ + 4, 3) == QLatin1String("942")) {
        throw raport_srodzienny(nr, QStringLiteral("nagłówek SWIFT"));
      }
      zamknij_pole();
      const qsizetype k = l.lastIndexOf(QLatin1String("{4:"));
      if (k < 0) return;
      l = l.mid(k + 3);
      bez_konca = QStringView(l);
      while (!bez_konca.isEmpty() && bez_konca.back().isSpace()) bez_konca.chop(1);
    }
    if (bez_konca == QLatin1String("-") || bez_konca.startsWith(QLatin1String("-}"))) {
      zamknij_pole();
      return;
    }
    if (const auto z = znacznik(bez_konca.toString())) {
      zamknij_pole();
      pole_ = Field{*z, {l.mid(z->size() + 2)}, nr};
      otwarte_ = true;
    } else if (otwarte_ && !bez_konca.isEmpty()) {
      if (pole_.wiersze.size() >= kNajwiecejWierszyPola) {
        throw Blad(nr, QStringLiteral("Wiersz %1: pole :%2: z wiersza %3 ma ponad %4 wierszy; tak długiego "
                                      "pola nie pisze żaden bank. Plik jest uszkodzony.")
                           .arg(nr)
                           .arg(pole_.znacznik)
                           .arg(pole_.wiersz)
                           .arg(kNajwiecejWierszyPola));
      }
      pole_.wiersze << l;
    }
  }

  std::vector<Mt940Statement> koniec() {
    zamknij_pole();
    if (otwarty_) {
      throw Blad(biezacy().wiersz,
                 QStringLiteral("Plik się urywa: wyciąg %1 (od wiersza %2) nie ma salda zamknięcia (:62F:).")
                     .arg(biezacy().oznaczenie())
                     .arg(biezacy().wiersz));
    }
    if (wyciagi_.empty()) {
      throw Blad(0, QStringLiteral("W pliku nie ma żadnego wyciągu MT940 (pola :20:)."));
    }
    return std::move(wyciagi_);
  }

 private:
  void zamknij_pole() {
    if (!otwarte_) return;
    otwarte_ = false;
    dodaj(pole_);
  }

  Mt940Statement& biezacy() { return wyciagi_.back(); }

  void wymagaj_otwartego(const Field& p) {
    if (otwarty_) return;
    throw Blad(p.wiersz,
               QStringLiteral("Wiersz %1: pole :%2: poza wyciągiem (przed polem :20: albo po saldzie "
                              "zamknięcia).")
                   .arg(p.wiersz)
                   .arg(p.znacznik));
  }

  void dodaj(const Field& p) {
    const QString& z = p.znacznik;
    const QString tresc = p.wiersze.value(0).trimmed();
    if (z == QLatin1String("34F") || z == QLatin1String("90D") || z == QLatin1String("90C")) {
      throw raport_srodzienny(p.wiersz, QStringLiteral("pole :%1:").arg(z));
    }
    if (z == QLatin1String("20")) {
      if (otwarty_) {
        throw Blad(p.wiersz,
                   QStringLiteral("Wiersz %1: nowy wyciąg, a wyciąg %2 (od wiersza %3) nie ma salda "
                                  "zamknięcia (:62F:).")
                       .arg(p.wiersz)
                       .arg(biezacy().oznaczenie())
                       .arg(biezacy().wiersz));
      }
      Mt940Statement w;
      w.referencja = tresc;
      w.wiersz = p.wiersz;
      wyciagi_.push_back(std::move(w));
      otwarty_ = true;
      ostatnia_ = nullptr;
    } else if (z == QLatin1String("25")) {
      wymagaj_otwartego(p);
      biezacy().rachunek = tresc;
    } else if (z == QLatin1String("28C") || z == QLatin1String("28")) {
      wymagaj_otwartego(p);
      biezacy().numer = tresc;
    } else if (z == QLatin1String("60F") || z == QLatin1String("60M")) {
      wymagaj_otwartego(p);
      biezacy().otwarcia = saldo(p);
    } else if (z == QLatin1String("61")) {
      wymagaj_otwartego(p);
      if (!biezacy().otwarcia.jest) {
        throw Blad(p.wiersz,
                   QStringLiteral("Wiersz %1: operacja przed saldem otwarcia (:60F:).").arg(p.wiersz));
      }
      biezacy().operacje.push_back(operacja(p));
      ostatnia_ = &biezacy().operacje.back();
    } else if (z == QLatin1String("86")) {
      if (ostatnia_ && (ostatnia_->szczegoly.isEmpty() || sam_kod(ostatnia_->szczegoly))) {
        ostatnia_->szczegoly = p.wiersze;
      } else if (!wyciagi_.empty()) {
        biezacy().informacje << p.wiersze;
      } else {
        wymagaj_otwartego(p);
      }
    } else if (z == QLatin1String("62F") || z == QLatin1String("62M")) {
      wymagaj_otwartego(p);
      if (!biezacy().otwarcia.jest) {
        throw Blad(p.wiersz, QStringLiteral("Wiersz %1: wyciąg %2 nie ma salda otwarcia (:60F:).")
                                 .arg(p.wiersz)
                                 .arg(biezacy().oznaczenie()));
      }
      if (biezacy().rachunek.isEmpty()) {
        throw Blad(p.wiersz, QStringLiteral("Wiersz %1: wyciąg %2 nie podaje rachunku (:25:).")
                                 .arg(p.wiersz)
                                 .arg(biezacy().oznaczenie()));
      }
      biezacy().zamkniecia = saldo(p);
      if (biezacy().zamkniecia.waluta != biezacy().otwarcia.waluta) {
        throw Blad(p.wiersz, QStringLiteral("Wiersz %1: saldo zamknięcia wyciągu %2 jest w walucie %3, a saldo "
                                            "otwarcia (wiersz %4) w walucie %5.")
                                 .arg(p.wiersz)
                                 .arg(biezacy().oznaczenie(), biezacy().zamkniecia.waluta)
                                 .arg(biezacy().otwarcia.wiersz)
                                 .arg(biezacy().otwarcia.waluta));
      }
      otwarty_ = false;
      ostatnia_ = nullptr;
    } else if (z == QLatin1String("64")) {
      if (wyciagi_.empty()) wymagaj_otwartego(p);
      biezacy().dostepne = saldo(p);
    }
    // Any other field (:13D:, :65:, :NS:, ...) says nothing we use.
  }

  std::vector<Mt940Statement> wyciagi_;
  StatementMovement* ostatnia_ = nullptr;
  bool otwarty_ = false;
  Field pole_;
  bool otwarte_ = false;
};

QString dekoduj_wiersz(const QByteArray& bajty, TextEncoding k, bool pierwszy) {
  if (k == TextEncoding::Utf8 && !pierwszy) return QString::fromUtf8(bajty);
  return dekoduj(bajty, k);
}

}  // namespace

Mt940Reading czytaj_mt940(QIODevice& plik, TextEncoding kodowanie) {
  Mt940Reading wynik;
  wynik.kodowanie = kodowanie;
  try {
    QByteArray bajty;
    if (kodowanie == TextEncoding::Detect) {
      EncodingDetector wykrywacz;
      const qint64 poczatek = plik.pos();
      Wiersze w(plik);
      while (w.nastepny(bajty)) wykrywacz.dodaj(bajty);
      if (!plik.seek(poczatek)) throw Blad(0, QStringLiteral("Nie można ponownie odczytać pliku wyciągu."));
      wynik.kodowanie = wykrywacz.wynik();
      wynik.kodowanie_wykryte = true;
    }
    Czytnik czytnik;
    Wiersze w(plik);
    while (w.nastepny(bajty)) czytnik.wiersz(dekoduj_wiersz(bajty, wynik.kodowanie, w.nr() == 1), w.nr());
    wynik.wyciagi = czytnik.koniec();
  } catch (const Blad& b) {
    wynik.wyciagi.clear();
    wynik.blad = b.opis;
    wynik.wiersz_bledu = b.wiersz;
  }
  return wynik;
}

Mt940Reading czytaj_mt940(const QByteArray& bajty, TextEncoding kodowanie) {
  QBuffer bufor;
  bufor.setData(bajty);
  bufor.open(QIODevice::ReadOnly);
  return czytaj_mt940(bufor, kodowanie);
}
