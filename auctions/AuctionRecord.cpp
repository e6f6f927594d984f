#include "auctions/AuctionRecord.h"

#include <QCollator>
#include <QLocale>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "storage/SqlText.h"

namespace {

struct KolumnaTekstu {
  const char* kolumna;
  QString AuctionRecord::*wlasciwosc;
};

// Every text column with the property it maps to.
constexpr KolumnaTekstu kTeksty[] = {
    {"aukcje_skrot", &AuctionRecord::Aukcje_skrot},
    {"aukcje_nr", &AuctionRecord::Aukcje_nr},
    {"aukcje_tytul", &AuctionRecord::Aukcje_tytul},
    {"aukcje_opis", &AuctionRecord::Aukcje_opis},
    {"aukcje_nick", &AuctionRecord::Aukcje_nick},
    {"aukcje_kth_nazwa", &AuctionRecord::Aukcje_kth_nazwa},
    {"aukcje_kth_nazwa1", &AuctionRecord::Aukcje_kth_nazwa1},
    {"aukcje_kth_nazwisko", &AuctionRecord::Aukcje_kth_nazwisko},
    {"aukcje_kth_adres", &AuctionRecord::Aukcje_kth_adres},
    {"aukcje_kth_kodp", &AuctionRecord::Aukcje_kth_kodP},
    {"aukcje_kth_miejscowosc", &AuctionRecord::Aukcje_kth_miejscowosc},
    {"aukcje_kth_telefon", &AuctionRecord::Aukcje_kth_telefon},
    {"aukcje_kth_email", &AuctionRecord::Aukcje_kth_email},
    {"aukcje_kth_www", &AuctionRecord::Aukcje_kth_www},
    {"aukcje_kth_konto_lk", &AuctionRecord::Aukcje_kth_konto_lk},
    {"aukcje_kth_konto_bank", &AuctionRecord::Aukcje_kth_konto_bank},
    {"aukcje_kth_konto_konto", &AuctionRecord::Aukcje_kth_konto_konto},
    {"aukcje_gadu_gadu", &AuctionRecord::Aukcje_gadu_gadu},
    {"aukcje_tlen", &AuctionRecord::Aukcje_tlen},
    {"aukcje_spik", &AuctionRecord::Aukcje_spik},
    {"aukcje_icq", &AuctionRecord::Aukcje_icq},
    {"aukcje_notka", &AuctionRecord::Aukcje_notka},
    {"aukcje_strona_aukcji", &AuctionRecord::Aukcje_strona_aukcji},
};

const QString kKwota = QStringLiteral("aukcje_kwota");

// An empty property is stored as an empty text, never as NULL.
QVariant tekst(const QString& t) { return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t); }

QStringList kolumny_zapisu() {
  QStringList k;
  for (const KolumnaTekstu& t : kTeksty) k << QString::fromLatin1(t.kolumna);
  k << kKwota;
  return k;
}

QVariantList wartosci_zapisu(const AuctionRecord& a) {
  QVariantList w;
  for (const KolumnaTekstu& t : kTeksty) w << tekst(a.*t.wlasciwosc);
  w << QVariant::fromValue<qint64>(a.Aukcje_kwota.units());
  return w;
}

// The file's LIKE folds the letter case of ASCII letters only: every
// other character of the prefix matches any one character there, and the
// rows are then compared with Unicode case folding.
QString wzorzec_wstepny(const QString& prefiks) {
  QString ascii;
  QString wzorzec;
  for (const QChar c : prefiks) {
    if (c.unicode() < 128) {
      ascii += c;
      continue;
    }
    wzorzec += wzorzec_poczatku(ascii).chopped(1) + QLatin1Char('_');
    ascii.clear();
  }
  return wzorzec + wzorzec_poczatku(ascii);
}

}  // namespace

void AuctionRecord::init_data() { *this = AuctionRecord(); }

