/*
 * Draws every toolbar picture in code with QPainter and turns each one into a QIcon that holds a
 * 16-pixel and a 32-pixel pixmap. Each Draw function paints in grid units on a 16 × 16 square,
 * using shared helpers for pens, sheets, arrowheads, landscapes and Venn diagrams. kDrawings maps
 * each ToolImage to its function, and a compile-time check keeps the table in enum order. ToolIcon
 * looks a command's picture up by key, and ToolbarImage maps two picture names. Both go through
 * IconOf, which renders the chosen function once per size into transparent, antialiased images
 * scaled up from the grid.
 */
#include "shell/qt/tool_icons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

#include "shell/commands/command_table.h"

namespace morvane {
namespace {

// Every picture is drawn on a 16 × 16 grid and scaled for larger sizes.
constexpr qreal kGrid = 16;
// Each size adds one pixmap to the icon, and QIcon picks among them by the size asked for.
constexpr std::array<int, 2> kSizes = {16, 32};

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kShape(70, 130, 200);
const QColor kFolder(235, 190, 70);
const QColor kSky(150, 200, 240);
const QColor kHill(80, 160, 80);
const QColor kWarning(200, 40, 40);

void Outline(QPainter& painter, qreal width = 1) {
  // Round caps and joins soften line ends at small sizes. The brush is left as it was, so callers
  // set their own fill after this.
  painter.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Dashed(QPainter& painter) {
  painter.setPen(QPen(kInk, 1, Qt::DashLine));
  // The brush is cleared, so a shape drawn next is only outlined.
  painter.setBrush(Qt::NoBrush);
}

// A sheet with its top-right corner folded.
void Page(QPainter& painter, QRectF box) {
  // For DrawNew's box (3.5, 1.5, 9, 13), the outline runs from (3.5, 1.5) to (8.5, 1.5), cuts the
  // corner to (12.5, 5.5), then goes down to (12.5, 14.5) and back along the bottom.
  const qreal fold = 4;
  QPainterPath sheet;
  sheet.moveTo(box.topLeft());
  sheet.lineTo(box.right() - fold, box.top());
  sheet.lineTo(box.right(), box.top() + fold);
  sheet.lineTo(box.bottomRight());
  sheet.lineTo(box.bottomLeft());
  sheet.closeSubpath();
  Outline(painter);
  painter.setBrush(kPaper);
  painter.drawPath(sheet);
  // The polyline draws the crease of the folded flap over the filled sheet: down from the cut and
  // across to the right edge.
  painter.drawPolyline(QPolygonF({QPointF(box.right() - fold, box.top()),
                                  QPointF(box.right() - fold, box.top() + fold),
                                  QPointF(box.right(), box.top() + fold)}));
}

// A little landscape: sky, a hill and the sun.
void Picture(QPainter& painter, QRectF box) {
  Outline(painter);
  painter.setBrush(kSky);
  painter.drawRect(box);
  QPainterPath hill;
  hill.moveTo(box.bottomLeft());
  // The hill's points are fractions of the box, so the same landscape fits any box. In box (1.5,
  // 1.5, 9, 9), the first peak falls at (5.1, 5.55).
  hill.lineTo(box.left() + box.width() * 0.4, box.top() + box.height() * 0.45);
  hill.lineTo(box.left() + box.width() * 0.7, box.top() + box.height() * 0.7);
  hill.lineTo(box.right(), box.top() + box.height() * 0.5);
  hill.lineTo(box.bottomRight());
  hill.closeSubpath();
  // The hill and the sun are drawn without a pen, so only the sky rectangle has an outline.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kHill);
  painter.drawPath(hill);
  painter.setBrush(kFolder);
  // The sun sits three quarters of the way across and 30% of the way down. Its 1.5-unit radius
  // does not change with the box.
  painter.drawEllipse(QPointF(box.right() - box.width() * 0.25, box.top() + box.height() * 0.3),
                      1.5, 1.5);
}

// A filled triangle pointing from the base towards the tip.
void Arrowhead(QPainter& painter, QPointF tip, QPointF baseA, QPointF baseB) {
  // Leaves the painter with no pen and the ink brush. Callers that draw afterwards must set their
  // own pen.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawPolygon(QPolygonF({tip, baseA, baseB}));
}

// A circle of the lens and its handle, lower right.
void Magnifier(QPainter& painter) {
  // The handle is drawn first, so the paper-filled lens covers its inner end. The lens edge
  // reaches about (10.04, 10.04) along the diagonal, just past the handle's start.
  Outline(painter, 2);
  painter.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
  Outline(painter, 1.5);
  painter.setBrush(kPaper);
  painter.drawEllipse(QPointF(6.5, 6.5), 5, 5);
}

// The question mark in the box.
void QuestionMark(QPainter& painter, QRectF box) {
  // The bowl is a square as wide as the box, set at its top. The arc starts at 160° and sweeps
  // 230° clockwise, then a line drops to 0.9 of a radius above the bottom, where the dot sits. For
  // box (10, 1.5, 5, 11), the stroke ends at (12.5, 10.25) and the dot is at (12.5, 12.5).
  const qreal radius = box.width() / 2;
  QPainterPath hook;
  const QRectF bowl(box.left(), box.top(), box.width(), box.width());
  hook.arcMoveTo(bowl, 160);
  hook.arcTo(bowl, 160, -230);
  hook.lineTo(box.center().x(), box.bottom() - radius * 0.9);
  painter.setPen(QPen(kShape, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hook);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kShape);
  painter.drawEllipse(QPointF(box.center().x(), box.bottom()), 1.2, 1.2);
}

// Draws a picture mirrored left to right.
template <typename Draw>
void Mirrored(QPainter& painter, Draw draw) {
  // The translation followed by a -1 x scale maps x to 16 − x, so Undo's arrow tip at x = 3 lands
  // at x = 13. save and restore keep the transform, pen and brush from leaking into later drawing.
  painter.save();
  painter.translate(kGrid, 0);
  painter.scale(-1, 1);
  draw(painter);
  painter.restore();
}

// Two overlapping circles with the part that the combine method keeps filled.
enum class Combination { And, Or, Xor, Not };

void Venn(QPainter& painter, Combination combination) {
  // The circles are centred at x = 6 and x = 10 with radius 4.5, so they overlap between x = 5.5
  // and x = 10.5.
  QPainterPath first;
  first.addEllipse(QPointF(6, 8), 4.5, 4.5);
  QPainterPath second;
  second.addEllipse(QPointF(10, 8), 4.5, 4.5);
  QPainterPath kept;
  switch (combination) {
    case Combination::And:
      kept = first.intersected(second);
      break;
    case Combination::Or:
      kept = first.united(second);
      break;
    case Combination::Xor:
      // The exclusive part is built as the union of each circle minus the other.
      kept = first.subtracted(second).united(second.subtracted(first));
      break;
    case Combination::Not:
      kept = first.subtracted(second);
      break;
  }
  // The kept region is filled first and both outlines are drawn over it, so each circle stays
  // visible whichever part is filled.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kShape);
  painter.drawPath(kept);
  Outline(painter);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(first);
  painter.drawPath(second);
}

void DrawNew(QPainter& painter) { Page(painter, QRectF(3.5, 1.5, 9, 13)); }

void DrawOpen(QPainter& painter) {
  Outline(painter);
  // The back of the folder is a darker shade of the front flap, which is drawn next and overlaps
  // it.
  painter.setBrush(kFolder.darker(115));
  painter.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(5.5, 3.5), QPointF(7, 5),
                                 QPointF(13.5, 5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
  painter.setBrush(kFolder);
  painter.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15, 7.5), QPointF(13.5, 13.5),
                                 QPointF(1.5, 13.5)}));
}

