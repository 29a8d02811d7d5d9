#include "editing/graphical_editor.h"

#include <gtest/gtest.h>

#include <array>

#include <string>

#include "editing/drawing_geometry.h"
#include "support/document_change_log.h"
#include "support/drawing_objects.h"
#include "support/fake_drawing_tools_ports.h"
#include "support/fake_event_pump.h"
#include "support/pointer_script.h"

namespace morvane {
namespace {

using testing::FakeDrawingToolsPorts;
using testing::FakeEventPump;
using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

constexpr MouseButton kLeft = MouseButton::Left;
constexpr MouseButton kRight = MouseButton::Right;
constexpr KeyModifiers kNoKeys = KeyModifiers::None;
constexpr KeyModifiers kShift = KeyModifiers::Shift;
constexpr Colour kPen = 0x00FF00;
constexpr Colour kHighlight = 0x0000FF;

// An adjusted object is told once as Edited, and the repaint follows that;
// the painter's repaints only take away what a gesture drew.
const std::vector<DocumentChange> kEdited{DocumentChange::Edited};

// Stands in for the editor around graphical editing, and loads an object
// the way its ShowCurrentObject does; an edited one is told to the document
// in place of the repaint, as ShowEditedObject does.
class FakeEditModeHost : public EditModeHost {
 public:
  FakeEditModeHost(ShapeDocument& document, EditSession& session, DrawingToolSettings& settings,
                   FakeDrawingToolsPorts& window)
      : document_(document), session_(session), settings_(settings), window_(window) {}

  GraphicalEditor* editor = nullptr;
  int shows = 0;
  int numericalApplies = 0;
  std::vector<int16_t> selections;
  std::vector<std::string> warnings;

  void ShowCurrentObject() override { Show(false); }
  void ShowEditedObject() override { Show(true); }
  void ApplyNumericalEdits() override { ++numericalApplies; }
  void SelectObject(int16_t index) override {
    ApplyNumericalEdits();
    selections.push_back(index);
    session_.Select(document_, index);
    ShowCurrentObject();
  }
  void ShowWarning(std::string_view text) override { warnings.emplace_back(text); }

 private:
  void Show(bool edited) {
    ++shows;
    session_.Select(document_, session_.CurrentIndex());
    editor->RememberPolygonPoints();
    settings_.CurrentObjectType = session_.CurrentObject()->ObjectType;
    settings_.CurrentMethod = session_.CurrentObject()->Method;
    if (edited) {
      document_.Changes.Notify(DocumentChange::Edited);
    } else {
      window_.Redraw();
    }
    editor->ClearFigures();
    editor->DrawEditMarker();
  }

  ShapeDocument& document_;
  EditSession& session_;
  DrawingToolSettings& settings_;
  FakeDrawingToolsPorts& window_;
};

class GraphicalEditorTest : public ::testing::Test, public testing::PointerScript<GraphicalEditor> {
 protected:
  GraphicalEditorTest() : PointerScript(editor) {
    area.InnerWidth = 300;
    area.InnerHeight = 200;
    settings.LineColour = kPen;
    editHost.editor = &editor;
  }

  // Edit mode on these objects, the first one current; entering it marked
  // the shape unsaved.
  void Edit(std::initializer_list<DrawingObjectRef> objects) {
    document.DrawingObjects = objects;
    document.Saved = false;
    session.Begin(document);
    editHost.ShowCurrentObject();
    window.redraws = 0;
    told.changes.clear();
    editHost.shows = 0;
  }
  const DrawingObject& Current() const { return *session.CurrentObject(); }

  // An adjustment from (x1, y1) to (x2, y2) in the style of the settings.
  void Adjust(double x1, double y1, double x2, double y2, KeyModifiers shift = kNoKeys) {
    if (settings.Style == DrawingStyle::TwoClick) {
      Click(x1, y1);
      Move(x2, y2, shift);
      Click(x2, y2, kLeft, shift);
      return;
    }
    Press(x1, y1);
    Move(x2, y2, shift);
    Release(x2, y2, kLeft, shift);
  }
  const std::vector<OverlayFigure>& Transient() const { return editor.Overlay().Transient; }
  // An armed adjustment holds the mouse.
  bool Captured() const { return !window.captures.empty() && window.captures.back(); }

