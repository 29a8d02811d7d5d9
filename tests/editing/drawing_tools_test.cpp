/*
 * Drives DrawingTools through scripted pointer and key events and checks what reaches the
 * document, the overlay and the fake window ports. The fixture wires a ShapeDocument, the
 * settings, a 200 by 150 drawing area, fake ports, fake dialogs and a fake event pump into one
 * DrawingTools, and PointerScript turns Click, Press, Move and Release into calls on it. A gesture
 * arms on a left press and shows a preview or guide figures while the pointer moves. On finishing
 * it appends one object and reports it through the change log. The tests cover boxes, rounded
 * rectangles with their extra corner phase, polygons, Escape, snapping, readout texts, the saved
 * flag and the object and point limits.
 */
#include "editing/drawing_tools.h"

#include <gtest/gtest.h>

#include "support/document_change_log.h"
#include "support/drawing_objects.h"
#include "support/fake_drawing_tools_ports.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/pointer_script.h"

namespace morvane {
namespace {

using testing::FakeDrawingToolsPorts;
using testing::FakeEventPump;
using testing::FakeUserDialogs;
using testing::MakeBox;

// Short names for the buttons and modifier flags used in the event scripts below.
constexpr MouseButton kLeft = MouseButton::Left;
constexpr MouseButton kRight = MouseButton::Right;
constexpr MouseButton kMiddle = MouseButton::Middle;
constexpr KeyModifiers kNoKeys = KeyModifiers::None;
constexpr KeyModifiers kShift = KeyModifiers::Shift;

// A finished object is told once as Appended (the repaint and the Undo tool
// follow that); the painter's repaints only take away what a gesture drew.
// The shape starts out changed, so presses tell nothing of their own; what
// a press on a saved shape tells has a test of its own.
const std::vector<DocumentChange> kAppended{DocumentChange::Appended};

// The fixture is itself the PointerScript whose helpers forward to tools. tools is declared last,
// so the document, settings, area and fakes it takes are built before it.
class DrawingToolsTest : public ::testing::Test, public testing::PointerScript<DrawingTools> {
 protected:
  DrawingToolsTest() : PointerScript(tools) {
    // The area's inner size decides which positions count as inside. The pointer-leaving checks
    // rely on 200 and 150, and the far edge itself is still inside.
    area.InnerWidth = 200;
    area.InnerHeight = 150;
    // A distinct line colour lets the overlay checks see that previews and guides use the pen
    // colour.
    settings.LineColour = 0x00FF00;
    document.Saved = false;
  }

  // A two-click gesture: a click, the pointer moved, a second click.
  void TwoClicks(double x1, double y1, double x2, double y2, KeyModifiers shift = kNoKeys) {
    Click(x1, y1);
    // Shift is passed on both the move and the finishing click, so the constraint reaches the
    // readout and the final object alike.
    Move(x2, y2, shift);
    Click(x2, y2, kLeft, shift);
  }
  void Drag(double x1, double y1, double x2, double y2, KeyModifiers shift = kNoKeys) {
    // The ClickDrag form: press, move with the button held, then release at the end point.
    Press(x1, y1);
    Move(x2, y2, shift);
    Release(x2, y2, kLeft, shift);
  }
  // Dereferences the back entry, so call it only once DrawingObjects is known to be non-empty.
  const DrawingObject& Last() const { return *document.DrawingObjects.back(); }

