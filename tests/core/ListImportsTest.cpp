/*
 * Runs the two list imports, of the banks and of the VAT white list, on small files and checks
 * both the message for the user and the list left in memory. RecordingMessages collects the
 * messages in order, so a test makes all its calls first and then compares them by index. The
 * loaded lists, lista_bankow and biala_lista, outlive the call that loads them, which lets a test
 * see that a failed import keeps the earlier list.
 */
#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "domain/BankList.h"
#include "app/ListImports.h"
#include "formats/VatWhiteList.h"
#include "tests/support/RecordingMessages.h"

namespace {

void zapisz(const QString& sciezka, const QByteArray& tresc) {
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tresc);
}

TEST(ImportListy, TellsHowManyBanksOrWhyNone) {
  QTemporaryDir dir;
  RecordingMessages msgs;
  const QString plik = dir.filePath(QStringLiteral("plewibnra.txt"));
  zapisz(plik, "101\tNarodowy Bank Polski\tx\tx\t10100000\tx\n102\tPKO BP\tx\tx\t10200003\tx\n");
  importuj_liste_bankow(plik, dir.path());
  // Differs from the accepted row only in the last digit of the number, 10200004 for 10200003, and
  // this is enough to refuse the file.
  zapisz(plik, "102\tPKO BP\tx\tx\t10200004\tx\n");
  importuj_liste_bankow(plik, dir.path());
  ASSERT_EQ(msgs.shown.size(), 2u);
  EXPECT_EQ(msgs.shown[0].text, "Wczytano listę banków: 2.");
  EXPECT_EQ(msgs.shown[1].text,
            "Nie wczytano listy banków. Wiersz 1 nie jest wierszem rejestru numerów rozliczeniowych.\n"
            "Lista banków pozostaje bez zmian.");
  // The list of the first import is still there after the refused one.
  EXPECT_EQ(lista_bankow().nazwy.value(1020), "PKO BP");
  // Empties the shared list, so that later tests do not find these banks.
  ustaw_liste_bankow({});
}

TEST(ImportListy, AWhiteListOfAnotherDayIsLoadedWithAWarning) {
  QTemporaryDir dir;
  RecordingMessages msgs;
  const QString plik = dir.filePath(QStringLiteral("20261214.json"));
  const QByteArray skrot = QCryptographicHash::hash("x", QCryptographicHash::Sha512).toHex();
  zapisz(plik,
         "{\"naglowek\":{\"dataGenerowaniaDanych\":\"20261214\",\"liczbaTransformacji\":\"5000\"},"
         "\"skrotyPodatnikowCzynnych\":[\"" +
             skrot + "\"],\"skrotyPodatnikowZwolnionych\":[],\"maski\":[]}");
  wczytaj_biala_liste(plik, QDate(2026, 12, 14));
  // The second argument plays today's date: the same file loads again a day later, now with the
  // warning.
  wczytaj_biala_liste(plik, QDate(2026, 12, 15));
  wczytaj_biala_liste(dir.filePath(QStringLiteral("brak.json")), QDate(2026, 12, 15));
  ASSERT_EQ(msgs.shown.size(), 3u);
  EXPECT_EQ(msgs.shown[0].text, "Wczytano białą listę podatników VAT z dnia 14.12.2026 (rachunków: 1).");
  EXPECT_EQ(msgs.shown[1].text,
            "Wczytano białą listę podatników VAT z dnia 14.12.2026 (rachunków: 1).\n"
            "To nie jest plik z dzisiaj: sprawdza rachunki tylko na dzień 14.12.2026.");
  EXPECT_TRUE(msgs.shown[2].text.startsWith("Nie wczytano białej listy. Nie można odczytać pliku"));
  // The missing file has not removed the list loaded before it.
  ASSERT_NE(biala_lista(), nullptr);
  EXPECT_EQ(biala_lista()->liczba_transformacji(), 5000);
}

}  // namespace
