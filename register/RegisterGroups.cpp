#include "register/RegisterGroups.h"

#include <QSet>

DateRange GroupCriteria::zakres(const QDate& data_startu) const {
  return {data_startu.addDays(-dni), data_startu};
}

std::optional<GroupCriteria> kryteria_grupy(int grupa) {
  static constexpr int kDni[] = {0, 1, 7, 31, 62, 365, 700};
  if (grupa >= 2 && grupa <= 8) return GroupCriteria{DocumentState::Approved, kDni[grupa - 2]};
  if (grupa >= 10 && grupa <= 16) return GroupCriteria{DocumentState::WorkingCopy, kDni[grupa - 10]};
  if (grupa >= 17) return GroupCriteria{DocumentState::WorkingCopy, 0};
  return std::nullopt;
}

QString klucz_grupy(int grupa) { return QString::number(grupa) + QStringLiteral("ID"); }

int grupa_z_klucza(const QString& klucz) {
  qsizetype cyfr = 0;
  while (cyfr < klucz.size() && klucz.at(cyfr).isDigit()) ++cyfr;
  return klucz.left(cyfr).toInt();
}

std::vector<GroupNode> uklad_drzewa(const std::vector<GroupRow>& wiersze) {
  std::vector<GroupNode> wezly;
  // A key names one node: a second row with the same id is not added (so
  // rows that name each other as parents cannot repeat for ever).
  QSet<QString> klucze;
  const auto dodaj = [&](const GroupRow& w, const QString& rodzic) {
    const QString klucz = klucz_grupy(w.nr_id);
    if (klucze.contains(klucz)) return;
    klucze.insert(klucz);
    wezly.push_back({klucz, w.nazwa, rodzic});
  };
  for (const GroupRow& w : wiersze) {
    if (w.prev_id == 0) dodaj(w, {});
  }
  // Each node added is processed once, in the order of adding; a pass over
  // the rows finds its children.
  for (size_t i = 0; i < wezly.size(); ++i) {
    const QString rodzic = wezly[i].klucz;
    for (const GroupRow& w : wiersze) {
      if (w.prev_id != 0 && klucz_grupy(w.prev_id) == rodzic) dodaj(w, rodzic);
    }
  }
  return wezly;
}
