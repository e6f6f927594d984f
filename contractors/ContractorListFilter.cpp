/*
 * Turns the contractor list's filter into the description of one paged query. The table choice
 * decides the column names, the order adds a stored sort key, and the group and typed text become
 * conditions. Two condition texts are built side by side over one list of bound values; they
 * differ only in passing a column through withoutIndex when it is not the sort key.
 */
#include "contractors/ContractorListFilter.h"

#include <QStringList>

#include "storage/ContractorSearchKeys.h"
#include "domain/PolishSortKey.h"
#include "storage/SqlText.h"

namespace {

using klucze_kontrahenta::Key;

Key klucz_kolumny(ContractorListFilter::Column k) {
  switch (k) {
    case ContractorListFilter::Column::Name: return Key::Name;
    case ContractorListFilter::Column::ShortName: return Key::ShortName;
    case ContractorListFilter::Column::Nip: return Key::Nip;
    case ContractorListFilter::Column::City: return Key::City;
  }
  return Key::Name;
}

}  // namespace

PagedRows::Part czesc_listy(ContractorRecord::Table tabela, const ContractorListFilter& s,
                            sqlengine::Engine silnik) {
  const bool my = tabela == ContractorRecord::kMy;
  PagedRows::Part c;
  c.tabela = my ? QStringLiteral("my") : QStringLiteral("kontrach");
  c.kolumny = my ? QStringLiteral("id1, mskrot, mnazwa") : QStringLiteral("id1, skrot, nazwa");
  c.liczba_kolumn = 3;
  c.klucz = QStringList{QStringLiteral("id1")};
  c.pozycje_klucza = {0};
  QString klucz_porzadku;
  if (s.porzadek != ContractorListFilter::SortOrder::Id) {
    klucz_porzadku = klucze_kontrahenta::kolumna(
        c.tabela, s.porzadek == ContractorListFilter::SortOrder::ShortName ? Key::ShortName : Key::Name);
    c.kolumny += QStringLiteral(", ") + klucz_porzadku;
    c.liczba_kolumn = 4;
    // Positions run parallel to klucz: the order's key is the fourth column read, so {3, 0} stands
    // for that key followed by id1.
    c.klucz.prepend(klucz_porzadku);
    c.pozycje_klucza = {3, 0};
  }

  QStringList warunki;
  QStringList warunki_dlugie;
  // Values are appended once for both texts, so each text must get the same placeholders in the
  // same order.
  const auto dodaj = [&](const QString& kolumna, const QString& reszta, const QVariantList& wartosci) {
    warunki << kolumna + reszta;
    // A long list walks the index of its order and checks the filter on
    // the way.
    warunki_dlugie << (kolumna == klucz_porzadku ? kolumna : sqlengine::withoutIndex(kolumna, silnik)) +
                          reszta;
    c.wartosci << wartosci;
  };
  if (s.wybor != ContractorListFilter::Selection::All) {
    if (my) {
      // Own companies are neither tax offices nor employees.
      warunki << QStringLiteral("1 = 0");
      warunki_dlugie << QStringLiteral("1 = 0");
    } else {
      dodaj(s.wybor == ContractorListFilter::Selection::TaxOffices ? QStringLiteral("klienturzad")
                                                                   : QStringLiteral("czypracownik"),
            QStringLiteral(" = ?"), {1});
    }
  }
  if (s.kolumna) {
    const QString klucz = *s.kolumna == ContractorListFilter::Column::Nip
                              ? klucze_kontrahenta::klucz_nip(s.tekst)
                              : klucze_kontrahenta::klucz_tekstu(s.tekst);
    const QString kolumna = klucze_kontrahenta::kolumna(c.tabela, klucz_kolumny(*s.kolumna));
    // An empty text is at the start of, and in, every value.
    if (!klucz.isEmpty() && s.ciag) {
      dodaj(kolumna, QStringLiteral(" LIKE ? ESCAPE '\\'"), {QLatin1Char('%') + wzorzec_poczatku(klucz)});
    } else if (!klucz.isEmpty()) {
      // The keys that start with the text form one run of the index.
      dodaj(kolumna, QStringLiteral(" >= ?"), {klucz});
      // The upper bound is exclusive: klucz itself is inside the run, za_kluczami(klucz) is not.
      dodaj(kolumna, QStringLiteral(" < ?"), {za_kluczami(klucz)});
    }
  }
  if (warunki.isEmpty()) {
    // A condition must exist even without a filter, because ContractorListModel::pomin appends "
    // AND id1 <> ?" to it. The long text stays empty here, which pomin checks before appending.
    c.warunek = QStringLiteral("1 = 1");
  } else {
    c.warunek = warunki.join(QStringLiteral(" AND "));
    c.warunek_dlugi = warunki_dlugie.join(QStringLiteral(" AND "));
  }
  return c;
}
