#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

// What the collective order hands its printout.

// The collective order: how many transfers it encloses, the payer's account,
// the last date of the period and the total, as the screen shows them.
struct CollectiveHeader {
  qint16 liczba = 0;
  QString lk;
  QString nr_banku;
  QString rachunek;
  QDate data;
  QString suma;
};

// One line of the collective order.
struct CollectiveItem {
  QString kwota;
  QString kontrahent;
};
