/*
 * Hands work to other desktop programs: mail through the system's URL handler, the calculator as a
 * separate process that outlives this one.
 */
#include "widgets/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "widgets/Messages.h"

void wyslij_email(const QString& adres) {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  // As a path, so that the address cannot add headers or a body.
  url.setPath(adres.trimmed());
  QDesktopServices::openUrl(url);
}

// The order of the list is the order of preference: with both kcalc and xcalc installed, kcalc is
// returned. The result is a full path, ready to start.
QString znajdz_kalkulator() {
  for (const char* nazwa : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
    const QString sciezka = QStandardPaths::findExecutable(QString::fromLatin1(nazwa));
    if (!sciezka.isEmpty()) return sciezka;
  }
  return {};
}

void uruchom_kalkulator() {
  const QString kalkulator = znajdz_kalkulator();
  if (kalkulator.isEmpty()) {
    messages().show(QStringLiteral("Nie znaleziono programu kalkulatora (gnome-calculator, kcalc, galculator, "
                                   "mate-calc ani xcalc).\nZainstaluj jeden z nich, na przykład: "
                                   "sudo apt install gnome-calculator"),
                    kTytulProgramu, Messages::Icon::Information);
    return;
  }
  // This reports only whether the process could be started; what the calculator does later goes
  // unnoticed.
  if (!QProcess::startDetached(kalkulator, {})) {
    messages().show(QStringLiteral("Nie udało się uruchomić kalkulatora %1.").arg(kalkulator), kTytulProgramu,
                    Messages::Icon::Warning);
  }
}
