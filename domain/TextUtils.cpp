/*
 * Turns amounts into words, filters the keys typed into amount and number boxes, and fits or joins
 * short texts. The routines keep no state between calls and work on what the caller passes. A key
 * filter sees one code and not the text around it, so a second comma gets through and the finished
 * amount still has to go to sprawdz_kwote.
 */
#include "domain/TextUtils.h"

#include "domain/AppError.h"
#include "domain/Money.h"

QString cyfra_slownie(QChar znak) {
  static const char* const kSlowa[] = {"zer", "jed", "dwa", "trz", "czt", "pie", "sze", "sie", "osi", "dzi"};
  if (znak < QLatin1Char('0') || znak > QLatin1Char('9')) return {};
  return QString::fromLatin1(kSlowa[znak.unicode() - '0']);
}

QString zamien_na_slowa(const QString& kwota) {
  QString slowa;
  QString grosze;
  bool przedPrzecinkiem = true;
  for (const QChar c : kwota) {
    if (c == QLatin1Char(',')) {
      przedPrzecinkiem = false;
      continue;
    }
    if (przedPrzecinkiem) {
      const QString slowo = cyfra_slownie(c);
      if (!slowo.isEmpty()) slowa += QLatin1Char('*') + slowo;
    } else {
      grosze += c;
    }
  }
  if (slowa.isEmpty()) return {};
  // Each word was added with a star before it, so "*jed*dwa" loses the first star and gets one at
  // the end: "jed*dwa*".
  QString wynik = slowa.mid(1) + QLatin1Char('*');
  if (!grosze.isEmpty()) {
    wynik += QLatin1Char(' ') + grosze + QStringLiteral("/100");
  } else {
    wynik += QStringLiteral("  00/100");
  }
  return wynik;
}

// komunikat is written only on failure; after a success it still holds whatever the caller had in
// it.
bool sprawdz_kwote(const QString& kwota, QString& komunikat) {
  if (Money::parse(kwota)) return true;
  komunikat = kZlyFormatKwoty;
  return false;
}

void filtr_kwoty(int& kod) {
  if (kod == '.') {
    kod = ',';
    return;
  }
  if (kod == 8 || kod == ',' || (kod >= '0' && kod <= '9')) return;
  kod = 0;
}

void filtr_kwoty_ze_znakiem(int& kod) {
  if (kod != '-') filtr_kwoty(kod);
}

void filtr_cyfr(int& kod) {
  if (kod == 8 || (kod >= '0' && kod <= '9')) return;
  kod = 0;
}

void przytnij(QString& tekst, int maks) {
  if (tekst.size() > maks) tekst.truncate(maks);
}

QString wyrownaj_do_prawej(const QString& tekst, int szerokosc) {
  if (szerokosc <= 0) throw AppError(32767, QStringLiteral("opis bledu"));
  const QString t = tekst.trimmed();
  if (t.size() >= szerokosc) return t.right(szerokosc);
  return QString(szerokosc - t.size(), QLatin1Char(' ')) + tekst;
}

void TextUtils::AddToMsg(QString& rstrMsg, const QString& rstrStringToAdd) const {
  if (rstrMsg.isEmpty()) {
    rstrMsg = rstrStringToAdd;
  } else {
    rstrMsg += QLatin1Char('\n') + rstrStringToAdd;
  }
}

TextUtils& utylity() {
  static TextUtils u;
  return u;
}
