/*
 * Runs whole bank files through the import and checks what it leaves in the database. Credits and
 * reversals become rows of kartotekawplywy, a debit marks a printed transfer in kartoteka as paid,
 * and the key of each movement dealt with goes into wyciag_operacje, by which a later import knows
 * it again. A debit with no sure document stores nothing: it is reported or proposed, and
 * potwierdz_zaplate completes a proposal. A file is stored whole or not at all. The tests start
 * from the fixture's companies, contractors and one transfer, and some add documents before
 * importing, since matching looks at those already stored.
 */
#include <gtest/gtest.h>

#include "domain/AppError.h"
#include "statement_import/BankProfiles.h"
#include "statement_import/DocumentMatcher.h"
#include "statement_import/StatementDetails.h"
#include "tests/statement_import/Fixtures.h"
#include "tests/statement_import/ImportFixture.h"
#include "tests/support/DatabaseRows.h"

namespace {

using StatementImportTest = ImportFixture;
FORMULANT_ON_BOTH_ENGINES(StatementImportTest);

TEST_P(StatementImportTest, CreditsBecomeIncomingPaymentsAndTheDebitPaysThePrintedTransfer) {
  // Decoys: the same amount too long before, and to another recipient.
  const qint32 za_wczesny =
      wydrukowany_przelew(QDate(2024, 10, 25), kKontoZarzadcy, QStringLiteral("1230,00"));
  // Dated on the booking day itself, so it is nearer than the fixture's transfer from two days
  // before; the account alone rules it out.
  const qint32 inny_odbiorca = wydrukowany_przelew(QDate(2024, 11, 5), kKontoObce, QStringLiteral("1230,00"));

  const ImportResult w = importuj(plik_testowy("pko_bp_windows1250.sta"));
  EXPECT_EQ(w.profil, "PKO BP");
  EXPECT_EQ(w.przeczytane, 4);
  // The reversed credit counts as an incoming payment with a negative amount, so three payments
  // and one paid transfer make up the four movements read.
  EXPECT_EQ(w.wplywy, 3);
  EXPECT_EQ(w.dopasowane, 1);
  EXPECT_EQ(w.juz_byly, 0);
  EXPECT_TRUE(w.obciazenia_bez_dokumentu.empty());
  ASSERT_EQ(w.wplywy_bez_kontrahenta.size(), 1u);
  EXPECT_EQ(w.wplywy_bez_kontrahenta[0].kwota, "-99,50");
  ASSERT_EQ(w.salda.size(), 1u);
  EXPECT_EQ(w.salda[0].rachunek, kKontoPko);
  EXPECT_EQ(w.salda[0].id_my, firma_);
  EXPECT_EQ(w.salda[0].data, QDate(2024, 11, 5));
  EXPECT_EQ(w.salda[0].kwota.toText(), "10270,00");

  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 3);
  // Matched by the payer's account.
  const QVariantMap hurt = wplyw("1500,00");
  EXPECT_EQ(hurt.value("id_kontrah").toInt(), hurtownia_);
  // Name and address come from the contractor's own record and not from the bank's text, which has
  // them in capitals and in one piece.
  EXPECT_EQ(hurt.value("dost_nazwa").toString(), "Hurtownia Żółw Sp. z o.o.");
  EXPECT_EQ(hurt.value("dost_adres").toString(), "Łódź Krótka 5");
  // The account is spread over three columns. Joined in this order they must give back the whole
  // number, with no digit lost where it is cut.
  EXPECT_EQ(hurt.value("dost_lk").toString() + hurt.value("dost_bank").toString() +
                hurt.value("dost_konto").toString(),
            kKontoHurtowni);
  EXPECT_EQ(hurt.value("tytulem").toString(), "Zapłata za fakturę FV/11/2024 dla Hurtowni");
  EXPECT_EQ(hurt.value("data").toString(), "2024-11-05");
  EXPECT_EQ(hurt.value("id_my").toInt(), firma_);
  EXPECT_EQ(hurt.value("my_nazwa").toString(), "Firma Testowa Sp. z o.o.");
  EXPECT_EQ(
      hurt.value("my_lk").toString() + hurt.value("my_bank").toString() + hurt.value("my_konto").toString(),
      kKontoPko);
  EXPECT_EQ(hurt.value("bufor").toInt(), 0);
  // Matched by the NIP in the title: its account is known to nobody.
  EXPECT_EQ(wplyw("99,50").value("id_kontrah").toInt(), laka_);
  // The reversal takes the credit back.
  const QVariantMap storno = wplyw("-99,50");
  EXPECT_EQ(storno.value("id_kontrah").toInt(), 0);
  EXPECT_TRUE(storno.value("tytulem").toString().startsWith(QStringLiteral("Storno: ")));

