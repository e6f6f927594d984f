#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <array>

#include "domain/CodePages.h"

// The code pages a Polish bank writes its statement files in: CP852 (the DOS
// Latin 2 of older home-banking programs), Windows-1250, ISO-8859-2 and UTF-8.
enum class TextEncoding { Detect, Cp852, Windows1250, Iso8859_2, Utf8 };

// The name shown to the user ("CP852", "Windows-1250", "ISO-8859-2",
// "UTF-8"; "wykryj").
QString nazwa_kodowania(TextEncoding k);

// Finds the code page of a file read piece by piece (whole lines, so that no
// UTF-8 sequence is split). UTF-8 when the bytes are valid UTF-8 with at
// least one character outside ASCII; otherwise the one-byte page whose
// reading of the bytes above 127 gives the most Polish letters, less the
// bytes it leaves undefined or reads as control characters (ISO-8859-2 reads
// bytes 128-159 so, Windows-1250 leaves five of them undefined). The Polish
// letters decide, never the platform; on a tie CP852 wins, then Windows-1250.
class EncodingDetector {
 public:
  EncodingDetector();
  void dodaj(QByteArrayView bajty);
  TextEncoding wynik() const;

 private:
  QStringDecoder utf8_{QStringDecoder::Utf8};
  bool spoza_ascii_ = false;
  bool utf8_zly_ = false;
  std::array<long long, 3> punkty_{};  // CP852, Windows-1250, ISO-8859-2
  std::array<std::array<signed char, 128>, 3> waga_{};
};

// The code page of the bytes (see EncodingDetector).
TextEncoding wykryj_kodowanie(const QByteArray& bajty);

// The bytes as text in the code page (Wykryj: the detected one). A byte that
// the code page leaves undefined becomes U+FFFD; a UTF-8 byte order mark is
// left out.
QString dekoduj(const QByteArray& bajty, TextEncoding k);
