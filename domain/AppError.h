#pragma once

#include <QString>
#include <stdexcept>

// An error with a number and a description, the two things the standard
// error box shows. Database failures and the application's own raised
// errors both travel as this type.
class AppError : public std::runtime_error {
 public:
  AppError(int numer, const QString& opis)
      : std::runtime_error(opis.toStdString()), numer_(numer), opis_(opis) {}

  int numer() const { return numer_; }
  const QString& opis() const { return opis_; }

 private:
  int numer_;
  QString opis_;
};

// The error of an operation that found no row with the given key to change
// or read.
inline AppError brak_rekordu(qint64 klucz) {
  return AppError(-1, QStringLiteral("Brak rekordu o numerze %1").arg(klucz));
}
