// morvane-cli rects FILE: the composed region as y-x banded rectangles, as
// a line of text, JSON or a C array for programs that build their window's
// region from rectangles (Qt's setMask, the X11 shape extension, SDL).
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli_command.h"
#include "display/shape_composition.h"
#include "shape_loading.h"

namespace morvane::cli {
namespace {

enum class RectsFormat { Text, Json, CArray };

std::string TextRects(const std::vector<RegionRect>& rectangles) {
  std::string text = "rects " + std::to_string(rectangles.size());
  for (const RegionRect& r : rectangles) {
    text += ' ' + std::to_string(r.left) + ',' + std::to_string(r.top) + ',' +
            std::to_string(r.right) + ',' + std::to_string(r.bottom);
  }
  return text + '\n';
}

// x, y, width and height: what QRect, XRectangle and SDL_Rect take.
std::string Quadruple(const RegionRect& r, const char* format) {
  char text[128];
  std::snprintf(text, sizeof text, format, r.left, r.top, r.right - r.left, r.bottom - r.top);
  return text;
}

std::string JsonRects(const std::vector<RegionRect>& rectangles) {
  std::string json = "{\"count\": " + std::to_string(rectangles.size()) + ", \"rects\": [";
  for (size_t index = 0; index < rectangles.size(); ++index) {
    json += index == 0 ? "\n  " : ",\n  ";
    json += Quadruple(rectangles[index], "{\"x\": %d, \"y\": %d, \"width\": %d, \"height\": %d}");
  }
  return json + (rectangles.empty() ? "]}\n" : "\n]}\n");
}

std::string CArrayRects(const std::vector<RegionRect>& rectangles) {
  std::string code = "/* The shape as " + std::to_string(rectangles.size()) +
                     " rectangles, top to bottom: x, y, width, height. */\n";
  code += "static const int kShapeRectCount = " + std::to_string(rectangles.size()) + ";\n";
  // C has no arrays of no elements: an empty shape keeps one unused row.
  code += "static const int kShapeRects[" + std::to_string(std::max<size_t>(rectangles.size(), 1)) +
          "][4] = {\n";
  for (const RegionRect& r : rectangles) code += Quadruple(r, "  {%d, %d, %d, %d},\n");
  if (rectangles.empty()) code += "  {0, 0, 0, 0},\n";
  return code + "};\n";
}

}  // namespace

CommandAction DefineRects(CLI::App& command) {
  auto path = std::make_shared<std::string>();
  auto format = std::make_shared<RectsFormat>(RectsFormat::Text);
  command.add_option("FILE", *path, "A form, data file, Delphi unit or C++ source")->required();
  command.add_option("--format", *format, "text (default), json or c-array")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, RectsFormat>{
              {"text", RectsFormat::Text}, {"json", RectsFormat::Json}, {"c-array", RectsFormat::CArray}},
          CLI::ignore_case));
  return [path, format] {
    Expected<DrawingObjectList> objects = LoadShapeObjects(*path);
    if (!objects) return ReportError(objects.message());
    const std::vector<RegionRect> rectangles = ComposeShapeRegion(*objects).Rectangles();
    switch (*format) {
      case RectsFormat::Text:
        std::cout << TextRects(rectangles);
        break;
      case RectsFormat::Json:
        std::cout << JsonRects(rectangles);
        break;
      case RectsFormat::CArray:
        std::cout << CArrayRects(rectangles);
        break;
    }
    return 0;
  };
}

}  // namespace morvane::cli
