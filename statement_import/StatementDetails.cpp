/*
 * Breaks the :86: text of a movement into the other party's account, name, address, title and
 * references. The lines are joined, and the separator found at their start decides the reading:
 * numbered sub-fields laid out by the bank profile, or labels such as "TYT.:" when there is none.
 * Both readings fill the same result, from whose title and name the NIP, KSeF number and invoice
 * numbers are then searched. Account numbers from either reading pass through one validation,
 * which gives an empty text on failure.
 */
#include "statement_import/StatementDetails.h"

#include <QRegularExpression>

#include "domain/AccountCheck.h"
#include "domain/TaxIdentifiers.h"
#include "statement_import/BankProfiles.h"
#include "statement_import/TitleReferences.h"

namespace {

// Accepts ASCII digits only, since callers subtract '0' from them. An empty text passes, so
// callers check the length first.
bool same_cyfry(const QString& s) {
  for (const QChar c : s) {
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  }
  return true;
}

// The whole account from its bank and account numbers (24 digits): the
// check digits put before them.
QString z_cyframi_kontrolnymi(const QString& bank_i_rachunek) {
  // The text must hold at least 24 ASCII digits, as nothing is checked here.
  std::uint8_t cyfry[24];
  for (int i = 0; i < 24; ++i) cyfry[i] = static_cast<std::uint8_t>(bank_i_rachunek.at(i).unicode() - '0');
  // Padded to two places: check digits 7 become "07", keeping the length at 26.
  return QStringLiteral("%1").arg(cyfry_kontrolne_nrb(cyfry), 2, 10, QLatin1Char('0')) + bank_i_rachunek;
}

// The sub-fields joined exactly as the bank cut them, or as lines, with a
// blank between.
QString zlacz(const std::map<int, QString>& podpola, const QList<int>& numery, QStringView lacznik = {}) {
  QString wynik;
  for (const int n : numery) {
    // The order is that of the list given, not of the sub-field numbers; absent ones are skipped.
    const auto it = podpola.find(n);
    if (it == podpola.end()) continue;
    if (!wynik.isEmpty()) wynik.append(lacznik);
    wynik.append(it->second);
  }
  return wynik.simplified();
}

// Most titles name no NIP: the patterns run only where one may be, where
// "NIP" or "/IDC/" stands in any letter case.
bool moze_nazywac_nip(QStringView tekst) {
  const auto wielka = [](QChar c) {
    const char16_t u = c.unicode();
    return u >= 'a' && u <= 'z' ? char16_t(u - 'a' + 'A') : u;
  };
  const auto od = [&](qsizetype i, const char* wzor) {
    for (qsizetype k = 0; wzor[k]; ++k) {
      if (i + k >= tekst.size() || wielka(tekst[i + k]) != char16_t(wzor[k])) return false;
    }
    return true;
  };
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const char16_t c = wielka(tekst[i]);
    if ((c == 'N' && od(i, "NIP")) || (c == '/' && od(i, "/IDC/"))) return true;
  }
  return false;
}

