/*
 * Checks the contractor list on both database engines, mostly against a plain reference made in
 * memory. Rows are written through ContractorRecord and kept as SavedRow; lista reads the ids back
 * from the paging model, wzor filters and sorts the saved rows, and the two must agree id for id.
 * Other tests hold fixed results for typed special characters, for the table of own companies, for
 * the index named in the SQLite query plan, and for rows added or changed while a model is open.
 * The reference expects its rows in the order they were written, because that is also the order of
 * their ids.
 */
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

#include "contractors/ContractorListFilter.h"
#include "contractors/ContractorListModel.h"
#include "contractors/ContractorRecord.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "storage/Database.h"
#include "domain/TaxIdentifiers.h"
#include "tests/support/EngineFixture.h"

namespace {

using K = ContractorRecord;

// A contractor as the test wrote it.
struct SavedRow {
  // 0 until the row is stored; zapisz fills in the id it was given.
  qint32 id1 = 0;
  QString skrot;
  QString nazwa;
  QString nip;
  QString miasto;
  // Counts as a tax office only when exactly 1, and `pracownik` works the same way for employees.
  qint16 urzad = 0;
  qint16 pracownik = 0;
};

class ContractorListTest : public EngineTest {
 protected:
  SavedRow zapisz(K::Table t, SavedRow z) {
    K k;
    k.set_skrot(z.skrot);
    k.set_nazwa(z.nazwa);
    k.set_nip(z.nip);
    k.set_miejscowosc(z.miasto);
    k.set_klienturzad(z.urzad);
    k.set_czypracownik(z.pracownik);
    // Taken back from the record, so that the reference sorts and filters by the short name as the
    // record holds it, not as the test passed it in.
    z.skrot = k.skrot();
    z.id1 = k.Zapisz_nowego_kontrahenta(t).id1;
    return z;
  }

