// Shapes and comparisons shared by the shape file writer tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "document/shape_document.h"
#include "shapefiles/writer_settings.h"
#include "support/drawing_objects.h"
#include "support/file_io.h"
#include "support/text_lines.h"

namespace morvane::testing {

// One object of each type, every method, a polygon second: the shape of the
// golden files in tests/data/golden/four_objects.*.
inline ShapeDocument FourObjectsDocument() {
  ShapeDocument document;
  document.DrawingObjects = {
      MakeRectangle(10, 20, 110, 70, CombineMethod::Or),
      MakePolygon({{5, 5}, {60, 5}, {30, 40}}, CombineMethod::Not, FillMode::Alternate),
      MakeBox(ObjectType::RoundedRectangle, 120, 10, 200, 90, CombineMethod::Xor, 8, 6),
      MakeBox(ObjectType::Ellipse, 30, 80, 90, 131, CombineMethod::And),
  };
  document.ComputeShapeExtent();
  return document;
}

// Different twips per pixel in X and Y, so that a swapped axis shows; the
// screen height makes the centring's division truncate.
inline WriterSettings GoldenSettings() {
  WriterSettings settings;
  settings.TwipsPerPixelX = 15;
  settings.TwipsPerPixelY = 12;
  settings.ScreenWidthTwips = 28800;
  settings.ScreenHeightTwips = 12961;
  return settings;
}

inline std::string ReadGolden(const std::string& name) {
  Expected<std::string> bytes = ReadWholeFile(std::string(MORVANE_TEST_DATA) + "/golden/" + name);
  EXPECT_TRUE(bytes.ok()) << name;
  return bytes.ok() ? *bytes : std::string();
}

// Line by line first, so that a difference names its line; then byte for
// byte, so that line ends count too.
inline void ExpectSameText(std::string_view actual, std::string_view expected) {
  std::vector<std::string_view> actualLines = SplitLines(actual);
  std::vector<std::string_view> expectedLines = SplitLines(expected);
  for (size_t index = 0; index < std::min(actualLines.size(), expectedLines.size()); ++index) {
    EXPECT_EQ(actualLines[index], expectedLines[index]) << "line " << index + 1;
  }
  EXPECT_EQ(actualLines.size(), expectedLines.size());
  EXPECT_TRUE(actual == expected) << "the bytes differ (line ends?)";
}

// The lines of a generated text without their CR LF ends.
inline std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
  return lines;
}

}  // namespace morvane::testing
