/*
 * Assembles the payer, amount and document controls of a payment screen and runs their common
 * logic. utworz_czesci_platnosci creates the widgets, lays out the payer group and connects the
 * signals; the other functions fill the fields according to the mode and check them before
 * printing or saving. The mode lives in a variable of the caller, which the radio buttons write
 * and the amount handler reads. In deposit mode the account field carries the amount in words, so
 * code that touches it has to look at the mode first.
 */
#include "zus_tax/PaymentParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "domain/AddressLine.h"
#include "domain/Contractor.h"
#include "widgets/Messages.h"
#include "widgets/NumberStatusLabel.h"
#include "widgets/PictureButton.h"
#include "widgets/Shell.h"
#include "domain/TextUtils.h"
#include "widgets/WrongNumberQuestion.h"
#include "zus_tax/PaymentControls.h"

namespace {

void uloz_platnika(PaymentParts& c, const PartDescription& opis) {
  auto* uklad = new QGridLayout(c.platnik);
  uklad->setContentsMargins(4, 2, 4, 4);
  uklad->setVerticalSpacing(3);
  uklad->addWidget(etykieta(QStringLiteral("Nazwa"), c.nazwa), 0, 0);
  uklad->addWidget(c.nazwa, 0, 1);
  uklad->addWidget(c.kartoteka, 0, 2, 2, 1, Qt::AlignCenter);
  uklad->addWidget(etykieta(QStringLiteral("Nazwa cd."), c.nazwa_cd), 1, 0);
  uklad->addWidget(c.nazwa_cd, 1, 1);
  auto* konto = new QHBoxLayout;
  konto->setSpacing(3);
  // Without a visible NIP, c.nip still exists but stays out of the layout, and the "L.k." caption
  // takes its place in the first column.
  if (opis.nip_widoczny) {
    uklad->addWidget(etykieta(QStringLiteral("NIP"), c.nip), 2, 0);
    konto->addWidget(c.nip);
    konto->addSpacing(2);
    konto->addWidget(etykieta(QStringLiteral("L.k."), c.lk));
  } else {
    uklad->addWidget(etykieta(QStringLiteral("L.k."), c.lk), 2, 0);
  }
  konto->addWidget(c.lk);
  konto->addWidget(etykieta(QStringLiteral("Bank"), c.bank));
  konto->addWidget(c.bank);
  konto->addWidget(etykieta(QStringLiteral("Rachunek"), c.rachunek));
  konto->addWidget(c.rachunek, 1);
  uklad->addLayout(konto, 2, 1, 1, 2);
  // ustaw_tryb_wplaty hides this label in deposit mode; keeping its space stops the row below from
  // jumping.
  QSizePolicy miejsce = c.stan_konta->sizePolicy();
  miejsce.setRetainSizeWhenHidden(true);
  c.stan_konta->setSizePolicy(miejsce);
  uklad->addWidget(c.stan_konta, 3, 1, 1, 2);
  auto* identyfikator = new QHBoxLayout;
  identyfikator->addWidget(etykieta(opis.podpis_typu, c.typ_identyfikatora));
  identyfikator->addWidget(c.typ_identyfikatora);
  identyfikator->addSpacing(8);
  identyfikator->addWidget(c.podpis_identyfikatora);
  identyfikator->addWidget(c.identyfikator, 1);
  identyfikator->addWidget(c.stan_identyfikatora);
  uklad->addLayout(identyfikator, 4, 0, 1, 3);
  uklad->setColumnStretch(1, 1);
}

}  // namespace

