#pragma once

#include <QString>

// The ZUS fund a ZUS document or template names in celkontozus, as its
// lists show it: the codes "51", "52" and "53", or the 26-digit account of
// a ZUS fund that the ZUS screen stores in a template ("ZUS-Ubezpieczenie
// Społeczne", "ZUS-Ubezpieczenie Zdrowotne", "ZUS-FP i FGŚP", "ZUS-FEP").
// Any other value gives an empty text.
QString nazwa_funduszu_zus(const QString& celkontozus);