void DrawSave(QPainter& painter) {
  Outline(painter);
  painter.setBrush(kShape);
  painter.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(12.5, 1.5), QPointF(14.5, 3.5),
                                 QPointF(14.5, 14.5), QPointF(1.5, 14.5)}));
  painter.setBrush(kPaper);
  // Two paper rectangles on the disk body: the upper one touches the top edge, and the lower one
  // sits on the bottom edge.
  painter.drawRect(QRectF(4.5, 1.5, 7, 5));
  painter.drawRect(QRectF(3.5, 9.5, 9, 5));
}

void DrawModify(QPainter& painter) {
  Page(painter, QRectF(1.5, 1.5, 9, 13));
  // A pencil across the sheet.
  painter.setPen(QPen(kFolder.darker(140), 3, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(14.5, 4.5), QPointF(8, 11));
  Arrowhead(painter, QPointF(6, 13), QPointF(7, 10), QPointF(9, 12));
}

// The arrow under an exported picture, pointing out of it.
void ExportArrow(QPainter& painter) {
  Outline(painter, 1.5);
  // The shaft runs from x = 8 to x = 12 along y = 13, and the head carries it out to x = 15.5.
  painter.drawLine(QPointF(8, 13), QPointF(12, 13));
  Arrowhead(painter, QPointF(15.5, 13), QPointF(12, 10.5), QPointF(12, 15.5));
}

void DrawExportBitmap(QPainter& painter) {
  Picture(painter, QRectF(1.5, 1.5, 9, 9));
  ExportArrow(painter);
}

void DrawCopyBitmap(QPainter& painter) {
  Picture(painter, QRectF(1.5, 1.5, 9, 8));
  Picture(painter, QRectF(5.5, 6.5, 9, 8));
}

// A curved arrow over the top, its head pointing down on the left.
void DrawUndo(QPainter& painter) {
  QPainterPath bend;
  const QRectF circle(3, 4, 10, 10);
  // The circle's centre is (8, 9) and its radius is 5. The arc starts at −20° and sweeps 200°
  // counterclockwise over the top, ending at (3, 9). The head then points down from just below
  // that end.
  bend.arcMoveTo(circle, -20);
  bend.arcTo(circle, -20, 200);
  painter.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(bend);
  Arrowhead(painter, QPointF(3, 12.5), QPointF(0.5, 8.5), QPointF(5.5, 8.5));
}

void DrawRedo(QPainter& painter) { Mirrored(painter, DrawUndo); }

// A blob with the polygon that follows its edge.
void DrawEdgeTracer(QPainter& painter) {
  // The blob is filled without an outline, so only the traced polygon and its corner dots give it
  // edges.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kShape.lighter(140));
  painter.drawEllipse(QPointF(8, 8), 6, 5);
  const QPolygonF traced({QPointF(2.5, 7), QPointF(5, 3.5), QPointF(11, 3.5), QPointF(14, 7),
                          QPointF(12, 12.5), QPointF(5, 12.5)});
  painter.setPen(QPen(kWarning, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(traced);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kWarning);
  // One red dot marks each corner of the traced polygon.
  for (const QPointF& corner : traced) painter.drawEllipse(corner, 1.1, 1.1);
}

void DrawGrid(QPainter& painter) {
  Outline(painter);
  painter.setBrush(kPaper);
  painter.drawRect(QRectF(1.5, 1.5, 13, 13));
  // Two lines each way divide the paper square into a 3 × 3 grid.
  for (const qreal at : {5.5, 10.5}) {
    painter.drawLine(QPointF(at, 1.5), QPointF(at, 14.5));
    painter.drawLine(QPointF(1.5, at), QPointF(14.5, at));
  }
}

// A click mark: a dot with short rays.
void Click(QPainter& painter, QPointF at) {
  Outline(painter);
  for (const QPointF& ray : {QPointF(-2.5, 0), QPointF(2.5, 0), QPointF(0, -2.5), QPointF(0, 2.5)})
    painter.drawLine(at + ray * 0.5, at + ray);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kWarning);
  painter.drawEllipse(at, 1.2, 1.2);
}

void DrawTwoClick(QPainter& painter) {
  Dashed(painter);
  painter.drawRect(QRectF(3.5, 3.5, 9, 9));
  // Clicks at opposite corners of the dashed box stand for the two points that define it.
  Click(painter, QPointF(3.5, 3.5));
  Click(painter, QPointF(12.5, 12.5));
}

void DrawClickDrag(QPainter& painter) {
  Dashed(painter);
  painter.drawRect(QRectF(3.5, 3.5, 9, 9));
  // A single click at the start, with an arrow dragged to the opposite corner.
  Click(painter, QPointF(3.5, 3.5));
  Outline(painter, 1.5);
  painter.drawLine(QPointF(5.5, 5.5), QPointF(11, 11));
  Arrowhead(painter, QPointF(14, 14), QPointF(9, 12.5), QPointF(12.5, 9));
}

void DrawCenterCircles(QPainter& painter) {
  Outline(painter);
  painter.setBrush(Qt::NoBrush);
  // The radius line starts at the centre, which the red dot marks on top of it.
  painter.drawEllipse(QPointF(8, 8), 6.5, 6.5);
  painter.drawLine(QPointF(8, 8), QPointF(14.5, 8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kWarning);
  painter.drawEllipse(QPointF(8, 8), 1.5, 1.5);
}

void DrawNormalCircle(QPainter& painter) {
  Dashed(painter);
  painter.drawRect(QRectF(1.5, 1.5, 13, 13));
  Outline(painter);
  painter.drawEllipse(QPointF(8, 8), 6.5, 6.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kWarning);
  // The red dots mark the bounding square's opposite corners.
  painter.drawEllipse(QPointF(1.5, 1.5), 1.5, 1.5);
  painter.drawEllipse(QPointF(14.5, 14.5), 1.5, 1.5);
}

// A square and a circle overlapping, filled or only outlined.
void Shapes(QPainter& painter, bool filled) {
  Outline(painter);
  // Both shapes share one brush, so they are either both filled or both outlined.
  painter.setBrush(filled ? QBrush(kShape) : QBrush(Qt::NoBrush));
  painter.drawRect(QRectF(1.5, 1.5, 8, 8));
  painter.drawEllipse(QPointF(10, 10), 4.5, 4.5);
}

void DrawFilledShapes(QPainter& painter) { Shapes(painter, true); }
void DrawOutlinedShapes(QPainter& painter) { Shapes(painter, false); }

void DrawPreviewClipped(QPainter& painter) {
  QPainterPath outline;
  outline.addEllipse(QPointF(8, 8), 6.5, 5.5);
  painter.save();
  // The landscape fills the whole grid and is clipped to the ellipse. restore removes the clip
  // before the outline is drawn on top.
  painter.setClipPath(outline);
  Picture(painter, QRectF(0, 0, 16, 16));
  painter.restore();
  Outline(painter);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);
}

// An open book.
void DrawHelpContents(QPainter& painter) {
  Outline(painter);
  painter.setBrush(kShape);
  // Two pages meet at the spine on x = 8, each one unit lower at the spine than at its outer edge.
  painter.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 4.5), QPointF(8, 14.5),
                                 QPointF(1.5, 13.5)}));
  painter.drawPolygon(QPolygonF({QPointF(14.5, 3.5), QPointF(8, 4.5), QPointF(8, 14.5),
                                 QPointF(14.5, 13.5)}));
  // Paper-coloured strokes on the blue pages stand for lines of text. Each slopes down towards the
  // spine by half a unit.
  painter.setPen(QPen(kPaper, 1));
  for (const qreal row : {7.0, 9.5}) {
    painter.drawLine(QPointF(3.5, row), QPointF(6.5, row + 0.5));
    painter.drawLine(QPointF(9.5, row + 0.5), QPointF(12.5, row));
  }
}