  ShapeDocument document;
  // Records each DocumentChange reported for document. It is declared after document so that it
  // can attach to it.
  testing::DocumentChangeLog told{document};
  DrawingToolSettings settings;
  DrawingArea area;
  FakeDrawingToolsPorts window;
  FakeUserDialogs dialogs;
  FakeEventPump events;
  DrawingTools tools{document, settings, area, window.Ports(), dialogs, events};
};

// ---- boxes ----

TEST_F(DrawingToolsTest, TwoClickRectangleIsAppendedRedrawnAndUndoable) {
  // Xor here shows that the combine method setting is copied into the new object.
  settings.CurrentMethod = CombineMethod::Xor;
  Click(10, 10);
  EXPECT_TRUE(tools.DrawingInProgress);
  // The first click captures the mouse and finishing releases it, which gives the true, false
  // sequence checked at the end.
  EXPECT_EQ(window.captures, std::vector<bool>{true});
  Move(40, 30);
  Click(40, 30);

  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(Last(), *MakeBox(ObjectType::Rectangle, 10, 10, 40, 30, CombineMethod::Xor));
  // The appended entry and CurrentObject compare equal, so the new object also becomes the current
  // one.
  EXPECT_EQ(document.DrawingObjects.back(), document.CurrentObject);
  EXPECT_EQ(told.changes, kAppended);
  // The preview lived only on the overlay, so nothing on the area needs a repaint.
  EXPECT_EQ(window.redraws, 0);
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_FALSE(tools.Overlay().Preview.Visible);
  EXPECT_EQ(window.captures, (std::vector<bool>{true, false}));
}

// One scripted box gesture. The style picks TwoClicks or Drag, made says whether an object should
// result, and left, top, right and bottom are the expected int16 edges.
struct BoxCase {
  const char* name;
  ObjectType type;
  DrawingStyle style;
  bool centerCircles;
  double x1, y1, x2, y2;
  KeyModifiers shift;
  bool made;
  int16_t left, top, right, bottom;
};

TEST_F(DrawingToolsTest, BoxesComeFromThePreview) {
  using enum DrawingStyle;
  const ObjectType rect = ObjectType::Rectangle;
  const ObjectType oval = ObjectType::Ellipse;
  const KeyModifiers none = KeyModifiers::None;
  const KeyModifiers shiftCtrl = kShift | KeyModifiers::Ctrl;
  // Edges are put in order, so dragging up and left gives the same box. Two clicks on one point
  // still make a 1 by 1 box, while a drag that does not move, or moves one pixel, makes nothing.
  // With CenterCircles the press is the centre, so 50,50 to 60,70 mirrors out to 40,30. Shift
  // squares to the larger signed offset: 10,10 to 0,5 has offsets -10 and -5 and gives 5,5 to
  // 10,10. Shift together with Ctrl counts as no shift.
  const BoxCase cases[] = {
      {"two-click rectangle", rect, TwoClick, false, 10, 10, 40, 30, none, true, 10, 10, 40, 30},
      {"drag rectangle", rect, ClickDrag, false, 10, 10, 40, 30, none, true, 10, 10, 40, 30},
      {"dragged up and left", rect, ClickDrag, false, 40, 30, 10, 10, none, true, 10, 10, 40, 30},
      {"two clicks at one point", rect, TwoClick, false, 10, 10, 10, 10, none, true, 10, 10, 11,
       11},
      {"drag without a drag", rect, ClickDrag, false, 10, 10, 10, 10, none, false, 0, 0, 0, 0},
      {"one-pixel drag", oval, ClickDrag, false, 10, 10, 11, 11, none, false, 0, 0, 0, 0},
      {"ellipse from edges", oval, TwoClick, false, 10, 10, 40, 30, none, true, 10, 10, 40, 30},
      {"ellipse from centre", oval, ClickDrag, true, 50, 50, 60, 70, none, true, 40, 30, 60, 70},
      {"centre, up and left", oval, ClickDrag, true, 50, 50, 40, 45, none, true, 40, 45, 60, 55},
      {"square", rect, ClickDrag, false, 10, 10, 30, 15, kShift, true, 10, 10, 30, 30},
      {"square up and left", rect, ClickDrag, false, 10, 10, 0, 5, kShift, true, 5, 5, 10, 10},
      {"circle", oval, TwoClick, false, 10, 10, 30, 15, kShift, true, 10, 10, 30, 30},
      {"shift with ctrl is no shift", rect, ClickDrag, false, 10, 10, 30, 15, shiftCtrl, true, 10,
       10, 30, 15},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture and tools carry over from case to case, so the document and the counters are
    // reset. Every case ends with no gesture in progress.
    document.DrawingObjects.clear();
    window.redraws = 0;
    told.changes.clear();
    settings.CurrentObjectType = c.type;
    settings.Style = c.style;
    settings.CenterCircles = c.centerCircles;
    if (c.style == TwoClick) {
      TwoClicks(c.x1, c.y1, c.x2, c.y2, c.shift);
    } else {
      Drag(c.x1, c.y1, c.x2, c.y2, c.shift);
    }
    EXPECT_FALSE(tools.DrawingInProgress);
    EXPECT_FALSE(tools.Overlay().Preview.Visible);
    // A refused gesture leaves no object, no repaint and no change report.
    if (!c.made) {
      EXPECT_TRUE(document.DrawingObjects.empty());
      EXPECT_EQ(window.redraws, 0);
      EXPECT_TRUE(told.changes.empty());
      continue;
    }
    ASSERT_EQ(document.DrawingObjects.size(), 1u);
    EXPECT_EQ(Last(), *MakeBox(c.type, c.left, c.top, c.right, c.bottom));
    EXPECT_EQ(told.changes, kAppended);
  }
}

TEST_F(DrawingToolsTest, PreviewFollowsMovesAsRectangleOrOval) {
  settings.CurrentObjectType = ObjectType::Ellipse;
  settings.CenterCircles = true;
  Click(50, 50);
  // preview is a reference into the overlay, so the later checks see it as each Move updates it.
  const PreviewBox& preview = tools.Overlay().Preview;
  EXPECT_TRUE(preview.Visible);
  EXPECT_EQ(preview.Form, PreviewForm::Oval);
  EXPECT_EQ(preview.Width, 1);  // 0 shows as 1
  // With CenterCircles the offset 10,20 from the centre 50,50 is mirrored, giving left 40, top 30,
  // width 20 and height 40.
  Move(60, 70);
  EXPECT_EQ(preview.Left, 40);
  EXPECT_EQ(preview.Top, 30);
  EXPECT_EQ(preview.Width, 20);
  EXPECT_EQ(preview.Height, 40);
  EXPECT_EQ(tools.Overlay().PreviewColour, settings.LineColour);
}

TEST_F(DrawingToolsTest, RightButtonCancelsAnArmedBoxInBothStyles) {
  Click(10, 10);
  Move(40, 30);
  // In two-click style the right click cancels the armed box before any second left click.
  Click(40, 30, kRight);
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_FALSE(tools.Overlay().Preview.Visible);
  EXPECT_TRUE(document.DrawingObjects.empty());

  settings.Style = DrawingStyle::ClickDrag;
  Press(10, 10);
  Move(40, 30);
  Click(40, 30, kRight);  // while the left button is still held
  EXPECT_FALSE(tools.DrawingInProgress);
  Release(40, 30);  // answers no press: ignored
  EXPECT_TRUE(document.DrawingObjects.empty());
  // Cancelling a box only hides its overlay preview, so across both cancels the area is never
  // repainted.
  EXPECT_EQ(window.redraws, 0);
}

TEST_F(DrawingToolsTest, RightOrMiddleClickWithNothingStartedDoesNothing) {
  Click(30, 30, kRight);
  Click(30, 30, kMiddle);
  EXPECT_FALSE(tools.DrawingInProgress);
  TwoClicks(5, 6, 25, 16);  // a fresh object from the next left click
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(Last(), *MakeBox(ObjectType::Rectangle, 5, 6, 25, 16));
}

TEST_F(DrawingToolsTest, MiddleButtonFinishesAnArmedBoxButNeverArms) {
  // A middle press and release with nothing armed starts no gesture.
  Press(10, 10, kMiddle);
  Release(10, 10, kMiddle);
  EXPECT_FALSE(tools.DrawingInProgress);
  Click(10, 10);
  Move(20, 20);
  // Once a left click has armed the box, a middle click finishes it at its position, as a second
  // left click would.
  Click(20, 20, kMiddle);
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(Last(), *MakeBox(ObjectType::Rectangle, 10, 10, 20, 20));
}

// ---- rounded rectangles ----

TEST_F(DrawingToolsTest, RoundedRectangleChoosesItsCornerAfterTheBox) {
  settings.CurrentObjectType = ObjectType::RoundedRectangle;
  TwoClicks(21, 40, 0, 0);  // corners in any order
  // After the box is chosen the gesture stays in progress in CornerPhase. The preview gives way to
  // the box drawn on the gesture layer, and the ordered edges are kept in StartX, StartY,
  // PendingRight and PendingBottom.
  EXPECT_TRUE(tools.CornerPhase);
  EXPECT_TRUE(tools.DrawingInProgress);
  EXPECT_FALSE(tools.Overlay().Preview.Visible);
  EXPECT_EQ(tools.StartX, 0);
  EXPECT_EQ(tools.StartY, 0);
  EXPECT_EQ(tools.PendingRight, 21);
  EXPECT_EQ(tools.PendingBottom, 40);
  const auto& layer = tools.Overlay().GestureLayer;
  const Colour pen = settings.LineColour;
  EXPECT_EQ(layer, (std::vector<OverlayFigure>{{FigureKind::Box, 0, 0, 21, 40, pen, true}}));

  Move(30, 30);
  // 30,30 is clamped to the corner point 10,20: half of 21 floored, and half of 40. The readout
  // shows it with the radius image. The guides are a line at each edge to the point and a corner
  // arc of twice the radii, 20 by 40.
  EXPECT_EQ(window.readout, "10,20");
  EXPECT_EQ(window.readoutImage, ReadoutImage::Radius);
  EXPECT_EQ(window.statusText, "Hold down shift for square");
  EXPECT_EQ(layer, (std::vector<OverlayFigure>{
                       {FigureKind::Box, 0, 0, 21, 40, pen, true},
                       {FigureKind::Line, 0, 20, 0, 0, pen, true},
                       {FigureKind::Line, 0, 0, 10, 0, pen, true},
                       {FigureKind::CornerArc, 0, 0, 20, 40, pen, true},
                   }));
  Click(30, 30);
  EXPECT_FALSE(tools.CornerPhase);
  EXPECT_TRUE(layer.empty());
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  // The second click stores the corner point as RoundedRectX 10 and RoundedRectY 20 and clears the
  // gesture layer.
  EXPECT_EQ(Last(),
            *MakeBox(ObjectType::RoundedRectangle, 0, 0, 21, 40, CombineMethod::Or, 10, 20));
  EXPECT_EQ(told.changes, kAppended);
  // The corner figures lived on the overlay, so finishing needs no repaint.
  EXPECT_EQ(window.redraws, 0);
}

TEST_F(DrawingToolsTest, CornerGuidesChangeOnlyWhenTheCornerPointDoes) {
  settings.CurrentObjectType = ObjectType::RoundedRectangle;
  settings.Style = DrawingStyle::ClickDrag;
  Drag(0, 0, 21, 40);
  ASSERT_TRUE(tools.CornerPhase);
  Move(30, 30, kShift);
  const auto& layer = tools.Overlay().GestureLayer;
  ASSERT_EQ(layer.size(), 4u);
  EXPECT_EQ(layer[3].X2, 20);  // circular corner of radius 10
  EXPECT_EQ(layer[3].Y2, 20);
  // overlayChanges counts overlay updates. A move that clamps to the same corner point must not
  // add one.
  const int changes = window.overlayChanges;
  Move(31, 29, kShift);  // the same corner point
  EXPECT_EQ(window.overlayChanges, changes);
  // Without shift, 4,5 lies inside both limits, so the horizontal guide now ends at x 4.
  Move(4, 5);
  EXPECT_EQ(layer.size(), 4u);  // the old guides went with the new ones drawn
  EXPECT_EQ(layer[2], (OverlayFigure{FigureKind::Line, 0, 0, 4, 0, settings.LineColour, true}));
  EXPECT_EQ(window.redraws, 0);
  // Shift at 3,7 makes both radii the smaller offset, 3.
  Click(3, 7, kLeft, kShift);
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(Last().RoundedRectX, 3);
  EXPECT_EQ(Last().RoundedRectY, 3);
}

TEST_F(DrawingToolsTest, CornerOfRadiusZeroHasNoArc) {
  settings.CurrentObjectType = ObjectType::RoundedRectangle;
  // The 1 by 1 box clamps the corner to 4,4, a radius of 0,0. So only the box and the two guide
  // lines are drawn, with no arc.
  TwoClicks(4, 4, 5, 5);
  Move(9, 9);
  EXPECT_EQ(tools.Overlay().GestureLayer.size(), 3u);  // box and two guide lines
  EXPECT_EQ(window.readout, "0,0");
}

TEST_F(DrawingToolsTest, RoundedRectangleCancels) {
  settings.CurrentObjectType = ObjectType::RoundedRectangle;
  settings.Style = DrawingStyle::ClickDrag;
  Click(10, 10);  // no drag: no box
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_FALSE(tools.CornerPhase);

  Press(10, 10);
  Move(30, 30);
  Click(30, 30, kRight);  // box armed
  EXPECT_FALSE(tools.DrawingInProgress);
  // A right click while the button is still held cancels before any box exists, with nothing to
  // repaint.
  EXPECT_EQ(window.redraws, 0);

  Drag(10, 10, 30, 30);
  Move(15, 15);
  Click(15, 15, kRight);  // corner phase: the inverted box and guides go
  EXPECT_FALSE(tools.CornerPhase);
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_TRUE(tools.Overlay().GestureLayer.empty());
  // One repaint takes away what the corner phase drew, while the document and the change log stay
  // untouched.
  EXPECT_EQ(window.redraws, 1);
  EXPECT_TRUE(document.DrawingObjects.empty());
  EXPECT_TRUE(told.changes.empty());
  // The mouse capture ends with the cancelled gesture.
  EXPECT_EQ(window.captures.back(), false);
}

// ---- polygons ----

TEST_F(DrawingToolsTest, TwoClickPolygonPlacesPointsAndRightClickFinishes) {
  settings.CurrentObjectType = ObjectType::Polygon;
  // The Winding setting is carried into the finished polygon.
  settings.PolygonFill = FillMode::Winding;
  Click(10, 10);
  // A polygon uses the rubber-band PolyPreview line instead of the box preview.
  EXPECT_TRUE(tools.Overlay().PolyPreview.Visible);
  EXPECT_FALSE(tools.Overlay().Preview.Visible);
  Move(50, 12);
  EXPECT_EQ(tools.Overlay().PolyPreview.X2, 50);
  // Each placed point adds its finished segment to the gesture layer and moves the rubber band's
  // start to that point.
  Click(50, 12);
  const Colour pen = settings.LineColour;
  EXPECT_EQ(tools.Overlay().GestureLayer,
            (std::vector<OverlayFigure>{{FigureKind::Line, 10, 10, 50, 12, pen, false}}));
  EXPECT_EQ(tools.Overlay().PolyPreview.X1, 50);
  Click(50, 50);
  Click(99, 99, kRight);  // finishes without a point of its own

  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(Last(), *testing::MakePolygon({{10, 10}, {50, 12}, {50, 50}}, CombineMethod::Or,
                                          FillMode::Winding));
  EXPECT_TRUE(tools.PendingPolygonPoints.empty());
  // Finishing empties the pending points and the gesture layer and hides the rubber band, all
  // without a repaint.
  EXPECT_TRUE(tools.Overlay().GestureLayer.empty());
  EXPECT_FALSE(tools.Overlay().PolyPreview.Visible);
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_EQ(told.changes, kAppended);
  EXPECT_EQ(window.redraws, 0);
}

TEST_F(DrawingToolsTest, ClickDragPolygonTakesTwoPointsFromItsFirstClick) {
  settings.CurrentObjectType = ObjectType::Polygon;
  settings.Style = DrawingStyle::ClickDrag;
  // In ClickDrag style the first click yields two points, 10,10 twice, and the click at 40,10 adds
  // the third.
  Click(10, 10);
  Click(40, 10);
  Click(0, 0, kRight);
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(Last(), *testing::MakePolygon({{10, 10}, {10, 10}, {40, 10}}));
}

TEST_F(DrawingToolsTest, ShiftKeepsPolygonSegmentsOnTheAxes) {
  settings.CurrentObjectType = ObjectType::Polygon;
  Click(10, 10);
  // 30,45 from 10,10 is steeper, so the readout shows the point forced to x 10.
  Move(30, 45, kShift);
  EXPECT_EQ(window.readout, "10,45");
  EXPECT_EQ(window.statusText, "Hold down shift for vertical and horizontal lines");
  Click(30, 45, kLeft, kShift);
  // The next point is constrained against the previous one, 10,45. 60,50 is flatter, so it keeps y
  // 45.
  Click(60, 50, kLeft, kShift);
  Click(0, 0, kRight);
  EXPECT_EQ(Last().PolyPoints, (std::vector<PolyPoint>{{10, 10}, {10, 45}, {60, 45}}));
}

TEST_F(DrawingToolsTest, RightClickBeforeAnyPolygonPointDoesNothing) {
  settings.CurrentObjectType = ObjectType::Polygon;
  // With no pending points a right click neither starts a polygon nor finishes one.
  Click(30, 30, kRight);
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_TRUE(document.DrawingObjects.empty());
  EXPECT_EQ(window.redraws, 0);
}

TEST_F(DrawingToolsTest, GestureArmedUnderAnotherTypeStillCancels) {
  Click(10, 10);
  settings.CurrentObjectType = ObjectType::Polygon;  // changed mid-gesture
  // The right click follows what the gesture armed, not the current setting: it cancels the box
  // instead of acting as a polygon's finish.
  Click(20, 20, kRight);
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_FALSE(tools.Overlay().Preview.Visible);
  EXPECT_TRUE(document.DrawingObjects.empty());
  EXPECT_EQ(window.redraws, 0);  // nothing was drawn onto the area

  Click(10, 10);
  Click(40, 10);  // a segment on the area
  settings.CurrentObjectType = ObjectType::Ellipse;
  // Under Ellipse the right click cancels the polygon instead of finishing it. The segment already
  // drawn needs one repaint.
  Click(20, 20, kRight);
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_FALSE(tools.Overlay().PolyPreview.Visible);
  EXPECT_TRUE(tools.Overlay().GestureLayer.empty());
  EXPECT_EQ(window.redraws, 1);
  EXPECT_TRUE(document.DrawingObjects.empty());
  EXPECT_TRUE(told.changes.empty());
}

// ---- Escape ----

TEST_F(DrawingToolsTest, EscapeFinishesAPolygonAndCancelsBoxes) {
  document.Saved = true;
  tools.EscapePressed();  // nothing under way
  // pumps counts calls into the event pump. Escape with nothing under way pumps none and leaves
  // Saved as it was.
  EXPECT_EQ(events.pumps, 0);
  EXPECT_TRUE(document.Saved);

  settings.CurrentObjectType = ObjectType::Polygon;
  Click(10, 10);
  Click(40, 10);
  tools.EscapePressed();
  // Escape finishes a polygon with the points placed so far, pumping events once.
  EXPECT_EQ(events.pumps, 1);
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(Last().PolyPoints, (std::vector<PolyPoint>{{10, 10}, {40, 10}}));

  settings.CurrentObjectType = ObjectType::Ellipse;
  Click(10, 10);
  Move(40, 40);
  // For an ellipse Escape cancels, and the document still holds only the polygon.
  tools.EscapePressed();
  EXPECT_FALSE(tools.DrawingInProgress);

  settings.CurrentObjectType = ObjectType::RoundedRectangle;
  TwoClicks(10, 10, 40, 40);
  Move(20, 20);
  // In the corner phase Escape cancels as well, so the object count stays at 1.
  tools.EscapePressed();
  EXPECT_FALSE(tools.CornerPhase);
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_EQ(document.DrawingObjects.size(), 1u);
}

// ---- snapping ----

TEST_F(DrawingToolsTest, SnappingMovesEveryEventToTheGrid) {
  settings.SnapOn = true;
  settings.SnapSpacing = 10;
  // Snapping applies from the press: 14,25 on a 10 grid gives 10,20, since 2.5 rounds to the even
  // 2.
  Press(14, 25);
  EXPECT_EQ(tools.StartX, 10);
  EXPECT_EQ(tools.StartY, 20);
  // A release at the press point is a click without a drag, so in the default two-click style the
  // box stays armed.
  Release(14, 25);
  // 36,44 snaps to 40,40 for both the readout and the box.
  Move(36, 44);
  EXPECT_EQ(window.readout, "40,40");
  Click(36, 44);
  EXPECT_EQ(Last(), *MakeBox(ObjectType::Rectangle, 10, 20, 40, 40));

  settings.SnapSpacing = 0;  // no grid: positions as given
  Move(17, 23);
  EXPECT_EQ(window.readout, "17,23");
}

// ---- texts, zoom and the pointer ----

TEST_F(DrawingToolsTest, HoverShowsPositionAndTheStyleHint) {
  // Hovering with nothing armed shows the position with the coordinates image and the style hint,
  // sets MouseCaptured and updates the zoom once.
  Move(120, 45);
  EXPECT_EQ(window.readout, "120,45");
  EXPECT_EQ(window.readoutImage, ReadoutImage::CoOrdinates);
  EXPECT_EQ(window.statusText, "Click to start drawing, then click again to finish");
  EXPECT_TRUE(tools.MouseCaptured);
  EXPECT_EQ(window.zoomUpdates, 1);
  // The hint follows the Style setting at each move.
  settings.Style = DrawingStyle::ClickDrag;
  Move(121, 45);
  EXPECT_EQ(window.statusText, "Click and drag to draw, release to finish");
}

TEST_F(DrawingToolsTest, GestureHintsFollowTheObjectType) {
  struct Case { ObjectType type; const char* hint; };
  const Case cases[] = {
      {ObjectType::Rectangle, "Hold down shift for square"},
      {ObjectType::RoundedRectangle, "Hold down shift for square"},
      {ObjectType::Ellipse, "Hold down shift for circle"},
      {ObjectType::Polygon, "Hold down shift for vertical and horizontal lines"},
  };
  for (const Case& c : cases) {
    settings.CurrentObjectType = c.type;
    // Each type's hint appears once a gesture is armed and moved. Escape ends each gesture before
    // the next type.
    Click(10, 10);
    Move(20, 30);
    EXPECT_EQ(window.statusText, c.hint);
    EXPECT_EQ(window.readout, "20,30");
    tools.EscapePressed();
  }
}

TEST_F(DrawingToolsTest, PointerLeavingTheAreaClearsTexts) {
  struct Case { double x, y; bool overFloating; };
  // Positions one pixel past any edge count as leaving, and so does any position while the pointer
  // is over a floating window.
  const Case cases[] = {{-1, 10, false}, {10, -1, false}, {201, 10, false},
                        {10, 151, false}, {100, 100, true}};
  for (const Case& c : cases) {
    window.pointerOverFloatingWindow = c.overFloating;
    const int clears = window.zoomClears;
    Move(c.x, c.y);
    EXPECT_EQ(window.readout, "");
    EXPECT_EQ(window.statusText, "");
    EXPECT_FALSE(tools.MouseCaptured);
    // Each leave clears the zoom once, so the four edge cases and the floating case bring the
    // count to five.
    EXPECT_EQ(window.zoomClears, clears + 1);
  }
  window.pointerOverFloatingWindow = false;
  Move(200, 150);  // the far edge is still inside
  EXPECT_EQ(window.readout, "200,150");
  // With NoZoom set, PointerLeft still clears the status text but adds no zoom clear, so the count
  // stays at 5.
  settings.NoZoom = true;
  tools.PointerLeft();
  EXPECT_EQ(window.statusText, "");
  EXPECT_EQ(window.zoomClears, 5);
}

TEST_F(DrawingToolsTest, GestureKeepsTheMouseOutsideTheAreaAndNeverRedrawsOnMoves) {
  Click(50, 50);
  // While a gesture is armed, positions below 0 are held at 0 for both the readout and the
  // preview.
  Move(-20, -30);
  EXPECT_EQ(window.readout, "0,0");
  EXPECT_EQ(tools.Overlay().Preview.Left, 0);
  Move(500, 500);
  tools.PointerLeft();
  EXPECT_TRUE(tools.DrawingInProgress);
  // Past the far edge the readout is not held, and leaving the area keeps the gesture going
  // without a zoom clear.
  EXPECT_EQ(window.readout, "500,500");
  EXPECT_EQ(window.zoomClears, 0);
  EXPECT_EQ(window.zoomUpdates, 2);
  EXPECT_EQ(window.redraws, 0);
  Move(-5, 70);
  Click(-5, 70);  // a release also holds positions at 0
  // x -5 is held to 0 and becomes the left edge. The press's 50 becomes the right edge.
  EXPECT_EQ(Last(), *MakeBox(ObjectType::Rectangle, 0, 50, 50, 70));
}

// ---- the document ----

// The shape stops counting as saved at the press, and says so once: crash
// recovery hears of it though no object changed.
TEST_F(DrawingToolsTest, EveryPressMarksTheDocumentChanged) {
  for (MouseButton button : {kLeft, kRight, kMiddle}) {
    document.Saved = true;
    told.changes.clear();
    // Every button's press clears Saved and reports Unsaved, even a right or middle press that
    // starts nothing.
    Press(5, 5, button);
    EXPECT_FALSE(document.Saved);
    EXPECT_EQ(told.changes, std::vector<DocumentChange>{DocumentChange::Unsaved});
    tools.EscapePressed();
    Release(5, 5, button);
    Press(6, 6, button);  // already changed: nothing more to tell
    tools.EscapePressed();
    Release(6, 6, button);
    EXPECT_EQ(told.changes, std::vector<DocumentChange>{DocumentChange::Unsaved});
  }
  // No press adds to the redo list.
  EXPECT_TRUE(document.RedoObjects.empty());
}

TEST_F(DrawingToolsTest, InputIsIgnoredWhileSaving) {
  document.Saved = true;
  // SaveInProgress makes every pointer and key event a no-op. Saved stays true and the readout
  // keeps its untouched value.
  document.SaveInProgress = true;
  Click(10, 10);
  Move(40, 30);
  Click(40, 30);
  tools.EscapePressed();
  EXPECT_TRUE(document.Saved);
  EXPECT_FALSE(tools.DrawingInProgress);
  EXPECT_TRUE(document.DrawingObjects.empty());
  EXPECT_EQ(window.readout, "(never set)");
  EXPECT_TRUE(told.changes.empty());
}

TEST_F(DrawingToolsTest, RedoListStaysAsItWas) {
  document.RedoObjects.push_back(MakeBox(ObjectType::Ellipse, 1, 2, 3, 4));
  // Appending a new object neither clears nor trims the redo list.
  TwoClicks(10, 10, 20, 20);
  EXPECT_EQ(document.RedoObjects.size(), 1u);
}

TEST_F(DrawingToolsTest, FullDocumentRefusesAnotherObject) {
  // kMaxObjects copies of one box fill the document. A further object is then refused with a
  // single message naming the 32767-object limit.
  document.DrawingObjects.assign(kMaxObjects, MakeBox(ObjectType::Rectangle, 0, 0, 1, 1));
  TwoClicks(10, 10, 20, 20);
  EXPECT_EQ(document.DrawingObjects.size(), static_cast<size_t>(kMaxObjects));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Morvane");
  EXPECT_NE(dialogs.messages[0].text.find("32767 objects"), std::string::npos);
  EXPECT_FALSE(tools.DrawingInProgress);
  // The gesture's figures go; the shape itself did not change.
  EXPECT_EQ(window.redraws, 1);
  EXPECT_TRUE(told.changes.empty());
}

TEST_F(DrawingToolsTest, FullPolygonRefusesAnotherPoint) {
  settings.CurrentObjectType = ObjectType::Polygon;
  Click(10, 10);
  // Filling the pending list straight to kMaxPolygonPoints puts the limit one click away, so the
  // next point is refused with a message.
  tools.PendingPolygonPoints.assign(kMaxPolygonPoints, PolyPoint{10, 10});
  Click(20, 20);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Morvane");
  EXPECT_TRUE(tools.DrawingInProgress);  // the polygon can still be finished
  Click(0, 0, kRight);
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  // Finishing keeps every point up to the limit.
  EXPECT_EQ(Last().PolyPoints.size(), static_cast<size_t>(kMaxPolygonPoints));
}

}  // namespace
}  // namespace morvane
