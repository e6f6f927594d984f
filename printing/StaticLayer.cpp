#include "printing/StaticLayer.h"

#include <QHash>
#include <QStringList>

#include "printing/RunFailure.h"
#include "printing/RecordingSurface.h"

namespace {

// Layouts are few; a key with a date grows the store by one a day.
constexpr qsizetype kNajwiecejCzesci = 256;

QHash<QString, std::shared_ptr<const StaticLayer>>& czesci() {
  static QHash<QString, std::shared_ptr<const StaticLayer>> c;
  return c;
}

QString liczba(double v) { return QString::number(v, 'g', 17); }

// Everything of the surface the part's drawing can read.
QString klucz_powierzchni(const PrintSurface& s) {
  return QStringList{
      liczba(s.CurrentX),           liczba(s.CurrentY),           s.FontName,
      liczba(s.FontSize),           QString::number(s.FontBold),  QString::number(s.FontTransparent),
      QString::number(s.ForeColor), QString::number(s.DrawWidth), QString::number(s.DrawStyle),
      QString::number(s.FillStyle), QString::number(s.FillColor), liczba(s.ScaleWidth()),
      liczba(s.ScaleHeight())}
      .join(QLatin1Char('|'));
}

}  // namespace

std::shared_ptr<const PreparedLayer> StaticLayer::przygotowana(
    double dotowNaMmX, double dotowNaMmY,
    const std::function<std::shared_ptr<const PreparedLayer>()>& przygotuj) const {
  std::lock_guard blokada(zamek_);
  const std::pair<double, double> rozdzielczosc(dotowNaMmX, dotowNaMmY);
  for (const auto& [r, p] : przygotowane_) {
    if (r == rozdzielczosc) return p;
  }
  auto p = przygotuj();
  przygotowane_.emplace_back(rozdzielczosc, p);
  return p;
}

void rysuj_czesc_stala(PrintSurface& s, const QString& klucz, RunFailure*& niepowodzenie,
                       const std::function<void(PrintSurface&)>& rysuj) {
  const QString pelny = klucz + QLatin1Char('#') + klucz_powierzchni(s);
  auto& c = czesci();
  auto it = c.constFind(pelny);
  if (it == c.constEnd()) {
    auto warstwa = std::make_shared<StaticLayer>();
    RecordingSurface zapis(s.ScaleWidth(), s.ScaleHeight());
    static_cast<DrawingState&>(zapis) = s;
    RunFailure czesci;
    RunFailure* const przebieg = niepowodzenie;
    niepowodzenie = &czesci;
    const auto zapisz = [&] {
      warstwa->kroki = zapis.calls();
      warstwa->stan_po = zapis;
    };
    try {
      rysuj(zapis);
    } catch (...) {
      // What was drawn before the failure reaches the surface, as it would
      // have without the recording.
      niepowodzenie = przebieg;
      if (czesci.zgloszona()) oznacz_blad_wydruku(przebieg);
      zapisz();
      s.PaintLayer(warstwa);
      throw;
    }
    niepowodzenie = przebieg;
    const bool blad = czesci.zgloszona();
    if (blad) oznacz_blad_wydruku(przebieg);
    zapisz();
    if (blad) {
      s.PaintLayer(warstwa);
      return;
    }
    if (c.size() >= kNajwiecejCzesci) c.clear();
    it = c.insert(pelny, warstwa);
  }
  s.PaintLayer(*it);
}
