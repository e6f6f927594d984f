#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <vector>

struct Picture;
struct StaticLayer;

// One drawing step in millimetres together with the drawing state it was
// made with. The print surfaces hand every step to their drawing routine in
// this form; the recording surface keeps them.
struct DrawCall {
  enum class Kind { Text, VerticalText, Line, Rectangle, Circle, Picture, Layer, NewPage };

  Kind kind = Kind::Line;
  // Text: top-left corner (x1, y1). Vertical text: the corner where the
  // text starts (x1, y1), the text runs upwards from there and its top faces
  // left. Line and rectangle: the two points. Circle: centre (x1, y1) and
  // radius x2. Picture: top-left corner (x1, y1). Layer: its steps moved by
  // (x1, y1).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QString text;

  QString fontName;
  double fontSize = 0;
  bool fontBold = false;
  // Text on a white box instead of only the glyphs.
  bool opaque = false;

  // Colour of text and lines (red + 256 * green + 65536 * blue).
  int color = 0;
  // Line width in device dots and dashed lines.
  int width = 1;
  bool dashed = false;
  // Interior of rectangles and circles.
  bool filled = false;
  int fillColor = 0;

  std::shared_ptr<const Picture> picture;
  std::shared_ptr<const StaticLayer> layer;

  QFont font() const;
  // The same step moved by (dx, dy) millimetres.
  DrawCall moved(double dx, double dy) const;
};

// A white picture in millimetres that keeps its drawing as vector steps, so
// it stays sharp on any device it is painted on.
struct Picture {
  double width = 0, height = 0;
  std::vector<DrawCall> calls;
};

// The drawing interface of every printout, modelled on a printer page: all
// coordinates and sizes in millimetres from the top-left corner of the
// printable area (printer) or of the page picture (preview).
//
// The drawing state (position, font, transparency, pen, fill) starts every
// print job afresh: the dispatcher calls NowyDokument() before the first
// copy, so what one job set never reaches the next job on the same printer.
struct DrawingState {
  // The text position; Print draws there.
  double CurrentX = 0;
  double CurrentY = 0;
  // Font face, size in points and weight of the next Print.
  QString FontName = QStringLiteral("Arial");
  double FontSize = 10;
  bool FontBold = false;
  // False: text goes on a white box; true: only the glyphs are drawn.
  bool FontTransparent = true;
  // Colour of text and of lines drawn without their own colour.
  int ForeColor = 0;
  // Line width in device dots; 0 solid, 1 dashed.
  int DrawWidth = 1;
  int DrawStyle = 0;
  // 0 solid, 1 transparent interior of boxes and circles; the interior colour.
  int FillStyle = 1;
  int FillColor = 0;
};

class PrintSurface : public DrawingState {
 public:
  enum class Box { None, B, BF };

  virtual ~PrintSurface() = default;

  // Puts the drawing state back to its start values.
  void NowyDokument() { static_cast<DrawingState&>(*this) = DrawingState{}; }

  // The coordinate mode; the surface works in millimetres (mode 6) only,
  // any other mode throws AppError 380.
  void ScaleMode(int tryb);

  // Draws the text with its top-left corner at (CurrentX, CurrentY). Then
  // CurrentX returns to 0 and CurrentY moves down one text line; with the
  // line kept open CurrentX stands just after the text and CurrentY stays,
  // and a following Print of an empty text ends the line.
  void Print(const QString& tekst = {}, bool zostaw_linie = false);
  // The text rotated by 90 degrees, reading from bottom to top, starting at
  // (CurrentX, CurrentY) with its top towards the left. The position stays.
  void PrintVertical(const QString& tekst);

  // A line in ForeColor (or the given colour); with B a rectangle whose
  // interior takes FillColor when FillStyle is 0, with BF a rectangle filled
  // with the line colour. Afterwards the position is the second point.
  void Line(double x1, double y1, double x2, double y2, Box box = Box::None);
  void Line(double x1, double y1, double x2, double y2, int kolor, Box box = Box::None);
  // A circle outline in ForeColor, interior per FillStyle and FillColor.
  // Afterwards the position is the centre.
  void Circle(double x, double y, double promien);
  // Draws the picture with its top-left corner at (x, y) at its natural size.
  void PaintPicture(const Picture& obraz, double x, double y);
  // Draws recorded steps again, moved by (dx, dy).
  void Replay(const std::vector<DrawCall>& kroki, double dx = 0, double dy = 0);
  // Draws the steps of a static layer as they were recorded and takes the
  // drawing state they left.
  void PaintLayer(const std::shared_ptr<const StaticLayer>& warstwa);

  // Width and height of a text in the current font, in millimetres. The
  // same on every surface, so that a layout does not depend on the device.
  double TextWidth(const QString& tekst) const;
  double TextHeight() const;

  // Usable page width and height in millimetres.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Printer: finishes the page and starts a new one.
  virtual void NewPage() = 0;
  // Printer: finishes the document and sends it; with nothing drawn since
  // the last EndDoc nothing is sent.
  virtual void EndDoc() = 0;
  // Printer: drops the unfinished document; nothing is sent.
  virtual void KillDoc() = 0;

 protected:
  // Draws one step, already in millimetres and with its state.
  virtual void draw(const DrawCall& call) = 0;

 private:
  DrawCall stepWithPen(DrawCall::Kind kind, int kolor) const;
  DrawCall textStep(DrawCall::Kind kind, const QString& tekst) const;
  QFont currentFont() const;
};

// Colour of the surfaces (red + 256 * green + 65536 * blue) as a QColor.
QColor kolor_rgb(int kolor);
