/*
 * Turns the MT940 file into database rows: it is read and checked as a whole (currency, balances,
 * own accounts) before a transaction opens, and Import then goes through it account by account.
 * Plain debits go to obciazenie, which marks a document paid, proposes one or lists the movement;
 * the other movements go to wplyw, which inserts an incoming payment. A movement that changed a
 * table also leaves its key in wyciag_operacje, against which later imports are compared. A
 * proposal stores nothing until it comes back through potwierdz_zaplate, which works in a
 * transaction of its own.
 */
#include "statement_import/StatementImport.h"

#include <QBuffer>
#include <QSet>
#include <QSqlQuery>
#include <map>

#include "domain/AddressLine.h"
#include "domain/Contractor.h"
#include "domain/AppError.h"
#include "storage/Database.h"
#include "storage/PreparedStatement.h"
#include "storage/SqlText.h"
#include "statement_import/BankProfiles.h"
#include "statement_import/ContractorIndex.h"
#include "statement_import/DocumentMatcher.h"
#include "statement_import/MovementKey.h"
#include "statement_import/Mt940Reader.h"
#include "statement_import/OwnCompanies.h"
#include "statement_import/StatementChecks.h"
#include "statement_import/StatementDetails.h"

namespace {

const QString kTabelaWplywow = QStringLiteral("kartotekawplywy");

// The form in which accounts are grouped and looked up among the own companies: 26 digits when the
// number reads as a Polish account, so pages headed with "PL" and blanks and pages with bare
// digits meet under one key; otherwise the trimmed text of the file.
QString rachunek_wyciagu(const Mt940Statement& w) {
  const QString nrb = numer_rachunku(w.rachunek);
  return nrb.isEmpty() ? w.rachunek.trimmed() : nrb;
}

// The account parts as the document tables keep them: 2 + 8 + 16 digits;
// empty (NULL) without an account.
struct CzesciRachunku {
  // Cuts the 26 digits at positions 2 and 10; a text of another length leaves all three parts
  // null.
  explicit CzesciRachunku(const QString& rachunek) {
    if (rachunek.size() != 26) return;
    kontrolne = rachunek.left(2);
    bank = rachunek.mid(2, 8);
    konto = rachunek.mid(10);
  }
  QString kontrolne, bank, konto;
};

// One run of the import over a file. It opens no transaction itself, so the caller must hold one
// around wyciagi for the rows to be stored together.
class Import {
 public:
  Import(Database& db, const BankProfile& profil) : db_(db), profil_(profil), kontrahenci_(db) {}

  void wyciagi(const std::vector<Mt940Statement>& wyciagi, const QHash<QString, OwnCompany>& firmy,
               ImportResult& wynik) {
    // The pages of one account together, so its documents are read once.
    std::map<QString, std::vector<const Mt940Statement*>> po_rachunku;
    // Only pointers are kept, so the statements must outlive this call. Pages stay in file order
    // within an account, which makes the last pointer the last page.
    for (const Mt940Statement& w : wyciagi) po_rachunku[rachunek_wyciagu(w)].push_back(&w);
    for (const auto& [rachunek, strony] : po_rachunku) {
      // An account missing from firmy would give an empty company here; importuj_wyciag has
      // refused such a file beforehand.
      konto(firmy.value(rachunek), strony, wynik);
    }
  }

 private:
  // A movement not stored before, with what its rows are written with.
  struct Ruch {
    // Refers to the movement inside the statement, so a Ruch must not outlive the pages it was
    // made from.
    const StatementMovement& o;
    StatementDetails s;
    QString klucz;
    QString data;   // the booking date as stored
    QString kwota;  // signed, as stored
  };

