#include <gtest/gtest.h>

#include "statement_import/BankProfiles.h"
#include "statement_import/Mt940Reader.h"
#include "statement_import/StatementChecks.h"
#include "statement_import/StatementDetails.h"
#include "tests/statement_import/Fixtures.h"

namespace {

SzczegolyOperacji szczegoly(const OdczytMt940& o, std::size_t strona, std::size_t nr) {
  return rozbij_szczegoly(o.wyciagi.at(strona).operacje.at(nr).szczegoly, wybierz_profil(o.wyciagi));
}

TEST(Mt940Reader, ReadsEachBanksFileInItsCodePageWithItsProfile) {
  const struct {
    const char* plik;
    Kodowanie kodowanie;
    const char* profil;
    std::size_t stron;
    QString rachunek;
    QString saldo_zamkniecia;
    QString tytul;  // of the first movement
    QString nazwa;
    QString konto_platnika;
  } przypadki[] = {
      {"pko_bp_windows1250.sta", Kodowanie::Windows1250, "PKO BP", 1, kKontoPko, "10270,00",
       "Zapłata za fakturę FV/11/2024 dla Hurtowni", "HURTOWNIA ŻÓŁW SP. Z O.O. UL. KRÓTKA 5",
       kKontoHurtowni},
      // The payer's account comes as bank and account number: the check
      // digits are worked out.
      {"pekao_cp852.sta", Kodowanie::Cp852, "Bank Pekao", 1, kKontoPekao, "710,00",
       "Opłata za szkolenie grudniowe", "HURTOWNIA ŻÓŁW SP. Z O.O.", kKontoHurtowni},
      {"mbank_utf8.sta", Kodowanie::Utf8, "mBank", 2, kKontoMbank, "120,00", "faktura 12", "Jan Źdźbło", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    const QByteArray bajty = plik_testowy(p.plik);
    ASSERT_FALSE(bajty.isEmpty());
    const OdczytMt940 o = czytaj_mt940(bajty);
    ASSERT_TRUE(o.ok()) << o.blad.toStdString();
    EXPECT_EQ(o.kodowanie, p.kodowanie);
    EXPECT_EQ(wybierz_profil(o.wyciagi).nazwa, QString::fromUtf8(p.profil));
    ASSERT_EQ(o.wyciagi.size(), p.stron);
    EXPECT_EQ(numer_rachunku(o.wyciagi.front().rachunek), p.rachunek);
    EXPECT_EQ(o.wyciagi.back().zamkniecia.kwota.toText(), p.saldo_zamkniecia);
    EXPECT_TRUE(sprawdz_salda(o.wyciagi).isEmpty()) << sprawdz_salda(o.wyciagi).toStdString();
    const SzczegolyOperacji s = szczegoly(o, 0, 0);
    EXPECT_EQ(s.tytul, p.tytul);
    EXPECT_EQ(s.nazwa, p.nazwa);
    EXPECT_EQ(s.rachunek, p.konto_platnika);
  }
}

TEST(Mt940Reader, ReadsEveryPartOfTheMovementLine) {
  const OdczytMt940 o = czytaj_mt940(plik_testowy("pko_bp_windows1250.sta"));
  ASSERT_TRUE(o.ok()) << o.blad.toStdString();
  const WyciagBankowy& w = o.wyciagi.front();
  EXPECT_EQ(w.referencja, "ST241105");
  EXPECT_EQ(w.numer, "215/1");
  EXPECT_EQ(w.otwarcia.data, QDate(2024, 11, 4));
  EXPECT_EQ(w.otwarcia.kwota.toText(), "10000,00");
  EXPECT_TRUE(w.dostepne.jest);
  ASSERT_EQ(w.operacje.size(), 4u);
  const OperacjaWyciagu& pierwsza = w.operacje[0];
  EXPECT_EQ(pierwsza.data_waluty, QDate(2024, 11, 5));
  EXPECT_EQ(pierwsza.data_ksiegowania, QDate(2024, 11, 5));
  EXPECT_EQ(pierwsza.typ, "N240");
  EXPECT_EQ(pierwsza.referencja_klienta, "NONREF");
  EXPECT_EQ(pierwsza.referencja_banku, "PKO000001");
  EXPECT_EQ(pierwsza.szczegoly.size(), 3);
  EXPECT_EQ(szczegoly(o, 0, 0).kod, "020");

  const ZnakOperacji znaki[] = {ZnakOperacji::Uznanie, ZnakOperacji::Obciazenie, ZnakOperacji::Uznanie,
                                ZnakOperacji::StornoUznania};
  const char* zmiany[] = {"1500,00", "-1230,00", "99,50", "-99,50"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(w.operacje[i].znak, znaki[i]) << i;
    EXPECT_EQ(w.operacje[i].zmiana_salda().toText(), zmiany[i]) << i;
  }
  // The NIP runs from one sub-field into the next, written with dashes.
  EXPECT_EQ(szczegoly(o, 0, 2).nip, kNipLaki);

  // Pekao gives no booking date: the value date stands for it.
  const OdczytMt940 pekao = czytaj_mt940(plik_testowy("pekao_cp852.sta"));
  ASSERT_TRUE(pekao.ok());
  EXPECT_EQ(pekao.wyciagi.front().operacje[0].data_ksiegowania, QDate(2024, 11, 6));
  EXPECT_EQ(pekao.wyciagi.front().operacje[1].referencja_banku, "PEK2");
}

TEST(Mt940Reader, BookingDateInTheNextYearAndAFundsCode) {
  const QByteArray plik =
      ":20:X\r\n:25:/PL60102010260000123456789012\r\n:60F:C241231PLN0,00\r\n"
      ":61:2412310102DN5,81N511NONREF\r\n:86:Przelew\r\n:62F:D250102PLN5,81\r\n";
  const OdczytMt940 o = czytaj_mt940(plik);
  ASSERT_TRUE(o.ok()) << o.blad.toStdString();
  const OperacjaWyciagu& op = o.wyciagi.front().operacje.front();
  EXPECT_EQ(op.data_ksiegowania, QDate(2025, 1, 2));
  EXPECT_EQ(op.kwota.toText(), "5,81");
  EXPECT_EQ(o.wyciagi.front().zamkniecia.kwota.toText(), "-5,81");
  // Details without sub-fields are the title, lines joined by a blank.
  EXPECT_EQ(rozbij_szczegoly(op.szczegoly, wybierz_profil(o.wyciagi)).tytul, "Przelew");
}

TEST(Mt940Reader, ACodePageChosenByTheUserOverridesTheDetectedOne) {
  const QByteArray bajty = plik_testowy("pko_bp_windows1250.sta");
  const OdczytMt940 wykryte = czytaj_mt940(bajty);
  const OdczytMt940 wskazane = czytaj_mt940(bajty, Kodowanie::Cp852);
  ASSERT_TRUE(wskazane.ok());
  EXPECT_EQ(wskazane.kodowanie, Kodowanie::Cp852);
  EXPECT_NE(szczegoly(wskazane, 0, 0).tytul, szczegoly(wykryte, 0, 0).tytul);
  EXPECT_EQ(szczegoly(czytaj_mt940(bajty, Kodowanie::Windows1250), 0, 0).tytul,
            szczegoly(wykryte, 0, 0).tytul);
}

TEST(Mt940Reader, AFaultNamesItsLineAndReadsNothing) {
  const QByteArray pko = plik_testowy("pko_bp_windows1250.sta");
  const struct {
    const char* opis;
    QByteArray plik;
    QString fragment;
    int wiersz;
  } przypadki[] = {
      {"cut off after a movement", pko.left(pko.indexOf(":61:2411051105CN99,50")), "Plik się urywa", 2},
      {"cut off inside the closing balance", pko.left(pko.indexOf(":62F:") + 9), "nieczytelne saldo", 18},
      {"movement date", ":20:X\n:25:1\n:60F:C241104PLN1,00\n:61:2413051105CN1,00N240NONREF\n",
       "Wiersz 4: nieczytelna operacja", 4},
      {"amount without digits", ":20:X\n:25:1\n:60F:C241104PLN1,00\n:61:241105CN,N240NONREF\n",
       "nieczytelna operacja", 4},
      {"movement before the opening balance", ":20:X\n:25:1\n:61:241105C1,00N240NONREF\n",
       "operacja przed saldem otwarcia", 3},
      {"movement outside a statement", ":61:241105C1,00N240NONREF\n", "poza wyciągiem", 1},
      {"new statement before the closing balance", ":20:X\n:25:1\n:60F:C241104PLN1,00\n:20:Y\n",
       "nie ma salda zamknięcia", 4},
      {"no account", ":20:X\n:60F:C241104PLN1,00\n:62F:C241104PLN1,00\n", "nie podaje rachunku", 3},
      {"not a statement", "Zestawienie operacji\n;2024-11-05;100,00\n", "nie ma żadnego wyciągu", 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const OdczytMt940 o = czytaj_mt940(p.plik);
    EXPECT_FALSE(o.ok());
    EXPECT_TRUE(o.wyciagi.empty());
    EXPECT_TRUE(o.blad.contains(p.fragment)) << o.blad.toStdString();
    EXPECT_EQ(o.wiersz_bledu, p.wiersz);
  }
}

TEST(StatementChecks, ABalanceThatDoesNotAddUpNamesThePageAndLine) {
  QByteArray pko = plik_testowy("pko_bp_windows1250.sta");
  pko.replace(":62F:C241105PLN10270,00", ":62F:C241105PLN10270,01");
  const OdczytMt940 o = czytaj_mt940(pko);
  ASSERT_TRUE(o.ok());
  const QString blad = sprawdz_salda(o.wyciagi);
  EXPECT_TRUE(blad.contains(QStringLiteral("Wyciąg nr 215/1 się nie bilansuje"))) << blad.toStdString();
  EXPECT_TRUE(blad.contains(QStringLiteral("dają 10270,00"))) << blad.toStdString();
  EXPECT_TRUE(
      blad.contains(QStringLiteral("w wierszu %1 wynosi 10270,01").arg(o.wyciagi[0].zamkniecia.wiersz)))
      << blad.toStdString();

  // The second page of a statement must open where the first one closed.
  QByteArray mbank = plik_testowy("mbank_utf8.sta");
  mbank.replace(":60M:C241107PLN100,00", ":60M:C241107PLN90,00");
  mbank.replace(":62F:C241107PLN120,00", ":62F:C241107PLN110,00");
  const OdczytMt940 m = czytaj_mt940(mbank);
  ASSERT_TRUE(m.ok());
  const QString luka = sprawdz_salda(m.wyciagi);
  EXPECT_TRUE(luka.contains(QStringLiteral("Wyciąg nr 8/2"))) << luka.toStdString();
  EXPECT_TRUE(luka.contains(QStringLiteral("poprzedni wyciąg nr 8/1"))) << luka.toStdString();
}

TEST(BankProfiles, AnUnknownBankIsReadByTheSeparatorOfItsDetails) {
  const QByteArray plik =
      ":20:X\n:25:/PL41194010760000555566667777\n:60F:C241104PLN0,00\n"
      ":61:241105C10,00NTRFNONREF\n:86:100^00PRZELEW^20Zaliczka^32Anna Nowak^38PL65105014451000002212345678\n"
      ":62F:C241105PLN10,00\n";
  const OdczytMt940 o = czytaj_mt940(plik);
  ASSERT_TRUE(o.ok()) << o.blad.toStdString();
  const ProfilBanku& p = wybierz_profil(o.wyciagi);
  EXPECT_EQ(p.separator, QLatin1Char('^'));
  const SzczegolyOperacji s = szczegoly(o, 0, 0);
  EXPECT_EQ(s.tytul, "Zaliczka");
  EXPECT_EQ(s.nazwa, "Anna Nowak");
  EXPECT_EQ(s.rachunek, kKontoHurtowni);
  // Every profile can be found by the name the user picks.
  for (const ProfilBanku& q : profile_bankow()) EXPECT_EQ(profil_o_nazwie(q.nazwa), &q);
}

TEST(StatementDetails, FindsOnlyANipWithARightCheckDigit) {
  const struct {
    const char* tytul;
    QString nip;
  } przypadki[] = {
      {"FV 1/2024 NIP 5260250274", kNipLaki},
      {"FV 1/2024 nip: 526 025 02 74", kNipLaki},
      {"/VAT/23,00/IDC/5260250274/INV/FV 1/TXT/towar", kNipLaki},
      {"FV 1/2024 NIP 5260250275", ""},
      {"FV 1/2024 NIP 52602502741", ""},
      {"Konto 5260250274", ""},
      {"zwrot /idc/526-025-02-74", kNipLaki},
      {"FV 1/2024 5260250274 NI", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    EXPECT_EQ(rozbij_szczegoly({QString::fromUtf8(p.tytul)}, profile_bankow().front()).nip, p.nip);
  }
}

}  // namespace
