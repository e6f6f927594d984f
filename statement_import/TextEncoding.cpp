#include "statement_import/TextEncoding.h"

#include <QStringDecoder>

#include "core/CodePages.h"

namespace {

bool poprawne_utf8_spoza_ascii(const QByteArray& bajty) {
  bool spoza = false;
  for (const char b : bajty) {
    if (static_cast<unsigned char>(b) >= 128) {
      spoza = true;
      break;
    }
  }
  if (!spoza) return false;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString tekst = utf8.decode(bajty);
  return !utf8.hasError();
}

}  // namespace

QString nazwa_kodowania(Kodowanie k) {
  switch (k) {
    case Kodowanie::Cp852: return QStringLiteral("CP852");
    case Kodowanie::Windows1250: return QStringLiteral("Windows-1250");
    case Kodowanie::Utf8: return QStringLiteral("UTF-8");
    case Kodowanie::Wykryj: break;
  }
  return QStringLiteral("wykryj");
}

Kodowanie wykryj_kodowanie(const QByteArray& bajty) {
  if (poprawne_utf8_spoza_ascii(bajty)) return Kodowanie::Utf8;
  return polskich_liter(bajty, StronaKodowa::Windows1250) > polskich_liter(bajty, StronaKodowa::Cp852)
             ? Kodowanie::Windows1250
             : Kodowanie::Cp852;
}

QString dekoduj(const QByteArray& bajty, Kodowanie k) {
  if (k == Kodowanie::Wykryj) k = wykryj_kodowanie(bajty);
  switch (k) {
    case Kodowanie::Utf8: {
      QByteArray bez_bom = bajty;
      if (bez_bom.startsWith("\xEF\xBB\xBF")) bez_bom.remove(0, 3);
      return QString::fromUtf8(bez_bom);
    }
    case Kodowanie::Windows1250: return dekoduj(bajty, StronaKodowa::Windows1250);
    default: return dekoduj(bajty, StronaKodowa::Cp852);
  }
}
