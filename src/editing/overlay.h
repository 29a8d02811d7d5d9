// DrawingOverlay: the figures the drawing area's view paints over the
// persistent image: the previews, a gesture's layer, and edit highlights.
#pragma once

#include <vector>

#include "display/raster.h"

namespace morvane {

enum class FigureKind {
  Line,        // (X1, Y1) to (X2, Y2)
  Box,         // outline of the box (X1, Y1)-(X2, Y2)
  CornerArc,   // top-left quarter of the ellipse inscribed in the box (X1, Y1)-(X2, Y2),
               // from its top point to its left point
  Marker,      // circle of radius 2 centred on (X1, Y1)
};

struct OverlayFigure {
  FigureKind Kind = FigureKind::Line;
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
  Colour PenColour = 0;
  // Inverting figures XOR the pixels under them, so painting one twice removes it.
  bool Inverting = false;
  bool operator==(const OverlayFigure&) const = default;
};

enum class PreviewForm { Rectangle, Oval };

// The rubber-band outline of a box gesture, in pixels.
struct PreviewBox {
  bool Visible = false;
  PreviewForm Form = PreviewForm::Rectangle;
  double Left = 0;
  double Top = 0;
  double Width = 1;   // never below 1
  double Height = 1;  // never below 1

  // Width and height below 1 show as 1.
  void SetBox(double left, double top, double width, double height);
};

// The rubber-band segment from the last polygon point to the pointer.
struct PreviewLine {
  bool Visible = false;
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
};

struct DrawingOverlay {
  PreviewBox Preview;
  PreviewLine PolyPreview;
  Colour PreviewColour = 0;  // the pen colour of both previews
  // What a gesture drew as if onto the persistent image (polygon segments,
  // the rounded rectangle's box and corner guides), painted in order over it
  // and kept through repaints until the next Redraw.
  std::vector<OverlayFigure> GestureLayer;
  // Drawn on the window only (the edit marker, hover highlights, polygon
  // outlines): painted in order after the gesture layer, gone with any
  // repaint from the persistent image.
  std::vector<OverlayFigure> Transient;

  // Appends a figure to Transient. A non-inverting figure covers exactly the
  // pixels of an earlier one of the same kind and place, which is dropped,
  // so hovering for long does not grow the list.
  void DrawTransient(const OverlayFigure& figure);
};

}  // namespace morvane
