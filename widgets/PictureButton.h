#pragma once

#include <QString>

class QToolButton;
class QWidget;

// A square picture button of the entry screens with one of the pictures of
// ikona_paska ("drukuj", "kalkulator", "kalendarz", ...) and its hint.
QToolButton* przycisk_obrazkowy(const char* nazwa, const QString& obrazek, const QString& podpowiedz,
                                int rozmiar, QWidget* rodzic);
