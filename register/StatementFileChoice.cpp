/*
 * Gets the path of a statement file from a replaceable function, or from Qt's file dialog while
 * none is set.
 */
#include "register/StatementFileChoice.h"

#include <QDir>
#include <QFileDialog>

namespace {

StatementFileChoice& wybor() {
  static StatementFileChoice w;
  return w;
}

}  // namespace

void ustaw_wybor_pliku_wyciagu(StatementFileChoice w) { wybor() = std::move(w); }

QString wybierz_plik_wyciagu(QWidget* rodzic) {
  if (wybor()) return wybor()(rodzic);
  // Cancelling the dialog gives an empty path.
  return QFileDialog::getOpenFileName(
      rodzic, QStringLiteral("Wybierz plik wyciągu (MT940)"), QDir::homePath(),
      QStringLiteral("Wyciągi MT940 (*.sta *.mt940 *.940 *.txt);;Wszystkie pliki (*)"));
}
