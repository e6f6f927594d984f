/*
 * Packs small 7z archives in memory and reads them back through PackedFile, whole, cut short or
 * not archives at all. The last test takes the full path: an archive on disk is loaded as the
 * white list, the message tells its day and count, and the descriptions shown to the user name the
 * list in use.
 */
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "app/ListImports.h"
#include "storage/PackedFile.h"
#include "formats/VatWhiteList.h"
#include "tests/support/RecordingMessages.h"

namespace {

// A 7z archive holding the given files, packed as the Ministry of Finance
// packs the white list's daily flat file (one JSON file named by the day).
QByteArray archiwum_7z(const QList<QPair<QString, QByteArray>>& pliki) {
  // libarchive writes straight into the buffer of wynik, so the array must not be resized or
  // reallocated before the archive is closed. Its 1 MiB is also the limit for the packed result.
  archive* a = archive_write_new();
  archive_write_set_format_7zip(a);
  QByteArray wynik(1 << 20, '\0');
  size_t uzyte = 0;
  archive_write_open_memory(a, wynik.data(), static_cast<size_t>(wynik.size()), &uzyte);
  for (const auto& [nazwa, tresc] : pliki) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, nazwa.toUtf8().constData());
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    // The size has to be known before the header is written; libarchive takes no more data for the
    // entry than it states.
    archive_entry_set_size(e, tresc.size());
    archive_write_header(a, e);
    archive_write_data(a, tresc.constData(), static_cast<size_t>(tresc.size()));
    archive_entry_free(e);
  }
  // A 7z archive gets its directory of files at the end, on closing, so uzyte is final only after
  // this call and the cut to size must come later.
  archive_write_close(a);
  archive_write_free(a);
  wynik.truncate(static_cast<qsizetype>(uzyte));
  return wynik;
}

// The smallest list that can be loaded: a day written as yyyyMMdd and a single SHA-512 hash, which
// is why the loading message later counts one account.
QByteArray plik_bialej_listy(const char* dzien) {
  const QByteArray skrot = QCryptographicHash::hash("x", QCryptographicHash::Sha512).toHex();
  return QByteArray("{\"naglowek\":{\"dataGenerowaniaDanych\":\"") + dzien +
         "\",\"liczbaTransformacji\":\"5000\"},\"skrotyPodatnikowCzynnych\":[\"" + skrot +
         "\"],\"skrotyPodatnikowZwolnionych\":[],\"maski\":[]}";
}

// Returns void because ASSERT_TRUE needs it; a failure here ends this helper but not the test
// calling it. The file is closed on return, so its content is complete before it is read.
void zapisz(const QString& sciezka, const QByteArray& tresc) {
  QFile f(sciezka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tresc);
}

// The JSON stands second in the good archive, so taking simply the first entry would fail. Errors
// are compared by their beginning, which leaves room for details after it.
TEST(PackedFile, ReadsTheFirstFileWithTheEndingOrSaysWhyNot) {
  const QByteArray json = plik_bialej_listy("20261214");
  struct Przypadek {
    const char* opis;
    QByteArray archiwum;
    bool otwarty;
    QString blad;
  };
  const QByteArray dobre = archiwum_7z({{"opis.txt", "x"}, {"20261214.json", json}});
  const QList<Przypadek> przypadki = {
      {"JSON za innym plikiem", dobre, true, {}},
      {"bez pliku JSON", archiwum_7z({{"opis.txt", "x"}}), false, "W archiwum nie ma pliku .json."},
      {"nie archiwum", "zwykły tekst", false, "To nie jest archiwum"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    PackedFile plik(p.archiwum);
    EXPECT_EQ(plik.otworz(QStringLiteral(".json")), p.otwarty);
    if (p.otwarty) {
      EXPECT_EQ(plik.nazwa(), "20261214.json");
      EXPECT_EQ(plik.readAll(), json);
      // Asked after readAll, since damage in the packed data may come to light only while it is
      // being read.
      EXPECT_TRUE(plik.uszkodzenie().isEmpty());
    } else {
      EXPECT_TRUE(plik.errorString().startsWith(p.blad)) << plik.errorString().toStdString();
    }
  }
  EXPECT_TRUE(naglowek_7z(dobre));
  EXPECT_FALSE(naglowek_7z(json));
}

// Half the bytes are gone, and with them the directory at the end of the archive. Whether that
// shows on opening or during reading is left open; either way a reason must be given, so that a
// cut file is not taken for a whole one.
TEST(PackedFile, ACutArchiveEndsTheStreamWithItsReason) {
  QByteArray uciety = archiwum_7z({{"20261214.json", QByteArray(200000, 'a')}});
  uciety.truncate(uciety.size() / 2);
  PackedFile plik(uciety);
  if (plik.otworz(QStringLiteral(".json"))) {
    plik.readAll();
    EXPECT_FALSE(plik.uszkodzenie().isEmpty());
  } else {
    EXPECT_FALSE(plik.errorString().isEmpty());
  }
}

// "Biała lista…" takes the 7z file as the Ministry ships it and tells the day
// of the file in use; "Lista banków…" tells what file it wants and where it
// comes from.
TEST(PackedFile, TheWhiteListOpensPackedAndItsDayIsShown) {
  QTemporaryDir dir;
  RecordingMessages msgs;
  const QString plik = dir.filePath(QStringLiteral("20261214.7z"));
  zapisz(plik, archiwum_7z({{"20261214.json", plik_bialej_listy("20261214")}}));
  // Loads the list that biala_lista() returns below, so the description has to be asked for after
  // it.
  wczytaj_biala_liste(plik, QDate(2026, 12, 14));
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Wczytano białą listę podatników VAT z dnia 14.12.2026 (rachunków: 1).");

  // Asked a day later than the list's own day, which brings the note that it is not today's.
  const QString opis = opis_bialej_listy(biala_lista(), QDate(2026, 12, 15));
  EXPECT_TRUE(opis.contains(QStringLiteral("Ministerstwo Finansów")));
  EXPECT_TRUE(opis.contains(QStringLiteral("7z")));
  EXPECT_TRUE(opis.endsWith(QStringLiteral("Plik w użyciu: z dnia 14.12.2026 (nie jest z dzisiaj).")));
  EXPECT_TRUE(opis_bialej_listy(nullptr, QDate(2026, 12, 15))
                  .endsWith(QStringLiteral("Plik w użyciu: nie wczytano żadnego.")));

  BankList banki;
  banki.data = QDate(2026, 12, 1);
  banki.nazwy.insert(1020, QStringLiteral("PKO BP"));
  const QString oBankach = opis_listy_bankow(banki);
  EXPECT_TRUE(oBankach.contains(QStringLiteral("Narodowy Bank Polski")));
  EXPECT_TRUE(oBankach.contains(QStringLiteral("plewibnra.txt")));
  EXPECT_TRUE(oBankach.endsWith(QStringLiteral("Lista w użyciu: banków 1, z dnia 01.12.2026.")));
  EXPECT_TRUE(opis_listy_bankow({}).endsWith(QStringLiteral("Lista w użyciu: brak.")));
}

}  // namespace
