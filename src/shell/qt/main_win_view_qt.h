// MainWinViewQt: the editor's main window: the menus and toolbars drawn from
// the command bar, the drawing area, the status bar and the save progress.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/clipboard_qt.h"
#include "platform/qt/picture_files_qt.h"
#include "shell/commands/command_table.h"
#include "shell/editor_state.h"
#include "shell/main_win.h"
#include "shell/main_win_view.h"
#include "platform/qt/context_help_mode.h"
#include "platform/qt/focus_after_dialogs.h"
#include "shell/qt/editor_screen_qt.h"
#include "shell/qt/customise_view.h"
#include "shell/qt/help_viewer_qt.h"
#include "shell/qt/upgrade_wizard_view.h"

class QAction;
class QActionGroup;
class QMenu;
class QProgressBar;
class QToolBar;

namespace morvane {

class DrawingAreaView;
class EditFrameView;
class ZoomWindowView;

// A Qt key as the editor's key code (letters 'A'..'Z', Escape 27, Delete 46,
// Backspace 8, F1 112); 0 for keys the editor does not handle.
int WindowsKeyCode(int qtKey);

class MainWinViewQt : public QMainWindow, public MainWinView {
 public:
  MainWinViewQt(UserDialogs& dialogs, EventPump& events);
  ~MainWinViewQt() override;

  MainWin& Win() { return *win_; }
  DrawingAreaView& AreaView() { return *areaView_; }
  // Shows the window where the editor's settings place it, in their state.
  void ShowAtStoredPlacement();
  // The one action that every band shows for key; null for a key no band has shown.
  QAction* ActionFor(std::string_view key) const;

  // MainWinView.
  void SetCaption(std::string_view caption) override;
  void SetStatusText(std::string_view text) override;
  void ShowSaveProgress(int maximum) override;
  void SetSaveProgress(int value) override;
  void HideSaveProgress() override;
  void DrawingAreaChanged() override;
  void OverlayChanged() override;
  void ShowNumericalEditor(bool shown) override;
  void CaptureMouse(bool captured) override;
  void CloseWindow() override;
  WriterSettings ScreenFacts() override;
  PictureFiles& Pictures() override { return pictures_; }
  Clipboard& SystemClipboard() override { return clipboard_; }
  void ShowHelpContents() override;
  void ShowPopupHelp(int32_t contextId) override;
  void EnterWhatsThisMode() override;
  void ShowBandAsPopupMenu(std::string_view bandName) override;
  void ShowWindow() override { ShowAtStoredPlacement(); }
  void SetZoomWindowVisible(bool visible) override;
  bool ZoomWindowHasFocus() override;
  void ShowTipOfTheDay(SettingsStore& store, bool askedFor) override;
  void ShowUpgradeWizard(UpgradeWizard& wizard) override {
    morvane::ShowUpgradeWizard(this, wizard);
  }
  void ShowSnapGrid(SnapGrid& dialog) override;
  void ShowSelectColours(SelectColours& dialog) override;
  void ShowNewMenu(NewMenu& dialog) override;
  void ShowAboutBox() override;
  void Beep() override;
  // The tracer's window is its own layer's: the program says how to open it.
  void SetEdgeTracerOpener(std::function<void()> opener) { edgeTracerOpener_ = std::move(opener); }
  void ShowEdgeTracer() override {
    if (edgeTracerOpener_) edgeTracerOpener_();
  }
  ScreenReader& Screen() override { return screen_; }
  void ZoomWindowChanged() override;
  void InstallActivationHook() override;
  void RemoveActivationHook() override;

  // The zoom window, made when the editor first shows or hides it.
  ZoomWindowView* ZoomView() const { return zoomView_; }
  bool ActivationHookInstalled() const { return static_cast<bool>(activationHook_); }
  void ShowCustomise(CustomiseLayout& layout) override { morvane::ShowCustomise(this, layout); }
  void ShowTryWindow(const TryWindowScene& scene) override;

 protected:
  // The toolbars' context menu, with a reset for each toolbar.
  QMenu* createPopupMenu() override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The settings follow the window's placement while it is normal, and its state.
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Enter and leave of the toolbars' buttons and fields.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildBands();
  // A menu title's menu with the tools of the band it opens; opening holds
  // the bands being opened above it.
  QMenu* MenuOf(const Tool& title, QWidget* parent, std::vector<std::string>& opening);
  void FillMenu(QMenu& menu, const std::string& bandName, std::vector<std::string>& opening);
  void AddToolbar(const Band& band);
  QAction* Action(const Tool& tool);
  void RefreshTool(const Tool& tool);
  void OnBarChanged(const CommandBarChange& change);
  void KeepPlacement();
  // The pointer over widget is over the tool key.
  void TrackHover(QWidget* widget, const std::string& key);
  QWidget* FieldWidget(const Tool& tool, QWidget* parent);

  FocusAfterDialogs focusAfterDialogs_{*this};
  PictureFilesQt pictures_;
  ClipboardQt clipboard_;
  // The editor's state outlives the editor, and the bar's observer is
  // cleared before either goes.
  EditorState state_;
  std::unique_ptr<MainWin> win_;
  // Moves, resizes and state changes of the window are written to the
  // settings once they settle, not at every step of a drag.
  QTimer settingsTimer_;
  HelpViewerQt help_{this};
  ContextHelpMode contextHelp_{[this] { win_->WhatsThisModeEnded(); }};
  DrawingAreaView* areaView_ = nullptr;
  EditFrameView* frameView_ = nullptr;  // in the drawing area's place while shown
  QProgressBar* progress_ = nullptr;
  std::map<std::string, QAction*, std::less<>> actions_;
  std::map<ChoiceGroup, QActionGroup*> choiceGroups_;
  // The label and input-field widgets of the toolbars, by tool key.
  struct Field {
    QPointer<QAction> action;
    QPointer<QWidget> widget;
  };
  std::multimap<std::string, Field, std::less<>> fields_;
  std::vector<QPointer<QObject>> bandObjects_;  // menus and toolbars of the current bands
  std::map<QObject*, std::string> hoverKeys_;    // toolbar widgets and the tools they show
  std::function<void()> edgeTracerOpener_;
  EditorScreenQt screen_{*this};
  ZoomWindowView* zoomView_ = nullptr;
  QMetaObject::Connection activationHook_;
};

}  // namespace morvane
