#include "statement_import/BankProfiles.h"

#include <map>

#include "statement_import/Mt940Statement.h"
#include "statement_import/StatementDetails.h"

namespace {

const QList<int> kTytul{20, 21, 22, 23, 24, 25};

std::vector<ProfilBanku> wszystkie() {
  const auto profil = [](const char* nazwa, QStringList numery, char separator,
                         QList<int> nazwa_kontrahenta) {
    ProfilBanku p;
    p.nazwa = QString::fromUtf8(nazwa);
    p.numery_bankow = std::move(numery);
    p.separator = QLatin1Char(separator);
    p.tytul = kTytul;
    p.nazwa_kontrahenta = std::move(nazwa_kontrahenta);
    return p;
  };
  return {
      // Banks, by the number of their own accounts.
      profil("PKO BP", {QStringLiteral("102")}, '~', {32, 33, 62, 63}),
      profil("Bank Pekao", {QStringLiteral("124")}, '<', {32, 33}),
      profil("mBank", {QStringLiteral("114")}, '~', {32, 33}),
      profil("ING Bank Śląski", {QStringLiteral("105")}, '~', {27, 28, 29}),
      profil("Santander Bank Polska", {QStringLiteral("109")}, '^', {32, 33}),
      profil("Bank Millennium", {QStringLiteral("116")}, '~', {32, 33}),
      profil("BNP Paribas", {QStringLiteral("160"), QStringLiteral("203")}, '^', {32, 33}),
      // Any other bank, by the separator its details use.
      profil("Inny bank, podpola „~”", {}, '~', {32, 33}),
      profil("Inny bank, podpola „^”", {}, '^', {32, 33}),
      profil("Inny bank, podpola „<”", {}, '<', {32, 33}),
      profil("Inny bank, podpola „+”", {}, '+', {32, 33}),
  };
}

// How many sub-fields ("<separator><two digits>") the details of the file open with
// each separator.
std::map<QChar, int> podpola_wg_separatora(const std::vector<WyciagBankowy>& wyciagi) {
  const auto cyfra = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
  std::map<QChar, int> ile;
  for (const WyciagBankowy& w : wyciagi) {
    for (const OperacjaWyciagu& o : w.operacje) {
      const QString razem = o.szczegoly.join(QString());
      for (qsizetype i = 0; i + 2 < razem.size(); ++i) {
        const QChar c = razem.at(i);
        if ((c == u'~' || c == u'^' || c == u'<' || c == u'+') && cyfra(razem.at(i + 1)) &&
            cyfra(razem.at(i + 2))) {
          ++ile[c];
          i += 2;
        }
      }
    }
  }
  return ile;
}

}  // namespace

const std::vector<ProfilBanku>& profile_bankow() {
  static const std::vector<ProfilBanku> p = wszystkie();
  return p;
}

const ProfilBanku* profil_o_nazwie(const QString& nazwa) {
  for (const ProfilBanku& p : profile_bankow()) {
    if (p.nazwa == nazwa) return &p;
  }
  return nullptr;
}

const ProfilBanku& wybierz_profil(const std::vector<WyciagBankowy>& wyciagi) {
  for (const WyciagBankowy& w : wyciagi) {
    const QString nrb = numer_rachunku(w.rachunek);
    if (nrb.isEmpty()) continue;
    for (const ProfilBanku& p : profile_bankow()) {
      if (p.numery_bankow.contains(nrb.mid(2, 3))) return p;
    }
  }
  const std::map<QChar, int> ile = podpola_wg_separatora(wyciagi);
  const ProfilBanku* najlepszy = nullptr;
  int najwiecej = 0;
  for (const ProfilBanku& p : profile_bankow()) {
    if (!p.numery_bankow.isEmpty()) continue;
    if (!najlepszy) najlepszy = &p;
    const auto it = ile.find(p.separator);
    if (it != ile.end() && it->second > najwiecej) {
      najlepszy = &p;
      najwiecej = it->second;
    }
  }
  return *najlepszy;
}