void AuctionRecord::copy1(AuctionRecord& cel) const {
  const qint32 id = cel.Aukcje_id;
  cel = *this;
  cel.Aukcje_id = id;
}

QList<AuctionRow> AuctionRecord::lista(const QString& poczatek_tytulu) {
  QString sql =
      QStringLiteral("SELECT aukcje_id, aukcje_tytul, aukcje_nr, aukcje_kwota, aukcje_nick FROM tb_aukcje");
  QVariantList wartosci;
  if (!poczatek_tytulu.isEmpty()) {
    sql += QStringLiteral(" WHERE aukcje_tytul %1 ? ESCAPE '\\'")
               .arg(sqlengine::likeNoCase(stan().baza_danych.engine()));
    wartosci << wzorzec_wstepny(poczatek_tytulu);
  }
  QSqlQuery q = stan().baza_danych.exec(sql, wartosci);
  const QString szukany = poczatek_tytulu.toCaseFolded();
  QList<AuctionRow> wynik;
  while (q.next()) {
    AuctionRow w{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                 kwota_kolumny(q.value(3)).toText(), q.value(4).toString()};
    if (w.tytul.toCaseFolded().startsWith(szukany)) wynik << w;
  }
  QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
  std::stable_sort(wynik.begin(), wynik.end(), [&porzadek](const AuctionRow& a, const AuctionRow& b) {
    return porzadek.compare(a.tytul, b.tytul) < 0;
  });
  return wynik;
}

std::optional<QSqlRecord> AuctionRecord::edytuj_wybrany(qint32 nridedytuj) {
  QSqlQuery q =
      stan().baza_danych.exec(QStringLiteral("SELECT * FROM tb_aukcje WHERE aukcje_id = ?"), {nridedytuj});
  if (!q.next()) return std::nullopt;
  const QSqlRecord wiersz = q.record();
  Aukcje_id = wiersz.value(QStringLiteral("aukcje_id")).toInt();
  for (const KolumnaTekstu& t : kTeksty) {
    const QString v = wiersz.value(QString::fromLatin1(t.kolumna)).toString();
    if (!v.isEmpty()) this->*t.wlasciwosc = v;
  }
  if (!wiersz.isNull(kKwota)) Aukcje_kwota = kwota_kolumny(wiersz.value(kKwota));
  return wiersz;
}

void AuctionRecord::zapisz_nowa_aukcja() {
  Database& db = stan().baza_danych;
  Transaction tx(db);
  const qint32 id = static_cast<qint32>(nastepny_numer(db, QStringLiteral("tb_aukcje")));
  const QStringList kolumny = kolumny_zapisu();
  QStringList miejsca(kolumny.size() + 1, QStringLiteral("?"));
  db.exec(QStringLiteral("INSERT INTO tb_aukcje (aukcje_id, %1) VALUES (%2)")
              .arg(kolumny.join(QStringLiteral(", ")), miejsca.join(QStringLiteral(", "))),
          QVariantList{id} + wartosci_zapisu(*this));
  tx.commit();
  Aukcje_id = id;
}

void AuctionRecord::zapisz_po_edycji_aukcje(qint32 id1) {
  QStringList przypisania;
  for (const QString& k : kolumny_zapisu()) przypisania << k + QStringLiteral(" = ?");
  QSqlQuery q = stan().baza_danych.exec(QStringLiteral("UPDATE tb_aukcje SET %1 WHERE aukcje_id = ?")
                                            .arg(przypisania.join(QStringLiteral(", "))),
                                        wartosci_zapisu(*this) + QVariantList{id1});
  if (q.numRowsAffected() == 0) throw brak_rekordu(id1);
}

void AuctionRecord::usun(qint32 ktory) {
  stan().baza_danych.exec(QStringLiteral("DELETE FROM tb_aukcje WHERE aukcje_id = ?"), {ktory});
}

Money AuctionRecord::kwota_kolumny(const QVariant& wartosc) { return Money::fromUnits(wartosc.toLongLong()); }
