#include "contractors/ContractorRecord.h"

#include <QStringList>

#include "core/AppError.h"
#include "core/AppState.h"
#include "core/Messages.h"

namespace {

QString nazwa_tabeli(qint16 tabela) {
  return tabela == clsPKontrach::kMy ? QStringLiteral("my") : QStringLiteral("kontrach");
}

// An empty property is stored as an empty text, never as NULL.
QVariant tekst(const QString& t) { return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t); }

// This record's error box: number, blank, description and the label of the
// operation, without a separator before the label.
void pokaz_blad_kontrahenta(const AppError& e, const QString& etykieta) {
  messages().show(QString::number(e.numer()) + QLatin1Char(' ') + e.opis() + etykieta, kTytulProgramu,
                  Messages::Icon::Critical);
}

const QString kPoEdycji = QStringLiteral("clspkontrach.zapisz_po_edycji");

}  // namespace

clsPKontrach::Tabela clsPKontrach::tabela_trybu(int tryb) {
  switch (tryb) {
    case 2:
    case 4:
    case 7:
    case 8:
    case 10:
    case 12:
    case 13: return kMy;
    default: return kKontrach;
  }
}

clsPKontrach::Tabela clsPKontrach::biezaca_tabela() { return tabela_trybu(stan().tryb_kartoteki); }

bool clsPKontrach::sprawdzenie() const { return !nazwa_.isEmpty() && !skrot_.isEmpty(); }

std::vector<std::pair<QString, QVariant>> clsPKontrach::kolumny_zapisu(Tabela t) const {
  std::vector<std::pair<QString, QVariant>> k{
      {QStringLiteral("skrot"), tekst(skrot_)},
      {QStringLiteral("nazwa"), tekst(nazwa_)},
      {QStringLiteral("ulica"), tekst(ulica_)},
      {QStringLiteral("numerdomu"), tekst(numerdomu_)},
      {QStringLiteral("numermieszk"), tekst(jednostka_)},
      {QStringLiteral("miejscowosc"), tekst(miejscowosc_)},
      {QStringLiteral("kod"), tekst(kod_)},
      {QStringLiteral("nip"), tekst(nip_)},
      {QStringLiteral("regon"), tekst(regon_)},
      {QStringLiteral("pesel"), tekst(pesel_)},
      {QStringLiteral("Lk"), tekst(Lk_)},
      {QStringLiteral("nr_banku"), tekst(NrBanku_)},
      {QStringLiteral("rachunek1"), tekst(rachunek1_)},
      {QStringLiteral("w_banku1"), tekst(w_banku1_)},
      {QStringLiteral("lk2"), tekst(lk2_)},
      {QStringLiteral("nr_banku2"), tekst(NrBanku2_)},
      {QStringLiteral("rachunek2"), tekst(rachunek2_)},
      {QStringLiteral("w_banku2"), tekst(w_banku2_)},
      {QStringLiteral("telefon1"), tekst(telefon1_)},
      {QStringLiteral("telefon2"), tekst(telefon2_)},
      {QStringLiteral("telefax"), tekst(telefax_)},
      {QStringLiteral("email"), tekst(email_)},
      {QStringLiteral("www"), tekst(www_)},
      {QStringLiteral("imienazwiskoosoba1"), tekst(imienazwiskoosoba1_)},
      {QStringLiteral("telefonosoba1"), tekst(telefonosoba1_)},
      {QStringLiteral("emailosoba1"), tekst(emailosoba1_)},
      {QStringLiteral("imienazwiskoosoba2"), tekst(imienazwiskoosoba2_)},
      {QStringLiteral("telefonosoba2"), tekst(telefonosoba2_)},
      {QStringLiteral("emailosoba2"), tekst(emailosoba2_)},
      {QStringLiteral("notatki"), tekst(notatki_)},
      {QStringLiteral("domyslnekonto"), int(domyslnekonto_)},
  };
  if (t == kKontrach) {
    k.emplace_back(QStringLiteral("czypracownik"), int(czypracownik_));
    k.emplace_back(QStringLiteral("klienturzad"), int(klienturzad_));
    return k;
  }
  for (auto& kolumna : k) kolumna.first = QLatin1Char('m') + kolumna.first.toLower();
  k.emplace_back(QStringLiteral("mdomyslnafirma"), int(domyslnafirma_));
  return k;
}

std::optional<QSqlQuery> clsPKontrach::edytuj_pracownika(const QString& strSql,
                                                         const QVariantList& wartosci) const {
  if (!stan().baza_danych.isOpen()) return std::nullopt;
  QSqlQuery q(stan().baza_danych.handle());
  if (!q.prepare(strSql)) return std::nullopt;
  for (const QVariant& v : wartosci) q.addBindValue(v);
  if (!q.exec()) return std::nullopt;
  // Reading to the end makes the row count known; then back before the first.
  q.last();
  q.seek(QSql::BeforeFirstRow);
  return q;
}

