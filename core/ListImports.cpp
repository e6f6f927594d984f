#include "core/ListImports.h"

#include <QLocale>

#include "core/Messages.h"
#include "core/NbpRegister.h"
#include "core/VatWhiteList.h"
#include "core/WaitCursor.h"

void importuj_liste_bankow(const QString& plikRejestru, const QString& katalogProgramu) {
  QString blad;
  int ile = -1;
  {
    KursorOczekiwania kursor;
    ile = importuj_rejestr_nbp(plikRejestru, katalogProgramu, &blad);
  }
  if (ile < 0) {
    messages().show(
        QStringLiteral("Nie wczytano listy banków. %1\nLista banków pozostaje bez zmian.").arg(blad),
        kTytulProgramu, Messages::Icon::Warning);
    return;
  }
  messages().show(QStringLiteral("Wczytano listę banków: %1.").arg(ile), kTytulProgramu,
                  Messages::Icon::Information);
}

void wczytaj_biala_liste(const QString& plik, const QDate& dzis) {
  QString blad;
  qsizetype ile = -1;
  {
    KursorOczekiwania kursor;
    ile = zaladuj_biala_liste(plik, &blad);
  }
  if (ile < 0) {
    messages().show(QStringLiteral("Nie wczytano białej listy. %1").arg(blad), kTytulProgramu,
                    Messages::Icon::Warning);
    return;
  }
  const QDate dzien = biala_lista()->data();
  QString tekst = QStringLiteral("Wczytano białą listę podatników VAT z dnia %1 (rachunków: %2).")
                      .arg(dzien.toString(QStringLiteral("dd.MM.yyyy")), QLocale().toString(ile));
  if (biala_lista()->nieaktualna(dzis)) {
    tekst += QStringLiteral("\nTo nie jest plik z dzisiaj: sprawdza rachunki tylko na dzień %1.")
                 .arg(dzien.toString(QStringLiteral("dd.MM.yyyy")));
  }
  messages().show(tekst, kTytulProgramu,
                  biala_lista()->nieaktualna(dzis) ? Messages::Icon::Warning : Messages::Icon::Information);
}
