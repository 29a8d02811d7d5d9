// TraceEdgeFormView: the edge tracer's Qt window: its three toolbars, the
// picture box in a scroll area, the options frame and the status bar.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "platform/qt/context_help_mode.h"
#include "tracer_window/trace_edge_form.h"
#include "tracer_window/tracer_window.h"

class QAction;
class QCheckBox;
class QFrame;
class QRadioButton;
class QScrollArea;
class QToolBar;

namespace morvane {

class MainWin;
class TracerPictureBoxWidget;

class TraceEdgeFormView : public QMainWindow, public TracerWindow {
 public:
  // A window of its own beside owner; it deletes itself when closed.
  TraceEdgeFormView(MainWin& win, QWidget* owner);
  ~TraceEdgeFormView() override;

  // Runs the load sequence (which asks for a picture) and shows the window.
  void Open();
  TraceEdgeForm& Form() { return *form_; }
  TracerPictureBoxWidget& PictureBoxWidget() { return *pictureBox_; }
  // The action of a tool's key; null for a key no toolbar shows.
  QAction* ActionFor(const std::string& key) const;

  // TracerWindow.
  void SetStatusText(std::string_view text) override;
  void PictureBoxChanged() override;
  void OptionsChanged() override;
  void CaptureMouse(bool captured) override;
  bool PointerOverBand(double x, double y) override;
  void EnterWhatsThisMode() override { contextHelp_.Enter(); }
  void ShowPopupHelp(int32_t contextId) override;
  void ApplyPlacement(const WindowPlacement& placement, WindowState state) override;
  WindowPlacement CurrentPlacement() override;
  WindowState CurrentState() override;
  void CloseWindow() override { close(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  QMenu* createPopupMenu() override;
  // Enter and leave of the toolbars' buttons.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildOptions();
  void BuildBands();
  void RefreshTool(const Tool& tool);
  void OnBarChanged(const CommandBarChange& change);
  void ShowSwatch();

  MainWin& win_;
  std::unique_ptr<TraceEdgeForm> form_;
  ContextHelpMode contextHelp_{[this] { form_->WhatsThisModeEnded(); }};
  QScrollArea* scroll_ = nullptr;
  TracerPictureBoxWidget* pictureBox_ = nullptr;
  QFrame* options_ = nullptr;
  QRadioButton* rectFill_ = nullptr;
  QRadioButton* newMethod_ = nullptr;
  QRadioButton* original_ = nullptr;
  QRadioButton* exact_ = nullptr;
  QCheckBox* autoTry_ = nullptr;
  std::map<std::string, QAction*, std::less<>> actions_;
  std::map<QObject*, std::string> hoverKeys_;
  std::vector<QToolBar*> toolbars_;
  // The swatch last drawn, and on which action (the bands are built again
  // when their layout changes).
  QPointer<QAction> swatchShownOn_;
  Colour swatchColour_ = 0;
};

// The editor's one tracer window: opened on demand, raised while open.
class TracerWindowOpener {
 public:
  TracerWindowOpener(MainWin& win, QWidget* owner) : win_(win), owner_(owner) {}
  void ShowOrRaise();
  TraceEdgeFormView* OpenWindow() const { return open_; }

 private:
  MainWin& win_;
  QWidget* owner_;
  QPointer<TraceEdgeFormView> open_;
};

}  // namespace morvane