  // Goes through the pages twice: first for the span of booking dates, needed to load the stored
  // keys and the documents, then to store the movements. The list holds at least one page, as
  // wyciagi creates it by adding one.
  void konto(const OwnCompany& firma, const std::vector<const Mt940Statement*>& strony, ImportResult& wynik) {
    QDate od, do_;
    for (const Mt940Statement* w : strony) {
      // Both ends are sought because nothing here relies on date order: bookings of the 3rd, 1st
      // and 5th give a span from the 1st to the 5th. An invalid date means "none seen yet".
      for (const StatementMovement& o : w->operacje) {
        if (!od.isValid() || o.data_ksiegowania < od) od = o.data_ksiegowania;
        if (!do_.isValid() || o.data_ksiegowania > do_) do_ = o.data_ksiegowania;
      }
    }
    // Without a booking date there is no span to query, yet the closing balance is still reported.
    if (!od.isValid()) {
      wynik.salda.push_back(saldo(firma, *strony.back()));
      return;
    }
    // A key names its booking date, so only the movements stored with the
    // dates of these pages can be among them.
    QSet<QString> znane;
    const DateRange zakres{od, do_};
    db_.forEachRow(QStringLiteral("SELECT klucz FROM wyciag_operacje WHERE rachunek = ? AND ") +
                       zakres.warunek(QStringLiteral("data")),
                   QVariantList{firma.rachunek} + zakres.wartosci(),
                   [&znane](const sqlengine::Row& r) { znane.insert(r.text(0)); });
    DocumentMatcher dokumenty(db_, firma.id1, firma.rachunek, od, do_);
    // What every row of the account shares stays bound.
    const CzesciRachunku moje(firma.rachunek);
    // Positions count from 0 in the column order of the INSERT: 1 to 5 and 14 are set here once
    // per account, 0 and 6 to 13 by wplyw for each movement. A column added in the middle shifts
    // both places.
    wstaw_wplyw_.bind(1, firma.nazwa)
        .bind(2, firma.adres)
        .bind(3, moje.kontrolne)
        .bind(4, moje.bank)
        .bind(5, moje.konto)
        .bind(14, firma.id1);
    wstaw_klucz_.bind(1, firma.rachunek);
    rachunek_ = firma.rachunek;
    MovementKey klucze;
    for (const Mt940Statement* w : strony) {
      for (const StatementMovement& o : w->operacje) {
        // Counted before the check for known keys, so przeczytane is the sum of juz_byly, wplywy,
        // dopasowane and the sizes of the lists of unmatched debits and proposals.
        ++wynik.przeczytane;
        QString klucz = klucze.klucz(firma.rachunek, o);
        if (znane.contains(klucz)) {
          ++wynik.juz_byly;
          continue;
        }
        // Added at once, so a second movement giving the same key within this run counts as
        // already imported. It must come before the key is moved into r.
        znane.insert(klucz);
        const Ruch r{o, rozbij_szczegoly(o.szczegoly, profil_), std::move(klucz),
                     data_sql(o.data_ksiegowania), o.zmiana_salda().toText()};
        // Reversals are not matched with documents: whatever is not a plain debit is stored as an
        // incoming payment under its signed amount.
        if (o.znak == MovementSign::Debit) {
          obciazenie(dokumenty, r, wynik);
        } else {
          wplyw(r, wynik);
        }
      }
    }
    wynik.salda.push_back(saldo(firma, *strony.back()));
  }

  // The bank's own reference goes first; the client's stands in only when that is empty.
  static QString referencja(const StatementMovement& o) {
    return o.referencja_banku.isEmpty() ? o.referencja_klienta : o.referencja_banku;
  }

  // The closing balance of the account's last page.
  static AccountBalance saldo(const OwnCompany& firma, const Mt940Statement& ostatni) {
    return {firma.rachunek, firma.id1, ostatni.zamkniecia.data, ostatni.zamkniecia.kwota};
  }

