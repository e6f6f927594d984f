/*
 * Loads the bank list and the VAT white list from files the user has picked and reports the
 * outcome in a message box, and composes the texts that explain each list beforehand. Both loaders
 * take a negative count as failure and fetch the reason through an error string; on success the
 * count goes into the message. The white list is read back through biala_lista() after loading, so
 * its date and whether it is out of date come from the list now in use.
 */
#include "app/ListImports.h"

#include <QLocale>

#include "widgets/Messages.h"
#include "formats/NbpRegister.h"
#include "formats/VatWhiteList.h"
#include "widgets/WaitCursor.h"

void importuj_liste_bankow(const QString& plikRejestru, const QString& katalogProgramu) {
  QString blad;
  int ile = -1;
  {
    // The block ends the cursor's life before a message opens.
    WaitCursor kursor;
    ile = importuj_rejestr_nbp(plikRejestru, katalogProgramu, &blad);
  }
  // Zero is no failure: it is reported as a list of 0 banks.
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
    WaitCursor kursor;
    ile = zaladuj_biala_liste(plik, &blad);
  }
  if (ile < 0) {
    messages().show(QStringLiteral("Nie wczytano białej listy. %1").arg(blad), kTytulProgramu,
                    Messages::Icon::Warning);
    return;
  }
  // biala_lista() is dereferenced here, so this may run only after a successful load.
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

namespace {

QString dzien(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

}  // namespace

QString opis_listy_bankow(const BankList& wUzyciu) {
  QString t = QStringLiteral(
      "Lista banków pozwala podać nazwę banku przy każdym numerze rachunku.\n\n"
      "Potrzebny jest wykaz numerów rozliczeniowych banków, który publikuje Narodowy Bank Polski: "
      "plik tekstowy plewibnra.txt z serwisu EWIB NBP (ewib.nbp.pl, „Wykaz numerów rozliczeniowych”). "
      "Pobierz go i wskaż tutaj; program zapamięta listę na następne uruchomienia.\n\n");
  // An empty list has no count or date to tell. Otherwise 250 banks without a valid date end as
  // "banków 250."; a valid date is put in before the full stop.
  if (wUzyciu.nazwy.isEmpty()) return t + QStringLiteral("Lista w użyciu: brak.");
  t += QStringLiteral("Lista w użyciu: banków %1").arg(QLocale().toString(wUzyciu.nazwy.size()));
  if (wUzyciu.data.isValid()) t += QStringLiteral(", z dnia %1").arg(dzien(wUzyciu.data));
  return t + QLatin1Char('.');
}

QString opis_bialej_listy(const VatWhiteList* wUzyciu, const QDate& dzis) {
  QString t = QStringLiteral(
      "Biała lista to wykaz podatników VAT i ich rachunków. Ministerstwo Finansów publikuje go "
      "codziennie jako plik płaski na stronie podatki.gov.pl (plik spakowany w formacie 7z, w nim plik "
      "JSON). Program otwiera plik .7z bez rozpakowywania; można też wskazać rozpakowany plik JSON.\n\n"
      "Plik sprawdza rachunki tylko na dzień, z którego pochodzi: pobierz go w dniu przelewu.\n\n");
  // A null pointer stands for no file loaded.
  if (!wUzyciu) return t + QStringLiteral("Plik w użyciu: nie wczytano żadnego.");
  t += QStringLiteral("Plik w użyciu: z dnia %1").arg(dzien(wUzyciu->data()));
  if (wUzyciu->nieaktualna(dzis)) t += QStringLiteral(" (nie jest z dzisiaj)");
  return t + QLatin1Char('.');
}
