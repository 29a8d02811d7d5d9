// StatusLine: the tracer's status as one line of a terminal that each new
// text overwrites, written at most ten times a second.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace morvane {

// Whether the status is written at all: only a terminal shows a line that
// overwrites itself; anywhere else it would only pile up.
enum class StatusShown { Never, OnTerminal };

class StatusLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // A status faster than the eye gains nothing and costs the terminal.
  static constexpr std::chrono::milliseconds kInterval{100};

  StatusLine(std::ostream& out, StatusShown shown, Clock clock = std::chrono::steady_clock::now);
  ~StatusLine() { End(); }
  StatusLine(const StatusLine&) = delete;
  StatusLine& operator=(const StatusLine&) = delete;

  // Written now unless a text was written less than kInterval ago; then
  // held until the next one that may be written, or the end.
  void Show(std::string_view text);
  // Writes the text held back, so the line ends on the latest status, and
  // ends the line: what is said next starts a line of its own.
  void End();

 private:
  void Write();

  std::ostream& out_;
  bool shown_;
  Clock clock_;
  std::optional<std::chrono::steady_clock::time_point> lastWrite_;
  std::string pending_;
  bool holding_ = false;
  // The width of the line on the terminal, which a shorter text blanks out.
  size_t width_ = 0;
};

}  // namespace morvane
