#include "statement_import/BankProfiles.h"

#include <map>

#include "statement_import/Mt940Statement.h"
#include "statement_import/StatementDetails.h"

namespace {

const QList<int> kTytul{20, 21, 22, 23, 24, 25};

std::vector<BankProfile> wszystkie() {
  const auto profil = [](const char* nazwa, QStringList numery, QList<int> nazwa_kontrahenta,
                         QList<int> adres_kontrahenta) {
    BankProfile p;
    p.nazwa = QString::fromUtf8(nazwa);
    p.numery_bankow = std::move(numery);
    p.tytul = kTytul;
    p.nazwa_kontrahenta = std::move(nazwa_kontrahenta);
    p.adres_kontrahenta = std::move(adres_kontrahenta);
    return p;
  };
  return {
      // Banks, by the number of their own accounts. PKO BP gives the name in
      // ~32-~33 and the address in ~62-~63; Pekao and BNP Paribas run name
      // and address on through 32, 33, 62 and 63 in chunks of 27
      // characters; ING and Nest Bank give the name in 27-28 and the address
      // in 29 and 60.
      profil("PKO BP", {QStringLiteral("102")}, {32, 33}, {62, 63}),
      profil("Bank Pekao", {QStringLiteral("124")}, {32, 33, 62, 63}, {}),
      profil("mBank", {QStringLiteral("114")}, {32, 33}, {62, 63}),
      profil("ING Bank Śląski", {QStringLiteral("105")}, {27, 28}, {29, 60}),
      profil("Santander Bank Polska", {QStringLiteral("109")}, {32, 33}, {62, 63}),
      profil("Bank Millennium", {QStringLiteral("116")}, {32, 33}, {62, 63}),
      profil("BNP Paribas", {QStringLiteral("160"), QStringLiteral("203")}, {32, 33, 62, 63}, {}),
      profil("Nest Bank", {QStringLiteral("187")}, {27, 28}, {29, 60}),
      // Any other bank: the sub-fields of the Polish banks' common layout.
      profil("Inny bank (układ ogólny)", {}, {27, 28, 32, 33}, {29, 60, 62, 63}),
  };
}

}  // namespace

const std::vector<BankProfile>& profile_bankow() {
  static const std::vector<BankProfile> p = wszystkie();
  return p;
}

const BankProfile* profil_o_nazwie(const QString& nazwa) {
  for (const BankProfile& p : profile_bankow()) {
    if (p.nazwa == nazwa) return &p;
  }
  return nullptr;
}

QString opis_ukladu(const std::vector<Mt940Statement>& wyciagi) {
  std::map<QChar, int> separatory;
  int z_etykietami = 0;
  for (const Mt940Statement& w : wyciagi) {
    for (const StatementMovement& o : w.operacje) {
      const QChar s = separator_podpol(o.szczegoly);
      if (!s.isNull()) {
        ++separatory[s];
      } else if (!rozbij_szczegoly(o.szczegoly, profile_bankow().back()).etykiety.empty()) {
        ++z_etykietami;
      }
    }
  }
  QStringList znaki;
  for (const auto& [znak, ile] : separatory) znaki << QStringLiteral("„%1”").arg(znak);
  if (!znaki.isEmpty()) {
    return QStringLiteral("podpola %1 odczytane z pól :86:").arg(znaki.join(QStringLiteral(", ")));
  }
  if (z_etykietami > 0) return QStringLiteral("tekst z etykietami (OD:, Z RACH.:, TYT.: …)");
  return QStringLiteral("tekst bez podpól");
}

ProfileChoice wybierz_profil(const std::vector<Mt940Statement>& wyciagi) {
  for (const Mt940Statement& w : wyciagi) {
    const QString nrb = numer_rachunku(w.rachunek);
    if (nrb.isEmpty()) continue;
    for (const BankProfile& p : profile_bankow()) {
      if (!p.numery_bankow.contains(nrb.mid(2, 3))) continue;
      return {&p, QStringLiteral("rozpoznany po numerze banku %1 w rachunku wyciągu").arg(nrb.mid(2, 4))};
    }
    return {&profile_bankow().back(),
            QStringLiteral("bank o numerze %1 nie ma własnego profilu, więc układ ogólny").arg(nrb.mid(2, 4))};
  }
  return {&profile_bankow().back(), QStringLiteral("rachunek wyciągu nie jest numerem NRB, więc układ ogólny")};
}
