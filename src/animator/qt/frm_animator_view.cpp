/*
 * The Qt window for frmAnimator. It creates the controls and records each one's rectangle in
 * twips, then LayOut places them all at one common scale. Each user action on a control is passed
 * to the model. The model's changed hook calls Refresh, which copies every control's state back
 * from the model, blocking signals wherever setting a control would report a user change and call
 * the model again. Escape is swallowed, so the dialog does not close on it.
 */
#include "animator/qt/frm_animator_view.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>

#include "animator/ostrane_texts.h"
#include "animator/qt/about_form_view.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/raster_image.h"

namespace morvane {
namespace {

// The window's inside, in twips.
constexpr int kWindowWidthTwips = 3975;
constexpr int kWindowHeightTwips = 2940;

// The screen's twips per pixel are narrowed to int16_t and become the model's writer settings.
WriterSettings ScreenSettingsOf(ScreenTwips twips) {
  WriterSettings settings;
  settings.TwipsPerPixelX = static_cast<int16_t>(twips.x);
  settings.TwipsPerPixelY = static_cast<int16_t>(twips.y);
  return settings;
}

void ShowBox(QLineEdit& box, const AnimatorTextBox& state) {
  // Text is written only when it differs, so a box the user is typing in is not reset on every
  // refresh.
  if (box.text() != ToQString(state.Text)) {
    // The model already has this text: showing it is no change of the user's.
    const QSignalBlocker quiet(box);
    box.setText(ToQString(state.Text));
  }
  QPalette palette = box.palette();
  // BackColor holds 0x00BBGGRR and is passed through Colour to get the Qt colour of the box's
  // background.
  palette.setColor(QPalette::Base, QColor(ToQtColour(static_cast<Colour>(state.BackColor))));
  box.setPalette(palette);
  box.setEnabled(state.Enabled);
}

void ShowOption(QRadioButton& option, const AnimatorOption& state) {
  // Setting the model's state here must not reach any handler as a user action.
  const QSignalBlocker quiet(option);
  option.setEnabled(state.Enabled);
  option.setChecked(state.Value);
}

}  // namespace

// The scale comes from TwipsPerPixelOf with no widget, and is both used for layout and passed into
// the model's settings.
frmAnimatorView::frmAnimatorView(UserDialogs& dialogs, EventPump& events)
    : QDialog(nullptr),
      twips_(TwipsPerPixelOf(nullptr)),
      animator_(dialogs, events, ScreenSettingsOf(twips_)) {
  setWindowTitle(ToQString(kOstraneTitle));
  AddControls();
  LayOut();
  // The hooks are set before the first Refresh; from then on every model change repaints the
  // controls.
  animator_.Hooks.showAbout = [this] { ShowAbout(); };
  animator_.Hooks.setFocus = [this](AnimatorTextBoxId id) { FocusBox(id); };
  animator_.Hooks.changed = [this] { Refresh(); };
  Refresh();
  // Centring uses rect(), so it must follow LayOut's setFixedSize.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void frmAnimatorView::AddControls() {
  using namespace AnimatorCaptions;
  // place only records the name and twips rectangle; geometry is set later, all at once, by
  // LayOut.
  const auto place = [this](QWidget* control, const char* name, QRect twips) {
    control->setObjectName(QLatin1String(name));
    places_.push_back({control, twips});
  };
  auto* files = new QGroupBox(ToQString(kFilesFrame), this);
  place(files, "fraAnimFiles", QRect(0, 0, 3975, 1035));
  // Builds one name row: a right-aligned label, a box at left 1200 twips and width 2415, and a
  // browse button at 3600, all sharing the row's top.
  const auto nameRow = [&](std::string_view caption, const char* labelName, QRect labelTwips,
                           const char* boxName, int top, const char* browseName) {
    auto* label = new QLabel(ToQString(caption), files);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(label, labelName, labelTwips);
    auto* box = new QLineEdit(files);
    place(box, boxName, QRect(1200, top, 2415, 315));
    // The buddy lets the label's & mnemonic move focus into the box.
    label->setBuddy(box);
    auto* browse = new QPushButton(ToQString(kBrowse), files);
    // Not auto-default, so Enter presses Go, the window's default button, rather than this one.
    browse->setAutoDefault(false);
    place(browse, browseName, QRect(3600, top, 255, 315));
    return std::pair{box, browse};
  };
  std::tie(fromForm_, browseInitial_) = nameRow(kInitialLabel, "Label1", QRect(60, 300, 1035, 255),
                                                "txtFromForm", 240, "cmdBrowseIP");
  std::tie(toForm_, browseFinal_) =
      nameRow(kFinalLabel, "Label2", QRect(120, 660, 975, 255), "txtToForm", 600, "cmdBrowseFP");
  // Every keystroke reaches the model, which recolours the boxes and re-enables the options and
  // Go.
  connect(fromForm_, &QLineEdit::textChanged, this,
          [this](const QString& text) { animator_.ChangeInitialText(text.toStdString()); });
  connect(toForm_, &QLineEdit::textChanged, this,
          [this](const QString& text) { animator_.ChangeFinalText(text.toStdString()); });
  connect(browseInitial_, &QPushButton::clicked, this, [this] { animator_.BrowseInitial(); });
  connect(browseFinal_, &QPushButton::clicked, this, [this] { animator_.BrowseFinal(); });

  example_ = new QCheckBox(ToQString(kExample), this);
  place(example_, "chkExample", QRect(180, 1200, 2595, 255));
  connect(example_, &QCheckBox::toggled, this, [this](bool on) { animator_.SetCreateExample(on); });
  auto* about = new QPushButton(ToQString(kAbout), this);
  about->setAutoDefault(false);
  place(about, "cmdAbout", QRect(3180, 1260, 735, 255));
  connect(about, &QPushButton::clicked, this, [this] { animator_.About(); });

  initialOption_ = new QRadioButton(ToQString(kInitialOption), this);
  place(initialOption_, "optInitial", QRect(180, 1500, 2895, 195));
  finalOption_ = new QRadioButton(ToQString(kFinalOption), this);
  place(finalOption_, "optFinal", QRect(180, 1740, 2895, 195));
  // The model says which option is selected; a click only asks it.
  initialOption_->setAutoExclusive(false);
  finalOption_->setAutoExclusive(false);
  // A click has already toggled the button itself; Refresh then restores what the model decided,
  // unchecking a button the model did not select.
  connect(initialOption_, &QRadioButton::clicked, this, [this] {
    animator_.SelectInitialOption();
    Refresh();
  });
  connect(finalOption_, &QRadioButton::clicked, this, [this] {
    animator_.SelectFinalOption();
    Refresh();
  });

  go_ = new QPushButton(ToQString(kGo), this);
  go_->setDefault(true);
  place(go_, "cmdGo", QRect(2580, 2100, 1335, 375));
  // Go runs a whole animation inside this slot; the model uses its EventPump during the run and
  // ignores user actions while SaveInProgress is true.
  connect(go_, &QPushButton::clicked, this, [this] { animator_.Go(); });
  status_ = new QLabel(this);
  place(status_, "lblStatus", QRect(60, 2220, 2175, 195));
  auto* separator = new QFrame(this);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  // The separator starts 60 twips left of the window and ends past its right edge, so its line
  // crosses the full width.
  place(separator, "Frame2", QRect(-60, 2580, 4100, 30));
  progress_ = new QProgressBar(this);
  progress_->setTextVisible(false);
  place(progress_, "SavingProgress", QRect(60, 2700, 3855, 195));
}

void frmAnimatorView::LayOut() {
  // The places were made for a narrow 8-point font: where this desktop's font
  // needs more room, the whole window grows alike, so no caption is cut.
  double& scale = layoutScale_;
  // The scale is the largest ratio of a text control's preferred width to its given width. For
  // example, a 1035-twip label at 15 twips per pixel is 69 px; a size hint of 83 px gives a scale
  // of about 1.2, applied to every control and to the window. It never falls below layoutScale_'s
  // starting value.
  for (const Place& place : places_) {
    const bool showsText = qobject_cast<QLabel*>(place.control) ||
                           qobject_cast<QCheckBox*>(place.control) ||
                           qobject_cast<QRadioButton*>(place.control);
    if (!showsText) continue;
    const int width = PixelRectOf(place.twips, twips_).width();
    // A zero-width place would divide by zero, so it is skipped.
    if (width <= 0) continue;
    scale = std::max(scale, static_cast<double>(place.control->sizeHint().width()) / width);
  }
  for (const Place& place : places_)
    place.control->setGeometry(PixelRectOf(place.twips, twips_, scale));
  setFixedSize(
      PixelRectOf(QRect(0, 0, kWindowWidthTwips, kWindowHeightTwips), twips_, scale).size());
}

void frmAnimatorView::Refresh() {
  ShowBox(*fromForm_, animator_.txtFromForm());
  ShowBox(*toForm_, animator_.txtToForm());
  browseInitial_->setEnabled(animator_.cmdBrowseEnabled());
  browseFinal_->setEnabled(animator_.cmdBrowseEnabled());
  {
    // Without the blocker, toggled would call SetCreateExample with the value just read from the
    // model.
    const QSignalBlocker quiet(example_);
    example_->setChecked(animator_.chkExample());
  }
  ShowOption(*initialOption_, animator_.optInitial());
  ShowOption(*finalOption_, animator_.optFinal());
  go_->setEnabled(animator_.cmdGoEnabled());
  status_->setText(ToQString(animator_.lblStatus()));
  const AnimatorProgress& progress = animator_.SavingProgress();
  progress_->setVisible(progress.Visible);
  progress_->setMaximum(progress.Max);
  progress_->setValue(progress.Value);
}

void frmAnimatorView::ShowAbout() {
  // exec runs the about box modally; it is destroyed when it returns.
  frmAboutView about(this);
  about.exec();
}

void frmAnimatorView::FocusBox(AnimatorTextBoxId id) {
  (id == AnimatorTextBoxId::txtFromForm ? fromForm_ : toForm_)->setFocus();
}

void frmAnimatorView::keyPressEvent(QKeyEvent* event) {
  // Accepting and dropping Escape keeps QDialog from rejecting and closing the window; every other
  // key goes on to QDialog.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace morvane
