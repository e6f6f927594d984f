#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "domain/CodePages.h"

// The code pages a bank file can be written in: the one-byte pages of
// domain/CodePages.h and UTF-8.
enum class FileEncoding { Windows1250, Cp852, Iso8859_2, Utf8 };

// The name kept in the settings file ("windows-1250", "cp852",
// "iso-8859-2", "utf-8") and the label shown to the user.
QString nazwa_kodowania(FileEncoding kodowanie);
QString etykieta_kodowania(FileEncoding kodowanie);
std::optional<FileEncoding> kodowanie_z_nazwy(const QString& nazwa);
QList<FileEncoding> wszystkie_kodowania();

// The text in the code page: in a one-byte page as zakoduj(QString,
// CodePage) writes it, with the changes listed; UTF-8 takes every
// character as it is.
EncodedText zakoduj(const QString& tekst, FileEncoding kodowanie);
