/*
 * Installs an application-wide event filter while it lives; when a modal top-level dialog hides,
 * it queues activation of its parent's window, or of owner when it has none.
 */
#include "platform/qt/focus_after_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace morvane {

FocusAfterDialogs::FocusAfterDialogs(QWidget& owner) : owner_(owner) {
  qApp->installEventFilter(this);
}

FocusAfterDialogs::~FocusAfterDialogs() { qApp->removeEventFilter(this); }

bool FocusAfterDialogs::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Hide) return false;
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (dialog == nullptr || !dialog->isWindow() || !dialog->isModal()) return false;
  QWidget* parent = dialog->parentWidget();
  // QPointer turns null if that window is destroyed before the queued call runs.
  QPointer<QWidget> back = parent != nullptr ? parent->window() : &owner_;
  // After the dialog has gone: activating now would be undone by its close.
  QTimer::singleShot(0, this, [back] {
    if (back && back->isVisible()) back->activateWindow();
  });
  return false;
}

}  // namespace morvane
