#pragma once

#include <QGroupBox>
#include <array>

#include <optional>

#include "domain/Contractor.h"
#include "widgets/IncomingPaymentLink.h"

class QLineEdit;
class QToolButton;

// The default own company as the frame shows it (the name cut to 100
// characters); nothing when there is none.
std::optional<Contractor> domyslna_firma_ramki();

// How many characters the name boxes and the account box take, and the
// picture of the pick button.
struct OwnAccountFrameLayout {
  int nazwa = 27;
  int rachunek = 50;
  QString obrazek = QStringLiteral("my");
};

// The own account of the statement, of the collective order and of the
// reports (there also the recipient): "Nazwa", "Nazwa cd.", "L.k.", "Bank",
// "Rachunek", the button that picks it from the file, and the hidden id of
// the company, whose change the screens follow.
class OwnAccountFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit OwnAccountFrame(const QString& tytul, QWidget* rodzic = nullptr,
                           const OwnAccountFrameLayout& uklad = {});

  // Shows the contractor: the name, the address line (town, street, house
  // number and "/" flat when there is one), the account parts and the id.
  void przepisznas(const Contractor& k);
  StatementAccount konto() const;

  std::array<QLineEdit*, 2> nameBoxes{};
  std::array<QLineEdit*, 3> accountBoxes{};
  QToolButton* pickButton = nullptr;
  QLineEdit* idBox = nullptr;
};