  ShapeDocument document;
  testing::DocumentChangeLog told{document};
  DrawingToolSettings settings;
  Colour highlight = kHighlight;
  DrawingArea area;
  EditSession session;
  FakeDrawingToolsPorts window;
  FakeEventPump events;
  FakeEditModeHost editHost{document, session, settings, window};
  GraphicalEditor editor{document, settings, highlight, area, session, window.Ports(), editHost,
                         events};
};

// ---- grabbing and adjusting boxes ----

TEST_F(GraphicalEditorTest, PressesGrabSidesOrTheWholeObject) {
  // What a press grabbed shows in the preview box once the pointer moves by
  // (4, 3): the grabbed sides follow it, a whole grab moves the box.
  struct Case {
    const char* name;
    double x, y;
    bool grabbed;
    double left, top, width, height;
  };
  const Case cases[] = {
      {"right side", 49, 25, true, 10, 10, 43, 30},
      {"left side", 7, 25, true, 11, 10, 39, 30},
      {"right and bottom", 47, 38, true, 10, 10, 41, 31},
      {"whole", 30, 25, true, 14, 13, 40, 30},
      {"nothing", 52, 25, false, 0, 0, 0, 0},
  };
  Edit({MakeRectangle(10, 10, 50, 40)});
  for (DrawingStyle style : {DrawingStyle::TwoClick, DrawingStyle::ClickDrag}) {
    settings.Style = style;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Press(c.x, c.y);
      // Every grab shows the preview over the object; click-and-drag arms at once.
      EXPECT_EQ(editor.Overlay().Preview.Visible, c.grabbed);
      EXPECT_EQ(Captured(), c.grabbed && style == DrawingStyle::ClickDrag);
      if (style == DrawingStyle::TwoClick) Release(c.x, c.y);
      EXPECT_EQ(Captured(), c.grabbed);
      if (c.grabbed) {
        Move(c.x + 4, c.y + 3);
        const PreviewBox& preview = editor.Overlay().Preview;
        EXPECT_EQ((std::array{preview.Left, preview.Top, preview.Width, preview.Height}),
                  (std::array{c.left, c.top, c.width, c.height}));
      }
      editor.EscapePressed();
      Release(c.x, c.y, kRight);
    }
  }
  EXPECT_EQ(Current(), *MakeRectangle(10, 10, 50, 40));
}

TEST_F(GraphicalEditorTest, DraggedSidesAndMovesApplyThePreviewBox) {
  struct Case {
    const char* name;
    DrawingStyle style;
    double x1, y1, x2, y2;
    KeyModifiers shift;
    bool snap;
    int16_t left, top, right, bottom;
  };
  using enum DrawingStyle;
  const Case cases[] = {
      {"right side across the left", ClickDrag, 49, 25, 5, 25, kNoKeys, false, 5, 10, 10, 40},
      {"two-click right side", TwoClick, 49, 25, 5, 25, kNoKeys, false, 5, 10, 10, 40},
      {"corner", ClickDrag, 47, 38, 60, 45, kNoKeys, false, 10, 10, 60, 45},
      {"whole", ClickDrag, 30, 25, 35, 45, kNoKeys, false, 15, 30, 55, 60},
      {"whole with shift", ClickDrag, 30, 25, 47, 29, kShift, false, 27, 10, 67, 40},
      {"whole snapped", TwoClick, 33, 27, 47, 31, kNoKeys, true, 20, 10, 60, 40},
      {"side snapped", ClickDrag, 49, 25, 76, 25, kNoKeys, true, 10, 10, 80, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edit({MakeRectangle(10, 10, 50, 40, CombineMethod::Xor)});
    settings.Style = c.style;
    settings.SnapOn = c.snap;
    settings.SnapSpacing = 10;
    Adjust(c.x1, c.y1, c.x2, c.y2, c.shift);
    EXPECT_EQ(Current(),
              *MakeRectangle(c.left, c.top, c.right, c.bottom, CombineMethod::Xor));
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(editor.Overlay().Preview.Visible);
    EXPECT_EQ(told.changes, kEdited);
    EXPECT_EQ(window.redraws, 0);
    EXPECT_EQ(window.captures.back(), false);
  }
  EXPECT_EQ(editHost.numericalApplies, 7);
}

TEST_F(GraphicalEditorTest, WholeMoveShowsTheAxisHint) {
  Edit({MakeRectangle(10, 10, 50, 40)});
  Click(30, 25);
  Move(31, 26);
  EXPECT_EQ(window.statusText, "Hold shift to displace horizontally or vertically only");
  EXPECT_EQ(window.readout, "31,26");
  EXPECT_EQ(editor.Overlay().Preview.Left, 11);
}

TEST_F(GraphicalEditorTest, CornerHandleChoosesTheCornerSize) {
  Edit({MakeBox(ObjectType::RoundedRectangle, 0, 0, 100, 60, CombineMethod::Or, 20, 10)});
  settings.Style = DrawingStyle::ClickDrag;
  Press(18, 8);
  EXPECT_TRUE(Captured());
  EXPECT_FALSE(editor.Overlay().Preview.Visible);
  EXPECT_TRUE(Transient().empty());  // the area was repainted
  const auto& layer = editor.Overlay().GestureLayer;
  EXPECT_EQ(layer, (std::vector<OverlayFigure>{{FigureKind::Box, 0, 0, 100, 60, kPen, true}}));
  Move(70, 25);  // held at half the width
  EXPECT_EQ(window.readout, "50,25");
  EXPECT_EQ(window.readoutImage, ReadoutImage::Radius);
  EXPECT_EQ(layer.size(), 4u);  // the box and the guides
  Release(70, 25);
  EXPECT_EQ(Current().RoundedRectX, 50);
  EXPECT_EQ(Current().RoundedRectY, 25);
  EXPECT_TRUE(layer.empty());
  EXPECT_EQ(told.changes, kEdited);
  EXPECT_EQ(window.redraws, 0);

  Click(49, 24);  // on the handle without a move: the corner stays
  EXPECT_EQ(Current().RoundedRectX, 50);
  EXPECT_EQ(Current().RoundedRectY, 25);
  Press(49, 24);
  Move(10, 10);
  Click(10, 10, kRight);  // cancelled
  EXPECT_EQ(Current().RoundedRectX, 50);
  EXPECT_FALSE(Captured());
  // Both only took the guides away: a repaint each, and no edit told.
  EXPECT_EQ(window.redraws, 2);
  EXPECT_EQ(told.changes, kEdited);
}

TEST_F(GraphicalEditorTest, ShrinkingARoundedRectangleShrinksItsCorner) {
  Edit({MakeBox(ObjectType::RoundedRectangle, 0, 0, 100, 60, CombineMethod::Or, 20, 10)});
  Adjust(99, 30, 30, 30);
  EXPECT_EQ(Current(),
            *MakeBox(ObjectType::RoundedRectangle, 0, 0, 30, 60, CombineMethod::Or, 15, 10));
}

// ---- cancelling and arming ----

TEST_F(GraphicalEditorTest, RightButtonAndEscapeCancelASideDrag) {
  Edit({MakeRectangle(10, 10, 50, 40)});
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "right button");
    Click(49, 25);
    Move(80, 25);
    if (escape) {
      editor.EscapePressed();
    } else {
      Click(80, 25, kRight);
    }
    EXPECT_EQ(Current(), *MakeRectangle(10, 10, 50, 40));
    EXPECT_FALSE(Captured());
    EXPECT_EQ(editor.Overlay().Preview.Left, 10);
    EXPECT_EQ(editor.Overlay().Preview.Width, 40);
    EXPECT_EQ(window.redraws, 0);
    EXPECT_TRUE(told.changes.empty());
    // The next grab moves only what it grabs.
    Adjust(10, 25, 20, 25);
    EXPECT_EQ(Current(), *MakeRectangle(20, 10, 50, 40));
    *session.CurrentObject() = *MakeRectangle(10, 10, 50, 40);
    window.redraws = 0;
    told.changes.clear();
  }
  EXPECT_EQ(events.pumps, 1);
  editor.EscapePressed();  // nothing armed
  editor.CancelAdjustment();
  EXPECT_EQ(events.pumps, 1);
}

