#pragma once

#include <QString>

// The auction list window "Dane Aukcji", opened modally.
inline const QString kEkranAukcji = QStringLiteral("aukcje");
// Called by the auction list after "Użyj" has filled wybrana_aukcja; the
// bank transfer screen registers it and takes the auction over.
inline const QString kAukcjaDoPrzelewu = QStringLiteral("aukcja_do_przelewu");
// The contractor list in caller mode 20, shown modally: it returns once the
// list has closed, with the chosen contractor in wybrany_kontrahent.
inline const QString kKartotekaAukcji = QStringLiteral("kartoteka_tryb_20");

// Registers the auction list under kEkranAukcji.
void zarejestruj_ekrany_aukcje();
