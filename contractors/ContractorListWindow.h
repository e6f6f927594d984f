#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "contractors/ContractorChooser.h"
#include "contractors/ContractorListFilter.h"
#include "contractors/ContractorRecord.h"

class ContractorListModel;
struct ContractorRow;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class RowListView;

// The contractor list "Kontrahenci" (table kontrach) or "Nasze Firmy"
// (table my), a top-level window: browsing, searching, adding, editing and
// deleting rows, and handing the chosen row to the screen that asked for it
// with "Użyj". The purpose, fixed when the window opens, decides the table,
// the offered controls and the name's length.
class ContractorListWindow : public QWidget {
  Q_OBJECT
 public:
  enum RecordState { kPrzegladanie = 0, kDodawanie = 1, kEdycja = 2 };

  explicit ContractorListWindow(ContractorPurpose purpose, QWidget* parent = nullptr);
  ~ContractorListWindow() override;

  // The opener of the contractor chooser: one list at a time. The open list
  // is reused for the same purpose; for another purpose it is closed first
  // (and nothing opens while it refuses to close). Modal, it returns the
  // row handed over with "Użyj".
  static std::optional<Contractor> otworz(ContractorPurpose purpose, bool modalnie, ContractorChosen chosen);

  // Offers "Użyj" when the caller has a step for the chosen row.
  void inicjalizuj_forme(ContractorChosen chosen);

  ContractorPurpose purpose() const { return purpose_; }
  int modalResult() const { return modalResult_; }
  RecordState stan_rekordu() const { return stan_rekordu_; }

 Q_SIGNALS:
  // The window is closing, with modalResult.
  void zamknieta(int modalResult);

 protected:
  void closeEvent(QCloseEvent* ev) override;
  // The window's keys come before its controls'.
  bool eventFilter(QObject* obj, QEvent* ev) override;

 private:
  enum class BarState { Browsing, Editing, NoRow };
  struct CardField {
    QLineEdit* edit;
    int limit;
    void (ContractorRecord::*ustaw)(const QString&);
    const QString& (ContractorRecord::*czytaj)() const;
  };

  void zbuduj();
  QWidget* zbuduj_liste();
  QWidget* zbuduj_karte();
  QWidget* zakladka_dane();
  QWidget* zakladka_konta();
  QWidget* zakladka_kontakt();
  void zbuduj_pasek(QLayout* uklad);
  QLineEdit* pole(const char* nazwa, int limit, void (ContractorRecord::*ustaw)(const QString&),
                  const QString& (ContractorRecord::*czytaj)() const);
  void umiesc();

  // Fills the list from the table through the filter; the first row is
  // shown.
  void polaczenie_lst(const ContractorListFilter& s);
  void przypisz_pola_lst();
  void odswiez_edytowanego(qint32 OstatnioEdytowany);
  void zaznacz_dodanego(qint32 lngIdOstatniDodany);
  void showChoice(int Index);

  // The id of the row on the card; a change loads the card.
  void ustaw_pokazany_id(const QString& id, bool wczytajZawsze = false);
  void pokaz_biezacy();
  void wyczysc_karte();
  void ustaw_pasek(BarState s);
  void ustaw_pola(bool edytowalne, bool biale);
  void ustaw_przegladanie(bool biale);
  void ustaw_tekst(const CardField& p, const QString& tekst);
  void ustaw_domyslna_widoczna(const QString& znacznik);
  ContractorRow wiersz_karty(qint32 id1) const;
  // A new own company without an NRS is asked for it, with where to find it.
  void zapytaj_o_nrs();
  int wybrane_konto() const;

  void nowy();
  void edytuj();
  void zapisz(bool biale = false);
  void anuluj();
  void usun();
  void uzyj();
  // The row on the card as "Użyj" hands it over.
  Contractor card_contractor() const;
  void ustaw_domyslna();
  void podpowiadaj(int konto);
  void szukaj();
  void filtr_zmieniony(QLineEdit* zmieniony);
  void sortuj(int kolumna);

  const ContractorPurpose purpose_;
  const ContractorRecord::Table tabela_;
  ContractorChosen chosen_;
  std::optional<Contractor> handed_over_;
  ContractorRecord rekord_;
  RecordState stan_rekordu_ = kPrzegladanie;
  bool CzyPrzyciskUzyj_ = false;
  int modalResult_ = -1;
  qint32 zapamietany_id_ = 0;
  bool edycja_ = false;
  bool ladowanie_ = false;
  bool straz_filtra_ = false;
  QString pokazany_id_;
  // "0" or "1", the row's suggested account; empty when it names none.
  QString podpowiadane_konto_;
  // "0" or "1", the own company's default mark.
  QString znacznik_domyslnej_ = QStringLiteral("0");

  ContractorListModel* model_ = nullptr;
  RowListView* rowList = nullptr;
  QLineEdit* filtrSkrot_ = nullptr;
  QLineEdit* filtrNazwa_ = nullptr;
  QGroupBox* fraSzukaj_ = nullptr;
  QLineEdit* txtSzukaj_ = nullptr;
  QButtonGroup* kolumnaSzukania_ = nullptr;
  QRadioButton* optCiag_ = nullptr;
  QGroupBox* fraWybierz_ = nullptr;
  QButtonGroup* wybierz_ = nullptr;
  QGroupBox* fraDomyslna_ = nullptr;
  QPushButton* cmdDomyslna_ = nullptr;
  QLabel* lblDomyslna_ = nullptr;
  QTabWidget* karta_ = nullptr;
  std::vector<CardField> pola_;
  QPlainTextEdit* notatki_ = nullptr;
  QCheckBox* chkUrzad_ = nullptr;
  QCheckBox* chkPracownik_ = nullptr;
  QCheckBox* chkAukcja_ = nullptr;
  QButtonGroup* podpowiadaj_ = nullptr;
  std::vector<QPushButton*> kreatory_;
  QAction* nowy_ = nullptr;
  QAction* edytuj_ = nullptr;
  QAction* zatwierdz_ = nullptr;
  QAction* anuluj_ = nullptr;
  QAction* kasuj_ = nullptr;
  QAction* uzyj_ = nullptr;
};
