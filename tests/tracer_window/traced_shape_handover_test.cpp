// The tracer's hand-over as the editor receives it: polygons and rectangles
// appended with the tracer's method, and the shape's limits.
#include "tracer_window/traced_shape_handover.h"

#include <gtest/gtest.h>

#include "display/shape_composition.h"
#include "support/drawing_objects.h"
#include "support/headless_editor.h"

namespace morvane {
namespace {

// Each case gets a fresh headless editor with no file loaded and a 100 by 100 area; the references
// let the checks read the window, the recorded view changes and the dialog messages directly.
class HandoverTest : public ::testing::Test {
 protected:
  testing::HeadlessEditor editor{testing::EditorOptions().Unloaded().Area(100, 100)};
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
};

TEST_F(HandoverTest, ATracedOutlineBecomesAPolygonWithTheTracersMethod) {
  win.Document().DrawingObjects.push_back(testing::MakeRectangle(0, 0, 40, 40));
  std::vector<PolyPoint> traced = {{20, 20}, {60, 20}, {60, 60}, {20, 60}};
  // Switches the fill mode to winding, so the new polygon should carry the winding code in its Top
  // field.
  win.RunCommand("PolyWinding");
  // Records the redraw count now, so the later check proves the hand-over itself asked for a
  // redraw.
  const int redraws = view.areaChanges;
  ASSERT_TRUE(win.ReadTracedEdges(traced, CombineMethod::Xor));
  // A successful hand-over moves the points out and leaves the caller's vector empty; a refused
  // one leaves it untouched.
  EXPECT_TRUE(traced.empty());
  ASSERT_EQ(win.Document().DrawingObjects.size(), 2u);
  const DrawingObject& polygon = *win.Document().DrawingObjects[1];
  EXPECT_EQ(polygon.ObjectType, ObjectType::Polygon);
  EXPECT_EQ(polygon.Top, CodeOf(FillMode::Winding));
  EXPECT_EQ(polygon.Method, CombineMethod::Xor);
  EXPECT_EQ(polygon.PolyPoints, (std::vector<PolyPoint>{{20, 20}, {60, 20}, {60, 60}, {20, 60}}));
  EXPECT_EQ(polygon.Left, 0);
  EXPECT_FALSE(win.Document().Saved);
  EXPECT_TRUE(win.Bar().Enabled("Undo"));
  EXPECT_GT(view.areaChanges, redraws);
  // XOR cuts the overlap out of the shape drawn before it.
  const Region shape = ComposeShapeRegion(win.Document().DrawingObjects);
  // (10,10) lies only in the earlier rectangle, so it stays filled.
  EXPECT_TRUE(shape.Contains(10, 10));
  // (30,30) lies in both the rectangle and the polygon, so XOR clears it.
  EXPECT_FALSE(shape.Contains(30, 30));
  // (50,50) lies only in the polygon, so it is filled.
  EXPECT_TRUE(shape.Contains(50, 50));
}

TEST_F(HandoverTest, AnOutlineWithoutPointsIsStillAPolygon) {
  std::vector<PolyPoint> traced;
  ASSERT_TRUE(win.ReadTracedEdges(traced, CombineMethod::Or));
  ASSERT_EQ(win.Document().DrawingObjects.size(), 1u);
  EXPECT_TRUE(win.Document().DrawingObjects[0]->PolyPoints.empty());
  // With no fill-mode command run, the polygon gets the alternate code.
  EXPECT_EQ(win.Document().DrawingObjects[0]->Top, CodeOf(FillMode::Alternate));
}

TEST_F(HandoverTest, RectanglesNeitherRedrawNorTouchUndo) {
  // A pending redo entry shows that adding a rectangle leaves the redo list alone.
  win.Document().RedoObjects.push_back(testing::MakeRectangle(1, 1, 2, 2));
  const int redraws = view.areaChanges;
  ASSERT_TRUE(win.AddRectFillRectangle(3, 4, 9, 8, CombineMethod::Not));
  const DrawingObject& rectangle = *win.Document().DrawingObjects.at(0);
  EXPECT_EQ(rectangle.ObjectType, ObjectType::Rectangle);
  EXPECT_EQ(rectangle.Method, CombineMethod::Not);
  EXPECT_EQ(rectangle.Left, 3);
  EXPECT_EQ(rectangle.Top, 4);
  EXPECT_EQ(rectangle.Right, 9);
  EXPECT_EQ(rectangle.Bottom, 8);
  EXPECT_EQ(view.areaChanges, redraws);
  EXPECT_FALSE(win.Bar().Enabled("Undo"));
  EXPECT_EQ(win.Document().RedoObjects.size(), 1u);
}

TEST_F(HandoverTest, AFullShapeOrAnOversizedOutlineIsRefused) {
  // One point over the polygon limit.
  std::vector<PolyPoint> huge(static_cast<size_t>(kMaxPolygonPoints) + 1);
  EXPECT_FALSE(win.ReadTracedEdges(huge, CombineMethod::Or));
  EXPECT_EQ(huge.size(), static_cast<size_t>(kMaxPolygonPoints) + 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "The traced outline has 32768 points, but a polygon can hold at most 32767. It was "
            "not added.");

  // Filling the shape to its object limit means any further add must be refused.
  win.Document().DrawingObjects.assign(static_cast<size_t>(kMaxObjects),
                                     testing::MakeRectangle(0, 0, 1, 1));
  EXPECT_FALSE(win.AddRectFillRectangle(0, 0, 1, 1, CombineMethod::Or));
  EXPECT_EQ(dialogs.messages.back().text, std::string(kShapeFullMessage));
  EXPECT_EQ(win.Document().DrawingObjects.size(), static_cast<size_t>(kMaxObjects));
}

}  // namespace
}  // namespace morvane
