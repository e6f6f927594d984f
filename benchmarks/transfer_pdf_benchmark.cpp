// 1,000 full bank transfer forms (the coloured form with its data, one per
// landscape A4 page) rendered into one PDF file by the form's printing class
// through the print surface, and, as the floor, the same drawing steps
// painted straight onto a QPdfWriter with a bare QPainter.
#include <benchmark/benchmark.h>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <map>
#include <tuple>

#include "storage/AppState.h"
#include "storage/Installation.h"
#include "printing/BankTransferForm.h"
#include "printing/PdfPrintService.h"
#include "printing/PrintJob.h"
#include "printing/RecordingSurface.h"

namespace {

// Both benchmarks draw this many forms per iteration, so their times can be set side by side.
constexpr int kFormularzy = 1000;

// The setup both benchmarks share: a program folder in a temporary directory, the print settings
// and one job that is reused for each form. Nothing in it changes after construction, so the two
// draw the same data.
class Przelew {
 public:
  Przelew() {
    przygotuj_folder_programu(katalog_.path());
    stan().katalog_programu = katalog_.path();
    stan().RodzajWydruku = 1;
    stan().WydrukKolorowy = 1;
    zadanie_.cells = 1;
    zadanie_.transfer.printDate = true;
    zadanie_.transfer.date = QDate::currentDate();
    TransferPrintText& b = zadanie_.transfer.text;
    b.dost_nazwa = QStringLiteral("Przedsiębiorstwo Wodociągów");
    b.dost_adres = QStringLiteral("ul. Wierzbowa 52, 90-133 Łódź");
    b.dost_lk = QStringLiteral("27");
    b.dost_bank_konto = QStringLiteral("114020040000320201234567");
    b.my_nazwa = QStringLiteral("Biuro Rachunkowe Żuraw");
    b.my_adres = QStringLiteral("ul. Piotrkowska 120, 90-006 Łódź");
    b.my_lk = QStringLiteral("61");
    b.my_bank_konto = QStringLiteral("109010140000000112233445");
    b.kwota = QStringLiteral("1250,40");
    b.waluta = QStringLiteral("PLN");
    b.tytulem = QStringLiteral("Faktura VAT 117/03/2025");
    b.tytulemcd = QStringLiteral("woda i ścieki za marzec");
    b.data = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  }
  // The body of a destructor runs before the members are destroyed, so the state is reset while
  // the temporary folder still exists.
  ~Przelew() { resetuj_stan(); }

  // Both benchmarks write to this one path, each iteration over the file of the one before.
  QString plik() const { return katalog_.filePath(QStringLiteral("przelewy.pdf")); }
  const PrintJob& zadanie() const { return zadanie_; }

  PrintCopy kopia() const {
    PrintCopy k;
    k.rozX = 12;
    k.rozY = 2;
    k.skok = 4.7;
    k.kolorwypelnienia = 0xC8C8FF;
    k.KolorLini = 0x0000CC;
    k.ostatnia = true;
    k.PodgladCzyWydruk = 1;
    return k;
  }

