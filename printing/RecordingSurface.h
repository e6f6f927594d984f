#pragma once

#include <QStringList>
#include <vector>

#include "printing/PrintSurface.h"

// A print surface that keeps every drawing step instead of painting it. It
// is the drawing of a preview page and of the picture buffers, and it stands
// in for the printer in tests: EndDoc moves what was drawn into the list of
// sent documents. A static layer is kept as its steps, as if they had been
// drawn one by one.
class RecordingSurface : public PrintSurface {
 public:
  explicit RecordingSurface(double szerokosc = 210, double wysokosc = 297);

  double ScaleWidth() const override { return szerokosc_; }
  double ScaleHeight() const override { return wysokosc_; }
  void setSize(double szerokosc, double wysokosc);

  // Kept as a NewPage step.
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override { calls_.clear(); }

  // What was drawn since the last EndDoc, in drawing order.
  const std::vector<DrawCall>& calls() const { return calls_; }
  // Every document EndDoc sent, in order.
  const std::vector<std::vector<DrawCall>>& documents() const { return documents_; }
  // The texts drawn since the last EndDoc, in drawing order.
  QStringList texts() const;
  // Forgets the drawing and the sent documents.
  void clear();
  // The drawing as a picture of the surface's size.
  Picture picture() const;

 protected:
  void draw(const DrawCall& call) override;

 private:
  double szerokosc_;
  double wysokosc_;
  std::vector<DrawCall> calls_;
  std::vector<std::vector<DrawCall>> documents_;
};
