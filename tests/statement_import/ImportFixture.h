#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "storage/Database.h"
#include "statement_import/StatementImport.h"
#include "tests/support/EngineFixture.h"

// The database of the import tests: two own companies (one with a PKO BP
// and a Pekao account, one with an mBank account), the wholesaler known by
// its account, a service firm known by its NIP, and a transfer to the
// landlord printed two days before the PKO BP statement; on a file or on a
// server's database.
class ImportFixture : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  Database& db();

  qint32 nasza_firma(const char* nazwa, const QString& konto1, const QString& konto2);
  qint32 kontrahent(const char* nazwa, const QString& konto, const QString& nip);
  // A bank transfer stored the way the print dialog stores a printed one; of
  // the first company from its PKO BP account unless told otherwise.
  qint32 wydrukowany_przelew(const QDate& data, const QString& konto, const QString& kwota,
                             const QString& tytul = QStringLiteral("Czynsz za listopad"),
                             qint32 id_my = 0, const QString& wlasne = QString());
  qint32 ostatni_id(const QString& tabela, const QString& klucz);
  QVariantMap wplyw(const char* kwota);
  QVariant zaplacono(qint32 nr_id);
  ImportResult importuj(const QByteArray& plik, const ImportSettings& u = {});

  qint32 firma_ = 0;
  qint32 firma_mbank_ = 0;
  qint32 hurtownia_ = 0;
  qint32 laka_ = 0;
  qint32 przelew_ = 0;
};
