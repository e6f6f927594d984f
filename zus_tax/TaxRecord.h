#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// A tax payment document (kartotekaskarbowy) or tax template
// (kartotekaskarbowycykl), one property per column. Database errors travel
// to the caller as AppError.
class TaxRecord {
 public:
  QString nazwaus;
  QString nazwacdus;
  QString uslk;
  QString usbank;
  QString usrachunek;
  QString Kwota;
  QString lkplatnik;
  QString bankplatnik;
  QString rachunekplatnik;
  QString nazwaplatnik;
  QString nazwacdplatnik;
  QString iduzup;
  QString typiduzup;
  QString rokokresu;
  QString typokresu;
  QString nrokresu;
  QString symbolformularza;
  QString identyfikacjazobowiazania;
  QString symbol;
  qint32 id_platnik = 0;
  qint32 id_us = 0;
  qint32 bufor = 0;
  // Never stored from here: a stored document carries the day it was saved.
  QDate data;

  // Reads the stored document or template into the properties; a column
  // that is empty in the row leaves its property as it was. The date is not
  // read. AppError when there is no such row.
  void edytuj_wybrany(qint32 nr_id);
  void edytuj_wybrany_cykl(qint32 nr_id);

  // Stores the properties as a new document (dated today) or template;
  // empty texts stay NULL.
  void zapisz_kartoteka() const;
  void zapisz_kartoteka_cykl() const;

 private:
  void wczytaj(const QString& tabela, qint32 nr_id);
  void zapisz(const QString& tabela) const;
};
