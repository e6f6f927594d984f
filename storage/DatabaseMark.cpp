#include "storage/DatabaseMark.h"

#include <QSqlQuery>
#include <QVariant>

#include "domain/AppError.h"
#include "storage/Database.h"
#include "storage/Schema.h"

bool sprawdz_znak_bazy(Database& db) {
  try {
    {
      QSqlQuery q = db.exec(QStringLiteral("select * from \"123\""));
      if (!q.next()) return false;
      const QVariant znak = q.value(QStringLiteral("123"));
      bool ok = false;
      if (znak.isNull() || znak.toString().trimmed().toLongLong(&ok) != schema::kZnakBazy || !ok) {
        return false;
      }
    }
    // Taking the write lock and giving it back changes nothing in the file,
    // but fails for a read-only file or one that another program writes to.
    Transaction proba(db);
  } catch (const AppError&) {
    return false;
  }
  return true;
}
