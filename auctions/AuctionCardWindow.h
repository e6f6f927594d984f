#pragma once

#include <QDialog>

#include "auctions/AuctionRecord.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The auction card "Dane Aukcji": one auction and its buyer on four tabs.
// The caller hands the auction in with set_item_aukcja and dsp_data, shows
// the card modally and, when modalResult is 1 ("Zapisz"), reads itemAukcja
// back.
class AuctionCardWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AuctionCardWindow(QWidget* parent = nullptr);

  // -1 until "Zapisz" sets 1.
  int modalResult = -1;
  AuctionRecord itemAukcja;

  void set_item_aukcja(const AuctionRecord& witemAukcja);
  // Shows itemAukcja in the boxes.
  void dsp_data();

 private:
  QWidget* zakladka_aukcji();
  QWidget* zakladka_kontrahenta();
  QWidget* zakladka_kontaktu();
  void zapisz();
  void anuluj();
  void wybierz_kontrahenta();

  QTabWidget* zakladki_;
  QLineEdit* skrot_;
  QLineEdit* nr_;
  QLineEdit* tytul_;
  QPlainTextEdit* opis_;
  QLineEdit* kwota_;
  QLineEdit* nick_;
  QLineEdit* nazwa_;
  QLineEdit* nazwa1_;
  QLineEdit* lk_;
  QLineEdit* bank_;
  QLineEdit* konto_;
  QLineEdit* adres_;
  QLineEdit* kod_;
  QLineEdit* miejscowosc_;
  QLineEdit* telefon_;
  QLineEdit* email_;
  QLineEdit* www_;
  QLineEdit* gadu_gadu_;
  QLineEdit* tlen_;
  QLineEdit* spik_;
  QLineEdit* icq_;
  QPlainTextEdit* notka_;
};
