#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "bank_export/OrderCheck.h"

// What a bank file writer made: the file's bytes, how many orders it holds,
// the orders left out with their reasons, the characters written in another
// form and what else was written otherwise than asked.
struct WynikEksportu {
  QByteArray plik;
  int zapisane = 0;
  QList<PominieteZlecenie> pominiete;
  QStringList zamiany;
  QStringList uwagi;
};
