/*
 * Exercises the bank export dialog and the functions under it from stored order to finished file.
 * Tests insert payment orders by SQL, open the dialog on them, set its widgets by object name and
 * save. They then compare three results: the bytes of the file, the export date kept with the
 * document and the choices kept in the ini file. Answers to questions and the messages shown go
 * through the fixture's msgs. A second fixture adds a month of transfers, ZUS and tax payments for
 * the tests that pick documents by period.
 */
#include <gtest/gtest.h>

#include "tests/bank_export/QtPrinting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

#include "bank/BankExportDialog.h"
#include "storage/AppState.h"
#include "storage/IniFile.h"
#include "storage/SqlText.h"
#include "tests/bank_export/ElixirReader.h"
#include "tests/bank_export/SampleOrders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MnemonicCheck.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

// Orders go straight into the tables, past any entry screen, so a test can store one the export
// must refuse, such as an amount of zero.
class OknoEksportu : public ProgramFolderTest {
 protected:
  Database& db() { return stan().baza_danych; }

  // Stores a transfer dated tomorrow and returns its kind and number. The recipient's name matters
  // to the encoding test: it mixes Polish letters with é, which the file may not carry. The bound
  // values follow the column order, title before amount, the reverse of the parameters.
  StoredDocument przelew(const QString& kwota, const QString& tytul) {
    db().exec(
        QStringLiteral("INSERT INTO kartoteka (data, my_nazwa, my_lk, my_bank, my_konto, dost_nazwa, "
                       "dost_lk, dost_bank, dost_konto, tytulem, kwota, bufor) "
                       "VALUES (?, 'Firma Łódź', '60', '10201026', '0000042270201111', 'Café Żółw', '46', "
                       "'11402004', '0000350200000001', ?, ?, 0)"),
        {QDate::currentDate().addDays(1).toString(Qt::ISODate), tytul, kwota});
    // The highest number belongs to the row just inserted, as nothing else adds rows in between.
    // next() has to step onto the result row before value() can read it.
    QSqlQuery q = db().exec(QStringLiteral("SELECT max(nr_id) FROM kartoteka"));
    q.next();
    return {DocumentKind::Transfer, q.value(0).toInt()};
  }

  QString plikWyniku(const char* nazwa) const { return folder() + QLatin1Char('/') + QLatin1String(nazwa); }

  // A file that can't be opened gives an empty array, the same as an empty file, so content checks
  // fail on it instead of crashing.
  static QByteArray zawartosc(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(OknoEksportu, ListsTheLeftOutOrderAndWritesTheRestWithTheMark) {
  const StoredDocument dobry = przelew(QStringLiteral("100,00"), QStringLiteral("Faktura 1"));
  const StoredDocument zly = przelew(QStringLiteral("0"), QStringLiteral("Faktura 2"));
  BankExportDialog okno(db(), {dobry, zly});
  auto* kodowanie = okno.findChild<QComboBox*>(QStringLiteral("kodowanie"));
  // Looks the entry up by its enum value, so the order of the list may change without breaking the
  // test.
  kodowanie->setCurrentIndex(kodowanie->findData(static_cast<int>(FileEncoding::Cp852)));
  const QString tekst = okno.findChild<QPlainTextEdit*>(QStringLiteral("podsumowanie"))->toPlainText();
  EXPECT_TRUE(tekst.startsWith(QStringLiteral("Zleceń w pliku: 1, na kwotę 100,00 zł.")))
      << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QStringLiteral("P-%1: kwota musi być większa od zera").arg(zly.nr)));
  // Listed before anything is written: a letter the Elixir-O descriptions do
  // not allow (only the Polish ones beside A-Z).
  EXPECT_TRUE(tekst.contains(QStringLiteral("Znaki zmienione przed zapisem (bank ich nie przyjmie):\n"
                                            "  Znak „é” zapisano jako „e”")));

  okno.findChild<QLineEdit*>(QStringLiteral("plik"))->setText(plikWyniku("wynik.pli"));
  // Goes through the button itself, so its connection and the closing of the dialog with Accepted
  // are covered too; later tests call zapisz() directly.
  okno.findChild<QPushButton*>(QStringLiteral("zapisz"))->click();
  EXPECT_EQ(okno.result(), QDialog::Accepted);

