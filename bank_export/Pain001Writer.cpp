#include "bank_export/Pain001Writer.h"

#include <QXmlStreamWriter>
#include <algorithm>

#include "bank_export/OrderTitle.h"
#include "domain/BankList.h"

namespace {

// XML takes no control characters; they become blanks.
QString tekst_xml(const QString& tekst, int maks) {
  QString wynik = tekst.simplified();
  for (QChar& c : wynik) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate()) c = QLatin1Char(' ');
  }
  return wynik.left(maks);
}

QString kwota_xml(std::int64_t grosze) {
  return kwota_z_groszy(grosze).replace(QLatin1Char(','), QLatin1Char('.'));
}

void pisz_strone(QXmlStreamWriter& x, const QString& znacznik, const OrderParty& s) {
  x.writeStartElement(znacznik);
  x.writeTextElement(QStringLiteral("Nm"), tekst_xml(s.nazwa, 70));
  x.writeStartElement(QStringLiteral("PstlAdr"));
  x.writeTextElement(QStringLiteral("Ctry"), QStringLiteral("PL"));
  int linie = 0;
  for (const QString& a : s.adres) {
    const QString t = tekst_xml(a, 70);
    if (t.isEmpty() || linie == 2) continue;
    x.writeTextElement(QStringLiteral("AdrLine"), t);
    ++linie;
  }
  x.writeEndElement();
  x.writeEndElement();
}

void pisz_rachunek(QXmlStreamWriter& x, const QString& znacznik, const QString& rachunek, bool waluta,
                   Pain001AccountForm forma) {
  x.writeStartElement(znacznik);
  x.writeStartElement(QStringLiteral("Id"));
  if (forma == Pain001AccountForm::Iban) {
    x.writeTextElement(QStringLiteral("IBAN"), QStringLiteral("PL") + cyfry_rachunku(rachunek));
  } else {
    x.writeStartElement(QStringLiteral("Othr"));
    x.writeTextElement(QStringLiteral("Id"), cyfry_rachunku(rachunek));
    x.writeEndElement();
  }
  x.writeEndElement();
  if (waluta) x.writeTextElement(QStringLiteral("Ccy"), QStringLiteral("PLN"));
  x.writeEndElement();
}

// The bank of the account by its BIC when that is asked and known, else by
// its sort code; a bank asked for by BIC without one goes to `uwagi` once.
void pisz_bank(QXmlStreamWriter& x, const QString& znacznik, const QString& rachunek, Pain001BankForm forma,
               QStringList& uwagi) {
  x.writeStartElement(znacznik);
  x.writeStartElement(QStringLiteral("FinInstnId"));
  const QString bic = forma == Pain001BankForm::Bic ? bic_banku(rachunek) : QString();
  if (!bic.isEmpty()) {
    x.writeTextElement(QStringLiteral("BIC"), bic);
    x.writeEndElement();
    x.writeEndElement();
    return;
  }
  if (forma == Pain001BankForm::Bic) {
    const QString uwaga = QStringLiteral("Bank o numerze rozliczeniowym %1 nie ma BIC w liście banków – "
                                         "w pliku jest jego numer rozliczeniowy.")
                              .arg(numer_rozliczeniowy(rachunek));
    if (!uwagi.contains(uwaga)) uwagi.append(uwaga);
  }
  x.writeStartElement(QStringLiteral("ClrSysMmbId"));
  x.writeStartElement(QStringLiteral("ClrSysId"));
  x.writeTextElement(QStringLiteral("Cd"), QStringLiteral("PLKNR"));
  x.writeEndElement();
  x.writeTextElement(QStringLiteral("MmbId"), numer_rozliczeniowy(rachunek));
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndElement();
}

// The payment type of a split payment and of a payment to a tax office;
// nothing for the other kinds.
void pisz_typ_platnosci(QXmlStreamWriter& x, OrderKind rodzaj) {
  if (rodzaj != OrderKind::Tax && rodzaj != OrderKind::SplitPayment) return;
  x.writeStartElement(QStringLiteral("PmtTpInf"));
  if (rodzaj == OrderKind::SplitPayment) {
    x.writeStartElement(QStringLiteral("LclInstrm"));
    x.writeTextElement(QStringLiteral("Prtry"), QStringLiteral("53"));
    x.writeEndElement();
  } else {
    x.writeStartElement(QStringLiteral("CtgyPurp"));
    x.writeTextElement(QStringLiteral("Cd"), QStringLiteral("TAXS"));
    x.writeEndElement();
  }
  x.writeEndElement();
}

