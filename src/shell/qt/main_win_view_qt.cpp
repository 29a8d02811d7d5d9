/*
 * Builds the main window's Qt widgets from the editor's command bar and passes user input back to
 * the MainWin it owns. BuildBands turns each toolbar band into a QToolBar and the menu band's
 * titles into nested QMenus. Action gives one QAction per tool key, shared by every band that
 * shows the key, while fields_ holds the toolbars' combo boxes, line edits and labels. When the
 * bar reports a change, OnBarChanged either refreshes one tool or rebuilds all bands. Window
 * moves, resizes and state changes are stored in the settings in twips, and they are saved after a
 * one-second quiet spell.
 */
#include "shell/qt/main_win_view_qt.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/qt/qt_text.h"
#include "platform/qt/screen_twips.h"
#include "shell/commands/command_table.h"
#include "shell/qt/drawing_area_view.h"
#include "shell/qt/edit_frame_view.h"
#include "shell/qt/new_menu_view.h"
#include "shell/qt/select_colours_view.h"
#include "shell/qt/snap_grid_view.h"
#include "platform/qt/tool_action_qt.h"
#include "shell/qt/tool_icons.h"
#include "shell/qt/tool_label.h"
#include "shell/qt/try_window_view.h"
#include "shell/qt/zoom_window_view.h"

