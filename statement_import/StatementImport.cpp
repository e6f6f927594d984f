#include "statement_import/StatementImport.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <map>

#include "contractors/AddressLine.h"
#include "contractors/ContractorBuffer.h"
#include "core/AppError.h"
#include "core/Database.h"
#include "core/SqlText.h"
#include "statement_import/BankProfiles.h"
#include "statement_import/ContractorIndex.h"
#include "statement_import/DocumentMatcher.h"
#include "statement_import/MovementKey.h"
#include "statement_import/Mt940Reader.h"
#include "statement_import/OwnCompanies.h"
#include "statement_import/StatementChecks.h"
#include "statement_import/StatementDetails.h"

namespace {

// One statement prepared once and run for every movement of a file.
class Zapytanie {
 public:
  Zapytanie(Database& db, const QString& sql) : q_(db.handle()) {
    if (!q_.prepare(sql)) throw blad();
  }
  QSqlQuery& wykonaj(const QVariantList& wartosci) {
    for (int i = 0; i < wartosci.size(); ++i) q_.bindValue(i, wartosci[i]);
    if (!q_.exec()) throw blad();
    return q_;
  }

 private:
  AppError blad() const { return AppError(q_.lastError().nativeErrorCode().toInt(), q_.lastError().text()); }
  QSqlQuery q_;
};

QString rachunek_wyciagu(const WyciagBankowy& w) {
  const QString nrb = numer_rachunku(w.rachunek);
  return nrb.isEmpty() ? w.rachunek.trimmed() : nrb;
}

// The account parts as the document tables keep them: 2 + 8 + 16 digits.
QVariantList czesci(const QString& rachunek) {
  if (rachunek.size() != 26) return {QVariant(), QVariant(), QVariant()};
  return {rachunek.left(2), rachunek.mid(2, 8), rachunek.mid(10)};
}

class Import {
 public:
  Import(Database& db, const ProfilBanku& profil) : db_(db), profil_(profil), kontrahenci_(db) {}

  void wyciagi(const std::vector<WyciagBankowy>& wyciagi, const QHash<QString, NaszaFirma>& firmy,
               WynikImportu& wynik) {
    // The pages of one account together, so its documents are read once.
    std::map<QString, std::vector<const WyciagBankowy*>> po_rachunku;
    for (const WyciagBankowy& w : wyciagi) po_rachunku[rachunek_wyciagu(w)].push_back(&w);
    for (const auto& [rachunek, strony] : po_rachunku) {
      konto(firmy.value(rachunek), strony, wynik);
    }
  }

 private:
  void konto(const NaszaFirma& firma, const std::vector<const WyciagBankowy*>& strony, WynikImportu& wynik) {
    QSet<QString> znane;
    db_.forEachRow(QStringLiteral("SELECT klucz FROM wyciag_operacje WHERE rachunek = ?"), {firma.rachunek},
                   [&znane](const sqlengine::Row& r) { znane.insert(r.text(0)); });
    QDate od, do_;
    for (const WyciagBankowy* w : strony) {
      for (const OperacjaWyciagu& o : w->operacje) {
        if (!od.isValid() || o.data_ksiegowania < od) od = o.data_ksiegowania;
        if (!do_.isValid() || o.data_ksiegowania > do_) do_ = o.data_ksiegowania;
      }
    }
    std::optional<DopasowanieDokumentow> dokumenty;
    if (od.isValid()) dokumenty.emplace(db_, firma.id1, firma.rachunek, od, do_);
    KluczeOperacji klucze;
    for (const WyciagBankowy* w : strony) {
      for (const OperacjaWyciagu& o : w->operacje) {
        ++wynik.przeczytane;
        const QString klucz = klucze.klucz(firma.rachunek, o);
        if (znane.contains(klucz)) {
          ++wynik.juz_byly;
          continue;
        }
        znane.insert(klucz);
        const SzczegolyOperacji s = rozbij_szczegoly(o.szczegoly, profil_);
        if (o.znak == ZnakOperacji::Obciazenie) {
          obciazenie(*dokumenty, firma, o, s, klucz, wynik);
        } else {
          wplyw(firma, o, s, klucz, wynik);
        }
      }
    }
    const WyciagBankowy& ostatni = *strony.back();
    wynik.salda.push_back({firma.rachunek, firma.id1, ostatni.zamkniecia.data, ostatni.zamkniecia.kwota});
  }

