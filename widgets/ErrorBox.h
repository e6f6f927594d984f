#pragma once

#include <QString>

// The standard error box: number, description, class or screen, operation.
void pokaz_blad(const QString& opis, int numer, const QString& klasa, const QString& funkcja);

// The text of that box, for callers that collect it.
QString tekst_bledu(const QString& opis, int numer, const QString& klasa, const QString& funkcja);
