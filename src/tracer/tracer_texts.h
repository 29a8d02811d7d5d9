// The tracer's own texts: status lines and the keys of the tools it enables.
#pragma once

#include <string>
#include <string_view>

#include "tracer/tracer_ports.h"

namespace morvane {

// ReadingProgressText puts the whole percent between this prefix and kPercentDoneText, so 42 reads
// as in the declaration below; the two spaces and the opening bracket belong to the prefix.
inline constexpr std::string_view kReadingBitmapText = "Reading Bitmap...  (";
inline constexpr std::string_view kPercentDoneText = "% done)";
inline constexpr std::string_view kResolvingEdgesText = "Resolving Edges...";
inline constexpr std::string_view kTracingEdgesText = "Tracing Edges...";
// Where a number is to sit between these pieces, the piece before it ends in a space and the one
// after begins with one.
inline constexpr std::string_view kAttemptText = "Tracing Edges (Attempt ";
inline constexpr std::string_view kAttemptOfText = " of ";
inline constexpr std::string_view kAttemptPossiblesText = " possibles)...";
inline constexpr std::string_view kDoneText = "Done.";
inline constexpr std::string_view kNoMoreEdgesText = "No more edges to trace.";

// "Reading Bitmap...  (N% done)".
std::string ReadingProgressText(const ReadingProgress& progress);

inline constexpr std::string_view kTryAgainTool = "TryAgain";
inline constexpr std::string_view kAddTool = "Add";
inline constexpr std::string_view kAddAllTool = "AddAll";
inline constexpr std::string_view kSkipTool = "Skip";
inline constexpr std::string_view kDoneTool = "Done";

}  // namespace morvane
