// The region definition block's line prefixes and fixed texts: the comment
// lines inside every generated region function from which the shape is read
// back.
#pragma once

#include <string_view>

namespace morvane {

enum class BlockLanguage { VisualBasic, Delphi, Cpp };

struct BlockPrefixes {
  std::string_view objectLine;  // "'!" or "//!"
  std::string_view pointLine;   // "'!:" or "//!:"
  std::string_view marker;      // the line that opens the block
};

inline constexpr BlockPrefixes kVisualBasicPrefixes{"'!", "'!:", "'!Shaped Form Region Definition"};
inline constexpr BlockPrefixes kSlashPrefixes{"//!", "//!:", "//!Shaped Form Region Definition"};

constexpr const BlockPrefixes& PrefixesFor(BlockLanguage language) {
  return language == BlockLanguage::VisualBasic ? kVisualBasicPrefixes : kSlashPrefixes;
}

// A point line holds at most this many points before it ends with "EndL".
inline constexpr int kPointsPerLine = 125;

// The version of the program written into generated files and data files.
inline constexpr int kProgramMajorVersion = 6;
inline constexpr int kProgramMinorVersion = 1;

// Web addresses named in the generated comments.
inline constexpr std::string_view kProductPageAddress = "https://morvane.example.org/";
inline constexpr std::string_view kMainSiteAddress = "https://example.org/";

}  // namespace morvane
