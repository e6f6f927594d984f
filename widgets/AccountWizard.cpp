/*
 * Splits an account typed as free text and writes its parts into three edits.
 */
#include "widgets/AccountWizard.h"

#include <QLineEdit>

#include "domain/AccountRules.h"
#include "widgets/Messages.h"

bool kreator_konta(QLineEdit* lk, QLineEdit* bank, QLineEdit* rachunek, bool komunikatAnuluj) {
  const auto tekst =
      messages().askText(QStringLiteral("Wprowadź numer konta w dowolnej postaci"), kTytulProgramu);
  if (!tekst) {
    if (komunikatAnuluj) messages().show(QStringLiteral("Wciśnięto „Anuluj”"), kTytulProgramu);
    return false;
  }
  const AccountParts k = rozbij_konto(*tekst);
  // The edits are touched only after this check, so a cancelled or wrong-length entry leaves them
  // unchanged.
  if (k.dlugosc() != 26) return false;
  lk->setText(k.lk);
  bank->setText(k.bank);
  rachunek->setText(k.rachunek);
  return true;
}
