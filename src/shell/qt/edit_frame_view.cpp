/*
 * Builds the numerical editor's frame from the EditFrame's control table and keeps it in step with
 * the frame. Each Make call creates widgets for some controls, and Place puts each one at its
 * designer box converted to pixels and records it in widgets_. User input flows from widget
 * signals into EditFrame methods. The frame's change handler then calls Refresh, which copies the
 * frame's state back into the widgets. Refresh dereferences every entry of widgets_, so every
 * EditControl must have received a widget from one of the Make calls before the first Refresh.
 */
#include "shell/qt/edit_frame_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "shell/qt/edit_frame_pictures.h"
#include "shell/qt/edit_frame_widgets.h"

namespace morvane {
namespace {

// The designer laid the frame out in twips at 15 to the pixel, for an
// 8-point font at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
// 8 points at 96 dots per inch is 8 * 96 / 72 = 10.67 pixels, rounded to 11.
constexpr int kFontPixels = 11;

// Integer division truncates: a box at Left 1200 twips starts at pixel 80, and a 10-twip-wide box
// would be 0 pixels wide, so it is raised to 1.
QRect PixelsOf(const TwipBox& box) {
  // A guide line is one pixel thick across its length.
  return QRect(box.Left / kTwipsPerPixel, box.Top / kTwipsPerPixel,
               std::max(box.Width / kTwipsPerPixel, 1), std::max(box.Height / kTwipsPerPixel, 1));
}

// The frame reaches to the bottom-right corner of its farthest control.
QSize FrameSize() {
  // A default QRect is null, and uniting with a null rect yields the other rect, so the union
  // starts at the first control's box.
  QRect all;
  for (int index = 0; index < kEditControlCount; ++index) {
    all |= PixelsOf(PlaceOf(static_cast<EditControl>(index)));
  }
  // QRect::right() is left + width - 1, hence the + 1: a control at x 100 that is 50 wide gives
  // right() 149, so the width is 150 + 8 = 158.
  constexpr int kBorder = 8;
  return {all.right() + 1 + kBorder, all.bottom() + 1 + kBorder};
}

}  // namespace

EditFrameView::EditFrameView(EditFrame& frame, QWidget* parent)
    : QGroupBox(ToQString(kEditFrameCaption), parent), frame_(frame) {
  setObjectName(QStringLiteral("EditFrame"));
  setMinimumSize(FrameSize());
  // The font is set before MakeLabels so that the labels' sizeHint is measured in the design font.
  QFont designFont = font();
  designFont.setPixelSize(kFontPixels);
  setFont(designFont);
  MakeLabels();
  MakePictureButtons();
  MakePreview();
  MakeTextBoxes();
  MakePointList();
  MakeFillOptions();
  // The handler captures this, so the destructor must clear it before the view goes away.
  frame_.SetChangedHandler([this] { Refresh(); });
  Refresh();
}

EditFrameView::~EditFrameView() { frame_.SetChangedHandler(nullptr); }

// Every control gets its name, its tooltip and its place.
void EditFrameView::Place(EditControl control, QWidget* widget) {
  widget->setObjectName(ToQString(EditControlName(control)));
  widget->setToolTip(ToQString(TooltipOf(control)));
  widget->setGeometry(PixelsOf(PlaceOf(control)));
  // Refresh finds the widget by this index to show or hide it.
  widgets_[IndexOf(control)] = widget;
}

void EditFrameView::MakeLabels() {
  for (EditControl control :
       {EditControl::Label1, EditControl::Label2, EditControl::PolyPointsLabel}) {
    auto* label = new QLabel(ToQString(CaptionOf(control)), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(control, label);
    // A heading wider than its place on this desktop grows to the left.
    const QRect place = label->geometry();
    const int width = std::max(place.width(), label->sizeHint().width());
    label->setGeometry(std::max(place.right() + 1 - width, 0), place.y(), width, place.height());
  }
}

void EditFrameView::MakePictureButtons() {
  for (int index = 0; index < kPictureButtonCount; ++index) {
    // The type buttons only show the object's type: they react to nothing.
    typeButtons_[index] = new PictureButton(kTypeButtonSize, this);
    Place(TypeButtonControl(index), typeButtons_[index]);

    PictureButton* combine = new PictureButton(kCombineButtonSize, this);
    combineButtons_[index] = combine;
    Place(CombineButtonControl(index), combine);
    // The frame receives button-local pixels, and (-1, -1) when the pointer leaves.
    combine->hovered = [this, index](int x, int y) { frame_.CombineButtonHover(index, x, y); };
    combine->pressed = [this, index] { frame_.PressCombineButton(index); };
  }
}

void EditFrameView::MakePreview() {
  previewShape_ = new PreviewShapeWidget(this);
  Place(EditControl::PreviewShape, previewShape_);
  for (EditControl line : {EditControl::PreviewLine1, EditControl::PreviewLine2,
                           EditControl::PreviewLine3, EditControl::PreviewLine4}) {
    Place(line, new GuideLineWidget(this));
  }
  // One picture stands for the six pieces of the rounded corner.
  auto* corner = new RoundedCornerWidget(this);
  Place(EditControl::RoundedRect1, corner);
  // Pieces 2 to 6 share the one widget, so Refresh sets its visibility once per piece, and
  // whichever piece comes last in index order decides.
  for (int piece = IndexOf(EditControl::RoundedRect2); piece <= IndexOf(EditControl::RoundedRect6);
       ++piece) {
    widgets_[piece] = corner;
  }
}

void EditFrameView::MakeTextBoxes() {
  for (int index = 0; index < kEditTextBoxCount; ++index) {
    auto* box = new QLineEdit(this);
    // This cast assumes the text boxes are the first kEditTextBoxCount controls of EditControl.
    const auto control = static_cast<EditControl>(index);
    Place(control, box);
    textBoxes_[index] = box;
    // Only the user's typing reaches the frame; the program's setText does not.
    connect(box, &QLineEdit::textEdited, this, [this, control](const QString& text) {
      frame_.TypeText(control, text.toStdString());
    });
  }
}

void EditFrameView::MakePointList() {
  pointList_ = new QListWidget(this);
  Place(EditControl::PolyPointsList, pointList_);
  connect(pointList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { frame_.ClickPointItem(pointList_->row(item)); });
  // Choosing with the keys is a click as well.
  connect(pointList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // setCurrentRow in RefreshPointList emits this signal, so refreshing_ keeps it from reaching
    // the frame; clearing the list gives row -1.
    if (!refreshing_ && row >= 0) frame_.ClickPointItem(row);
  });

  const std::pair<EditControl, void (EditFrame::*)()> buttons[] = {
      {EditControl::PolyChange, &EditFrame::ClickChange},
      {EditControl::PolyRemove, &EditFrame::ClickRemove},
      {EditControl::PolyAdd, &EditFrame::ClickAdd}};
  for (const auto& [control, click] : buttons) {
    auto* button = new QPushButton(ToQString(CaptionOf(control)), this);
    // When the frame sits in a dialog, this keeps the button from becoming the default that Return
    // presses.
    button->setAutoDefault(false);
    Place(control, button);
    // Before C++20 a lambda cannot capture a structured binding, so click is copied into its own
    // capture.
    connect(button, &QPushButton::clicked, this, [this, click = click] { (frame_.*click)(); });
  }
}

void EditFrameView::MakeFillOptions() {
  auto* fillFrame = new QGroupBox(ToQString(CaptionOf(EditControl::PolyFrame)), this);
  Place(EditControl::PolyFrame, fillFrame);
  alternate_ = new QRadioButton(ToQString(CaptionOf(EditControl::AlternateB)), fillFrame);
  winding_ = new QRadioButton(ToQString(CaptionOf(EditControl::WindingB)), fillFrame);
  // These buttons are children of the fill frame, so their geometry is counted from that frame's
  // corner.
  Place(EditControl::AlternateB, alternate_);
  Place(EditControl::WindingB, winding_);
  // The frame decides which is selected, including neither.
  for (QRadioButton* option : {alternate_, winding_}) option->setAutoExclusive(false);
  connect(alternate_, &QRadioButton::clicked, this, [this] { frame_.ClickAlternate(); });
  connect(winding_, &QRadioButton::clicked, this, [this] { frame_.ClickWinding(); });
}

// ---- showing the frame's state ----

void EditFrameView::Refresh() {
  // The flag stays set through every setter below and is cleared only at the end.
  refreshing_ = true;
  for (int index = 0; index < kEditControlCount; ++index) {
    const auto control = static_cast<EditControl>(index);
    widgets_[index]->setVisible(frame_.IsVisible(control));
  }
  for (int index = 0; index < kEditTextBoxCount; ++index) {
    const QString text = ToQString(frame_.Text(static_cast<EditControl>(index)));
    // setText also moves the cursor and drops undo, so it is skipped when the text already
    // matches.
    if (textBoxes_[index]->text() != text) textBoxes_[index]->setText(text);
  }
  RefreshPointList();
  alternate_->setChecked(frame_.Fill() == FillMode::Alternate);
  winding_->setChecked(frame_.Fill() == FillMode::Winding);
  previewShape_->SetForm(frame_.PreviewShapeForm());
  for (int index = 0; index < kPictureButtonCount; ++index) {
    typeButtons_[index]->SetImage(TypeButtonImage(index, frame_.TypeButton(index)));
    combineButtons_[index]->SetImage(CombineButtonImage(index, frame_.CombineButton(index)));
  }
  refreshing_ = false;
}

void EditFrameView::RefreshPointList() {
  const std::vector<std::string>& items = frame_.PointItems();
  // The items are rebuilt only when their count or any text differs, so an unchanged list keeps
  // its scroll position.
  bool same = pointList_->count() == static_cast<int>(items.size());
  for (int row = 0; same && row < pointList_->count(); ++row) {
    same = pointList_->item(row)->text() == ToQString(items[row]);
  }
  if (!same) {
    pointList_->clear();
    for (const std::string& item : items) pointList_->addItem(ToQString(item));
  }
  pointList_->setCurrentRow(frame_.SelectedItem());
}

}  // namespace morvane
