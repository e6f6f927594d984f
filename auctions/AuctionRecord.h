#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

#include "domain/Money.h"

// One row of the auction list.
struct AuctionRow {
  qint32 aukcje_id = 0;
  QString tytul;
  QString nr;
  QString kwota;  // "1234,50"
  QString nick;
};

// The record of the auction register (table tb_aukcje): the auction and its
// buyer. The list window, the card and each operation's caller hold their
// own instance and copy between them with copy1.
class AuctionRecord {
 public:
  qint32 Aukcje_id = 0;
  QString Aukcje_skrot;
  QString Aukcje_nr;
  QString Aukcje_tytul;
  QString Aukcje_opis;
  Money Aukcje_kwota;
  QString Aukcje_nick;
  QString Aukcje_kth_nazwa;
  QString Aukcje_kth_nazwa1;
  QString Aukcje_kth_konto_lk;
  QString Aukcje_kth_konto_bank;
  QString Aukcje_kth_konto_konto;
  QString Aukcje_kth_adres;
  QString Aukcje_kth_kodP;
  QString Aukcje_kth_miejscowosc;
  QString Aukcje_kth_telefon;
  QString Aukcje_kth_email;
  QString Aukcje_kth_www;
  QString Aukcje_gadu_gadu;
  QString Aukcje_tlen;
  QString Aukcje_spik;
  QString Aukcje_icq;
  QString Aukcje_notka;
  // Not shown on the card; a loaded value is written back unchanged.
  QString Aukcje_kth_nazwisko;
  QString Aukcje_strona_aukcji;

  // Id 0, amount 0, every text empty.
  void init_data();
  // Copies everything but the id into the target.
  void copy1(AuctionRecord& cel) const;

  // The auctions whose title starts with the prefix, letter case ignored
  // (Polish letters included), in the order of their titles; every auction
  // for an empty prefix. Throws AppError.
  static QList<AuctionRow> lista(const QString& poczatek_tytulu);

  // Loads the auction into the properties and returns its row as read (NULL
  // columns stay null). A NULL or empty column leaves its property as it
  // was. No value when there is no such auction. Throws AppError.
  std::optional<QSqlRecord> edytuj_wybrany(qint32 nridedytuj);
  // Stores the properties as a new auction under the next number of the
  // counter "tb_aukcje", which also becomes Aukcje_id. Throws AppError.
  void zapisz_nowa_aukcja();
  // Rewrites the auction id1 from the properties. Throws AppError, also when
  // there is no such auction.
  void zapisz_po_edycji_aukcje(qint32 id1);
  // Deletes the auction. Throws AppError.
  static void usun(qint32 ktory);

  // The amount column as money (it holds whole ten-thousandths).
  static Money kwota_kolumny(const QVariant& wartosc);
};
