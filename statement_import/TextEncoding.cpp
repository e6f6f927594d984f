#include "statement_import/TextEncoding.h"

namespace {

constexpr StronaKodowa kStrony[] = {StronaKodowa::Cp852, StronaKodowa::Windows1250, StronaKodowa::Iso8859_2};

bool polska_litera(QChar c) {
  static const QString kPolskie = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
  return kPolskie.contains(c);
}

}  // namespace

QString nazwa_kodowania(Kodowanie k) {
  switch (k) {
    case Kodowanie::Cp852: return QStringLiteral("CP852");
    case Kodowanie::Windows1250: return QStringLiteral("Windows-1250");
    case Kodowanie::Iso8859_2: return QStringLiteral("ISO-8859-2");
    case Kodowanie::Utf8: return QStringLiteral("UTF-8");
    case Kodowanie::Wykryj: break;
  }
  return QStringLiteral("wykryj");
}

WykrywaczKodowania::WykrywaczKodowania() {
  QByteArray gorne(128, '\0');
  for (int i = 0; i < 128; ++i) gorne[i] = static_cast<char>(128 + i);
  for (std::size_t s = 0; s < 3; ++s) {
    const QString znaki = dekoduj(gorne, kStrony[s]);
    for (int i = 0; i < 128; ++i) {
      const QChar c = znaki.at(i);
      if (polska_litera(c)) {
        waga_[s][i] = 1;
      } else if (c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() < 0xA0)) {
        waga_[s][i] = -1;
      }
    }
  }
}

void WykrywaczKodowania::dodaj(QByteArrayView bajty) {
  bool gorne = false;
  for (const char b : bajty) {
    const auto u = static_cast<unsigned char>(b);
    if (u < 128) continue;
    gorne = true;
    for (std::size_t s = 0; s < 3; ++s) punkty_[s] += waga_[s][u - 128];
  }
  if (!gorne || utf8_zly_) return;
  spoza_ascii_ = true;
  const QString tekst = utf8_.decode(bajty);
  if (utf8_.hasError() || tekst.contains(QChar::ReplacementCharacter)) utf8_zly_ = true;
}

Kodowanie WykrywaczKodowania::wynik() const {
  if (spoza_ascii_ && !utf8_zly_) return Kodowanie::Utf8;
  std::size_t najlepsza = 0;
  for (std::size_t s = 1; s < 3; ++s) {
    if (punkty_[s] > punkty_[najlepsza]) najlepsza = s;
  }
  constexpr Kodowanie kWynik[] = {Kodowanie::Cp852, Kodowanie::Windows1250, Kodowanie::Iso8859_2};
  return kWynik[najlepsza];
}

Kodowanie wykryj_kodowanie(const QByteArray& bajty) {
  WykrywaczKodowania w;
  w.dodaj(bajty);
  return w.wynik();
}

QString dekoduj(const QByteArray& bajty, Kodowanie k) {
  if (k == Kodowanie::Wykryj) k = wykryj_kodowanie(bajty);
  switch (k) {
    case Kodowanie::Utf8: {
      if (bajty.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bajty.constData() + 3, bajty.size() - 3);
      return QString::fromUtf8(bajty);
    }
    case Kodowanie::Windows1250: return dekoduj(bajty, StronaKodowa::Windows1250);
    case Kodowanie::Iso8859_2: return dekoduj(bajty, StronaKodowa::Iso8859_2);
    default: return dekoduj(bajty, StronaKodowa::Cp852);
  }
}
