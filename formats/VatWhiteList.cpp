/*
 * Loads the flat file of the VAT white list and answers whether a NIP and an account stand in it
 * together on the day of the list. The path overload of wczytaj unpacks a 7z file if need be and
 * hands the device to the other, which drives Czytnik through callbacks and sorts the shortened
 * hashes. sprawdz hashes the day, NIP and account as one text and searches for it, then tries the
 * account rewritten by the masks. zaladuj_biala_liste replaces the one shared list that
 * biala_lista points to.
 */
#include "formats/VatWhiteList.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "domain/NumberCheck.h"
#include "storage/PackedFile.h"

namespace {

// Each lookup repeats the hash as often as the heading says, so this bound keeps a damaged count
// from stalling the program.
constexpr int kNajwiecejTransformacji = 100000;
constexpr qsizetype kNajdluzszyTekst = 4096;
// pomin calls itself for nested values; without a limit a deeply nested file could exhaust the
// stack.
constexpr int kNajglebiej = 64;

// A pull reader of JSON over a device, a megabyte at a time.
class Czytnik {
 public:
  explicit Czytnik(QIODevice& d) : d_(d) {}

  // The next byte as 0 to 255 without consuming it, or -1 when the device gives no more. The
  // unsigned cast keeps a byte of 0xFF from looking like the end.
  int podejrzyj() {
    if (pos_ == bufor_.size()) {
      bufor_ = d_.read(1 << 20);
      pos_ = 0;
      if (bufor_.isEmpty()) return -1;
    }
    return static_cast<unsigned char>(bufor_[pos_]);
  }
  // Bytes are consumed only here, which keeps the line count right; at the end nothing moves.
  int wez() {
    const int c = podejrzyj();
    if (c >= 0) ++pos_;
    if (c == '\n') ++wiersz_;
    return c;
  }
  void biale() {
    for (int c = podejrzyj(); c == ' ' || c == '\n' || c == '\r' || c == '\t'; c = podejrzyj()) wez();
  }
  // The line the reading has come to, counted from 1.
  qint64 wiersz() const { return wiersz_; }
  // The byte is consumed even when it is another one, so a caller must give up on false.
  bool znak(char oczekiwany) {
    biale();
    return wez() == oczekiwany;
  }

  // A string; kept in `out` up to kNajdluzszyTekst characters (longer ones
  // fail), only read past when `out` is null.
  bool tekst(QByteArray* out) {
    biale();
    if (wez() != '"') return false;
    if (out) out->clear();
    for (;;) {
      int c = wez();
      // Catches the end of the data (-1) as well as a bare control character.
      if (c < 0x20) return false;
      if (c == '"') return true;
      if (c == '\\') {
        c = wez();
        if (c < 0) return false;
        if (c == 'u') {
          for (int i = 0; i < 4; ++i) {
            if (!std::isxdigit(wez())) return false;
          }
          // The character itself is not decoded. A question mark is neither a hex digit nor
          // allowed in a mask, so a hash or mask written with such an escape is refused.
          c = '?';
        } else if (!std::strchr("\"\\/bfnrt", c) || c == 0) {
          return false;
        }
      }
      if (out) {
        if (out->size() >= kNajdluzszyTekst) return false;
        out->append(static_cast<char>(c));
      }
    }
  }