  // The date of payment is the day the bank booked the debit, not the date of the transfer or the
  // day of the import.
  EXPECT_EQ(zaplacono(przelew_).toString(), "2024-11-05");
  EXPECT_TRUE(zaplacono(za_wczesny).isNull());
  EXPECT_TRUE(zaplacono(inny_odbiorca).isNull());
}

TEST_P(StatementImportTest, EveryMovementIsStoredOnceAcrossRepeatedAndOverlappingFiles) {
  const QByteArray pko = plik_testowy("pko_bp_windows1250.sta");
  importuj(pko);
  const ImportResult drugi = importuj(pko);
  EXPECT_EQ(drugi.przeczytane, 4);
  EXPECT_EQ(drugi.juz_byly, 4);
  // A repeated movement must land in none of the other counts, or the user would be told again
  // about payments already dealt with.
  EXPECT_EQ(drugi.wplywy + drugi.dopasowane + drugi.bez_pary(), 0);
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 3);

  // The next file repeats the day already imported and adds the next one,
  // where two card refunds are alike in everything.
  const QByteArray nastepny = pko.left(pko.indexOf("-}")) +
                              ":20:ST241106\r\n:25:/PL60102010260000123456789012\r\n:28C:216/1\r\n"
                              ":60F:C241105PLN10270,00\r\n"
                              ":61:2411061106CN10,00N240NONREF\r\n:86:020~00ZWROT~20Zwrot karta\r\n"
                              ":61:2411061106CN10,00N240NONREF\r\n:86:020~00ZWROT~20Zwrot karta\r\n"
                              ":62F:C241106PLN10290,00\r\n";
  const ImportResult trzeci = importuj(nastepny);
  // Six movements are read: the four of the day before, known by their keys, and the two refunds.
  // The appended statement opens at 10270,00, where the first closed, and 10270,00 + 10,00 + 10,00
  // = 10290,00, so the balance check lets it through.
  EXPECT_EQ(trzeci.przeczytane, 6);
  EXPECT_EQ(trzeci.juz_byly, 4);
  // The refunds cannot be told apart by content. MovementKey gives the second occurrence within a
  // file a key of its own, so both are stored.
  EXPECT_EQ(trzeci.wplywy, 2);
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 5);
  EXPECT_EQ(importuj(nastepny).juz_byly, 6);
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 5);
  // One key for each of the five payments and one for the paid transfer.
  EXPECT_EQ(db_count(QStringLiteral("wyciag_operacje")), 6);
}