  void wplyw(const NaszaFirma& firma, const OperacjaWyciagu& o, const SzczegolyOperacji& s,
             const QString& klucz, WynikImportu& wynik) {
    const Platnik* platnik = s.rachunek.isEmpty() ? nullptr : kontrahenci_.po_rachunku(s.rachunek);
    if (!platnik && !s.nip.isEmpty()) platnik = kontrahenci_.po_nip(s.nip);
    QString tytul = s.tytul;
    if (o.znak != ZnakOperacji::Uznanie) tytul = QStringLiteral("Storno: ") + tytul;
    const QString kwota = o.zmiana_salda().toText();
    const QVariantList moje = czesci(firma.rachunek);
    const QVariantList ich = czesci(s.rachunek);
    QSqlQuery& q = wstaw_wplyw_.wykonaj(
        {data_sql(o.data_ksiegowania), tekst_lub_null(firma.nazwa), tekst_lub_null(firma.adres), moje[0],
         moje[1], moje[2], tekst_lub_null(platnik ? platnik->nazwa : s.nazwa),
         tekst_lub_null(platnik ? platnik->adres : QString()), ich[0], ich[1], ich[2], tekst_lub_null(tytul),
         kwota, platnik ? platnik->id1 : 0, firma.id1});
    const auto nr_id = static_cast<qint32>(sqlengine::insertedKey(q, db_.engine()));
    zapamietaj(klucz, firma.rachunek, o, QStringLiteral("kartotekawplywy"), nr_id);
    ++wynik.wplywy;
    if (!platnik) {
      wynik.wplywy_bez_kontrahenta.push_back(
          {nr_id, o.data_ksiegowania, kwota, s.nazwa, tytul, s.rachunek, s.nip});
    }
  }

  void obciazenie(DopasowanieDokumentow& dokumenty, const NaszaFirma& firma, const OperacjaWyciagu& o,
                  const SzczegolyOperacji& s, const QString& klucz, WynikImportu& wynik) {
    const auto d = dokumenty.dopasuj(o.kwota, o.data_ksiegowania, s.rachunek);
    if (!d) {
      wynik.obciazenia_bez_dokumentu.push_back(
          {0, o.data_ksiegowania, o.zmiana_salda().toText(), s.nazwa, s.tytul, s.rachunek, s.nip});
      return;
    }
    zaplac(d->tabela).wykonaj({data_sql(o.data_ksiegowania), d->nr_id});
    zapamietaj(klucz, firma.rachunek, o, d->tabela, d->nr_id);
    ++wynik.dopasowane;
  }

  // The statement marking a document of the table paid, prepared once. The
  // table name comes from the matcher's own fixed list.
  Zapytanie& zaplac(const QString& tabela) {
    auto it = zaplac_.find(tabela);
    if (it == zaplac_.end()) {
      it = zaplac_
               .try_emplace(tabela, db_,
                            QStringLiteral("UPDATE %1 SET zaplacono = ? WHERE nr_id = ?").arg(tabela))
               .first;
    }
    return it->second;
  }

  void zapamietaj(const QString& klucz, const QString& rachunek, const OperacjaWyciagu& o,
                  const QString& tabela, qint32 nr_id) {
    wstaw_klucz_.wykonaj(
        {klucz, rachunek, data_sql(o.data_ksiegowania), o.zmiana_salda().toText(),
         tekst_lub_null(o.referencja_banku.isEmpty() ? o.referencja_klienta : o.referencja_banku), tabela,
         nr_id});
  }

