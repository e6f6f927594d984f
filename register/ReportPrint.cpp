#include "register/ReportPrint.h"

#include <QSqlRecord>
#include <optional>

#include "domain/AppError.h"
#include "printing/PrintJob.h"
#include "domain/DateText.h"
#include "widgets/Messages.h"
#include "domain/Money.h"
#include "domain/TextUtils.h"
#include "printing/PrintSurface.h"
#include "printing/PrintingClasses.h"
#include "printing/RunSurface.h"
#include "printing/SurfaceText.h"

namespace {

// Line unit in millimetres.
constexpr double kH = 2.8;
// The column rules, relative to the origin; the table runs from the first
// to the last.
constexpr double kPionowe[] = {-5, 2, 19, 90, 161, 226, 255};
constexpr double kLewa = -5;
constexpr double kPrawa = 255;
// A preview page breaks below this position.
constexpr double kKoniecPodgladu = 180;
// The title is printed up to this many characters.
constexpr int kDlugoscTytulu = 50;

const QString kArial = QStringLiteral("Arial CE");
const QString kCourier = QStringLiteral("Courier new CE");

// The page header: the title lines in the colour current when it starts,
// the column heads and their rules in the text colour.
void naglowek(PrintSurface& s, const StatementHeader& n, double X, double Y, int KolorTekstu) {
  ustaw_czcionke(s, kArial, 12, true);
  drukuj_tekst(s, X + 1, Y + 2 * kH, QStringLiteral("RAPORT - zestawienie operacji "));
  s.FontSize = 10;
  drukuj_tekst(s, X + 80, Y + 2 * kH,
               QStringLiteral("w okresie od: ") + data_krotka(n.data_od) + QStringLiteral(" do: ") +
                   data_krotka(n.data_do));
  s.FontSize = 7;
  drukuj_tekst(s, X + 1, Y + 7 * kH,
               QStringLiteral("Sporządzony dnia : ") + data_krotka(QDate::currentDate()));

  s.ForeColor = KolorTekstu;
  s.FontSize = 9;
  const struct {
    double x;
    const char* tytul;
  } kolumny[] = {{-3, "LP"},       {4, "DATA"},      {21, "Zleceniodawca"},
                 {92, "Odbiorca"}, {163, "Tytułem"}, {228, "Kwota"}};
  for (const auto& k : kolumny) drukuj_tekst(s, X + k.x, Y + 15 * kH, QString::fromUtf8(k.tytul));
  s.Line(X + kLewa, Y + 14 * kH, X + kPrawa, Y + 14 * kH);
  s.Line(X + kLewa, Y + 17 * kH, X + kPrawa, Y + 17 * kH);
  for (const double x : kPionowe) s.Line(X + x, Y + 14 * kH, X + x, Y + 17 * kH);
}

}  // namespace

void ReportPrint::DrukujZbiorowka(const PrintJob& zadanie, const PrintCopy& kopia, PrintSurface& printerk) {
  PrintSurface* s = &poczatek_tabeli(kopia, printerk, kArial);
  const double X = kopia.rozX;
  const double Y = kopia.rozY;
  naglowek(*s, zadanie.statementHeader, X, Y, kopia.KolorTekstu);

  // An amount that is no number is printed as it stands and left out of
  // the sum; the first such fault is told at the end.
  std::optional<AppError> blad;
  Money suma;
  const QList<QSqlRecord>& wiersze = zadanie.rows;
  int k = 0;
  for (qsizetype i = 0; i < wiersze.size(); ++i) {
    const bool koniec_strony = kopia.PodgladCzyWydruk == 1
                                   ? s->CurrentY > s->ScaleHeight() - s->ScaleHeight() / 10
                                   : s->CurrentY > kKoniecPodgladu;
    if (koniec_strony) {
      s = &dalsza_strona_tabeli(*s, kopia);
      naglowek(*s, zadanie.statementHeader, X, Y, kopia.KolorTekstu);
      k = 0;
    }

    const QSqlRecord& r = wiersze[i];
    const double gora = Y + (17 + 3 * k) * kH;
    const double dol = gora + 3 * kH;
    const double y = gora + kH;
    for (const double x : kPionowe) s->Line(X + x, gora, X + x, dol);
    s->Line(X + kLewa, gora, X + kPrawa, gora);

    ustaw_czcionke(*s, kArial, 7, false);
    drukuj_tekst(*s, X - 4, y, QLatin1Char(' ') + QString::number(i + 1));
    drukuj_tekst(*s, X + 3, y, data_krotka(r.value(QStringLiteral("Data")).toDate()));
    drukuj_tekst(*s, X + 20, y, r.value(QStringLiteral("my_nazwa")).toString());
    drukuj_tekst(*s, X + 91, y, r.value(QStringLiteral("kontrahent")).toString());
    drukuj_tekst(*s, X + 162, y, r.value(QStringLiteral("tytulem")).toString().left(kDlugoscTytulu));
    const QString kwota = r.value(QStringLiteral("kwota")).toString();
    const std::optional<Money> m = Money::parse(kwota);
    ustaw_czcionke(*s, kCourier, 8, false);
    drukuj_tekst(*s, X + 215, y, wyrownaj_do_prawej(m ? m->toText() : kwota, 20));
    if (m) {
      suma += *m;
    } else if (!blad) {
      blad = AppError(13, QStringLiteral("Niezgodność typów"));
    }
    s->FontName = kArial;
    ++k;
  }

  const double gora = Y + (17 + 3 * k) * kH;
  s->Line(X + 226, gora, X + 226, gora + 3 * kH);
  s->Line(X + kPrawa, gora, X + kPrawa, gora + 3 * kH);
  s->Line(X + 226, gora, X + kPrawa, gora);
  ustaw_czcionke(*s, kArial, 12, false);
  drukuj_tekst(*s, X + 173, gora + kH, QStringLiteral("SUMA : "));
  ustaw_czcionke(*s, kArial, 9, true);
  drukuj_tekst(*s, X + 235, gora + kH, suma.toText());

  if (blad)
    messages().show(QString::number(blad->numer()) + blad->opis(), kTytulProgramu, Messages::Icon::Critical);
}