  // Looks for the payer by account and, only when that finds nobody, by NIP. A contractor found
  // replaces the bank's name and address in the row, but the account columns still hold the
  // account from the statement.
  void wplyw(const Ruch& r, ImportResult& wynik) {
    const StatementDetails& s = r.s;
    const Payer* platnik = s.rachunek.isEmpty() ? nullptr : kontrahenci_.po_rachunku(s.rachunek);
    if (!platnik && !s.nip.isEmpty()) platnik = kontrahenci_.po_nip(s.nip);
    QString tytul = s.tytul;
    // Only reversals differ from Credit here, as plain debits went to obciazenie: the title
    // "Zwrot" is stored as "Storno: Zwrot".
    if (r.o.znak != MovementSign::Credit) tytul = QStringLiteral("Storno: ") + tytul;
    const CzesciRachunku ich(s.rachunek);
    const qint32 nr_id = static_cast<qint32>(wstaw_wplyw_.bind(0, r.data)
                                                 .bind(6, platnik ? platnik->nazwa : s.nazwa)
                                                 .bind(7, platnik ? platnik->adres : s.adres)
                                                 .bind(8, ich.kontrolne)
                                                 .bind(9, ich.bank)
                                                 .bind(10, ich.konto)
                                                 .bind(11, tytul)
                                                 .bind(12, r.kwota)
                                                 .bind(13, platnik ? platnik->id1 : 0)
                                                 .run());
    // Must follow the insert, since the key row points to the payment by the nr_id just given.
    zapamietaj(r, kTabelaWplywow, nr_id);
    ++wynik.wplywy;
    if (!platnik) {
      // Carries nr_id so that przypisz_platnika can later give this very row a payer.
      wynik.wplywy_bez_kontrahenta.push_back(
          {nr_id, r.o.data_ksiegowania, r.kwota, s.nazwa, tytul, s.rachunek, s.nip});
    }
  }

  void obciazenie(DocumentMatcher& dokumenty, const Ruch& r, ImportResult& wynik) {
    const StatementDetails& s = r.s;
    const auto d = dokumenty.dopasuj(r.o.kwota, r.o.data_ksiegowania, s);
    // The 0 stands for the incoming payment a debit does not have.
    const UnmatchedMovement operacja{0, r.o.data_ksiegowania, r.kwota, s.nazwa, s.tytul, s.rachunek, s.nip};
    if (!d) {
      wynik.obciazenia_bez_dokumentu.push_back(operacja);
      return;
    }
    const PayableDocument& dok = d->dokument;
    // Neither the document nor the key is written, so until the proposal is confirmed a later
    // import meets the movement as new. The proposal therefore carries all that potwierdz_zaplate
    // needs to store.
    if (!d->pewne) {
      wynik.propozycje.push_back({operacja, dok.tabela, dok.nr_id, dok.data, dok.opis, r.klucz, rachunek_,
                                  r.data, referencja(r.o)});
      return;
    }
    zaplac(dok.tabela).bind(0, r.data).bind(1, dok.nr_id).run();
    zapamietaj(r, dok.tabela, dok.nr_id);
    ++wynik.dopasowane;
  }

  // The statement marking a document of the table paid, prepared once. The
  // table name comes from the matcher's own fixed list.
  PreparedStatement& zaplac(const QString& tabela) {
    auto it = zaplac_.find(tabela);
    if (it == zaplac_.end()) {
      // Built in place inside the map. Adding another table later does not move the entries of a
      // std::map, so the returned reference stays good.
      it = zaplac_
               .try_emplace(tabela, db_,
                            QStringLiteral("UPDATE %1 SET zaplacono = ? WHERE nr_id = ?").arg(tabela))
               .first;
    }
    return it->second;
  }

  // Ties the movement to the row it created or paid. Position 1, the own account, is not set here:
  // konto has bound it for the whole account.
  void zapamietaj(const Ruch& r, const QString& tabela, qint32 nr_id) {
    wstaw_klucz_.bind(0, r.klucz)
        .bind(2, r.data)
        .bind(3, r.kwota)
        .bind(4, referencja(r.o))
        .bind(5, tabela)
        .bind(6, nr_id)
        .run();
  }

