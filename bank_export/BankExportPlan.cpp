#include "bank_export/BankExportPlan.h"

#include "bank_export/CashDeposit.h"
#include "bank_export/ElixirWriter.h"
#include "bank_export/Pain001Writer.h"
#include "domain/AppError.h"
#include "storage/Database.h"
#include "storage/FileWrite.h"

namespace {

QString nazwa_dokumentu(const StoredDocument& d) {
  switch (d.rodzaj) {
    case DocumentKind::Transfer: return QStringLiteral("P-%1").arg(d.nr);
    case DocumentKind::Zus: return QStringLiteral("ZUS-%1").arg(d.nr);
    case DocumentKind::Tax: return QStringLiteral("US-%1").arg(d.nr);
    default: break;
  }
  return QString();
}

}  // namespace

QString rozszerzenie_formatu(FileFormat format) {
  return format == FileFormat::ElixirO ? QStringLiteral(".pli") : QStringLiteral(".xml");
}

QString BankExportPlan::opis() const {
  QStringList linie;
  linie << QStringLiteral("Zleceń w pliku: %1, na kwotę %2 zł.")
               .arg(wynik.zapisane)
               .arg(kwota_z_groszy(sumaGroszy));
  if (!wynik.pominiete.isEmpty()) {
    linie << QString() << QStringLiteral("Zlecenia pominięte (nie trafią do pliku):");
    for (const SkippedOrder& p : wynik.pominiete) linie << QStringLiteral("  ") + p.opis();
  }
  if (!wplatyGotowkowe.isEmpty()) {
    linie << QString()
          << QStringLiteral(
                 "Wpłaty gotówkowe (płaci się je w okienku banku lub poczty, nie trafią do pliku): ") +
                 wplatyGotowkowe.join(QStringLiteral(", "));
  }
  if (!brakujace.isEmpty()) {
    linie << QString()
          << QStringLiteral("Dokumentów nie ma już w bazie: ") + brakujace.join(QStringLiteral(", "));
  }
  if (!wczesniej.isEmpty()) {
    linie << QString() << QStringLiteral("Wyeksportowane już wcześniej:");
    for (const auto& [d, data] : wczesniej) {
      linie
          << QStringLiteral("  %1 (%2)").arg(nazwa_dokumentu(d), data.toString(QStringLiteral("dd.MM.yyyy")));
    }
  }
  if (!wynik.zamiany.isEmpty()) {
    linie << QString() << QStringLiteral("Znaki zmienione przed zapisem (bank ich nie przyjmie):");
    for (const QString& z : wynik.zamiany) linie << QStringLiteral("  ") + z;
  }
  if (!wynik.uwagi.isEmpty()) linie << QString() << wynik.uwagi;
  if (przesunieteDaty > 0) {
    linie << QString()
          << QStringLiteral(
                 "Zleceń z datą wcześniejszą niż dzisiejsza: %1 - dostaną dzisiejszą datę wykonania.")
                 .arg(przesunieteDaty);
  }
  return linie.join(QLatin1Char('\n'));
}

namespace {

// Dates orders before today with today's date and writes the file's
// contents; the orders' indexes that go to the file.
QList<qsizetype> wypelnij_plan(BankExportPlan& plan, QList<PaymentOrder>& zlecenia, FileEncoding kodowanie,
                               const QDateTime& teraz, Pain001AccountForm rachunek, Pain001BankForm bank) {
  for (PaymentOrder& z : zlecenia) {
    if (z.dataWykonania.isValid() && z.dataWykonania < teraz.date()) ++plan.przesunieteDaty;
    if (!z.dataWykonania.isValid() || z.dataWykonania < teraz.date()) z.dataWykonania = teraz.date();
  }
  if (plan.format == FileFormat::ElixirO) {
    ElixirOptions opcje;
    opcje.kodowanie = kodowanie;
    plan.wynik = eksport_elixir(zlecenia, opcje);
  } else {
    plan.wynik = eksport_pain001(
        zlecenia,
        {QStringLiteral("FORMULANT-") + teraz.toString(QStringLiteral("yyyyMMddHHmmss")), teraz, rachunek, bank});
  }
  QStringList pominiete;
  for (const SkippedOrder& p : plan.wynik.pominiete) pominiete << p.identyfikator;
  QList<qsizetype> zapisane;
  for (qsizetype i = 0; i < zlecenia.size(); ++i) {
    if (pominiete.contains(zlecenia[i].identyfikator)) continue;
    zapisane << i;
    plan.sumaGroszy += zlecenia[i].kwotaGrosze;
  }
  return zapisane;
}

}  // namespace

BankExportPlan przygotuj_eksport(Database& db, const QList<StoredDocument>& dokumenty, FileFormat format,
                                 FileEncoding kodowanie, const QDateTime& teraz, Pain001AccountForm rachunek,
                                 Pain001BankForm bank) {
  BankExportPlan plan;
  plan.format = format;
  QList<PaymentOrder> zlecenia;
  QList<StoredDocument> odczytane;
  for (const StoredDocument& d : dokumenty) {
    const auto z = zlecenie_z_dokumentu(db, d);
    if (!z) {
      plan.brakujace << nazwa_dokumentu(d);
      continue;
    }
    if (wplata_gotowkowa(z->platnik.rachunek)) {
      plan.wplatyGotowkowe << nazwa_dokumentu(d);
      continue;
    }
    zlecenia << *z;
    odczytane << d;
  }
  for (const qsizetype i : wypelnij_plan(plan, zlecenia, kodowanie, teraz, rachunek, bank)) {
    plan.zapisywane << odczytane[i];
    const QDate wtedy = data_eksportu(db, odczytane[i]);
    if (wtedy.isValid()) plan.wczesniej.append({odczytane[i], wtedy});
  }
  return plan;
}

BankExportPlan przygotuj_eksport_zlecen(QList<PaymentOrder> zlecenia, FileFormat format,
                                        FileEncoding kodowanie, const QDateTime& teraz,
                                        Pain001AccountForm rachunek, Pain001BankForm bank) {
  BankExportPlan plan;
  plan.format = format;
  for (qsizetype i = zlecenia.size() - 1; i >= 0; --i) {
    if (!wplata_gotowkowa(zlecenia[i].platnik.rachunek)) continue;
    plan.wplatyGotowkowe.prepend(zlecenia[i].identyfikator);
    zlecenia.removeAt(i);
  }
  wypelnij_plan(plan, zlecenia, kodowanie, teraz, rachunek, bank);
  return plan;
}

QString zapisz_eksport(Database& db, const BankExportPlan& plan, const QString& sciezka, const QDate& dzis) {
  if (plan.wynik.zapisane == 0) return QStringLiteral("Żadne zlecenie nie nadaje się do zapisania.");
  try {
    Transaction tx(db);
    oznacz_eksport(db, plan.zapisywane, dzis);
    QString blad;
    if (!zapisz_plik(sciezka, plan.wynik.plik, &blad)) return blad;
    tx.commit();
  } catch (const AppError& e) {
    return QStringLiteral("Nie udało się oznaczyć dokumentów jako wyeksportowanych: %1").arg(e.opis());
  }
  return QString();
}