// The handlers keep a reference to tryb and the platnik pointer, so both must outlive the screen.
// Neither radio button is ticked and the mode is not applied here; that remains for the caller.
PaymentParts utworz_czesci_platnosci(QWidget* ekran, const PartDescription& opis, PaymentMode& tryb,
                                     const Contractor* platnik) {
  PaymentParts c;
  c.platnik = new QGroupBox(QStringLiteral("Płatnik"), ekran);
  QGroupBox* g = c.platnik;
  c.nazwa = pole(g, "Text2_0", opis.dlugosc_nazwy);
  c.nazwa_cd = pole(g, "Text2_1", 54);
  c.nip = opis.nip_widoczny ? pole(g, "Text6_3", 15, 96) : ukryte(g, "Text6_3");
  c.lk = pole(g, "Text6_0", 2, 24);
  c.bank = pole(g, "Text6_1", 8, 64);
  c.rachunek = pole(g, "Text6_2", 50);
  c.regon = ukryte(g, "Text6_4", opis.nip_widoczny ? 8 : 32767);
  c.id_platnika = ukryte(g, opis.nazwa_id_platnika);
  c.kartoteka = przycisk_obrazkowy("Command1_1", QStringLiteral("my"), opis.podpowiedz_kartoteki, 30, g);
  c.typ_identyfikatora = lista(g, "Combo2");
  c.podpis_identyfikatora = new QLabel(opis.podpis_identyfikatora, g);
  c.podpis_identyfikatora->setObjectName(QStringLiteral("Label4"));
  c.podpis_identyfikatora->setMinimumWidth(opis.szerokosc_podpisu);
  c.identyfikator = pole(g, opis.nazwa_identyfikatora, 32767);
  c.podpis_identyfikatora->setBuddy(c.identyfikator);
  c.stan_konta = NumberStatusLabel::dla_konta(c.lk, c.bank, c.rachunek, g);
  c.stan_konta->setObjectName(QStringLiteral("StanKontaPlatnika"));
  // A QPointer turns null when its widget is deleted, so the status callback can detect a missing
  // widget instead of following a dangling pointer.
  const QPointer<QComboBox> typ = c.typ_identyfikatora;
  const QPointer<QLineEdit> numer = c.identyfikator;
  c.stan_identyfikatora = NumberStatusLabel::dla_opisu(
      [typ, numer, lista = opis.identyfikatory]() -> NumberDescription {
        if (!typ || !numer || !lista) return {};
        const int i = typ->currentIndex();
        // The row number is the index into the list, so the combo's rows must follow the list's
        // order. An empty combo has index -1 and gives an empty description.
        if (i < 0 || i >= static_cast<int>(lista->size())) return {};
        return opis_numeru(sprawdz_identyfikator((*lista)[i].kod, numer->text()));
      },
      g);
  c.stan_identyfikatora->setObjectName(QStringLiteral("StanIdentyfikatora"));
  c.stan_identyfikatora->obserwuj(c.typ_identyfikatora);
  c.stan_identyfikatora->obserwuj(c.identyfikator);
  uloz_platnika(c, opis);

  c.kwota = pole(ekran, "Text7", 32767, opis.szerokosc_kwoty);
  przygotuj_pole_kwoty(c.kwota);
  c.podpis_kwoty = etykieta(QStringLiteral("Kwota"), c.kwota);
  QFont gruba = c.podpis_kwoty->font();
  gruba.setBold(true);
  c.podpis_kwoty->setFont(gruba);

  c.dokument = utworz_kontrolki_dokumentu(ekran, opis.i_drukuj, opis.szerokosc_daty);

  // The handlers copy c, so its pointers must all be set by now. Unlike toggled, clicked does not
  // fire when code calls setChecked, so such code must set tryb and call ustaw_tryb_wplaty itself.
  QObject::connect(c.dokument.transferOption, &QRadioButton::clicked, ekran, [c, &tryb, platnik] {
    tryb = PaymentMode::Transfer;
    ustaw_tryb_wplaty(c, tryb, platnik);
  });
  QObject::connect(c.dokument.depositOption, &QRadioButton::clicked, ekran, [c, &tryb] {
    tryb = PaymentMode::Deposit;
    ustaw_tryb_wplaty(c, tryb, nullptr);
  });
  // textChanged fires for setText as well, so the words also follow the rewriting of the amount
  // when its field is left.
  QObject::connect(c.kwota, &QLineEdit::textChanged, ekran, [c, &tryb] {
    if (tryb == PaymentMode::Deposit) c.rachunek->setText(zamien_na_slowa(c.kwota->text()));
  });
  QObject::connect(c.dokument.calculatorButton, &QToolButton::clicked, ekran, [] { uruchom_kalkulator(); });
  return c;
}

