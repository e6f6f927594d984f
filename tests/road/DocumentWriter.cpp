// A second main program for the tests of tests/road: it opens the database
// given (a file, or a server's database as "postgresql://user@host:port/db",
// with the password from the user's password file) and stores documents the
// way the program does, reporting on its standard output what it stored.
//
//   document_writer rownolegle <database> <count> <mark>
//     stores <count> bank transfers titled "<mark>-<n>" and as many auctions,
//     each auction numbered by the counter; prints "numer <id>" for each. A
//     store refused because the other program holds the file is tried again.
//     Then waits until the register lists the transfers of the day of every
//     program storing with it (<count> each, two programs) and prints
//     "rejestr <mark>: <rows>" for each mark it lists.
//   document_writer przerwany <file> <rows> <stop>
//     stores documents of <rows> transfers each, one transaction a document,
//     titled "DOK-<n>"; prints "zapisany <n>" after each. Halfway through
//     document <stop> it prints "w trakcie" and waits to be killed.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QRegularExpression>
#include <QThread>
#include <cstdio>
#include <functional>

#include "auctions/AuctionRecord.h"
#include "bank/BankDocument.h"
#include "bank/BankTransfer.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/PagedRows.h"
#include "register/RegisterRows.h"

namespace {

void powiedz(const QString& tekst) {
  std::printf("%s\n", tekst.toUtf8().constData());
  std::fflush(stdout);
}

const QDate kDzien(2024, 3, 15);

void dokument(const QString& tytul) {
  BankTransfer d;
  d.data = kDzien;
  d.my_nazwa = QStringLiteral("Nasza Firma");
  d.dost_nazwa = QStringLiteral("Odbiorca");
  d.dost_adres = QStringLiteral("Adres odbiorcy");
  d.tytulem = tytul;
  d.tytulemcd = QString(200, QLatin1Char('x'));
  d.kwota = QStringLiteral("10,00");
  BankDocument().zapisz_kartoteka(d);
}

// Does what the user does when told that the other program holds the
// database: tries again. Anything else ends the program.
void do_skutku(const std::function<void()>& zapis) {
  for (int proba = 1;; ++proba) {
    try {
      zapis();
      return;
    } catch (const AppError& e) {
      if ((e.numer() & 0xff) != 5 || proba == 100) throw;
    }
  }
}

int rownolegle(int ile, const QString& znak) {
  for (int n = 1; n <= ile; ++n) {
    const QString tytul = QStringLiteral("%1-%2").arg(znak).arg(n);
    do_skutku([&] { dokument(tytul); });
    AuctionRecord a;
    a.init_data();
    a.Aukcje_tytul = tytul;
    do_skutku([&] { a.zapisz_nowa_aukcja(); });
    powiedz(QStringLiteral("numer %1").arg(a.Aukcje_id));
  }
  // The approved transfers of the day as the register lists them, read
  // again until the other program's are there too.
  const std::optional<PagedRows::Part> czesc =
      dokumenty_rejestru(0, DateRange{kDzien, kDzien}, DocumentState::Approved, stan().baza_danych.engine());
  PagedRows rejestr;
  const QDeadlineTimer koniec(120000);
  for (;;) {
    rejestr.ustaw(stan().baza_danych, {*czesc});
    if (rejestr.liczba() >= 2 * ile || koniec.hasExpired()) break;
    QThread::msleep(50);
  }
  QMap<QString, int> znaki;
  for (int i = 0; i < rejestr.liczba(); ++i) {
    ++znaki[wiersz_dokumentu(0, rejestr.wiersz(i)).kolumna4.section(QLatin1Char('-'), 0, 0)];
  }
  for (auto it = znaki.cbegin(); it != znaki.cend(); ++it) {
    powiedz(QStringLiteral("rejestr %1: %2").arg(it.key()).arg(it.value()));
  }
  return 0;
}

int przerwany(int wiersze, int stop) {
  Database& db = stan().baza_danych;
  // A small page cache makes the engine write changed pages into the file
  // before the commit, so the journal has to put them back.
  db.exec(QStringLiteral("PRAGMA cache_size = 10"));
  for (int n = 1;; ++n) {
    Transaction tx(db);
    for (int i = 0; i < wiersze; ++i) {
      if (n == stop && i == wiersze / 2) {
        powiedz(QStringLiteral("w trakcie"));
        for (;;) QThread::sleep(1);
      }
      dokument(QStringLiteral("DOK-%1").arg(n));
    }
    tx.commit();
    powiedz(QStringLiteral("zapisany %1").arg(n));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 5) return 2;
  QString blad;
  static const QRegularExpression kSerwer(QStringLiteral("^postgresql://([^@]+)@([^:]+):(\\d+)/(.+)$"));
  const QRegularExpressionMatch serwer = kSerwer.match(a[2]);
  const bool otwarta = serwer.hasMatch()
                           ? stan().baza_danych.openServer({serwer.captured(2), serwer.captured(3).toInt(),
                                                            serwer.captured(4), serwer.captured(1)},
                                                           {}, &blad)
                           : stan().baza_danych.open(a[2], &blad);
  if (!otwarta) {
    std::fprintf(stderr, "%s\n", blad.toUtf8().constData());
    return 1;
  }
  try {
    if (a[1] == QLatin1String("rownolegle")) return rownolegle(a[3].toInt(), a[4]);
    if (a[1] == QLatin1String("przerwany")) return przerwany(a[3].toInt(), a[4].toInt());
  } catch (const AppError& e) {
    std::fprintf(stderr, "%d %s\n", e.numer(), e.opis().toUtf8().constData());
    return 1;
  }
  return 2;
}
