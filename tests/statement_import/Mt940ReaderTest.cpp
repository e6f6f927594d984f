/*
 * Feeds MT940 bank statements, from fixtures or written inline, to the reader and checks what
 * comes out, with no database involved. Most data takes one path: czytaj_mt940 turns bytes into
 * statements, wybierz_profil picks a bank's profile from them, and rozbij_szczegoly uses that
 * profile to split a movement's :86: lines into title, name, account and NIP. sprawdz_salda is a
 * separate step after reading, so a file can be read well and still fail its balances. A failed
 * reading carries a message and a line number but no statements. The later tests call the smaller
 * functions directly with short texts.
 */
#include <gtest/gtest.h>
#include <QIODevice>
#include <algorithm>

#include "statement_import/BankProfiles.h"
#include "statement_import/Mt940Reader.h"
#include "statement_import/StatementChecks.h"
#include "statement_import/StatementDetails.h"
#include "statement_import/TitleReferences.h"
#include "tests/statement_import/Fixtures.h"

namespace {

// Chooses the profile from the whole reading, as the import of a file does, and not from the one
// statement asked for. A wrong strona or nr throws from at() instead of reading past the end.
StatementDetails szczegoly(const Mt940Reading& o, std::size_t strona, std::size_t nr) {
  return rozbij_szczegoly(o.wyciagi.at(strona).operacje.at(nr).szczegoly, *wybierz_profil(o.wyciagi).profil);
}

// One expected movement. The amount has no sign even for a debit or a reversal, because the
// direction is held in znak alone; the signed value comes from zmiana_salda().
struct Ruch {
  MovementSign znak;
  const char* kwota;
  QDate data;
  QString tytul;
  QString nazwa;
  QString rachunek;
};

// Each bank's layout as the fixtures write it (see Fixtures.h for whose
// public samples each follows): the code page told from the Polish
// letters, the profile from the account's bank number, the sub-fields'
// character from the details, and every movement with its counterparty.
TEST(Mt940Reader, ReadsEachBanksLayoutInItsCodePage) {
  const QDate d5(2024, 11, 5), d6(2024, 11, 6), d7(2024, 11, 7), d8(2024, 11, 8), d9(2024, 11, 9);
  const struct {
    const char* plik;
    TextEncoding kodowanie;
    const char* profil;
    const char* uklad;  // how the details are written, as shown
    std::vector<Ruch> ruchy;
  } przypadki[] = {
      // "~" sub-fields; a name continued on the next line keeps its blank.
      {"pko_bp_windows1250.sta",
       TextEncoding::Windows1250,
       "PKO BP",
       "podpola „~” odczytane z pól :86:",
       {{MovementSign::Credit, "1500,00", d5, "Zapłata za fakturę FV/11/2024 dla Hurtowni",
         "HURTOWNIA ŻÓŁW SP. Z O.O. UL. KRÓTKA 5", kKontoHurtowni},
        {MovementSign::Debit, "1230,00", d5, "Czynsz za listopad", "ZARZĄDCA NIERUCHOMOŚCI", kKontoZarzadcy},
        {MovementSign::Credit, "99,50", d5, "Zapłata FV 7/2024 NIP 526-025-02-74", "USŁUGI ŁĄKA", kKontoObce},
        {MovementSign::CreditReversal, "99,50", d5, "Storno: błędne uznanie", "", ""}}},
      // "^" sub-fields; the name and address cut inside words through ^32,
      // ^33 and ^62 are joined exactly as cut.
      {"pekao_cp852.sta",
       TextEncoding::Cp852,
       "Bank Pekao",
       "podpola „^” odczytane z pól :86:",
       {{MovementSign::Credit, "250,00", d6, "Opłata za szkolenie grudniowe FV 14/12/2024",
         "HURTOWNIA ŻÓŁW SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ UL. KRÓTKA 5 90-001 ŁÓDŹ", kKontoHurtowni},
        {MovementSign::Debit, "40,00", d6, "Opłata za prowadzenie rachunku", "", ""}}},
      // Labelled text in capitals and in small letters, lines cut after a
      // blank that is kept.
      {"mbank_iso8859_2.sta",
       TextEncoding::Iso8859_2,
       "mBank",
       "tekst z etykietami (OD:, Z RACH.:, TYT.: …)",
       {{MovementSign::Credit, "100,00", d7, "FAKTURA NR 12/2024", "JAN ŹDŹBŁO UL. POLNA 3 00-950 WARSZAWA",
         kKontoZdzbla},
        {MovementSign::DebitReversal, "20,00", d7, "Zwrot obciążenia za czynsz",
         "ZARZĄDCA NIERUCHOMOŚCI ŚWIĘTOKRZYSKA 1 00-001 WARSZAWA", kKontoZarzadcy}}},
      // The details in a second :86: after the code alone; ~20 ends in a
      // blank before ~21; the KSeF number runs on from ~20 into ~21.
      {"ing_cp852.sta",
       TextEncoding::Cp852,
       "ING Bank Śląski",
       "podpola „~” odczytane z pól :86:",
       {{MovementSign::Credit, "615,00", d8, "Zapłata za FV 3/11/2024 dziękujemy za współpracę",
         "ŁĄKOWA SPÓŁDZIELNIA MLECZARSKA", kKontoSpoldzielni},
        {MovementSign::Debit, "861,00", d8, "FV 88/2024 " + kKsefDrukarni, "DRUKARNIA ŚWIT", ""}}},
      // "<" sub-fields with no operation code before them, on one long line;
      // an account of all zeros is no account.
      {"nestbank_utf8.sta",
       TextEncoding::Utf8,
       "Nest Bank",
       "podpola „<” odczytane z pól :86:",
       {{MovementSign::Credit, "45,00", d9, "\"Zapłata za FV 5/11/2024\"", "KOWALSKA ANNA", kKontoKowalskiej},
        {MovementSign::Debit, "19,99", d9, "\"ŻABKA Z1234 Nr karty ...8107 19,99PLN\"", "", ""}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    const QByteArray bajty = plik_testowy(p.plik);
    // Stops at a fixture that gave no bytes, so the failure does not look like one of the reader.
    ASSERT_FALSE(bajty.isEmpty());
    // No code page is passed, so the reader has to find it from the bytes; kodowanie_wykryte below
    // confirms that it was detected and not given.
    const Mt940Reading o = czytaj_mt940(bajty);
    ASSERT_TRUE(o.ok()) << o.blad.toStdString();
    EXPECT_EQ(o.kodowanie, p.kodowanie);
    EXPECT_TRUE(o.kodowanie_wykryte);
    const ProfileChoice wybor = wybierz_profil(o.wyciagi);
    EXPECT_EQ(wybor.profil->nazwa, QString::fromUtf8(p.profil));
    // The message names the four digits after the two check digits of the account. For
    // 60102010260000123456789012, mid(2, 4) skips 60 and gives 1020.
    EXPECT_EQ(wybor.powod, QStringLiteral("rozpoznany po numerze banku %1 w rachunku wyciągu")
                               .arg(numer_rachunku(o.wyciagi.front().rachunek).mid(2, 4)));
    EXPECT_EQ(opis_ukladu(o.wyciagi), QString::fromUtf8(p.uklad));
    EXPECT_TRUE(sprawdz_salda(o.wyciagi).isEmpty()) << sprawdz_salda(o.wyciagi).toStdString();
    // Movements are gathered over all statements of the file, since a file may split them between
    // pages: mBank's has pages 8/1 and 8/2. The pointers lead into o, which outlives them.
    std::vector<const StatementMovement*> operacje;
    for (const Mt940Statement& w : o.wyciagi) {
      EXPECT_EQ(w.waluta(), "PLN");
      for (const StatementMovement& op : w.operacje) operacje.push_back(&op);
    }
    // Must stop the test when the counts differ, because the loop below uses the same index for
    // both lists.
    ASSERT_EQ(operacje.size(), p.ruchy.size());
    for (std::size_t i = 0; i < operacje.size(); ++i) {
      SCOPED_TRACE(i);
      const Ruch& r = p.ruchy[i];
      const StatementMovement& op = *operacje[i];
      const StatementDetails s = rozbij_szczegoly(op.szczegoly, *wybor.profil);
      EXPECT_EQ(op.znak, r.znak);
      EXPECT_EQ(op.kwota.toText(), QLatin1String(r.kwota));
      EXPECT_EQ(op.data_ksiegowania, r.data);
      EXPECT_EQ(s.tytul, r.tytul);
      EXPECT_EQ(s.nazwa, r.nazwa);
      EXPECT_EQ(s.rachunek, r.rachunek);
    }
  }
}

TEST(Mt940Reader, ReadsEveryPartOfTheMovementLine) {
  const Mt940Reading o = czytaj_mt940(plik_testowy("pko_bp_windows1250.sta"));
  ASSERT_TRUE(o.ok()) << o.blad.toStdString();
  const Mt940Statement& w = o.wyciagi.front();
  EXPECT_EQ(w.referencja, "ST241105");
  EXPECT_EQ(w.numer, "215/1");
  EXPECT_EQ(w.otwarcia.data, QDate(2024, 11, 4));
  EXPECT_EQ(w.otwarcia.kwota.toText(), "10000,00");
  EXPECT_TRUE(w.dostepne.jest);
  // The indexes 0 to 3 used from here on depend on this count.
  ASSERT_EQ(w.operacje.size(), 4u);
  const StatementMovement& pierwsza = w.operacje[0];
  EXPECT_EQ(pierwsza.data_waluty, QDate(2024, 11, 5));
  EXPECT_EQ(pierwsza.data_ksiegowania, QDate(2024, 11, 5));
  EXPECT_EQ(pierwsza.typ, "N240");
  EXPECT_EQ(pierwsza.referencja_klienta, "NONREF");
  EXPECT_EQ(pierwsza.referencja_banku, "PKO000001");
  EXPECT_EQ(pierwsza.szczegoly.size(), 3);
  EXPECT_EQ(szczegoly(o, 0, 0).kod, "020");

  // A reversal of a credit lowers the balance although it is a kind of credit. The four changes
  // explain the closing balance: 10000,00 + 1500,00 - 1230,00 + 99,50 - 99,50 = 10270,00.
  const MovementSign znaki[] = {MovementSign::Credit, MovementSign::Debit, MovementSign::Credit,
                                MovementSign::CreditReversal};
  const char* zmiany[] = {"1500,00", "-1230,00", "99,50", "-99,50"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(w.operacje[i].znak, znaki[i]) << i;
    EXPECT_EQ(w.operacje[i].zmiana_salda().toText(), zmiany[i]) << i;
  }
  // The NIP runs from one sub-field into the next, written with dashes.
  EXPECT_EQ(szczegoly(o, 0, 2).nip, kNipLaki);

  // Without a booking date the value date stands for it.
  const Mt940Reading bez = czytaj_mt940(
      ":20:X\n:25:1\n:60F:C241104PLN1,00\n:61:241106C1,00NTRFNONREF//PEK2\n:62F:C241106PLN2,00\n");
  // In 241106C1,00 the sign follows the six digits of the value date at once, where four digits of
  // a booking date could stand. What follows the double slash is the bank's own reference, PEK2.
  ASSERT_TRUE(bez.ok()) << bez.blad.toStdString();
  EXPECT_EQ(bez.wyciagi.front().operacje[0].data_ksiegowania, QDate(2024, 11, 6));
  EXPECT_EQ(bez.wyciagi.front().operacje[0].referencja_banku, "PEK2");
  // mBank's second line of :61:.
  const Mt940Reading mbank = czytaj_mt940(plik_testowy("mbank_iso8859_2.sta"));
  ASSERT_TRUE(mbank.ok());
  EXPECT_EQ(mbank.wyciagi.front().operacje[0].uzupelnienie, "770-PRZELEW PRZYCHODZĄCY - ELIXIR");
}

// The booking date in :61: has a month and a day but no year, so the year must be worked out from
// the value date. In 2412310102DN5,81 the value date is 31 December 2024, 0102 is the booking
// date, D the sign and N the funds code, which must not be taken for a part of the amount.
TEST(Mt940Reader, BookingDateInTheNextYearAndAFundsCode) {
  const QByteArray plik =
      ":20:X\r\n:25:/PL60102010260000123456789012\r\n:60F:C241231PLN0,00\r\n"
      ":61:2412310102DN5,81N511NONREF\r\n:86:Przelew\r\n:62F:D250102PLN5,81\r\n";
  const Mt940Reading o = czytaj_mt940(plik);
  ASSERT_TRUE(o.ok()) << o.blad.toStdString();
  const StatementMovement& op = o.wyciagi.front().operacje.front();
  // Taking the year of the value date as it stands would give 2 January 2024, almost a year too
  // early.
  EXPECT_EQ(op.data_ksiegowania, QDate(2025, 1, 2));
  EXPECT_EQ(op.kwota.toText(), "5,81");
  // A balance marked D is negative, so 0,00 less the debit of 5,81 agrees with it.
  EXPECT_EQ(o.wyciagi.front().zamkniecia.kwota.toText(), "-5,81");
  // Details without sub-fields are the title, lines joined by a blank.
  EXPECT_EQ(rozbij_szczegoly(op.szczegoly, *wybierz_profil(o.wyciagi).profil).tytul, "Przelew");
}

TEST(Mt940Reader, ACodePageChosenByTheUserOverridesTheDetectedOne) {
  const QByteArray bajty = plik_testowy("pko_bp_windows1250.sta");
  const Mt940Reading wykryte = czytaj_mt940(bajty);
  const Mt940Reading wskazane = czytaj_mt940(bajty, TextEncoding::Cp852);
  // The wrong page still gives a readable file: field tags, digits and signs are ASCII, which both
  // pages share, so just the Polish letters come out different.
  ASSERT_TRUE(wskazane.ok());
  EXPECT_EQ(wskazane.kodowanie, TextEncoding::Cp852);
  EXPECT_NE(szczegoly(wskazane, 0, 0).tytul, szczegoly(wykryte, 0, 0).tytul);
  // Naming the page that detection finds must change nothing, so the two ways in decode alike.
  EXPECT_EQ(szczegoly(czytaj_mt940(bajty, TextEncoding::Windows1250), 0, 0).tytul,
            szczegoly(wykryte, 0, 0).tytul);
}

// The same Polish text in each page: its letters tell the page, whatever the
// platform's own code page.
TEST(TextEncoding, PolishLettersTellTheCodePage) {
  // Windows-1250 and ISO 8859-2 differ for Polish in just six letters: Ą, ą, Ś, ś, Ź and ź. The
  // text holds all six; with them removed, its bytes would be the same in both pages and there
  // would be nothing to tell the pages apart by.
  const QString tekst = QStringLiteral("ZAPŁATA ZA FAKTURĘ; Świętokrzyska, Łódź, Źdźbło, Ąb żółć gęślą jaźń");
  const struct {
    CodePage strona;
    TextEncoding kodowanie;
  } przypadki[] = {
      {CodePage::Cp852, TextEncoding::Cp852},
      {CodePage::Windows1250, TextEncoding::Windows1250},
      {CodePage::Iso8859_2, TextEncoding::Iso8859_2},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(nazwa_kodowania(p.kodowanie).toStdString());
    const QByteArray bajty = zakoduj(tekst, p.strona).bajty;
    EXPECT_EQ(wykryj_kodowanie(bajty), p.kodowanie);
    // Compares the whole text and not just the detected page, so one wrongly mapped letter is
    // enough to fail.
    EXPECT_EQ(dekoduj(bajty, TextEncoding::Detect), tekst);
  }
  EXPECT_EQ(wykryj_kodowanie(tekst.toUtf8()), TextEncoding::Utf8);
  // The three bytes in front are the UTF-8 byte order mark. It must not stay in the text, where it
  // would stand before the first field tag of a file.
  EXPECT_EQ(dekoduj("\xEF\xBB\xBF" + tekst.toUtf8(), TextEncoding::Detect), tekst);
}

TEST(Mt940Reader, AFaultNamesItsLineAndReadsNothing) {
  const QByteArray pko = plik_testowy("pko_bp_windows1250.sta");
  const QByteArray naglowek = ":20:X\n:25:1\n:60F:C241104PLN1,00\n:61:241105C1,00N240NONREF\n";
  // An interim report as the SWIFT description of MT942 lays it out: no
  // balances, a floor limit (:34F:), the time of the report (:13D:), the
  // number and sum of the entries (:90C:).
  const QByteArray mt942 =
      ":20:MT942REF\n:25:/PL67124010370000987654321098\n:28C:00046/001\n:34F:PLN0,00\n"
      ":13D:2411061200+0100\n:61:2411061106CN250,00NTRFNONREF\n:86:152^00PRZELEW\n:90C:1PLN250,00\n";
  QByteArray dlugie_86 = naglowek + ":86:020~00PRZELEW\n";
  for (int i = 0; i < 60; ++i) dlugie_86 += "~20tytuł\n";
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
      {"interim report", mt942, "to jest raport śróddzienny MT942 (pole :34F:)", 4},
      {"interim report in SWIFT blocks", "{1:F01PKOPPLPWAXXX0000000000}{2:I942PKOPPLPWXXXXN}{4:\n" + mt942,
       "to jest raport śróddzienny MT942 (nagłówek SWIFT)", 1},
      {"a line of a million characters", naglowek + ":86:" + QByteArray(1'000'000, 'A') + "\n",
       "Wiersz 5 ma ponad 1000 znaków", 5},
      {"details of sixty lines", dlugie_86, "Wiersz 55: pole :86: z wiersza 5 ma ponad 50 wierszy", 55},
      {"balances in two currencies", ":20:X\n:25:1\n:60F:C241104PLN1,00\n:62F:C241104EUR1,00\n",
       "saldo zamknięcia wyciągu z wiersza 1 jest w walucie EUR", 4},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const Mt940Reading o = czytaj_mt940(p.plik);
    EXPECT_FALSE(o.ok());
    // Statements and movements read before the fault are dropped as well, so a caller cannot store
    // the first part of a damaged file.
    EXPECT_TRUE(o.wyciagi.empty());
    EXPECT_TRUE(o.blad.contains(p.fragment)) << o.blad.toStdString();
    EXPECT_EQ(o.wiersz_bledu, p.wiersz);
  }
}

// A file whose one line never ends: the reader refuses it having read no
// more than a few blocks of it, so memory does not grow with the line.
class BezKonca : public QIODevice {
 public:
  // Opened here because the reader is handed a device and readData runs just on an open one.
  BezKonca() { open(QIODevice::ReadOnly); }
  // readData works out its bytes from pos(), which Qt keeps at 0 for a sequential device; the
  // opening lines would then come again with each block.
  bool isSequential() const override { return false; }
  qint64 size() const override { return kRozmiar; }
  // Counts the bytes handed to QIODevice, including those it buffers ahead, so it shows what was
  // really taken from the device and not just what the reader used.
  qint64 przeczytane = 0;

 protected:
  qint64 readData(char* dane, qint64 ile) override {
    static const QByteArray kPoczatek = ":20:X\n:25:1\n:86:";
    const qint64 od = pos();
    if (od >= kRozmiar) return -1;
    // Keeps the last block within the stated size.
    ile = std::min(ile, kRozmiar - od);
    for (qint64 i = 0; i < ile; ++i) dane[i] = od + i < kPoczatek.size() ? kPoczatek.at(od + i) : 'A';
    przeczytane += ile;
    return ile;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  static constexpr qint64 kRozmiar = 4'000'000'000LL;
};

TEST(Mt940Reader, ALineWithoutEndIsRefusedWithoutReadingItWhole) {
  // Detection has to look at bytes before the text can be decoded, so it is a second way to read
  // too much; both ways are held to the same limit.
  for (const TextEncoding k : {TextEncoding::Detect, TextEncoding::Cp852}) {
    BezKonca plik;
    const Mt940Reading o = czytaj_mt940(plik, k);
    EXPECT_EQ(o.wiersz_bledu, 3);
    EXPECT_TRUE(o.blad.startsWith(QStringLiteral("Wiersz 3 ma ponad 1000 znaków"))) << o.blad.toStdString();
    // The bound is a four-thousandth of the device's size: loose enough for block sizes to change,
    // tight enough to catch a reader that loads the line first.
    EXPECT_LT(plik.przeczytane, 1'000'000);
  }
}

TEST(StatementChecks, ABalanceThatDoesNotAddUpNamesThePageAndLine) {
  QByteArray pko = plik_testowy("pko_bp_windows1250.sta");
  pko.replace(":62F:C241105PLN10270,00", ":62F:C241105PLN10270,01");
  const Mt940Reading o = czytaj_mt940(pko);
  // Reading succeeds with a wrong sum; finding it is the work of sprawdz_salda, which a caller has
  // to call.
  ASSERT_TRUE(o.ok());
  const QString blad = sprawdz_salda(o.wyciagi);
  EXPECT_TRUE(blad.contains(QStringLiteral("Wyciąg nr 215/1 się nie bilansuje"))) << blad.toStdString();
  EXPECT_TRUE(blad.contains(QStringLiteral("dają 10270,00"))) << blad.toStdString();
  // The line is taken from the reading itself, so the test holds when lines are added to the
  // fixture.
  EXPECT_TRUE(
      blad.contains(QStringLiteral("w wierszu %1 wynosi 10270,01").arg(o.wyciagi[0].zamkniecia.wiersz)))
      << blad.toStdString();

  // The second page of a statement must open where the first one closed.
  QByteArray mbank = plik_testowy("mbank_iso8859_2.sta");
  // Both balances of the second page are lowered by 10,00, so the page still adds up by itself
  // (90,00 + 20,00 = 110,00). What remains wrong is the step from 100,00 at the end of page 8/1 to
  // 90,00.
  mbank.replace(":60M:C241107PLN100,00", ":60M:C241107PLN90,00");
  mbank.replace(":62F:C241107PLN120,00", ":62F:C241107PLN110,00");
  const Mt940Reading m = czytaj_mt940(mbank);
  ASSERT_TRUE(m.ok());
  const QString luka = sprawdz_salda(m.wyciagi);
  EXPECT_TRUE(luka.contains(QStringLiteral("Wyciąg nr 8/2"))) << luka.toStdString();
  EXPECT_TRUE(luka.contains(QStringLiteral("poprzedni wyciąg nr 8/1"))) << luka.toStdString();
}

TEST(BankProfiles, AnUnknownBankIsReadByTheSeparatorOfItsDetails) {
  const QByteArray plik =
      ":20:X\n:25:/PL41194010760000555566667777\n:60F:C241104PLN0,00\n"
      ":61:241105C10,00NTRFNONREF\n:86:100^00PRZELEW^20Zaliczka^27Anna ^28Nowak^29ul. Polna 1^6000-950 "
      "Warszawa^38PL65105014451000002212345678\n"
      ":62F:C241105PLN10,00\n";
  const Mt940Reading o = czytaj_mt940(plik);
  ASSERT_TRUE(o.ok()) << o.blad.toStdString();
  const ProfileChoice w = wybierz_profil(o.wyciagi);
  // The general layout is the last profile of the list. Other tests here take it by back() too, so
  // a profile added after it would change what they check.
  EXPECT_EQ(w.profil, &profile_bankow().back());
  EXPECT_EQ(w.powod, QStringLiteral("bank o numerze 1940 nie ma własnego profilu, więc układ ogólny"));
  EXPECT_EQ(opis_ukladu(o.wyciagi), QStringLiteral("podpola „^” odczytane z pól :86:"));
  const StatementDetails s = szczegoly(o, 0, 0);
  EXPECT_EQ(s.kod, "100");
  EXPECT_EQ(s.tytul, "Zaliczka");
  // The blank between the names comes from the end of ^27 itself; the parts of a name are put
  // together as they are cut.
  EXPECT_EQ(s.nazwa, "Anna Nowak");
  // Here the blank is added when joining, as ^29 ends without one. ^6000-950 is sub-field 60
  // followed by the postcode 00-950.
  EXPECT_EQ(s.adres, "ul. Polna 1 00-950 Warszawa");
  EXPECT_EQ(s.rachunek, kKontoHurtowni);
  // Every profile can be found by the name the user picks.
  for (const BankProfile& q : profile_bankow()) EXPECT_EQ(profil_o_nazwie(q.nazwa), &q);
}

// The details must open with an optional code, then the separator, then two digits. The shape
// alone is not enough: 020*00 has it and is refused, because the star is not among the accepted
// characters. A null QChar means that there are no sub-fields.
TEST(StatementDetails, TheSubFieldsCharacterIsTheOneAfterTheOperationCode) {
  const struct {
    QStringList wiersze;
    QChar separator;
  } przypadki[] = {
      {{"020~00PRZELEW", "~20tytuł"}, u'~'},
      {{"641^00PRZELEW MIĘDZYBANKOWY"}, u'^'},
      {{"<00Przelewy przychodzące<20tytuł"}, u'<'},
      {{"0200<00p. wychodzący<20FV 1"}, u'<'},  // a four-digit code
      {{"020+30105014"}, u'+'},
      // The code alone, labelled text, a plain title, a character not
      // followed by two digits, a title that merely holds a "~".
      {{"034"}, QChar()},
      {{"770 PRZELEW KRAJOWY; Z RACH.: 1; OD: X"}, QChar()},
      {{"Zapłata ~20 sztuk"}, QChar()},
      {{"020~A0PRZELEW"}, QChar()},
      {{"020*00PRZELEW"}, QChar()},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wiersze.join(u'|').toStdString());
    EXPECT_EQ(separator_podpol(p.wiersze), p.separator);
  }
}

TEST(StatementDetails, LabelledTextIsReadByItsLabels) {
  const BankProfile& ogolny = profile_bankow().back();
  // A title that holds "; " itself stays whole; labels in any case.
  StatementDetails s = rozbij_szczegoly(
      {"944 przelew krajowy; na rach.: ", "61109010140000071219812874; dla: ZARZĄDCA; tyt.: czynsz; ",
       "media za XI; TNR: 1454.02"},
      ogolny);
  EXPECT_EQ(s.kod, "944");
  EXPECT_EQ(s.rachunek, kKontoZarzadcy);
  EXPECT_EQ(s.nazwa, "ZARZĄDCA");
  // A semicolon ends a value just when a known label follows. "media za XI" has none and stays in
  // the title, while TNR: closes it and its number is left out.
  EXPECT_EQ(s.tytul, "czynsz; media za XI");
  // Without a known label the details are the title as they stand.
  s = rozbij_szczegoly({"OPŁATA: prowizja; ", "za przelew"}, ogolny);
  // OPŁATA: looks like a label but is not a known one, so nothing is cut off. The blank at the end
  // of the first line is the one kept between the two lines.
  EXPECT_EQ(s.tytul, "OPŁATA: prowizja; za przelew");
  EXPECT_TRUE(s.nazwa.isEmpty());
  EXPECT_TRUE(s.etykiety.empty());
}

// The check is that of IBAN: the 24 digits after the check digits, then 2521 for PL, then the
// check digits must leave 1 when divided by 97. With 65 this account leaves 1, with 66 it leaves
// 2. The result is the bare 26 digits, so a German number is refused however correct it is.
TEST(StatementDetails, AnAccountIsOnlyOneWithRightCheckDigits) {
  const struct {
    const char* tekst;
    QString rachunek;
  } przypadki[] = {
      {"PL65105014451000002212345678", kKontoHurtowni},
      {"/PL65 1050 1445 1000 0022 1234 5678", kKontoHurtowni},
      {"65105014451000002212345678", kKontoHurtowni},
      {"66105014451000002212345678", ""},  // wrong check digits
      {"65105014451000002212345679", ""},  // one digit mistyped
      {"00000000000000000000000000", ""},
      {"PL00000000000000000000000000", ""},
      {"6510501445100000221234567", ""},
      {"DE89370400440532013000", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    EXPECT_EQ(numer_rachunku(QString::fromUtf8(p.tekst)), p.rachunek);
  }
  // A bank and account number whose check digits cannot make them whole.
  const StatementDetails s =
      rozbij_szczegoly({"020~3000000000~310000000000000000"}, *profil_o_nazwie(QStringLiteral("PKO BP")));
  // ~30 gives 8 digits and ~31 gives 16, which is the 24 without the two check digits.
  EXPECT_TRUE(s.rachunek.isEmpty());
}

TEST(TitleReferences, KsefAndInvoiceNumbersOfATitle) {
  const struct {
    const char* tytul;
    QString ksef;
    QStringList faktury;
  } przypadki[] = {
      {"FV 88/2024 5265877635-20250626-010080DD2B5E-26", kKsefDrukarni, {"88/2024"}},
      {"KSeF 5265877635-20250626-010080dd2b5e-26 zapłata", kKsefDrukarni, {}},
      // A NIP with a wrong check digit, a date that is none, a hex part too short.
      {"5265877636-20250626-010080DD2B5E-26", "", {}},
      {"5265877635-20251326-010080DD2B5E-26", "", {}},
      {"5265877635-20250626-010080DD2B5-26", "", {}},
      {"Zapłata za fakturę VAT nr FV/12/11/2024.", "", {"FV/12/11/2024"}},
      {"F-RA 30/2006, FA 31/2006", "", {"30/2006", "31/2006"}},
      {"ZAPŁATA ZA F-RĘ NR 110F02574 Z DN. 20.05.2010", "", {"110F02574"}},
      {"Opłata za prowadzenie rachunku", "", {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    // The number is a NIP, a date, twelve hex digits and two more, and it is returned in capitals
    // however it was typed. The NIP's first nine digits are weighted 6, 5, 7, 2, 3, 4, 5, 6, 7:
    // for 526587763 the sum is 236, which leaves 5 modulo 11, so the tenth digit must be 5 and not
    // 6.
    EXPECT_EQ(numer_ksef(QString::fromUtf8(p.tytul)), p.ksef);
    // FV before a blank is a marker and is dropped, FV before a slash belongs to the number. The
    // full stop after a number, a date and a KSeF number must not end up in the list.
    EXPECT_EQ(numery_faktur(QString::fromUtf8(p.tytul)), p.faktury);
  }
  EXPECT_TRUE(numer_faktury_zgodny(QStringLiteral("FV/12/11/2024"), QStringLiteral("12/11/2024")));
  EXPECT_TRUE(numer_faktury_zgodny(QStringLiteral("12-11-2024"), QStringLiteral("12/11/2024")));
  // Numbers are compared by their whole parts. A plain comparison of endings would accept
  // 112/11/2024 for 12/11/2024.
  EXPECT_FALSE(numer_faktury_zgodny(QStringLiteral("1/11/2024"), QStringLiteral("12/11/2024")));
  EXPECT_FALSE(numer_faktury_zgodny(QStringLiteral("112/11/2024"), QStringLiteral("12/11/2024")));
}

// A NIP counts just when its marker stands before it, NIP or /IDC/, and its check digit is right.
// For 526025027 the weighted sum is 169, which leaves 4 modulo 11, so the last digit must be 4.
// The right number after "Konto" is refused for want of a marker, and eleven digits are not cut
// down to ten.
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
    EXPECT_EQ(rozbij_szczegoly({QString::fromUtf8(p.tytul)}, profile_bankow().back()).nip, p.nip);
  }
}

}  // namespace