  // Has to stay above the prepared statements: their initialisers use db_, and members are
  // initialised in the order of declaration.
  Database& db_;
  const BankProfile& profil_;
  QString rachunek_;  // the own account being imported
  ContractorIndex kontrahenci_;
  // Fifteen parameters, 0 to 14; bufor gets a constant 0. wplyw takes the new row's nr_id from
  // run().
  PreparedStatement wstaw_wplyw_{
      db_,
      QStringLiteral("INSERT INTO kartotekawplywy (data, my_nazwa, my_adres, my_lk, "
                     "my_bank, my_konto, dost_nazwa, dost_adres, dost_lk, dost_bank, "
                     "dost_konto, tytulem, kwota, id_kontrah, id_my, bufor) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
      QStringLiteral("nr_id")};
  std::map<QString, PreparedStatement> zaplac_;
  PreparedStatement wstaw_klucz_{db_, QStringLiteral("INSERT INTO wyciag_operacje (klucz, rachunek, data, "
                                                     "kwota, referencja, tabela, nr_id) "
                                                     "VALUES (?, ?, ?, ?, ?, ?, ?)")};
};

}  // namespace

// Each check that can refuse the file stands before the Transaction, so a refusal has touched no
// table. An exception thrown later leaves the function without reaching commit.
ImportResult importuj_wyciag(Database& db, QIODevice& plik, const ImportSettings& ustawienia) {
  const Mt940Reading odczyt = czytaj_mt940(plik, ustawienia.kodowanie);
  if (!odczyt.ok()) {
    QString opis = odczyt.blad;
    // The reader's message may already say that nothing was stored; the search leaves out the
    // first letter to find it with a capital or a small one.
    if (!opis.contains(QStringLiteral("ic nie zapisano"))) opis += QStringLiteral(" Nic nie zapisano.");
    throw ImportError(opis);
  }
  ProfileChoice wybor;
  // A profile named by the user leaves wybor.powod empty; only the automatic choice gives a reason
  // to show.
  if (ustawienia.profil.isEmpty()) {
    wybor = wybierz_profil(odczyt.wyciagi);
  } else {
    wybor.profil = profil_o_nazwie(ustawienia.profil);
  }
  if (!wybor.profil) throw ImportError(QStringLiteral("Nieznany profil banku „%1”.").arg(ustawienia.profil));
  // One page in another currency refuses the whole file, its złoty pages included.
  for (const Mt940Statement& w : odczyt.wyciagi) {
    if (w.waluta() == QLatin1String("PLN")) continue;
    throw ImportError(
        QStringLiteral("Wyciąg %1 (wiersz %2) jest wyciągiem rachunku w walucie %3. Dokumenty i wpływy "
                       "programu są w złotych, więc operacji w %3 nie można z nimi łączyć ani zapisać jako "
                       "wpływów w złotych; wyciągu nie zaimportowano, nic nie zapisano.")
            .arg(w.oznaczenie())
            .arg(w.otwarcia.wiersz)
            .arg(w.waluta()));
  }
  const QString salda = sprawdz_salda(odczyt.wyciagi);
  if (!salda.isEmpty()) throw ImportError(salda);

  const QHash<QString, OwnCompany> firmy = nasze_rachunki(db);
  // Looks accounts up in the same form as Import::wyciagi does, so the lookup there finds each
  // company checked here.
  for (const Mt940Statement& w : odczyt.wyciagi) {
    if (!firmy.contains(rachunek_wyciagu(w))) {
      throw ImportError(
          QStringLiteral("Rachunek %1 z wyciągu %2 (wiersz %3) nie jest rachunkiem żadnej z naszych "
                         "firm. Wpisz go w danych firmy albo wybierz wyciąg jej rachunku; nic nie "
                         "zapisano.")
              .arg(w.rachunek, w.oznaczenie())
              .arg(w.wiersz));
    }
  }

  ImportResult wynik;
  wynik.profil = wybor.profil->nazwa;
  wynik.powod_profilu = wybor.powod;
  wynik.uklad = opis_ukladu(odczyt.wyciagi);
  wynik.kodowanie = odczyt.kodowanie;
  wynik.kodowanie_wykryte = odczyt.kodowanie_wykryte;
  Transaction tx(db);
  // The temporary Import ends with this line, so its prepared statements are gone before the
  // commit.
  Import(db, *wybor.profil).wyciagi(odczyt.wyciagi, firmy, wynik);
  tx.commit();
  return wynik;
}

ImportResult importuj_wyciag(Database& db, const QByteArray& plik, const ImportSettings& ustawienia) {
  QBuffer bufor;
  bufor.setData(plik);
  bufor.open(QIODevice::ReadOnly);
  return importuj_wyciag(db, bufor, ustawienia);
}

// A table name cannot be a bound parameter and is put into the SQL as text, so only these three
// names are let through.
void potwierdz_zaplate(Database& db, const PaymentProposal& p) {
  // The table name comes from the matcher's own fixed list.
  if (!QStringList{QStringLiteral("kartoteka"), QStringLiteral("kartotekazus"), QStringLiteral("kartotekaskarbowy")}
           .contains(p.tabela)) {
    throw ImportError(QStringLiteral("Nieznany rodzaj dokumentu „%1”.").arg(p.tabela));
  }
  Transaction tx(db);
  // The condition on zaplacono checks and marks in one statement: no row changed means the
  // document was paid meanwhile or is gone, and the exception leaves before the key is stored.
  const QSqlQuery q = db.exec(
      QStringLiteral("UPDATE %1 SET zaplacono = ? WHERE nr_id = ? AND zaplacono IS NULL").arg(p.tabela),
      {p.data, p.nr_id});
  if (q.numRowsAffected() == 0) {
    throw ImportError(
        QStringLiteral("Dokument dla „%1” jest już zapłacony albo usunięty; nic nie zapisano.").arg(p.opis));
  }
  // The same seven columns as Import::zapamietaj fills, so the next import finds the key and
  // counts the movement under juz_byly.
  db.exec(QStringLiteral("INSERT INTO wyciag_operacje (klucz, rachunek, data, kwota, referencja, tabela, nr_id) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?)"),
          {p.klucz, p.rachunek_wlasny, p.data, p.operacja.kwota, p.referencja, p.tabela, p.nr_id});
  tx.commit();
}

// The account itself ends the search at once, while matches by company overwrite one another, so
// the last one wins: with balances for accounts A and B of company 3, asking for C of company 3
// gives B. The pointer leads into salda and lasts only as long as that vector is unchanged.
const AccountBalance* saldo_firmy(const std::vector<AccountBalance>& salda, const QString& rachunek,
                                  qint32 id_my) {
  const AccountBalance* firmy = nullptr;
  for (const AccountBalance& s : salda) {
    if (s.rachunek == rachunek) return &s;
    if (s.id_my == id_my) firmy = &s;
  }
  return firmy;
}

// Reads the contractor and updates the payment in one transaction. The account columns of the
// payment are left as the bank gave them.
void przypisz_platnika(Database& db, qint32 nr_id_wplywu, qint32 id_kontrah) {
  Transaction tx(db);
  QSqlQuery k =
      db.exec(QStringLiteral("SELECT nazwa, miejscowosc, ulica, numerdomu, numermieszk FROM kontrach "
                             "WHERE id1 = ?"),
              {id_kontrah});
  if (!k.next()) throw brak_rekordu(id_kontrah);
  // Filled only with the parts of the address, for adres_kontrahenta; the name goes straight from
  // the query into the update.
  Contractor d;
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
