#include "tools/screens/SampleData.h"

#include <QStringList>

#include "auctions/AuctionRecord.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "storage/SqlText.h"

namespace {

// The two check digits of the account number `bank` + `rachunek`.
QString lk(const QString& bank, const QString& rachunek) {
  const QString liczba = bank + rachunek + QStringLiteral("252100");
  int reszta = 0;
  for (QChar c : liczba) reszta = (reszta * 10 + c.digitValue()) % 97;
  return QStringLiteral("%1").arg(98 - reszta, 2, 10, QLatin1Char('0'));
}

struct Strona {
  QString skrot, nazwa, ulica, nr, kod, miasto, bank, rachunek, nip;
};

const QList<Strona> kFirmy{
    {"ŻURAW", "Biuro Rachunkowe Żuraw", "ul. Piotrkowska", "120", "90-006", "Łódź", "10201026",
     "0000110201234567", "7251234561"},
    {"KŁOS", "Piekarnia Kłos s.c.", "ul. Zgierska", "45", "91-446", "Łódź", "12401037", "0000220209876543",
     "7262345672"},
};

const QList<Strona> kKontrahenci{
    {"ZWIK", "ZWiK Łódź sp. z o.o.", "ul. Wierzbowa", "52", "90-133", "Łódź", "11402004", "0000320201234567",
     "7250018931"},
    {"PGE", "PGE Obrót S.A.", "ul. 8-go Marca", "6", "35-959", "Rzeszów", "10901014", "0000000112233445",
     "8130268082"},
    {"ORANGE", "Orange Polska S.A.", "Al. Jerozolimskie", "160", "02-326", "Warszawa", "10501445",
     "1000009078123456", "5260250995"},
    {"HURTEX", "Hurtownia Hurtex s.c.", "ul. Łąkowa", "11", "90-562", "Łódź", "10201026", "0000120203456789",
     "7272456783"},
    {"KOWALSKI", "Jan Kowalski", "ul. Narutowicza", "8 m. 3", "90-135", "Łódź", "12401037",
     "0000330201112223", ""},
    {"NOWAK", "Anna Nowak", "ul. Kilińskiego", "77", "90-118", "Łódź", "11402004", "0000440205556667", ""},
    {"WIŚNIEWSKI", "Transport Piotr Wiśniewski", "ul. Rokicińska", "150", "92-412", "Łódź", "10901014",
     "0000550207778889", "7282567894"},
    {"ŚLUSARZ", "Ślusarstwo Grzegorz Wójcik", "ul. Pomorska", "210", "91-402", "Łódź", "10501445",
     "1000009078654321", "7262678905"},
    {"DRUKPOL", "Drukpol sp. z o.o.", "ul. Brzezińska", "27", "92-103", "Łódź", "10201026",
     "0000130204445556", "7282789018"},
    {"ZIELIŃSKA", "Kancelaria Ewa Zielińska", "ul. Zachodnia", "81", "90-402", "Łódź", "12401037",
     "0000660208889990", "7252890127"},
    {"US BAŁUTY", "Urząd Skarbowy Łódź-Bałuty", "ul. Wólczańska", "33", "90-607", "Łódź", "10100039",
     "2223000000000000", "7251000001"},
    {"US WIDZEW", "Urząd Skarbowy Łódź-Widzew", "ul. Sienkiewicza", "3", "90-113", "Łódź", "10100039",
     "2220000000000000", "7251000002"},
};

struct Przelew {
  int kontrahent;
  int dni;
  const char* tytul;
  const char* tytul_cd;
  const char* kwota;
};

const QList<Przelew> kPrzelewy{
    {0, 0, "Faktura VAT 117/03/2025", "woda i ścieki", "412,87"},
    {1, 1, "Energia elektryczna", "FV 2025/03/88812", "1 287,40"},
    {2, 2, "Abonament telefoniczny", "marzec", "189,99"},
    {3, 3, "FV 45/2025 papier i tonery", "", "2 460,00"},
    {4, 5, "Wynagrodzenie za marzec", "", "5 850,00"},
    {5, 5, "Wynagrodzenie za marzec", "", "4 920,00"},
    {6, 8, "Transport towaru FV 12/03", "", "1 845,00"},
    {7, 12, "Naprawa bramy FV 7/2025", "", "738,00"},
    {8, 15, "Wizytówki i ulotki", "FV 2025/311", "615,00"},
    {9, 20, "Obsługa prawna - luty", "", "2 000,00"},
    {0, 31, "Faktura VAT 98/02/2025", "woda i ścieki", "398,12"},
    {1, 32, "Energia elektryczna", "FV 2025/02/77120", "1 302,15"},
    {2, 33, "Abonament telefoniczny", "luty", "189,99"},
    {4, 36, "Wynagrodzenie za luty", "", "5 850,00"},
    {5, 36, "Wynagrodzenie za luty", "", "4 920,00"},
    {3, 40, "FV 31/2025 segregatory", "", "356,70"},
    {6, 45, "Transport towaru FV 9/02", "", "1 230,00"},
    {9, 50, "Obsługa prawna - styczeń", "", "2 000,00"},
    {0, 62, "Faktura VAT 71/01/2025", "woda i ścieki", "405,33"},
    {1, 63, "Energia elektryczna", "FV 2025/01/65011", "1 410,88"},
    {2, 64, "Abonament telefoniczny", "styczeń", "189,99"},
    {8, 70, "Kalendarze firmowe", "FV 2025/015", "1 107,00"},
    {7, 90, "Wymiana zamków FV 2/2025", "", "492,00"},
    {3, 120, "FV 211/2024 papier", "", "1 968,00"},
};

// The address line of a document: street and town, or the street alone
// when both do not fit the form's 27 cells.
QString adres(const Strona& s) {
  const QString ulica = s.ulica + QLatin1Char(' ') + s.nr;
  const QString pelny = ulica + QStringLiteral(", ") + s.miasto;
  return pelny.size() <= 27 ? pelny : ulica;
}

// The office's contribution account at ZUS: ZUS's sort code and its NIP.
const QString kNrsBiura = QStringLiteral("19600000020000007251234561");
// The office's REGON, the identifier its ZUS payments carry.
const QString kRegonBiura = QStringLiteral("351234565");

void wstaw_strony() {
  Database& db = stan().baza_danych;
  for (int i = 0; i < kFirmy.size(); ++i) {
    const Strona& f = kFirmy[i];
    db.exec(
        QStringLiteral("INSERT INTO my (mskrot, mnazwa, mulica, mnumerdomu, mkod, mmiejscowosc, mlk, "
                       "mnr_banku, mrachunek1, mw_banku1, mnip, mtelefon1, memail, mdomyslnekonto, "
                       "mdomyslnafirma, mnrs, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, "
                       "?, ?, ?, ?)")
            .arg(klucze_kontrahenta::kolumny(QStringLiteral("my")).join(QStringLiteral(", "))),
        QVariantList{f.skrot, f.nazwa, f.ulica, f.nr, f.kod, f.miasto, lk(f.bank, f.rachunek), f.bank,
                     f.rachunek, QStringLiteral("PKO BP"), f.nip, QStringLiteral("42 630 12 34"),
                     QStringLiteral("biuro@zuraw.com.pl"), i == 0 ? 1 : 0, i == 0 ? kNrsBiura : QString()} +
            klucze_kontrahenta::wartosci(f.skrot, f.nazwa, f.miasto, f.nip));
  }
  for (int i = 0; i < kKontrahenci.size(); ++i) {
    const Strona& k = kKontrahenci[i];
    db.exec(
        QStringLiteral("INSERT INTO kontrach (skrot, nazwa, ulica, numerdomu, kod, miejscowosc, Lk, "
                       "nr_banku, rachunek1, nip, telefon1, czypracownik, klienturzad, domyslnekonto, %1) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)")
            .arg(klucze_kontrahenta::kolumny(QStringLiteral("kontrach")).join(QStringLiteral(", "))),
        QVariantList{k.skrot, k.nazwa, k.ulica, k.nr, k.kod, k.miasto, lk(k.bank, k.rachunek), k.bank,
                     k.rachunek, k.nip,
                     QStringLiteral("42 %1 %2 %3").arg(600 + i * 7).arg(10 + i).arg(40 + i),
                     k.nip.isEmpty() ? 1 : 0, i >= 10 ? 1 : 0} +
            klucze_kontrahenta::wartosci(k.skrot, k.nazwa, k.miasto, k.nip));
  }
}

void wstaw_dokumenty() {
  Database& db = stan().baza_danych;
  const Strona& my = kFirmy[0];
  const QString adres_my = adres(my);
  const QString bankowy = QStringLiteral(
      "INSERT INTO %1 (data, my_nazwa, my_adres, my_konto, my_lk, my_bank, dost_nazwa, dost_adres, "
      "dost_konto, dost_lk, dost_bank, tytulem, tytulemcd, kwota, id_kontrah, id_my, bufor) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)");
  const auto wstaw = [&](const QString& tabela, const Przelew& p, int bufor) {
    const Strona& k = kKontrahenci[p.kontrahent];
    db.exec(bankowy.arg(tabela),
            {data_sql(stan().data_startu.addDays(-p.dni)), my.nazwa, adres_my, my.rachunek,
             lk(my.bank, my.rachunek), my.bank, k.nazwa, adres(k), k.rachunek, lk(k.bank, k.rachunek), k.bank,
             QString::fromUtf8(p.tytul), QString::fromUtf8(p.tytul_cd),
             QString::fromUtf8(p.kwota).remove(QLatin1Char(' ')), p.kontrahent + 1, bufor});
  };
  for (int i = 0; i < kPrzelewy.size(); ++i)
    wstaw(QStringLiteral("kartoteka"), kPrzelewy[i], i % 9 == 4 ? 1 : 0);
  for (int i : {0, 1, 2, 4, 5}) wstaw(QStringLiteral("kartotekacykl"), kPrzelewy[i], 0);

  // Incoming payments: clients paying the office's invoices.
  const QStringList platnicy{QStringLiteral("Hurtownia Hurtex s.c."), QStringLiteral("Drukpol sp. z o.o."),
                             QStringLiteral("Ślusarstwo Grzegorz Wójcik"),
                             QStringLiteral("Transport Piotr Wiśniewski")};
  for (int i = 0; i < 12; ++i) {
    db.exec(QStringLiteral("INSERT INTO kartotekawplywy (data, my_nazwa, dost_nazwa, tytulem, kwota, id_my, "
                           "bufor) VALUES (?, ?, ?, ?, ?, 1, 0)"),
            {data_sql(stan().data_startu.addDays(-(i * 9 + 2))), my.nazwa, platnicy[i % platnicy.size()],
             QStringLiteral("Usługi księgowe FV %1/%2").arg(40 - i).arg(stan().data_startu.year()),
             QStringLiteral("%1,00").arg(1200 + 150 * (i % 5))});
  }

  // This month's contributions paid to the office's NRS, the way ZUS is
  // paid now; the months before to the funds, as documents from before.
  db.exec(QStringLiteral("INSERT INTO kartotekazus (data, rachkontozus, celkontozus, nazwaplatnik, "
                         "nazwacdplatnik, nipplatnik, lkplatnik, bankplatnik, rachunekplatnik, iduzup, "
                         "numeriduzup, deklaracja1, deklaracja2, typwplaty, kwota, tytul, id_platnik, bufor) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'R', ?, ?, ?, 'S', '2755,87', ?, 1, 0)"),
          {data_sql(stan().data_startu), kNrsBiura, kNrsBiura, my.nazwa, adres_my, my.nip,
           lk(my.bank, my.rachunek), my.bank, my.rachunek, kRegonBiura,
           stan().data_startu.addMonths(-1).toString(QStringLiteral("yyyy")),
           stan().data_startu.addMonths(-1).toString(QStringLiteral("MM")),
           QStringLiteral("Składki ZUS %1")
               .arg(stan().data_startu.addMonths(-1).toString(QStringLiteral("MM/yyyy")))});
  const QString zus = QStringLiteral(
      "INSERT INTO %1 (data, lkkontozus, rachkontozus, celkontozus, nazwaplatnik, nazwacdplatnik, "
      "nipplatnik, "
      "lkplatnik, bankplatnik, rachunekplatnik, iduzup, numeriduzup, deklaracja1, deklaracja2, typwplaty, "
      "kwota, id_platnik, bufor) VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, 'R', ?, '01', ?, 'S', ?, 1, 0)");
  const QStringList fundusze{QStringLiteral("FUS"), QStringLiteral("FUZ"), QStringLiteral("FP")};
  const QStringList kwoty_zus{QStringLiteral("1832,64"), QStringLiteral("718,33"), QStringLiteral("204,90")};
  const QString rach_zus = QStringLiteral("2223147244000000");
  for (int m = 1; m < 3; ++m) {
    for (int f = 0; f < 3; ++f) {
      const QDate d = stan().data_startu.addMonths(-m);
      // Last month's social insurance is also a monthly template.
      for (const QString& tabela :
           m == 1 && f == 0 ? QStringList{QStringLiteral("kartotekazus"), QStringLiteral("kartotekazuscykl")}
                            : QStringList{QStringLiteral("kartotekazus")})
        db.exec(zus.arg(tabela),
                {data_sql(d), lk(QStringLiteral("10100071"), rach_zus), QStringLiteral("10100071") + rach_zus,
                 fundusze[f], my.nazwa, my.nip, lk(my.bank, my.rachunek), my.bank, my.rachunek, kRegonBiura,
                 d.addMonths(-1).toString(QStringLiteral("yyyyMM")), kwoty_zus[f]});
    }
  }

  const QString skarbowy = QStringLiteral(
      "INSERT INTO %1 (data, nazwaus, nazwacdus, uslk, usbank, usrachunek, nazwaplatnik, nazwacdplatnik, "
      "lkplatnik, bankplatnik, rachunekplatnik, iduzup, typiduzup, rokokresu, typokresu, nrokresu, "
      "symbolformularza, identyfikacjazobowiazania, kwota, id_platnik, id_us, bufor) "
      "VALUES (?, ?, '', ?, ?, ?, ?, '', ?, ?, ?, ?, 'N', ?, 'M', ?, ?, ?, ?, 1, 11, 0)");
  const Strona& us = kKontrahenci[10];
  const QStringList symbole{QStringLiteral("VAT-7"), QStringLiteral("PIT-4"), QStringLiteral("CIT-8")};
  const QStringList kwoty_us{QStringLiteral("3418,00"), QStringLiteral("1275,00"), QStringLiteral("960,00")};
  for (int m = 0; m < 3; ++m) {
    for (int s = 0; s < 3; ++s) {
      const QDate d = stan().data_startu.addMonths(-m);
      const QDate okres = d.addMonths(-1);
      db.exec(skarbowy.arg(QStringLiteral("kartotekaskarbowy")),
              {data_sql(d), us.nazwa, lk(us.bank, us.rachunek), us.bank, us.rachunek, my.nazwa,
               lk(my.bank, my.rachunek), my.bank, my.rachunek, my.nip, okres.toString(QStringLiteral("yy")),
               okres.toString(QStringLiteral("MM")), symbole[s],
               QStringLiteral("%1 za %2").arg(symbole[s], okres.toString(QStringLiteral("MM.yyyy"))),
               kwoty_us[s]});
    }
  }
}

void wstaw_aukcje() {
  struct Aukcja {
    const char *nr, *tytul, *nick, *nazwa, *miasto, *kwota;
  };
  const Aukcja aukcje[] = {
      {"8841207733", "Kalkulator biurowy Citizen SDC-888", "biuro_zuraw", "Marek Lewandowski", "Poznań",
       "89,00"},
      {"8841209120", "Niszczarka dokumentów Fellowes 60Cs", "kancelaria_ez", "Ewa Zielińska", "Łódź",
       "420,00"},
      {"8841311876", "Segregatory A4 - 20 sztuk", "papiernik77", "Tomasz Kamiński", "Kraków", "64,50"},
  };
  for (const Aukcja& a : aukcje) {
    AuctionRecord d;
    d.init_data();
    d.Aukcje_nr = QString::fromUtf8(a.nr);
    d.Aukcje_skrot = QString::fromUtf8(a.nick).left(8).toUpper();
    d.Aukcje_tytul = QString::fromUtf8(a.tytul);
    d.Aukcje_nick = QString::fromUtf8(a.nick);
    d.Aukcje_kth_nazwa = QString::fromUtf8(a.nazwa);
    d.Aukcje_kth_miejscowosc = QString::fromUtf8(a.miasto);
    d.Aukcje_kth_adres = QStringLiteral("ul. Polna 5");
    d.Aukcje_kth_kodP = QStringLiteral("60-001");
    d.Aukcje_kth_email = QStringLiteral("kupujacy@poczta.pl");
    d.Aukcje_kth_konto_bank = QStringLiteral("11402004");
    d.Aukcje_kth_konto_konto = QStringLiteral("0000320201234567");
    d.Aukcje_kth_konto_lk = lk(d.Aukcje_kth_konto_bank, d.Aukcje_kth_konto_konto);
    d.Aukcje_kwota = Money::parse(QString::fromUtf8(a.kwota)).value_or(Money());
    d.zapisz_nowa_aukcja();
  }
}

}  // namespace

void wstaw_przykladowe_dane() {
  Transaction tx(stan().baza_danych);
  wstaw_strony();
  wstaw_dokumenty();
  wstaw_aukcje();
  tx.commit();
}