  const QByteArray plik = zawartosc(plikWyniku("wynik.pli"));
  // Latin-1 turns each byte into one character of the same value, so the reader can split the
  // lines whatever encoding the file is in.
  const auto linie = linie_pliku_elixir(QString::fromLatin1(plik));
  ASSERT_TRUE(linie.has_value());
  ASSERT_EQ(linie->size(), 1);
  // In CP852 Ż is BD, ó is A2 and ł is 88, while é has already become a plain e. The escape \x88
  // ends at w because w is no hex digit.
  EXPECT_TRUE(plik.contains("\"Cafe \xBD\xA2\x88w\"")) << "the name in CP852";
  EXPECT_EQ(data_eksportu(db(), dobry), QDate::currentDate());
  // An invalid date means the document has no export mark: the order left out must stay unmarked
  // although the save succeeded.
  EXPECT_FALSE(data_eksportu(db(), zly).isValid());
  EXPECT_EQ(czytaj_ini(QStringLiteral("eksport_bankowy"), QStringLiteral("kodowanie"), ini()), "cp852");
  EXPECT_EQ(czytaj_ini(QStringLiteral("eksport_bankowy"), QStringLiteral("format"), ini()), "elixir");
}

// Alt with a letter reaches each button and labelled box of the dialog.
TEST_F(OknoEksportu, EveryButtonAndLabelledBoxHasALetterOfItsOwn) {
  BankExportDialog okno(db(), {przelew(QStringLiteral("100,00"), QStringLiteral("Faktura 1"))});
  okno.show();
  EXPECT_EQ(bledy_skrotow(&okno), QStringList());
  EXPECT_EQ(etykiety_bez_pola(&okno), QStringList());
}

TEST_F(OknoEksportu, RemembersTheChoiceAndAsksBeforeASecondExport) {
  const StoredDocument d = przelew(QStringLiteral("5,00"), QStringLiteral("Faktura 3"));
  // The mark and both ini values must be in place before the dialog is built, since the checks
  // below read what it shows right after construction. The old date also differs from today, which
  // lets the test tell a kept mark from a renewed one.
  oznacz_eksport(db(), {d}, QDate(2026, 1, 2));
  zapisz_ini(QStringLiteral("eksport_bankowy"), QStringLiteral("format"), QStringLiteral("pain001"), ini());
  zapisz_ini(QStringLiteral("eksport_bankowy"), QStringLiteral("banki"), QStringLiteral("bic"), ini());
  BankExportDialog okno(db(), {d});
  EXPECT_EQ(okno.findChild<QComboBox*>(QStringLiteral("format"))->currentIndex(), 1);
  EXPECT_EQ(okno.findChild<QComboBox*>(QStringLiteral("banki"))->currentIndex(), 1);
  // A bank the list gives no BIC for keeps its sort code, and the window says so.
  EXPECT_TRUE(okno.findChild<QPlainTextEdit*>(QStringLiteral("podsumowanie"))
                  ->toPlainText()
                  .contains(QStringLiteral("nie ma BIC w liście banków – w pliku jest jego numer rozliczeniowy")));
  // The proposed file name follows the remembered format, so pain001 brings .xml.
  EXPECT_TRUE(okno.findChild<QLineEdit*>(QStringLiteral("plik"))->text().endsWith(QStringLiteral(".xml")));
  EXPECT_TRUE(okno.findChild<QPlainTextEdit*>(QStringLiteral("podsumowanie"))
                  ->toPlainText()
                  .contains(QStringLiteral("P-%1 (02.01.2026)").arg(d.nr)));
  okno.findChild<QLineEdit*>(QStringLiteral("plik"))->setText(plikWyniku("drugi.xml"));

  // Answering no must stop the save before anything changes: no file appears and the mark keeps
  // its old date.
  msgs.yesNo = {false};
  EXPECT_FALSE(okno.zapisz());
  EXPECT_FALSE(QFile::exists(plikWyniku("drugi.xml")));
  EXPECT_EQ(data_eksportu(db(), d), QDate(2026, 1, 2));

  // The same dialog is saved again with a yes, so a refusal must leave it usable; now the mark
  // moves to today.
  msgs.yesNo = {true};
  EXPECT_TRUE(okno.zapisz());
  EXPECT_TRUE(zawartosc(plikWyniku("drugi.xml")).contains("pain.001.001.03"));
  EXPECT_EQ(data_eksportu(db(), d), QDate::currentDate());
  EXPECT_EQ(czytaj_ini(QStringLiteral("eksport_bankowy"), QStringLiteral("banki"), ini()), "bic");
}

