#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

#include "domain/Contractor.h"

// The record of contractors (table kontrach: payees, payers, employees, tax
// offices) and of own companies (table my, the same columns with the
// prefix "m"). Each operation is told the table it works on.
//
// Texts are stored as they are set, an empty one as an empty text. The
// short name, name and street are cut to 15, 100 and 30 characters when set.
class ContractorRecord {
 public:
  enum Table : qint16 { kKontrach = 0, kMy = 1 };

  static Table tabela(ContractorTable t) { return t == ContractorTable::OwnCompanies ? kMy : kKontrach; }

  // Suggested account of a row that names none.
  static constexpr qint16 kBrakKonta = -1;

  // What Zapisz_nowego_kontrahenta stored.
  struct SavedRow {
    qint32 id1 = 0;
    QString nazwa;
    QString skrot;
  };

  // Short name, the sort key of the lists.
  const QString& skrot() const { return skrot_; }
  void set_skrot(const QString& v) { skrot_ = v.left(15); }
  // Full name, printed on the forms.
  const QString& nazwa() const { return nazwa_; }
  void set_nazwa(const QString& v) { nazwa_ = v.left(100); }
  // Street.
  const QString& ulica() const { return ulica_; }
  void set_ulica(const QString& v) { ulica_ = v.left(30); }
  const QString& numerdomu() const { return numerdomu_; }
  void set_numerdomu(const QString& v) { numerdomu_ = v; }
  // Flat or premises number.
  const QString& jednostka() const { return jednostka_; }
  void set_jednostka(const QString& v) { jednostka_ = v; }
  const QString& miejscowosc() const { return miejscowosc_; }
  void set_miejscowosc(const QString& v) { miejscowosc_ = v; }
  const QString& kod() const { return kod_; }
  void set_kod(const QString& v) { kod_ = v; }
  const QString& nip() const { return nip_; }
  void set_nip(const QString& v) { nip_ = v; }
  const QString& regon() const { return regon_; }
  void set_regon(const QString& v) { regon_ = v; }
  const QString& pesel() const { return pesel_; }
  void set_pesel(const QString& v) { pesel_ = v; }
  // Account 1: check digits, bank number, account number, bank name.
  const QString& Lk() const { return Lk_; }
  void set_Lk(const QString& v) { Lk_ = v; }
  const QString& NrBanku() const { return NrBanku_; }
  void set_NrBanku(const QString& v) { NrBanku_ = v; }
  const QString& rachunek1() const { return rachunek1_; }
  void set_rachunek1(const QString& v) { rachunek1_ = v; }
  const QString& w_banku1() const { return w_banku1_; }
  void set_w_banku1(const QString& v) { w_banku1_ = v; }
  // Account 2, the same parts.
  const QString& lk2() const { return lk2_; }
  void set_lk2(const QString& v) { lk2_ = v; }
  const QString& NrBanku2() const { return NrBanku2_; }
  void set_NrBanku2(const QString& v) { NrBanku2_ = v; }
  const QString& rachunek2() const { return rachunek2_; }
  void set_rachunek2(const QString& v) { rachunek2_ = v; }
  const QString& w_banku2() const { return w_banku2_; }
  void set_w_banku2(const QString& v) { w_banku2_ = v; }
  const QString& telefon1() const { return telefon1_; }
  void set_telefon1(const QString& v) { telefon1_ = v; }
  const QString& telefon2() const { return telefon2_; }
  void set_telefon2(const QString& v) { telefon2_ = v; }
  const QString& telefax() const { return telefax_; }
  void set_telefax(const QString& v) { telefax_ = v; }
  const QString& email() const { return email_; }
  void set_email(const QString& v) { email_ = v; }
  const QString& www() const { return www_; }
  void set_www(const QString& v) { www_ = v; }
  // Contact persons.
  const QString& imienazwiskoosoba1() const { return imienazwiskoosoba1_; }
  void set_imienazwiskoosoba1(const QString& v) { imienazwiskoosoba1_ = v; }
  const QString& telefonosoba1() const { return telefonosoba1_; }
  void set_telefonosoba1(const QString& v) { telefonosoba1_ = v; }
  const QString& emailosoba1() const { return emailosoba1_; }
  void set_emailosoba1(const QString& v) { emailosoba1_ = v; }
  const QString& imienazwiskoosoba2() const { return imienazwiskoosoba2_; }
  void set_imienazwiskoosoba2(const QString& v) { imienazwiskoosoba2_ = v; }
  const QString& telefonosoba2() const { return telefonosoba2_; }
  void set_telefonosoba2(const QString& v) { telefonosoba2_ = v; }
  const QString& emailosoba2() const { return emailosoba2_; }
  void set_emailosoba2(const QString& v) { emailosoba2_ = v; }
  // An own company's individual ZUS contribution account (NRS), as typed;
  // contractors have none.
  const QString& nrs() const { return nrs_; }
  void set_nrs(const QString& v) { nrs_ = v.left(40); }
  const QString& notatki() const { return notatki_; }
  void set_notatki(const QString& v) { notatki_ = v; }
  // 1 = employee (contractors only).
  qint16 czypracownik() const { return czypracownik_; }
  void set_czypracownik(qint16 v) { czypracownik_ = v; }
  // 1 = tax office (contractors only).
  qint16 klienturzad() const { return klienturzad_; }
  void set_klienturzad(qint16 v) { klienturzad_ = v; }
  // Suggested account: 0 account 1, 1 account 2 (kBrakKonta after reading
  // a row that names none).
  qint16 domyslnekonto() const { return domyslnekonto_; }
  void set_domyslnekonto(qint16 v) { domyslnekonto_ = v; }
  // 1 = the default own company (own companies only).
  qint16 domyslnafirma() const { return domyslnafirma_; }
  void set_domyslnafirma(qint16 v) { domyslnafirma_ = v; }

