#pragma once

#include <QString>

// Hands a "mailto:" address to the desktop's mail program. The result is
// ignored: without a mail program nothing happens.
void wyslij_email(const QString& adres);
