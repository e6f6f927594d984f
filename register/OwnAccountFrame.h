#pragma once

#include <QGroupBox>
#include <array>

#include "widgets/IncomingPaymentLink.h"

class QLineEdit;
class QToolButton;

// When there is a default own company, copies it into wybrany_kontrahent
// (the name cut to 100 characters) and returns true.
bool domyslna_firma_do_wybranego();

// How many characters the name boxes and the account box take, and the
// picture of the pick button.
struct UkladRamkiKonta {
  int nazwa = 27;
  int rachunek = 50;
  QString obrazek = QStringLiteral("my");
};

// The own account of the statement, of the collective order and of the
// reports (there also the recipient): "Nazwa", "Nazwa cd.", "L.k.", "Bank",
// "Rachunek", the button that picks it from the file, and the hidden id of
// the company, whose change the screens follow.
class RamkaKonta : public QGroupBox {
  Q_OBJECT
 public:
  explicit RamkaKonta(const QString& tytul, QWidget* rodzic = nullptr, const UkladRamkiKonta& uklad = {});

  // Shows wybrany_kontrahent: the name, the address line (town, street,
  // house number and "/" flat when there is one), the account parts and the
  // id.
  void przepisznas();
  KontoZestawienia konto() const;

  std::array<QLineEdit*, 2> Text2{};
  std::array<QLineEdit*, 3> Text6{};
  QToolButton* Command1 = nullptr;
  QLineEdit* Text1 = nullptr;
};
