#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "bank_export/OrderCheck.h"

// What a bank file writer made: the file's bytes, how many orders it holds,
// the orders left out with their reasons and the characters written in
// another form.
struct WynikEksportu {
  QByteArray plik;
  int zapisane = 0;
  QList<PominieteZlecenie> pominiete;
  QStringList zamiany;
};
