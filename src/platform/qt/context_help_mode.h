// ContextHelpMode: the help pointer that waits for one click. While it is on,
// a click on a tool or menu item reaches the editor (which then shows that
// tool's help instead of running it); a click anywhere else, or Escape, only
// ends the mode.
#pragma once

#include <QObject>
#include <functional>

namespace morvane {

class ContextHelpMode : public QObject {
 public:
  explicit ContextHelpMode(std::function<void()> ended) : ended_(std::move(ended)) {}
  ~ContextHelpMode() override;

  void Enter();
  bool Active() const { return active_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Leave();

  std::function<void()> ended_;
  bool active_ = false;
};

}  // namespace morvane
