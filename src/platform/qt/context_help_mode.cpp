/*
 * Enter sets the help cursor and installs an application-wide event filter; eventFilter decides
 * for each event whether it reaches its widget. Leave undoes both steps and calls ended_, and the
 * destructor restores the cursor if the mode is still on.
 */
#include "platform/qt/context_help_mode.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

namespace morvane {
namespace {

// Tools and menus take the click; the menu bar only opens a menu with it.
bool TakesHelpClicks(const QWidget* widget) {
  // Parents are walked, so a button inside a toolbar counts.
  for (const QWidget* up = widget; up != nullptr; up = up->parentWidget()) {
    if (qobject_cast<const QToolBar*>(up) || qobject_cast<const QMenu*>(up) ||
        qobject_cast<const QMenuBar*>(up)) {
      return true;
    }
  }
  return false;
}

}  // namespace

ContextHelpMode::~ContextHelpMode() {
  if (active_) QApplication::restoreOverrideCursor();
}

void ContextHelpMode::Enter() {
  // A repeated Enter is ignored, so the cursor is pushed once and one restore undoes it.
  if (active_) return;
  active_ = true;
  QApplication::setOverrideCursor(Qt::WhatsThisCursor);
  qApp->installEventFilter(this);
}

void ContextHelpMode::Leave() {
  if (!active_) return;
  active_ = false;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  ended_();
}

bool ContextHelpMode::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      // Only Escape is consumed; every other key passes.
      if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
      Leave();
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Returning true stops presses outside tools and menus; the release then ends the mode.
      return widget != nullptr && !TakesHelpClicks(widget);
    case QEvent::MouseButtonRelease:
      if (widget == nullptr) return false;
      if (!TakesHelpClicks(widget)) {
        Leave();
        return true;
      }
      // The mode stays on past a menu bar release so the opened menu can take the click.
      if (qobject_cast<QMenuBar*>(widget)) return false;
      // The release triggers the tool first; the mode ends after it.
      QMetaObject::invokeMethod(this, [this] { Leave(); }, Qt::QueuedConnection);
      return false;
    default:
      return false;
  }
}

}  // namespace morvane
