#pragma once

#include <QString>

class PrintSurface;

// Draws the payment QR code (bank_export/PaymentQrCode.h) on a print surface:
// a white square of `bokMm` millimetres with its top-left corner at (x, y),
// the quiet zone inside it, the dark modules as filled black rectangles (so
// the code stays sharp on any printer). Nothing is drawn, and false
// returned, below 18 mm or when the text cannot be encoded.
bool drukuj_kod_qr(PrintSurface& s, double x, double y, double bokMm, const QString& tresc);
