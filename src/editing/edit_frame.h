// EditFrame: the numerical editor, the current object's numbers held in
// the frame's controls as pending changes until they are applied.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/drawing_object.h"
#include "editing/edit_frame_controls.h"
#include "editing/edit_frame_host.h"
#include "editing/overlay.h"
#include "ports/user_dialogs.h"
#include "ports/window_feedback.h"

namespace morvane {

namespace EditFrameTexts {
inline constexpr std::string_view kMessageTitle = "Missing Information";
inline constexpr std::string_view kInvalidCoordinate =
    "One of the co-ordinates is not a valid number.";
inline constexpr std::string_view kInvalidCurve =
    "One of the Rounded Rectangle curve dimensions is not a valid number.";
}  // namespace EditFrameTexts

// A point list item: "(x),(y)" with both numbers as they were typed.
std::string PointItem(std::string_view x, std::string_view y);

class EditFrame {
 public:
  // status shows what a hovered combine button does.
  EditFrame(EditFrameHost& host, StatusSink& status, UserDialogs& dialogs);

  // Called after any control's state changed, so views show it again.
  void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

  // Loads the object: its type and method on the picture buttons, the
  // controls of its type, and its points or box. Enables "ResetB" (through
  // the combine button): the caller disables it afterwards.
  void ShowObject(const DrawingObject& object);
  // Writes the pending values into object, when there are any; the fill
  // mode checkedPolygonFill serves a polygon whose option buttons are both
  // clear. Invalid numbers are reported and leave the object as it was.
  // True when the object took values.
  bool ApplyNumericalEdits(DrawingObject& object, FillMode checkedPolygonFill);

  void LayoutEditFrame(ObjectType type);
  void PressTypeButton(ObjectType type);
  void PressCombineButton(int index);
  // The pointer at (x, y) in the combine button's pixels; a position outside
  // its square means it left.
  void CombineButtonHover(int index, int x, int y);

  // The user's own edits.
  void TypeText(EditControl box, std::string text);
  void ClickAlternate();
  void ClickWinding();
  void ClickPointItem(int index);
  void ClickAdd();
  void ClickRemove();
  void ClickChange();

  // A text box's text, or the caption of any other control.
  std::string_view Text(EditControl control) const;
  bool IsVisible(EditControl control) const { return visible_[IndexOf(control)]; }
  const std::vector<std::string>& PointItems() const { return pointItems_; }
  int SelectedItem() const { return selectedItem_; }  // -1: none
  std::optional<FillMode> Fill() const { return fill_; }
  ButtonState TypeButton(int index) const { return typeButtons_.at(index); }
  ButtonState CombineButton(int index) const { return combineButtons_.at(index); }
  ObjectType NumericalType() const { return ObjectTypeFromCode(numericalType_); }
  CombineMethod NumericalMethod() const { return CombineMethodFromCode(numericalMethod_); }
  PreviewForm PreviewShapeForm() const { return previewForm_; }

 private:
  void SetText(EditControl box, std::string text) { texts_[IndexOf(box)] = std::move(text); }
  void MakePending();
  void Changed();
  void ShowWarning(std::string_view text,
                   std::string_view title = EditFrameTexts::kMessageTitle);
  // The typed point as an item, or none (after saying why) when PolyX or
  // PolyY holds no number a point can take.
  std::optional<std::string> TypedPointItem();
  void ApplyPolygon(DrawingObject& object, FillMode checkedPolygonFill) const;
  bool ApplyBox(DrawingObject& object);

  EditFrameHost& host_;
  StatusSink& status_;
  UserDialogs& dialogs_;
  std::function<void()> changed_;

  std::array<std::string, kEditTextBoxCount> texts_;
  std::array<bool, kEditControlCount> visible_{};
  std::vector<std::string> pointItems_;
  int selectedItem_ = -1;
  std::optional<FillMode> fill_;
  std::array<ButtonState, kPictureButtonCount> typeButtons_{};
  std::array<ButtonState, kPictureButtonCount> combineButtons_{};
  int16_t numericalType_ = 0;
  int16_t numericalMethod_ = 1;
  PreviewForm previewForm_ = PreviewForm::Rectangle;
};

}  // namespace morvane