TEST_P(StatementImportTest, ABadFileStoresNothingAndSaysWhy) {
  const QByteArray pko = plik_testowy("pko_bp_windows1250.sta");
  QByteArray niezbilansowany = pko;
  // Raises the closing balance by 100,00 and leaves the movements alone.
  niezbilansowany.replace(":62F:C241105PLN10270,00", ":62F:C241105PLN10370,00");
  QByteArray obcy = pko;
  obcy.replace("60102010260000123456789012", "41194010760000555566667777");
  QByteArray euro = plik_testowy("pekao_cp852.sta");
  // Changes the currency throughout the file, so its balances still agree with each other and the
  // refusal is about the currency.
  euro.replace("PLN", "EUR");
  QByteArray srodzienny = pko;
  srodzienny.replace("{2:I940", "{2:I942");
  const struct {
    const char* opis;
    QByteArray plik;
    QString fragment;
  } przypadki[] = {
      {"cut off", pko.left(pko.indexOf(":61:2411051105CN99,50")), "Plik się urywa"},
      {"out of balance", niezbilansowany, "Wyciąg nr 215/1 się nie bilansuje"},
      {"another firm's account", obcy,
       "Rachunek /PL41194010760000555566667777 z wyciągu nr 215/1 (wiersz 2) nie jest rachunkiem żadnej z "
       "naszych "
       "firm"},
      {"interim report", srodzienny, "Wiersz 1: to jest raport śróddzienny MT942"},
      {"a statement in euro against documents in złoty", euro,
       "Wyciąg nr 00045 (wiersz 4) jest wyciągiem rachunku w walucie EUR. Dokumenty i wpływy programu są w "
       "złotych"},
  };
  // Comparing the hash of the file covers every table at once, including those a count of rows
  // would not look at.
  const QByteArray przed = file_hash(databaseFile());
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    try {
      importuj(p.plik);
      // Reached when importuj did not throw. The try block is used instead of EXPECT_THROW because
      // the message has to be examined.
      ADD_FAILURE() << "imported";
    } catch (const ImportError& b) {
      EXPECT_TRUE(b.opis().contains(p.fragment)) << b.opis().toStdString();
      // The first letter is left out so that the words match with a capital or a small one.
      EXPECT_TRUE(b.opis().contains(QStringLiteral("ic nie zapisano"))) << b.opis().toStdString();
    }
    EXPECT_EQ(file_hash(databaseFile()), przed);
  }
}

TEST_P(StatementImportTest, ADatabaseFailureHalfwayUndoesTheWholeFile) {
  // The trigger is written for SQLite, and RAISE(ABORT) has no meaning for another engine.
  if (onServer()) GTEST_SKIP() << "the failure is made by a trigger of the file's engine";
  // The 1500,00 credit gets past the trigger and 99,50, later in the file, is refused. Amounts are
  // stored as text with a comma, hence the comparison with '99,50', which the reversal's '-99,50'
  // does not meet. ABORT undoes just the failing statement, so the rest must be undone by the
  // import's own transaction.
  db().exec(
      QStringLiteral("CREATE TRIGGER odmowa BEFORE INSERT ON kartotekawplywy WHEN NEW.kwota = '99,50' "
                     "BEGIN SELECT RAISE(ABORT, 'odmowa'); END"));
  EXPECT_THROW(importuj(plik_testowy("pko_bp_windows1250.sta")), AppError);
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), 0);
  // Keys left behind would be as bad as payments left behind: the next import would skip movements
  // that were never stored.
  EXPECT_EQ(db_count(QStringLiteral("wyciag_operacje")), 0);
  EXPECT_TRUE(zaplacono(przelew_).isNull());
}

