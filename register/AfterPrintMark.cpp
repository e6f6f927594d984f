#include "register/AfterPrintMark.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "storage/AppState.h"

namespace {

// The mark: set, the document's nr_id and its kind.
struct Znacznik {
  bool ustawiony = false;
  qint32 nr_id = 0;
  int rodzaj = 0;
};
Znacznik g_znacznik;
// The entry screen of the mark, and which setting of the mark watches it
// close (an older watch must not drop a newer mark).
QPointer<QWidget> g_ekran;
quint64 g_ustawienie = 0;

}  // namespace

void ustaw_usun_po_wydruku(int rodzaj, qint32 nr_id, QWidget* ekran) {
  porzuc_usun_po_wydruku();
  if (!ekran) return;
  g_znacznik = {true, nr_id, rodzaj};
  g_ekran = ekran;
  const quint64 ustawienie = ++g_ustawienie;
  QObject::connect(ekran, &QObject::destroyed, [ustawienie] {
    if (ustawienie == g_ustawienie) porzuc_usun_po_wydruku();
  });
}

void porzuc_usun_po_wydruku() {
  g_znacznik = {};
  g_ekran = nullptr;
  ++g_ustawienie;
}

void zmiana_rodzaju_rejestru(int rodzaj) {
  if (g_znacznik.ustawiony && g_znacznik.rodzaj != rodzaj) porzuc_usun_po_wydruku();
}

void dokument_zmieniony(int rodzaj, qint32 nr_id) {
  if (g_znacznik.ustawiony && g_znacznik.rodzaj == rodzaj && g_znacznik.nr_id == nr_id) porzuc_usun_po_wydruku();
}

bool usun_po_wydruku_dotyczy(int rodzaj, qint32 nr_id) {
  return g_znacznik.ustawiony && g_znacznik.rodzaj == rodzaj && g_znacznik.nr_id == nr_id && g_ekran;
}

std::optional<qint32> usun_po_wydruku_nr() {
  if (!g_znacznik.ustawiony) return std::nullopt;
  return g_znacznik.nr_id;
}
