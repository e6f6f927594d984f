#include "register/AfterPrintMark.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "storage/AppState.h"
#include "printing/PrintState.h"

namespace {

// The entry screen of the mark, and which setting of the mark watches it
// close (an older watch must not drop a newer mark).
QPointer<QWidget> g_ekran;
quint64 g_ustawienie = 0;

}  // namespace

void ustaw_usun_po_wydruku(int rodzaj, qint32 nr_id, QWidget* ekran) {
  porzuc_usun_po_wydruku();
  if (!ekran) return;
  StanWydruku& s = stan_wydruku();
  s.usun_po_wydruku = 1;
  s.nr_usun_po_wydruku = nr_id;
  s.rodzaj_usun_po_wydruku = rodzaj;
  g_ekran = ekran;
  const quint64 ustawienie = ++g_ustawienie;
  QObject::connect(ekran, &QObject::destroyed, [ustawienie] {
    if (ustawienie == g_ustawienie) porzuc_usun_po_wydruku();
  });
}

void porzuc_usun_po_wydruku() {
  StanWydruku& s = stan_wydruku();
  s.usun_po_wydruku = 0;
  s.nr_usun_po_wydruku = 0;
  s.rodzaj_usun_po_wydruku = 0;
  g_ekran = nullptr;
  ++g_ustawienie;
}

void zmiana_rodzaju_rejestru(int rodzaj) {
  if (stan_wydruku().usun_po_wydruku == 1 && stan_wydruku().rodzaj_usun_po_wydruku != rodzaj)
    porzuc_usun_po_wydruku();
}

void dokument_zmieniony(int rodzaj, qint32 nr_id) {
  const StanWydruku& s = stan_wydruku();
  if (s.usun_po_wydruku == 1 && s.rodzaj_usun_po_wydruku == rodzaj && s.nr_usun_po_wydruku == nr_id) {
    porzuc_usun_po_wydruku();
  }
}

bool usun_po_wydruku_dotyczy(int rodzaj, qint32 nr_id) {
  const StanWydruku& s = stan_wydruku();
  return s.usun_po_wydruku == 1 && s.rodzaj_usun_po_wydruku == rodzaj && s.nr_usun_po_wydruku == nr_id &&
         g_ekran;
}