  // The ids the model lists, read from the first row to the last, and
  // checked the same when read from the last to the first.
  static std::vector<qint32> lista(K::Table t, const ContractorListFilter& s) {
    ContractorListModel m;
    m.ustaw(t, s);
    std::vector<qint32> w;
    for (int i = 0; i < m.rowCount(); ++i) w.push_back(m.index(i, ContractorListModel::kId).data().toInt());
    // A fresh model, so that its pages are first asked for from the end and not served from the
    // reading before.
    ContractorListModel od_konca;
    od_konca.ustaw(t, s);
    // Sized up front, so each id goes to its own row while reading backwards and the two vectors
    // compare directly.
    std::vector<qint32> wstecz(static_cast<size_t>(od_konca.rowCount()));
    for (int i = od_konca.rowCount() - 1; i >= 0; --i) {
      wstecz[static_cast<size_t>(i)] = od_konca.index(i, ContractorListModel::kId).data().toInt();
    }
    EXPECT_EQ(wstecz, w);
    return w;
  }
};
FORMULANT_ON_BOTH_ENGINES(ContractorListTest);

// Names sorted as a Polish reader expects, letter case aside, by the
// collation of the Polish locale.
const QCollator& kolator() {
  // Built once, on first use; the lambda finishes the settings before the object becomes const.
  static const QCollator k = [] {
    QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
    // Names that differ only in letter case have to count as equal, so that their ids decide the
    // order.
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return k;
}

// With `ciag` the text may stand anywhere, without it only at the beginning: "łódz" is found in
// "Hurtownia Łódzka" with it and not without. Folding evens out letter case but keeps ł apart from
// l.
bool zawiera(const QString& wartosc, const QString& tekst, bool ciag) {
  const QString w = wartosc.toCaseFolded();
  const QString t = tekst.toCaseFolded();
  return ciag ? w.contains(t) : w.startsWith(t);
}

// The same list made plainly from the rows written: filtered by folded
// texts, sorted by the collator, ties in id order.
std::vector<qint32> wzor(const std::vector<SavedRow>& wiersze, const ContractorListFilter& s) {
  std::vector<SavedRow> w;
  for (const SavedRow& z : wiersze) {
    // The selection and the column filter work together: a row has to pass both.
    if (s.wybor == ContractorListFilter::Selection::TaxOffices && z.urzad != 1) continue;
    if (s.wybor == ContractorListFilter::Selection::Employees && z.pracownik != 1) continue;
    if (s.kolumna) {
      bool tak = true;
      switch (*s.kolumna) {
        case ContractorListFilter::Column::Name: tak = zawiera(z.nazwa, s.tekst, s.ciag); break;
        case ContractorListFilter::Column::ShortName: tak = zawiera(z.skrot, s.tekst, s.ciag); break;
        case ContractorListFilter::Column::City: tak = zawiera(z.miasto, s.tekst, s.ciag); break;
        // Both sides are normalised, so the way a NIP is written makes no difference: PL856 finds
        // 856-734-62-15.
        case ContractorListFilter::Column::Nip:
          tak = zawiera(normalizuj_identyfikator(z.nip), normalizuj_identyfikator(s.tekst), s.ciag);
          break;
      }
      if (!tak) continue;
    }
    w.push_back(z);
  }
  if (s.porzadek != ContractorListFilter::SortOrder::Id) {
    const bool skrot = s.porzadek == ContractorListFilter::SortOrder::ShortName;
    // A stable sort leaves rows with equal names as they stood, which is id order as long as the
    // caller passes them as written. A plain sort could swap them.
    std::stable_sort(w.begin(), w.end(), [skrot](const SavedRow& a, const SavedRow& b) {
      return kolator().compare(skrot ? a.skrot : a.nazwa, skrot ? b.skrot : b.nazwa) < 0;
    });
  }
  std::vector<qint32> ids;
  for (const SavedRow& z : w) ids.push_back(z.id1);
  return ids;
}

// Enough contractors for a few pages of the list, with names that repeat
// in other letter cases and differ in Polish letters, towns with % and _,
// NIPs written in several ways.
TEST_P(ContractorListTest, ListsTheRowsOfEachOrderAndFilterAcrossPages) {
  const QStringList kawalki{"Ła", "la", "Łó", "ło", "dź", "dz", "Lu", "Mi", "ża", "źr", "za", "Ą", "a",
                            "Ś",  "s",  "ć",  "C",  "e",  "ę",  "ń",  "N",  "ó",  "O",  " ",  "1", "2"};
  const QStringList miasta{"Łódź",     "Lublin", "Łomża", "Mielec", "100% Wsi",
                           "1000 Wsi", "A_B",    "AXB",   "Żary",   ""};
  // The fixed seed gives the same rows in each run and on both engines, so a failure can be
  // repeated.
  QRandomGenerator los(2026);
  const auto tekst = [&](int najwiecej) {
    QString t;
    // bounded(n) gives 0 to n - 1, so a text has from 1 to `najwiecej` pieces and is never empty.
    const int ile = 1 + static_cast<int>(los.bounded(najwiecej));
    for (int i = 0; i < ile; ++i) t += kawalki[static_cast<int>(los.bounded(kawalki.size()))];
    return t;
  };
  std::vector<SavedRow> wiersze;
  {
    // One transaction covers all 600 rows, and the inner block ends it before the lists are read.
    Transaction tx(stan().baza_danych);
    for (int i = 0; i < 600; ++i) {
      QString nip;
      for (int c = 0; c < 10; ++c) nip += QChar(static_cast<char16_t>(u'0' + los.bounded(10)));
      // By i % 5: 0 writes the form 123-456-78-90, 1 puts PL in front, 3 and 4 keep the bare
      // digits. For 2 the NIP is blank when i also divides by 3, and otherwise the text 1%2_3: i =
      // 12 is blank, i = 7 is not.
      switch (i % 5) {
        case 0: nip = nip.left(3) + "-" + nip.mid(3, 3) + "-" + nip.mid(6, 2) + "-" + nip.mid(8); break;
        case 1: nip = "PL" + nip; break;
        case 2: nip = i % 3 == 0 ? QString() : "1%2_3"; break;
        default: break;
      }
      // A braced list is evaluated from left to right, so the random texts and flags are drawn in
      // a fixed order. About one row in four is a tax office and one in three an employee.
      wiersze.push_back(zapisz(K::kKontrach, {0, tekst(6), tekst(5), nip, miasta[i % miasta.size()],
                                   qint16(los.bounded(4) == 0), qint16(los.bounded(3) == 0)}));
    }
    tx.commit();
  }

  for (ContractorListFilter::SortOrder p :
       {ContractorListFilter::SortOrder::Id, ContractorListFilter::SortOrder::ShortName,
        ContractorListFilter::SortOrder::Name}) {
    for (ContractorListFilter::Selection w :
         {ContractorListFilter::Selection::All, ContractorListFilter::Selection::TaxOffices,
          ContractorListFilter::Selection::Employees}) {
      // `kolumna` stays unset, so this round checks the order and the selection alone.
      ContractorListFilter s;
      s.porzadek = p;
      s.wybor = w;
      SCOPED_TRACE(::testing::Message() << "porzadek " << int(p) << " wybor " << int(w));
      EXPECT_EQ(lista(K::kKontrach, s), wzor(wiersze, s));
    }
  }

  // Typed texts that are easy to get wrong. The blank ending "a " has to count, and % and _ must
  // stand for themselves: "100%" finds "100% Wsi" but not "1000 Wsi", and "a_" finds "A_B" but not
  // "AXB". The empty text lets all rows through.
  const struct {
    ContractorListFilter::Column kolumna;
    const char* tekst;
  } filtry[] = {
      {ContractorListFilter::Column::Name, "ł"},      {ContractorListFilter::Column::Name, "ŁÓ"},
      {ContractorListFilter::Column::Name, "a "},     {ContractorListFilter::Column::Name, "źr"},
      {ContractorListFilter::Column::Name, "1"},      {ContractorListFilter::Column::Name, ""},
      {ContractorListFilter::Column::ShortName, "L"}, {ContractorListFilter::Column::ShortName, "żA"},
      {ContractorListFilter::Column::ShortName, "ż"}, {ContractorListFilter::Column::Nip, "856-7"},
      {ContractorListFilter::Column::Nip, "PL 1"},    {ContractorListFilter::Column::Nip, "3-4"},
      {ContractorListFilter::Column::Nip, "1%2"},     {ContractorListFilter::Column::Nip, "1_2"},
      {ContractorListFilter::Column::Nip, "1x2"},     {ContractorListFilter::Column::City, "100%"},
      {ContractorListFilter::Column::City, "%"},      {ContractorListFilter::Column::City, "a_"},
      {ContractorListFilter::Column::City, "łÓDŹ"},   {ContractorListFilter::Column::City, "_"},
      {ContractorListFilter::Column::City, "ŻARY"},
  };
  for (const auto& f : filtry) {
    // Each of the 21 texts is tried as a beginning and as a part, under three orders, which makes
    // 126 lists.
    for (bool ciag : {false, true}) {
      for (ContractorListFilter::SortOrder p :
           {ContractorListFilter::SortOrder::Id, ContractorListFilter::SortOrder::Name,
            ContractorListFilter::SortOrder::ShortName}) {
        ContractorListFilter s;
        s.kolumna = f.kolumna;
        s.tekst = QString::fromUtf8(f.tekst);
        s.ciag = ciag;
        s.porzadek = p;
        SCOPED_TRACE(::testing::Message() << "kolumna " << int(f.kolumna) << " '" << f.tekst << "' ciag "
                                          << ciag << " porzadek " << int(p));
        EXPECT_EQ(lista(K::kKontrach, s), wzor(wiersze, s));
      }
    }
  }
}

TEST_P(ContractorListTest, TypedTextIsLiteralAndCaseBlind) {
  struct Przypadek {
    QString wartosc;
    QString tekst;
    bool ciag;
    bool pasuje;
  };
  // % and _ are wildcards of LIKE, while *, ? and [ are special to GLOB; the quote and the
  // backslash matter in SQL text and in escapes. Here each one matches only itself: "ab*" finds
  // "ab*c" and not "abc".
  const std::vector<Przypadek> przypadki{
      {"ŁÓDŹ SP. Z O.O.", "łódź", false, true},
      {"łódź sp. z o.o.", "ŁÓDŹ SP", false, true},
      {"Hurtownia Łódzka", "łódz", false, false},
      {"Hurtownia Łódzka", "łódz", true, true},
      {"Zażółć gęślą", "ŻÓŁĆ GĘŚ", true, true},
      {"100% Zdrowia", "100%", false, true},
      {"1000 Drobiazgów", "100%", false, false},
      {"A_B", "a_b", false, true},
      {"AXB", "a_b", false, false},
      {"ab*c", "AB*", false, true},
      {"abc", "ab*", false, false},
      {"abc", "a?c", false, false},
      {"O'Brien", "o'b", false, true},
      {"[x]", "[", false, true},
      {"a\\b", "A\\", false, true},
      {"ab", "a\\", false, false},
      {"Kowalski", "", false, true},
      {"", "", true, true},
      {"", "a", true, false},
  };
  QList<qint32> ids;
  // Each case stores a row of its own, with the value as its name, so ids[i] belongs to
  // przypadki[i].
  for (const Przypadek& p : przypadki) ids << zapisz(K::kKontrach, {0, "X", p.wartosc, "", "", 0, 0}).id1;
  for (size_t i = 0; i < przypadki.size(); ++i) {
    const Przypadek& p = przypadki[i];
    ContractorListFilter s;
    s.kolumna = ContractorListFilter::Column::Name;
    s.tekst = p.tekst;
    s.ciag = p.ciag;
    const std::vector<qint32> w = lista(K::kKontrach, s);
    // Only the case's own row is looked for, since rows of other cases may match as well. Asking
    // for a count of 1 also fails a matching row that is listed twice.
    EXPECT_EQ(std::count(w.begin(), w.end(), ids[static_cast<qsizetype>(i)]) == 1, p.pasuje)
        << p.wartosc.toStdString() << " / " << p.tekst.toStdString() << " ciag=" << p.ciag;
  }
}

TEST_P(ContractorListTest, OwnCompaniesSortAndFilterTheirOwnColumns) {
  const qint32 z = zapisz(K::kMy, {0, "ŻETA", "Żeta", "856-734-62-15", "Łódź", 0, 0}).id1;
  const qint32 a = zapisz(K::kMy, {0, "ALFA", "łąka", "", "Lublin", 0, 0}).id1;
  const qint32 l = zapisz(K::kMy, {0, "LAMBDA", "Lambda", "", "Łomża", 0, 0}).id1;
  // An ordinary contractor with the NIP and town of the first company; it is in the other table
  // and must not turn up in any list below.
  zapisz(K::kKontrach, {0, "ALFA", "Alfa", "856-734-62-15", "Łódź", 0, 0});
  ContractorListFilter s;
  EXPECT_EQ(lista(K::kMy, s), (std::vector<qint32>{z, a, l}));
  s.porzadek = ContractorListFilter::SortOrder::ShortName;
  EXPECT_EQ(lista(K::kMy, s), (std::vector<qint32>{a, l, z}));
  s.porzadek = ContractorListFilter::SortOrder::Name;
  // By name the order is Lambda, łąka, Żeta: ł comes after l, and the small letter makes no
  // difference.
  EXPECT_EQ(lista(K::kMy, s), (std::vector<qint32>{l, a, z}));
  s.kolumna = ContractorListFilter::Column::Nip;
  s.tekst = "PL856";
  EXPECT_EQ(lista(K::kMy, s), std::vector<qint32>{z});
  s.kolumna = ContractorListFilter::Column::City;
  // Łódź and Łomża begin with ł, Lublin does not. The order by name still holds from above, so
  // Lambda's row comes before Żeta's.
  s.tekst = "ł";
  EXPECT_EQ(lista(K::kMy, s), (std::vector<qint32>{l, z}));
  // Own companies are neither tax offices nor employees.
  s = {};
  // The reset also dropped the column filter, so the list is empty because of the selection alone.
  s.wybor = ContractorListFilter::Selection::TaxOffices;
  EXPECT_TRUE(lista(K::kMy, s).empty());
}

// The file walks the index of the order (no sorting of the rows) and finds
// a typed beginning of the ordered column on it; the server plans by its
// statistics.
TEST_P(ContractorListTest, TheOrderAndATypedBeginningAreServedByAnIndex) {
  if (onServer()) return;
  // `indeks` is the index the plan has to name. `szukanie` is the range search expected on it, or
  // null where the typed text cannot narrow that index: without a filter, or with one on another
  // column that looks anywhere in the text.
  const struct {
    ContractorListFilter::SortOrder porzadek;
    std::optional<ContractorListFilter::Column> kolumna;
    bool ciag;
    const char* indeks;
    const char* szukanie;
  } przypadki[] = {
      {ContractorListFilter::SortOrder::ShortName, std::nullopt, false, "ix_kontrach_klucz_skrotu", nullptr},
      {ContractorListFilter::SortOrder::Name, ContractorListFilter::Column::Name, false,
       "ix_kontrach_klucz_nazwy", "klucz_nazwy>?"},
      {ContractorListFilter::SortOrder::Name, ContractorListFilter::Column::ShortName, true,
       "ix_kontrach_klucz_nazwy", nullptr},
      {ContractorListFilter::SortOrder::ShortName, ContractorListFilter::Column::ShortName, false,
       "ix_kontrach_klucz_skrotu", "klucz_skrotu>?"},
  };
  for (const auto& p : przypadki) {
    ContractorListFilter s;
    s.porzadek = p.porzadek;
    s.kolumna = p.kolumna;
    s.tekst = QStringLiteral("Łó");
    s.ciag = p.ciag;
    // The condition, key and values come from the list's own code, so the plan explained below is
    // for its real filter. id1 after the key settles ties.
    const PagedRows::Part c = czesc_listy(K::kKontrach, s, sqlengine::Engine::Sqlite);
    const QString sql =
        QStringLiteral("EXPLAIN QUERY PLAN SELECT %1 FROM %2 WHERE (%3) ORDER BY %4 ASC, id1 ASC LIMIT 256")
            .arg(c.kolumny, c.tabela, c.warunek, c.klucz.first());
    // The placeholders are bound as for a real run. Column 3 of each answer row holds the readable
    // description of a step.
    QSqlQuery plan = stan().baza_danych.exec(sql, c.wartosci);
    QString opis;
    while (plan.next()) opis += plan.value(3).toString() + QLatin1Char(';');
    SCOPED_TRACE(opis.toStdString());
    EXPECT_TRUE(opis.contains(QLatin1String(p.indeks)));
    // SQLite names a temporary B-tree when it has to sort the rows itself, which would mean going
    // through all matching rows for a single page.
    EXPECT_FALSE(opis.contains(QLatin1String("TEMP B-TREE")));
    // SQLite writes the lower end of a range as column>?, also where the condition is >=.
    if (p.szukanie) {
      EXPECT_TRUE(opis.contains(QLatin1String(p.szukanie)));
    }
  }
}

// A row added on the card shows at the end only, even where pages of the
// list are read after it was stored; a changed row shows its new texts in
// its place.
TEST_P(ContractorListTest, AddedAndChangedRowsShowOnceBesideThePages) {
  std::vector<qint32> ids;
  {
    Transaction tx(stan().baza_danych);
    // Padding to three digits makes the order by name the same as the order of ids, Nazwa 009
    // before Nazwa 010, so ids[i] is expected in row i.
    for (int i = 0; i < 700; ++i) {
      ids.push_back(zapisz(K::kKontrach, {0, QString("K%1").arg(i, 3, 10, QChar('0')),
                               QString("Nazwa %1").arg(i, 3, 10, QChar('0')), "", "", 0, 0})
                        .id1);
    }
    tx.commit();
  }
  ContractorListModel m;
  ContractorListFilter s;
  s.porzadek = ContractorListFilter::SortOrder::Name;
  m.ustaw(K::kKontrach, s);
  // Reading row 0 fetches the beginning of the list before the changes below; pages read later
  // come from a table that has changed since.
  ASSERT_EQ(m.index(0, ContractorListModel::kId).data().toInt(), ids[0]);

  // Changed on the card, two rows now sort elsewhere in the table: one to
  // its end, one to its start.
  const auto zmien_w_tabeli = [](qint32 id1, const QString& skrot, const QString& nazwa) {
    // Writes to the table past the model, which is told separately through zmien. The key columns
    // change together with the texts, because the list is ordered by them and a row with old keys
    // would keep its old place.
    stan().baza_danych.exec(
        QStringLiteral(
            "UPDATE kontrach SET skrot = ?, nazwa = ?, klucz_skrotu = ?, klucz_nazwy = ? WHERE id1 = ?"),
        {skrot, nazwa, klucze_kontrahenta::klucz_tekstu(skrot), klucze_kontrahenta::klucz_tekstu(nazwa),
         id1});
  };
  // Row 5 now sorts last in the table, so a page read at the end could bring it a second time.
  zmien_w_tabeli(ids[5], "ZMIANA", "Zmieniona");
  m.zmien(5, {ids[5], "ZMIANA", "Zmieniona"});
  // Row 600 goes the other way: it now sorts before all others, so a page read around its old
  // place no longer meets it.
  zmien_w_tabeli(ids[600], "AAA", "Aaa na początek");
  m.zmien(600, {ids[600], "AAA", "Aaa na początek"});

  // Sorts into a page not read yet, in the middle.
  const qint32 nowy = zapisz(K::kKontrach, {0, "A", "Nazwa 350a", "", "", 0, 0}).id1;
  // The new row takes the index after the last one, 700, although its name belongs between Nazwa
  // 350 and Nazwa 351.
  const int wiersz = m.dodaj_na_koncu({nowy, "A", "Nazwa 350a"});
  EXPECT_EQ(wiersz, 700);
  zmien_w_tabeli(nowy, "B", "Nowa nazwa");
  m.zmien(700, {nowy, "B", "Nowa nazwa"});

  // Every row once, each in the place it had, read from the end back.
  ASSERT_EQ(m.rowCount(), 701);
  // There are exactly 701 places, so the row count asserted above has to hold before the loop
  // writes by row number.
  std::vector<qint32> pokazane(701, 0);
  for (int i = m.rowCount() - 1; i >= 0; --i) {
    pokazane[size_t(i)] = m.index(i, ContractorListModel::kId).data().toInt();
  }
  // The old order with the new row at the end: no change moves a row while the model stays open.
  std::vector<qint32> oczekiwane = ids;
  oczekiwane.push_back(nowy);
  EXPECT_EQ(pokazane, oczekiwane);
  EXPECT_EQ(m.index(5, ContractorListModel::kSkrot).data().toString(), "ZMIANA");
  EXPECT_EQ(m.index(5, ContractorListModel::kNazwa).data().toString(), "Zmieniona");
  // The neighbour keeps its own text, so a change reaches just the row it was made for.
  EXPECT_EQ(m.index(6, ContractorListModel::kNazwa).data().toString(), "Nazwa 006");
  EXPECT_EQ(m.index(600, ContractorListModel::kNazwa).data().toString(), "Aaa na początek");
  EXPECT_EQ(m.index(700, ContractorListModel::kNazwa).data().toString(), "Nowa nazwa");

  // Read again, the rows take their places in the order.
  m.ustaw(K::kKontrach, s);
  ASSERT_EQ(m.rowCount(), 701);
  // "Aaa na początek" now comes first and "Zmieniona" last, behind the added "Nowa nazwa".
  EXPECT_EQ(m.index(0, ContractorListModel::kId).data().toInt(), ids[600]);
  EXPECT_EQ(m.index(700, ContractorListModel::kId).data().toInt(), ids[5]);
}

}  // namespace