  // A number, or a string of digits (the heading has it either way).
  bool liczba(QByteArray* out) {
    biale();
    if (podejrzyj() == '"') return tekst(out);
    out->clear();
    // The characters are gathered, not checked as a number: "1-2" passes here and is left for the
    // caller's toInt to refuse.
    for (int c = podejrzyj();
         (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
         c = podejrzyj()) {
      if (out->size() >= 32) return false;
      out->append(static_cast<char>(wez()));
    }
    return !out->isEmpty();
  }

  bool pomin(int glebokosc = 0) {
    if (glebokosc > kNajglebiej) return false;
    biale();
    const int c = podejrzyj();
    if (c == '"') return tekst(nullptr);
    if (c == '{' || c == '[') {
      wez();
      const char zamkniecie = c == '{' ? '}' : ']';
      biale();
      // An empty container is settled before the loop, which expects an element each time; so
      // "[1,]" fails after its comma.
      if (podejrzyj() == zamkniecie) return wez() >= 0;
      for (;;) {
        if (c == '{' && (!tekst(nullptr) || !znak(':'))) return false;
        if (!pomin(glebokosc + 1)) return false;
        biale();
        const int d = wez();
        if (d == zamkniecie) return true;
        if (d != ',') return false;
      }
    }
    for (const char* slowo : {"true", "false", "null"}) {
      if (c == slowo[0]) {
        for (const char* p = slowo; *p; ++p) {
          if (wez() != *p) return false;
        }
        return true;
      }
    }
    QByteArray l;
    return liczba(&l);
  }

  // The elements of an array, each handed to `f` (false stops the reading).
  template <typename F>
  bool tablica(F f) {
    if (!znak('[')) return false;
    biale();
    if (podejrzyj() == ']') return wez() >= 0;
    for (;;) {
      // f must consume exactly one element, since a comma or the closing bracket is expected right
      // after it.
      if (!f()) return false;
      biale();
      const int d = wez();
      if (d == ']') return true;
      if (d != ',') return false;
    }
  }

  // The members of an object, each key handed to `f`, which reads its value.
  template <typename F>
  bool obiekt(F f) {
    if (!znak('{')) return false;
    biale();
    if (podejrzyj() == '}') return wez() >= 0;
    QByteArray klucz;
    for (;;) {
      // The next key overwrites klucz, so f may use it only during the call.
      if (!tekst(&klucz) || !znak(':') || !f(klucz)) return false;
      biale();
      const int d = wez();
      if (d == '}') return true;
      if (d != ',') return false;
    }
  }

  bool bom() {
    // The mark may be absent, but no JSON value begins with 0xEF, so once that byte is seen all
    // three are required.
    if (podejrzyj() != 0xEF) return true;
    return wez() == 0xEF && wez() == 0xBB && wez() == 0xBF;
  }

 private:
  QIODevice& d_;
  QByteArray bufor_;
  qsizetype pos_ = 0;
  qint64 wiersz_ = 1;
};

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The first 8 bytes of a hash written as 128 hex digits.
std::optional<std::uint64_t> poczatek_skrotu(const QByteArray& s) {
  if (s.size() != 128) return std::nullopt;
  std::uint64_t w = 0;
  for (int i = 0; i < 128; ++i) {
    const int h = hex(s[i]);
    if (h < 0) return std::nullopt;
    // Sixteen digits of 4 bits fill the 64-bit value; the other digits are only checked, so a hash
    // damaged further on is still refused.
    if (i < 16) w = w << 4 | static_cast<std::uint64_t>(h);
  }
  return w;
}

bool maska_poprawna(const QByteArray& m) {
  if (m.size() != 26) return false;
  return std::all_of(m.begin(), m.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == 'X' || c == 'Y'; });
}

// The digits of a NIP or an account, as text; empty unless there are `ile`.
QByteArray cyfry(QStringView tekst, int ile) {
  const NumberDigits c = cyfry_numeru(tekst, true);
  if (c.dlugosc(ile) != NumberError::None) return {};
  QByteArray w(ile, '0');
  for (int i = 0; i < ile; ++i) w[i] = static_cast<char>('0' + c.cyfry[i]);
  return w;
}

std::unique_ptr<VatWhiteList>& biezaca() {
  static std::unique_ptr<VatWhiteList> lista;
  return lista;
}

}  // namespace

// Every round after the first hashes the 128 lower-case hex digits of the previous one, not its
// raw bytes. With 3 transformations the loop adds two rounds to the first.
QByteArray skrot_bialej_listy(const QByteArray& tekst, int transformacje) {
  QByteArray s = QCryptographicHash::hash(tekst, QCryptographicHash::Sha512).toHex();
  for (int i = 1; i < transformacje; ++i) s = QCryptographicHash::hash(s, QCryptographicHash::Sha512).toHex();
  return s;
}

std::optional<VatWhiteList> VatWhiteList::wczytaj(QIODevice& plik, QString* blad) {
  VatWhiteList l;
  bool naglowek = false;
  QByteArray t;
  Czytnik c(plik);
  // Nearly all of a file is hashes of the active taxpayers, 128 digits, two
  // quotes and a comma each: room for them at once, not grown step by step.
  if (plik.size() > 0) l.czynni_.reserve(size_t(std::min<qint64>(plik.size() / 131, qint64(1) << 26)));
  // One malformed hash stops the whole reading. The buffer t is shared by all the callbacks, so
  // its value must be used before the next read.
  const auto skroty = [&](std::vector<std::uint64_t>& cel) {
    return c.tablica([&] {
      if (!c.tekst(&t)) return false;
      const auto s = poczatek_skrotu(t);
      if (s) cel.push_back(*s);
      return s.has_value();
    });
  };
  // The keys may come in any order, because the day and the number of transformations are not
  // needed until a lookup.
  const bool ok = c.bom() && c.obiekt([&](const QByteArray& klucz) {
    if (klucz == "naglowek") {
      naglowek = true;
      return c.obiekt([&](const QByteArray& k) {
        if (k == "dataGenerowaniaDanych") {
          if (!c.tekst(&t)) return false;
          l.data_ = QDate::fromString(QString::fromLatin1(t), QStringLiteral("yyyyMMdd"));
          return l.data_.isValid() && t.size() == 8;
        }
        if (k == "liczbaTransformacji") {
          bool liczba = false;
          if (!c.liczba(&t)) return false;
          l.transformacje_ = t.toInt(&liczba);
          return liczba && l.transformacje_ >= 1 && l.transformacje_ <= kNajwiecejTransformacji;
        }
        return c.pomin();
      });
    }
    if (klucz == "skrotyPodatnikowCzynnych") return skroty(l.czynni_);
    if (klucz == "skrotyPodatnikowZwolnionych") return skroty(l.zwolnieni_);
    if (klucz == "maski") {
      return c.tablica([&] {
        if (!c.tekst(&t) || !maska_poprawna(t)) return false;
        // Masks are grouped by the eight digits after the check digits; sprawdz must cut the
        // account the same way to find them.
        l.maski_[t.mid(2, 8)].push_back(t);
        return true;
      });
    }
    return c.pomin();
  });
  // Only blanks may follow the closing brace; anything more marks the file as damaged.
  c.biale();
  if (!ok || c.podejrzyj() >= 0) {
    *blad = QStringLiteral(
                "To nie jest plik płaski białej listy podatników VAT albo jest uszkodzony (wiersz %1).")
                .arg(c.wiersz());
    return std::nullopt;
  }
  if (!naglowek || !l.data_.isValid() || l.transformacje_ == 0) {
    *blad = QStringLiteral("Plik nie ma nagłówka z datą i liczbą transformacji.");
    return std::nullopt;
  }
  // na_liscie uses a binary search, which needs both lists in order.
  std::sort(l.czynni_.begin(), l.czynni_.end());
  std::sort(l.zwolnieni_.begin(), l.zwolnieni_.end());
  return l;
}

