#include "bank_export/OrderCheck.h"

#include "bank_export/OrderTitle.h"
#include "domain/AccountCheck.h"

namespace {

bool same_cyfry(const QString& t, qsizetype dlugosc) {
  if (t.size() != dlugosc) return false;
  for (const QChar c : t) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

void sprawdz_strone(const OrderParty& s, const QString& kogo, QStringList& bledy) {
  if (s.nazwa.trimmed().isEmpty()) bledy.append(QStringLiteral("brak nazwy %1").arg(kogo));
  if (cyfry_rachunku(s.rachunek).isEmpty()) {
    bledy.append(QStringLiteral("brak numeru rachunku %1").arg(kogo));
  } else if (sprawdz_konto(s.rachunek) != NumberError::None) {
    bledy.append(
        QStringLiteral("nieprawidłowy numer rachunku %1 (wymagane 26 cyfr z poprawną sumą kontrolną)")
            .arg(kogo));
  }
}

void sprawdz_zus(const OrderZusData& z, QStringList& bledy) {
  if (!same_cyfry(z.nip.trimmed(), 10))
    bledy.append(QStringLiteral("NIP płatnika składek musi mieć 10 cyfr"));
  if (!QStringLiteral("RP12").contains(z.typIdentyfikatora) || z.typIdentyfikatora.isNull()) {
    bledy.append(QStringLiteral("nieznany typ drugiego identyfikatora płatnika (R, P, 1 lub 2)"));
  }
  const QString id = z.identyfikator.trimmed();
  if (id.isEmpty() || id.size() > 14) {
    bledy.append(QStringLiteral("drugi identyfikator płatnika musi mieć od 1 do 14 znaków"));
  }
  if (!QStringLiteral("SMUTDEABK").contains(z.typWplaty) || z.typWplaty.isNull()) {
    bledy.append(QStringLiteral("nieznany typ wpłaty ZUS"));
  }
  if (!same_cyfry(z.deklaracja.trimmed(), 8)) {
    bledy.append(QStringLiteral("deklaracja ZUS musi mieć 8 cyfr (rok, miesiąc, numer)"));
  }
  if (z.numerDecyzji.trimmed().size() > 34) bledy.append(QStringLiteral("numer decyzji ZUS jest za długi"));
}

void sprawdz_podatek(const OrderTaxData& p, QStringList& bledy) {
  if (!QStringLiteral("NRP123").contains(p.typIdentyfikatora) || p.typIdentyfikatora.isNull()) {
    bledy.append(QStringLiteral("nieznany typ identyfikatora podatnika (N, R, P, 1, 2 lub 3)"));
  }
  const QString id = p.identyfikator.trimmed();
  if (id.isEmpty() || id.size() > 14) {
    bledy.append(QStringLiteral("identyfikator podatnika musi mieć od 1 do 14 znaków"));
  }
  if (p.symbolFormularza.trimmed().isEmpty()) bledy.append(QStringLiteral("brak symbolu formularza"));
}

void sprawdz_mpp(const PaymentOrder& z, QStringList& bledy) {
  const OrderMppData& m = z.mpp;
  if (m.kwotaVatGrosze <= 0) {
    bledy.append(QStringLiteral("kwota VAT musi być większa od zera"));
  } else if (m.kwotaVatGrosze > z.kwotaGrosze) {
    bledy.append(QStringLiteral("kwota VAT większa od kwoty przelewu"));
  } else if (m.kwotaVatGrosze > 999999999999) {
    bledy.append(QStringLiteral("kwota VAT ma więcej niż 10 cyfr złotych"));
  }
  const QString nip = m.nipDostawcy.trimmed();
  if (nip.isEmpty() || nip.size() > 14)
    bledy.append(QStringLiteral("NIP dostawcy musi mieć od 1 do 14 znaków"));
  const QString faktura = m.numerFaktury.trimmed();
  if (faktura.isEmpty() || faktura.size() > 35) {
    bledy.append(QStringLiteral("numer faktury musi mieć od 1 do 35 znaków"));
  }
  if (tekst_tytulu(z).size() > kMaksTekstuMpp) {
    bledy.append(
        QStringLiteral("dodatkowy tekst płatności podzielonej ma więcej niż %1 znaki").arg(kMaksTekstuMpp));
  }
}

}  // namespace

QString SkippedOrder::opis() const {
  return QStringLiteral("%1: %2").arg(identyfikator, powody.join(QStringLiteral("; ")));
}

QStringList bledy_zlecenia(const PaymentOrder& z, std::int64_t maksKwotaGrosze) {
  QStringList bledy;
  sprawdz_strone(z.platnik, QStringLiteral("zleceniodawcy"), bledy);
  sprawdz_strone(z.odbiorca, QStringLiteral("odbiorcy"), bledy);
  if (z.kwotaGrosze <= 0) {
    bledy.append(QStringLiteral("kwota musi być większa od zera"));
  } else if (z.kwotaGrosze > maksKwotaGrosze) {
    bledy.append(QStringLiteral("kwota przekracza %1 zł, najwięcej ile mieści format pliku")
                     .arg(kwota_z_groszy(maksKwotaGrosze)));
  }
  if (!z.dataWykonania.isValid()) bledy.append(QStringLiteral("brak daty wykonania"));
  if (!z.odmowa.isEmpty()) bledy.append(z.odmowa);

  switch (z.rodzaj) {
    case OrderKind::Transfer:
    case OrderKind::ZusNrs:
      if (tekst_tytulu(z).isEmpty()) bledy.append(QStringLiteral("brak tytułu płatności"));
      break;
    case OrderKind::ZusFunds: sprawdz_zus(z.zus, bledy); break;
    case OrderKind::Tax: sprawdz_podatek(z.podatek, bledy); break;
    case OrderKind::SplitPayment: sprawdz_mpp(z, bledy); break;
  }
  if (bledy.isEmpty() && czesci_tytulu(z).isEmpty()) {
    bledy.append(QStringLiteral("tytuł nie mieści się w %1 częściach po %2 znaków")
                     .arg(kCzesciTytulu)
                     .arg(kDlugoscCzesciTytulu));
  }
  return bledy;
}

OrderCheck sprawdz_zlecenia(const QList<PaymentOrder>& zlecenia, std::int64_t maksKwotaGrosze) {
  OrderCheck podzial;
  for (const PaymentOrder& z : zlecenia) {
    const QStringList bledy = bledy_zlecenia(z, maksKwotaGrosze);
    if (bledy.isEmpty()) {
      podzial.przyjete.append(z);
    } else {
      podzial.pominiete.append({z.identyfikator, bledy});
    }
  }
  return podzial;
}