  // True when both the name and the short name are filled in.
  bool sprawdzenie() const;

  // Reads the row id1 of the table into the properties (texts as stored,
  // NULL as empty); false when there is no such row. Throws AppError.
  bool wczytaj(qint32 id1, Table t);

  // Stores the properties as a new row of the table and tells its
  // key, name and short name. Throws AppError: the contractor screen reports
  // it.
  SavedRow Zapisz_nowego_kontrahenta(Table t);
  // Stores the properties into the row id1 of the table (kKontrach, kMy);
  // false, after reporting why, when it could not.
  bool zapisz_po_edycji_kontrahent(qint32 id1, qint16 varStanPrac);
  // Deletes the row of the table unless a document, template,
  // incoming payment or the reports window's filter names it, or it is the
  // default own company; then false with the Polish reason in *odmowa.
  // Checking and deleting are one transaction. Throws AppError.
  bool usun_pracownika(Table t, const QString& numer_pracownika, QString* odmowa = nullptr);
  // Stores which account of the row is suggested (0 or 1).
  void ustaw_domyslne_konto(qint32 id1, qint16 JakaTabela, qint16 JakieKonto);
  // Makes the own company the default one and every other one not; false,
  // after reporting why, when it was not stored.
  bool ustaw_domyslna_firme(qint32 id1);
  // The default own company with its suggested account (no account when it
  // suggests none); nothing when there is none or the database cannot be
  // read.
  static std::optional<Contractor> wyluskaj_domyslna_firme();

 private:
  struct TextField {
    const char* kolumna;  // column in kontrach
    QString ContractorRecord::*pole;
  };
  static const std::vector<TextField>& pola_tekstowe();
  // The column in the table of a column named as in kontrach.
  static QString kolumna(const char* nazwa, Table t);
  // The stored columns of the table with their values, the keys of the
  // contractor list among them.
  std::vector<std::pair<QString, QVariant>> kolumny_zapisu(Table t) const;

  QString skrot_;
  QString nazwa_;
  QString ulica_;
  QString numerdomu_;
  QString jednostka_;
  QString miejscowosc_;
  QString kod_;
  QString nip_;
  QString regon_;
  QString pesel_;
  QString Lk_;
  QString NrBanku_;
  QString rachunek1_;
  QString w_banku1_;
  QString lk2_;
  QString NrBanku2_;
  QString rachunek2_;
  QString w_banku2_;
  QString telefon1_;
  QString telefon2_;
  QString telefax_;
  QString email_;
  QString www_;
  QString imienazwiskoosoba1_;
  QString telefonosoba1_;
  QString emailosoba1_;
  QString imienazwiskoosoba2_;
  QString telefonosoba2_;
  QString emailosoba2_;
  QString nrs_;
  QString notatki_;
  qint16 czypracownik_ = 0;
  qint16 klienturzad_ = 0;
  qint16 domyslnekonto_ = 0;
  qint16 domyslnafirma_ = 0;
};
