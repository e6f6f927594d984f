#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "bank_export/OrderCheck.h"

// What a bank file writer made: the file's bytes, how many orders it holds,
// the orders left out with their reasons, the characters written in another
// form and what else was written otherwise than asked.
struct ExportResult {
  QByteArray plik;
  int zapisane = 0;
  QList<SkippedOrder> pominiete;
  QStringList zamiany;
  QStringList uwagi;
};