  Database& db_;
  const ProfilBanku& profil_;
  IndeksKontrahentow kontrahenci_;
  Zapytanie wstaw_wplyw_{
      db_,
      sqlengine::insertReturningKey(
          QStringLiteral("INSERT INTO kartotekawplywy (data, my_nazwa, my_adres, my_lk, my_bank, my_konto, "
                         "dost_nazwa, dost_adres, dost_lk, dost_bank, dost_konto, tytulem, kwota, "
                         "id_kontrah, id_my, bufor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
          QStringLiteral("nr_id"), db_.engine())};
  std::map<QString, Zapytanie> zaplac_;
  Zapytanie wstaw_klucz_{db_, QStringLiteral("INSERT INTO wyciag_operacje (klucz, rachunek, data, kwota, "
                                             "referencja, tabela, nr_id) VALUES (?, ?, ?, ?, ?, ?, ?)")};
};

}  // namespace

WynikImportu importuj_wyciag(Database& db, const QByteArray& plik, const UstawieniaImportu& ustawienia) {
  const OdczytMt940 odczyt = czytaj_mt940(plik, ustawienia.kodowanie);
  if (!odczyt.ok()) throw BladImportu(odczyt.blad + QStringLiteral(" Nic nie zapisano."));
  const ProfilBanku* profil =
      ustawienia.profil.isEmpty() ? &wybierz_profil(odczyt.wyciagi) : profil_o_nazwie(ustawienia.profil);
  if (!profil) throw BladImportu(QStringLiteral("Nieznany profil banku „%1”.").arg(ustawienia.profil));
  const QString salda = sprawdz_salda(odczyt.wyciagi);
  if (!salda.isEmpty()) throw BladImportu(salda);

  const QHash<QString, NaszaFirma> firmy = nasze_rachunki(db);
  for (const WyciagBankowy& w : odczyt.wyciagi) {
    if (!firmy.contains(rachunek_wyciagu(w))) {
      throw BladImportu(
          QStringLiteral("Rachunek %1 z wyciągu %2 (wiersz %3) nie jest rachunkiem żadnej z naszych "
                         "firm. Wpisz go w danych firmy albo wybierz wyciąg jej rachunku; nic nie "
                         "zapisano.")
              .arg(w.rachunek, w.oznaczenie())
              .arg(w.wiersz));
    }
  }

  WynikImportu wynik;
  wynik.profil = profil->nazwa;
  wynik.kodowanie = odczyt.kodowanie;
  Transaction tx(db);
  Import(db, *profil).wyciagi(odczyt.wyciagi, firmy, wynik);
  tx.commit();
  return wynik;
}

const SaldoRachunku* saldo_firmy(const std::vector<SaldoRachunku>& salda, const QString& rachunek,
                                 qint32 id_my) {
  const SaldoRachunku* firmy = nullptr;
  for (const SaldoRachunku& s : salda) {
    if (s.rachunek == rachunek) return &s;
    if (s.id_my == id_my) firmy = &s;
  }
  return firmy;
}

void przypisz_platnika(Database& db, qint32 nr_id_wplywu, qint32 id_kontrah) {
  Transaction tx(db);
  QSqlQuery k =
      db.exec(QStringLiteral("SELECT nazwa, miejscowosc, ulica, numerdomu, numermieszk FROM kontrach "
                             "WHERE id1 = ?"),
              {id_kontrah});
  if (!k.next()) throw brak_rekordu(id_kontrah);
  DaneKontrahenta d;
  d.miejscowosc = k.value(1).toString();
  d.ulica = k.value(2).toString();
  d.numerdomu = k.value(3).toString();
  d.numermieszk = k.value(4).toString();
  const QSqlQuery q = db.exec(
      QStringLiteral(
          "UPDATE kartotekawplywy SET id_kontrah = ?, dost_nazwa = ?, dost_adres = ? WHERE nr_id = ?"),
      {id_kontrah, tekst_lub_null(k.value(0).toString()), tekst_lub_null(adres_kontrahenta(d).simplified()),
       nr_id_wplywu});
  if (q.numRowsAffected() == 0) throw brak_rekordu(nr_id_wplywu);
  tx.commit();
}
