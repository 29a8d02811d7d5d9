// The tracer's own texts: its status lines, and the engine's steps shown as them.
#pragma once

#include <string>
#include <string_view>

#include "tracer/trace_listener.h"

namespace morvane {

inline constexpr std::string_view kReadingBitmapText = "Reading Bitmap...  (";
inline constexpr std::string_view kPercentDoneText = "% done)";
inline constexpr std::string_view kResolvingEdgesText = "Resolving Edges...";
inline constexpr std::string_view kTracingEdgesText = "Tracing Edges...";
inline constexpr std::string_view kAttemptText = "Tracing Edges (Attempt ";
inline constexpr std::string_view kAttemptOfText = " of ";
inline constexpr std::string_view kAttemptPossiblesText = " possibles)...";
inline constexpr std::string_view kDoneText = "Done.";
inline constexpr std::string_view kNoMoreEdgesText = "No more edges to trace.";

// "Reading Bitmap...  (N% done)".
std::string ReadingProgressText(const ReadingProgress& progress);
// "Tracing Edges (Attempt N of M possibles)...".
std::string AttemptText(const WalkAttempt& attempt);

// A listener that shows each step of the engine as its status line; what
// shows it (the tracer window, the command line's progress) gives ShowStatus.
class TraceStatus : public TraceListener {
 public:
  void ReadingProgressed(const ReadingProgress& progress) override {
    ShowStatus(ReadingProgressText(progress));
  }
  void ResolvingEdges() override { ShowStatus(kResolvingEdgesText); }
  void WalkStarting(const WalkAttempt& attempt) override;
  void StepDone() override { ShowStatus(kDoneText); }
  void NoShapeLeft() override { ShowStatus(kNoMoreEdgesText); }

 protected:
  virtual void ShowStatus(std::string_view text) = 0;
};

}  // namespace morvane
