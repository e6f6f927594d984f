/*
 * Parses the tab-separated bank list into hashes keyed by a four-digit number and answers name and
 * BIC questions from them. All questions share the one list behind biezaca(): the first question
 * fills it from the program folder, and ustaw_liste_bankow replaces it whole. A question reduces
 * the account to digits, cuts the identifier out and looks it up. A reference from lista_bankow()
 * must not be kept across a replacement, which destroys the old list.
 */
#include "domain/BankList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <memory>

#include "domain/AccountCheck.h"

namespace {

// A null pointer means that nothing was read yet, which is not the same as an empty list.
std::unique_ptr<BankList>& biezaca() {
  static std::unique_ptr<BankList> lista;
  return lista;
}

std::optional<BankList> czytaj_plik(const QString& sciezka) {
  QFile f(sciezka);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return czytaj_liste_bankow(f.read(8 * 1024 * 1024));
}

std::optional<quint16> identyfikator_banku(const NumberDigits& c) {
  if (c.obceZnaki || c.liczba != 26) return std::nullopt;
  // The two check digits are skipped and not verified here: 88 1010 0071... gives 1010. The
  // largest result, 9999, fits quint16.
  return static_cast<quint16>(c.cyfry[2] * 1000 + c.cyfry[3] * 100 + c.cyfry[4] * 10 + c.cyfry[5]);
}

QString nazwa_z_cyfr(const NumberDigits& c) {
  const std::optional<quint16> id = identyfikator_banku(c);
  return id ? lista_bankow().nazwy.value(*id) : QString();
}

}  // namespace

bool poprawny_bic(QStringView tekst) {
  if (tekst.size() != 8 && tekst.size() != 11) return false;
  for (int i = 0; i < tekst.size(); ++i) {
    const char16_t c = tekst[i].unicode();
    const bool litera = c >= u'A' && c <= u'Z';
    if (!(litera || (i >= 6 && c >= u'0' && c <= u'9'))) return false;
  }
  return true;
}

std::optional<BankList> czytaj_liste_bankow(const QByteArray& tresc) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString tekst = utf8(tresc);
  if (utf8.hasError()) return std::nullopt;
  BankList lista;
  for (QStringView wiersz : QStringView(tekst).split(u'\n')) {
    // Trimming drops the "\r" of Windows line ends, and also a trailing tab, so a row with an
    // empty last field counts as one without a BIC.
    wiersz = wiersz.trimmed();
    if (wiersz.isEmpty() || wiersz.startsWith(u'#')) continue;
    const qsizetype tab = wiersz.indexOf(u'\t');
    if (tab < 0) return std::nullopt;
    const QStringView klucz = wiersz.left(tab).trimmed();
    const QList<QStringView> reszta = wiersz.mid(tab + 1).split(u'\t');
    const QString nazwa = reszta.first().trimmed().toString();
    if (klucz == u"data") {
      if (reszta.size() > 1) return std::nullopt;
      lista.data = QDate::fromString(nazwa, Qt::ISODate);
      if (!lista.data.isValid()) return std::nullopt;
      continue;
    }
    bool ok = false;
    const uint id = klucz.toUInt(&ok);
    // Four characters keep the number within quint16. One bad row rejects the whole list, so a
    // damaged file is never used in part.
    if (!ok || klucz.size() != 4 || nazwa.isEmpty() || reszta.size() > 2) return std::nullopt;
    // A repeated identifier takes the later name, but keeps its earlier BIC when the later row has
    // none.
    lista.nazwy.insert(static_cast<quint16>(id), nazwa);
    if (reszta.size() == 2) {
      const QStringView bic = reszta[1].trimmed();
      if (!poprawny_bic(bic)) return std::nullopt;
      lista.bic.insert(static_cast<quint16>(id), bic.toString());
    }
  }
  if (!lista.data.isValid()) return std::nullopt;
  return lista;
}

QByteArray zapisz_liste_bankow(const BankList& lista) {
  QList<quint16> ids = lista.nazwy.keys();
  // The hash has no fixed order; sorting makes equal lists give equal files.
  std::sort(ids.begin(), ids.end());
  QString s = QStringLiteral("data\t%1\n").arg(lista.data.toString(Qt::ISODate));
  for (const quint16 id : ids) {
    // The reader demands four characters, so 102 must be written as "0102". The name goes in last,
    // so that a "%1" inside it is not taken for a placeholder.
    s += QStringLiteral("%1\t%2").arg(id, 4, 10, QLatin1Char('0')).arg(lista.nazwy.value(id));
    const QString bic = lista.bic.value(id);
    if (!bic.isEmpty()) s += QLatin1Char('\t') + bic;
    s += QLatin1Char('\n');
  }
  return s.toUtf8();
}

void wczytaj_liste_bankow(const QString& katalogProgramu) {
  const QDir dir(katalogProgramu);
  std::optional<BankList> lista = czytaj_plik(dir.filePath(kPlikBankow));
  std::optional<BankList> nbp = czytaj_plik(dir.filePath(kPlikBankowNbp));
  if (nbp && (!lista || nbp->data >= lista->data)) lista = std::move(nbp);
  // An empty list is stored even when neither file could be used: lista_bankow() dereferences the
  // pointer right after this call, and later questions do not try the files again.
  ustaw_liste_bankow(lista ? std::move(*lista) : BankList{});
}

const BankList& lista_bankow() {
  if (!biezaca()) wczytaj_liste_bankow(QCoreApplication::applicationDirPath());
  return *biezaca();
}

void ustaw_liste_bankow(BankList lista) { biezaca() = std::make_unique<BankList>(std::move(lista)); }

QString nazwa_banku(QStringView konto) { return nazwa_z_cyfr(cyfry_numeru(konto, true)); }

QString nazwa_banku(const AccountParts& konto) { return nazwa_z_cyfr(cyfry_konta(konto)); }

QString bic_banku(QStringView konto) {
  const std::optional<quint16> id = identyfikator_banku(cyfry_numeru(konto, true));
  return id ? lista_bankow().bic.value(*id) : QString();
}