TEST_F(GraphicalEditorTest, TwoClickClickOutsideArmsNothingSoTheNextSelects) {
  Edit({MakeRectangle(10, 10, 50, 40), MakeRectangle(100, 100, 150, 150)});
  Click(80, 80);
  EXPECT_TRUE(window.captures.empty());
  Click(120, 120);
  EXPECT_EQ(editHost.selections, std::vector<int16_t>{2});
  EXPECT_EQ(session.CurrentIndex(), 2);
  EXPECT_TRUE(window.captures.empty());
}

// ---- selecting by clicking ----

TEST_F(GraphicalEditorTest, ClicksSelectAndShiftClicksCycle) {
  Edit({MakeRectangle(10, 10, 50, 40), MakeRectangle(60, 10, 100, 40),
        MakeRectangle(70, 20, 90, 30)});
  struct Step {
    KeyModifiers shift;
    int16_t current;
  };
  const Step steps[] = {
      {kNoKeys, 2},  // another object under the point
      {kNoKeys, 2},  // the current one is hit: it stays (and is grabbed)
      {kShift, 3},   // the next one under the point
      {kShift, 2},   // round again, past the first, which lies elsewhere
  };
  settings.Style = DrawingStyle::ClickDrag;
  for (const Step& step : steps) {
    Click(80, 25, kLeft, step.shift);
    EXPECT_EQ(session.CurrentIndex(), step.current);
    EXPECT_FALSE(Captured());
  }
  EXPECT_EQ(editHost.selections, (std::vector<int16_t>{2, 3, 2}));
  Press(80, 25);
  Release(81, 25);  // not a click: no selection
  EXPECT_EQ(session.CurrentIndex(), 2);
}

