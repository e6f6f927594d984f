/*
 * Loads, saves and deletes one row of either kontrach or my, and keeps the default marks of both.
 * A single list of text fields drives loading and saving alike, with column names derived per
 * table, so the two directions cannot drift apart. A record is filled by wczytaj or by its
 * setters, then written by the insert or the update, which share one list of columns and values.
 * Updates and the default settings report a database error in a box here; loading, inserting and
 * deleting have no catch and leave it to the caller.
 */
#include "contractors/ContractorRecord.h"

#include <QStringList>

#include "contractors/ContractorUses.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "widgets/Messages.h"

namespace {

// Any value other than kMy means kontrach. The result is pasted into SQL as a table name, which
// cannot be bound as a parameter, so it must stay one of these two constants.
QString nazwa_tabeli(qint16 tabela) {
  return tabela == ContractorRecord::kMy ? QStringLiteral("my") : QStringLiteral("kontrach");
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

// The methods that write the row do not call this, so the caller has to check before saving.
bool ContractorRecord::sprawdzenie() const { return !nazwa_.isEmpty() && !skrot_.isEmpty(); }

// Pairs each kontrach column with the member that holds it, and is built once, on first use. An
// added entry is read and written for both tables, so it needs a column in kontrach and its "m"
// counterpart in my. The order is free, because loading looks columns up by name and saving keeps
// each name beside its value.
const std::vector<ContractorRecord::TextField>& ContractorRecord::pola_tekstowe() {
  static const std::vector<TextField> pola{
      {"skrot", &ContractorRecord::skrot_},
      {"nazwa", &ContractorRecord::nazwa_},
      {"ulica", &ContractorRecord::ulica_},
      {"numerdomu", &ContractorRecord::numerdomu_},
      {"numermieszk", &ContractorRecord::jednostka_},
      {"miejscowosc", &ContractorRecord::miejscowosc_},
      {"kod", &ContractorRecord::kod_},
      {"nip", &ContractorRecord::nip_},
      {"regon", &ContractorRecord::regon_},
      {"pesel", &ContractorRecord::pesel_},
      {"Lk", &ContractorRecord::Lk_},
      {"nr_banku", &ContractorRecord::NrBanku_},
      {"rachunek1", &ContractorRecord::rachunek1_},
      {"w_banku1", &ContractorRecord::w_banku1_},
      {"lk2", &ContractorRecord::lk2_},
      {"nr_banku2", &ContractorRecord::NrBanku2_},
      {"rachunek2", &ContractorRecord::rachunek2_},
      {"w_banku2", &ContractorRecord::w_banku2_},
      {"telefon1", &ContractorRecord::telefon1_},
      {"telefon2", &ContractorRecord::telefon2_},
      {"telefax", &ContractorRecord::telefax_},
      {"email", &ContractorRecord::email_},
      {"www", &ContractorRecord::www_},
      {"imienazwiskoosoba1", &ContractorRecord::imienazwiskoosoba1_},
      {"telefonosoba1", &ContractorRecord::telefonosoba1_},
      {"emailosoba1", &ContractorRecord::emailosoba1_},
      {"imienazwiskoosoba2", &ContractorRecord::imienazwiskoosoba2_},
      {"telefonosoba2", &ContractorRecord::telefonosoba2_},
      {"emailosoba2", &ContractorRecord::emailosoba2_},
      {"notatki", &ContractorRecord::notatki_},
  };
  return pola;
}

// The columns of my are the lower-cased kontrach names with "m" in front: "Lk" becomes "mlk" there
// and stays "Lk" for kontrach.
QString ContractorRecord::kolumna(const char* nazwa, Table t) {
  const QString k = QString::fromLatin1(nazwa);
  return t == kMy ? QLatin1Char('m') + k.toLower() : k;
}

std::vector<std::pair<QString, QVariant>> ContractorRecord::kolumny_zapisu(Table t) const {
  std::vector<std::pair<QString, QVariant>> k;
  for (const TextField& p : pola_tekstowe()) k.emplace_back(kolumna(p.kolumna, t), tekst(this->*p.pole));
  k.emplace_back(kolumna("domyslnekonto", t), int(domyslnekonto_));
  if (t == kKontrach) {
    k.emplace_back(QStringLiteral("czypracownik"), int(czypracownik_));
    k.emplace_back(QStringLiteral("klienturzad"), int(klienturzad_));
  } else {
    // The mark is written as the record holds it, so an own company has to be loaded before an
    // edit is saved, or the save would overwrite the row's mark with whatever the member contains.
    k.emplace_back(QStringLiteral("mdomyslnafirma"), int(domyslnafirma_));
    k.emplace_back(QStringLiteral("mnrs"), tekst(nrs_));
  }
  const QString tabela = nazwa_tabeli(t);
  // The search keys are computed from the current names, town and NIP on each save, so they follow
  // an edit of those fields. Names and values are matched by position: both lists must have the
  // same order, and there must be at least as many values as names.
  const QStringList klucze = klucze_kontrahenta::kolumny(tabela);
  const QVariantList wartosci = klucze_kontrahenta::wartosci(skrot_, nazwa_, miejscowosc_, nip_);
  for (qsizetype i = 0; i < klucze.size(); ++i) k.emplace_back(klucze[i], wartosci[i]);
  return k;
}

// When no row has this id the result is false and the members keep what they held before, so the
// caller must not treat the record as loaded.
bool ContractorRecord::wczytaj(qint32 id1, Table t) {
  QSqlQuery q = stan().baza_danych.exec(t == kMy ? QStringLiteral("SELECT * FROM my WHERE id1 = ?")
                                                 : QStringLiteral("SELECT * FROM kontrach WHERE id1 = ?"),
                                        {id1});
  if (!q.next()) return false;
  for (const TextField& p : pola_tekstowe()) this->*p.pole = q.value(kolumna(p.kolumna, t)).toString();
  // A value that does not convert to a number gives the fallback passed as brak.
  const auto liczba = [&q](const QString& k, qint16 brak) {
    bool ok = false;
    const int v = q.value(k).toInt(&ok);
    return ok ? qint16(v) : brak;
  };
  const qint16 konto = liczba(kolumna("domyslnekonto", t), kBrakKonta);
  // Only 0 and 1 name an account; a stored 5, for instance, is read as kBrakKonta.
  domyslnekonto_ = konto == 0 || konto == 1 ? konto : kBrakKonta;
  if (t == kKontrach) {
    czypracownik_ = liczba(QStringLiteral("czypracownik"), 0);
    klienturzad_ = liczba(QStringLiteral("klienturzad"), 0);
    // Fields that the other table lacks are reset, so a record reused across tables does not carry
    // over flags or an NRS from the row loaded earlier.
    domyslnafirma_ = 0;
  } else {
    czypracownik_ = 0;
    klienturzad_ = 0;
    domyslnafirma_ = liczba(QStringLiteral("mdomyslnafirma"), 0);
  }
  nrs_ = t == kMy ? q.value(QStringLiteral("mnrs")).toString() : QString();
  return true;
}

// Names, placeholders and values are collected in one pass, so the nth "?" belongs to the nth
// column. The new id comes from the insert itself, which is told that id1 is the key column.
ContractorRecord::SavedRow ContractorRecord::Zapisz_nowego_kontrahenta(Table tabela) {
  QStringList nazwy;
  QStringList znaki;
  QVariantList wartosci;
  for (const auto& [kolumna, wartosc] : kolumny_zapisu(tabela)) {
    nazwy << kolumna;
    znaki << QStringLiteral("?");
    wartosci << wartosc;
  }
  const qint64 id = stan().baza_danych.insert(
      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
          .arg(nazwa_tabeli(tabela), nazwy.join(QStringLiteral(", ")), znaki.join(QStringLiteral(", "))),
      wartosci, QStringLiteral("id1"));
  return {static_cast<int>(id), nazwa_, skrot_};
}

bool ContractorRecord::zapisz_po_edycji_kontrahent(qint32 id1, qint16 varStanPrac) {
  const Table tabela = varStanPrac == kMy ? kMy : kKontrach;
  QStringList przypisania;
  QVariantList wartosci;
  for (const auto& [kolumna, wartosc] : kolumny_zapisu(tabela)) {
    przypisania << kolumna + QStringLiteral(" = ?");
    wartosci << wartosc;
  }
  // The id goes last because the WHERE placeholder follows all those of the SET list.
  wartosci << id1;
  try {
    const QSqlQuery q =
        stan().baza_danych.exec(QStringLiteral("UPDATE %1 SET %2 WHERE id1 = ?")
                                    .arg(nazwa_tabeli(tabela), przypisania.join(QStringLiteral(", "))),
                                wartosci);
    // An update that touches no row is treated as an error, so an edit of a row that is gone is
    // reported in the box instead of passing for saved.
    if (q.numRowsAffected() == 0) throw brak_rekordu(id1);
  } catch (const AppError& e) {
    pokaz_blad_kontrahenta(e, kPoEdycji);
    return false;
  }
  return true;
}

// False means a refusal, with the reason put in odmowa when the caller passed a pointer. The
// checks and the deletion share one transaction, and a refusal returns before the commit.
bool ContractorRecord::usun_pracownika(Table tabela, const QString& numer_pracownika, QString* odmowa) {
  Database& db = stan().baza_danych;
  Transaction tx(db);
  bool ok = false;
  const qint32 id1 = numer_pracownika.trimmed().toInt(&ok);
  if (ok) {
    QString powod;
    if (tabela == kMy) {
      QSqlQuery q = db.exec(QStringLiteral("SELECT mdomyslnafirma FROM my WHERE id1 = ?"), {id1});
      // The default company is refused before its uses are counted, so this reason takes
      // precedence over the one about uses.
      if (q.next() && q.value(0).toInt() == 1) {
        powod = QStringLiteral("Firmy domyślnej nie można usunąć - najpierw ustaw jako domyślną inną firmę.");
      }
    }
    if (powod.isEmpty())
      powod = uzycia_kontrahenta::odmowa(tabela, uzycia_kontrahenta::policz(db, tabela, id1));
    if (!powod.isEmpty()) {
      if (odmowa) *odmowa = powod;
      return false;
    }
  }
  // A key that is no whole number names no row (a server would refuse it
  // for the number column).
  if (!ok) return true;
  db.exec(QStringLiteral("DELETE FROM ") + nazwa_tabeli(tabela) + QStringLiteral(" WHERE id1 = ?"), {id1});
  tx.commit();
  return true;
}

// Changes the account column alone and leaves the rest of the row as stored, so unsaved values in
// the record are not written. A failure is only shown in the box; the caller gets no result to
// test.
void ContractorRecord::ustaw_domyslne_konto(qint32 id1, qint16 JakaTabela, qint16 JakieKonto) {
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

// Moves the default mark to one company. Both updates commit together, so the table is not left
// between them with no default.
bool ContractorRecord::ustaw_domyslna_firme(qint32 id1) {
  try {
    Database& db = stan().baza_danych;
    Transaction tx(db);
    db.exec(QStringLiteral("UPDATE my SET mdomyslnafirma = 0"));
    const QSqlQuery q = db.exec(QStringLiteral("UPDATE my SET mdomyslnafirma = 1 WHERE id1 = ?"), {id1});
    // An id without a row is found out only after the marks were cleared; throwing here skips the
    // commit that would make the clearing permanent.
    if (q.numRowsAffected() == 0) throw brak_rekordu(id1);
    tx.commit();
  } catch (const AppError& e) {
    pokaz_blad_kontrahenta(e, kPoEdycji);
    return false;
  }
  return true;
}

// An empty result means either that no company is marked or that the query failed; only the
// failure shows a box. Should several rows carry the mark, the lowest id1 is taken.
std::optional<Contractor> ContractorRecord::wyluskaj_domyslna_firme() {
  Contractor f;
  f.tabela = ContractorTable::OwnCompanies;
  try {
    QSqlQuery q =
        stan().baza_danych.exec(QStringLiteral("SELECT * FROM my WHERE mdomyslnafirma = 1 ORDER BY id1"));
    if (!q.next()) return std::nullopt;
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
    f.nrs = t("mnrs");
    // A company that suggests no account hands over none, never the
    // account of the company that was the default before.
    f.w_banku.clear();
    f.rachunek.clear();
    f.lk.clear();
    f.nr_banku.clear();
    const QVariant v = q.value(QStringLiteral("mdomyslnekonto"));
    bool ok = false;
    // Null is tested first because converting it could yield 0, which would pick the first
    // account. With 1 the second set of bank columns is copied; with null or a value such as 7
    // neither branch runs and the four account fields stay empty.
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
    return std::nullopt;
  }
  return f;
}
