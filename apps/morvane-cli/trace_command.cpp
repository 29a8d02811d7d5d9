// morvane-cli trace IMAGE OUT: traces a picture into polygons (or covers it
// with rectangles) as the edge tracer's "Start Tracing" and "Add All" would,
// and writes the shape file.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "cli_command.h"
#include "cli_options.h"
#include "platform/module_picture_files.h"
#include "shape_saving.h"
#include "shapefiles/file_kinds.h"
#include "support/number_text.h"
#include "tracer/bitmap_file_reader.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"
#include "tracer/trace_picture.h"
#include "tracer/status_line.h"
#include "tracer_window/traced_shape_handover.h"
#include "tracer_window/tracer_texts.h"

namespace morvane::cli {
namespace {

// Pictures from this many pixels up show their progress on stderr, when it is
// a terminal.
constexpr long long kLargePicturePixels = 1'000'000;
// A progress line is shown each time the count of handed-over shapes reaches a multiple of this,
// e.g. after shapes 100, 200 and 300.
constexpr int kShapesPerProgressLine = 100;

// Values of "--method" and "--combine"; CheckedTransformer matches them ignoring case and refuses
// any other word.
const std::map<std::string, TraceMethod> kMethodNames = {
    {"new", TraceMethod::New},
    {"original", TraceMethod::Original},
    {"exact", TraceMethod::Exact},
    {"rect", TraceMethod::RectFill}};
const std::map<std::string, CombineMethod> kCombineNames = {{"and", CombineMethod::And},
                                                            {"or", CombineMethod::Or},
                                                            {"xor", CombineMethod::Xor},
                                                            {"not", CombineMethod::Not}};

// Everything the trace command's options fill in. DefineTrace shares one instance between the
// parser and the action, so the values are read only when the action runs after parsing.
struct TraceOptions {
  std::string image;
  std::string output;
  TraceMethod method = TraceMethod::New;
  uint32_t transparent = 0;
  uint32_t solid = 0;
  std::optional<TraceArea> area;
  CombineMethod combine = CombineMethod::Or;
  bool noAutoTry = false;
  FileKind fileKind = FileKind::VisualBasic5;
  bool dump = false;
  ScreenOptions screen;
  CLI::Option* kindOption = nullptr;  // not given: the kind comes from OUT's name
  // The option handles let Trace tell a colour given on the command line from the field's default,
  // which a colour of 0 could not show.
  CLI::Option* transparentOption = nullptr;
  CLI::Option* solidOption = nullptr;
};

// A bar of the reading's percentage, as "[#####     ] ".
std::string ReadingBar(int percent) {
  constexpr int kBarWidth = 20;
  // E.g. percent 37: 37 × 20 / 100 = 14 hashes and 6 spaces; values outside 0..100 are clamped
  // first, so the bar always has 20 cells.
  const int filled = std::clamp(percent, 0, 100) * kBarWidth / 100;
  return "[" + std::string(static_cast<size_t>(filled), '#') +
         std::string(static_cast<size_t>(kBarWidth - filled), ' ') + "] ";
}

// The status goes to the progress line and the rectangle fill's rectangles
// into the shape.
class TraceProgress : public TraceStatus {
 public:
  // Holds references to the document and the progress line, which must outlive it; Trace keeps all
  // three on its stack.
  TraceProgress(ShapeDocument& document, CombineMethod method, StatusLine& progress)
      : document_(document), method_(method), progress_(progress) {}

  // The hand-over callback in Trace tests this before each append; once it holds a refusal, later
  // polygons are skipped and Trace reports the refusal after tracing ends.
  Status handOver;  // the first refusal of the shape

  void ReadingProgressed(const ReadingProgress& progress) override {
    progress_.Show(ReadingBar(progress.Percent()) + ReadingProgressText(progress));
  }
  // The first refusal ends the fill: the shape is refused whole.
  FillNext RectangleFound(GridPoint topLeft, GridPoint end) override {
    // Each rectangle is appended with the chosen combine method; returning Stop on a refusal ends
    // the fill without looking for more rectangles.
    handOver = AppendRectFillRectangle(document_, topLeft.X, topLeft.Y, end.X, end.Y, method_);
    return handOver ? FillNext::Continue : FillNext::Stop;
  }