// ---- polygons ----

TEST_F(GraphicalEditorTest, PolygonPointAndWholeDragsCancelToTheSavedPoints) {
  Edit({MakePolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})});
  settings.Style = DrawingStyle::ClickDrag;
  Press(98, 2);  // the second point
  Move(120, 10);
  // The document follows at once; only the outline is drawn.
  EXPECT_EQ(Current().PolyPoints, (std::vector<PolyPoint>{{0, 0}, {120, 10}, {100, 100}, {0, 100}}));
  EXPECT_EQ(Transient().size(), 8u);
  EXPECT_EQ(window.redraws, 0);
  EXPECT_TRUE(told.changes.empty());
  Release(120, 10);
  // The edit is told once, and its repaint comes from that alone.
  EXPECT_EQ(told.changes, kEdited);
  EXPECT_EQ(window.redraws, 0);
  told.changes.clear();

  Press(50, 50);  // inside: the whole polygon
  Move(60, 70);
  EXPECT_EQ(Current().PolyPoints,
            (std::vector<PolyPoint>{{10, 20}, {130, 30}, {110, 120}, {10, 120}}));
  Move(80, 55, kShift);  // one axis only
  EXPECT_EQ(Current().PolyPoints[0], (PolyPoint{30, 0}));
  Click(80, 55, kRight);
  // Back to the points the first drag left, not to those before it.
  EXPECT_EQ(Current().PolyPoints, (std::vector<PolyPoint>{{0, 0}, {120, 10}, {100, 100}, {0, 100}}));
  EXPECT_FALSE(Captured());
  // The points moved in the document while dragged: the way back is told too.
  EXPECT_EQ(told.changes, kEdited);
}