std::optional<VatWhiteList> VatWhiteList::wczytaj(const QString& sciezka, QString* blad) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) {
    *blad = QStringLiteral("Nie można odczytać pliku %1.").arg(sciezka);
    return std::nullopt;
  }
  // Peeking leaves the position at the start, so a plain file is still read from its first byte.
  if (!naglowek_7z(f.peek(6))) return wczytaj(f, blad);
  // The daily file as the Ministry ships it: one JSON file packed as 7z.
  PackedFile spakowany(sciezka);
  if (!spakowany.otworz(QStringLiteral(".json"))) {
    *blad = spakowany.errorString();
    return std::nullopt;
  }
  auto lista = wczytaj(spakowany, blad);
  // Damage found in unpacking explains more than the JSON error it leads to, so its message wins.
  if (!lista && !spakowany.uszkodzenie().isEmpty()) *blad = spakowany.uszkodzenie();
  return lista;
}

qsizetype VatWhiteList::liczba_masek() const {
  qsizetype n = 0;
  for (const auto& m : maski_) n += qsizetype(m.size());
  return n;
}

bool VatWhiteList::na_liscie(const QByteArray& tekst, bool* zwolniony) const {
  // A SHA-512 in hex always has 128 digits, so the result holds a value and needs no test.
  const auto s = poczatek_skrotu(skrot_bialej_listy(tekst, transformacje_));
  if (std::binary_search(czynni_.begin(), czynni_.end(), *s)) {
    *zwolniony = false;
    return true;
  }
  *zwolniony = std::binary_search(zwolnieni_.begin(), zwolnieni_.end(), *s);
  return *zwolniony;
}

WhiteListResult VatWhiteList::sprawdz(const QDate& dzien, QStringView nip, QStringView konto) const {
  // The day is part of every hashed text, so a list can say nothing about another day.
  if (dzien != data_) return WhiteListResult::OtherDay;
  const QByteArray n = cyfry(nip, 10);
  const QByteArray k = cyfry(konto, 26);
  if (n.isEmpty() || k.isEmpty()) return WhiteListResult::NotListed;
  const QByteArray poczatek = data_.toString(QStringLiteral("yyyyMMdd")).toLatin1() + n;
  bool zwolniony = false;
  // The account as given is tried first; the masks matter only when it is not found.
  if (na_liscie(poczatek + k, &zwolniony)) {
    return zwolniony ? WhiteListResult::Exempt : WhiteListResult::Active;
  }
  const auto it = maski_.constFind(k.mid(2, 8));
  if (it == maski_.cend()) return WhiteListResult::NotListed;
  for (const QByteArray& maska : *it) {
    QByteArray wirtualny = k;
    bool pasuje = true;
    // X in the mask puts an X into the text, Y keeps the account's digit, and a digit must agree.
    // Where the mask has 72XXYY and the account 721234, the text gets 72XX34.
    for (int i = 0; i < 26 && pasuje; ++i) {
      if (maska[i] == 'X')
        wirtualny[i] = 'X';
      else if (maska[i] != 'Y')
        pasuje = maska[i] == k[i];
    }
    // The costly hashing is done only for a mask that fits. Active and exempt taxpayers get the
    // same answer here.
    if (pasuje && na_liscie(poczatek + wirtualny, &zwolniony)) return WhiteListResult::VirtualAccount;
  }
  return WhiteListResult::NotListed;
}

// Null until a list has been loaded; the next successful load destroys the list pointed to, so the
// pointer must not be kept.
const VatWhiteList* biala_lista() { return biezaca().get(); }

qsizetype zaladuj_biala_liste(const QString& sciezka, QString* blad) {
  // The new list is read in full before the old one is replaced, so a failed load leaves the old
  // one in use.
  std::optional<VatWhiteList> l = VatWhiteList::wczytaj(sciezka, blad);
  if (!l) return -1;
  biezaca() = std::make_unique<VatWhiteList>(std::move(*l));
  return biezaca()->liczba_skrotow();
}