// The mouse pointer.
void Pointer(QPainter& painter, QPointF tip) {
  Outline(painter);
  painter.setBrush(kPaper);
  // The pointer's corners are offsets from its tip, so it can be placed anywhere.
  painter.drawPolygon(QPolygonF({tip, tip + QPointF(0, 10), tip + QPointF(2.5, 7.5),
                                 tip + QPointF(4.5, 11), tip + QPointF(6, 10),
                                 tip + QPointF(4, 6.5), tip + QPointF(7, 6.5)}));
}

void DrawWhatsThisHelp(QPainter& painter) {
  Pointer(painter, QPointF(1.5, 1.5));
  QuestionMark(painter, QRectF(10, 1.5, 5, 11));
}

// A dashed outline with the handles that edit it.
void DrawEditMode(QPainter& painter) {
  Dashed(painter);
  painter.drawRect(QRectF(2.5, 2.5, 11, 11));
  Outline(painter);
  painter.setBrush(kShape);
  // Each 3 × 3 handle is centred on a corner of the dashed outline.
  for (const QPointF& corner : {QPointF(2.5, 2.5), QPointF(13.5, 2.5), QPointF(2.5, 13.5),
                                QPointF(13.5, 13.5)})
    painter.drawRect(QRectF(corner - QPointF(1.5, 1.5), QSizeF(3, 3)));
}

