/*
 * Runs bledy_zlecenia on sample orders and compares the reasons it returns. Each case starts from
 * a fresh order from probki and spoils chosen fields, so the reasons come from those changes. The
 * account test looks for one reason among those returned, while the fault table demands the exact
 * list, in its order.
 */
#include <gtest/gtest.h>

#include "tests/bank_export/QtPrinting.h"

#include <functional>

#include "bank_export/OrderCheck.h"
#include "tests/bank_export/SampleOrders.h"

namespace {

// The recipient's account is taken in any notation and refused when its
// length, check digits or sort code are wrong.
TEST(RachunekNrb, ChecksDigitsCountCheckDigitsAndSortCode) {
  const QString blad =
      QStringLiteral("nieprawidłowy numer rachunku odbiorcy (wymagane 26 cyfr z poprawną sumą kontrolną)");
  struct Przypadek {
    QString rachunek;
    bool poprawny;
  };
  // The case with sort code 10101024 isolates the sort code's own check. Its leading 58 is right
  // for the changed number, so the modulo 97 test passes. The weights 3, 9, 7, 1, 3, 9, 7 over
  // 1010102 give 3 + 7 + 3 + 14 = 27, which calls for a last digit of 3, not 4.
  for (const Przypadek& p : QList<Przypadek>{
           {QStringLiteral("83101010230000261395100000"), true},
           {QStringLiteral("83 1010 1023 0000 2613 9510 0000"), true},
           {QStringLiteral("PL83 1010-1023-0000-2613-9510-0000"), true},
           {QStringLiteral("pl83101010230000261395100000"), true},
           {QStringLiteral("84101010230000261395100000"), false},   // check digits
           {QStringLiteral("83101010230000261395100001"), false},   // a digit of the number
           {QStringLiteral("83101010230000621395100000"), false},   // two digits swapped
           {QStringLiteral("58101010240000261395100000"), false},   // sort code's own check digit
           {QStringLiteral("8310101023000026139510000"), false},    // 25 digits
           {QStringLiteral("831010102300002613951000000"), false},  // 27 digits
           {QStringLiteral("83101010230000261395100O00"), false},   // a letter O
           {QStringLiteral("DE83101010230000261395100000"), false},
       }) {
    PaymentOrder z = probki::przelew();
    z.odbiorca.rachunek = p.rachunek;
    EXPECT_EQ(bledy_zlecenia(z, 999999999).contains(blad), !p.poprawny) << p.rachunek.toStdString();
  }
}

// An order with faults and the full list of reasons expected for it; zlecenie is a function so
// that the table can build and change a sample in place.
struct Wada {
  const char* nazwa;
  std::function<PaymentOrder()> zlecenie;
  QStringList powody;
};

TEST(SprawdzenieZlecenia, EachFaultGivesItsPolishReason) {
  const QList<Wada> wady = {
      {"bez nazw i rachunków",
       [] {
         PaymentOrder z = probki::przelew();
         // A name of spaces alone counts as missing. The cleared account gets the reason for a
         // missing number, not the one for an invalid number.
         z.platnik.nazwa = QStringLiteral("  ");
         z.odbiorca.rachunek.clear();
         return z;
       },
       {"brak nazwy zleceniodawcy", "brak numeru rachunku odbiorcy"}},
      {"bez daty, kwota ujemna",
       [] {
         PaymentOrder z = probki::przelew();
         z.dataWykonania = QDate();
         z.kwotaGrosze = -5;
         return z;
       },
       {"kwota musi być większa od zera", "brak daty wykonania"}},
      {"podatek bez identyfikatora i formularza",
       [] {
         PaymentOrder z = probki::podatek();
         z.podatek.typIdentyfikatora = QLatin1Char('X');
         // Fifteen characters, one above the limit.
         z.podatek.identyfikator = QStringLiteral("123456789012345");
         z.podatek.symbolFormularza.clear();
         return z;
       },
       {"nieznany typ identyfikatora podatnika (N, R, P, 1, 2 lub 3)",
        "identyfikator podatnika musi mieć od 1 do 14 znaków", "brak symbolu formularza"}},
      {"podatek z za długim opisem zobowiązania",
       [] {
         PaymentOrder z = probki::podatek();
         // The sample's title already takes 34 characters, so 110 more exceed the 140 that four
         // parts can hold.
         z.podatek.identyfikacjaZobowiazania = QString(110, QLatin1Char('x'));
         return z;
       },
       {"tytuł nie mieści się w 4 częściach po 35 znaków"}},
      {"płatność podzielona z VAT większym od kwoty",
       [] {
         PaymentOrder z = probki::podzielona_platnosc();
         // One grosz above the whole amount, the smallest excess.
         z.mpp.kwotaVatGrosze = z.kwotaGrosze + 1;
         z.mpp.numerFaktury.clear();
         return z;
       },
       {"kwota VAT większa od kwoty przelewu", "numer faktury musi mieć od 1 do 35 znaków"}},
      {"płatność podzielona bez VAT, z za długim tekstem",
       [] {
         PaymentOrder z = probki::podzielona_platnosc();
         z.mpp.kwotaVatGrosze = 0;
         z.mpp.nipDostawcy.clear();
         // One character above the 33 allowed for the extra text.
         z.tytul = {QString(34, QLatin1Char('t'))};
         return z;
       },
       {"kwota VAT musi być większa od zera", "NIP dostawcy musi mieć od 1 do 14 znaków",
        "dodatkowy tekst płatności podzielonej ma więcej niż 33 znaki"}},
      {"ZUS na fundusze z błędnymi danymi płatnika",
       [] {
         PaymentOrder z = probki::zus_fundusze();
         // These are the right ten digits, but hyphens are refused here, unlike in an account
         // number.
         z.zus.nip = QStringLiteral("525-224-84-81");
         // N is a valid type for a tax order, but not for the payer's second identifier in a ZUS
         // order.
         z.zus.typIdentyfikatora = QLatin1Char('N');
         z.zus.typWplaty = QChar();
         z.zus.deklaracja = QStringLiteral("202611");
         return z;
       },
       {"NIP płatnika składek musi mieć 10 cyfr",
        "nieznany typ drugiego identyfikatora płatnika (R, P, 1 lub 2)", "nieznany typ wpłaty ZUS",
        "deklaracja ZUS musi mieć 8 cyfr (rok, miesiąc, numer)"}},
  };
  for (const Wada& w : wady) {
    // The lists are compared whole, so an extra reason or a changed order fails as well.
    EXPECT_EQ(bledy_zlecenia(w.zlecenie(), 999999999), w.powody) << w.nazwa;
  }
  // The unchanged samples must give no reasons, or the lists above would not show what each change
  // causes.
  for (const PaymentOrder& z : {probki::przelew(), probki::zus_nrs(), probki::zus_fundusze(),
                                probki::podatek(), probki::podzielona_platnosc()}) {
    EXPECT_EQ(bledy_zlecenia(z, 999999999), QStringList()) << z.identyfikator.toStdString();
  }
}

}  // namespace
