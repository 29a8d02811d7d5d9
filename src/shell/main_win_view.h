// MainWinView: what the editor's core asks of its window. The Qt main
// window implements it; tests and the command-line player record the calls.
#pragma once

#include <cstdint>
#include <string_view>

#include "editing/drawing_tools_ports.h"
#include "ports/clipboard.h"
#include "ports/picture_files.h"
#include "ports/screen_reader.h"
#include "ports/settings_store.h"
#include "ports/window_feedback.h"
#include "shapefiles/shape_file_ports.h"
#include "shapefiles/writer_settings.h"
#include "shell/help_window.h"

namespace morvane {

class NewMenu;
class CustomiseLayout;
class SelectColours;
class SnapGrid;
class UpgradeWizard;
struct TryWindowScene;

class MainWinView : public WindowCaption,
                    public StatusSink,
                    public SaveProgress,
                    public AreaSurface,
                    public HelpWindow {
 public:
  ~MainWinView() override = default;
  // The drawing area's persistent image, background or window region changed.
  virtual void DrawingAreaChanged() = 0;
  // The numerical editor's frame takes the drawing area's place (true), or
  // gives it back.
  virtual void ShowNumericalEditor(bool shown) = 0;
  // Closes the main window as its close box would (the window then asks
  // MainWin::QueryClose).
  virtual void CloseWindow() = 0;
  // The platform's picture files and the system clipboard.
  virtual PictureFiles& Pictures() = 0;
  virtual Clipboard& SystemClipboard() = 0;
  // Twips per pixel and the screen's size and metrics.
  virtual WriterSettings ScreenFacts() = 0;
  // The help file's contents page, and its pop-up topic of a help context id.
  virtual void ShowHelpContents() = 0;
  virtual void ShowPopupHelp(int32_t contextId) = 0;
  // Puts the window into the platform's context-help mode; the window calls
  // MainWin::WhatsThisModeEnded when the mode ends.
  virtual void EnterWhatsThisMode() = 0;
  // Shows the window where the stored placement puts it, in its stored state.
  virtual void ShowWindow() = 0;
  // The modal tip window: at start-up only when tips are on; askedFor shows
  // it whatever the setting says.
  virtual void ShowTipOfTheDay(SettingsStore& store, bool askedFor) = 0;
  // The zoom window's visibility, and whether it holds the focus.
  virtual void SetZoomWindowVisible(bool visible) = 0;
  virtual bool ZoomWindowHasFocus() = 0;
  // Shows a band as a pop-up menu at the pointer and returns when it closes.
  virtual void ShowBandAsPopupMenu(std::string_view bandName) = 0;
  // The modal layout-upgrade dialog over wizard; returns when it closes.
  virtual void ShowUpgradeWizard(UpgradeWizard& wizard) = 0;
  // The modal snap/grid and colour dialogs over their models; each returns
  // when the dialog closes, having pressed its model's Ok or not.
  virtual void ShowSnapGrid(SnapGrid& dialog) = 0;
  virtual void ShowSelectColours(SelectColours& dialog) = 0;
  // The modal about box; returns when it closes.
  virtual void ShowAboutBox() = 0;
  // The platform's warning sound.
  virtual void Beep() = 0;
  // Shows the edge tracer window, modeless, or raises it when it is open.
  virtual void ShowEdgeTracer() = 0;
  // The screen the zoom window magnifies; the zoom window's image changed.
  virtual ScreenReader& Screen() = 0;
  virtual void ZoomWindowChanged() = 0;
  // The hook that hides the zoom window while another application is
  // active: installed at start-up, removed at close (nothing when none is).
  virtual void InstallActivationHook() = 0;
  virtual void RemoveActivationHook() = 0;
  // The modal "Add New Menu" dialog over its model; returns when it closes.
  virtual void ShowNewMenu(NewMenu& dialog) = 0;
  // The modal "Customise" dialog over its working copy; returns when it
  // closes, having pressed the copy's Ok or not.
  virtual void ShowCustomise(CustomiseLayout& layout) = 0;
  // Opens the shape as a shaped window of its own on the desktop, modeless;
  // the window closes itself.
  virtual void ShowTryWindow(const TryWindowScene& scene) = 0;
};

}  // namespace morvane
