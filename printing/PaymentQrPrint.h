#pragma once

#include <QString>

class PrintSurface;

// Draws the payment QR code (bank_export/PaymentQrCode.h) on a print surface:
// the code's own square of `bokKoduMm` millimetres with its top-left corner
// at (x, y), the white quiet zone around it, the dark modules as filled
// black rectangles (so the code stays sharp on any printer). Nothing is
// drawn, and false returned, below 18 mm or when the text cannot be encoded.
bool drukuj_kod_qr(PrintSurface& s, double x, double y, double bokKoduMm, const QString& tresc);

// Whether the full bank transfer form of the layout (the index of the bank
// layouts of the options window) carries the code: [wydruk] "kodqr<index>"
// of bazapath.ini is 1. Off when the key is missing.
bool kod_qr_na_formularzu(int uklad);
// The settings key of that switch.
QString klucz_kodu_qr(int uklad);