TEST_P(StatementImportTest, OtherBanksFilesAndAnUnmatchedDebitThatALaterImportMayStillMatch) {
  const ImportResult pekao = importuj(plik_testowy("pekao_cp852.sta"));
  EXPECT_EQ(pekao.profil, "Bank Pekao");
  EXPECT_EQ(pekao.wplywy, 1);
  EXPECT_EQ(wplyw("250,00").value("id_kontrah").toInt(), hurtownia_);
  EXPECT_EQ(wplyw("250,00").value("tytulem").toString(), "Opłata za szkolenie grudniowe FV 14/12/2024");
  ASSERT_EQ(pekao.obciazenia_bez_dokumentu.size(), 1u);
  EXPECT_EQ(pekao.obciazenia_bez_dokumentu[0].kwota, "-40,00");
  EXPECT_EQ(pekao.obciazenia_bez_dokumentu[0].tytul, "Opłata za prowadzenie rachunku");
  const ImportResult znowu = importuj(plik_testowy("pekao_cp852.sta"));
  // Just the credit is known. The bank's fee found no document, so its key was not kept, and it is
  // looked at again in case a document has been added since.
  EXPECT_EQ(znowu.juz_byly, 1);
  EXPECT_EQ(znowu.obciazenia_bez_dokumentu.size(), 1u);

  const ImportResult mbank = importuj(plik_testowy("mbank_iso8859_2.sta"));
  EXPECT_EQ(mbank.profil, "mBank");
  EXPECT_EQ(mbank.wplywy, 2);
  // The two pages of the statement belong to one account, so one balance is returned, that of the
  // last page: 100,00 + 20,00 = 120,00.
  ASSERT_EQ(mbank.salda.size(), 1u);
  EXPECT_EQ(mbank.salda[0].id_my, firma_mbank_);
  EXPECT_EQ(mbank.salda[0].kwota.toText(), "120,00");
  // With no contractor found, the payer is stored as the bank wrote it, name and address together.
  EXPECT_EQ(wplyw("100,00").value("dost_nazwa").toString(), "JAN ŹDŹBŁO UL. POLNA 3 00-950 WARSZAWA");
  EXPECT_EQ(wplyw("20,00").value("id_my").toInt(), firma_mbank_);
}

TEST_P(StatementImportTest, AProfileChosenByTheUserReadsTheDetailsItsWay) {
  ImportSettings u;
  u.profil = QStringLiteral("ING Bank Śląski");
  const ImportResult w = importuj(plik_testowy("pko_bp_windows1250.sta"), u);
  EXPECT_EQ(w.profil, u.profil);
  // The reason explains an automatic choice, so it stays empty when the user made it.
  EXPECT_TRUE(w.powod_profilu.isEmpty());
  // ING's sub-fields name the counterparty in ~27-~28, which PKO BP's file
  // leaves empty: the payment from the unknown account has no name.
  ASSERT_EQ(w.wplywy_bez_kontrahenta.size(), 1u);
  EXPECT_EQ(w.wplywy_bez_kontrahenta[0].nazwa, "");
  u.profil = QStringLiteral("Bank X");
  // A name that is not in the list is refused; falling back to another layout would split the
  // details wrongly without telling the user.
  EXPECT_THROW(importuj(plik_testowy("pko_bp_windows1250.sta"), u), ImportError);
}

TEST_P(StatementImportTest, AnUnmatchedPaymentIsGivenItsPayerByHand) {
  const ImportResult w = importuj(plik_testowy("mbank_iso8859_2.sta"));
  ASSERT_EQ(w.wplywy_bez_kontrahenta.size(), 2u);
  const qint32 nr = w.wplywy_bez_kontrahenta[0].nr_id;
  przypisz_platnika(db(), nr, laka_);
  // Reads the row again from the database. The payer's details are replaced by the contractor's,
  // while the amount from the bank must stay as it was.
  const QVariantMap r = db_row(QStringLiteral("SELECT * FROM kartotekawplywy WHERE nr_id = ?"), {nr});
  EXPECT_EQ(r.value("id_kontrah").toInt(), laka_);
  EXPECT_EQ(r.value("dost_nazwa").toString(), "Usługi Łąka");
  EXPECT_EQ(r.value("kwota").toString(), "100,00");
  // Neither an unknown contractor nor an unknown payment may pass quietly.
  EXPECT_THROW(przypisz_platnika(db(), nr, 999), AppError);
  EXPECT_THROW(przypisz_platnika(db(), 999, laka_), AppError);
}

