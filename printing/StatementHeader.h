#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// The header of the statement and report printouts. The sums and the
// starting balance are texts as the statement window shows them;
// czy_saldo_poczatkowe is -1 when the starting balance counts, 0 when not.
struct StatementHeader {
  qint16 liczba_pozycji = 0;
  qint16 liczba_wierszy = 0;
  QString lk;
  QString nr_banku;
  QString rachunek;
  QDate data_stanu;
  QString suma_obciazen;
  QString suma_wplywow;
  QDate data_od;
  QDate data_do;
  QString saldo_poczatkowe;
  qint16 czy_saldo_poczatkowe = 0;
  QString nazwa;
  QString nazwa_cd;
};