QString znajdz_nip(const QString& tekst) {
  // Allows up to three non-word characters after "NIP" and one blank or hyphen between digits, so
  // "NIP: 123-456-78-90" yields 1234567890. The closing lookahead refuses longer digit runs.
  static const QRegularExpression kNip(QStringLiteral("NIP\\W{0,3}((?:\\d[ -]?){9}\\d)(?!\\d)"),
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kIdc(QStringLiteral("/IDC/((?:\\d[ -]?){9}\\d)(?!\\d)"),
                                       QRegularExpression::CaseInsensitiveOption);
  if (!moze_nazywac_nip(tekst)) return {};
  // A number after "/IDC/" wins over one after "NIP", wherever each stands in the text.
  for (const QRegularExpression* wzor : {&kIdc, &kNip}) {
    auto it = wzor->globalMatch(tekst);
    while (it.hasNext()) {
      QString cyfry = it.next().captured(1);
      cyfry.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
      // A candidate with a wrong check digit is passed over and the search goes on.
      if (sprawdz_nip(cyfry) == NumberError::None) return cyfry;
    }
  }
  return {};
}

void czytaj_podpola(const QString& razem, const BankProfile& profil, StatementDetails& s) {
  // Where each sub-field opens: the separator and two digits.
  QList<qsizetype> poczatki;
  for (qsizetype i = 0; i + 2 < razem.size(); ++i) {
    if (razem.at(i) == s.separator && razem.at(i + 1).isDigit() && razem.at(i + 2).isDigit() &&
        razem.at(i + 1).unicode() <= '9' && razem.at(i + 2).unicode() <= '9') {
      poczatki << i;
    }
  }
  // The list cannot be empty here: the separator was accepted only because two digits follow it in
  // this same text.
  s.kod = razem.left(poczatki.first()).trimmed();
  for (qsizetype k = 0; k < poczatki.size(); ++k) {
    const qsizetype od = poczatki[k];
    const qsizetype do_ = k + 1 < poczatki.size() ? poczatki[k + 1] : razem.size();
    const int numer = razem.mid(od + 1, 2).toInt();
    // Appending keeps both texts when a number repeats. From "020~20FV 1~21/2024" come code "020",
    // sub-field 20 "FV 1" and 21 "/2024".
    s.podpola[numer] += razem.mid(od + 3, do_ - od - 3);
  }
  s.tytul = zlacz(s.podpola, profil.tytul);
  if (s.tytul.isEmpty()) s.tytul = zlacz(s.podpola, {0});
  s.nazwa = zlacz(s.podpola, profil.nazwa_kontrahenta);
  s.adres = zlacz(s.podpola, profil.adres_kontrahenta, u" ");

  const auto pole = [&s](int n) {
    const auto it = s.podpola.find(n);
    return it == s.podpola.end() ? QString() : it->second.trimmed();
  };
  // The IBAN sub-field comes first; only when it gives no valid account are the bank and account
  // sub-fields tried.
  s.rachunek = numer_rachunku(pole(profil.iban_kontrahenta));
  if (s.rachunek.isEmpty()) {
    QString bank = pole(profil.bank_kontrahenta);
    QString rachunek = pole(profil.rachunek_kontrahenta);
    bank.remove(QLatin1Char(' '));
    rachunek.remove(QLatin1Char(' '));
    if (rachunek.size() == 26) {
      // All 26 digits may stand in the account sub-field alone; otherwise 8 bank digits and 16
      // account digits make 24, and the check digits are computed.
      s.rachunek = numer_rachunku(rachunek);
    } else if (bank.size() == 8 && rachunek.size() == 16 && same_cyfry(bank + rachunek)) {
      s.rachunek = numer_rachunku(z_cyframi_kontrolnymi(bank + rachunek));
    }
  }
}

// "Z RACH.: 0410...; OD: FIRMA; TYT.: FV 1/2024; TNR: ...": each part opens
// with its label and a colon; a part without one belongs to the part before
// it (a title may hold "; " itself). The leading part is the operation code
// and its name.
void czytaj_etykiety(const QString& razem, StatementDetails& s) {
  // A label starts with a letter and has at most 19 letters, blanks or dots, so "12:30" is not
  // taken for one. One blank after the colon is dropped.
  static const QRegularExpression kEtykieta(
      QStringLiteral("^\\s*([\\p{L}][\\p{L} .]{0,18}):\\s?"), QRegularExpression::UseUnicodePropertiesOption);
  QStringList czesci = razem.split(QLatin1Char(';'));
  QString ostatnia;
  for (qsizetype i = 0; i < czesci.size(); ++i) {
    const QString& c = czesci[i];
    const QRegularExpressionMatch m = kEtykieta.match(c);
    if (i > 0 && m.hasMatch()) {
      ostatnia = m.captured(1).simplified().toUpper();
      s.etykiety[ostatnia] = c.mid(m.capturedEnd());
    } else if (i > 0 && !ostatnia.isEmpty()) {
      // Puts back the semicolon the split removed: "TYT.: FV 1; FV 2" gives the title "FV 1; FV
      // 2".
      s.etykiety[ostatnia] += QLatin1Char(';') + c;
    }
  }
  const auto wartosc = [&s](std::initializer_list<const char*> etykiety) {
    for (const char* e : etykiety) {
      // The first label present wins, even if its value is empty.
      const auto it = s.etykiety.find(QString::fromUtf8(e));
      if (it != s.etykiety.end()) return it->second.simplified();
    }
    return QString();
  };
  s.rachunek = numer_rachunku(wartosc({"Z RACH.", "NA RACH."}));
  s.nazwa = wartosc({"OD", "DLA"});
  s.tytul = wartosc({"TYT.", "TYTUŁ", "TYTUŁEM"});
  const bool opisany = !s.rachunek.isEmpty() || !s.nazwa.isEmpty() || !s.tytul.isEmpty();
  // Without an account, name or title the labels found are chance colons in free text, so the
  // whole text becomes the title.
  if (!opisany) {
    s.etykiety.clear();
    s.tytul = razem.simplified();
    return;
  }
  const QString pierwsza = czesci.value(0).trimmed();
  qsizetype k = 0;
  while (k < pierwsza.size() && pierwsza.at(k).isDigit()) ++k;
  s.kod = pierwsza.left(k);
}

}  // namespace