// The rules of matching a debit, one document at a time.
TEST_P(StatementImportTest, ADebitPaysTheDocumentOfItsAmountNearestInDateAndAgreeingInAccount) {
  const QDate dzien(2024, 11, 20);
  const struct {
    const char* opis;
    // Negative when the document is later than the booking: -5 gives addDays(5), which is 25
    // November.
    int dni_przed;  // the document's date before the booking
    const char* kwota;
    QString konto_dokumentu;
    QString konto_operacji;
    bool placi;
    bool pewne;  // else only proposed
  } przypadki[] = {
      {"same day, same account", 0, "10,00", kKontoZarzadcy, kKontoZarzadcy, true, true},
      {"five days before", 5, "10,00", kKontoZarzadcy, kKontoZarzadcy, true, true},
      {"five days after", -5, "10,00", kKontoZarzadcy, kKontoZarzadcy, true, true},
      {"six days before", 6, "10,00", kKontoZarzadcy, kKontoZarzadcy, false, false},
      {"another amount", 0, "10,01", kKontoZarzadcy, kKontoZarzadcy, false, false},
      {"another account", 0, "10,00", kKontoObce, kKontoZarzadcy, false, false},
      {"the bank names no account", 1, "10,00", kKontoZarzadcy, QString(), true, false},
      {"the document names no account", 1, "10,00", QString(), kKontoZarzadcy, true, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Empties the table, the fixture's transfer included, so the document stored next is the one
    // candidate.
    db().exec(QStringLiteral("DELETE FROM kartoteka"));
    const qint32 nr =
        wydrukowany_przelew(dzien.addDays(-p.dni_przed), p.konto_dokumentu, QString::fromLatin1(p.kwota));
    // The two dates span the movements and not the documents. Both are 20 November, yet documents
    // from the 15th to the 25th must be found, so the matcher widens the span itself.
    DocumentMatcher d(db(), firma_, kKontoPko, dzien, dzien);
    StatementDetails s;
    s.rachunek = p.konto_operacji;
    const auto dok = d.dopasuj(*Money::parse(QStringLiteral("10,00")), dzien, s);
    EXPECT_EQ(dok.has_value(), p.placi);
    if (dok) {
      EXPECT_EQ(dok->dokument.nr_id, nr);
      EXPECT_EQ(dok->pewne, p.pewne);
      // One document answers one debit. The matcher remembers what it has given out, even a mere
      // proposal, because nothing is marked as paid in the database yet; otherwise two equal
      // debits of one file would claim the same document.
      EXPECT_FALSE(d.dopasuj(*Money::parse(QStringLiteral("10,00")), dzien, s).has_value());
    }
  }

  // An agreeing account wins over a nearer document that names none.
  db().exec(QStringLiteral("DELETE FROM kartoteka"));
  // The document without an account is on the day itself and the agreeing one three days off, so
  // sorting by date alone would pick the wrong one.
  wydrukowany_przelew(dzien, QString(), QStringLiteral("10,00"));
  const qint32 zgodny = wydrukowany_przelew(dzien.addDays(-3), kKontoZarzadcy, QStringLiteral("10,00"));
  DocumentMatcher d(db(), firma_, kKontoPko, dzien, dzien);
  StatementDetails s;
  s.rachunek = kKontoZarzadcy;
  EXPECT_EQ(d.dopasuj(*Money::parse(QStringLiteral("10,00")), dzien, s)->dokument.nr_id, zgodny);

  // Without an account: the document whose invoice number the title
  // carries wins over a nearer one, but is only proposed; a KSeF number
  // both titles carry makes it sure.
  db().exec(QStringLiteral("DELETE FROM kartoteka"));
  // Three documents of one amount and one account, 0, 2 and 3 days from the booking. The nearest,
  // 1/11/2024, must not pass for 12/11/2024, though the one number's text resembles the other's.
  wydrukowany_przelew(dzien, kKontoZarzadcy, QStringLiteral("10,00"), QStringLiteral("FV 1/11/2024"));
  const qint32 faktura =
      wydrukowany_przelew(dzien.addDays(-2), kKontoZarzadcy, QStringLiteral("10,00"), QStringLiteral("FV 12/11/2024"));
  const qint32 ksef = wydrukowany_przelew(dzien.addDays(-3), kKontoZarzadcy, QStringLiteral("10,00"),
                                          QStringLiteral("Faktura ") + kKsefDrukarni);
  // Serves both searches below. The first takes the document with the invoice number, which leaves
  // the one with the KSeF number free for the second.
  DocumentMatcher bez_konta(db(), firma_, kKontoPko, dzien, dzien);
  StatementDetails po_fakturze =
      rozbij_szczegoly({QStringLiteral("zapłata za fakturę nr FV/12/11/2024")}, profile_bankow().back());
  const auto f = bez_konta.dopasuj(*Money::parse(QStringLiteral("10,00")), dzien, po_fakturze);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->dokument.nr_id, faktura);
  EXPECT_FALSE(f->pewne);
  const auto k = bez_konta.dopasuj(*Money::parse(QStringLiteral("10,00")), dzien,
                                   rozbij_szczegoly({QStringLiteral("KSeF ") + kKsefDrukarni}, profile_bankow().back()));
  ASSERT_TRUE(k);
  EXPECT_EQ(k->dokument.nr_id, ksef);
  EXPECT_TRUE(k->pewne);
}