TEST_F(GraphicalEditorTest, RightClicksAddAndRemovePolygonPoints) {
  Edit({MakePolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), MakePolygon({})});
  Click(50, 2, kRight);
  EXPECT_EQ(Current().PolyPoints,
            (std::vector<PolyPoint>{{0, 0}, {50, 2}, {100, 0}, {100, 100}, {0, 100}}));
  Click(1, 1, kRight);
  EXPECT_EQ(Current().PolyPoints,
            (std::vector<PolyPoint>{{50, 2}, {100, 0}, {100, 100}, {0, 100}}));
  Click(200, 150, kRight);
  EXPECT_EQ(Current().PolyPoints,
            (std::vector<PolyPoint>{{50, 2}, {100, 0}, {200, 150}, {100, 100}, {0, 100}}));
  EXPECT_EQ(editHost.shows, 3);
  EXPECT_EQ(told.changes, std::vector<DocumentChange>(3, DocumentChange::Edited));
  EXPECT_EQ(window.redraws, 0);
  EXPECT_TRUE(window.captures.empty());
  // A drag cancelled after them goes back to the points with them.
  const std::vector<PolyPoint> added = Current().PolyPoints;
  Click(200, 150);
  Move(210, 160);
  Click(210, 160, kRight);
  EXPECT_EQ(Current().PolyPoints, added);

  editHost.SelectObject(2);  // a polygon without points takes its first
  Click(7, 9, kRight);
  EXPECT_EQ(Current().PolyPoints, (std::vector<PolyPoint>{{7, 9}}));

  // A full polygon refuses another point and says so.
  session.CurrentObject()->PolyPoints.assign(kMaxPolygonPoints, PolyPoint{7, 9});
  told.changes.clear();
  Click(150, 150, kRight);
  EXPECT_EQ(Current().PolyPoints.size(), static_cast<size_t>(kMaxPolygonPoints));
  EXPECT_EQ(editHost.warnings, std::vector<std::string>{std::string(kPolygonFullMessage)});
  EXPECT_TRUE(told.changes.empty());
}

// ---- hover ----

TEST_F(GraphicalEditorTest, HoverTextsTellWhatAClickWouldDo) {
  struct Case {
    const char* name;
    bool polygon;
    DrawingStyle style;
    double x, y;
    KeyModifiers shift;
    const char* text;
  };
  using enum DrawingStyle;
  const Case cases[] = {
      {"outside a box", false, TwoClick, 150, 150, kNoKeys,
       "Position the mouse over the side to adjust, or within the shape to move it"},
      {"on a side, click-and-drag", false, ClickDrag, 49, 25, kNoKeys,
       "Click and drag to adjust, release to finish"},
      {"inside, two-click", false, TwoClick, 30, 25, kNoKeys,
       "Click to start adjusting, then click again to finish"},
      {"outside a polygon", true, TwoClick, 150, 150, kNoKeys,
       "Right click to add a point, or right click on a point to remove it"},
      {"on a polygon point", true, ClickDrag, 99, 1, kNoKeys,
       "Click and drag to adjust, release to finish"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.polygon) {
      Edit({MakePolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})});
    } else {
      Edit({MakeRectangle(10, 10, 50, 40)});
    }
    settings.Style = c.style;
    Move(c.x, c.y, c.shift);
    EXPECT_EQ(window.statusText, c.text);
    EXPECT_EQ(window.readout, FormatPosition(c.x, c.y));
  }
  Move(-1, 5);  // the pointer left the area
  EXPECT_EQ(window.statusText, "");
  EXPECT_EQ(window.readout, "");
}