TEST_F(OknoEksportu, UnwritableFileLeavesTheMarksAsTheyWere) {
  const StoredDocument d = przelew(QStringLiteral("5,00"), QStringLiteral("Faktura 4"));
  BankExportDialog okno(db(), {d});
  // The folders in this path don't exist, so the file can't be created.
  okno.findChild<QLineEdit*>(QStringLiteral("plik"))->setText(plikWyniku("brak/folderu/plik.pli"));
  EXPECT_FALSE(okno.zapisz());
  // Stops the test here when no message came, because back() on an empty container is undefined.
  ASSERT_FALSE(msgs.shown.empty());
  EXPECT_TRUE(msgs.shown.back().text.startsWith(QStringLiteral("Nie udało się zapisać pliku")));
  EXPECT_FALSE(data_eksportu(db(), d).isValid());
}

// A disk that fills while the bank file is written (files limited to a size
// below the file's): an error in Polish, no file under the name, no working
// file left and no document marked. A written file is its owner's only.
TEST_F(OknoEksportu, ADiskThatFillsLeavesNoFileAndNoMark) {
  const StoredDocument d = przelew(QStringLiteral("5,00"), QStringLiteral("Faktura 5"));
  // Counted from the database's own size, which leaves the database 64 KiB to grow under the
  // limit, so that the bank file is the one that hits it.
  const qint64 limit = QFileInfo(databaseFile()).size() + 64 * 1024;
  // The same order many times: a file larger than the limit.
  const QList<StoredDocument> dokumenty(4000, d);
  for (const FileFormat format : {FileFormat::ElixirO, FileFormat::Pain001}) {
    SCOPED_TRACE(static_cast<int>(format));
    const BankExportPlan plan =
        przygotuj_eksport(db(), dokumenty, format, FileEncoding::Windows1250, QDateTime::currentDateTime());
    // Guards the test itself: were the file to fit under the limit, the write would succeed and
    // the disk-full path would never run.
    ASSERT_GT(plan.wynik.plik.size(), limit + 64 * 1024);
    const QString plik = plikWyniku("pelny.pli");
    // Comparing the whole folder listing before and after finds a leftover working file under
    // whatever name it was given.
    const QStringList przed = pliki_w(folder());

    // Only the write runs under the limit; the plan was prepared beforehand.
    const auto blad =
        pod_limitem_pliku(limit, [&] { return zapisz_eksport(db(), plan, plik, QDate::currentDate()); });
    ASSERT_TRUE(blad.has_value());
    EXPECT_EQ(
        *blad,
        QStringLiteral("Nie udało się zapisać pliku %1: plik byłby większy, niż system pozwala.").arg(plik));
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_EQ(pliki_w(folder()), przed);
    EXPECT_FALSE(data_eksportu(db(), d).isValid());
  }

  // The same order once, with no limit in force, has to succeed; an empty string is the success
  // result where the loop above got an error text.
  const BankExportPlan plan = przygotuj_eksport(db(), {d}, FileFormat::ElixirO, FileEncoding::Windows1250,
                                                QDateTime::currentDateTime());
  EXPECT_EQ(zapisz_eksport(db(), plan, plikWyniku("wynik.pli"), QDate::currentDate()), QString());
  EXPECT_EQ(tryb_pliku(plikWyniku("wynik.pli")), 0600);
}

TEST_F(OknoEksportu, OrderOfAnEntryScreenGoesWithoutAStoredDocument) {
  PaymentOrder z = probki::podzielona_platnosc();
  // Three days in the past, so the dialog has to move the execution date to today and say so in
  // the summary.
  z.dataWykonania = QDate::currentDate().addDays(-3);
  // Spelling out the list type selects the constructor for orders that have no stored document.
  BankExportDialog okno(db(), QList<PaymentOrder>{z});
  const QString tekst = okno.findChild<QPlainTextEdit*>(QStringLiteral("podsumowanie"))->toPlainText();
  EXPECT_TRUE(tekst.contains(QStringLiteral("dostaną dzisiejszą datę wykonania"))) << tekst.toStdString();
  okno.findChild<QLineEdit*>(QStringLiteral("plik"))->setText(plikWyniku("ekran.pli"));
  EXPECT_TRUE(okno.zapisz());
  const auto linie = linie_pliku_elixir(QString::fromLatin1(zawartosc(plikWyniku("ekran.pli"))));
  ASSERT_TRUE(linie && linie->size() == 1);
  const auto pola = czytaj_linie_elixir(linie->first());
  // Fields count from zero: 1 is the execution date, 14 the classification. The date must be
  // today's, as the summary promised, not the one set above.
  EXPECT_EQ(pola->at(1).tekst, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
  EXPECT_EQ(pola->at(14).tekst, "53");
}

TEST_F(OknoEksportu, NothingChosenSaysSo) {
  eksportuj_do_banku(db(), {}, nullptr);
  // Comparing the full list also fails if a second message is shown.
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Zaznacz dokumenty, które mają trafić do pliku banku."});
}

}  // namespace

