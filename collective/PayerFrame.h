#pragma once

#include <QGroupBox>
#include <QString>
#include <array>

#include "contractors/ContractorBuffer.h"

class QLineEdit;
class QToolButton;

// The frame "Płatnik" of the collective windows: the own company whose
// documents they gather, with its name, address line and account, the
// button that picks it from the contractor file, and its id in a hidden
// box whose every change tells the window to refresh its list.
class RamkaPlatnika : public QGroupBox {
  Q_OBJECT
 public:
  explicit RamkaPlatnika(QWidget* parent = nullptr);

  // Shows the company: name; town, street, house number and "/" flat
  // number; check digits, bank number, account; the id as decimal text.
  void pokaz(const DaneKontrahenta& firma);

  // "Nazwa", "Nazwa cd." (27 characters typed), "L.k.", "Bank", "Rachunek"
  // (2, 8, 50), the pick button and the hidden id.
  std::array<QLineEdit*, 2> Text2{};
  std::array<QLineEdit*, 3> Text6{};
  QToolButton* Command1 = nullptr;
  QLineEdit* Text1 = nullptr;
};

// The address line of the frame.
QString linia_adresu_platnika(const DaneKontrahenta& firma);

// The default own company as the collective windows take it for their
// payer: id, name (cut to 100 characters), address, account and numbers.
DaneKontrahenta platnik_z_domyslnej_firmy(const DaneKontrahenta& domyslna);
