#pragma once

#include <QString>

// The auction list window "Dane Aukcji", opened modally.
inline const QString kEkranAukcji = QStringLiteral("aukcje");
// Called by the auction list after "Użyj" has filled wybrana_aukcja; the
// bank transfer screen registers it and takes the auction over.
inline const QString kAukcjaDoPrzelewu = QStringLiteral("aukcja_do_przelewu");

// Registers the auction list under kEkranAukcji.
void zarejestruj_ekrany_aukcje();
