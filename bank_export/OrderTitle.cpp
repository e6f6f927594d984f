#include "bank_export/OrderTitle.h"

namespace {

QStringList czesci_zus(const OrderZusData& z) {
  return {z.nip.trimmed(), QString(z.typIdentyfikatora) + z.identyfikator.trimmed(),
          QString(z.typWplaty) + z.deklaracja.trimmed(), z.numerDecyzji.trimmed()};
}

}  // namespace

QString tekst_tytulu(const PaymentOrder& zlecenie) {
  QStringList linie;
  for (const QString& l : zlecenie.tytul) {
    const QString t = l.simplified();
    if (!t.isEmpty()) linie.append(t);
  }
  return linie.join(QLatin1Char(' '));
}

QString tytul_zlecenia(const PaymentOrder& zlecenie) {
  switch (zlecenie.rodzaj) {
    case OrderKind::Transfer:
    case OrderKind::ZusNrs: return tekst_tytulu(zlecenie);
    case OrderKind::ZusFunds: return czesci_zus(zlecenie.zus).join(QLatin1Char('|'));
    case OrderKind::Tax: {
      const OrderTaxData& p = zlecenie.podatek;
      QString t = QStringLiteral("/TI/") + p.typIdentyfikatora + p.identyfikator.trimmed();
      if (!p.okres.trimmed().isEmpty()) t += QStringLiteral("/OKR/") + p.okres.trimmed();
      t += QStringLiteral("/SFP/") + p.symbolFormularza.trimmed();
      if (!p.identyfikacjaZobowiazania.trimmed().isEmpty()) {
        t += QStringLiteral("/TXT/") + p.identyfikacjaZobowiazania.simplified();
      }
      return t;
    }
    case OrderKind::SplitPayment: {
      const OrderMppData& m = zlecenie.mpp;
      QString t = QStringLiteral("/VAT/") + kwota_z_groszy(m.kwotaVatGrosze) + QStringLiteral("/IDC/") +
                  m.nipDostawcy.trimmed() + QStringLiteral("/INV/") + m.numerFaktury.trimmed();
      const QString tekst = tekst_tytulu(zlecenie);
      if (!tekst.isEmpty()) t += QStringLiteral("/TXT/") + tekst;
      return t;
    }
  }
  return QString();
}

QStringList czesci_tytulu(const PaymentOrder& zlecenie) {
  if (zlecenie.rodzaj == OrderKind::ZusFunds) {
    const QStringList czesci = czesci_zus(zlecenie.zus);
    for (const QString& c : czesci) {
      if (c.size() > kDlugoscCzesciTytulu) return {};
    }
    return czesci;
  }
  const QStringList czesci = podziel_tekst(tytul_zlecenia(zlecenie), kDlugoscCzesciTytulu);
  if (czesci.size() > kCzesciTytulu) return {};
  return czesci;
}

QStringList podziel_tekst(const QString& tekst, int dlugosc) {
  QStringList czesci;
  for (qsizetype i = 0; i < tekst.size(); i += dlugosc) czesci.append(tekst.mid(i, dlugosc));
  return czesci;
}