namespace {

// A month's file from the register: the approved transfer, ZUS and tax
// payments of the period in one Elixir-O file (message type 110 and the
// classifications 51, 51, 71 as PKO BP's published description of the file
// gives them); a ZUS payment made as a cash deposit (its payer's account row
// holds the amount in words) is listed apart and left out, as are documents
// of another month and working copies.
class PlikMiesiaca : public OknoEksportu {
 protected:
  // The base SetUp comes first because the rows below go into the database it provides. Three of
  // the six rows belong in the month's file: 100,00 + 173,00 + 9876,00 = 10149,00.
  void SetUp() override {
    OknoEksportu::SetUp();
    poczatek = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    przelewMiesiaca = dodaj_przelew(poczatek, 0);
    // Two transfers that must stay out: one from the last day of the previous month, and one
    // inside the month but with bufor 1, a working copy.
    dodaj_przelew(poczatek.addDays(-1), 0);
    dodaj_przelew(poczatek, 1);
    zusMiesiaca =
        dodaj_zus(QStringLiteral("60"), QStringLiteral("10201026"), QStringLiteral("0000042270201111"));
    // No check digits, no bank and words in place of the account number mark this payment as a
    // cash deposit.
    wplata = dodaj_zus(QString(), QString(), QStringLiteral("jeden*siedem*trzy* 00/100"));
    db().exec(
        QStringLiteral(
            "INSERT INTO kartotekaskarbowy (data, nazwaus, uslk, usbank, usrachunek, nazwaplatnik, "
            "lkplatnik, bankplatnik, rachunekplatnik, iduzup, typiduzup, rokokresu, typokresu, nrokresu, "
            "symbolformularza, kwota, bufor) VALUES (?, 'Urząd Skarbowy Łódź-Bałuty', '75', '10500086', "
            "'1000009012345678', 'Firma Łódź', '60', '10201026', '0000042270201111', '5252248481', "
            "'N - NIP', '26', 'M', '11', 'VAT7', '9876,00', 0)"),
        {data_sql(poczatek.addDays(2))});
  }

  // Unlike przelew, lets the caller set the date and bufor, the two values that decide whether a
  // transfer belongs to the period's file. The amount is fixed at 100,00, so sums in the tests
  // count transfers.
  StoredDocument dodaj_przelew(const QDate& data, int bufor) {
    db().exec(
        QStringLiteral("INSERT INTO kartoteka (data, my_nazwa, my_lk, my_bank, my_konto, dost_nazwa, "
                       "dost_lk, dost_bank, dost_konto, tytulem, kwota, bufor) VALUES (?, 'Firma Łódź', "
                       "'60', '10201026', '0000042270201111', 'Hurtownia', '46', '11402004', "
                       "'0000350200000001', 'Faktura', '100,00', ?)"),
        {data_sql(data), bufor});
    QSqlQuery q = db().exec(QStringLiteral("SELECT max(nr_id) FROM kartoteka"));
    q.next();
    return {DocumentKind::Transfer, q.value(0).toInt()};
  }

  // The three parameters describe the payer's account and decide between a bank payment and a
  // deposit. The number comes from a different table than a transfer's, so the kind has to travel
  // with it to tell the two apart.
  StoredDocument dodaj_zus(const QString& lk, const QString& bank, const QString& rachunek) {
    db().exec(
        QStringLiteral("INSERT INTO kartotekazus (data, lkkontozus, rachkontozus, nazwaplatnik, nipplatnik, "
                       "lkplatnik, bankplatnik, rachunekplatnik, kwota, tytul, bufor) VALUES (?, '21', "
                       "'124000010000000000000001', 'Firma Łódź', '5252248481', ?, ?, ?, '173,00', "
                       "'Składki 11/2026', 0)"),
        {data_sql(poczatek.addDays(1)), lk, bank, rachunek});
    QSqlQuery q = db().exec(QStringLiteral("SELECT max(nr_id) FROM kartotekazus"));
    q.next();
    return {DocumentKind::Zus, q.value(0).toInt()};
  }

