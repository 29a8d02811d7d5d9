// The numerical editor: loading an object into the frame, the editing
// controls, the point list, and applying typed values back.
#include "editing/edit_frame.h"

#include <gtest/gtest.h>

#include "support/drawing_objects.h"
#include "support/fake_edit_frame_host.h"
#include "support/fake_user_dialogs.h"

namespace morvane {
namespace {

using namespace morvane::testing;

// Runs an EditFrame against a fake host that serves as both of its first two collaborators.
// host.resetEnabled is how these tests read whether changes are pending.
class EditFrameTest : public ::testing::Test {
 protected:
  // As ShowCurrentObject does: load, then no pending changes.
  void Show(const DrawingObject& object) {
    frame.ShowObject(object);
    // ShowObject's own button presses mark changes pending, so Show clears the flag to start from
    // none.
    host.resetEnabled = false;
  }
  void Type(EditControl box, std::string text) { frame.TypeText(box, std::move(text)); }
  void TypePoint(std::string x, std::string y) {
    Type(EditControl::PolyX, std::move(x));
    Type(EditControl::PolyY, std::move(y));
  }
  // Alternate is the fill mode passed in for Apply to fall back on. It matters only for a frame
  // with no fill option chosen.
  void Apply(DrawingObject& object) { frame.ApplyNumericalEdits(object, FillMode::Alternate); }

