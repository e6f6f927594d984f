/*
 * Recognises the encoding of a bank file and decodes it. The detector's constructor gives each
 * byte above 127 a weight in each one-byte page; dodaj adds these up while trying the same bytes
 * as UTF-8, and wynik only compares what has been gathered. The arrays of pages, weights, points
 * and results share one order, which must be changed in all of them together.
 */
#include "statement_import/TextEncoding.h"

namespace {

constexpr CodePage kStrony[] = {CodePage::Cp852, CodePage::Windows1250, CodePage::Iso8859_2};

bool polska_litera(QChar c) {
  static const QString kPolskie = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
  return kPolskie.contains(c);
}

}  // namespace

QString nazwa_kodowania(TextEncoding k) {
  switch (k) {
    case TextEncoding::Cp852: return QStringLiteral("CP852");
    case TextEncoding::Windows1250: return QStringLiteral("Windows-1250");
    case TextEncoding::Iso8859_2: return QStringLiteral("ISO-8859-2");
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Detect: break;
  }
  return QStringLiteral("wykryj");
}

// Decodes the 128 upper bytes in each page and weighs the characters 1, -1 or 0. Byte 165 is "ą"
// in CP852 and "Ą" in Windows-1250, so it scores 1 in both, but "Ľ" in ISO-8859-2, which scores 0.
EncodingDetector::EncodingDetector() {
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

void EncodingDetector::dodaj(QByteArrayView bajty) {
  bool gorne = false;
  for (const char b : bajty) {
    const auto u = static_cast<unsigned char>(b);
    if (u < 128) continue;
    gorne = true;
    for (std::size_t s = 0; s < 3; ++s) punkty_[s] += waga_[s][u - 128];
  }
  // Pure ASCII pieces say nothing about the encoding. After the first UTF-8 error only the points
  // still matter, and those were added above.
  if (!gorne || utf8_zly_) return;
  spoza_ascii_ = true;
  const QString tekst = utf8_.decode(bajty);
  if (utf8_.hasError() || tekst.contains(QChar::ReplacementCharacter)) utf8_zly_ = true;
}

TextEncoding EncodingDetector::wynik() const {
  if (spoza_ascii_ && !utf8_zly_) return TextEncoding::Utf8;
  std::size_t najlepsza = 0;
  // Only a strictly higher score replaces an earlier page; a file of plain ASCII scores 0
  // everywhere and comes out as CP852.
  for (std::size_t s = 1; s < 3; ++s) {
    if (punkty_[s] > punkty_[najlepsza]) najlepsza = s;
  }
  constexpr TextEncoding kWynik[] = {TextEncoding::Cp852, TextEncoding::Windows1250, TextEncoding::Iso8859_2};
  return kWynik[najlepsza];
}

TextEncoding wykryj_kodowanie(const QByteArray& bajty) {
  EncodingDetector w;
  w.dodaj(bajty);
  return w.wynik();
}

QString dekoduj(const QByteArray& bajty, TextEncoding k) {
  if (k == TextEncoding::Detect) k = wykryj_kodowanie(bajty);
  switch (k) {
    case TextEncoding::Utf8: {
      if (bajty.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bajty.constData() + 3, bajty.size() - 3);
      return QString::fromUtf8(bajty);
    }
    case TextEncoding::Windows1250: return dekoduj(bajty, CodePage::Windows1250);
    case TextEncoding::Iso8859_2: return dekoduj(bajty, CodePage::Iso8859_2);
    default: return dekoduj(bajty, CodePage::Cp852);
  }
}