void pisz_transakcje(QXmlStreamWriter& x, const PaymentOrder& z, const Pain001Options& opcje,
                     QStringList& uwagi) {
  x.writeStartElement(QStringLiteral("CdtTrfTxInf"));
  x.writeStartElement(QStringLiteral("PmtId"));
  const QString id = tekst_xml(z.identyfikator, 35);
  if (!id.isEmpty()) x.writeTextElement(QStringLiteral("InstrId"), id);
  x.writeTextElement(QStringLiteral("EndToEndId"), id.isEmpty() ? QStringLiteral("NOTPROVIDED") : id);
  x.writeEndElement();
  pisz_typ_platnosci(x, z.rodzaj);
  x.writeStartElement(QStringLiteral("Amt"));
  x.writeStartElement(QStringLiteral("InstdAmt"));
  x.writeAttribute(QStringLiteral("Ccy"), QStringLiteral("PLN"));
  x.writeCharacters(kwota_xml(z.kwotaGrosze));
  x.writeEndElement();
  x.writeEndElement();
  pisz_bank(x, QStringLiteral("CdtrAgt"), z.odbiorca.rachunek, opcje.bank, uwagi);
  pisz_strone(x, QStringLiteral("Cdtr"), z.odbiorca);
  pisz_rachunek(x, QStringLiteral("CdtrAcct"), z.odbiorca.rachunek, false, opcje.rachunek);
  x.writeStartElement(QStringLiteral("RmtInf"));
  x.writeTextElement(QStringLiteral("Ustrd"), tekst_xml(tytul_zlecenia(z), 140));
  x.writeEndElement();
  x.writeEndElement();
}

std::int64_t suma(const QList<PaymentOrder>& zlecenia) {
  std::int64_t s = 0;
  for (const PaymentOrder& z : zlecenia) s += z.kwotaGrosze;
  return s;
}

}  // namespace

ExportResult eksport_pain001(const QList<PaymentOrder>& zlecenia, const Pain001Options& opcje) {
  const OrderCheck podzial = sprawdz_zlecenia(zlecenia, kMaksKwotaPain001);
  ExportResult wynik;
  wynik.pominiete = podzial.pominiete;
  wynik.zapisane = static_cast<int>(podzial.przyjete.size());
  if (podzial.przyjete.isEmpty()) return wynik;

  // Payment blocks: one for each payer's account and execution date, in the
  // order first met.
  QList<QList<PaymentOrder>> bloki;
  for (const PaymentOrder& z : podzial.przyjete) {
    auto it = std::find_if(bloki.begin(), bloki.end(), [&](const QList<PaymentOrder>& b) {
      return cyfry_rachunku(b.first().platnik.rachunek) == cyfry_rachunku(z.platnik.rachunek) &&
             b.first().dataWykonania == z.dataWykonania;
    });
    if (it == bloki.end()) {
      bloki.append({z});
    } else {
      it->append(z);
    }
  }

  QXmlStreamWriter x(&wynik.plik);
  x.setAutoFormatting(true);
  x.writeStartDocument();
  x.writeDefaultNamespace(kPrzestrzenPain001);
  x.writeStartElement(kPrzestrzenPain001, QStringLiteral("Document"));
  x.writeStartElement(QStringLiteral("CstmrCdtTrfInitn"));

  QString idKomunikatu = tekst_xml(opcje.idKomunikatu, 35);
  if (idKomunikatu.isEmpty()) {
    idKomunikatu = QStringLiteral("FORMULANT-") + opcje.utworzono.toString(QStringLiteral("yyyyMMddHHmmss"));
  }
  x.writeStartElement(QStringLiteral("GrpHdr"));
  x.writeTextElement(QStringLiteral("MsgId"), idKomunikatu);
  x.writeTextElement(QStringLiteral("CreDtTm"),
                     opcje.utworzono.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
  x.writeTextElement(QStringLiteral("NbOfTxs"), QString::number(podzial.przyjete.size()));
  x.writeTextElement(QStringLiteral("CtrlSum"), kwota_xml(suma(podzial.przyjete)));
  x.writeStartElement(QStringLiteral("InitgPty"));
  x.writeTextElement(QStringLiteral("Nm"), tekst_xml(podzial.przyjete.first().platnik.nazwa, 70));
  x.writeEndElement();
  x.writeEndElement();

  int numer = 0;
  for (const QList<PaymentOrder>& blok : bloki) {
    const PaymentOrder& pierwsze = blok.first();
    x.writeStartElement(QStringLiteral("PmtInf"));
    const QString przyrostek = QStringLiteral("-%1").arg(++numer);
    x.writeTextElement(QStringLiteral("PmtInfId"), idKomunikatu.left(35 - przyrostek.size()) + przyrostek);
    x.writeTextElement(QStringLiteral("PmtMtd"), QStringLiteral("TRF"));
    x.writeTextElement(QStringLiteral("NbOfTxs"), QString::number(blok.size()));
    x.writeTextElement(QStringLiteral("CtrlSum"), kwota_xml(suma(blok)));
    x.writeTextElement(QStringLiteral("ReqdExctnDt"), pierwsze.dataWykonania.toString(Qt::ISODate));
    pisz_strone(x, QStringLiteral("Dbtr"), pierwsze.platnik);
    pisz_rachunek(x, QStringLiteral("DbtrAcct"), pierwsze.platnik.rachunek, true, opcje.rachunek);
    pisz_bank(x, QStringLiteral("DbtrAgt"), pierwsze.platnik.rachunek, opcje.bank, wynik.uwagi);
    for (const PaymentOrder& z : blok) pisz_transakcje(x, z, opcje, wynik.uwagi);
    x.writeEndElement();
  }
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndDocument();
  return wynik;
}