clsPKontrach::Zapisany clsPKontrach::Zapisz_nowego_kontrahenta() {
  const Tabela tabela = biezaca_tabela();
  QStringList nazwy;
  QStringList znaki;
  QVariantList wartosci;
  for (const auto& [kolumna, wartosc] : kolumny_zapisu(tabela)) {
    nazwy << kolumna;
    znaki << QStringLiteral("?");
    wartosci << wartosc;
  }
  const QSqlQuery q = stan().baza_danych.exec(
      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
          .arg(nazwa_tabeli(tabela), nazwy.join(QStringLiteral(", ")), znaki.join(QStringLiteral(", "))),
      wartosci);
  return {q.lastInsertId().toInt(), nazwa_, skrot_};
}

void clsPKontrach::zapisz_po_edycji_kontrahent(qint32 id1, qint16 varStanPrac) {
  const Tabela tabela = varStanPrac == kMy ? kMy : kKontrach;
  QStringList przypisania;
  QVariantList wartosci;
  for (const auto& [kolumna, wartosc] : kolumny_zapisu(tabela)) {
    przypisania << kolumna + QStringLiteral(" = ?");
    wartosci << wartosc;
  }
  wartosci << id1;
  try {
    const QSqlQuery q =
        stan().baza_danych.exec(QStringLiteral("UPDATE %1 SET %2 WHERE id1 = ?")
                                    .arg(nazwa_tabeli(tabela), przypisania.join(QStringLiteral(", "))),
                                wartosci);
    if (q.numRowsAffected() == 0) throw brak_rekordu(id1);
  } catch (const AppError& e) {
    pokaz_blad_kontrahenta(e, kPoEdycji);
  }
}

bool clsPKontrach::usun_pracownika(const QString& numer_pracownika) {
  stan().baza_danych.exec(
      QStringLiteral("DELETE FROM ") + nazwa_tabeli(biezaca_tabela()) + QStringLiteral(" WHERE id1 = ?"),
      {numer_pracownika.trimmed()});
  return true;
}

void clsPKontrach::ustaw_domyslne_konto(qint32 id1, qint16 JakaTabela, qint16 JakieKonto) {
  const QString sql = JakaTabela == kMy
                          ? QStringLiteral("UPDATE my SET mdomyslnekonto = ? WHERE id1 = ?")
                          : QStringLiteral("UPDATE kontrach SET domyslnekonto = ? WHERE id1 = ?");
  try {
    const QSqlQuery q = stan().baza_danych.exec(sql, {int(JakieKonto), id1});
    if (q.numRowsAffected() == 0) throw brak_rekordu(id1);
  } catch (const AppError& e) {
    pokaz_blad_kontrahenta(e, QStringLiteral("clspkontrach.ustaw_domyslne_konto"));
  }
}

void clsPKontrach::ustaw_domyslna_firme(qint32 id1) {
  try {
    Database& db = stan().baza_danych;
    Transaction tx(db);
    db.exec(QStringLiteral("UPDATE my SET mdomyslnafirma = 0"));
    const QSqlQuery q = db.exec(QStringLiteral("UPDATE my SET mdomyslnafirma = 1 WHERE id1 = ?"), {id1});
    if (q.numRowsAffected() == 0) throw brak_rekordu(id1);
    tx.commit();
  } catch (const AppError& e) {
    pokaz_blad_kontrahenta(e, kPoEdycji);
  }
}

bool clsPKontrach::wyluskaj_domyslna_firme() {
  DaneKontrahenta f = stan().domyslna_firma;
  try {
    QSqlQuery q =
        stan().baza_danych.exec(QStringLiteral("SELECT * FROM my WHERE mdomyslnafirma = 1 ORDER BY id1"));
    if (!q.next()) return false;
    const auto t = [&q](const char* kolumna) { return q.value(QLatin1String(kolumna)).toString(); };
    f.skrot = t("mskrot");
    f.id1 = q.value(QStringLiteral("id1")).toInt();
    f.nazwa = t("mnazwa");
    f.ulica = t("mulica");
    f.numerdomu = t("mnumerdomu");
    f.miejscowosc = t("mmiejscowosc");
    f.regon = t("mregon");
    f.pesel = t("mpesel");
    f.nip = t("mnip");
    f.numermieszk = t("mnumermieszk");
    f.kod = t("mkod");
    f.telefon1 = t("mtelefon1");
    f.telefon2 = t("mtelefon2");
    const QVariant v = q.value(QStringLiteral("mdomyslnekonto"));
    bool ok = false;
    const int konto = v.isNull() ? -1 : v.toInt(&ok);
    if (ok && konto == 0) {
      f.w_banku = t("mw_banku1");
      f.rachunek = t("mrachunek1");
      f.lk = t("mlk");
      f.nr_banku = t("mnr_banku");
    } else if (ok && konto == 1) {
      f.w_banku = t("mw_banku2");
      f.lk = t("mlk2");
      f.nr_banku = t("mnr_banku2");
      f.rachunek = t("mrachunek2");
    }
  } catch (const AppError& e) {
    pokaz_blad_kontrahenta(e, kPoEdycji);
    return false;
  }
  stan().domyslna_firma = f;
  return true;
}
