/*
 * Builds the edge tracer's Qt window around a TraceEdgeForm and keeps its widgets in step with the
 * form. The constructor places the picture box's scroll area and the options frame in the same
 * grid cell, then subscribes to the form's command bar and picture box. A bar change either
 * rebuilds the toolbars or refreshes every action from its tool. A picture box change shows or
 * hides the scroll area and redraws the colour swatch. User input goes back as form calls: radio
 * buttons set the method, actions run commands, hovered buttons report their keys, and
 * TracerWindowOpener keeps at most one window open.
 */
#include "tracer_window/qt/trace_edge_form_view.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "display/drawing_area.h"
#include "shell/main_win.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/raster_image.h"
#include "platform/qt/screen_twips.h"
#include "platform/qt/tool_action_qt.h"
#include "tracer_window/qt/tracer_picture_box_widget.h"

namespace morvane {
namespace {

// Shown word-wrapped beside the option it explains, in BuildOptions.
constexpr const char* kAutoTryNote =
    "This will usually select the best of all posible choices, but it is not always right.  If "
    "you have problems with a trace try unchecking this and using the manual try again button.";
constexpr const char* kAlgorithmsNote =
    "The new edge tracing algorithm is in many respects an improvement over its predecessor.  See "
    "readme.txt for more details about it.  The original edge tracing algorithm is available as "
    "an option if you have any trouble with the new one.";
constexpr const char* kExactNote =
    "Exact Edge Tracing follows the pixels' own edges: every blob becomes one polygon and every "
    "hole another, cut out with XOR, so the traced shape covers exactly the picture's solid "
    "pixels, also where blobs touch at a corner.";
constexpr const char* kRectFillNote =
    "The Rectangle Fill method uses various sizes of rectangle instead of a polygon to fill the "
    "non-transparent area.";
// The ColourIndicator picture box: 255 twips, 17 pixels at 15 twips a pixel.
constexpr int kSwatchPixels = 17;

// Word wrap lets a note fold within the frame's 520-pixel maximum width instead of widening it.
QLabel* Note(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// The form is made in the initialiser list with this view as its window, so it exists before any
// widget that is handed *form_.
TraceEdgeFormView::TraceEdgeFormView(MainWin& win, QWidget* owner)
    : QMainWindow(owner, Qt::Window), win_(win), form_(std::make_unique<TraceEdgeForm>(win, *this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ToQString(kTracerCaption));
  auto* centre = new QWidget(this);
  centre->setAutoFillBackground(true);
  QPalette workspace = centre->palette();
  workspace.setColor(QPalette::Window, QColor::fromRgb(ToQtColour(kApplicationWorkspaceColour)));
  centre->setPalette(workspace);
  auto* layout = new QGridLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(centre);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Window);
  pictureBox_ = new TracerPictureBoxWidget(*form_, scroll_);
  scroll_->setWidget(pictureBox_);
  // Both stay hidden until the form asks; PictureBoxChanged and OptionsChanged set their
  // visibility.
  scroll_->setVisible(false);
  options_ = static_cast<QFrame*>(BuildOptions());
  options_->setParent(centre);
  options_->setVisible(false);
  // The scroll area and the options frame share cell 0, 0; the frame, aligned top-left, lies over
  // the picture when shown.
  layout->addWidget(scroll_, 0, 0);
  layout->addWidget(options_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  setCentralWidget(centre);
  statusBar()->showMessage(ToQString(form_->StatusText()));
  BuildBands();
  // The observers are set only after every widget they update exists, so a callback never meets a
  // null member.
  form_->Bar().SetObserver([this](const CommandBarChange& change) { OnBarChanged(change); });
  form_->PictureBox().SetObserver([this] { PictureBoxChanged(); });
}

TraceEdgeFormView::~TraceEdgeFormView() {
  // The widgets call into the form: they go before it.
  form_->Bar().SetObserver(nullptr);
  form_->PictureBox().SetObserver(nullptr);
  // Deleted here because QMainWindow would delete its children only after form_, a member of this
  // class, is already destroyed.
  delete takeCentralWidget();
}

void TraceEdgeFormView::Open() {
  // Load can call ApplyPlacement, which sets the window state before the window is first shown.
  form_->Load();
  // The load sequence placed the window; a maximised one shows so.
  if (windowState() & Qt::WindowMaximized) {
    showMaximized();
  } else {
    show();
  }
}

QWidget* TraceEdgeFormView::BuildOptions() {
  auto* frame = new QFrame(this);
  frame->setAutoFillBackground(true);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setMaximumWidth(520);
  auto* layout = new QGridLayout(frame);
  rectFill_ = new QRadioButton(tr("Rectangle Fill"), frame);
  newMethod_ = new QRadioButton(tr("New Edge Tracing Algorithm"), frame);
  original_ = new QRadioButton(tr("Original Edge Tracing Algorithm"), frame);
  exact_ = new QRadioButton(tr("Exact Edge Tracing"), frame);
  autoTry_ = new QCheckBox(tr("Auto Try Again"), frame);
  layout->addWidget(autoTry_, 0, 0, Qt::AlignTop);
  layout->addWidget(Note(kAutoTryNote, frame), 0, 1);
  layout->addWidget(newMethod_, 1, 0, Qt::AlignTop);
  layout->addWidget(original_, 2, 0, Qt::AlignTop);
  layout->addWidget(Note(kAlgorithmsNote, frame), 1, 1, 2, 1);
  layout->addWidget(exact_, 3, 0, Qt::AlignTop);
  layout->addWidget(Note(kExactNote, frame), 3, 1);
  layout->addWidget(rectFill_, 4, 0, Qt::AlignTop);
  layout->addWidget(Note(kRectFillNote, frame), 4, 1);
  layout->setColumnStretch(1, 1);
  // Only the button that turns on reports, so one switch of method reaches the form once and not
  // again through the button turned off.
  const std::pair<QRadioButton*, TraceMethod> methods[] = {
      {rectFill_, TraceMethod::RectFill}, {newMethod_, TraceMethod::New},
      {original_, TraceMethod::Original}, {exact_, TraceMethod::Exact}};
  for (const auto& [button, method] : methods) {
    // OptionsChanged's setChecked also fires this, handing the form the method it already holds.
    connect(button, &QRadioButton::toggled, this, [this, method](bool on) {
      if (on) form_->SetMethod(method);
    });
  }
  // Also fired by OptionsChanged, with the value the form already has.
  connect(autoTry_, &QCheckBox::toggled, this, [this](bool on) { form_->SetAutoTry(on); });
  return frame;
}

// Actions live in actions_ by key and are reused across rebuilds, so only the toolbars and the
// hover map are made anew each time.
void TraceEdgeFormView::BuildBands() {
  for (QToolBar* toolbar : toolbars_) {
    removeToolBar(toolbar);
    // Deferred deletion keeps a toolbar valid until control returns to the event loop, in case
    // this runs from within one of its actions' handlers.
    toolbar->deleteLater();
  }
  toolbars_.clear();
  hoverKeys_.clear();
  const CommandBar& bar = form_->Bar();
  for (const Band& band : bar.Bands()) {
    auto* toolbar = new QToolBar(ToQString(band.Caption), this);
    toolbar->setObjectName(ToQString(band.Name));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbars_.push_back(toolbar);
    addToolBar(toolbar);
    for (const std::string& key : band.ToolKeys) {
      const Tool* tool = bar.FindTool(key);
      // A key the bar has no tool for is left off the toolbar.
      if (tool == nullptr) continue;
      auto found = actions_.find(key);
      if (found == actions_.end()) {
        auto* action = new QAction(this);
        // The key is captured by value, as the band's list may not outlive the action.
        connect(action, &QAction::triggered, this, [this, key] {
          form_->RunCommand(key);
          // Qt flips a checkable action by itself; the command bar has the say.
          if (const Tool* current = form_->Bar().FindTool(key)) RefreshTool(*current);
        });
        found = actions_.emplace(key, action).first;
      }
      toolbar->addAction(found->second);
      RefreshTool(*tool);
      // The button exists only once the action is on this toolbar; its Enter and Leave reach
      // eventFilter through hoverKeys_.
      if (QWidget* button = toolbar->widgetForAction(found->second)) {
        hoverKeys_[button] = key;
        button->installEventFilter(this);
      }
    }
    toolbar->setVisible(band.Visible);
    // Copied so the lambda holds no reference into bar.Bands(); the toggle view action reports the
    // user showing or hiding the toolbar back to the bar.
    const std::string name = band.Name;
    connect(toolbar->toggleViewAction(), &QAction::triggered, this,
            [this, name](bool shown) { form_->Bar().SetBandVisible(name, shown); });
  }
  // ShowSwatch compares the indicator action with swatchShownOn_, so an indicator first added by
  // this rebuild gets its picture.
  ShowSwatch();
}

QAction* TraceEdgeFormView::ActionFor(const std::string& key) const {
  const auto found = actions_.find(key);
  return found == actions_.end() ? nullptr : found->second;
}

// The toolbar's highlight is a bold caption.
void TraceEdgeFormView::RefreshTool(const Tool& tool) {
  QAction* action = ActionFor(tool.Key);
  if (action == nullptr) return;
  const TracerCommandRow* row = FindTracerCommand(tool.Key);
  // Tools of kCombinationBand, plus Options and SetArea, are shown as toggles; a key with no
  // command row is not.
  const bool toggle = row != nullptr && (row->band == kCombinationBand ||
                                         row->id == TracerCommandId::Options ||
                                         row->id == TracerCommandId::SetArea);
  ShowToolOnAction(*action, tool, toggle);
  QFont font = action->font();
  font.setBold(form_->HighlightedTool() == tool.Key);
  action->setFont(font);
}

void TraceEdgeFormView::OnBarChanged(const CommandBarChange& change) {
  // An empty key, or one with no tool, means the bands themselves changed, so the toolbars are
  // rebuilt.
  const Tool* tool = change.Key.empty() ? nullptr : form_->Bar().FindTool(change.Key);
  if (tool == nullptr) {
    BuildBands();
    return;
  }
  // The highlight moves with the enabling that goes with it.
  for (const auto& [key, action] : actions_) {
    if (const Tool* shown = form_->Bar().FindTool(key)) RefreshTool(*shown);
  }
}

// The chosen colour as the "ColourIndicator" tool's picture, drawn again
// only when the colour changed: the box changes with every edge traced.
void TraceEdgeFormView::ShowSwatch() {
  QAction* indicator = ActionFor(std::string(TracerKeyOf(TracerCommandId::ColourIndicator)));
  if (indicator == nullptr) return;
  if (indicator == swatchShownOn_ && swatchColour_ == form_->ChosenColour()) return;
  swatchShownOn_ = indicator;
  swatchColour_ = form_->ChosenColour();
  QPixmap swatch(kSwatchPixels, kSwatchPixels);
  swatch.fill(QColor::fromRgb(ToQtColour(form_->ChosenColour())));
  QPainter painter(&swatch);
  painter.setPen(Qt::black);
  // With a one-pixel pen, a 16 by 16 rectangle covers pixels 0 to 16, so the black border lies on
  // the 17-pixel swatch's outermost pixels.
  painter.drawRect(0, 0, kSwatchPixels - 1, kSwatchPixels - 1);
  // Painting ends before the pixmap becomes an icon.
  painter.end();
  indicator->setIcon(QIcon(swatch));
}

void TraceEdgeFormView::SetStatusText(std::string_view text) {
  statusBar()->showMessage(ToQString(text));
}

void TraceEdgeFormView::PictureBoxChanged() {
  // The scroll area follows the box's visibility; the swatch is checked too, as the chosen colour
  // may have changed with it.
  scroll_->setVisible(form_->PictureBox().Visible());
  pictureBox_->BoxChanged();
  ShowSwatch();
}

void TraceEdgeFormView::OptionsChanged() {
  // Each setChecked that changes a button's state emits toggled, which the lambdas in BuildOptions
  // send back to the form.
  options_->setVisible(form_->OptionsShown());
  const TraceMethod method = form_->Method();
  rectFill_->setChecked(method == TraceMethod::RectFill);
  newMethod_->setChecked(method == TraceMethod::New);
  original_->setChecked(method == TraceMethod::Original);
  exact_->setChecked(method == TraceMethod::Exact);
  autoTry_->setChecked(form_->AutoTry());
}

// The main window's help viewer shows the topic at the pointer.
void TraceEdgeFormView::ShowPopupHelp(int32_t contextId) { win_.View().ShowPopupHelp(contextId); }

// Released only when the picture box holds the grab, so a grab owned by another widget is left
// alone.
void TraceEdgeFormView::CaptureMouse(bool captured) {
  if (captured) {
    pictureBox_->grabMouse();
  } else if (QWidget::mouseGrabber() == pictureBox_) {
    pictureBox_->releaseMouse();
  }
}

bool TraceEdgeFormView::PointerOverBand(double x, double y) {
  // The pointer arrives in picture box coordinates, truncated to whole pixels, and is compared in
  // global coordinates.
  const QPoint global = pictureBox_->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y)));
  return std::any_of(toolbars_.begin(), toolbars_.end(), [&](QToolBar* toolbar) {
    if (!toolbar->isVisible()) return false;
    const QRect band(toolbar->mapToGlobal(QPoint(0, 0)), toolbar->size());
    // Shrunk by one pixel on each side, so a point on a band's border does not count as over it.
    return band.adjusted(1, 1, -1, -1).contains(global);
  });
}

