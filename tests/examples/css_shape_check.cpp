// Rasterises the clip path of a CSS file morvane-cli wrote and compares its
// pixels with the region morvane-cli rects gives for the shape file.
//
//   css_shape_check CLI SHAPE CSS RSVG_CONVERT
//
// The path is drawn black on white, one unit a pixel, in an SVG whose view
// box is the region's bounding box and a margin, so a path that strays
// outside the box shows too. Exit code 0 when the pixels match, 1 otherwise.
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "examples/pixel_sets.h"
#include "platform/picture_module.h"
#include "support/child_program.h"
#include "support/temp_folder.h"

namespace morvane::testing {
namespace {

constexpr int kMargin = 2;

Expected<std::string> ClipPathOf(const std::string& cssFile) {
  std::ifstream in(cssFile);
  std::stringstream css;
  css << in.rdbuf();
  static const std::regex kRule(R"re(clip-path:\s*path\(evenodd,\s*"([^"]*)"\))re");
  std::smatch match;
  const std::string text = css.str();
  if (!std::regex_search(text, match, kRule)) {
    return Failure{cssFile + " holds no clip-path: path(evenodd, \"...\"): " + text};
  }
  return match[1].str();
}

std::string SvgOfPath(const std::string& path, const RegionRect& box) {
  const std::string width = std::to_string(box.right - box.left);
  const std::string height = std::to_string(box.bottom - box.top);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
         "\" viewBox=\"" + std::to_string(box.left) + " " + std::to_string(box.top) + " " +
         width + " " + height + "\">\n<path shape-rendering=\"crispEdges\" fill=\"#000\" " +
         "fill-rule=\"evenodd\" d=\"" + path + "\"/>\n</svg>\n";
}

// The dark pixels of the picture, which shows box.
Region DarkPixels(const Raster& picture, const RegionRect& box) {
  std::vector<RegionRect> pixels;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if ((picture.Pixel(x, y) & 0xFF) < 0x80) {
        pixels.push_back({box.left + x, box.top + y, box.left + x + 1, box.top + y + 1});
      }
    }
  }
  return Region::FromRectangles(pixels);
}

Expected<Region> RasterisedClipPath(const std::string& cssFile, const RegionRect& box,
                                    const std::string& rsvgConvert) {
  Expected<std::string> path = ClipPathOf(cssFile);
  if (!path) return path.failure();
  TempFolder folder;
  folder.Write("clip.svg", SvgOfPath(*path, box));
  const ChildResult run = RunChild(
      rsvgConvert, {"-b", "white", "-o", folder.Path("clip.png"), folder.Path("clip.svg")});
  if (run.exitCode != 0) return Failure{"rsvg-convert failed: " + run.errors};
  Expected<PictureModule> module = PictureModule::OpenIn(MORVANE_PICTURE_MODULE_FOLDER);
  if (!module) return module.failure();
  Expected<Raster> picture = module->Load(folder.Path("clip.png"));
  if (!picture) return picture.failure();
  return DarkPixels(*picture, box);
}

int Check(const std::string& cli, const std::string& shapeFile, const std::string& cssFile,
          const std::string& rsvgConvert) {
  Expected<Region> expected = RegionOfRects(cli, shapeFile);
  if (!expected) {
    std::fprintf(stderr, "%s\n", expected.message().c_str());
    return 1;
  }
  RegionRect box = expected->BoundingBox();
  box = {box.left - kMargin, box.top - kMargin, box.right + kMargin, box.bottom + kMargin};
  Expected<Region> drawn = RasterisedClipPath(cssFile, box, rsvgConvert);
  if (!drawn) {
    std::fprintf(stderr, "%s\n", drawn.message().c_str());
    return 1;
  }
  const std::string difference = PixelDifference(*expected, *drawn);
  if (difference.empty()) return 0;
  std::fprintf(stderr, "The clip path is not the shape file's region: %s\n", difference.c_str());
  return 1;
}

}  // namespace
}  // namespace morvane::testing

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s CLI SHAPE CSS RSVG_CONVERT\n", argv[0]);
    return 2;
  }
  return morvane::testing::Check(argv[1], argv[2], argv[3], argv[4]);
}
