#pragma once

#include <QString>

// The period of a tax payment as the identifier of the tax payment writes
// it, RRTNNNN: two digits of the year, the type and the number of the
// period within it:
//   R  year       no number            26R
//   P  half-year  01-02                26P01
//   K  quarter    01-04                26K03
//   M  month      01-12                26M11
//   D  decade     decade 01-03, month  26D0205 (the 2nd decade of May)
//   J  day        day, month           26J0504 (the 5th of April)
// A payment for no period (a liability of no accounting period) writes "0".
// This layout follows the tax payment identifier as the Polish banks'
// descriptions of the tax transfer give it.

// The period for the order and the printout: the year, the type and the
// number, a number of one digit given its leading zero; "0" when no type
// is chosen.
QString okres_platnosci(const QString& rok, const QString& typ, const QString& numer);

// What is wrong with the period, in Polish for a message; empty when it is
// right (also when no period is given at all).
QString blad_okresu(const QString& rok, const QString& typ, const QString& numer);
