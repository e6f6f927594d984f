/*
 * Tests the window that lists templates of recurring documents, opens them and deletes them.
 * Templates are kept in kartotekacykl and kartotekazuscykl, apart from the issued documents in
 * kartoteka and kartotekazus, and the tests check that work on one side leaves the other alone.
 * The window is created by the first call of okno(), directly or through lista() and the other
 * readers, so the company and templates it should open with must be stored before that. The chosen
 * kind is shared through stan_zbiorczego, and messages and answers go through msgs.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "bank/BankDocument.h"
#include "bank/BankTransfer.h"
#include "collective/CollectiveState.h"
#include "collective/CyclicDocumentsWindow.h"
#include "contractors/ContractorChooser.h"
#include "storage/AppState.h"
#include "storage/ContractorSearchKeys.h"
#include "widgets/DateField.h"
#include "widgets/RowListView.h"
#include "widgets/ScreenRegistry.h"
#include "storage/SqlText.h"
#include "register/AfterPrintMark.h"
#include "register/OwnAccountFrame.h"
#include "register/ReportRows.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/ProgramFolderFixture.h"

namespace {

using Lista = std::vector<qint32>;

// Has helpers that store companies and templates, and others that read the list as the user sees
// it. The readers fetch the model anew on each call, so they show the state after the latest
// refresh.
class CyclicDocumentsWindowTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The window's two date fields start from this date, and the first test compares them with
    // today.
    stan().data_startu = QDate::currentDate();
  }
  void TearDown() override {
    // The window goes before the screens and the database it works with.
    okno_.reset();
    ekrany::wyczysc();
    ProgramFolderTest::TearDown();
  }

  // Stores a company whose address and account are fixed. The search key columns are added by
  // name, and their values are bound last, so kolumny and wartosci must agree in order and number
  // with the four placeholders left after mdomyslnafirma. The short name is the first ten
  // characters of nazwa.
  qint32 dodaj_firme(const QString& nazwa, bool domyslna) {
    return stan()
        .baza_danych
        .exec(
            QStringLiteral("INSERT INTO my (mskrot, mnazwa, mmiejscowosc, mulica, mnumerdomu, mnumermieszk, "
                           "mlk, mnr_banku, mrachunek1, mdomyslnekonto, mdomyslnafirma, %1) "
                           "VALUES (?, ?, 'Łódź', 'Piotrkowska', '10', '3', '12', '10201026', "
                           "'0000123456789012', 0, ?, ?, ?, ?, ?)")
                .arg(klucze_kontrahenta::kolumny(QStringLiteral("my")).join(QStringLiteral(", "))),
            QVariantList{nazwa.left(10), nazwa, domyslna ? 1 : 0} +
                klucze_kontrahenta::wartosci(nazwa.left(10), nazwa, QStringLiteral("Łódź"), {}))
        .lastInsertId()
        .toInt();
  }
  // Adds a bank template of 150,00 dated 10 January 2024; templates differ only in company and
  // title. The returned number is what lista() reports.
  qint32 dodaj_szablon(qint32 firma, const QString& tytul) {
    return stan()
        .baza_danych
        .exec(QStringLiteral("INSERT INTO kartotekacykl (data, kwota, dost_nazwa, tytulem, id_my, bufor) "
                             "VALUES (?, '150,00', 'Czynsz sp. z o.o.', ?, ?, 0)"),
              {data_sql(QDate(2024, 1, 10)), tytul, firma})
        .lastInsertId()
        .toInt();
  }
  // celkontozus takes either a short fund code such as "51" or a whole account number, and the
  // tests use both.
  qint32 dodaj_szablon_zus(qint32 firma, const QString& celkontozus) {
    return stan()
        .baza_danych
        .exec(QStringLiteral("INSERT INTO kartotekazuscykl (data, kwota, celkontozus, id_platnik, bufor) "
                             "VALUES (?, '1200,00', ?, ?, 0)"),
              {data_sql(QDate(2024, 1, 15)), celkontozus, firma})
        .lastInsertId()
        .toInt();
  }

  // Creates and shows the window on first use and then returns the same one, so what a test stores
  // after the first call appears only once the list is refreshed.
  CyclicDocumentsWindow& okno() {
    if (!okno_) {
      okno_ = std::make_unique<CyclicDocumentsWindow>();
      okno_->show();
    }
    return *okno_;
  }
  Lista lista() {
    const QAbstractItemModel* m = okno().templateList->model();
    Lista nr;
    // The last column of the model holds the document number. It is hidden in the view, which is
    // why naglowki() does not return it.
    for (int r = 0; r < m->rowCount(); ++r) nr.push_back(m->index(r, m->columnCount() - 1).data().toInt());
    return nr;
  }
  QString komorka(int wiersz, int kolumna) {
    return okno().templateList->model()->index(wiersz, kolumna).data().toString();
  }
  // Returns the headings of the visible columns only, from left to right.
  QStringList naglowki() {
    const QAbstractItemModel* m = okno().templateList->model();
    QStringList n;
    for (int k = 0; k < m->columnCount(); ++k) {
      if (!okno().templateList->isColumnHidden(k)) n << m->headerData(k, Qt::Horizontal).toString();
    }
    return n;
  }
  // Makes the row current, which is how the tests choose the template that openTemplate and
  // deleteTemplate act on.
  void zaznacz(int wiersz) { okno().templateList->setCurrentIndex(okno().templateList->model()->index(wiersz, 0)); }

  std::unique_ptr<CyclicDocumentsWindow> okno_;
};

// Of the four templates only two may appear: one belongs to the other company and one is a ZUS
// template, which the bank kind does not show.
TEST_F(CyclicDocumentsWindowTest, OpensOnTheBankTemplatesOfTheDefaultCompany) {
  const qint32 nasza = dodaj_firme(QStringLiteral("Nasza Firma Spółka Jawna"), true);
  const qint32 obca = dodaj_firme(QStringLiteral("Inna"), false);
  const qint32 czynsz = dodaj_szablon(nasza, QStringLiteral("Czynsz"));
  dodaj_szablon(obca, QStringLiteral("Nie nasz"));
  const qint32 media = dodaj_szablon(nasza, QStringLiteral("Media"));
  dodaj_szablon_zus(nasza, QStringLiteral("51"));
  // Leaves another kind behind as if from earlier use. Opening the window must go back to the bank
  // kind and write 0 here.
  stan_zbiorczego().cykl_pzs = 2;

  CyclicDocumentsWindow& o = okno();
  EXPECT_EQ(o.windowTitle(), "Cykliczne");
  EXPECT_EQ(o.kindBox->currentText(), "Bankowe");
  EXPECT_EQ(stan_zbiorczego().cykl_pzs, 0);
  EXPECT_EQ(o.companyFrame->idBox->text(), QString::number(nasza));
  EXPECT_EQ(o.companyFrame->nameBoxes[0]->text(), "Nasza Firma Spółka Jawna");
  // Town, street, house number and flat are joined into one line, with a slash between the last
  // two.
  EXPECT_EQ(o.companyFrame->nameBoxes[1]->text(), "Łódź Piotrkowska 10/3");
  EXPECT_EQ(o.companyFrame->accountBoxes[0]->text(), "12");
  EXPECT_EQ(o.companyFrame->accountBoxes[1]->text(), "10201026");
  EXPECT_EQ(o.companyFrame->accountBoxes[2]->text(), "0000123456789012");
  EXPECT_EQ(o.fromDate->tekst->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  EXPECT_EQ(o.toDate->tekst->text(), o.fromDate->tekst->text());
  // The two templates come to 300,00, but this window does not sum them: both totals stay at zero.
  EXPECT_EQ(o.totalAllBox->text(), "0,00");
  EXPECT_EQ(o.totalTickedBox->text(), "0,00");

  EXPECT_EQ(naglowki(), (QStringList{"Data", "Kwota", "Kontrahent", "Tytułem"}));
  EXPECT_EQ(lista(), (Lista{czynsz, media}));
  EXPECT_EQ(komorka(0, 0), "10.01.2024");
  EXPECT_EQ(komorka(0, 1), "150,00");
  EXPECT_EQ(komorka(0, 2), "Czynsz sp. z o.o.");
  EXPECT_EQ(komorka(1, 3), "Media");
  // No row is chosen on opening, so a template cannot be opened or deleted before the user picks
  // one.
  EXPECT_TRUE(o.templateList->selectionModel()->selectedRows().isEmpty());
  EXPECT_TRUE(msgs.shown.empty());
}

// The title of a ZUS template is worked out from celkontozus. The code 52 and the whole account
// number are both recognised; the unknown 99 leaves the title empty but the template is still
// listed.
TEST_F(CyclicDocumentsWindowTest, EachKindListsItsTemplatesAndAZusTemplateNamesItsFund) {
  const qint32 firma = dodaj_firme(QStringLiteral("Firma"), true);
  const qint32 kod = dodaj_szablon_zus(firma, QStringLiteral("52"));
  const qint32 konto = dodaj_szablon_zus(firma, QStringLiteral("83101010230000261395100000"));
  const qint32 inny = dodaj_szablon_zus(firma, QStringLiteral("99"));

  okno().kindBox->setCurrentIndex(1);
  EXPECT_EQ(stan_zbiorczego().cykl_pzs, 1);
  EXPECT_EQ(naglowki(), (QStringList{"Data", "Kwota", "Kontrahent", "Tytułem"}));
  ASSERT_EQ(lista(), (Lista{kod, konto, inny}));
  EXPECT_EQ(komorka(0, 2), "Zakład Ubezpieczeń Społecznych");
  EXPECT_EQ(komorka(0, 3), "ZUS-Ubezpieczenie Zdrowotne");
  EXPECT_EQ(komorka(1, 3), "ZUS-Ubezpieczenie Społeczne");
  EXPECT_EQ(komorka(2, 3), "");

  // No template of the third kind was stored. The headings stay and the rows of the previous kind
  // must be gone.
  okno().kindBox->setCurrentIndex(2);
  EXPECT_EQ(naglowki(), (QStringList{"Data", "Kwota", "Kontrahent", "Tytułem"}));
  EXPECT_TRUE(lista().empty());
}

// A template is added before each action, so its appearing in the list proves that the action
// reloaded it. The templates are dated 10 January 2024, outside the dates entered here, and must
// be listed all the same.
TEST_F(CyclicDocumentsWindowTest, TheDatesAndPokazRefreshTheListButNeverNarrowIt) {
  const qint32 firma = dodaj_firme(QStringLiteral("Firma"), true);
  const qint32 pierwszy = dodaj_szablon(firma, QStringLiteral("Czynsz"));
  // Opens the window while only the first template exists; the second is missing from the list
  // until the next refresh.
  okno();
  const qint32 drugi = dodaj_szablon(firma, QStringLiteral("Media"));

  // The template's date lies before this start date, so a list narrowed by dates would come out
  // empty.
  okno().fromDate->tekst->setText(QStringLiteral("01.01.2030"));
  EXPECT_EQ(lista(), (Lista{pierwszy, drugi}));
  const qint32 trzeci = dodaj_szablon(firma, QStringLiteral("Woda"));
  // Picks a day as the calendar would, instead of typing the text. The day has to reach the text
  // field and refresh the list as well.
  okno().toDate->wybierz_dzien(QDate(2020, 2, 3));
  EXPECT_EQ(okno().toDate->tekst->text(), "03.02.2020");
  EXPECT_EQ(lista(), (Lista{pierwszy, drugi, trzeci}));

  const qint32 czwarty = dodaj_szablon(firma, QStringLiteral("Gaz"));
  okno().showButton->click();
  EXPECT_EQ(lista(), (Lista{pierwszy, drugi, trzeci, czwarty}));
}

TEST_F(CyclicDocumentsWindowTest, ACompanyPickedInTheContractorListBringsItsTemplates) {
  const qint32 domyslna = dodaj_firme(QStringLiteral("Domyślna"), true);
  const qint32 druga = dodaj_firme(QStringLiteral("Druga"), false);
  dodaj_szablon(domyslna, QStringLiteral("Czynsz"));
  const qint32 szablon = dodaj_szablon(druga, QStringLiteral("Leasing"));
  // Records, for each opening of the contractor list, its purpose and whether a callback was
  // passed.
  std::vector<std::pair<ContractorPurpose, bool>> otwarcia;
  // Takes the place of the contractor list and answers at once through the callback. It returns no
  // contractor, so the window can learn the company only from the callback.
  set_contractor_list_opener([&otwarcia, druga](ContractorPurpose cel, bool, ContractorChosen wybrany) {
    otwarcia.emplace_back(cel, static_cast<bool>(wybrany));
    // "Użyj" on the second company.
    Contractor k;
    k.id1 = druga;
    k.nazwa = QStringLiteral("Druga");
    if (wybrany) wybrany(k);
    return std::optional<Contractor>();
  });

  okno().chooseCompany();
  // The opener is global and refers to the local otwarcia, so it must be removed before the test
  // ends, or a later test could call it after that vector is gone.
  set_contractor_list_opener({});
  // The list was opened exactly once, for choosing the cyclic company.
  EXPECT_EQ(otwarcia, (std::vector<std::pair<ContractorPurpose, bool>>{{ContractorPurpose::CyclicCompany, true}}));
  EXPECT_EQ(okno().companyFrame->nameBoxes[0]->text(), "Druga");
  // The default company's template has given way to that of the chosen one, with no press of the
  // show button.
  EXPECT_EQ(lista(), Lista{szablon});
}

// A company and its template exist, but the company is not the default one. The window must not
// fall back on it, and refreshing without a company must give neither rows nor a message.
TEST_F(CyclicDocumentsWindowTest, WithoutADefaultCompanyTheListStaysEmptyAndSilent) {
  const qint32 firma = dodaj_firme(QStringLiteral("Firma"), false);
  dodaj_szablon(firma, QStringLiteral("Czynsz"));
  EXPECT_TRUE(lista().empty());
  okno().showButton->click();
  EXPECT_TRUE(lista().empty());
  EXPECT_TRUE(okno().companyFrame->idBox->text().isEmpty());
  EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(CyclicDocumentsWindowTest, ATemplateOpenedAndPrintedAddsADocumentAndStaysListed) {
  const qint32 firma = dodaj_firme(QStringLiteral("Firma"), true);
  const qint32 szablon = dodaj_szablon(firma, QStringLiteral("Czynsz za marzec"));
  // Holds the number and the cyclic flag that each opening passes to the screen.
  std::vector<std::pair<qint32, bool>> otwarte;
  // The bank transfer screen: loads the template and prints it at once,
  // which stores it as a new document.
  ekrany::zarejestruj_dokument(0, [&otwarte](qint32 nr, bool cykl) -> QWidget* {
    otwarte.emplace_back(nr, cykl);
    BankDocument d;
    // The template is loaded by its number, and only payee, title and amount are carried over. The
    // new document gets today's date instead of the template's January 2024.
    d.edytuj_wybrany_cykl(nr);
    BankTransfer dokument;
    dokument.dost_nazwa = d.NazwaKontrach;
    dokument.tytulem = d.tytulem;
    dokument.kwota = d.Kwota;
    dokument.data = QDate::currentDate();
    // Writes to kartoteka, the issued documents, so the row in kartotekacykl is not touched.
    BankDocument().zapisz_kartoteka(dokument);
    // There is no window to show, because the work is already done.
    return nullptr;
  });

  // With no row chosen the call only shows the message; the screen is not opened, as the single
  // entry in otwarte confirms below.
  okno().openTemplate();
  EXPECT_EQ(msgs.texts_shown(), QStringList{"Musisz zaznaczyc jakis dokument!"});
  zaznacz(0);
  okno().openTemplate();

  EXPECT_EQ(otwarte, (std::vector<std::pair<qint32, bool>>{{szablon, true}}));
  // Still the one message from the first attempt, so the successful opening was silent.
  EXPECT_EQ(msgs.shown.size(), 1u);
  // No document is waiting to be deleted after printing. A template has to outlive its printout,
  // since it serves again for the next payment.
  EXPECT_FALSE(usun_po_wydruku_nr());
  const QVariantMap dokument = db_row(QStringLiteral("SELECT * FROM kartoteka"));
  EXPECT_EQ(dokument.value("tytulem").toString(), "Czynsz za marzec");
  EXPECT_EQ(dokument.value("kwota").toString(), "150,00");
  EXPECT_EQ(db_count(QStringLiteral("kartotekacykl")), 1);
  okno().showButton->click();
  EXPECT_EQ(lista(), Lista{szablon});
}

// Walks through the three outcomes: nothing chosen, the question answered no, and the question
// answered yes. An issued ZUS document and a bank template are stored alongside to show that the
// deletion reaches neither.
TEST_F(CyclicDocumentsWindowTest, DeletingATemplateAsksAndLeavesIssuedDocuments) {
  const qint32 firma = dodaj_firme(QStringLiteral("Firma"), true);
  const qint32 szablon = dodaj_szablon_zus(firma, QStringLiteral("51"));
  const qint32 drugi = dodaj_szablon_zus(firma, QStringLiteral("53"));
  // An issued document with the same amount as the templates, but in the table of issued ones.
  stan().baza_danych.exec(
      QStringLiteral("INSERT INTO kartotekazus (data, kwota, bufor) VALUES ('2024-02-15', "
                     "'1200,00', 0)"));
  dodaj_szablon(firma, QStringLiteral("Czynsz"));
  okno().kindBox->setCurrentIndex(1);

  okno().deleteTemplate();
  ASSERT_EQ(msgs.shown.size(), 1u);
  EXPECT_EQ(msgs.shown[0].text, "Musisz zaznaczyć dokument do usunięcia");
  EXPECT_EQ(msgs.shown[0].title, "Brak zaznaczonego dokumentu");

  zaznacz(0);
  // Sets the answer the next yes/no question will get; false means no, so the template stays.
  msgs.yesNo = {false};
  okno().deleteTemplate();
  EXPECT_EQ(msgs.shown.back().text, "Czy chcesz skasować wybrany dokument ?");
  EXPECT_EQ(msgs.shown.back().title, "Kasowanie dokumentu");
  EXPECT_EQ(lista(), (Lista{szablon, drugi}));

  // The row is chosen again, so that this attempt does not depend on whether the choice survived
  // the refusal.
  zaznacz(0);
  msgs.yesNo = {true};
  okno().deleteTemplate();
  EXPECT_EQ(lista(), Lista{drugi});
  // One of the two ZUS templates is left; the issued document and the bank template checked next
  // keep their single rows.
  EXPECT_EQ(db_count(QStringLiteral("kartotekazuscykl")), 1);
  EXPECT_EQ(db_count(QStringLiteral("kartotekazus")), 1);
  EXPECT_EQ(db_count(QStringLiteral("kartotekacykl")), 1);
}

}  // namespace
