/*
 * Loads the GDI region cases from gdi-regions.txt in the MORVANE_TEST_DATA directory the first
 * time GdiCases is called, and keeps them for later calls. The first word of each line says what
 * it holds: "case" starts a new named case, "obj" adds a drawing object to the latest case, and
 * "rects" sets that case's expected rectangles through ReadRectangles. Lines starting with any
 * other word are skipped.
 */
#include "display/gdi_fixture.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "support/rects_text.h"

namespace morvane::testing {
namespace {

// Reads eight integers: type code, top, left, right, bottom, the rounded corner's X and Y, and
// method code; then x y pairs become polygon points. Each value is narrowed to int16_t, and a lone
// number left at the end of the line is dropped.
DrawingObjectRef ParseObject(std::istringstream& fields) {
  auto object = std::make_shared<DrawingObject>();
  int32_t numbers[8];
  for (int32_t& number : numbers) fields >> number;
  object->ObjectType = ObjectTypeFromCode(static_cast<int16_t>(numbers[0]));
  object->Top = static_cast<int16_t>(numbers[1]);
  object->Left = static_cast<int16_t>(numbers[2]);
  object->Right = static_cast<int16_t>(numbers[3]);
  object->Bottom = static_cast<int16_t>(numbers[4]);
  object->RoundedRectX = static_cast<int16_t>(numbers[5]);
  object->RoundedRectY = static_cast<int16_t>(numbers[6]);
  object->Method = CombineMethodFromCode(static_cast<int16_t>(numbers[7]));
  int32_t x = 0;
  int32_t y = 0;
  while (fields >> x >> y) {
    object->PolyPoints.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
  }
  return object;
}

std::vector<GdiCase> LoadCases() {
  std::ifstream in(std::string(MORVANE_TEST_DATA) + "/gdi-regions.txt");
  // A missing file throws, so tests fail instead of running no cases at all.
  if (!in) throw std::runtime_error("gdi-regions.txt is missing");
  std::vector<GdiCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    if (word == "case") {
      cases.emplace_back();
      fields >> cases.back().name;
    } else if (word == "obj") {
      // "obj" and "rects" lines go to the latest case, so the file must start with a "case" line.
      cases.back().objects.push_back(ParseObject(fields));
    } else if (word == "rects") {
      cases.back().expected = ReadRectangles(fields);
    }
  }
  return cases;
}

}  // namespace

const std::vector<GdiCase>& GdiCases() {
  // A function-local static is set up once; if LoadCases throws, the exception reaches the caller
  // and the next call tries again.
  static const std::vector<GdiCase> cases = LoadCases();
  return cases;
}

}  // namespace morvane::testing
