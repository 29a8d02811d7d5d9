#include "editing/edit_frame.h"

#include <algorithm>

#include "document/document_commands.h"
#include "support/number_text.h"

namespace morvane {
namespace {

constexpr std::string_view kItemSeparator = "),(";

// The point an item stands for: x between "(" and "),(", y between that and
// the closing ")". Items only ever hold numbers that a 16-bit point takes.
PolyPoint PointOfItem(std::string_view item) {
  const size_t separator = item.find(kItemSeparator);
  const std::string_view x = item.substr(1, separator - 1);
  const size_t yStart = separator + kItemSeparator.size();
  const std::string_view y = item.substr(yStart, item.size() - yStart - 1);
  return {ParseTypedInt16(x).value_or(0), ParseTypedInt16(y).value_or(0)};
}

bool IsButtonIndex(int index) { return index >= 0 && index < kPictureButtonCount; }

}  // namespace

std::string PointItem(std::string_view x, std::string_view y) {
  std::string item = "(";
  item.append(x).append(kItemSeparator).append(y).append(")");
  return item;
}

EditFrame::EditFrame(EditFrameHost& host, StatusSink& status, UserDialogs& dialogs)
    : host_(host), status_(status), dialogs_(dialogs) {
  typeButtons_[numericalType_] = ButtonState::Pressed;
  combineButtons_[numericalMethod_] = ButtonState::Pressed;
  LayoutEditFrame(NumericalType());
}

// ---- showing an object ----

void EditFrame::ShowObject(const DrawingObject& object) {
  PressTypeButton(object.ObjectType);
  PressCombineButton(CodeOf(object.Method));
  LayoutEditFrame(object.ObjectType);
  if (object.IsPolygon()) {
    pointItems_.clear();
    for (const PolyPoint& point : object.PolyPoints) {
      pointItems_.push_back(PointItem(FormatInteger(point.X), FormatInteger(point.Y)));
    }
    selectedItem_ = -1;
    fill_ = object.Top == CodeOf(FillMode::Alternate) ? FillMode::Alternate : FillMode::Winding;
  } else {
    SetText(EditControl::X1, FormatInteger(object.Left));
    SetText(EditControl::Y1, FormatInteger(object.Top));
    SetText(EditControl::X2, FormatInteger(object.Right));
    SetText(EditControl::Y2, FormatInteger(object.Bottom));
    // The other types leave the corner boxes as they were: they are hidden.
    if (object.ObjectType == ObjectType::RoundedRectangle) {
      SetText(EditControl::RoundedRectX, FormatInteger(object.RoundedRectX));
      SetText(EditControl::RoundedRectY, FormatInteger(object.RoundedRectY));
    }
  }
  Changed();
}

void EditFrame::LayoutEditFrame(ObjectType type) {
  if (!IsKnownType(type)) return;
  for (int index = 0; index < kEditControlCount; ++index) {
    visible_[index] = ShownForType(static_cast<EditControl>(index), type);
  }
  previewForm_ = type == ObjectType::Ellipse ? PreviewForm::Oval : PreviewForm::Rectangle;
  Changed();
}

void EditFrame::PressTypeButton(ObjectType type) {
  const int index = CodeOf(type);
  if (!IsButtonIndex(index)) return;
  if (numericalType_ != index) typeButtons_[numericalType_] = ButtonState::Off;
  typeButtons_[index] = ButtonState::Pressed;
  numericalType_ = static_cast<int16_t>(index);
  Changed();
}

// ---- the combine buttons ----

void EditFrame::PressCombineButton(int index) {
  if (!IsButtonIndex(index)) return;
  if (numericalMethod_ != index) combineButtons_[numericalMethod_] = ButtonState::Off;
  combineButtons_[index] = ButtonState::Pressed;
  numericalMethod_ = static_cast<int16_t>(index);
  // Even the button already pressed counts as an edit.
  MakePending();
}

void EditFrame::CombineButtonHover(int index, int x, int y) {
  if (!IsButtonIndex(index)) return;
  ButtonState& state = combineButtons_[index];
  const bool left = x < 0 || x > kCombineButtonSize || y < 0 || y > kCombineButtonSize;
  if (left) {
    status_.SetStatusText("");
    if (state == ButtonState::On) state = ButtonState::Off;
  } else if (state == ButtonState::Off) {
    // A pressed button shows no hover.
    status_.SetStatusText(TooltipOf(CombineButtonControl(index)));
    state = ButtonState::On;
  }
  Changed();
}

// ---- the user's edits ----

void EditFrame::TypeText(EditControl box, std::string text) {
  if (!IsTextBox(box)) return;
  SetText(box, std::move(text));
  // The point boxes only prepare a point; Add and Change make it an edit.
  if (box == EditControl::PolyX || box == EditControl::PolyY) {
    Changed();
    return;
  }
  MakePending();
}

void EditFrame::ClickAlternate() {
  fill_ = FillMode::Alternate;
  MakePending();
}

void EditFrame::ClickWinding() {
  fill_ = FillMode::Winding;
  MakePending();
}

void EditFrame::ClickPointItem(int index) {
  if (index < 0 || index >= static_cast<int>(pointItems_.size())) return;
  selectedItem_ = index;
  const PolyPoint point = PointOfItem(pointItems_[index]);
  SetText(EditControl::PolyX, FormatInteger(point.X));
  SetText(EditControl::PolyY, FormatInteger(point.Y));
  Changed();
}

void EditFrame::ClickAdd() {
  if (pointItems_.size() >= static_cast<size_t>(kMaxPolygonPoints)) {
    ShowWarning(kPolygonFullMessage, kProgramTitle);
    return;
  }
  std::optional<std::string> item = TypedPointItem();
  if (!item) return;
  pointItems_.push_back(std::move(*item));
  MakePending();
}

void EditFrame::ClickRemove() {
  if (selectedItem_ < 0) return;
  pointItems_.erase(pointItems_.begin() + selectedItem_);
  selectedItem_ = -1;
  MakePending();
}

void EditFrame::ClickChange() {
  if (selectedItem_ < 0) return;
  std::optional<std::string> item = TypedPointItem();
  if (!item) return;
  // The old item goes and the new one takes its place; as after Remove,
  // nothing is selected then.
  pointItems_[selectedItem_] = std::move(*item);
  selectedItem_ = -1;
  MakePending();
}

std::optional<std::string> EditFrame::TypedPointItem() {
  const std::string_view x = TrimSpaces(Text(EditControl::PolyX));
  const std::string_view y = TrimSpaces(Text(EditControl::PolyY));
  // A number a point cannot hold is refused like any other invalid one.
  if (!ParseTypedInt16(x) || !ParseTypedInt16(y)) {
    ShowWarning(EditFrameTexts::kInvalidCoordinate);
    return std::nullopt;
  }
  return PointItem(x, y);
}

// ---- applying ----

bool EditFrame::ApplyNumericalEdits(DrawingObject& object, FillMode checkedPolygonFill) {
  if (!host_.ResetEnabled()) return false;
  if (object.IsPolygon()) {
    ApplyPolygon(object, checkedPolygonFill);
  } else if (!ApplyBox(object)) {
    return false;
  }
  // The type buttons only show the type: it never changes here.
  object.Method = NumericalMethod();
  return true;
}

void EditFrame::ApplyPolygon(DrawingObject& object, FillMode checkedPolygonFill) const {
  object.Top = CodeOf(fill_.value_or(checkedPolygonFill));
  object.PolyPoints.clear();
  for (const std::string& item : pointItems_) object.PolyPoints.push_back(PointOfItem(item));
}

bool EditFrame::ApplyBox(DrawingObject& object) {
  const std::optional<int16_t> x1 = ParseTypedInt16(Text(EditControl::X1));
  const std::optional<int16_t> y1 = ParseTypedInt16(Text(EditControl::Y1));
  const std::optional<int16_t> x2 = ParseTypedInt16(Text(EditControl::X2));
  const std::optional<int16_t> y2 = ParseTypedInt16(Text(EditControl::Y2));
  if (!x1 || !y1 || !x2 || !y2) {
    ShowWarning(EditFrameTexts::kInvalidCoordinate);
    return false;
  }
  if (object.ObjectType == ObjectType::RoundedRectangle) {
    const std::optional<int16_t> radiusX = ParseTypedInt16(Text(EditControl::RoundedRectX));
    const std::optional<int16_t> radiusY = ParseTypedInt16(Text(EditControl::RoundedRectY));
    if (!radiusX || !radiusY) {
      ShowWarning(EditFrameTexts::kInvalidCurve);
      return false;
    }
    // No limit against the box here: the graphical editor applies one when it changes the box.
    object.RoundedRectX = *radiusX;
    object.RoundedRectY = *radiusY;
  }
  // Corners typed in any order still make a box with its corners in order.
  object.Left = std::min(*x1, *x2);
  object.Top = std::min(*y1, *y2);
  object.Right = std::max(*x1, *x2);
  object.Bottom = std::max(*y1, *y2);
  object.PolyPoints.clear();
  return true;
}

// ---- read-outs and notices ----

std::string_view EditFrame::Text(EditControl control) const {
  if (IsTextBox(control)) return texts_[IndexOf(control)];
  return CaptionOf(control);
}

void EditFrame::MakePending() {
  host_.SetResetEnabled(true);
  Changed();
}

void EditFrame::Changed() {
  if (changed_) changed_();
}

void EditFrame::ShowWarning(std::string_view text, std::string_view title) {
  dialogs_.ShowMessage({std::string(text), std::string(title),
                        MessageIcon::Warning, MessageButtons::Ok, 1});
}

}  // namespace morvane
