/*
 * Prints a run of register documents and turns each printed working copy into an approved
 * document. For each one drukuj_serie reads its state, has the entry screen of its kind fill a
 * PrintJob, sends the job and, for a working copy only, stores the document and deletes the copy.
 * Every failure goes through przerwij and ends the run.
 */
#include "register/BatchPrint.h"

#include <QSqlQuery>
#include <optional>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/Database.h"
#include "domain/DocumentState.h"
#include "domain/DocumentKind.h"
#include "widgets/Messages.h"
#include "widgets/ScreenRegistry.h"
#include "printing/Dispatcher.h"
#include "printing/FullPageBuffer.h"
#include "printing/PrintService.h"
#include "printing/PrintJob.h"
#include "register/AfterPrintMark.h"

namespace {

// These names are joined into SQL text, so they must stay fixed literals; only nr_id is bound as a
// parameter. An unknown kind gives an empty name, which kopia_robocza reports as a document not
// stored.
QString tabela(int rodzaj) {
  switch (rodzaj) {
    case 0: return QStringLiteral("kartoteka");
    case 1: return QStringLiteral("kartotekazus");
    case 2: return QStringLiteral("kartotekaskarbowy");
    default: return {};
  }
}

QString nazwa_rodzaju(int rodzaj) {
  switch (rodzaj) {
    case 0: return QStringLiteral("przelew");
    case 1: return QStringLiteral("wpłata ZUS");
    default: return QStringLiteral("wpłata podatku");
  }
}

// Whether the document is a working copy; nothing when it is not stored
// (any more). Throws AppError.
std::optional<bool> kopia_robocza(const RegisterDocument& d) {
  const QString t = tabela(d.rodzaj);
  if (t.isEmpty()) return std::nullopt;
  QSqlQuery q = stan().baza_danych.exec(
      QStringLiteral("SELECT bufor FROM ") + t + QStringLiteral(" WHERE nr_id = ?"), {d.nr_id});
  if (!q.next()) return std::nullopt;
  return q.value(0).toInt() == bufor_sql(DocumentState::WorkingCopy);
}

// Sends the job `przebiegi` times; false when a run failed (the dispatcher
// said why).
bool wyslij(PrintJob zadanie, const PrintPass& przebieg, int przebiegi) {
  // The job is taken by value, so this setting does not reach the caller's job, whose store() runs
  // later.
  if (zadanie.kind == DocumentKind::Transfer) zadanie.cells = stan().DrukujWKratkach == 1 ? 1 : 0;
  for (int i = 0; i < przebiegi; ++i) {
    if (!wyslij_do_wydruku(1, przebieg, zadanie)) return false;
    if (zadanie.kind == DocumentKind::Transfer && przez_bufor_strony()) {
      FullPageBuffer::zaladuj().zrob_wydruk(przebieg.cel->printer());
    }
  }
  return true;
}

// The printed document stored approved in place of the working copy.
void zapisz_w_miejsce_kopii(const RegisterDocument& d, const PrintJob& zadanie) {
  Database& db = stan().baza_danych;
  Transaction tx(db);
  if (!zadanie.store) throw AppError(0, QStringLiteral("brak zapisu dokumentów tego rodzaju"));
  zadanie.store();
  // The new document is written before the copy is deleted, and commit comes last: an exception on
  // the way leaves before it.
  db.exec(QStringLiteral("DELETE FROM ") + tabela(d.rodzaj) + QStringLiteral(" WHERE nr_id = ?"), {d.nr_id});
  tx.commit();
}

// numer counts from 1. Stopping at 3 of 5 adds the sentence about the documents not printed;
// stopping at 5 of 5 does not.
void przerwij(int numer, int wszystkie, const RegisterDocument& d, const QString& powod) {
  QString tekst =
      QStringLiteral("Wydruk zaznaczonych dokumentów przerwany na dokumencie %1 z %2 (%3, nr %4): %5.")
          .arg(numer)
          .arg(wszystkie)
          .arg(nazwa_rodzaju(d.rodzaj))
          .arg(d.nr_id)
          .arg(powod);
  if (numer < wszystkie) tekst += QStringLiteral("\nDokumenty po nim nie zostały wydrukowane.");
  messages().show(tekst, kTytulProgramu, Messages::Icon::Warning);
}

}  // namespace

int drukuj_serie(const QList<RegisterDocument>& dokumenty, const PrintPass& przebieg, int przebiegi) {
  int wydrukowane = 0;
  const int wszystkie = static_cast<int>(dokumenty.size());
  for (const RegisterDocument& d : dokumenty) {
    // Holds as the position because the loop never goes on past a document that was not printed.
    const int numer = wydrukowane + 1;
    // A mark for the removal after a single print never reaches a document
    // of the run: the run removes its working copies itself.
    porzuc_usun_po_wydruku();
    std::optional<bool> robocza;
    try {
      robocza = kopia_robocza(d);
    } catch (const AppError& e) {
      przerwij(numer, wszystkie, d, e.opis());
      break;
    }
    if (!robocza) {
      przerwij(numer, wszystkie, d, QStringLiteral("nie ma go już w kartotece"));
      break;
    }
    PrintJob zadanie;
    if (!ekrany::przygotuj_wydruk_dokumentu(d.rodzaj, d.nr_id, zadanie)) {
      przerwij(numer, wszystkie, d, QStringLiteral("nie jest gotowy do wydruku i pozostał bez zmian"));
      break;
    }
    if (!wyslij(zadanie, przebieg, przebiegi)) {
      przerwij(numer, wszystkie, d, QStringLiteral("nie został wydrukowany ani zapisany"));
      break;
    }
    // Counted before storing, as the paper is already out: if the second of three documents prints
    // but cannot be stored, the result is 2.
    ++wydrukowane;
    if (!*robocza) continue;
    try {
      zapisz_w_miejsce_kopii(d, zadanie);
    } catch (const AppError& e) {
      przerwij(numer, wszystkie, d,
               QStringLiteral("wydrukowany, lecz nie zapisany (%1); pozostał w buforze").arg(e.opis()));
      break;
    }
  }
  // Reached after a break too, so the page buffer is released however the run ends.
  FullPageBuffer::zwolnij();
  return wydrukowane;
}
