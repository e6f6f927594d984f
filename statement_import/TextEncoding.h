#pragma once

#include <QByteArray>
#include <QString>

// The code pages a Polish bank writes its statement files in: CP852 (the DOS
// Latin 2 of older home-banking programs), Windows-1250 and UTF-8.
enum class Kodowanie { Wykryj, Cp852, Windows1250, Utf8 };

// The name shown to the user ("CP852", "Windows-1250", "UTF-8"; "wykryj").
QString nazwa_kodowania(Kodowanie k);

// The code page of the bytes: UTF-8 when they are valid UTF-8 with at least
// one character outside ASCII; otherwise the code page of the two 8-bit ones
// in which more of the bytes above 127 are Polish letters (CP852 on a tie, or
// when there are none).
Kodowanie wykryj_kodowanie(const QByteArray& bajty);

// The bytes as text in the code page (Wykryj: the detected one). A byte that
// the code page leaves undefined becomes U+FFFD; a UTF-8 byte order mark is
// left out.
QString dekoduj(const QByteArray& bajty, Kodowanie k);
