/*
 * Writes the status over one terminal line, using a carriage return and a clock that can be
 * replaced. Show holds back texts that come too soon, and End, which the destructor also calls,
 * writes the held text and closes the line.
 */
#include "tracer/status_line.h"

namespace morvane {

StatusLine::StatusLine(std::ostream& out, StatusShown shown, Clock clock)
    : out_(out), shown_(shown == StatusShown::OnTerminal), clock_(std::move(clock)) {}

void StatusLine::Show(std::string_view text) {
  if (!shown_) return;
  pending_ = text;
  holding_ = true;
  const auto now = clock_();
  if (lastWrite_ && now - *lastWrite_ < kInterval) return;
  lastWrite_ = now;
  Write();
}

void StatusLine::End() {
  if (holding_) Write();
  if (width_ > 0) out_ << "\n" << std::flush;
  width_ = 0;
}

void StatusLine::Write() {
  holding_ = false;
  const size_t width = pending_.size();
  std::string line = pending_;
  // Pads with spaces to the old width so no tail of a longer text is left: "abc" after "abcdef" is
  // written as "abc   ".
  if (line.size() < width_) line.append(width_ - line.size(), ' ');
  width_ = width;
  out_ << "\r" << line << std::flush;
}

}  // namespace morvane
