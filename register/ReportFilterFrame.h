#pragma once

#include <QGroupBox>
#include <QtGlobal>
#include <optional>

class QRadioButton;
class OwnAccountFrame;

// One filter of the reports: every own company (recipient), or only the one
// picked into the frame's boxes. The boxes and their pick button are
// enabled only while the second choice holds; otherwise they are greyed.
class ReportFilterFrame : public QGroupBox {
  Q_OBJECT
 public:
  // The frame takes over `ramka`, the boxes of the picked company.
  ReportFilterFrame(const QString& tytul, const QString& wszystkie, const QString& wybrany,
                    OwnAccountFrame* ramka, QWidget* rodzic = nullptr);

  // The second choice holds.
  bool wybrany() const;
  // The id of the picked company; none while nothing was picked.
  std::optional<qint32> id() const;

  QRadioButton* Wszystkie = nullptr;
  QRadioButton* Wybrany = nullptr;
  OwnAccountFrame* Ramka = nullptr;

 private:
  void ustaw_dostepnosc();
};
