/*
 * Writes the menu entries and icons of the suite's programs for Linux desktops.
 * katalog_wpisow_pulpitu picks the data folder from where the program is installed, and
 * zapisz_wpisy_pulpitu writes below the data folder it is given, going through kProgramy for one
 * entry and a set of icons per program. Failed writes throw AppError, and what was written before
 * stays in place.
 */
#include "app/DesktopEntries.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include "domain/AppError.h"
#include "widgets/ToolbarIcons.h"

namespace {

struct Program {
  const char* plik;     // the executable in the program folder
  const char* wpis;     // the entry's file name and its icon's name
  const char* ikona;    // the picture's key
  QString nazwa;
  QString opis;
  QString slowa;
};

const Program kProgramy[] = {
    {"formulant", "formulant", "new", QStringLiteral("Formulant"),
     QStringLiteral("Przelewy, wpłaty, płatności do ZUS i urzędu skarbowego: wypełnianie i drukowanie druków"),
     QStringLiteral("przelew;wpłata;ZUS;podatek;druk;bank;")},
    {"Archiwizator", "formulant-archiwizator", "archiwizator", QStringLiteral("Formulant – Archiwizator"),
     QStringLiteral("Archiwizacja bazy danych programu Formulant do pliku ZIP"),
     QStringLiteral("archiwum;kopia;baza;")},
    {"Bazolog", "formulant-bazolog", "bazolog", QStringLiteral("Formulant – Bazolog"),
     QStringLiteral("Kompaktowanie i naprawa bazy danych programu Formulant"),
     QStringLiteral("naprawa;baza;kompaktowanie;")},
};

// Pixel sizes; each is drawn separately and saved in its own folder of the hicolor theme.
constexpr int kRozmiary[] = {16, 22, 24, 32, 48, 64, 128, 256};

// An argument of Exec: quoted, with the characters the desktop entry
// specification reserves inside quotes escaped, then escaped once more as a
// string value.
QString argument_exec(const QString& sciezka) {
  QString w;
  for (const QChar c : sciezka) {
    // First round, for the quotes: a$b becomes a\$b.
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') w += u'\\';
    w += c;
  }
  w = QLatin1Char('"') + w + QLatin1Char('"');
  // Second round, for the string value: a\$b becomes a\\$b, and a backslash in the path ends up as
  // four. A percent sign is doubled because a single one starts a field code.
  return w.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("%%"));
}

// A plain string value: backslashes and line breaks escaped.
QString wartosc(const QString& tekst) {
  QString w = tekst;
  // Backslashes go first; otherwise the one added for a line break would be doubled as well.
  w.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  w.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return w;
}

void zapisz(const QString& sciezka, const QByteArray& tresc) {
  QDir().mkpath(QFileInfo(sciezka).absolutePath());
  QSaveFile f(sciezka);
  // QSaveFile writes to a temporary file and replaces the target in commit(), so a failure leaves
  // an earlier file whole. A folder that could not be made shows up here as a failed open.
  if (!f.open(QIODevice::WriteOnly) || f.write(tresc) != tresc.size() || !f.commit()) {
    throw AppError(75, QStringLiteral("Nie udało się zapisać pliku %1").arg(sciezka));
  }
}

}  // namespace

QString katalog_wpisow_pulpitu(const QString& katalog_programu) {
  const QString dom = QDir::homePath();
  const QString program = QFileInfo(katalog_programu).absoluteFilePath();
  // The added slashes make the comparison stop at a folder boundary: /home/abc does not count as
  // lying in /home/ab. A home of "/" is excluded because it would contain everything.
  if (!dom.isEmpty() && dom != QStringLiteral("/") && (program + QLatin1Char('/')).startsWith(dom + QLatin1Char('/'))) {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over for the default below the home folder.
    return QDir::isAbsolutePath(xdg) ? xdg : dom + QStringLiteral("/.local/share");
  }
  return QStringLiteral("/usr/local/share");
}

// Returns the paths of the .desktop files only; the icons are written but not listed.
QStringList zapisz_wpisy_pulpitu(const QString& katalog_programu, const QString& katalog_danych) {
  const QDir program(QFileInfo(katalog_programu).absoluteFilePath());
  const QDir dane(katalog_danych);
  QStringList wpisy;
  for (const Program& p : kProgramy) {
    const QString plik = program.filePath(QString::fromLatin1(p.plik));
    const QString wpis = QString::fromLatin1(p.wpis);
    QString t;
    t += QStringLiteral("[Desktop Entry]\n");
    t += QStringLiteral("Type=Application\n");
    t += QStringLiteral("Version=1.4\n");
    t += QStringLiteral("Name=") + wartosc(p.nazwa) + QLatin1Char('\n');
    t += QStringLiteral("GenericName=Druki płatnicze\n");
    t += QStringLiteral("Comment=") + wartosc(p.opis) + QLatin1Char('\n');
    t += QStringLiteral("Exec=") + argument_exec(plik) + QLatin1Char('\n');
    // Desktops hide the entry when this file is missing. It is a plain path, so it gets no quotes
    // or percent doubling, unlike Exec.
    t += QStringLiteral("TryExec=") + wartosc(plik) + QLatin1Char('\n');
    t += QStringLiteral("Path=") + wartosc(program.absolutePath()) + QLatin1Char('\n');
    // A bare name without folder or ending: the desktop finds the picture in the icon theme, so it
    // must equal the file name used for the icons below.
    t += QStringLiteral("Icon=") + wpis + QLatin1Char('\n');
    t += QStringLiteral("Terminal=false\n");
    t += QStringLiteral("Categories=Office;Finance;\n");
    t += QStringLiteral("Keywords=") + wartosc(p.slowa) + QLatin1Char('\n');
    t += QStringLiteral("StartupNotify=true\n");
    const QString sciezka = dane.filePath(QStringLiteral("applications/") + wpis + QStringLiteral(".desktop"));
    zapisz(sciezka, t.toUtf8());
    wpisy << sciezka;

    for (const int r : kRozmiary) {
      // Both %1 take the size, so 32 gives icons/hicolor/32x32/apps/formulant.png.
      const QString ikona =
          dane.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(r).arg(wpis));
      QDir().mkpath(QFileInfo(ikona).absolutePath());
      if (!obraz_ikony(QString::fromLatin1(p.ikona), r).save(ikona, "PNG")) {
        throw AppError(75, QStringLiteral("Nie udało się zapisać pliku %1").arg(ikona));
      }
    }
  }
  return wpisy;
}
