#include "printing/LayoutPictures.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <tuple>

#include "domain/AppError.h"
#include "storage/AppState.h"
#include "domain/DateText.h"
#include "storage/IniFile.h"
#include "storage/Installation.h"
#include "widgets/Messages.h"
#include "printing/PrintSettings.h"
#include "domain/TextUtils.h"
#include "printing/BankTransferForm.h"
#include "printing/PagePicture.h"
#include "printing/PrintPlan.h"
#include "printing/PrintJob.h"
#include "printing/RecordingSurface.h"

namespace {

// Each picture and the layout ([wydruk] rodzaj) it shows.
struct Uklad {
  const char* plik;
  int rodzaj;
};
constexpr Uklad kUklady[] = {
    {"bw.jpg", 0},     {"szary.jpg", 1},        {"czerwony.jpg", 2}, {"szaroczerwony.jpg", 3},
    {"wlasny.jpg", 4}, {"pocztawplata.jpg", 6}, {"nadruk2k.jpg", 7}};

// The layout with its own colour pair on every copy; a fresh installation
// gives all four the grey pair, so its picture shows four different pairs.
constexpr int kWlasny = 4;
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
// Grey, red, green and blue.
constexpr qint64 kWlasneWypelnienia[] = {kolory_poczatkowe::szare_wypelnienie,
                                         kolory_poczatkowe::czerwone_wypelnienie, rgb(214, 240, 214),
                                         rgb(214, 226, 248)};
constexpr qint64 kWlasneLinie[] = {kolory_poczatkowe::szara_linia, kolory_poczatkowe::czerwona_linia,
                                   rgb(40, 120, 40), rgb(40, 70, 160)};

// The postal deposit layout: its sample is a cash deposit.
constexpr int kPocztowy = 6;

// The picture is drawn this many times larger and scaled down, so thin
// lines and small letters blend in instead of vanishing.
constexpr int kNadprobkowanie = 4;

// The print settings the pictures change, restored afterwards.
auto zmieniany_stan() {
  AppState& s = stan();
  return std::tie(s.katalog_programu, s.RodzajWydruku, s.WydrukKolorowy, s.DrukujWKratkach);
}
template <class... T>
std::tuple<T...> wartosci(const std::tuple<T&...>& pola) {
  return pola;
}

// Collects what the form would show in message boxes, so that no dialog
// opens while a picture is drawn.
class Komunikaty final : public Messages {
 public:
  void show(const QString& text, const QString&, Icon) override { teksty << text; }
  bool askYesNo(const QString& text, const QString&) override {
    teksty << text;
    return false;
  }
  std::optional<QString> askText(const QString& prompt, const QString&, const QString&) override {
    teksty << prompt;
    return std::nullopt;
  }
  QStringList teksty;
};

class Zachowanie {
 public:
  Zachowanie() : stan_(wartosci(zmieniany_stan())), komunikaty_(&messages()) {}
  ~Zachowanie() {
    zmieniany_stan() = stan_;
    installMessages(komunikaty_);
  }
  Zachowanie(const Zachowanie&) = delete;
  Zachowanie& operator=(const Zachowanie&) = delete;

