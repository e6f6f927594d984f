#include "bank/BankDocument.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "bank/BankTransfer.h"
#include "domain/AppError.h"
#include "storage/AppState.h"
#include "widgets/ErrorBox.h"
#include "storage/SqlText.h"

namespace {

const QString kKlasa = QStringLiteral("clsDokument");

// The table of a document kind, plain or cyclic; empty for any other kind.
QString tabela_rodzaju(qint16 pzs, bool cykl) {
  switch (pzs) {
    case BankDocument::kBank: return cykl ? QStringLiteral("kartotekacykl") : QStringLiteral("kartoteka");
    case BankDocument::kZus:
      return cykl ? QStringLiteral("kartotekazuscykl") : QStringLiteral("kartotekazus");
    case BankDocument::kSkarbowy:
      return cykl ? QStringLiteral("kartotekaskarbowycykl") : QStringLiteral("kartotekaskarbowy");
    default: return {};
  }
}

void usun_z(const QString& tabela, qint32 ktory, const QString& funkcja) {
  if (tabela.isEmpty()) return;
  try {
    stan().baza_danych.exec(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE nr_id = ?"),
                            {ktory});
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, funkcja);
  }
}

}  // namespace

void BankDocument::zapisz_nowy_rekord(const QString& tabela, const BankTransfer& d) {
  Database& db = stan().baza_danych;
  Transaction tx(db);
  const qint64 nr = db.insert(
      QStringLiteral("INSERT INTO ") + tabela +
          QStringLiteral(" (data, my_nazwa, my_adres, my_konto, dost_nazwa, dost_adres, dost_konto, "
                         "tytulem, tytulemcd, kwota, id_kontrah, id_my, dost_lk, dost_bank, my_lk, "
                         "my_bank, bufor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {d.data.isValid() ? QVariant(data_sql(d.data)) : QVariant(), tekst_lub_null(d.my_nazwa),
       tekst_lub_null(d.my_adres), tekst_lub_null(d.my_konto), tekst_lub_null(d.dost_nazwa),
       tekst_lub_null(d.dost_adres), tekst_lub_null(d.dost_konto), tekst_lub_null(d.tytulem),
       tekst_lub_null(d.tytulemcd), tekst_lub_null(d.kwota), d.id_kontrah, d.id_my, tekst_lub_null(d.dost_lk),
       tekst_lub_null(d.dost_bank), tekst_lub_null(d.my_lk), tekst_lub_null(d.my_bank), bufor_sql(d.bufor)},
      QStringLiteral("nr_id"));
  // Only stored transfers keep the split payment fields; they go to the row
  // just stored by its key (on a server another station's row may be newer).
  if (tabela == QLatin1String("kartoteka") && !d.mpp_vat.isEmpty()) {
    db.exec(QStringLiteral("UPDATE kartoteka SET mpp_vat = ?, mpp_nip = ?, mpp_faktura = ? WHERE nr_id = ?"),
            {d.mpp_vat, tekst_lub_null(d.mpp_nip), tekst_lub_null(d.mpp_faktura), nr});
  }
  tx.commit();
}

void BankDocument::zapisz_kartoteka(const BankTransfer& dokument) {
  zapisz_nowy_rekord(QStringLiteral("kartoteka"), dokument);
}

bool BankDocument::zapisz_kartoteka_cykl(const BankTransfer& dokument) {
  try {
    zapisz_nowy_rekord(QStringLiteral("kartotekacykl"), dokument);
    return true;
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("zapisz_kartoteka_cykl"));
    return false;
  }
}

bool BankDocument::zapisz_wplywy(const BankTransfer& dokument, qint16 varJakieWplywy) {
  try {
    zapisz_nowy_rekord(
        varJakieWplywy == kKartoteka ? QStringLiteral("kartoteka") : QStringLiteral("kartotekawplywy"),
        dokument);
    return true;
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("zapisz_wplywy"));
    return false;
  }
}