  FakeEditFrameHost host;
  FakeUserDialogs dialogs;
  EditFrame frame{host, host, dialogs};
};

TEST_F(EditFrameTest, StartsWithTheRectangleAndOrButtonsPressed) {
  // A new frame starts on type button 0, Rectangle, and combine button 1, OR.
  EXPECT_EQ(frame.NumericalType(), ObjectType::Rectangle);
  EXPECT_EQ(frame.NumericalMethod(), CombineMethod::Or);
  EXPECT_EQ(frame.TypeButton(0), ButtonState::Pressed);
  EXPECT_EQ(frame.CombineButton(1), ButtonState::Pressed);
  EXPECT_EQ(frame.CombineButton(0), ButtonState::Off);
}

TEST_F(EditFrameTest, ShowsABoxOnItsButtonsAndInItsBoxes) {
  const DrawingObjectRef object =
      MakeBox(ObjectType::RoundedRectangle, 10, 20, 50, 40, CombineMethod::Xor, 6, -3);
  // Called without Show, so the pending flag that ShowObject sets stays visible for the check
  // below.
  frame.ShowObject(*object);

  // The rounded rectangle presses type button 2 and Xor presses combine button 2, and every other
  // button reads Off.
  EXPECT_EQ(frame.TypeButton(2), ButtonState::Pressed);
  EXPECT_EQ(frame.TypeButton(0), ButtonState::Off);
  EXPECT_EQ(TagText(frame.TypeButton(0)), "Off");
  EXPECT_EQ(frame.CombineButton(2), ButtonState::Pressed);
  EXPECT_EQ(frame.CombineButton(1), ButtonState::Off);
  EXPECT_EQ(frame.NumericalMethod(), CombineMethod::Xor);
  // The combine button's press marks the values pending; the caller clears that.
  EXPECT_TRUE(host.resetEnabled);
  const std::pair<EditControl, std::string_view> texts[] = {
      {EditControl::X1, "10"}, {EditControl::Y1, "20"}, {EditControl::X2, "50"},
      {EditControl::Y2, "40"}, {EditControl::RoundedRectX, "6"},
      {EditControl::RoundedRectY, "-3"}};
  // Each box shows plain integer text, including the negative corner value -3.
  for (const auto& [box, text] : texts) EXPECT_EQ(frame.Text(box), text) << EditControlName(box);

  // A rectangle leaves the hidden corner boxes as they were.
  Show(*MakeRectangle(1, 2, 3, 4));
  EXPECT_EQ(frame.Text(EditControl::RoundedRectX), "6");
  EXPECT_EQ(frame.Text(EditControl::X2), "3");
}

TEST_F(EditFrameTest, ShowsAPolygonsPointsAndFillMode) {
  frame.ClickPointItem(0);
  Show(*MakePolygon({{10, 20}, {-5, 0}}, CombineMethod::Not, FillMode::Winding));
  // Each point is listed as (x),(y). Showing a polygon leaves no item selected, even after an
  // earlier click on item 0.
  EXPECT_EQ(frame.PointItems(), (std::vector<std::string>{"(10),(20)", "(-5),(0)"}));
  EXPECT_EQ(frame.SelectedItem(), -1);
  EXPECT_EQ(frame.Fill(), FillMode::Winding);
  EXPECT_EQ(frame.TypeButton(1), ButtonState::Pressed);
  // An empty polygon empties the list but still sets the fill option.
  Show(*MakePolygon({}, CombineMethod::Not, FillMode::Alternate));
  EXPECT_TRUE(frame.PointItems().empty());
  EXPECT_EQ(frame.Fill(), FillMode::Alternate);
}

TEST_F(EditFrameTest, LaysOutTheControlsOfEachType) {
  struct Row {
    ObjectType type;
    bool polygon, box, corner;  // which groups of controls show
    PreviewForm form;
  };
  const Row rows[] = {
      {ObjectType::Rectangle, false, true, false, PreviewForm::Rectangle},
      {ObjectType::Polygon, true, false, false, PreviewForm::Rectangle},
      {ObjectType::RoundedRectangle, false, true, true, PreviewForm::Rectangle},
      {ObjectType::Ellipse, false, true, false, PreviewForm::Oval},
  };
  const EditControl polygonControls[] = {
      EditControl::PolyAdd,  EditControl::PolyPointsLabel, EditControl::PolyPointsList,
      EditControl::PolyRemove, EditControl::PolyX,         EditControl::PolyY,
      EditControl::PolyChange, EditControl::PolyFrame,     EditControl::AlternateB};
  const EditControl boxControls[] = {EditControl::X1,           EditControl::Y1,
                                     EditControl::X2,           EditControl::Y2,
                                     EditControl::PreviewShape, EditControl::PreviewLine1,
                                     EditControl::PreviewLine4};
  const EditControl cornerControls[] = {EditControl::RoundedRect1, EditControl::RoundedRect6,
                                        EditControl::RoundedRectX, EditControl::RoundedRectY};
  for (const Row& row : rows) {
    // Each type shows only its own groups: a polygon the point-list controls, a box the edge boxes
    // and the preview, and a rounded rectangle the corner boxes as well. The combine buttons and
    // Label1 show for every type.
    frame.LayoutEditFrame(row.type);
    const int16_t code = CodeOf(row.type);
    for (EditControl c : polygonControls) EXPECT_EQ(frame.IsVisible(c), row.polygon) << code;
    for (EditControl c : boxControls) EXPECT_EQ(frame.IsVisible(c), row.box) << code;
    for (EditControl c : cornerControls) EXPECT_EQ(frame.IsVisible(c), row.corner) << code;
    EXPECT_TRUE(frame.IsVisible(EditControl::OSButton3));
    EXPECT_TRUE(frame.IsVisible(EditControl::Label1));
    EXPECT_EQ(frame.PreviewShapeForm(), row.form) << code;
  }
  // A type outside the four changes nothing.
  frame.LayoutEditFrame(ObjectTypeFromCode(7));
  EXPECT_EQ(frame.PreviewShapeForm(), PreviewForm::Oval);
  EXPECT_TRUE(frame.IsVisible(EditControl::X1));
}

TEST_F(EditFrameTest, TypedCornersInAnyOrderApplyAsABox) {
  struct Case {
    std::string x1, y1, x2, y2;
    int16_t left, top, right, bottom;
  };
  // Edges are sorted, so swapped corners give the same box. Typed text is trimmed, takes decimals
  // and exponents, and rounds halves to even: 12.5 gives 12, 13.5 gives 14, -2.5 gives -2 and 1e2
  // gives 100. Left is then min(12, 100) and top is min(14, -2).
  const Case cases[] = {
      {"50", "5", "10", "30", 10, 5, 50, 30},
      {"10", "30", "50", "5", 10, 5, 50, 30},
      {" 12.5 ", "13.5", "1e2", "-2.5", 12, -2, 100, 14},
  };
  for (const Case& c : cases) {
    DrawingObjectRef object = MakeRectangle(0, 0, 1, 1, CombineMethod::And);
    // The rectangle is given a stray point list. The expected box from MakeBox carries none, so
    // applying a box leaves no points behind.
    object->PolyPoints = {{1, 1}};
    Show(*object);
    Type(EditControl::X1, c.x1);
    Type(EditControl::Y1, c.y1);
    Type(EditControl::X2, c.x2);
    Type(EditControl::Y2, c.y2);
    // Combine button 3 changes the method from And to Not while the typed edges are applied.
    frame.PressCombineButton(3);
    Apply(*object);
    const DrawingObject expected = *MakeBox(ObjectType::Rectangle, c.left, c.top, c.right,
                                            c.bottom, CombineMethod::Not);
    EXPECT_EQ(*object, expected) << c.x1 << ' ' << c.x2;
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditFrameTest, KeepsACornerLargerThanTheBox) {
  DrawingObjectRef object = MakeBox(ObjectType::RoundedRectangle, 0, 0, 40, 40,
                                    CombineMethod::Or, 10, 10);
  Show(*object);
  // The corner is not limited by the box: 90 on a box 40 wide is stored as typed, and the
  // untouched RoundedRectY keeps its 10.
  Type(EditControl::RoundedRectX, "90");
  Apply(*object);
  EXPECT_EQ(object->RoundedRectX, 90);
  EXPECT_EQ(object->RoundedRectY, 10);
  EXPECT_EQ(object->ObjectType, ObjectType::RoundedRectangle);
}

TEST_F(EditFrameTest, RefusesInvalidNumbersWithTheirMessage) {
  struct Case {
    ObjectType type;
    EditControl box;
    std::string text;
    std::string_view message;
  };
  // Text, a comma decimal, empty text and values outside int16 such as 32768 and -40000 are
  // refused. Edge boxes give the coordinate message and corner boxes give the curve message.
  const Case cases[] = {
      {ObjectType::Rectangle, EditControl::X1, "abc", EditFrameTexts::kInvalidCoordinate},
      {ObjectType::Ellipse, EditControl::Y2, "12,5", EditFrameTexts::kInvalidCoordinate},
      {ObjectType::Rectangle, EditControl::Y1, "32768", EditFrameTexts::kInvalidCoordinate},
      {ObjectType::RoundedRectangle, EditControl::X2, "", EditFrameTexts::kInvalidCoordinate},
      {ObjectType::RoundedRectangle, EditControl::RoundedRectY, "x",
       EditFrameTexts::kInvalidCurve},
      {ObjectType::RoundedRectangle, EditControl::RoundedRectX, "-40000",
       EditFrameTexts::kInvalidCurve},
  };
  for (const Case& c : cases) {
    DrawingObjectRef object = MakeBox(c.type, 1, 2, 30, 40, CombineMethod::Or, 3, 4);
    const DrawingObject before = *object;
    Show(*object);
    Type(EditControl::X1, "7");
    Type(c.box, c.text);
    // The X1 edit and the combine button are both pending, yet a single refusal leaves the whole
    // object as it was.
    frame.PressCombineButton(0);
    // Cleared right before Apply so that only Apply's messages are counted.
    dialogs.messages.clear();
    Apply(*object);
    EXPECT_EQ(*object, before) << c.text;
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.text;
    EXPECT_EQ(dialogs.messages[0].text, c.message);
    EXPECT_EQ(dialogs.messages[0].title, "Missing Information");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::Ok);
  }
}

TEST_F(EditFrameTest, AppliesNothingWithoutPendingChanges) {
  DrawingObjectRef object = MakeRectangle(1, 2, 3, 4);
  const DrawingObject before = *object;
  Show(*object);
  // Text that is no number goes unread when nothing is pending. The flag is cleared after typing,
  // so Apply changes nothing and shows no message.
  Type(EditControl::RoundedRectX, "not a number");
  Type(EditControl::X1, "nonsense");
  host.resetEnabled = false;
  Apply(*object);
  EXPECT_EQ(*object, before);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditFrameTest, OnlyTheBoxesOfTheObjectMakeTypingPending) {
  // Typing into any of the six edge and corner boxes marks changes pending, even on the frame's
  // starting Rectangle type. The point boxes only hold their text until Add or Change.
  for (EditControl box : {EditControl::X1, EditControl::Y1, EditControl::X2, EditControl::Y2,
                          EditControl::RoundedRectX, EditControl::RoundedRectY}) {
    host.resetEnabled = false;
    Type(box, "5");
    EXPECT_TRUE(host.resetEnabled) << EditControlName(box);
  }
  host.resetEnabled = false;
  TypePoint("1", "2");
  EXPECT_FALSE(host.resetEnabled);
  EXPECT_EQ(frame.Text(EditControl::PolyY), "2");
}

TEST_F(EditFrameTest, PressingThePressedCombineButtonKeepsItAndMakesChangesPending) {
  Show(*MakeRectangle(0, 0, 5, 5, CombineMethod::Or));
  // Pressing the OR button that is already pressed keeps it pressed and still marks changes
  // pending.
  frame.PressCombineButton(1);
  EXPECT_EQ(frame.CombineButton(1), ButtonState::Pressed);
  EXPECT_TRUE(host.resetEnabled);
  for (int other : {0, 2, 3}) EXPECT_EQ(frame.CombineButton(other), ButtonState::Off);
}

TEST_F(EditFrameTest, CombineButtonsLightUnderThePointerUnlessPressed) {
  struct Step {
    int button, x, y;
    ButtonState state;
    std::string_view status;
  };
  // OR (button 1) is pressed from the start.
  const Step steps[] = {
      {0, 10, 10, ButtonState::On, "AND combine (Intersection)"},
      // Still over it: already lit, nothing to do.
      {0, 32, 0, ButtonState::On, "(never set)"},
      {0, 33, 10, ButtonState::Off, ""},
      {2, 0, 32, ButtonState::On, "XOR combine (Inversion)"},
      {2, 5, -1, ButtonState::Off, ""},
      {1, 16, 16, ButtonState::Pressed, "(never set)"},
      {1, 40, 16, ButtonState::Pressed, ""},
      {3, 1, 1, ButtonState::On, "NOT combine (Subtraction)"},
  };
  // A button counts as under the pointer for 0 to 32 on each axis, so 33 and -1 are outside.
  // Entering a button already lit sets no text, and leaving one clears the status. The pressed
  // button never lights and sets no text on entry, though leaving it still clears the status.
  for (const Step& step : steps) {
    // Resetting the status before each step shows whether the hover wrote to it at all.
    host.statusText = "(never set)";
    frame.CombineButtonHover(step.button, step.x, step.y);
    EXPECT_EQ(frame.CombineButton(step.button), step.state) << step.button << ',' << step.x;
    EXPECT_EQ(host.statusText, step.status) << step.button << ',' << step.x;
  }
  // A hovered button pressed becomes the pressed one; the old one goes off.
  frame.PressCombineButton(3);
  EXPECT_EQ(frame.CombineButton(3), ButtonState::Pressed);
  EXPECT_EQ(frame.CombineButton(1), ButtonState::Off);
  // The OR button's tooltip comes from its control.
  EXPECT_EQ(TooltipOf(EditControl::OSButton1), "OR combine (Addition)");
}

TEST_F(EditFrameTest, AddsAPointAsTypedAndAppliesItRounded) {
  DrawingObjectRef polygon = MakePolygon({{1, 1}}, CombineMethod::And);
  Show(*polygon);
  // The list keeps the text as typed, trimmed, and rounding happens only on Apply: 12.5 goes to
  // the even 12.
  TypePoint("12.5", " 20 ");
  frame.ClickAdd();
  EXPECT_TRUE(host.resetEnabled);
  ASSERT_EQ(frame.PointItems().size(), 2u);
  EXPECT_EQ(frame.PointItems()[1], "(12.5),(20)");

  Apply(*polygon);
  EXPECT_EQ(polygon->PolyPoints, (std::vector<PolyPoint>{{1, 1}, {12, 20}}));
  // Applying points keeps the polygon's And method and its type.
  EXPECT_EQ(polygon->Method, CombineMethod::And);
  EXPECT_EQ(polygon->ObjectType, ObjectType::Polygon);

  host.resetEnabled = false;
  // Selecting item 1 after the apply shows 12 and 20 in the point boxes and marks nothing pending.
  frame.ClickPointItem(1);
  EXPECT_EQ(frame.SelectedItem(), 1);
  EXPECT_EQ(frame.Text(EditControl::PolyX), "12");
  EXPECT_EQ(frame.Text(EditControl::PolyY), "20");
  EXPECT_FALSE(host.resetEnabled);
}

TEST_F(EditFrameTest, RefusesAPointThatIsNoNumberAPolygonTakes) {
  Show(*MakePolygon({{1, 1}}));
  // Each bad pair is tried with Add and again with Change on the selected item, which gives two
  // warnings per pair and six in all. 32767.5 is refused because its half-to-even rounding, 32768,
  // lies outside int16.
  for (const auto& [x, y] : {std::pair{"1", "12,5"}, std::pair{"", "3"},
                             std::pair{"32767.5", "0"}}) {
    TypePoint(x, y);
    frame.ClickAdd();
    frame.ClickPointItem(0);
    TypePoint(x, y);
    frame.ClickChange();
  }
  EXPECT_EQ(frame.PointItems(), std::vector<std::string>{"(1),(1)"});
  EXPECT_FALSE(host.resetEnabled);
  ASSERT_EQ(dialogs.messages.size(), 6u);
  EXPECT_EQ(dialogs.messages[5].text, EditFrameTexts::kInvalidCoordinate);
  EXPECT_EQ(dialogs.messages[5].title, "Missing Information");
}

TEST_F(EditFrameTest, ChangesAndRemovesOnlyTheSelectedPoint) {
  DrawingObjectRef polygon = MakePolygon({{1, 1}, {2, 2}, {3, 3}});
  Show(*polygon);
  // With no item selected, Change and Remove do nothing and nothing becomes pending.
  TypePoint("9", "9");
  frame.ClickChange();
  frame.ClickRemove();
  EXPECT_FALSE(host.resetEnabled);

  frame.ClickPointItem(1);
  TypePoint("-7", "1e2");
  // Change replaces item 1 with the text as typed and then drops the selection.
  frame.ClickChange();
  EXPECT_EQ(frame.PointItems(),
            (std::vector<std::string>{"(1),(1)", "(-7),(1e2)", "(3),(3)"}));
  EXPECT_TRUE(host.resetEnabled);
  EXPECT_EQ(frame.SelectedItem(), -1);  // the old item went with its selection
  frame.ClickPointItem(0);
  // Removing item 0 leaves the changed point and 3,3. On Apply, 1e2 becomes 100.
  frame.ClickRemove();
  EXPECT_EQ(frame.SelectedItem(), -1);
  Apply(*polygon);
  EXPECT_EQ(polygon->PolyPoints, (std::vector<PolyPoint>{{-7, 100}, {3, 3}}));
}

TEST_F(EditFrameTest, RemovingEveryPointAppliesAnEmptyPolygon) {
  DrawingObjectRef polygon = MakePolygon({{1, 1}, {2, 2}});
  Show(*polygon);
  // Item 0 is removed twice, which empties the list. Applying then keeps the type Polygon with no
  // points.
  for (int n = 0; n < 2; ++n) {
    frame.ClickPointItem(0);
    frame.ClickRemove();
  }
  Apply(*polygon);
  EXPECT_TRUE(polygon->PolyPoints.empty());
  EXPECT_EQ(polygon->ObjectType, ObjectType::Polygon);
}

TEST_F(EditFrameTest, AppliesTheChosenFillModeOrElseTheCheckedTool) {
  DrawingObjectRef polygon = MakePolygon({{1, 1}}, CombineMethod::Or, FillMode::Alternate);
  Show(*polygon);
  frame.ClickWinding();
  EXPECT_TRUE(host.resetEnabled);
  Apply(*polygon);
  // A polygon stores its fill mode's code in Top.
  EXPECT_EQ(polygon->Top, CodeOf(FillMode::Winding));
  frame.ClickAlternate();
  Apply(*polygon);
  EXPECT_EQ(polygon->Top, CodeOf(FillMode::Alternate));

  // A frame that never showed a polygon has neither option selected.
  EditFrame fresh(host, host, dialogs);
  EXPECT_EQ(fresh.Fill(), std::nullopt);
  // With no fill option chosen, the mode passed in is the one applied.
  fresh.ApplyNumericalEdits(*polygon, FillMode::Winding);
  EXPECT_EQ(polygon->Top, CodeOf(FillMode::Winding));
}

TEST_F(EditFrameTest, NamesEveryControlForScripts) {
  // Every index below kEditControlCount names a control, and that name looks the same control up
  // again. An unknown name gives nullopt.
  for (int index = 0; index < kEditControlCount; ++index) {
    const auto control = static_cast<EditControl>(index);
    EXPECT_EQ(EditControlNamed(EditControlName(control)), control);
  }
  EXPECT_EQ(EditControlNamed("OSButton2"), EditControl::OSButton2);
  EXPECT_EQ(EditControlNamed("PolyAdd"), EditControl::PolyAdd);
  EXPECT_EQ(EditControlNamed("Nothing"), std::nullopt);
  EXPECT_EQ(frame.Text(EditControl::PolyAdd), "Add");
  EXPECT_EQ(TooltipOf(EditControl::PolyAdd), "Add current point to polygon");
}

}  // namespace
}  // namespace morvane
