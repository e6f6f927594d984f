/*
 * Joins a text box and a calendar popup into one date field. The text is the only store of the
 * date: data() parses it on each call, and a day picked in the calendar is written back as text.
 */
#include "widgets/DateField.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "widgets/PictureButton.h"
#include "domain/TextUtils.h"

DateField::DateField(bool tylkoKalendarz, QWidget* rodzic) : QWidget(rodzic) {
  tekst = new QLineEdit(this);
  tekst->setReadOnly(tylkoKalendarz);
  tekst->setMinimumWidth(tekst->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 8);

  przycisk =
      przycisk_obrazkowy("Kalendarz", QStringLiteral("kalendarz"), QStringLiteral("Kalendarz"), 26, this);

  // A popup: it goes away when the user clicks elsewhere.
  kalendarz = new QCalendarWidget(this);
  kalendarz->setWindowFlags(Qt::Popup);
  kalendarz->setGridVisible(true);
  kalendarz->hide();

  auto* uklad = new QHBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(1);
  uklad->addWidget(tekst, 1);
  uklad->addWidget(przycisk);

  connect(przycisk, &QToolButton::clicked, this, &DateField::pokaz_kalendarz);
  connect(kalendarz, &QCalendarWidget::clicked, this, &DateField::wybierz_dzien);
  // One choice may raise both signals; the second call just sets the same date again.
  connect(kalendarz, &QCalendarWidget::activated, this, &DateField::wybierz_dzien);
}

QDate DateField::data() const { return data_z_tekstu(tekst->text()); }

void DateField::ustaw_date(const QDate& d) { tekst->setText(data_krotka(d)); }

void DateField::ustaw_miesiac(const QDate& d) {
  // An invalid date leaves the calendar on its current page.
  if (d.isValid()) kalendarz->setCurrentPage(d.year(), d.month());
}

void DateField::pokaz_kalendarz() {
  kalendarz->adjustSize();
  // The right edges of calendar and button line up, which needs the final width from adjustSize()
  // first: a button 30 wide and a calendar 250 wide give an x of -220 from the button.
  kalendarz->move(przycisk->mapToGlobal(QPoint(przycisk->width() - kalendarz->width(), przycisk->height())));
  kalendarz->show();
  kalendarz->setFocus();
}

void DateField::wybierz_dzien(const QDate& dzien) {
  ustaw_date(dzien);
  kalendarz->hide();
}
