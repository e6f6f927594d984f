#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

// How the account statement opens the incoming payment dialog of the bank
// subsystem, and what the dialog reads from it and asks of it.

// The own account the statement shows, as its boxes hold it; id1 is the own
// company's id as text (empty when none is chosen).
struct StatementAccount {
  QString nazwa;
  QString nazwa_cd;
  QString lk;
  QString nr_banku;
  QString rachunek;
  QString id1;
};

struct IncomingPaymentLink {
  // The statement window: the dialog is placed over it.
  QPointer<QWidget> okno;
  // Its own account at the moment the dialog stores the entry.
  std::function<StatementAccount()> konto;
  // Refreshes both of its lists after the entry is stored.
  std::function<void()> odswiez_listy;
};

namespace ekrany {

using IncomingPaymentOpener = std::function<void(const IncomingPaymentLink&)>;
// The bank subsystem registers the dialog's opener.
void zarejestruj_wplyw(IncomingPaymentOpener otworz);
// Opens the dialog for the statement (the table it stores into is
// jakie_wplywy); false when no dialog is registered.
bool otworz_wplyw(const IncomingPaymentLink& zestawienie);

}  // namespace ekrany