// The layouts of five banks imported as a new user would: every credit from
// a known contractor gets it by the account, the debits pay their documents
// (surely by the account or the KSeF number), nothing is stored twice.
TEST_P(StatementImportTest, FiveBanksStatementsImportWithTheirCounterparties) {
  // Gives the ING and Nest Bank accounts an owner. Without it both files would be refused, since a
  // statement must belong to one of the user's own companies.
  const qint32 trzecia = nasza_firma("Trzecia Firma", kKontoIng, kKontoNest);
  const qint32 zdzblo = kontrahent("Jan Źdźbło", kKontoZdzbla, QString());
  const qint32 spoldzielnia = kontrahent("Łąkowa Spółdzielnia Mleczarska", kKontoSpoldzielni, QString());
  const qint32 kowalska = kontrahent("Anna Kowalska", kKontoKowalskiej, QString());
  // Stored with no account, so the KSeF number in both titles is what makes the match sure and
  // pays it without asking.
  const qint32 drukarnia = wydrukowany_przelew(QDate(2024, 11, 7), QString(), QStringLiteral("861,00"),
                                               QStringLiteral("FV 88/2024 ") + kKsefDrukarni, trzecia, kKontoIng);
  const char* pliki[] = {"pko_bp_windows1250.sta", "pekao_cp852.sta", "mbank_iso8859_2.sta", "ing_cp852.sta",
                         "nestbank_utf8.sta"};
  int przeczytane = 0;
  for (const char* plik : pliki) {
    SCOPED_TRACE(plik);
    const ImportResult w = importuj(plik_testowy(plik));
    przeczytane += w.przeczytane;
    // No debit may be left in doubt: it is either paid surely or has no document.
    EXPECT_TRUE(w.propozycje.empty());
    for (const UnmatchedMovement& o : w.wplywy_bez_kontrahenta) {
      // Only those from accounts no contractor has.
      EXPECT_TRUE(o.rachunek.isEmpty() || o.rachunek == kKontoObce || o.rachunek == kKontoZarzadcy)
          << o.rachunek.toStdString();
    }
  }
  EXPECT_EQ(wplyw("1500,00").value("id_kontrah").toInt(), hurtownia_);
  EXPECT_EQ(wplyw("250,00").value("id_kontrah").toInt(), hurtownia_);
  EXPECT_EQ(wplyw("100,00").value("id_kontrah").toInt(), zdzblo);
  EXPECT_EQ(wplyw("615,00").value("id_kontrah").toInt(), spoldzielnia);
  EXPECT_EQ(wplyw("615,00").value("id_my").toInt(), trzecia);
  EXPECT_EQ(wplyw("45,00").value("id_kontrah").toInt(), kowalska);
  EXPECT_EQ(wplyw("45,00").value("id_my").toInt(), trzecia);
  EXPECT_EQ(zaplacono(przelew_).toString(), "2024-11-05");
  EXPECT_EQ(zaplacono(drukarnia).toString(), "2024-11-08");

  const int wplywow = db_count(QStringLiteral("kartotekawplywy"));
  const int kluczy = db_count(QStringLiteral("wyciag_operacje"));
  int juz_byly = 0;
  for (const char* plik : pliki) juz_byly += importuj(plik_testowy(plik)).juz_byly;
  // Compared with the number of keys and not of movements read, as the debits without a document
  // have no key to be known by.
  EXPECT_EQ(juz_byly, kluczy);
  EXPECT_EQ(db_count(QStringLiteral("kartotekawplywy")), wplywow);
  EXPECT_EQ(db_count(QStringLiteral("wyciag_operacje")), kluczy);
  // Everything but the two debits without a document (Pekao's fee, Nest
  // Bank's card payment).
  EXPECT_EQ(kluczy, przeczytane - 2);
}