void ustaw_tryb_wplaty(const PaymentParts& c, PaymentMode tryb, const Contractor* platnik) {
  // A deposit's account fields hold the amount in words, no account.
  c.stan_konta->setVisible(tryb == PaymentMode::Transfer);
  if (tryb == PaymentMode::Transfer) {
    kontrolki_przelew(c.lk, c.bank, c.rachunek, platnik);
  } else {
    kontrolki_wplata(c.lk, c.bank);
    // Filled at once, because the handler on c.kwota runs only at the next change of the amount.
    c.rachunek->setText(zamien_na_slowa(c.kwota->text()));
  }
}

void pokaz_platnika(const PaymentParts& c, const Contractor& p, PaymentMode tryb,
                    const std::vector<ChoiceEntry>& identyfikatory) {
  c.nazwa->setText(p.nazwa);
  c.nazwa_cd->setText(adres_kontrahenta(p, true));
  c.regon->setText(p.regon);
  c.nip->setText(p.nip);
  c.id_platnika->setText(QString::number(p.id1));
  // In deposit mode the payer's account would overwrite the amount in words.
  if (tryb == PaymentMode::Transfer) {
    c.rachunek->setText(p.rachunek);
    c.lk->setText(p.lk);
    c.bank->setText(p.nr_banku);
  }
  const int i = c.typ_identyfikatora->currentIndex();
  if (i < 0 || i >= static_cast<int>(identyfikatory.size())) return;
  // When there is no value for the chosen kind, the field keeps its earlier text.
  if (const auto id = identyfikator_platnika(identyfikatory[i].kod, p)) c.identyfikator->setText(*id);
}

// On failure the text stays as typed for the user to correct; on success the form returned by
// kwota_platnosci is written back, so later reads of the field see that one.
bool sprawdz_kwote_platnosci(const PaymentParts& c) {
  const std::optional<QString> kwota = kwota_platnosci(c.kwota->text());
  if (!kwota) {
    messages().show(kZlyFormatKwoty, QStringLiteral("Złe dane"), Messages::Icon::Warning);
    return false;
  }
  c.kwota->setText(*kwota);
  return true;
}

// Asks in a fixed order: the recipient's account, the payer's account, then the identifier; the
// first refusal ends it with false. zapis chooses between the saving and the printing question,
// and the identifier is checked only when saving.
bool numery_potwierdzone(const PaymentParts& c, PaymentMode tryb, const AccountParts& odbiorca, bool zapis,
                         const std::vector<ChoiceEntry>& identyfikatory) {
  const auto potwierdzone = [zapis](const AccountParts& k) {
    return zapis ? zapisac_mimo_blednego_konta(k) : drukowac_mimo_blednego_konta(k);
  };
  if (!potwierdzone(odbiorca)) return false;
  if (tryb == PaymentMode::Transfer && !potwierdzone({c.lk->text(), c.bank->text(), c.rachunek->text()}))
    return false;
  if (!zapis) return true;
  const int i = c.typ_identyfikatora->currentIndex();
  // With no kind chosen there is no rule to check the number by, so it counts as confirmed.
  if (i < 0 || i >= static_cast<int>(identyfikatory.size())) return true;
  const QString& kod = identyfikatory[i].kod;
  return zapisac_mimo_blednego_identyfikatora(nazwa_identyfikatora(kod), c.identyfikator->text(),
                                              sprawdz_identyfikator(kod, c.identyfikator->text()));
}