// Strips blanks, leading slashes and the "PL" prefix, in that order, then returns the 26 digits
// only if their check digits match.
QString numer_rachunku(const QString& tekst) {
  QString s = tekst;
  s.remove(QLatin1Char(' '));
  while (s.startsWith(QLatin1Char('/'))) s.remove(0, 1);
  if (s.startsWith(QLatin1String("PL"), Qt::CaseInsensitive)) s.remove(0, 2);
  if (s.size() != 26 || !same_cyfry(s)) return {};
  // An account of 24 zeros after the check digits counts as no account.
  if (QStringView(s).mid(2).count(QLatin1Char('0')) == 24) return {};
  if (z_cyframi_kontrolnymi(s.mid(2)) != s) return {};
  return s;
}

QChar separator_podpol(const QStringList& wiersze) {
  const auto cyfra = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
  QString poczatek;
  for (const QString& w : wiersze) {
    poczatek += w;
    // Sixteen characters are enough for the code and first sub-field number, even when short lines
    // cut them apart.
    if (poczatek.size() >= 16) break;
  }
  qsizetype i = 0;
  while (i < poczatek.size() && poczatek.at(i) == QLatin1Char(' ')) ++i;
  for (int n = 0; n < 4 && i < poczatek.size() && cyfra(poczatek.at(i)); ++n) ++i;
  // A null character tells the caller there are no sub-fields; it also keeps the next reads within
  // the text.
  if (i + 2 >= poczatek.size()) return {};
  const QChar c = poczatek.at(i);
  if (!QStringView(u"~^<+|?").contains(c) || !cyfra(poczatek.at(i + 1)) || !cyfra(poczatek.at(i + 2))) return {};
  return c;
}

StatementDetails rozbij_szczegoly(const QStringList& wiersze, const BankProfile& profil) {
  StatementDetails s;
  // Joined with nothing between, because the lines keep their own blanks at the cuts.
  const QString razem = wiersze.join(QString());
  s.separator = separator_podpol(wiersze);
  if (s.separator.isNull()) {
    czytaj_etykiety(razem, s);
  } else {
    czytaj_podpola(razem, profil, s);
  }
  if (moze_nazywac_nip(s.tytul) || moze_nazywac_nip(s.nazwa))
    s.nip = znajdz_nip(s.tytul + QLatin1Char(' ') + s.nazwa);
  s.ksef = numer_ksef(s.tytul);
  s.faktury = numery_faktur(s.tytul);
  QStringList tekst;
  if (!s.nazwa.isEmpty()) tekst << s.nazwa;
  if (!s.tytul.isEmpty()) tekst << s.tytul;
  // With neither name nor title, the raw text is shown instead.
  s.tekst = tekst.isEmpty() ? razem.simplified() : tekst.join(QStringLiteral(" – "));
  return s;
}
