/*
 * Turns what the ZUS and tax screens hold into bank orders by way of the same builders that take
 * fields by name. Each function lays the payment's members out in a table keyed by field name,
 * gives the builder a lookup into it, and then sets the order's label and execution date. The
 * table lives only as long as the function, so the lookup must be used during the builder call.
 */
#include "zus_tax/ScreenOrders.h"

#include <QHash>

#include "bank_export/StoredDocumentOrders.h"
#include "zus_tax/TaxPayment.h"
#include "zus_tax/ZusPayment.h"

PaymentOrder zlecenie_z_ekranu_zus(const ZusPayment& d) {
  // The keys are the names the builder asks for, so renaming one here breaks the link without a
  // compile error.
  const QHash<QString, QString> pola = {{QStringLiteral("lkkontozus"), d.lkkontozus},
                                        {QStringLiteral("rachkontozus"), d.rachkontozus},
                                        {QStringLiteral("nazwaplatnik"), d.nazwaplatnik},
                                        {QStringLiteral("nazwacdplatnik"), d.nazwacdplatnik},
                                        {QStringLiteral("nipplatnik"), d.nipplatnik},
                                        {QStringLiteral("lkplatnik"), d.lkplatnik},
                                        {QStringLiteral("bankplatnik"), d.bankplatnik},
                                        {QStringLiteral("rachunekplatnik"), d.rachunekplatnik},
                                        {QStringLiteral("iduzup"), d.iduzup},
                                        {QStringLiteral("numeriduzup"), d.numeriduzup},
                                        {QStringLiteral("deklaracja1"), d.deklaracja1},
                                        {QStringLiteral("deklaracja2"), d.deklaracja2},
                                        {QStringLiteral("nrdeklaracji"), d.nrdeklaracji},
                                        {QStringLiteral("typwplaty"), d.typwplaty},
                                        {QStringLiteral("kwota"), d.kwota},
                                        {QStringLiteral("nrdecyzji"), d.nrdecyzji}};
  // A name that is not in the table yields an empty text rather than an error, so a forgotten
  // entry shows up only as an empty value in the order.
  PaymentOrder z = zlecenie_zus([&pola](const char* k) { return pola.value(QString::fromLatin1(k)); });
  // The label is set after the builder has returned, since assigning the whole order would
  // overwrite it.
  z.identyfikator = QStringLiteral("ZUS z ekranu");
  ustaw_date_wykonania(z, d.data);
  return z;
}

PaymentOrder zlecenie_z_ekranu_podatku(const TaxPayment& d, const QDate& data) {
  const QHash<QString, QString> pola = {
      {QStringLiteral("nazwaus"), d.nazwaus},
      {QStringLiteral("nazwacdus"), d.nazwacdus},
      {QStringLiteral("uslk"), d.uslk},
      {QStringLiteral("usbank"), d.usbank},
      {QStringLiteral("usrachunek"), d.usrachunek},
      {QStringLiteral("kwota"), d.kwota},
      {QStringLiteral("lkplatnik"), d.lkplatnik},
      {QStringLiteral("bankplatnik"), d.bankplatnik},
      {QStringLiteral("rachunekplatnik"), d.rachunekplatnik},
      {QStringLiteral("nazwaplatnik"), d.nazwaplatnik},
      {QStringLiteral("nazwacdplatnik"), d.nazwacdplatnik},
      {QStringLiteral("iduzup"), d.iduzup},
      {QStringLiteral("typiduzup"), d.typiduzup},
      {QStringLiteral("rokokresu"), d.rokokresu},
      {QStringLiteral("typokresu"), d.typokresu},
      {QStringLiteral("nrokresu"), d.nrokresu},
      {QStringLiteral("symbolformularza"), d.symbolformularza},
      {QStringLiteral("identyfikacjazobowiazania"), d.identyfikacjazobowiazania}};
  PaymentOrder z = zlecenie_podatku([&pola](const char* k) { return pola.value(QString::fromLatin1(k)); });
  z.identyfikator = QStringLiteral("US z ekranu");
  // The date comes as a separate argument here, while the ZUS function takes it from the payment
  // itself.
  ustaw_date_wykonania(z, data);
  return z;
}