 protected:
  // The tracer's status texts replace the progress line's text, as the reading bar does.
  void ShowStatus(std::string_view text) override { progress_.Show(text); }

 private:
  ShapeDocument& document_;
  CombineMethod method_;
  StatusLine& progress_;
};

// The area's four cells, named as the option's help names them.
constexpr std::array<std::string_view, 4> kAreaValueNames = {"L", "T", "R", "B"};

// The area written "L,T,R,B"; a value out of range is named with the range
// it must lie in.
TraceArea ReadArea(const std::string& text) {
  // Exactly four whole-number values are required, so "0,0,99" or "0,0,99,x" give the format
  // message before any range check.
  const std::vector<std::string_view> values = SeparatedValues(text, ',');
  if (values.size() != kAreaValueNames.size() || !std::ranges::all_of(values, IsWholeNumberText)) {
    throw CLI::ValidationError("--area", "expected L,T,R,B, four whole numbers, e.g. 0,0,99,49");
  }
  std::array<int16_t, 4> cells{};
  for (size_t place = 0; place < values.size(); ++place) {
    // Each value is range-checked on its own, so "0,0,40000,0" reports "R is 40000; each of
    // L,T,R,B is from -32768 to 32767".
    const std::optional<int16_t> cell = ParseInteger<int16_t>(values[place]);
    if (!cell) {
      throw CLI::ValidationError(
          "--area", std::string(kAreaValueNames[place]) + " is " + std::string(values[place]) +
                        "; each of L,T,R,B is from " +
                        std::to_string(std::numeric_limits<int16_t>::min()) + " to " +
                        std::to_string(std::numeric_limits<int16_t>::max()));
    }
    cells[place] = *cell;
  }
  return {cells[0], cells[1], cells[2], cells[3]};
}

// Writes each object to standard output in document order: a rectangle as "rect L T R B", anything
// else as "poly" followed by its points, e.g. "poly 0,0 10,0 10,5".
void PrintObjects(const ShapeDocument& document) {
  for (const DrawingObjectRef& object : document.DrawingObjects) {
    if (object->ObjectType == ObjectType::Rectangle) {
      std::cout << "rect " << object->Left << ' ' << object->Top << ' ' << object->Right << ' '
                << object->Bottom << '\n';
      continue;
    }
    std::cout << "poly";
    for (const PolyPoint& point : object->PolyPoints) std::cout << ' ' << point.X << ',' << point.Y;
    std::cout << '\n';
  }
}

int Trace(TraceOptions& options) {
  FileKind fileKind = options.fileKind;
  // Without an explicit "--kind" the kind follows OUT's name, falling back to VisualBasic5;
  // count() is used because fileKind's own default is also VisualBasic5.
  if (options.kindOption->count() == 0) {
    fileKind = ChooseFileKind(options.output, FileKind::VisualBasic5).fileKind;
  }
  ModulePictureFiles codecs;
  Expected<TracedPicture> picture = LoadTracedPicture(options.image, codecs);
  if (!picture) return ReportError(picture.message());
  // An empty picture is refused before the size check and before Pixel(0, 0) reads its top-left
  // pixel.
  if (picture->Width() == 0 || picture->Height() == 0) {
    return ReportError(options.image + ": the picture is empty.");
  }
  if (picture->Width() > kLargestTracedPictureSide ||
      picture->Height() > kLargestTracedPictureSide) {
    return ReportError(options.image + ": the picture is " + std::to_string(picture->Width()) +
                       " x " + std::to_string(picture->Height()) +
                       " pixels; the tracer takes at most " +
                       std::to_string(kLargestTracedPictureSide) + " a side.");
  }

  // The chosen colour is the top-left pixel's unless given; the two extra
  // columns and rows take the colour that counts as background.
  const Colour topLeft = picture->Pixel(0, 0);
  // "--solid" and "--transparent" exclude each other, so at most one replaces chosen; with
  // neither, the top-left pixel's colour is the transparent one.
  const bool solid = options.solidOption->count() > 0;
  ColourSwitch colourSwitch = solid ? ColourSwitch::Solid : ColourSwitch::Transparent;
  Colour chosen = topLeft;
  if (solid) chosen = options.solid;
  if (options.transparentOption->count() > 0) chosen = options.transparent;
  // In solid mode chosen names the shape's colour, not the background, so the extra columns and
  // rows take the top-left pixel's colour instead.
  const PictureBoxImage pictureBox(std::move(*picture), solid ? topLeft : chosen);

  // Counted on the picture box, whose extra columns and rows are included in its width and height.
  const long long pixels = static_cast<long long>(pictureBox.Width()) * pictureBox.Height();
  // Progress goes to stderr only when it is a terminal and the picture is large, so redirected
  // runs carry no progress text.
  const bool onTerminal = ::isatty(STDERR_FILENO) == 1;
  StatusLine progress(std::cerr, pixels >= kLargePicturePixels && onTerminal ? StatusShown::OnTerminal
                                                                             : StatusShown::Never);
  ShapeDocument document;
  TraceProgress traceProgress(document, options.combine, progress);
  const TraceParameters parameters{options.method, !options.noAutoTry, options.area, chosen,
                                   colourSwitch, options.combine};
  int shapes = 0;
  // The callback receives each traced polygon in hand-over order; after the first refusal it keeps
  // counting shapes for the progress line but appends nothing more.
  TracePicture(pictureBox, parameters, traceProgress,
               [&](std::vector<PolyPoint>& points, CombineMethod method) {
                 if (traceProgress.handOver) {
                   traceProgress.handOver =
                       AppendTracedPolygon(document, points, method, FillMode::Alternate);
                 }
                 if (++shapes % kShapesPerProgressLine == 0) {
                   progress.Show("Tracing Edges... " + std::to_string(shapes) + " shapes");
                 }
               });
  progress.Show("Done.");
  progress.End();
  // A refusal is reported before an empty result; a trace that appended nothing reports the
  // tracer's no-more-edges text.
  if (!traceProgress.handOver) return ReportError(options.image + ": " + traceProgress.handOver.message());
  if (document.DrawingObjects.empty()) {
    return ReportError(options.image + ": " + std::string(kNoMoreEdgesText));
  }
  // The dump is printed before saving, so with OUT "-" it comes before the shape file's text on
  // standard output.
  if (options.dump) PrintObjects(document);
  Status written =
      SaveShapeFiles(document, fileKind, options.output, options.screen, options.image);
  if (!written) return ReportError(written.message());
  return 0;
}

}  // namespace

CommandAction DefineTrace(CLI::App& command) {
  // The options live in a shared_ptr captured by the "--area" callback and the returned action, so
  // they outlive this function while CLI11 fills them during parsing.
  auto options = std::make_shared<TraceOptions>();
  command.add_option("IMAGE", options->image, "The picture to trace (bmp, png, gif, jpg, ico, cur)")
      ->required();
  command.add_option("OUT", options->output, "The shape file to write; - for standard output")
      ->required();
  command.add_option("--method", options->method, "Outline tracing (new, original), exact pixel outlines (exact) or rect fill")
      ->transform(CLI::CheckedTransformer(kMethodNames, CLI::ignore_case))
      ->default_str("new");
  options->transparentOption = AddColourOption(command, "--transparent", options->transparent,
                                               "The background colour 0xBBGGRR (default: the "
                                               "top-left pixel's)");
  options->solidOption =
      AddColourOption(command, "--solid", options->solid, "The shape's colour 0xBBGGRR");
  // Giving both "--transparent" and "--solid" is a parse error.
  options->transparentOption->excludes(options->solidOption);
  // ReadArea runs inside the option's callback, so a malformed or out-of-range area stops the
  // command during parsing, before Trace runs.
  command.add_option_function<std::string>(
      "--area", [options](const std::string& text) { options->area = ReadArea(text); },
      "The traced cells L,T,R,B, inclusive (default: the whole picture and its two extra "
      "columns and rows)");
  command.add_option("--combine", options->combine, "How the traced objects combine")
      ->transform(CLI::CheckedTransformer(kCombineNames, CLI::ignore_case))
      ->default_str("or");
  command.add_flag("--no-auto-try", options->noAutoTry,
                   "Do not try again automatically where outlines branch");
  options->kindOption =
      AddKindOption(command, options->fileKind,
                    "The kind to write (default: from OUT's name; a form when it gives none)");
  command.add_flag("--dump", options->dump, "Print each traced object in hand-over order");
  AddScreenOptions(command, options->screen);
  // The action reads the options only when run, after parsing has filled them.
  return [options] { return Trace(*options); };
}

}  // namespace morvane::cli
