// What a window shows of the work in it: its caption and its status bar's
// simple text. A main window implements both; parts that only report take
// the one they need.
#pragma once

#include <string_view>

namespace morvane {

class StatusSink {
 public:
  virtual ~StatusSink() = default;
  virtual void SetStatusText(std::string_view text) = 0;
};

class WindowCaption {
 public:
  virtual ~WindowCaption() = default;
  virtual void SetCaption(std::string_view caption) = 0;
};

}  // namespace morvane
