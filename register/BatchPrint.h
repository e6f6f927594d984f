#pragma once

#include <QList>
#include <QtGlobal>

struct PrintPass;

// One stored document of the register: its kind (0 bank transfer, 1 ZUS
// payment, 2 tax payment) and nr_id.
struct RegisterDocument {
  int rodzaj = 0;
  qint32 nr_id = 0;
};

// The register's "Drukuj zaznaczone": prints the documents one after
// another in one run, in the order given, on the printer and with the
// copies of the print dialog (przebiegi: how many times each document is
// sent, 1 when the printer makes the copies itself). Each document is
// opened and made ready by the entry screen of its kind, as its reopening
// from the register and its "Drukuj" do (ekrany::przygotuj_wydruk_dokumentu),
// and drawn with the copies of its layout. Once its pages went to the
// printer, a working copy gives way to the printed document, stored
// approved, in one transaction (what a single print does after "Czy po
// wydrukowaniu przenieść z bufora ?" answered Yes); an approved document
// is stored already and stays as it is. The first document that cannot be
// opened, printed or stored stops the run: the user is told which one, and
// it and the documents after it stay as they were. Returns how many
// documents were printed.
int drukuj_serie(const QList<RegisterDocument>& dokumenty, const PrintPass& przebieg, int przebiegi);