void FilledShape(QPainter& painter) {
  // Sets up the pen and the fill for the single shape its caller draws next.
  Outline(painter);
  painter.setBrush(kShape);
}

void DrawRectangle(QPainter& painter) {
  FilledShape(painter);
  painter.drawRect(QRectF(1.5, 3.5, 13, 9));
}

void DrawRoundedRectangle(QPainter& painter) {
  FilledShape(painter);
  painter.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 3.5, 3.5);
}

void DrawEllipse(QPainter& painter) {
  FilledShape(painter);
  painter.drawEllipse(QRectF(1.5, 3.5, 13, 9));
}

void DrawPolygon(QPainter& painter) {
  FilledShape(painter);
  painter.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(8, 1.5), QPointF(14.5, 5.5),
                                 QPointF(12, 14), QPointF(5, 12.5)}));
}

void DrawAnd(QPainter& painter) { Venn(painter, Combination::And); }
void DrawOr(QPainter& painter) { Venn(painter, Combination::Or); }
void DrawXor(QPainter& painter) { Venn(painter, Combination::Xor); }
void DrawNot(QPainter& painter) { Venn(painter, Combination::Not); }

// Stepping through the objects: a triangle to the right, with a bar for the last.
void DrawNext(QPainter& painter) {
  // The base sits at x = 5 and the tip at x = 12, centred vertically on y = 8.
  Arrowhead(painter, QPointF(12, 8), QPointF(5, 2.5), QPointF(5, 13.5));
}

