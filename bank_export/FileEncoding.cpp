#include "bank_export/FileEncoding.h"

QString nazwa_kodowania(FileEncoding kodowanie) {
  switch (kodowanie) {
    case FileEncoding::Windows1250: return QStringLiteral("windows-1250");
    case FileEncoding::Cp852: return QStringLiteral("cp852");
    case FileEncoding::Iso8859_2: return QStringLiteral("iso-8859-2");
    case FileEncoding::Utf8: return QStringLiteral("utf-8");
  }
  return QString();
}

QString etykieta_kodowania(FileEncoding kodowanie) {
  switch (kodowanie) {
    case FileEncoding::Windows1250: return QStringLiteral("Windows-1250");
    case FileEncoding::Cp852: return QStringLiteral("CP852 (Latin-2, DOS)");
    case FileEncoding::Iso8859_2: return QStringLiteral("ISO-8859-2");
    case FileEncoding::Utf8: return QStringLiteral("UTF-8");
  }
  return QString();
}

std::optional<FileEncoding> kodowanie_z_nazwy(const QString& nazwa) {
  for (const FileEncoding k : wszystkie_kodowania()) {
    if (nazwa.trimmed().compare(nazwa_kodowania(k), Qt::CaseInsensitive) == 0) return k;
  }
  return std::nullopt;
}

QList<FileEncoding> wszystkie_kodowania() {
  return {FileEncoding::Windows1250, FileEncoding::Cp852, FileEncoding::Iso8859_2, FileEncoding::Utf8};
}

EncodedText zakoduj(const QString& tekst, FileEncoding kodowanie) {
  switch (kodowanie) {
    case FileEncoding::Windows1250: return zakoduj(tekst, CodePage::Windows1250);
    case FileEncoding::Cp852: return zakoduj(tekst, CodePage::Cp852);
    case FileEncoding::Iso8859_2: return zakoduj(tekst, CodePage::Iso8859_2);
    case FileEncoding::Utf8: break;
  }
  return {tekst.toUtf8(), {}};
}
