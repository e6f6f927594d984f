#include <gtest/gtest.h>

#include "domain/TaxPeriod.h"

namespace {

// The period field of the tax payment identifier (RRTNNNN) as the Polish
// banks' descriptions of the tax transfer give it: "14D0205" the 2nd decade
// of May 2014, "14J0504" the 5th of April 2014.
TEST(OkresPodatku, EachTypeTakesItsOwnNumbers) {
  const struct {
    const char* rok;
    const char* typ;
    const char* numer;
    const char* okres;  // nullptr: refused
  } przypadki[] = {
      {"26", "R", "", "26R"},
      {"26", "P", "01", "26P01"},
      {"26", "P", "2", "26P02"},
      {"26", "K", "03", "26K03"},
      {"26", "M", "11", "26M11"},
      {"26", "M", "1", "26M01"},
      {"26", "D", "0205", "26D0205"},
      {"26", "J", "0504", "26J0504"},
      {"24", "J", "2902", "24J2902"},
      // No period at all is written as the banks ask for it: "0".
      {"", "", "", "0"},
      {"26", "R", "01", nullptr},
      {"26", "P", "03", nullptr},
      {"26", "K", "05", nullptr},
      {"26", "K", "00", nullptr},
      {"26", "M", "13", nullptr},
      {"26", "M", "1a", nullptr},
      {"26", "D", "0405", nullptr},
      {"26", "D", "0213", nullptr},
      {"26", "D", "02", nullptr},
      {"26", "J", "3002", nullptr},
      {"25", "J", "2902", nullptr},
      {"2026", "M", "11", nullptr},
      {"", "M", "11", nullptr},
      {"26", "", "11", nullptr},
      {"26", "X", "11", nullptr},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.rok) + "|" + p.typ + "|" + p.numer);
    const QString blad = blad_okresu(QString::fromLatin1(p.rok), QString::fromLatin1(p.typ),
                                     QString::fromLatin1(p.numer));
    EXPECT_EQ(blad.isEmpty(), p.okres != nullptr) << blad.toStdString();
    if (p.okres) {
      EXPECT_EQ(okres_platnosci(QString::fromLatin1(p.rok), QString::fromLatin1(p.typ),
                                QString::fromLatin1(p.numer)),
                QString::fromLatin1(p.okres));
    } else {
      EXPECT_TRUE(blad.startsWith("Okres: "));
    }
  }
}

}  // namespace
