#include "tests/support/CupsPdfQueue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace {

QString uruchom(const QString& program, const QStringList& argumenty) {
  QProcess p;
  p.start(program, argumenty);
  if (!p.waitForFinished(10000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

std::optional<KolejkaPdf> znajdz_kolejke_pdf() {
  static const QRegularExpression urzadzenie(QStringLiteral("device for ([^:]+): cups-pdf:/(\\S+)"));
  const QString lista = uruchom(QStringLiteral("lpstat"), {QStringLiteral("-v")});
  for (auto it = urzadzenie.globalMatch(lista); it.hasNext();) {
    const auto m = it.next();
    QFile ustawienia(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(m.captured(2)));
    if (!ustawienia.open(QIODevice::ReadOnly)) continue;
    for (const QString& wiersz : QString::fromUtf8(ustawienia.readAll()).split(QLatin1Char('\n'))) {
      if (wiersz.startsWith(QStringLiteral("Out ")))
        return KolejkaPdf{m.captured(1), wiersz.mid(4).trimmed()};
    }
  }
  return std::nullopt;
}

std::vector<PdfWord> czekaj_na_pdf(const KolejkaPdf& kolejka, const QDateTime& od, const QString& znacznik) {
  return czekaj_na_pdf(
      kolejka, od, [&](const std::vector<PdfWord>& slowa) { return find_word(slowa, znacznik) != nullptr; });
}

std::vector<PdfWord> czekaj_na_pdf(const KolejkaPdf& kolejka, const QDateTime& od,
                                   const std::function<bool(const std::vector<PdfWord>&)>& pasuje) {
  for (int proba = 0; proba < 120; ++proba) {
    QThread::msleep(500);
    const auto pliki =
        QDir(kolejka.katalog).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    for (const QFileInfo& plik : pliki) {
      if (plik.lastModified() < od) break;
      std::vector<PdfWord> slowa = pdf_words(plik.filePath());
      if (pasuje(slowa)) return slowa;
    }
  }
  return {};
}