// A card payment names no account (Nest Bank's <38 of zeros): of two
// documents of its amount neither is marked paid; the nearer is proposed,
// and only the user's confirmation stores it.
TEST_P(StatementImportTest, ADebitWithoutAnAccountIsOnlyProposed) {
  const qint32 trzecia = nasza_firma("Trzecia Firma", kKontoIng, kKontoNest);
  // One day before the booking of 9 November, the other document three days; both lie within the
  // five days allowed, so just the distance orders them.
  const qint32 blizszy = wydrukowany_przelew(QDate(2024, 11, 8), kKontoObce, QStringLiteral("19,99"),
                                             QStringLiteral("Zakupy"), trzecia, kKontoNest);
  const qint32 dalszy = wydrukowany_przelew(QDate(2024, 11, 6), kKontoZarzadcy, QStringLiteral("19,99"),
                                            QStringLiteral("Zakupy"), trzecia, kKontoNest);
  const ImportResult w = importuj(plik_testowy("nestbank_utf8.sta"));
  EXPECT_EQ(w.dopasowane, 0);
  // A proposed debit must not be listed as unmatched too, or the user would meet it twice.
  EXPECT_TRUE(w.obciazenia_bez_dokumentu.empty());
  ASSERT_EQ(w.propozycje.size(), 1u);
  const PaymentProposal& p = w.propozycje[0];
  EXPECT_EQ(p.nr_id, blizszy);
  EXPECT_EQ(p.operacja.kwota, "-19,99");
  EXPECT_TRUE(p.operacja.rachunek.isEmpty());
  EXPECT_TRUE(zaplacono(blizszy).isNull());
  EXPECT_TRUE(zaplacono(dalszy).isNull());
  // The first import kept no key for the proposed debit, so the second one proposes it again.
  EXPECT_EQ(importuj(plik_testowy("nestbank_utf8.sta")).propozycje.size(), 1u);

  // Takes the proposal of the first import, although the file has been imported once more since.
  // It stays valid as long as it has not been confirmed.
  potwierdz_zaplate(db(), p);
  EXPECT_EQ(zaplacono(blizszy).toString(), "2024-11-09");
  EXPECT_TRUE(zaplacono(dalszy).isNull());
  // Confirming twice is refused, so one debit is not recorded a second time.
  EXPECT_THROW(potwierdz_zaplate(db(), p), ImportError);
  const ImportResult znowu = importuj(plik_testowy("nestbank_utf8.sta"));
  // The credit and the confirmed debit. Confirmation has to store the key along with the date:
  // without it the debit would be met as new and the other document of 19,99 proposed for it.
  EXPECT_EQ(znowu.juz_byly, 2);
  EXPECT_TRUE(znowu.propozycje.empty());
  EXPECT_TRUE(zaplacono(dalszy).isNull());
}

}  // namespace
