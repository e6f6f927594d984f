#pragma once

#include <QString>
#include <QtGlobal>

class QSqlQuery;
struct BankTransfer;

// The record of the bank documents: transfers and deposits (kartoteka),
// incoming payments (kartotekawplywy) and cyclic templates (kartotekacykl),
// which share one set of columns. It stores the document a screen hands it,
// loads one stored row into its properties, and deletes and approves
// documents of the bank, ZUS and tax tables alike.
//
// Every operation except zapisz_kartoteka shows its own database error in
// the standard error box and returns; each write is one transaction, so a
// failed one leaves the database as it was.
class BankDocument {
 public:
  // Document kinds of usun, usun_cykl and zatwierdz.
  enum Kind : qint16 { kBank = 0, kZus = 1, kSkarbowy = 2 };
  // Tables of zapisz_wplywy.
  enum IncomingTable : qint16 { kWplywy = 0, kKartoteka = 1 };

  // Properties filled by edytuj_wybrany and edytuj_wybrany_cykl.
  QString NazwaMy;
  QString AdresMy;
  QString KontoMy;
  QString my_lk;
  QString my_bank;
  QString NazwaKontrach;
  QString AdresKontrach;
  QString KontoKontrach;
  QString dost_lk;
  QString dost_bank;
  QString tytulem;
  QString tytulemcd;
  QString Kwota;
  qint64 id_kontrach = 0;
  qint64 id_my = 0;
  // The split payment of a stored transfer (VAT amount, supplier's NIP,
  // invoice number): loaded as stored, empty for an ordinary transfer and
  // for a template, which carries none.
  QString MppVat;
  QString MppNip;
  QString MppFaktura;

  // Inserts the document into kartoteka. Throws AppError: the calling
  // screen reports the failure.
  void zapisz_kartoteka(const BankTransfer& dokument);
  // Inserts the document into kartotekacykl; false when it failed (the
  // error is shown).
  bool zapisz_kartoteka_cykl(const BankTransfer& dokument);
  // Inserts the document into kartotekawplywy (kWplywy) or kartoteka
  // (kKartoteka); false when it failed (the error is shown).
  bool zapisz_wplywy(const BankTransfer& dokument, qint16 varJakieWplywy);

  // Loads a row of kartoteka / kartotekacykl. A column that is NULL or empty
  // leaves its property as it was, except the split payment's, which are
  // always taken as stored; the date, the state and the number are not
  // loaded.
  void edytuj_wybrany(qint32 nridedytuj);
  void edytuj_wybrany_cykl(qint32 nridedytuj);

  // Deletes a document of the kind (or a cyclic one); any other kind does
  // nothing, and a missing document is no error.
  void usun(qint32 ktory, qint16 pzs);
  void usun_cykl(qint32 ktory, qint16 pzs);

  // Approves a document of the kind: bufor becomes 0 and, with ktoradata 1,
  // the date becomes today's (0 keeps it). A missing document is an error.
  void zatwierdz(qint32 ktory, qint16 drzewkoPZS, qint16 ktoradata);

 private:
  static void zapisz_nowy_rekord(const QString& tabela, const BankTransfer& d);
  void edytuj_do_zmiennych(QSqlQuery& q, qint32 nr);
  void wczytaj(const QString& tabela, qint32 nr, const QString& funkcja);
};