void DrawLast(QPainter& painter) {
  Arrowhead(painter, QPointF(10, 8), QPointF(3, 2.5), QPointF(3, 13.5));
  // Arrowhead left no pen and the ink brush, so this bar is drawn as solid ink.
  painter.drawRect(QRectF(11, 2.5, 2.5, 11));
}

void DrawPrevious(QPainter& painter) { Mirrored(painter, DrawNext); }
void DrawFirst(QPainter& painter) { Mirrored(painter, DrawLast); }

// A circular arrow: back to how the object was.
void DrawResetB(QPainter& painter) {
  QPainterPath turn;
  // The circle's centre is (8, 8) and its radius is 5.5. The arc starts at the top and sweeps 270°
  // counterclockwise, ending at the right side. The head sits at the arc's start, pointing right.
  const QRectF circle(2.5, 2.5, 11, 11);
  turn.arcMoveTo(circle, 90);
  turn.arcTo(circle, 90, 270);
  painter.setPen(QPen(kShape, 2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(turn);
  Arrowhead(painter, QPointF(11, 2.5), QPointF(7.5, -0.5), QPointF(7.5, 5.5));
}

void DrawDeleteB(QPainter& painter) {
  painter.setPen(QPen(kWarning, 2.5, Qt::SolidLine, Qt::RoundCap));
  // The two strokes cross at the centre (8, 8).
  painter.drawLine(QPointF(3, 3), QPointF(13, 13));
  painter.drawLine(QPointF(13, 3), QPointF(3, 13));
}

void DrawCopyShape(QPainter& painter) {
  Page(painter, QRectF(1.5, 1.5, 8, 10));
  Page(painter, QRectF(6.5, 4.5, 8, 10));
}

void DrawPasteShape(QPainter& painter) {
  Outline(painter);
  painter.setBrush(kFolder.darker(140));
  // A darker board with a paper clip at its top, and a sheet overlapping its lower right.
  painter.drawRect(QRectF(1.5, 2.5, 10, 12));
  painter.setBrush(kPaper);
  painter.drawRect(QRectF(4.5, 1.5, 4, 2));
  Page(painter, QRectF(7.5, 6.5, 7, 8));
}

// A number field with its up and down buttons.
void DrawModeSwap(QPainter& painter) {
  Outline(painter);
  painter.setBrush(kPaper);
  painter.drawRect(QRectF(1.5, 4.5, 13, 7));
  // The divider separates the digits on the left from the spin buttons on the right.
  painter.drawLine(QPointF(10.5, 4.5), QPointF(10.5, 11.5));
  for (const qreal digit : {3.5, 5.5, 7.5}) painter.drawLine(QPointF(digit, 6.5), QPointF(digit, 9.5));
  // The up and down heads stack in the right-hand cell, split at y = 8.
  Arrowhead(painter, QPointF(12.5, 5.5), QPointF(11, 7.5), QPointF(14, 7.5));
  Arrowhead(painter, QPointF(12.5, 10.5), QPointF(11, 8.5), QPointF(14, 8.5));
}

void DrawShowZoom(QPainter& painter) { Magnifier(painter); }

void DrawZoomGrid(QPainter& painter) {
  Magnifier(painter);
  QPainterPath lens;
  // The clip radius of 4.5 sits inside the lens's 5-unit ring, so the grid lines stay off its
  // 1.5-wide rim. The lines are drawn after Magnifier, so they lie over the lens's paper fill.
  lens.addEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
  painter.save();
  painter.setClipPath(lens);
  painter.setPen(QPen(kShape, 1));
  for (const qreal at : {4.5, 8.5}) {
    painter.drawLine(QPointF(at, 0), QPointF(at, 12));
    painter.drawLine(QPointF(0, at), QPointF(12, at));
  }
  painter.restore();
}

// Axes from the origin with a cross-hair on a point: the pointer's position.
void DrawCoOrdinates(QPainter& painter) {
  Outline(painter);
  painter.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
  painter.drawLine(QPointF(1.5, 1.5), QPointF(14.5, 1.5));
  Dashed(painter);
  // Dashed guides drop from each axis to the point (9.5, 9.5).
  painter.drawLine(QPointF(9.5, 1.5), QPointF(9.5, 9.5));
  painter.drawLine(QPointF(1.5, 9.5), QPointF(9.5, 9.5));
  // The red cross-hair is centred on the point, 3.5 units each way.
  painter.setPen(QPen(kWarning, 1.5));
  painter.drawLine(QPointF(9.5, 6), QPointF(9.5, 13));
  painter.drawLine(QPointF(6, 9.5), QPointF(13, 9.5));
}

// A rounded corner and the arrow of its radius: the corner's size.
void DrawRadius(QPainter& painter) {
  QPainterPath corner;
  corner.moveTo(1.5, 14.5);
  corner.lineTo(1.5, 9.5);
  // The arc's square is centred on (9.5, 9.5) with radius 8. It turns clockwise from the left at
  // (1.5, 9.5) to the top at (9.5, 1.5).
  corner.arcTo(QRectF(1.5, 1.5, 16, 16), 180, -90);
  corner.lineTo(14.5, 1.5);
  painter.setPen(QPen(kShape, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(corner);
  Outline(painter);
  // The radius arrow runs from the arc's centre towards the corner, with its head at (3.8, 3.8).
  painter.drawLine(QPointF(9.5, 9.5), QPointF(5, 5));
  Arrowhead(painter, QPointF(3.8, 3.8), QPointF(7.5, 5), QPointF(5, 7.5));
}

// A shaped window floating off the desktop: a blob with its shadow.
void DrawTryWindow(QPainter& painter) {
  QPainterPath blob;
  blob.addEllipse(QRectF(1.5, 3.5, 9, 9));
  blob.addRoundedRect(QRectF(6.5, 1.5, 8, 8), 2, 2);
  // WindingFill keeps the overlap of the circle and the square filled, and simplified merges them
  // into one outline. The shadow is the same blob moved by (1.5, 2) and drawn first, so the blob
  // covers it.
  blob.setFillRule(Qt::WindingFill);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk.lighter(300));
  painter.drawPath(blob.translated(1.5, 2).simplified());
  Outline(painter);
  painter.setBrush(kShape);
  painter.drawPath(blob.simplified());
}

// A shape's dashed outline with the arrow of an export.
void DrawExportOutline(QPainter& painter) {
  Dashed(painter);
  painter.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  ExportArrow(painter);
}

// The angle brackets of code with the arrow of an export.
void DrawExportCode(QPainter& painter) {
  painter.setPen(QPen(kShape, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(QPolygonF({QPointF(4.5, 2.5), QPointF(1.5, 6), QPointF(4.5, 9.5)}));
  painter.drawPolyline(QPolygonF({QPointF(9.5, 2.5), QPointF(12.5, 6), QPointF(9.5, 9.5)}));
  // The slash between the brackets leans from top right to bottom left.
  painter.drawLine(QPointF(8, 2), QPointF(6, 10));
  ExportArrow(painter);
}

using DrawIcon = void (*)(QPainter&);

// Each row pairs a picture with the function that draws it. A null draw means no icon.
struct PictureDrawing {
  ToolImage image;
  DrawIcon draw;
};

// Each picture's drawing, in ToolImage order so that a picture is its own
// index; None draws nothing.
constexpr std::array<PictureDrawing, kToolImageCount> kDrawings = {{
    {ToolImage::None, nullptr},
    {ToolImage::New, DrawNew},
    {ToolImage::Open, DrawOpen},
    {ToolImage::Save, DrawSave},
    {ToolImage::Modify, DrawModify},
    {ToolImage::ExportBitmap, DrawExportBitmap},
    {ToolImage::CopyBitmap, DrawCopyBitmap},
    {ToolImage::Undo, DrawUndo},
    {ToolImage::Redo, DrawRedo},
    {ToolImage::EdgeTracer, DrawEdgeTracer},
    {ToolImage::Grid, DrawGrid},
    {ToolImage::TwoClick, DrawTwoClick},
    {ToolImage::ClickDrag, DrawClickDrag},
    {ToolImage::CenterCircles, DrawCenterCircles},
    {ToolImage::NormalCircle, DrawNormalCircle},
    {ToolImage::FilledShapes, DrawFilledShapes},
    {ToolImage::OutlinedShapes, DrawOutlinedShapes},
    {ToolImage::PreviewClipped, DrawPreviewClipped},
    {ToolImage::HelpContents, DrawHelpContents},
    {ToolImage::WhatsThisHelp, DrawWhatsThisHelp},
    {ToolImage::EditMode, DrawEditMode},
    {ToolImage::Rectangle, DrawRectangle},
    {ToolImage::RoundedRectangle, DrawRoundedRectangle},
    {ToolImage::Ellipse, DrawEllipse},
    {ToolImage::Polygon, DrawPolygon},
    {ToolImage::And, DrawAnd},
    {ToolImage::Or, DrawOr},
    {ToolImage::Xor, DrawXor},
    {ToolImage::Not, DrawNot},
    {ToolImage::First, DrawFirst},
    {ToolImage::Previous, DrawPrevious},
    {ToolImage::Next, DrawNext},
    {ToolImage::Last, DrawLast},
    {ToolImage::ResetB, DrawResetB},
    {ToolImage::DeleteB, DrawDeleteB},
    {ToolImage::CopyShape, DrawCopyShape},
    {ToolImage::PasteShape, DrawPasteShape},
    {ToolImage::ModeSwap, DrawModeSwap},
    {ToolImage::ShowZoom, DrawShowZoom},
    {ToolImage::ZoomGrid, DrawZoomGrid},
    {ToolImage::TryWindow, DrawTryWindow},
    {ToolImage::ExportOutline, DrawExportOutline},
    {ToolImage::ExportCode, DrawExportCode},
    {ToolImage::CoOrdinates, DrawCoOrdinates},
    {ToolImage::Radius, DrawRadius},
}};

// A picture left out leaves an empty row at the end, which fails this too.
constexpr bool DrawingsFollowTheirPictures() {
  for (size_t index = 0; index < kDrawings.size(); ++index) {
    // Comparing each row's enum value with its position checks the order that IconOf's lookup by
    // index relies on.
    if (static_cast<size_t>(kDrawings[index].image) != index) return false;
  }
  return true;
}
static_assert(DrawingsFollowTheirPictures(), "the drawings stand in ToolImage order, one each");

QPixmap Rendered(DrawIcon draw, int size) {
  // The image is filled transparent, so anything not drawn stays see-through in the icon.
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Scales grid units to pixels, by 1 at 16 px and by 2 at 32 px. A line on the half-unit 1.5 then
  // lies on a pixel centre at 16 px, so one-unit strokes stay crisp.
  painter.scale(size / kGrid, size / kGrid);
  draw(painter);
  painter.end();
  return QPixmap::fromImage(image);
}

QIcon IconOf(ToolImage image) {
  // The enum value is used as the index, which the static_assert above makes valid. None, whose
  // draw is null, gives an empty icon.
  const DrawIcon draw = kDrawings[static_cast<size_t>(image)].draw;
  if (draw == nullptr) return {};
  QIcon icon;
  // One pixmap is added for each entry in kSizes.
  for (const int size : kSizes) icon.addPixmap(Rendered(draw, size));
  return icon;
}

}  // namespace

QIcon ToolIcon(std::string_view key) {
  // A key with no command row gets an empty icon, just like a command whose picture is None.
  const CommandRow* row = FindCommand(key);
  return row == nullptr ? QIcon() : IconOf(row->image);
}

QIcon ToolbarImage(std::string_view imageName) {
  // Only these two names map to pictures. Any other name gives an empty icon.
  if (imageName == kCoOrdinatesImageName) return IconOf(ToolImage::CoOrdinates);
  if (imageName == kRadiusImageName) return IconOf(ToolImage::Radius);
  return {};
}

}  // namespace morvane
