/*
 * Gives the shared payment fields their behaviour: amount entry, the switch between transfer and
 * deposit, the link between the two buffer boxes, and the pop-up calendar. The functions work on
 * fields and buttons the caller already made; event filters and signal connections carry the
 * behaviour on afterwards and go away with those widgets.
 */
#include "zus_tax/PaymentControls.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>

#include "domain/Contractor.h"
#include "widgets/KeyFilters.h"
#include "widgets/Messages.h"
#include "zus_tax/PaymentRules.h"

namespace {

// Leaving the amount field normalises what it holds.
class WyjscieZKwoty : public QObject {
 public:
  using QObject::QObject;

 protected:
  // When focus is lost, kwota_po_edycji supplies both the corrected text and an optional
  // complaint, and the field is rewritten in either case. The cast relies on the filter being
  // installed on QLineEdit objects alone.
  bool eventFilter(QObject* obj, QEvent* ev) override {
    if (ev->type() == QEvent::FocusOut) {
      auto* pole = static_cast<QLineEdit*>(obj);
      QString komunikat;
      const QString kwota = kwota_po_edycji(pole->text(), &komunikat);
      if (!komunikat.isEmpty()) messages().show(komunikat, kTytulProgramu, Messages::Icon::Warning);
      pole->setText(kwota);
    }
    // False passes the event on, so the field still does its own focus handling.
    return false;
  }
};

void ustaw_tlo(QLineEdit* pole, QPalette::ColorRole rola) {
  QPalette p = pole->palette();
  p.setColor(QPalette::Base, pole->palette().color(rola));
  pole->setPalette(p);
}

}  // namespace

void przygotuj_pole_kwoty(QLineEdit* pole) {
  pole->setAlignment(Qt::AlignRight);
  QPalette p = pole->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 192));
  pole->setPalette(p);
  pole->setText(QStringLiteral("0,00"));
  dodaj_filtr_kwoty(pole);
  pole->installEventFilter(new WyjscieZKwoty(pole));
}

void kontrolki_przelew(QLineEdit* lk, QLineEdit* bank, QLineEdit* rachunek, const Contractor* platnik) {
  for (QLineEdit* pole : {lk, bank, rachunek}) {
    // The empty palette drops the grey set by kontrolki_wplata. This loop runs before the payer
    // check, so the fields are unlocked even without a payer.
    pole->setPalette(QPalette());
    pole->setReadOnly(false);
  }
  if (!platnik) return;
  rachunek->setText(platnik->rachunek);
  lk->setText(platnik->lk);
  bank->setText(platnik->nr_banku);
}

void kontrolki_wplata(QLineEdit* lk, QLineEdit* bank) {
  for (QLineEdit* pole : {lk, bank}) {
    ustaw_tlo(pole, QPalette::Button);
    pole->setReadOnly(true);
    pole->clear();
  }
}

void polacz_bufor_i_druk(QCheckBox* doBufora, QCheckBox* iDrukuj) {
  const auto zastosuj = [doBufora, iDrukuj] {
    const bool bufor = doBufora->isChecked();
    iDrukuj->setEnabled(bufor);
    if (bufor) {
      iDrukuj->setTristate(false);
      iDrukuj->setChecked(true);
    } else {
      iDrukuj->setTristate(true);
      // isChecked() is true for a partial tick too, so code that reads iDrukuj has to look at
      // doBufora first.
      iDrukuj->setCheckState(Qt::PartiallyChecked);
    }
  };
  QObject::connect(doBufora, &QCheckBox::toggled, iDrukuj, zastosuj);
  // toggled reports changes only, so the starting state is applied by hand.
  zastosuj();
}

QCalendarWidget* dodaj_kalendarz(QWidget* ekran, QLineEdit* pole, QAbstractButton* przycisk,
                                 const QDate& miesiac) {
  auto* kalendarz = new QCalendarWidget(ekran);
  kalendarz->setObjectName(QStringLiteral("MonthView1"));
  kalendarz->setGridVisible(true);
  kalendarz->setCurrentPage(miesiac.year(), miesiac.month());
  // The click handler needs the calendar's size before it has ever been shown, so the size is
  // settled here.
  kalendarz->adjustSize();
  kalendarz->hide();
  QObject::connect(przycisk, &QAbstractButton::clicked, kalendarz, [kalendarz, pole, ekran] {
    // Under the date field, kept inside the screen.
    QPoint gdzie = pole->mapTo(ekran, QPoint(0, pole->height()));
    // On a screen 600 wide, a calendar 250 wide under a field at 400 moves to 350; the outer qMax
    // keeps the left edge at 0 when the calendar is wider than the screen.
    gdzie.setX(qMax(0, qMin(gdzie.x(), ekran->width() - kalendarz->width())));
    gdzie.setY(qMax(0, qMin(gdzie.y(), ekran->height() - kalendarz->height())));
    kalendarz->move(gdzie);
    kalendarz->raise();
    kalendarz->show();
  });
  QObject::connect(kalendarz, &QCalendarWidget::clicked, pole, [kalendarz, pole](const QDate& dzien) {
    pole->setText(data_krotka(dzien));
    kalendarz->hide();
  });
  return kalendarz;
}