void TraceEdgeFormView::ApplyPlacement(const WindowPlacement& placement, WindowState state) {
  const ScreenTwips twips = TwipsPerPixelOf(this);
  // Twips become pixels by division: at 15 twips a pixel, 7200 twips give 480 pixels; the size
  // never drops below 1 pixel.
  resize(std::max(placement.Width / twips.x, 1), std::max(placement.Height / twips.y, 1));
  move(placement.Left / twips.x, placement.Top / twips.y);
  if (state == WindowState::Maximised) setWindowState(Qt::WindowMaximized);
  if (state == WindowState::Minimised) setWindowState(Qt::WindowMinimized);
}

WindowPlacement TraceEdgeFormView::CurrentPlacement() {
  const ScreenTwips twips = TwipsPerPixelOf(this);
  // The reverse conversion, so a placement read back at the same scale matches what ApplyPlacement
  // was given.
  return {x() * twips.x, y() * twips.y, width() * twips.x, height() * twips.y};
}

WindowState TraceEdgeFormView::CurrentState() {
  // Minimised is checked first, as a maximised window that is minimised carries both flags.
  if (windowState() & Qt::WindowMinimized) return WindowState::Minimised;
  if (windowState() & Qt::WindowMaximized) return WindowState::Maximised;
  return WindowState::Normal;
}

