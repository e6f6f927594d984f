#pragma once

struct PrintCopy;
class PrintSurface;

// "Drukuj listę" of the register: the documents of the group shown, in the
// list's order, as a ruled table (number, date, amount, counterparty and
// title as the list shows them) under a header with the kind and the group
// that every page repeats, closed by the count and the sum of the amounts.
// Cash deposits are marked kZnakWplaty and summed apart, below the sum: they
// are paid at a counter and leave no account.
// The rows come from the database one by one as they are drawn
// (RegisterState::lista_do_wydruku), so a group of any size prints in the
// memory of one row.
class RegisterListPrint {
 public:
  static void DrukujListe(const PrintCopy& kopia, PrintSurface& printerk);
};
