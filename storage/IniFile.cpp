#include "storage/IniFile.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>
#include <cerrno>
#include <ctime>
#include <memory>
#include <mutex>

namespace {

constexpr int kMaxDlugoscWartosci = 254;

// A profile file taken apart into lines, with what is needed to write it
// back the way it came.
struct Plik {
  QStringList linie;
  bool cp1250 = false;
  QString koniecLinii = QStringLiteral("\n");
};

QStringDecoder dekoderCp1250() { return QStringDecoder("windows-1250"); }

Plik wczytaj(const QByteArray& bajty) {
  Plik p;
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString tekst = utf8.decode(bajty);
  if (utf8.hasError()) {
    auto cp = dekoderCp1250();
    if (cp.isValid()) {
      tekst = cp.decode(bajty);
    } else {
      tekst = QString::fromLatin1(bajty);
    }
    p.cp1250 = true;
  }
  if (tekst.contains(QStringLiteral("\r\n"))) p.koniecLinii = QStringLiteral("\r\n");
  p.linie = tekst.split(QLatin1Char('\n'));
  for (QString& l : p.linie) {
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  }
  // A trailing newline leaves one empty piece behind.
  if (!p.linie.isEmpty() && p.linie.last().isEmpty()) p.linie.removeLast();
  return p;
}

// The section named by a line "[name]", or no value for any other line.
std::optional<QString> nazwaSekcji(const QString& linia) {
  const QString t = linia.trimmed();
  if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
  const qsizetype koniec = t.indexOf(QLatin1Char(']'));
  if (koniec < 0) return std::nullopt;
  return t.mid(1, koniec - 1).trimmed();
}

bool takieSame(const QString& a, const QString& b) {
  return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Line index range [poczatek, koniec) of the section's entries, poczatek being
// the line after the header; -1 when the section is missing.
struct Zakres {
  qsizetype naglowek = -1;
  qsizetype koniec = -1;
};

Zakres znajdzSekcje(const QStringList& linie, const QString& sekcja) {
  Zakres z;
  for (qsizetype i = 0; i < linie.size(); ++i) {
    const auto nazwa = nazwaSekcji(linie[i]);
    if (!nazwa) continue;
    if (z.naglowek >= 0) {
      z.koniec = i;
      return z;
    }
    if (takieSame(*nazwa, sekcja)) z.naglowek = i;
  }
  if (z.naglowek >= 0) z.koniec = linie.size();
  return z;
}

// Index of the line holding the key inside the range, or -1.
qsizetype znajdzKlucz(const QStringList& linie, const Zakres& z, const QString& klucz) {
  for (qsizetype i = z.naglowek + 1; i < z.koniec; ++i) {
    const QString& l = linie[i];
    if (l.trimmed().startsWith(QLatin1Char(';'))) continue;
    const qsizetype rowna = l.indexOf(QLatin1Char('='));
    if (rowna < 0) continue;
    if (takieSame(l.left(rowna), klucz)) return i;
  }
  return -1;
}

bool wczytajPlik(const QString& sciezka, Plik& p) {
  QFile f(sciezka);
  if (!f.exists()) return true;
  if (!f.open(QIODevice::ReadOnly)) return false;
  p = wczytaj(f.readAll());
  return true;
}

// What stat says of a file: another file put in its place (a new inode) or
// any write (size, modification and change times) changes it.
struct Znacznik {
  dev_t urzadzenie = 0;
  ino_t wezel = 0;
  off_t rozmiar = 0;
  timespec zmiana{};
  timespec stan{};

  bool operator==(const Znacznik& z) const {
    return urzadzenie == z.urzadzenie && wezel == z.wezel && rozmiar == z.rozmiar &&
           zmiana.tv_sec == z.zmiana.tv_sec && zmiana.tv_nsec == z.zmiana.tv_nsec &&
           stan.tv_sec == z.stan.tv_sec && stan.tv_nsec == z.stan.tv_nsec;
  }
};

// File times are kept in coarse steps, so a file written again within the
// same step may keep its times and size. Only a file whose times are older
// than this when it was read is trusted on its stat alone; a younger one is
// read again and compared byte for byte.
constexpr time_t kZakresZgrubnieniaS = 2;

// A parsed file as it was last read, with its bytes and stat.
struct Zapamietany {
  Znacznik znacznik;
  QByteArray bajty;
  std::shared_ptr<const Plik> plik;
  bool pewny = false;
};

// At most this many files are kept; the program reads one or two.
constexpr qsizetype kNajwiecejPlikow = 8;

std::mutex& zamek_pamieci() {
  static std::mutex m;
  return m;
}

QHash<QString, Zapamietany>& pamiec() {
  static QHash<QString, Zapamietany> p;
  return p;
}

bool starszy(const timespec& czas, const timespec& teraz) {
  return czas.tv_sec + kZakresZgrubnieniaS < teraz.tv_sec;
}

// The file parsed, from memory while it is unchanged; an empty file when it
// does not exist, no value when it cannot be read.
std::shared_ptr<const Plik> plik_z_pamieci(const QString& sciezka) {
  timespec teraz{};
  clock_gettime(CLOCK_REALTIME, &teraz);
  struct stat st {};
  const QByteArray nazwa = QFile::encodeName(sciezka);
  std::lock_guard blokada(zamek_pamieci());
  auto& p = pamiec();
  if (::stat(nazwa.constData(), &st) != 0) {
    p.remove(sciezka);
    if (errno == ENOENT || errno == ENOTDIR) return std::make_shared<const Plik>();
    return nullptr;
  }
  const Znacznik z{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  const auto it = p.constFind(sciezka);
  if (it != p.constEnd() && it->pewny && it->znacznik == z) return it->plik;

  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  Zapamietany nowy;
  nowy.znacznik = z;
  nowy.bajty = f.readAll();
  nowy.pewny = starszy(z.zmiana, teraz) && starszy(z.stan, teraz);
  nowy.plik = it != p.constEnd() && it->bajty == nowy.bajty
                  ? it->plik
                  : std::make_shared<const Plik>(wczytaj(nowy.bajty));
  if (it == p.constEnd() && p.size() >= kNajwiecejPlikow) p.clear();
  p.insert(sciezka, nowy);
  return nowy.plik;
}

void zapomnij_plik(const QString& sciezka) {
  std::lock_guard blokada(zamek_pamieci());
  pamiec().remove(sciezka);
}

}  // namespace

QString czytaj_ini(const QString& sekcja, const QString& klucz, const QString& plik,
                   const QString& domyslna) {
  const std::shared_ptr<const Plik> wczytany = plik_z_pamieci(plik);
  if (!wczytany) return domyslna;
  const Plik& p = *wczytany;
  const Zakres z = znajdzSekcje(p.linie, sekcja);
  if (z.naglowek < 0) return domyslna;
  const qsizetype i = znajdzKlucz(p.linie, z, klucz);
  if (i < 0) return domyslna;
  const QString& l = p.linie[i];
  return l.mid(l.indexOf(QLatin1Char('=')) + 1).trimmed().left(kMaxDlugoscWartosci);
}

bool zapisz_ini(const QString& sekcja, const QString& klucz, const QString& wartosc, const QString& plik) {
  Plik p;
  if (!wczytajPlik(plik, p)) return false;

  const QString wpis = klucz + QLatin1Char('=') + wartosc;
  const Zakres z = znajdzSekcje(p.linie, sekcja);
  if (z.naglowek < 0) {
    p.linie << QLatin1Char('[') + sekcja + QLatin1Char(']') << wpis;
  } else if (const qsizetype i = znajdzKlucz(p.linie, z, klucz); i >= 0) {
    p.linie[i] = wpis;
  } else {
    // After the last non-empty line of the section, so blank separators stay.
    qsizetype gdzie = z.koniec;
    while (gdzie - 1 > z.naglowek && p.linie[gdzie - 1].trimmed().isEmpty()) --gdzie;
    p.linie.insert(gdzie, wpis);
  }

  const QString tekst = p.linie.join(p.koniecLinii) + p.koniecLinii;
  QByteArray bajty;
  if (p.cp1250) {
    QStringEncoder cp("windows-1250");
    bajty = cp.isValid() ? QByteArray(cp.encode(tekst)) : tekst.toLatin1();
  } else {
    bajty = tekst.toUtf8();
  }

  QSaveFile out(plik);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(bajty);
  const bool zapisany = out.commit();
  zapomnij_plik(plik);
  return zapisany;
}

QString tekst_nieudanego_zapisu_ini(const QString& plik) {
  return QStringLiteral(
             "Nie udało się zapisać ustawień w pliku %1 - sprawdź, czy plik i jego folder pozwalają na "
             "zapis. Ustawienia nie zostały zapisane.")
      .arg(QDir::toNativeSeparators(plik));
}
