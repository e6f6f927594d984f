#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>

class QPainter;

// The payment QR code of the Polish banks' association (ZBP "2D" code): nine
// fields joined by "|" — the recipient's NIP (10 digits or empty), the
// country "PL", the 26-digit account, the amount in grosze as 6 digits, the
// recipient's name (at most 20 characters), the title (at most 32) and three
// reserved empty fields; at most 160 characters, error correction level L.

// The amount field has six characters in the recommendation's table of
// fields, so a code carries at most 9 999,99 zł. Sources differ above it:
// some public generators let the amount grow and shorten the last reserved
// field to stay within 160 characters; the recommendation's table gives
// the field no other length, and a reader built after the table may refuse
// such a code or read a wrong amount. The table is what is built: above the
// limit there is no code (the form itself is complete without it).
inline constexpr std::int64_t kMaksKwotaKoduQr = 999999;  // six digits of grosze
inline constexpr int kMaksTresciKoduQr = 160;
// The least side of the code's own square (its modules, without the quiet
// zone around them) that the recommendation asks for: 18 x 18 mm.
inline constexpr double kMinBokKoduQrMm = 18.0;

struct QrCodeData {
  QString nip;
  QString rachunek;
  std::int64_t kwotaGrosze = 0;
  QString nazwaOdbiorcy;
  QString tytul;
};

// Whether a payment in the currency (as the form's currency box holds it)
// may carry the code: the code knows only złoty, so "PLN", "zł" or nothing.
bool waluta_kodu_qr(const QString& waluta);

// The text of the code; none when the amount is below zero or above the
// code's limit, or when the account has not 26 digits. A "|" inside a text
// becomes "/"; names and titles are cut to their lengths.
std::optional<QString> tresc_kodu_qr(const QrCodeData& dane);

// The code as a black and white picture with a quiet zone of four modules,
// each module `pikseleModulu` pixels wide; a null picture when the text cannot
// be encoded.
QImage obraz_kodu_qr(const QString& tresc, int pikseleModulu = 8);

// The dark parts of the code, as rectangles (one for each run of dark
// modules in a row), for a square of `bok` units with its top-left corner at
// `lewyGorny` that includes the quiet zone of four modules; empty when the
// text cannot be encoded. Every drawing of the code on paper goes by these.
QList<QRectF> prostokaty_kodu_qr(const QString& tresc, const QPointF& lewyGorny, double bok);

// The square the code takes with its quiet zone of four modules when its
// own square (the modules) is `bokKodu` wide with its top-left corner at
// `lewyGorny`; an empty square when the text cannot be encoded.
QRectF kwadrat_ze_strefa_ciszy(const QString& tresc, const QPointF& lewyGorny, double bokKodu);

// Draws the code on a painter whose units are millimetres: its own square
// of `bokKoduMm` with its top-left corner at `lewyGorny`, and the quiet zone
// around it, outside that square, painted white. Nothing is drawn, and
// false returned, below 18 mm or when the text cannot be encoded.
bool rysuj_kod_qr(QPainter& painter, const QPointF& lewyGorny, double bokKoduMm, const QString& tresc);
