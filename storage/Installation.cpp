#include "storage/Installation.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "domain/AppError.h"
#include "storage/Database.h"
#include "storage/Schema.h"

namespace {

// Numbered calibration keys 0..n-1 with their first values.
QString numerowane(const QStringList& wartosci) {
  QString s;
  for (qsizetype i = 0; i < wartosci.size(); ++i) s += QStringLiteral("%1=%2\n").arg(i).arg(wartosci[i]);
  return s;
}

}  // namespace

QString domyslne_ustawienia(const QString& katalog) {
  using namespace kolory_poczatkowe;
  const QString szaryWypelnienie = QString::number(szare_wypelnienie);
  const QString szaraLinia = QString::number(szara_linia);
  const QString czerwoneWypelnienie = QString::number(czerwone_wypelnienie);
  const QString czerwonaLinia = QString::number(czerwona_linia);

  QString s;
  s += QStringLiteral("[sciezka_bazy]\nbaza=%1/dane\n2=12\n\n").arg(katalog);
  // The full bank form: characters one per cell, the account ungrouped (its
  // 26 digits fill the 26 cells), the first copy 12 mm right and 2 mm down in
  // the printable area, which centres the four copies on A4 landscape.
  s += QStringLiteral(
      "[wydruk]\nrodzaj=1\nrodzajnadruk=0\nkratki=1\nwaluta=PLN\nduzelitery=0\n"
      "czcionkarodzaj=Arial CE\nczcionkarozmiar=10\nczydzielicbank=0\nskreslenie=0\n"
      "uzywacbufora=0\npoczatekx=12\npoczateky=2\ndata=1\n\n");
  s += QStringLiteral("[wydruk_nadruk]\nwn=0\nwnzus=0\nwnpodatek=0\n\n");

  // Bank transfer overprint: the copies, rows and cells of the full form
  // the program draws with the settings above (landscape 4K at (12, 2) and
  // 136.3 / 100 mm apart, portrait 2K 5 mm further right), so that the
  // characters land in the cells of that form without any calibration.
  QStringList bank(26, QStringLiteral("0"));
  const char* wiersze[] = {"3", "11", "21", "29", "38", "46", "54,5", "62", "70,5"};
  for (int i = 0; i < 9; ++i) bank[3 + 2 * i] = QString::fromLatin1(wiersze[i]);
  bank[0] = QStringLiteral("12");
  bank[1] = QStringLiteral("2");
  bank[20] = QStringLiteral("4,7");
  bank[22] = QStringLiteral("148,3");
  bank[23] = QStringLiteral("102");
  bank[24] = QStringLiteral("5");
  s += QStringLiteral("[parametry_nadruku]\n") + numerowane(bank) +
       QStringLiteral("waluta=1\npw=1\nsymbol=0\njakisymbol=\n\n");

  // ZUS overprint: placed so that the characters land in the cells of the
  // full ZUS form that the program prints (the layout of the ZUS blank), the
  // second copy 106 mm below the first as on that form.
  const QStringList zus{QStringLiteral("-7,5"), QStringLiteral("0"),    QStringLiteral("22,8"),
                        QStringLiteral("31"),   QStringLiteral("39,8"), QStringLiteral("48,3"),
                        QStringLiteral("56,8"), QStringLiteral("65,2"), QStringLiteral("73,6"),
                        QStringLiteral("80,8"), QStringLiteral("6"),    QStringLiteral("5")};
  s += QStringLiteral("[nadruk_zus]\n") + numerowane(zus) +
       QStringLiteral("rachunek=1\nwaluta=1\nsymbol=0\npw=1\njakisymbol=\n\n");

  // Tax overprint: placed so that the characters land in the cells of the
  // full tax form that the program prints (4.86 mm cells), the lower copies
  // 101 mm below the upper ones and the right-hand ones 145.8 mm across, as
  // on that form.
  const QStringList us{QStringLiteral("0"),  QStringLiteral("0"),  QStringLiteral("3"),
                       QStringLiteral("11"), QStringLiteral("21"), QStringLiteral("30"),
                       QStringLiteral("38"), QStringLiteral("45"), QStringLiteral("54,5"),
                       QStringLiteral("62"), QStringLiteral("71"), QStringLiteral("8,5"),
                       QStringLiteral("0"),  QStringLiteral("11"), QStringLiteral("4,86"),
                       QStringLiteral("0"),  QStringLiteral("0")};
  s += QStringLiteral("[nadruk_us]\n") + numerowane(us) +
       QStringLiteral("waluta=1\nsymbol=0\npw=1\njakiwydruk=0\njakinadruk=0\n\n");

  // The full ZUS form draws its lines and labels in these colours.
  s += QStringLiteral("[zus]\n1=%1\n2=%2\ndata=1\nlkzus=0\nkontozus=0\n\n").arg(szaraLinia, czerwonaLinia);
  s += QStringLiteral("[us]\n1=%1\n2=%2\n4=%3\n5=%4\ndata=1\n\n")
           .arg(czerwoneWypelnienie, szaryWypelnienie, czerwonaLinia, szaraLinia);

  s += QStringLiteral("[wlasny]\n");
  for (int i = 1; i <= 4; ++i) s += QStringLiteral("%1=%2\n").arg(i).arg(szaryWypelnienie);
  s += QStringLiteral("5=%1\n6=%2\n7=%3\n8=%4\n")
           .arg(szaryWypelnienie, czerwoneWypelnienie, szaraLinia, czerwonaLinia);
  for (int i = 9; i <= 12; ++i) s += QStringLiteral("%1=%2\n").arg(i).arg(szaraLinia);
  s += QStringLiteral("\n[domyslna_drukarka]\nnumer=0\n\n");
  s += QStringLiteral("[archiwum]\nsciezka=%1\n").arg(katalog);
  return s;
}

void przygotuj_folder_programu(const QString& katalog) {
  QDir dir(katalog);
  for (const char* sub : {"dane", "tmp"}) {
    if (!dir.mkpath(QString::fromLatin1(sub))) {
      throw AppError(
          -1, QStringLiteral("Nie można utworzyć folderu %1").arg(dir.filePath(QString::fromLatin1(sub))));
    }
  }

  const QString ini = dir.filePath(QStringLiteral("bazapath.ini"));
  if (!QFileInfo::exists(ini)) {
    QSaveFile f(ini);
    if (!f.open(QIODevice::WriteOnly) || f.write(domyslne_ustawienia(dir.absolutePath()).toUtf8()) < 0 ||
        !f.commit()) {
      throw AppError(-1, QStringLiteral("Nie można zapisać pliku %1").arg(ini));
    }
  }

  const QString baza = dir.filePath(QStringLiteral("dane/przelewy.mdb"));
  if (QFileInfo::exists(baza)) return;
  // Built aside and renamed, so an interrupted installation leaves no half
  // database behind.
  const QString robocza = baza + QStringLiteral(".nowa");
  QFile::remove(robocza);
  {
    Database db(QStringLiteral("instalacja"));
    QString blad;
    if (!db.create(robocza, &blad)) throw AppError(-1, blad);
    schema::create(db);
  }
  if (!QFile::rename(robocza, baza)) {
    throw AppError(-1, QStringLiteral("Nie można zapisać bazy danych %1").arg(baza));
  }
}
