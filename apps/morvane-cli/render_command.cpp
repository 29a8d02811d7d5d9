// morvane-cli render FILE OUT: paints the shape as the editor's Redraw does
// and saves the picture as PNG or BMP (a PNG on standard output for "-"), or
// with --svg writes the shape's outline as an SVG path.
#include <string>

#include "cli_command.h"
#include "cli_options.h"
#include "display/redraw.h"
#include "display/region_outline.h"
#include "display/shape_composition.h"
#include "platform/picture_module.h"
#include "output_files.h"
#include "shape_loading.h"

namespace morvane::cli {
namespace {

// Larger pictures are refused rather than allocated.
constexpr int64_t kMaxRenderPixels = 100'000'000;

// Filled from the command line. Render then adjusts preferences in place, which is why it takes
// these options by non-const reference.
struct RenderOptions {
  std::string input;
  std::string output;
  bool outline = false;
  bool svg = false;
  // 0 means no grid; --grid itself only accepts 1 to 32767.
  int gridSpacing = 0;
  DisplayPreferences preferences;
  PixelSize size;  // 0 x 0: the shape's extent
};

int RenderOutline(const RenderOptions& options) {
  Expected<DrawingObjectList> objects = LoadShapeObjects(options.input);
  if (!objects) return ReportError(objects.message());
  const Region shape = ComposeShapeRegion(*objects);
  // An empty region is refused before anything is written.
  if (shape.IsEmpty()) {
    return ReportError(options.input + ": the shape has no pixels; there is no outline to write.");
  }
  Status written =
      WriteOutputFiles({{options.output, OutlineSvg(shape, options.preferences.ShapeColour)}});
  if (!written) return ReportError(written.message());
  return 0;
}

int Render(RenderOptions& options) {
  // The SVG path needs no picture module, so it branches off before PictureModule::Open, whose
  // failure would otherwise stop it.
  if (options.svg) return RenderOutline(options);
  const Expected<PictureModule> pictures = PictureModule::Open();
  if (!pictures) return ReportError(pictures.message());
  Expected<DrawingObjectList> objects = LoadShapeObjects(options.input);
  if (!objects) return ReportError(objects.message());
  ShapeDocument document;
  document.DrawingObjects = std::move(*objects);
  document.ComputeShapeExtent();
  PixelSize size = options.size;
  // Only the width is tested because --size sets both sides together, each at least 1. A width of
  // 0 therefore means --size was not given, and the extent supplies both sides.
  if (size.width == 0) size = {document.ShapeExtentX, document.ShapeExtentY};
  // A degenerate extent such as 0 x 40 is refused here.
  if (size.width < 1 || size.height < 1) {
    return ReportError(options.input + ": the shape's extent is empty; there is nothing to render.");
  }
  // The product is taken in int64_t. For example, 20000x6000 is 120,000,000 pixels, which is over
  // the limit, so it is refused before any painting.
  if (int64_t{size.width} * size.height > kMaxRenderPixels) {
    return ReportError(options.output + ": a " + std::to_string(size.width) + "x" +
                       std::to_string(size.height) + " picture is too large to render (at most " +
                       std::to_string(kMaxRenderPixels) + " pixels).");
  }
  DisplayPreferences& preferences = options.preferences;
  // --outline turns filling off, and the grid is on only when a spacing was given. --grid's range
  // ends at 32767, so the spacing fits int16_t.
  preferences.FilledShapes = !options.outline;
  preferences.GridOn = options.gridSpacing > 0;
  preferences.SnapSpacing = static_cast<int16_t>(options.gridSpacing);

  DrawingArea area;
  area.InnerWidth = size.width;
  area.InnerHeight = size.height;
  bool resizeLock = false;
  Redraw(document.DrawingObjects, preferences, area, resizeLock);
  // Standard output has no extension to choose the format: it takes a PNG.
  const char* format = options.output == kStandardOutput ? "PNG" : nullptr;
  // A file path passes a null format, leaving the choice to Encode with the output's name.
  Expected<std::string> picture = pictures->Encode(area.PersistentImage, options.output, format);
  if (!picture) return ReportError(picture.message());
  // Going through WriteOutputFiles sends "-" to standard output and writes a real path atomically.
  Status saved = WriteOutputFiles({{options.output, std::move(*picture)}});
  if (!saved) return ReportError(saved.message());
  return 0;
}

}  // namespace

CommandAction DefineRender(CLI::App& command) {
  auto options = std::make_shared<RenderOptions>();
  command.add_option("FILE", options->input, "The shape file to read")->required();
  command
      .add_option("OUT", options->output,
                  "The picture to write, .png or .bmp (.svg with --svg); - for standard output")
      ->required();
  CLI::Option* outline =
      command.add_flag("--outline", options->outline, "Paint the shape's one-pixel outline");
  // The range starts at 1, so gridSpacing stays 0 only when --grid is absent.
  CLI::Option* grid = AddWholeNumberOption(command, "--grid", options->gridSpacing, 1, 32767,
                                           "Grid dots every N pixels");
  AddColourOption(command, "--colour", options->preferences.ShapeColour,
                  "The shape's colour as 0xBBGGRR (default 0x0000FF, red)");
  CLI::Option* size = AddSizeOption(command, "--size", options->size,
                                    "The picture's size as WxH (default: the shape's extent)");
  // --svg cannot be combined with the picture-only options, while --colour still applies and
  // colours the outline.
  command
      .add_flag("--svg", options->svg,
                "Write the composed shape's outline as an SVG path (even-odd) instead of a picture")
      ->excludes(outline)
      ->excludes(grid)
      ->excludes(size);
  return [options] { return Render(*options); };
}

}  // namespace morvane::cli
