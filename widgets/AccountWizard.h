#pragma once

class QLineEdit;

// The account wizard behind the "konto"/"Konto" buttons: asks for an account
// in any form and fills the three edits when it splits into 26 digits.
// With komunikatAnuluj a cancelled box says "Wcisnieto 'Anuluj'".
// Returns whether the edits were filled.
bool kreator_konta(QLineEdit* lk, QLineEdit* bank, QLineEdit* rachunek, bool komunikatAnuluj);
