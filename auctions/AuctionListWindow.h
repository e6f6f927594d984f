#pragma once

#include <QDialog>
#include <QSqlRecord>
#include <optional>

#include "auctions/AuctionRecord.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The auction list "Dane Aukcji": searching by the beginning of the title,
// adding, editing and deleting auctions, and "Użyj", which hands the chosen
// auction to the bank transfer screen.
class AuctionListWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AuctionListWindow(QWidget* parent = nullptr);

  // Shows the list modally over the main window.
  static void otworz();

  // -1 until "Użyj" sets 1.
  int modalResult = -1;

 private:
  // Lists the auctions whose title begins with the text (all of them for
  // an empty one) and selects the first.
  void wypelnij_liste(const QString& poczatek_tytulu = {});
  // Makes the id the selected one and loads its auction.
  void ustaw_wybrany(const QString& id);
  // The search box emptied and every auction listed, without a new search.
  void pokaz_wszystkie();
  void wybierz_wiersz(const QString& id);
  void dodaj();
  void edytuj();
  void usun();
  void uzyj();

  QLineEdit* szukaj_;
  QTreeWidget* lista_;
  // The selected auction's id and its row as loaded; empty with no rows.
  QString wybrany_id_;
  std::optional<QSqlRecord> wybrany_;
};
