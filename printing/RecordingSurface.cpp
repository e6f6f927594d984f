#include "printing/RecordingSurface.h"

#include <algorithm>

#include "printing/StaticLayer.h"

RecordingSurface::RecordingSurface(double szerokosc, double wysokosc)
    : szerokosc_(szerokosc), wysokosc_(wysokosc) {}

void RecordingSurface::setSize(double szerokosc, double wysokosc) {
  szerokosc_ = szerokosc;
  wysokosc_ = wysokosc;
}

void RecordingSurface::draw(const DrawCall& call) {
  if (call.kind == DrawCall::Kind::Layer) {
    for (const DrawCall& c : call.layer->kroki) draw(c.moved(call.x1, call.y1));
  } else {
    calls_.push_back(call);
  }
}

void RecordingSurface::NewPage() {
  DrawCall c;
  c.kind = DrawCall::Kind::NewPage;
  calls_.push_back(c);
}

void RecordingSurface::EndDoc() {
  const bool narysowano = std::any_of(calls_.begin(), calls_.end(),
                                      [](const DrawCall& c) { return c.kind != DrawCall::Kind::NewPage; });
  if (narysowano) documents_.push_back(calls_);
  calls_.clear();
}

QStringList RecordingSurface::texts() const {
  QStringList t;
  for (const DrawCall& c : calls_) {
    if (c.kind == DrawCall::Kind::Text || c.kind == DrawCall::Kind::VerticalText) t << c.text;
  }
  return t;
}

void RecordingSurface::clear() {
  calls_.clear();
  documents_.clear();
}

Picture RecordingSurface::picture() const { return Picture{szerokosc_, wysokosc_, calls_}; }