  // First day of the current month, so the rows fall in the running period on whatever day the
  // tests run.
  QDate poczatek;
  StoredDocument przelewMiesiaca, zusMiesiaca, wplata;
};

TEST_F(PlikMiesiaca, TakesEveryKindOfThePeriodAndLeavesTheDepositOut) {
  // With no documents passed in, the period is preselected and the choice of marked documents is
  // disabled; the second dialog below gets one document and starts the other way round.
  BankExportDialog okno(db(), {}, nullptr, true);
  EXPECT_TRUE(okno.findChild<QRadioButton*>(QStringLiteral("okres"))->isChecked());
  EXPECT_FALSE(okno.findChild<QRadioButton*>(QStringLiteral("zaznaczone"))->isEnabled());
  const QString tekst = okno.findChild<QPlainTextEdit*>(QStringLiteral("podsumowanie"))->toPlainText();
  EXPECT_TRUE(tekst.startsWith(QStringLiteral("Zleceń w pliku: 3, na kwotę 10149,00 zł.")))
      << tekst.toStdString();
  EXPECT_TRUE(tekst.contains(QStringLiteral("Wpłaty gotówkowe (płaci się je w okienku banku lub poczty, nie "
                                            "trafią do pliku): ZUS-%1")
                                 .arg(wplata.nr)));
  // The deposit's words in the account field must not be reported as a bad account number as well.
  EXPECT_FALSE(tekst.contains(QStringLiteral("nieprawidłowy numer rachunku")));

  okno.findChild<QLineEdit*>(QStringLiteral("plik"))->setText(plikWyniku("miesiac.pli"));
  ASSERT_TRUE(okno.zapisz());
  const auto linie = linie_pliku_elixir(QString::fromLatin1(zawartosc(plikWyniku("miesiac.pli"))));
  ASSERT_TRUE(linie && linie->size() == 3);
  QStringList klasyfikacje, typy;
  for (const QString& l : *linie) {
    const auto pola = czytaj_linie_elixir(l);
    typy << pola->at(0).tekst;
    klasyfikacje << pola->at(14).tekst;
  }
  EXPECT_EQ(typy, (QStringList{"110", "110", "110"}));
  // The order counts too: the tax payment, 71, comes after the transfer and the ZUS payment.
  EXPECT_EQ(klasyfikacje, (QStringList{"51", "51", "71"}));
  EXPECT_EQ(data_eksportu(db(), przelewMiesiaca), QDate::currentDate());
  EXPECT_EQ(data_eksportu(db(), zusMiesiaca), QDate::currentDate());
  EXPECT_FALSE(data_eksportu(db(), wplata).isValid());

  // The folder and the name come back at the next export.
  EXPECT_EQ(czytaj_ini(QStringLiteral("eksport_bankowy"), QStringLiteral("plik"), ini()),
            plikWyniku("miesiac.pli"));
  BankExportDialog drugie(db(), {przelewMiesiaca}, nullptr, true);
  EXPECT_EQ(drugie.findChild<QLineEdit*>(QStringLiteral("plik"))->text(), plikWyniku("miesiac.pli"));
  EXPECT_TRUE(drugie.findChild<QRadioButton*>(QStringLiteral("zaznaczone"))->isChecked());
}

TEST_F(PlikMiesiaca, KindsAndDatesChooseTheDocuments) {
  BankExportDialog okno(db(), {}, nullptr, true);
  // Reads the summary afresh at each call, because every widget change below rewrites it.
  const auto tekst = [&okno] {
    return okno.findChild<QPlainTextEdit*>(QStringLiteral("podsumowanie"))->toPlainText();
  };
  // Without ZUS the note on cash deposits goes too, as the deposit is itself a ZUS document; only
  // the transfer for 100,00 remains.
  okno.findChild<QCheckBox*>(QStringLiteral("zus"))->setChecked(false);
  okno.findChild<QCheckBox*>(QStringLiteral("podatki"))->setChecked(false);
  EXPECT_TRUE(tekst().startsWith(QStringLiteral("Zleceń w pliku: 1, na kwotę 100,00 zł.")))
      << tekst().toStdString();
  EXPECT_FALSE(tekst().contains(QStringLiteral("Wpłaty gotówkowe")));
  // Starting a month earlier brings in the transfer from the previous month's last day, hence
  // 200,00. The working copy still stays out.
  okno.findChild<QDateEdit*>(QStringLiteral("od"))->setDate(poczatek.addMonths(-1));
  EXPECT_TRUE(tekst().startsWith(QStringLiteral("Zleceń w pliku: 2, na kwotę 200,00 zł.")))
      << tekst().toStdString();
  // The end now lies a month before the start. The message takes the place of the whole summary,
  // and saving is blocked.
  okno.findChild<QDateEdit*>(QStringLiteral("do"))->setDate(poczatek.addMonths(-2));
  EXPECT_EQ(tekst(), "Początek okresu jest późniejszy niż jego koniec.");
  EXPECT_FALSE(okno.findChild<QPushButton*>(QStringLiteral("zapisz"))->isEnabled());
}

}  // namespace