namespace morvane {
namespace {

// A drag of the window is over after this long without a move.
constexpr std::chrono::milliseconds kPlacementSettleTime{1000};

// A key that the command table does not know counts as belonging to no choice group.
ChoiceGroup GroupOf(std::string_view key) {
  const CommandRow* row = FindCommand(key);
  return row == nullptr ? ChoiceGroup::None : row->group;
}

// Tools of a choice group show as toggles even before they are first checked.
bool InGroup(std::string_view key) { return GroupOf(key) != ChoiceGroup::None; }

// Menu entries that belong together: a choice group, or the recent files.
// A separator stands between neighbours of different sections.
int MenuSectionOf(std::string_view key) {
  // The three history entries share this number, so they form one section between separators.
  // Every other key takes its choice group's number, so all ungrouped keys fall in the None
  // section together.
  constexpr int kRecentFiles = 1000;
  if (key == KeyOf(CommandId::History1) || key == KeyOf(CommandId::History2) ||
      key == KeyOf(CommandId::History3)) {
    return kRecentFiles;
  }
  return static_cast<int>(GroupOf(key));
}

}  // namespace

// Letters map by offset. For example, Qt::Key_C gives 'A' + 2, which is 'C'. Any key outside the
// letters and the four listed keys gives 0, and keyPressEvent hands those keys back to Qt.
int WindowsKeyCode(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  switch (qtKey) {
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_F1:
      return 112;
    default:
      return 0;
  }
}

// win_ gets state_ in the initializer list; state_ is declared before win_, so it is already
// constructed when MainWin receives it.
MainWinViewQt::MainWinViewQt(UserDialogs& dialogs, EventPump& events)
    : win_(std::make_unique<MainWin>(state_, *this, dialogs, events)) {
  // The drawing area and the numerical editor share the space above the
  // status bar; one of them shows at a time.
  auto* centre = new QWidget(this);
  // Both views sit in cell 0,0 of the same grid, one over the other; ShowNumericalEditor decides
  // which one shows.
  auto* layout = new QGridLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  areaView_ = new DrawingAreaView(*win_, centre);
  frameView_ = new EditFrameView(win_->Frame(), centre);
  frameView_->setVisible(false);
  layout->addWidget(areaView_, 0, 0);
  layout->addWidget(frameView_, 0, 0);
  setCentralWidget(centre);
  progress_ = new QProgressBar(this);
  progress_->setVisible(false);
  // Permanent, so a status message never hides it.
  statusBar()->addPermanentWidget(progress_, 1);
  // The first build happens here, after win_ exists; from then on the observer below rebuilds the
  // bands or refreshes single tools.
  BuildBands();
  win_->Bar().SetObserver([this](const CommandBarChange& change) { OnBarChanged(change); });
  // Each start() restarts a single-shot countdown. KeepChangedSettings therefore runs once, a
  // second after the last move, resize or state change.
  settingsTimer_.setSingleShot(true);
  settingsTimer_.setInterval(kPlacementSettleTime);
  connect(&settingsTimer_, &QTimer::timeout, this, [this] { win_->KeepChangedSettings(); });
  resize(640, 480);
}

// This body runs before the members are destroyed, so win_ is still alive while the hook, the bar
// observer, the central views and the zoom window are taken down.
MainWinViewQt::~MainWinViewQt() {
  // The area view, the actions and the hook call into the editor: they go before it.
  RemoveActivationHook();
  win_->Bar().SetObserver(nullptr);
  // takeCentralWidget detaches the grid's container from the window; deleting it also deletes the
  // area view and the frame view, which are its children.
  delete takeCentralWidget();
  delete zoomView_;
}

// The transparent comparator lets find take a string_view without building a std::string.
QAction* MainWinViewQt::ActionFor(std::string_view key) const {
  const auto found = actions_.find(key);
  return found == actions_.end() ? nullptr : found->second;
}

// Each key has one action. A tool shown in both a menu and a toolbar shares it, so enabled and
// checked state follow together. actions_ is never cleared, so an action outlives band rebuilds.
QAction* MainWinViewQt::Action(const Tool& tool) {
  if (QAction* existing = ActionFor(tool.Key)) return existing;
  auto* action = new QAction(this);
  const std::string key = tool.Key;
  action->setIcon(ToolIcon(key));
  // The tools of a choice group show one look in menus: radio marks.
  if (const ChoiceGroup group = GroupOf(key); group != ChoiceGroup::None) {
    // The first tool of a group creates that group's QActionGroup through the map reference; the
    // group is exclusive, so Qt unchecks the other members.
    QActionGroup*& exclusive = choiceGroups_[group];
    if (exclusive == nullptr) exclusive = new QActionGroup(this);
    exclusive->addAction(action);
    action->setIconVisibleInMenu(false);
  }
  // The key is captured by value, and the tool is looked up again after the command runs, because
  // the command may have changed or removed it.
  connect(action, &QAction::triggered, this, [this, key] {
    win_->RunCommand(key);
    // Qt flips a checkable action by itself; the command bar has the say.
    if (const Tool* current = win_->Bar().FindTool(key)) RefreshTool(*current);
  });
  connect(action, &QAction::hovered, this, [this, key] { win_->ToolHover(key); });
  actions_.emplace(key, action);
  RefreshTool(tool);
  return action;
}

void MainWinViewQt::RefreshTool(const Tool& tool) {
  // A key may sit in several toolbars, so every field stored under it is updated, not just one.
  if (QAction* action = ActionFor(tool.Key)) ShowToolOnAction(*action, tool, InGroup(tool.Key));
  const auto [first, last] = fields_.equal_range(tool.Key);
  for (auto field = first; field != last; ++field) {
    // QPointer entries become null once their toolbar is deleted; such entries are skipped.
    if (!field->second.action || !field->second.widget) continue;
    // The field is hidden through the toolbar's wrapping action, because hiding the widget itself
    // does not hide it in a QToolBar.
    field->second.action->setVisible(tool.Visible);
    field->second.widget->setEnabled(tool.Enabled);
    field->second.widget->setToolTip(ToQString(tool.ToolTipText));
    if (auto* label = dynamic_cast<ToolLabel*>(field->second.widget.data())) {
      label->setText(ToQString(tool.Caption));
      // An empty picture name falls back to the key's built-in icon.
      label->SetPicture(tool.Picture.empty() ? ToolIcon(tool.Key) : ToolbarImage(tool.Picture));
    } else if (auto* list = qobject_cast<QComboBox*>(field->second.widget.data())) {
      QStringList items;
      for (const std::string& item : tool.Items) items.append(ToQString(item));
      // Refilled only when the items differ, so a choice in progress stands.
      QStringList shown;
      for (int index = 0; index < list->count(); ++index) shown.append(list->itemText(index));
      if (shown != items) {
        list->clear();
        list->addItems(items);
      }
      list->setCurrentIndex(tool.SelectedIndex);
    } else if (auto* edit = qobject_cast<QLineEdit*>(field->second.widget.data())) {
      // setText clears the undo history and moves the cursor to the end; comparing first leaves a
      // field that already shows this text untouched.
      if (edit->text() != ToQString(tool.Text)) edit->setText(ToQString(tool.Text));
    }
  }
}

// Only fields_ and hoverKeys_ are cleared, because their widgets go with the old toolbars. Shared
// actions and choice groups are kept and reused.
void MainWinViewQt::BuildBands() {
  // A band may be rebuilt from inside one of its own actions: old menus and
  // toolbars go once control is back in the event loop.
  menuBar()->clear();
  for (QPointer<QObject>& object : bandObjects_) {
    // removeToolBar takes the toolbar out of the window's layout at once; only the deletion waits.
    if (auto* toolbar = qobject_cast<QToolBar*>(object.data())) removeToolBar(toolbar);
    if (object) object->deleteLater();
  }
  bandObjects_.clear();
  fields_.clear();
  hoverKeys_.clear();

  const CommandBar& bar = win_->Bar();
  // The first toolbar has the top row to itself; the others share the next.
  int toolbars = 0;
  for (const Band& band : bar.Bands()) {
    if (band.Kind != BandKind::Toolbar) continue;
    // With three toolbar bands, the first is added, the break goes in before the second, and the
    // second and third share row two.
    if (++toolbars == 2) addToolBarBreak();
    AddToolbar(band);
  }
  // Only the first MenuBar band is used. Without one, the window gets its toolbars and no menus.
  const auto menuBand = std::find_if(bar.Bands().begin(), bar.Bands().end(),
                                     [](const Band& band) { return band.Kind == BandKind::MenuBar; });
  if (menuBand == bar.Bands().end()) return;
  for (const std::string& key : menuBand->ToolKeys) {
    const Tool* tool = bar.FindTool(key);
    if (!tool) continue;
    // Menu titles become drop-down menus, and buttons sit directly on the menu bar; other styles
    // are left out of the menu bar.
    if (tool->Style == ToolStyle::MenuTitle) {
      std::vector<std::string> opening;
      QMenu* menu = MenuOf(*tool, this, opening);
      bandObjects_.emplace_back(menu);
      menuBar()->addMenu(menu);
    } else if (tool->Style == ToolStyle::Button) {
      menuBar()->addAction(Action(*tool));
    }
  }
}

QMenu* MainWinViewQt::MenuOf(const Tool& title, QWidget* parent,
                             std::vector<std::string>& opening) {
  auto* menu = new QMenu(ToQString(title.Caption), parent);
  // A hidden title hides its whole menu, since the menu's action is what the parent bar shows.
  menu->menuAction()->setVisible(title.Visible);
  const std::string key = title.Key;
  connect(menu->menuAction(), &QAction::hovered, this, [this, key] { win_->ToolHover(key); });
  // Closing the menu ends the hover, so status text set by hovering can be cleared.
  connect(menu, &QMenu::aboutToHide, this, [this] { win_->ToolLeave(); });
  FillMenu(*menu, title.OpensBand, opening);
  return menu;
}

void MainWinViewQt::FillMenu(QMenu& menu, const std::string& bandName,
                             std::vector<std::string>& opening) {
  const Band* band = win_->Bar().FindBand(bandName);
  // A layout may make a menu open itself: each band opens once on the way down.
  if (!band || std::find(opening.begin(), opening.end(), band->Name) != opening.end()) return;
  opening.push_back(band->Name);
  // The section starts empty, so no separator comes before the first entry. For example, with Cut
  // and Copy (None) followed by History1, only History1 gets a separator before it.
  std::optional<int> section;
  for (const std::string& key : band->ToolKeys) {
    const Tool* tool = win_->Bar().FindTool(key);
    // A missing tool is skipped without changing the section, so it causes no separator.
    if (!tool) continue;
    const int toolSection = MenuSectionOf(key);
    if (section && *section != toolSection) menu.addSeparator();
    section = toolSection;
    if (tool->Style == ToolStyle::MenuTitle) {
      menu.addMenu(MenuOf(*tool, &menu, opening));
    } else if (tool->Style == ToolStyle::Button) {
      menu.addAction(Action(*tool));
    }
  }
  // Pops this band off the path so its siblings may open it again.
  opening.pop_back();
}

void MainWinViewQt::AddToolbar(const Band& band) {
  auto* toolbar = new QToolBar(ToQString(band.Caption), this);
  toolbar->setObjectName(ToQString(band.Name));
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bandObjects_.emplace_back(toolbar);
  addToolBar(toolbar);
  for (const std::string& key : band.ToolKeys) {
    const Tool* tool = win_->Bar().FindTool(key);
    if (!tool) continue;
    if (tool->Style == ToolStyle::Button || tool->Style == ToolStyle::MenuTitle) {
      std::vector<std::string> opening;
      // A menu title on a toolbar shows as its menu's action. Each title gets its own empty path.
      QAction* action = tool->Style == ToolStyle::Button
                            ? Action(*tool)
                            : MenuOf(*tool, toolbar, opening)->menuAction();
      toolbar->addAction(action);
      // widgetForAction gives the button that shows the action; TrackHover ignores a null result.
      TrackHover(toolbar->widgetForAction(action), key);
      continue;
    }
    QWidget* field = FieldWidget(*tool, toolbar);
    // addWidget returns the action that wraps the field; it is stored so RefreshTool can hide the
    // field.
    fields_.emplace(key, Field{toolbar->addWidget(field), field});
    TrackHover(field, key);
    // The new field is filled with its tool's current state at once, rather than waiting for the
    // next bar change.
    RefreshTool(*tool);
  }
  toolbar->setVisible(band.Visible);
  // The user closing the band (its toggle in the toolbars' context menu).
  const std::string name = band.Name;
  // triggered fires for the user's toggle only, not for setVisible above, so showing a band during
  // a build does not write back to the bar.
  connect(toolbar->toggleViewAction(), &QAction::triggered, this, [this, name](bool shown) {
    win_->Bar().SetBandVisible(name, shown);
    if (!shown) win_->BandClosed(name);
  });
}

QWidget* MainWinViewQt::FieldWidget(const Tool& tool, QWidget* parent) {
  const std::string key = tool.Key;
  switch (tool.Style) {
    case ToolStyle::DropDownList: {
      auto* list = new QComboBox(parent);
      // activated fires only for the user's choice, not for setCurrentIndex in RefreshTool, so
      // refreshing a list does not send a selection back.
      connect(list, &QComboBox::activated, this, [this, key](int index) {
        win_->Bar().SetSelectedIndex(key, index);
        if (key == KeyOf(CommandId::ZLevel)) win_->ZoomLevelChanged();
      });
      return list;
    }
    case ToolStyle::EditBox: {
      auto* edit = new QLineEdit(parent);
      // editingFinished comes on Return or when the field loses focus; the text is stored in the
      // bar first, then the editor is told.
      connect(edit, &QLineEdit::editingFinished, this, [this, key, edit] {
        win_->Bar().SetText(key, edit->text().toStdString());
        win_->ToolTextChanged(key);
      });
      return edit;
    }
    default: {
      auto* label = new ToolLabel(parent);
      // The read-out's widest position, so the zoom band beside it stays put.
      if (key == KeyOf(CommandId::CoOrdinates)) label->ReserveWidthFor("-32768,-32768");
      return label;
    }
  }
}

void MainWinViewQt::TrackHover(QWidget* widget, const std::string& key) {
  if (!widget) return;
  hoverKeys_[widget] = key;
  widget->installEventFilter(this);
}

// Objects that are not tracked pass straight through. No event is ever consumed here, so the
// toolbars still get their own enter and leave handling.
bool MainWinViewQt::eventFilter(QObject* watched, QEvent* event) {
  const auto found = hoverKeys_.find(watched);
  if (found != hoverKeys_.end()) {
    if (event->type() == QEvent::Enter) win_->ToolHover(found->second);
    if (event->type() == QEvent::Leave) win_->ToolLeave();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWinViewQt::OnBarChanged(const CommandBarChange& change) {
  // An empty key, an unknown tool or a menu title may change the layout itself, so all bands are
  // rebuilt; any other change refreshes just the one tool.
  const Tool* tool = change.Key.empty() ? nullptr : win_->Bar().FindTool(change.Key);
  if (!tool || tool->Style == ToolStyle::MenuTitle) {
    BuildBands();
    return;
  }
  RefreshTool(*tool);
}

void MainWinViewQt::SetCaption(std::string_view caption) { setWindowTitle(ToQString(caption)); }

void MainWinViewQt::SetStatusText(std::string_view text) {
  statusBar()->showMessage(ToQString(text));
}

void MainWinViewQt::ShowSaveProgress(int maximum) {
  // A negative maximum is clamped to 0. A 0..0 range makes Qt show a busy indicator instead of a
  // percentage.
  progress_->setRange(0, std::max(maximum, 0));
  progress_->setValue(0);
  progress_->setVisible(true);
}

void MainWinViewQt::SetSaveProgress(int value) { progress_->setValue(value); }

void MainWinViewQt::HideSaveProgress() { progress_->setVisible(false); }

void MainWinViewQt::DrawingAreaChanged() { areaView_->AreaChanged(); }

void MainWinViewQt::OverlayChanged() { areaView_->OverlayChanged(); }

void MainWinViewQt::ShowNumericalEditor(bool shown) {
  areaView_->SetShown(!shown);
  frameView_->setVisible(shown);
}

// The window opens over the drawing area, the shape where it is drawn.
void MainWinViewQt::ShowTryWindow(const TryWindowScene& scene) {
  auto* window = new TryWindowView(scene, this);
  window->move(areaView_->mapToGlobal(QPoint(0, 0)));
  window->show();
  window->activateWindow();
}

void MainWinViewQt::CaptureMouse(bool captured) { areaView_->CaptureMouse(captured); }

WriterSettings MainWinViewQt::ScreenFacts() {
  WriterSettings facts;
  // ScreenTwips is narrowed to 16 bits. The screen size is then pixels times twips per pixel; for
  // example, 1920 pixels at 15 twips per pixel gives 28800.
  const ScreenTwips twips = TwipsPerPixelOf(this);
  facts.TwipsPerPixelX = static_cast<int16_t>(twips.x);
  facts.TwipsPerPixelY = static_cast<int16_t>(twips.y);
  // A window without a screen leaves the screen size at WriterSettings' defaults.
  if (const QScreen* current = screen()) {
    facts.ScreenWidthTwips = current->geometry().width() * facts.TwipsPerPixelX;
    facts.ScreenHeightTwips = current->geometry().height() * facts.TwipsPerPixelY;
  }
  facts.FrameX = 4;
  facts.FrameY = 4;
  facts.CaptionY = 19;
  return facts;
}

void MainWinViewQt::ShowAtStoredPlacement() {
  const WriterSettings facts = ScreenFacts();
  const WindowPlacement& placement = win_->Settings().MainPlacement;
  const int twipsX = facts.TwipsPerPixelX;
  const int twipsY = facts.TwipsPerPixelY;
  // Position of the frame, size of the window inside it: both are what Qt
  // sets, so a window reopens exactly where and as large as it closed.
  resize(std::max(placement.Width / twipsX, 1), std::max(placement.Height / twipsY, 1));
  move(placement.Left / twipsX, placement.Top / twipsY);
  // Only Maximised is restored. Minimised and Normal both open as a normal window.
  if (win_->Settings().MainWindowState == WindowState::Maximised) {
    showMaximized();
  } else {
    show();
  }
}

void MainWinViewQt::KeepPlacement() {
  // A maximised or minimised window keeps the last normal placement.
  if (!isVisible() || windowState() != Qt::WindowNoState) return;
  const WriterSettings facts = ScreenFacts();
  // The reverse of ShowAtStoredPlacement: an x of 100 pixels at 15 twips per pixel is stored as
  // 1500.
  win_->Settings().MainPlacement = {x() * facts.TwipsPerPixelX, y() * facts.TwipsPerPixelY,
                                  width() * facts.TwipsPerPixelX, height() * facts.TwipsPerPixelY};
  settingsTimer_.start();
}

void MainWinViewQt::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  KeepPlacement();
}

void MainWinViewQt::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  KeepPlacement();
}

void MainWinViewQt::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // An activation change is only passed on; it changes no setting and does not start the timer.
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      win_->Activated();
    } else {
      win_->Deactivated();
    }
    return;
  }
  if (event->type() != QEvent::WindowStateChange) return;
  // Minimised is tested first, so a window flagged both minimised and maximised is recorded as
  // Minimised.
  if (windowState() & Qt::WindowMinimized) {
    win_->Settings().MainWindowState = WindowState::Minimised;
  } else if (windowState() & Qt::WindowMaximized) {
    win_->Settings().MainWindowState = WindowState::Maximised;
  } else {
    win_->Settings().MainWindowState = WindowState::Normal;
  }
  settingsTimer_.start();
}

