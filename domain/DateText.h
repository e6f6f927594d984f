#pragma once

#include <QDate>
#include <QString>

// A date as the screens show and print it, the Polish short date
// "dd.MM.yyyy", and back (also without leading zeros, or as yyyy-mm-dd);
// an invalid date for a text that is none.
QString data_krotka(const QDate& data);
QDate data_z_tekstu(const QString& tekst);
// The date of the text, or day 0 (30.12.1899) when it is none, so that an
// empty first date of a period reaches back to the earliest document.
QDate data_lub_zero(const QString& tekst);

// The date as yyyy-MM-dd, as Qt::ISODate writes it (an empty text for an
// invalid date), written digit by digit: long imports feel Qt's general
// formatting.
QString data_iso(const QDate& data);
