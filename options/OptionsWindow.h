#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class CurrencyBox;
class ColourSwatch;
class SpacingDrawing;
class PrintService;

// The options window "Opcje": every print setting of bazapath.ini, read when
// the window opens and shown read-only; "Popraw" makes everything editable
// and "Zapisz" writes it all back and refreshes the print settings the
// program holds for the run. The full printout / overprint choices are
// written the moment they are made.
class OptionsWindow : public QWidget {
  Q_OBJECT
 public:
  // The three kinds of document with a calibrated overprint, in the order of
  // their tabs.
  enum Group { kBank = 0, kZus = 1, kUs = 2 };

  explicit OptionsWindow(QWidget* parent = nullptr);

  // Opens the window in the frame of the main window, or brings the open one
  // to the front.
  static OptionsWindow* otworz();

  void popraw();
  // Checks the numbers, then writes every setting and takes the print
  // settings of the run from the file; false when something was not saved.
  bool zapisz();
  // 0 while browsing, -1 while editing.
  int tryb_edycji() const { return tryb_edycji_; }
  // "Arkusz kalibracyjny" of the group: the cells of its overprint with the
  // saved calibration, printed on the current printer and shown in the
  // preview.
  void drukuj_arkusz(Group g);
  // Where the calibration sheets are printed.
  std::function<PrintService&()> drukarki;

  // The picture file shown for the chosen bank layout.
  QString pokazany_obrazek() const { return pokazany_obrazek_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  struct Field {
    QLineEdit* pole = nullptr;
    QToolButton* gora = nullptr;
    QToolButton* dol = nullptr;
  };

  // Building the tabs.
  QWidget* zakladka_ogolne();
  QWidget* zakladka_bank_ogolne();
  QWidget* zakladka_bank_nadruk();
  QWidget* zakladka_zus_ogolne();
  QWidget* zakladka_zus_nadruk();
  QWidget* zakladka_us_ogolne();
  QWidget* zakladka_us_nadruk();
  QWidget* dwie_zakladki(QWidget* ogolne, QWidget* nadruk);
  QCheckBox* znacznik(const QString& tekst, const QString& nazwa);
  ColourSwatch* probka(const QString& nazwa, int szerokosc, int wysokosc);
  QGroupBox* ramka_wn(Group g);
  // A calibration box with its two arrows, for the index of the group.
  QWidget* pole_kalibracji(Group g, int indeks);
  // The button that prints the calibration sheet of the group.
  QPushButton* przycisk_arkusza(Group g);
  // Rows of captions and calibration boxes: (caption, index) each.
  QGridLayout* siatka_kalibracji(Group g, const QList<QPair<QString, int>>& wiersze);
  // A frame of such rows for the indexes pierwszy, pierwszy + co_ile, ...
  QGroupBox* ramka_kalibracji(const QString& tytul, Group g, const QStringList& podpisy, int pierwszy,
                              int co_ile);
  void do_edycji(QWidget* w);

  // Loading, group by group.
  void laduj();
  void grupa(const std::function<void()>& wczytaj, bool zglaszaj);
  void wybierz_wn(Group g, int wybor);
  void wypelnij_rodzaje_bank();
  void wypelnij_rodzaje_us();
  void pokaz_obrazek(int indeks);

  // Writes one setting; a write that fails is remembered in zapis_nieudany_.
  void zapisz_klucz(const QString& sekcja, const QString& klucz, const QString& wartosc);
  // Saving, in the order the settings are written.
  void zapisz_ogolne();
  void zapisz_bank_ogolne();
  void zapisz_kalibracje(Group g);
  void zapisz_zus_ogolne();
  void zapisz_us_ogolne();
  // The boxes whose numbers are no margins or calibration values, one
  // message a line; empty when all are right.
  QString zle_liczby() const;

  void ustaw_edycje(bool edycja);
  void wybierz_kolor(ColourSwatch* p);
  void wybierz_czcionke();

  // The arrows: a click steps once; holding a bank or ZUS arrow repeats the
  // step, and holding an arrow of a bank spacing box makes its bar blink.
  void krok(Group g, int indeks, bool wGore);
  void strzalka_wcisnieta(Group g, int indeks, bool wGore);
  void strzalka_zwolniona();
  void mrugnij();

  int tryb_edycji_ = 0;
  bool zapis_nieudany_ = false;
  int wn_[3] = {0, 0, 0};

  QList<QWidget*> edytowalne_;
  QPushButton* popraw_;
  QPushButton* zapisz_;
  QTabWidget* zakladki_;

  // "Ogólne".
  QCheckBox* kratki_;
  QCheckBox* duzelitery_;
  QCheckBox* czydzielicbank_;
  QCheckBox* uzywacbufora_;
  QLineEdit* poczatekx_;
  QLineEdit* poczateky_;
  QLineEdit* czcionkarozmiar_;
  QLineEdit* czcionkarodzaj_;
  QPushButton* czcionka_;

  // "Bankowe".
  CurrencyBox* waluta_;
  QRadioButton* wydruk_[3];
  QRadioButton* nadruk_[3];
  QComboBox* rodzaj_bank_;
  QLabel* obrazek_;
  QString pokazany_obrazek_;
  QCheckBox* skreslenie_;
  QCheckBox* data_bank_;
  // Whether the full form of the chosen bank layout carries the payment QR
  // code ([wydruk] kodqr<layout>); only for the full printout.
  QCheckBox* kodqr_;
  void pokaz_kod_qr(int indeks);
  ColourSwatch* wlasny_[13] = {};
  SpacingDrawing* odstepy_;

  // "Zus".
  QCheckBox* data_zus_;
  ColourSwatch* zus_kolor_[3] = {};
  QLineEdit* lkzus_;
  QLineEdit* kontozus_;

  // "Podatki".
  QCheckBox* data_us_;
  QComboBox* rodzaj_us_;
  ColourSwatch* us_kolor_[6] = {};

  // The calibration boxes of each group and the flags beside them.
  QList<Field> pola_[3];
  QList<QPair<QString, QCheckBox*>> znaczniki_[3];

  // The arrow being held.
  QTimer powtarzanie_;
  QTimer miganie_;
  Group grupa_ = kBank;
  int indeks_ = 0;
  bool w_gore_ = true;
  bool zapalony_ = false;
};
