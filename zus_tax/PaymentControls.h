#pragma once

#include <QDate>

class QAbstractButton;
class QCalendarWidget;
class QCheckBox;
class QLineEdit;
class QWidget;
struct Contractor;

// Controls the ZUS and tax payment screens share.

// The amount field: right-aligned on light yellow, "0,00" at start, typed
// keys through filtr_kwoty. Leaving it checks the amount: a text that is no
// amount shows the complaint of sprawdz_kwote and becomes "0,00"; the
// field then shows the amount with two decimals.
void przygotuj_pole_kwoty(QLineEdit* pole);

// Transfer mode of the payer's account fields: normal background,
// unlocked; with a payer they are refilled with its check digits, bank
// number and account.
void kontrolki_przelew(QLineEdit* lk, QLineEdit* bank, QLineEdit* rachunek, const Contractor* platnik);
// Deposit mode: check digits and bank number greyed, locked and emptied
// (the account field is then given the amount spelled out).
void kontrolki_wplata(QLineEdit* lk, QLineEdit* bank);

// "... i  drukuj" follows "Do Bufora": ticking "Do Bufora" enables and
// ticks it, clearing it disables it and shows it greyed. Applied at once
// to the current state of "Do Bufora".
void polacz_bufor_i_druk(QCheckBox* doBufora, QCheckBox* iDrukuj);

// The hidden calendar of a date field on the screen `ekran`: the button
// shows it on the month of `miesiac`; a clicked day goes into the field as a
// short date and hides it again.
QCalendarWidget* dodaj_kalendarz(QWidget* ekran, QLineEdit* pole, QAbstractButton* przycisk,
                                 const QDate& miesiac);
