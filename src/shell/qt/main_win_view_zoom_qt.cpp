// The main window's zoom window and the hook on the application's
// activation that hides it while another application is active.
#include "shell/qt/main_win_view_qt.h"

#include <QGuiApplication>

#include "shell/qt/zoom_window_view.h"

namespace morvane {

void MainWinViewQt::SetZoomWindowVisible(bool visible) {
  if (zoomView_ == nullptr) zoomView_ = new ZoomWindowView(win_->Zoom(), this);
  zoomView_->setVisible(visible);
}

// Qt may tell the main window of its deactivation before it tells the zoom
// window of its activation: the zoom window's own state answers too.
bool MainWinViewQt::ZoomWindowHasFocus() {
  return win_->Zoom().Window().ZoomFocus || (zoomView_ != nullptr && zoomView_->isActiveWindow());
}

void MainWinViewQt::ZoomWindowChanged() {
  if (zoomView_ != nullptr) zoomView_->update();
}

void MainWinViewQt::InstallActivationHook() {
  if (activationHook_) return;
  activationHook_ = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                            [this](Qt::ApplicationState state) {
                              if (state == Qt::ApplicationActive) {
                                win_->Zoom().ApplicationActivated();
                              } else if (state == Qt::ApplicationInactive) {
                                win_->Zoom().ApplicationDeactivated();
                              }
                            });
}

void MainWinViewQt::RemoveActivationHook() {
  disconnect(activationHook_);
  activationHook_ = {};
}

}  // namespace morvane