TEST_F(GraphicalEditorTest, HoverHighlightsSidesAndTheOutline) {
  Edit({MakeRectangle(10, 10, 50, 40)});
  const OverlayFigure penBox{FigureKind::Box, 9, 9, 49, 39, kPen, false};
  const OverlayFigure highlightBox{FigureKind::Box, 9, 9, 49, 39, kHighlight, false};
  const OverlayFigure rightSide{FigureKind::Line, 49, 9, 49, 39, kHighlight, false};
  Move(49, 25);
  EXPECT_EQ(Transient(), (std::vector<OverlayFigure>{penBox, rightSide}));
  Move(150, 150);
  EXPECT_EQ(Transient(), (std::vector<OverlayFigure>{rightSide, penBox}));
  Move(30, 25);
  EXPECT_EQ(Transient().back(), highlightBox);
  for (int i = 0; i < 100; ++i) {
    Move(49, 25);
    Move(150, 150);
  }
  EXPECT_EQ(Transient().size(), 2u);  // repeated figures replace each other
}

// ---- figures ----

TEST_F(GraphicalEditorTest, EditMarkersAndPolygonOutlines) {
  Edit({MakeBox(ObjectType::RoundedRectangle, 50, 40, 10, 10, CombineMethod::Or, 6, 4),
        MakePolygon({{0, 0}, {10, 0}, {10, 10}})});
  // The box in black one pixel up and left, then the corner handle.
  EXPECT_EQ(Transient(), (std::vector<OverlayFigure>{
                             {FigureKind::Box, 9, 9, 49, 39, 0, false},
                             {FigureKind::Marker, 15, 13, 15, 13, kPen, false},
                         }));
  const PreviewBox& preview = editor.Overlay().Preview;
  EXPECT_EQ(preview.Left, 10);
  EXPECT_EQ(preview.Top, 10);
  EXPECT_EQ(preview.Width, 40);
  EXPECT_EQ(preview.Height, 30);
  EXPECT_FALSE(preview.Visible);

  editHost.SelectObject(2);
  EXPECT_EQ(Transient(), (std::vector<OverlayFigure>{
                             {FigureKind::Line, 0, 0, 10, 0, kPen, false},
                             {FigureKind::Marker, 10, 0, 10, 0, kPen, false},
                             {FigureKind::Line, 10, 0, 10, 10, kPen, false},
                             {FigureKind::Marker, 10, 10, 10, 10, kPen, false},
                             {FigureKind::Line, 10, 10, 0, 0, kPen, false},
                             {FigureKind::Marker, 0, 0, 0, 0, kPen, false},
                         }));
  editor.DrawPolygonOutline(kHighlight);
  EXPECT_EQ(Transient().size(), 6u);
  EXPECT_EQ(Transient().front().PenColour, kHighlight);
  editor.ClearFigures();
  EXPECT_TRUE(Transient().empty());
}

// ---- the document ----

// The shape stops counting as saved at the press, and says so once.
TEST_F(GraphicalEditorTest, APressMarksASavedShapeChangedOnce) {
  Edit({MakeRectangle(10, 10, 50, 40)});
  document.Saved = true;
  Click(80, 80);
  EXPECT_FALSE(document.Saved);
  Click(80, 80);
  EXPECT_EQ(told.changes, std::vector<DocumentChange>{DocumentChange::Unsaved});
  EXPECT_EQ(window.redraws, 0);
}

TEST_F(GraphicalEditorTest, InputIsIgnoredWhileSaving) {
  Edit({MakeRectangle(10, 10, 50, 40)});
  document.Saved = true;
  document.SaveInProgress = true;
  Adjust(49, 25, 80, 25);
  Move(30, 30);
  editor.EscapePressed();
  EXPECT_TRUE(document.Saved);
  EXPECT_TRUE(window.captures.empty());
  EXPECT_EQ(Current(), *MakeRectangle(10, 10, 50, 40));
  EXPECT_EQ(window.readout, "(never set)");
}

}  // namespace
}  // namespace morvane