void BankDocument::edytuj_wybrany(qint32 nridedytuj) {
  wczytaj(QStringLiteral("kartoteka"), nridedytuj, QStringLiteral("edytuj_wybrany"));
}

void BankDocument::edytuj_wybrany_cykl(qint32 nridedytuj) {
  wczytaj(QStringLiteral("kartotekacykl"), nridedytuj, QStringLiteral("edytuj_wybrany_cykl"));
}

void BankDocument::wczytaj(const QString& tabela, qint32 nr, const QString& funkcja) {
  QSqlQuery q;
  try {
    q = stan().baza_danych.exec(
        QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE nr_id = ?"), {nr});
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, funkcja);
    return;
  }
  edytuj_do_zmiennych(q, nr);
}

void BankDocument::edytuj_do_zmiennych(QSqlQuery& q, qint32 nr) {
  try {
    if (!q.next()) throw brak_rekordu(nr);
    const auto tekst = [&q](const char* kolumna, QString& wlasciwosc) {
      const QString v = q.value(QLatin1String(kolumna)).toString();
      if (!v.isEmpty()) wlasciwosc = v;
    };
    const auto liczba = [&q](const char* kolumna, qint64& wlasciwosc) {
      const QVariant v = q.value(QLatin1String(kolumna));
      if (!v.isNull() && !v.toString().isEmpty()) wlasciwosc = v.toLongLong();
    };
    tekst("my_nazwa", NazwaMy);
    tekst("my_adres", AdresMy);
    tekst("my_konto", KontoMy);
    tekst("my_lk", my_lk);
    tekst("my_bank", my_bank);
    tekst("dost_nazwa", NazwaKontrach);
    tekst("dost_adres", AdresKontrach);
    tekst("dost_konto", KontoKontrach);
    tekst("dost_lk", dost_lk);
    tekst("dost_bank", dost_bank);
    tekst("tytulem", tytulem);
    tekst("tytulemcd", tytulemcd);
    tekst("kwota", Kwota);
    liczba("id_kontrah", id_kontrach);
    liczba("id_my", id_my);
    const bool z_mpp = q.record().indexOf(QStringLiteral("mpp_vat")) >= 0;
    MppVat = z_mpp ? q.value(QStringLiteral("mpp_vat")).toString() : QString();
    MppNip = z_mpp ? q.value(QStringLiteral("mpp_nip")).toString() : QString();
    MppFaktura = z_mpp ? q.value(QStringLiteral("mpp_faktura")).toString() : QString();
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("edytuj_do_zmiennych"));
  }
}

void BankDocument::usun(qint32 ktory, qint16 pzs) {
  usun_z(tabela_rodzaju(pzs, false), ktory, QStringLiteral("usun"));
}

void BankDocument::usun_cykl(qint32 ktory, qint16 pzs) {
  usun_z(tabela_rodzaju(pzs, true), ktory, QStringLiteral("usun_cykl"));
}

void BankDocument::zatwierdz(qint32 ktory, qint16 drzewkoPZS, qint16 ktoradata) {
  const QString tabela = tabela_rodzaju(drzewkoPZS, false);
  if (tabela.isEmpty()) return;
  try {
    Database& db = stan().baza_danych;
    const QSqlQuery q =
        ktoradata == 1
            ? db.exec(QStringLiteral("UPDATE ") + tabela +
                          QStringLiteral(" SET bufor = 0, data = ? WHERE nr_id = ?"),
                      {data_sql(QDate::currentDate()), ktory})
            : db.exec(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET bufor = 0 WHERE nr_id = ?"),
                      {ktory});
    if (q.numRowsAffected() == 0) throw brak_rekordu(ktory);
  } catch (const AppError& e) {
    pokaz_blad(e.opis(), e.numer(), kKlasa, QStringLiteral("zatwierdz"));
  }
}