void TraceEdgeFormView::closeEvent(QCloseEvent* event) {
  // The form unloads before the close is accepted; WA_DeleteOnClose then deletes the view, whose
  // destructor detaches the observers.
  form_->Unload();
  event->accept();
}

// The toolbars' context menu, with a reset for each toolbar.
QMenu* TraceEdgeFormView::createPopupMenu() {
  QMenu* menu = QMainWindow::createPopupMenu();
  // The base returns null when it has nothing to offer, so an empty menu is made to hold the
  // resets.
  if (menu == nullptr) menu = new QMenu(this);
  QMenu* resets = menu->addMenu(tr("Reset Toolbar"));
  for (const Band& band : form_->Bar().Bands()) {
    const std::string name = band.Name;
    // Each reset captures its band's name by value and resets only that band.
    resets->addAction(ToQString(band.Caption), this, [this, name] { form_->BandReset(name); });
  }
  return menu;
}

bool TraceEdgeFormView::eventFilter(QObject* watched, QEvent* event) {
  // Only the buttons registered in hoverKeys_ report hover; every event still goes on to the base
  // filter, whose result is returned.
  const auto found = hoverKeys_.find(watched);
  if (found != hoverKeys_.end()) {
    if (event->type() == QEvent::Enter) form_->ToolHover(found->second);
    if (event->type() == QEvent::Leave) form_->ToolLeave();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TracerWindowOpener::ShowOrRaise() {
  // open_ is a QPointer, so a window deleted on closing reads as null here and a new one is made.
  if (open_) {
    if (open_->isMinimized()) open_->showNormal();
    open_->raise();
    open_->activateWindow();
    return;
  }
  open_ = new TraceEdgeFormView(win_, owner_);
  open_->Open();
}

}  // namespace morvane