 private:
  decltype(wartosci(zmieniany_stan())) stan_;
  Messages* komunikaty_;
};

// A transfer (or, for the postal form, a cash deposit) as the transfer
// screen hands it to the printouts; every text fits the 27 cells of its row.
void przykladowy_przelew(bool wplata, TransferPrint& przelew) {
  const QString dost_nazwa = QStringLiteral("PHU KOLOREX Sp. z o.o.");
  const QString dost_adres = QStringLiteral("ul. Składowa 14, Poznań");
  const QString dost_lk = QStringLiteral("60");
  const QString dost_bank = QStringLiteral("10201026");
  const QString dost_konto = QStringLiteral("0000042270201111");
  const QString my_nazwa = QStringLiteral("Biuro Rachunkowe A. Nowak");
  const QString my_adres = QStringLiteral("ul. Lipowa 5/2, Kraków");
  const QString my_lk = wplata ? QString() : QStringLiteral("89");
  const QString my_bank = wplata ? QString() : QStringLiteral("11402004");
  const QString kwota = QStringLiteral("1234,56");
  const QString my_konto = wplata ? zamien_na_slowa(kwota) : QStringLiteral("0000350212345678");
  const QString waluta = QStringLiteral("PLN");
  const QString tytulem = QStringLiteral("Faktura VAT 127/2026");
  const QString tytulemcd = QStringLiteral("papier i tonery");

  TransferPrintText& b = przelew.text;
  b = TransferPrintText{};
  b.dost_nazwa = dost_nazwa;
  b.dost_adres = dost_adres;
  b.dost_lk = dost_lk;
  b.dost_bank_konto = dost_bank + dost_konto;
  b.my_nazwa = my_nazwa;
  b.my_adres = my_adres;
  b.my_lk = my_lk;
  b.my_bank_konto = my_bank + my_konto;
  b.kwota = kwota;
  b.waluta = waluta;
  b.tytulem = tytulem;
  b.tytulemcd = tytulemcd;
  b.data = data_krotka(przelew.date);

  TransferCharacters& z = przelew.characters;
  z = TransferCharacters{};
  z.dost_nazwa = dost_nazwa;
  z.dost_adres = dost_adres;
  z.dost_lk = dost_lk;
  z.dost_bank = dost_bank;
  z.dost_konto = dost_konto;
  z.my_nazwa = my_nazwa;
  z.my_adres = my_adres;
  z.my_lk = my_lk;
  z.my_bank = my_bank;
  z.my_konto = my_konto;
  z.tytulem = tytulem;
  z.tytulemcd = tytulemcd;
  z.znaki_waluty = waluta;
  z.kwota = kwota;
}

// The sheet of the layout as the print dispatcher lays it out and the full
// form draws it, with the settings of ini (the program's bazapath.ini).
QImage narysuj(int rodzaj, const QString& ini) {
  zapisz_ini(QStringLiteral("wydruk_nadruk"), QStringLiteral("wn"), QStringLiteral("0"), ini);
  zapisz_ini(QStringLiteral("wydruk"), QStringLiteral("rodzaj"), QString::number(rodzaj), ini);
  wczytaj_ustawienia_wydruku(ini);
  PrintJob zadanie;
  // The print dialog's box mode follows "Drukuj w kratkach".
  zadanie.cells = stan().DrukujWKratkach == 1 ? 1 : 0;
  zadanie.transfer.printDate =
      czytaj_ini(QStringLiteral("wydruk"), QStringLiteral("data"), ini).trimmed() == "1";
  zadanie.transfer.date = QDate::currentDate();
  zadanie.transfer.mode = rodzaj == kPocztowy ? PaymentMode::Deposit : PaymentMode::Transfer;
  przykladowy_przelew(rodzaj == kPocztowy, zadanie.transfer);

  const PrintPlan plan = plan_wydruku(DocumentKind::Transfer, ini);
  const bool pozioma = plan.orientacje.back();
  RecordingSurface arkusz(pozioma ? 297 : 210, pozioma ? 210 : 297);
  for (PrintPlan::Step krok : plan.kopie) {
    krok.kopia.PodgladCzyWydruk = 1;
    BankTransferForm().DrukujZamow(zadanie, krok.kopia, arkusz);
  }

  const QSize rozmiar = QSizeF(arkusz.ScaleWidth(), arkusz.ScaleHeight())
                            .scaled(QSizeF(kObszarObrazkaUkladu), Qt::KeepAspectRatio)
                            .toSize();
  const double dpi = kNadprobkowanie * rozmiar.height() * 25.4 / arkusz.ScaleHeight();
  return obraz_strony(arkusz, dpi)
      .scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QStringList pliki_obrazkow_ukladow() {
  QStringList pliki;
  for (const Uklad& u : kUklady) pliki << QString::fromLatin1(u.plik);
  return pliki;
}

QImage obrazek_ukladu(const QString& plik) {
  const Uklad* uklad = nullptr;
  for (const Uklad& u : kUklady) {
    if (plik == QLatin1String(u.plik)) uklad = &u;
  }
  if (!uklad) return {};

  Zachowanie zachowanie;
  Komunikaty komunikaty;
  installMessages(&komunikaty);

  // The form reads its settings from the program's bazapath.ini: the
  // picture gets one of its own, as a fresh installation writes it.
  const QTemporaryDir katalog;
  if (!katalog.isValid()) {
    throw AppError(-1, QStringLiteral("Nie można utworzyć folderu roboczego: %1").arg(katalog.errorString()));
  }
  stan().katalog_programu = katalog.path();
  const QString ini = sciezka_ini();
  const QByteArray ustawienia = domyslne_ustawienia(katalog.path()).toUtf8();
  QFile f(ini);
  if (!f.open(QIODevice::WriteOnly) || f.write(ustawienia) != ustawienia.size()) {
    throw AppError(-1, QStringLiteral("Nie można zapisać pliku %1").arg(ini));
  }
  f.close();
  if (uklad->rodzaj == kWlasny) {
    for (int i = 0; i < 4; ++i) {
      zapisz_ini(QStringLiteral("wlasny"), QString::number(i + 1), QString::number(kWlasneWypelnienia[i]),
                 ini);
      zapisz_ini(QStringLiteral("wlasny"), QString::number(i + 9), QString::number(kWlasneLinie[i]), ini);
    }
  }

  QImage obraz = narysuj(uklad->rodzaj, ini);
  if (!komunikaty.teksty.isEmpty()) {
    throw AppError(-1, QStringLiteral("Obrazek %1: %2").arg(plik, komunikaty.teksty.join(QLatin1Char(' '))));
  }
  return obraz;
}

void zapisz_obrazki_ukladow(const QString& katalog) {
  const QDir dir(katalog);
  if (!dir.mkpath(QStringLiteral("."))) {
    throw AppError(-1, QStringLiteral("Nie można utworzyć folderu %1").arg(katalog));
  }
  for (const QString& plik : pliki_obrazkow_ukladow()) {
    const QString sciezka = dir.filePath(plik);
    if (!obrazek_ukladu(plik).save(sciezka, "JPG", 95)) {
      throw AppError(-1, QStringLiteral("Nie można zapisać obrazka %1").arg(sciezka));
    }
  }
}
