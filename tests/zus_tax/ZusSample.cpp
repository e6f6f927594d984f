#include "tests/zus_tax/ZusSample.h"

DaneZus przykladowy_zus() {
  DaneZus d;
  d.rachkontozus = "83101010230000261395100000";
  d.nazwaplatnik = "Firma Kowalski";
  d.nazwacdplatnik = "Kraków Długa 5/7";
  d.nipplatnik = "1234567890";
  d.lkplatnik = "12";
  d.bankplatnik = "10201026";
  d.rachunekplatnik = "0000111122223333";
  d.iduzup = "R";
  d.numeriduzup = "351234567";
  d.deklaracja1 = "2009";
  d.deklaracja2 = "03";
  d.nrdeklaracji = "01";
  d.typwplaty = "S";
  d.symbol = "ZU";
  d.kwota = "1234,50";
  d.nrdecyzji = "DEC 7";
  d.data = QDate(2009, 3, 5);
  d.id_platnik = "0";
  return d;
}