 private:
  QTemporaryDir katalog_;
  PrintJob zadanie_;
};

// The object is built on the first call. Both benchmarks call this before their timed loop, so the
// setup is not counted.
Przelew& przelew() {
  static Przelew p;
  return p;
}

void BM_Przelewy1000Pdf(benchmark::State& state) {
  Przelew& p = przelew();
  for (auto _ : state) {
    PdfPrintService pdf(p.plik());
    pdf.ustaw_orientacje(true);
    for (int i = 0; i < kFormularzy; ++i) {
      BankTransferForm().DrukujZamow(p.zadanie(), p.kopia(), pdf.printer());
      pdf.printer().EndDoc();
    }
    // Finishing the file lies inside the timed loop, as the end of the painter does in the floor.
    pdf.zakoncz();
  }
}
BENCHMARK(BM_Przelewy1000Pdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: one form's steps, recorded once, painted 1,000 times with a
// QPainter on a QPdfWriter, opaque texts on their white ground as the
// program paints them.
class Malarz {
 public:
  Malarz(QPainter& p, double dotyNaMm) : p_(p), s_(dotyNaMm) {}

  // Coordinates of the steps are millimetres. The offset is added before scaling: at 1200 dots per
  // inch the scale is about 47.24, so a step at 10 mm lands at dot 472.
  void maluj(const std::vector<DrawCall>& kroki, double dx = 0, double dy = 0) {
    for (const DrawCall& c : kroki) {
      const QPointF a((c.x1 + dx) * s_, (c.y1 + dy) * s_);
      const QPointF b((c.x2 + dx) * s_, (c.y2 + dy) * s_);
      switch (c.kind) {
        case DrawCall::Kind::Text:
        case DrawCall::Kind::VerticalText: {
          p_.setFont(c.font());
          // Measured against the painter's device, so that the widths and heights come in dots of
          // the PDF and not of the screen.
          const QFontMetricsF fm(p_.font(), p_.device());
          p_.save();
          // The origin moves to the text's corner first, so a vertical text turns about its own
          // corner and the ground and the text below can both start from zero.
          p_.translate(a);
          if (c.kind == DrawCall::Kind::VerticalText) p_.rotate(-90);
          // An opaque text's white ground, each text measured once.
          if (c.opaque) p_.fillRect(QRectF(0, 0, szerokosc(fm, c), fm.height()), Qt::white);
          p_.setPen(kolor_rgb(c.color));
          // drawText takes the baseline, while the step gives the top of the text; the ascent is
          // the distance between them.
          p_.drawText(QPointF(0, fm.ascent()), c.text);
          p_.restore();
          break;
        }
        case DrawCall::Kind::Line:
          pioro(c);
          p_.drawLine(a, b);
          break;
        case DrawCall::Kind::Rectangle:
          pioro(c);
          p_.drawRect(QRectF(a, b).normalized());
          break;
        case DrawCall::Kind::Circle:
          pioro(c);
          // For a circle x2 is the radius, not a second point, so it is scaled without the offset
          // and b is not used.
          p_.drawEllipse(a, c.x2 * s_, c.x2 * s_);
          break;
        case DrawCall::Kind::Picture:
          p_.save();
          p_.setClipRect(QRectF(a, QSizeF(c.picture->width * s_, c.picture->height * s_)));
          p_.fillRect(QRectF(a, QSizeF(c.picture->width * s_, c.picture->height * s_)), Qt::white);
          // Steps of a picture count from the picture's own corner. With the picture at 20 mm and
          // an offset of 5, its step at 3 mm is drawn at 28 mm. The restore below brings back the
          // clip that held before.
          maluj(c.picture->calls, c.x1 + dx, c.y1 + dy);
          p_.restore();
          break;
        // The recording surface keeps a static layer as its steps.
        case DrawCall::Kind::Layer:
        case DrawCall::Kind::NewPage: break;
      }
    }
  }

 private:
  // Looks the text up under its font name, size and weight, and measures it only when it is not
  // there yet. The cache lives as long as the Malarz, one iteration, so the second to the
  // thousandth form reuse the widths of the first.
  qreal szerokosc(const QFontMetricsF& fm, const DrawCall& c) {
    QHash<QString, qreal>& szerokosci = szerokosci_[{c.fontName, c.fontSize, c.fontBold}];
    const auto it = szerokosci.constFind(c.text);
    return it != szerokosci.cend() ? *it : *szerokosci.insert(c.text, fm.horizontalAdvance(c.text));
  }

  void pioro(const DrawCall& c) {
    QPen pen(kolor_rgb(c.color));
    pen.setWidth(c.width);
    if (c.dashed) pen.setStyle(Qt::DashLine);
    p_.setPen(pen);
    // The brush is set for unfilled shapes too, otherwise they would take the fill of an earlier
    // step.
    p_.setBrush(c.filled ? QBrush(kolor_rgb(c.fillColor)) : QBrush());
  }

  QPainter& p_;
  double s_;
  std::map<std::tuple<QString, double, bool>, QHash<QString, qreal>> szerokosci_;
};

void BM_Przelewy1000PdfPodloga(benchmark::State& state) {
  Przelew& p = przelew();
  RecordingSurface zapis(297, 210);
  // Recorded before the timed loop, so the floor holds only the painting and not the work of the
  // form's class.
  BankTransferForm().DrukujZamow(p.zadanie(), p.kopia(), zapis);
  const std::vector<DrawCall> kroki = zapis.calls();
  for (auto _ : state) {
    QPdfWriter pdf(p.plik());
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(1200);
    // Page size, orientation and resolution are set before the painter opens the writer, so they
    // already hold for the first page.
    QPainter malarz(&pdf);
    Malarz m(malarz, pdf.resolution() / 25.4);
    for (int i = 0; i < kFormularzy; ++i) {
      // The writer opens with a page of its own, so 1,000 forms need 999 new pages.
      if (i > 0) pdf.newPage();
      m.maluj(kroki);
    }
    malarz.end();
  }
}
BENCHMARK(BM_Przelewy1000PdfPodloga)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
