#include "bank_export/FileEncoding.h"

QString nazwa_kodowania(KodowaniePliku kodowanie) {
  switch (kodowanie) {
    case KodowaniePliku::Windows1250: return QStringLiteral("windows-1250");
    case KodowaniePliku::Cp852: return QStringLiteral("cp852");
    case KodowaniePliku::Iso8859_2: return QStringLiteral("iso-8859-2");
    case KodowaniePliku::Utf8: return QStringLiteral("utf-8");
  }
  return QString();
}

QString etykieta_kodowania(KodowaniePliku kodowanie) {
  switch (kodowanie) {
    case KodowaniePliku::Windows1250: return QStringLiteral("Windows-1250");
    case KodowaniePliku::Cp852: return QStringLiteral("CP852 (Latin-2, DOS)");
    case KodowaniePliku::Iso8859_2: return QStringLiteral("ISO-8859-2");
    case KodowaniePliku::Utf8: return QStringLiteral("UTF-8");
  }
  return QString();
}

std::optional<KodowaniePliku> kodowanie_z_nazwy(const QString& nazwa) {
  for (const KodowaniePliku k : wszystkie_kodowania()) {
    if (nazwa.trimmed().compare(nazwa_kodowania(k), Qt::CaseInsensitive) == 0) return k;
  }
  return std::nullopt;
}

QList<KodowaniePliku> wszystkie_kodowania() {
  return {KodowaniePliku::Windows1250, KodowaniePliku::Cp852, KodowaniePliku::Iso8859_2,
          KodowaniePliku::Utf8};
}

ZakodowanyTekst zakoduj(const QString& tekst, KodowaniePliku kodowanie) {
  switch (kodowanie) {
    case KodowaniePliku::Windows1250: return zakoduj(tekst, StronaKodowa::Windows1250);
    case KodowaniePliku::Cp852: return zakoduj(tekst, StronaKodowa::Cp852);
    case KodowaniePliku::Iso8859_2: return zakoduj(tekst, StronaKodowa::Iso8859_2);
    case KodowaniePliku::Utf8: break;
  }
  return {tekst.toUtf8(), {}};
}
