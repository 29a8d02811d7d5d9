// EditFrameView: the numerical editor's frame ("Drawing Objects"), its
// controls at the designer's places (each widget named as its control),
// showing and editing an EditFrame.
#pragma once

#include <QGroupBox>
#include <array>

#include "editing/edit_frame.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace morvane {

class PictureButton;
class PreviewShapeWidget;

class EditFrameView : public QGroupBox {
 public:
  // The view shows frame and hands it the user's edits; it takes the frame's
  // change notification for as long as it lives.
  explicit EditFrameView(EditFrame& frame, QWidget* parent = nullptr);
  ~EditFrameView() override;

 private:
  void MakeTextBoxes();
  void MakePointList();
  void MakeFillOptions();
  void MakeLabels();
  void MakePreview();
  void MakePictureButtons();
  void Place(EditControl control, QWidget* widget);
  // Shows the frame's state; the widgets' own signals stay quiet meanwhile.
  void Refresh();
  void RefreshPointList();

  EditFrame& frame_;
  std::array<QWidget*, kEditControlCount> widgets_{};
  std::array<QLineEdit*, kEditTextBoxCount> textBoxes_{};
  QListWidget* pointList_ = nullptr;
  QRadioButton* alternate_ = nullptr;
  QRadioButton* winding_ = nullptr;
  PreviewShapeWidget* previewShape_ = nullptr;
  std::array<PictureButton*, kPictureButtonCount> typeButtons_{};
  std::array<PictureButton*, kPictureButtonCount> combineButtons_{};
  bool refreshing_ = false;
};

}  // namespace morvane