void MainWinViewQt::ShowSnapGrid(SnapGrid& dialog) { SnapGridView(dialog, this).exec(); }

void MainWinViewQt::ShowSelectColours(SelectColours& dialog) {
  SelectColoursView(dialog, this).exec();
}

void MainWinViewQt::ShowNewMenu(NewMenu& dialog) { NewMenuView(dialog, this).exec(); }

void MainWinViewQt::CloseWindow() { close(); }

void MainWinViewQt::closeEvent(QCloseEvent* event) {
  // When the editor refuses, ignore() keeps the window open and the zoom window as it was.
  if (win_->QueryClose()) {
    // The zoom window is closed only once closing has been agreed.
    if (zoomView_ != nullptr) zoomView_->close();
    event->accept();
  } else {
    event->ignore();
  }
}

void MainWinViewQt::keyPressEvent(QKeyEvent* event) {
  // Keys mapped to 0 get Qt's default handling, while handled keys never reach the base class.
  const int keyCode = WindowsKeyCode(event->key());
  if (keyCode == 0) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // The focus is sent before each key, so the editor knows whether a line edit held the focus when
  // the key came.
  win_->SetTextFieldFocused(qobject_cast<QLineEdit*>(focusWidget()) != nullptr);
  win_->KeyDown(keyCode, KeyModifiersOf(event->modifiers()));
}

}  // namespace morvane
