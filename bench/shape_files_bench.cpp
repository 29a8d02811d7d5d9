// Shape files at the speed of the disk, in two parts.
//
// morvane-cli convert of 32,767 objects between a data file and each text
// kind, both ways, run as a child process against cat of the text kind's
// bytes into a file, each timed by the CPU time the child used:
//   convert / cat                                     at most 4x
//   peak resident memory above the program's own      at most 2x the larger
//                                                     file plus the document
// Saving then opening large shapes in process, against plain stream I/O of
// the same number of bytes:
//   save+open / plain I/O      at most 4x (data file) and 8x (text kinds)
//   per-object time at 32,767 objects / per-object time at 1,000: at most 1.5x
#include <benchmark/benchmark.h>

#include "child_process.h"
#include "ratio_reporter.h"
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "document/shape_document.h"
#include "shapefiles/shape_file_reader.h"
#include "shapefiles/shape_file_writer.h"
#include "support/file_io.h"

namespace morvane {
namespace {

struct KindRow {
  FileKind fileKind;
  const char* name;
  const char* extension;
  double goal;  // the largest allowed ratio to plain I/O
};
constexpr KindRow kKinds[] = {
    {FileKind::VisualBasic5, "vb5", ".frm", 8}, {FileKind::VisualBasic4, "vb4", ".frm", 8},
    {FileKind::DataFile, "dat", ".dat", 4},     {FileKind::Delphi, "delphi", ".pas", 8},
    {FileKind::Cpp, "cpp", ".cpp", 8},
};

std::string BenchFolder() {
  static std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvane-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}

// Objects of every type, small enough that the header fits 16 bits.
ShapeDocument ManyObjects(int count) {
  ShapeDocument document;
  for (int i = 0; i < count; ++i) {
    auto object = std::make_shared<DrawingObject>();
    const auto code = static_cast<int16_t>(i % 4);
    object->ObjectType = ObjectTypeFromCode(code);
    object->Method = CombineMethodFromCode(code);
    if (object->IsPolygon()) {
      object->Top = CodeOf(FillMode::Alternate);
      object->PolyPoints = {{int16_t(i % 1000), 5}, {60, int16_t(i % 900)}, {30, 40}};
    } else {
      object->Left = static_cast<int16_t>(i % 1000);
      object->Top = static_cast<int16_t>(i % 700);
      object->Right = static_cast<int16_t>(object->Left + 100);
      object->Bottom = static_cast<int16_t>(object->Top + 50);
      object->RoundedRectX = 7;
      object->RoundedRectY = 9;
    }
    document.DrawingObjects.push_back(object);
  }
  document.ComputeShapeExtent();
  return document;
}

ShapeDocument OneLargePolygon(int points) {
  ShapeDocument document;
  auto polygon = std::make_shared<DrawingObject>();
  polygon->ObjectType = ObjectType::Polygon;
  polygon->Top = CodeOf(FillMode::Winding);
  for (int i = 0; i < points; ++i) {
    polygon->PolyPoints.push_back({static_cast<int16_t>(i % 1500), static_cast<int16_t>(i % 999)});
  }
  document.DrawingObjects.push_back(polygon);
  document.ComputeShapeExtent();
  return document;
}

size_t SaveAndOpen(const ShapeDocument& document, const KindRow& kind) {
  std::string path = BenchFolder() + "/shape" + kind.extension;
  auto files = BuildShapeFiles(document, kind.fileKind, path, WriterSettings{}, nullptr);
  if (!files || !WriteFilesAtomically(*files)) std::abort();
  size_t bytes = 0;
  for (const OutputFile& file : *files) bytes += file.bytes.size();
  auto read = ReadWholeFile(path);
  auto content = ReadShapeFile(*read, kind.fileKind, path, 15, 15, ReadAnswers{});
  if (!content || content->objects.size() != document.DrawingObjects.size()) std::abort();
  return bytes;
}

enum class BenchShape { ManyObjects, OneLargePolygon };

void BM_SaveOpen(benchmark::State& state, const KindRow kind, BenchShape shape) {
  const int count = static_cast<int>(state.range(0));
  ShapeDocument document =
      shape == BenchShape::OneLargePolygon ? OneLargePolygon(count) : ManyObjects(count);
  size_t bytes = 0;
  for (auto _ : state) bytes = SaveAndOpen(document, kind);
  state.counters["bytes"] = static_cast<double>(bytes);
}

// Writing and reading the same number of bytes with plain streams.
void BM_PlainStreamIO(benchmark::State& state) {
  const std::string payload(static_cast<size_t>(state.range(0)), 'x');
  const std::string path = BenchFolder() + "/plain.bin";
  for (auto _ : state) {
    {
      std::ofstream out(path, std::ios::binary);
      out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    }
    std::ifstream in(path, std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(back);
  }
}

// ---- morvane-cli convert against cat ----

constexpr int kConvertObjects = 32767;
constexpr double kConvertTimeGoal = 4.0;
constexpr double kConvertMemoryGoal = 2.0;  // times the larger file, plus the document

struct TextKind {
  const char* kind;
  const char* extension;
  const char* companionExtension;  // nullptr when the kind writes one file
};
constexpr TextKind kTextKinds[] = {
    {"vb5", ".frm", nullptr}, {"delphi", ".pas", ".dfm"}, {"cpp", ".cpp", ".h"}};

enum class Direction { FromDataFile, ToDataFile };

std::string ConvertPath(const std::string& name) { return BenchFolder() + "/convert-" + name; }

std::vector<std::string> TextFiles(const TextKind& kind) {
  std::vector<std::string> files{ConvertPath(std::string("shape") + kind.extension)};
  if (kind.companionExtension) files.push_back(ConvertPath(std::string("shape") + kind.companionExtension));
  return files;
}

double FileBytes(const std::vector<std::string>& files) {
  double bytes = 0;
  for (const std::string& file : files) bytes += static_cast<double>(std::filesystem::file_size(file));
  return bytes;
}

// What the document's objects hold in memory: each object with its shared
// block and allocation header, its reference in the list, a polygon's points.
double DocumentBytes(const ShapeDocument& document) {
  constexpr double kSharedBlock = 16;
  constexpr double kAllocationHeader = 16;
  double bytes = 0;
  for (const DrawingObjectRef& object : document.DrawingObjects) {
    bytes += sizeof(DrawingObject) + kSharedBlock + kAllocationHeader + sizeof(DrawingObjectRef);
    if (!object->PolyPoints.empty()) {
      bytes += kAllocationHeader + sizeof(PolyPoint) * static_cast<double>(object->PolyPoints.size());
    }
  }
  return bytes;
}

ChildCost RunConvert(const std::string& input, const std::string& output, const char* kind) {
  return RunChild(MORVANE_CLI_PATH, {"convert", input, output, "--kind", kind});
}

// Writes the data files (the large shape, and one object for the program's
// own memory), then converts the large one to every text kind. Done before
// anything else: a child's peak memory counts its parent's at the fork, so
// the bench stays small while it runs children.
double PrepareConvertFiles() {
  double documentBytes = 0;
  {
    ShapeDocument large = ManyObjects(kConvertObjects);
    documentBytes = DocumentBytes(large);
    ShapeDocument one = ManyObjects(1);
    for (const auto& [document, name] : {std::pair{&large, "shape.dat"}, std::pair{&one, "one.dat"}}) {
      auto files = BuildShapeFiles(*document, FileKind::DataFile, ConvertPath(name), WriterSettings{}, nullptr);
      if (!files || !WriteFilesAtomically(*files)) std::abort();
    }
  }
  ::malloc_trim(0);
  for (const TextKind& kind : kTextKinds) {
    if (!RunConvert(ConvertPath("shape.dat"), TextFiles(kind)[0], kind.kind).succeeded) std::abort();
  }
  return documentBytes;
}

// The peak memory of the program converting a one-object shape: what it
// holds whatever the file.
double ProgramOwnPeakBytes() {
  double lowest = 0;
  for (int run = 0; run < 5; ++run) {
    const ChildCost cost = RunConvert(ConvertPath("one.dat"), ConvertPath("one.frm"), "vb5");
    if (!cost.succeeded) std::abort();
    lowest = run == 0 ? cost.peakResidentBytes : std::min(lowest, cost.peakResidentBytes);
  }
  return lowest;
}

// The middle of the figures: a write that waited for the disk's writeback
// now and then moves a mean, not the median.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void BM_Convert(benchmark::State& state, const TextKind kind, Direction direction,
                double programOwnBytes) {
  const std::vector<std::string> textFiles = TextFiles(kind);
  const bool fromDataFile = direction == Direction::FromDataFile;
  const std::string input = fromDataFile ? ConvertPath("shape.dat") : textFiles[0];
  const std::string output = fromDataFile ? ConvertPath(std::string("out") + kind.extension)
                                          : ConvertPath("out.dat");
  std::vector<double> convertSeconds;
  std::vector<double> catSeconds;
  std::vector<double> peakBytes;
  for (auto _ : state) {
    const ChildCost convert = RunConvert(input, output, fromDataFile ? kind.kind : "dat");
    const ChildCost cat = RunChild("cat", textFiles, ConvertPath("copy"));
    if (!convert.succeeded || !cat.succeeded) {
      state.SkipWithError("a child program failed");
      return;
    }
    state.SetIterationTime(convert.cpuSeconds);
    convertSeconds.push_back(convert.cpuSeconds);
    catSeconds.push_back(cat.cpuSeconds);
    peakBytes.push_back(convert.peakResidentBytes);
  }
  state.counters["convertCpuMs"] = 1000 * Median(convertSeconds);
  state.counters["catCpuMs"] = 1000 * Median(catSeconds);
  state.counters["timeRatio"] = Median(convertSeconds) / Median(catSeconds);
  state.counters["memoryAboveProgram"] = *std::max_element(peakBytes.begin(), peakBytes.end()) - programOwnBytes;
  state.counters["largerFile"] = std::max(FileBytes(textFiles), FileBytes({ConvertPath("shape.dat")}));
}

// Prints each convert's figures and the goals they meet; true when all are met.
bool ReportConvertGoals(const RatioReporter& reporter, double documentBytes) {
  bool allMet = true;
  std::printf("\nconvert: the document holds %.1f MB; memory is the peak above the program's own\n",
              documentBytes / 1e6);
  std::printf("%-22s %8s %8s %8s %6s %10s %8s %s\n", "convert, 32767 objects", "cpu ms",
              "cat ms", "cpu/cat", "goal", "memory MB", "goal MB", "");
  for (const auto& [name, counters] : reporter.counters) {
    if (!name.starts_with("Convert/")) continue;
    const double timeRatio = counters.at("timeRatio");
    const double memory = counters.at("memoryAboveProgram");
    const double memoryGoal = kConvertMemoryGoal * counters.at("largerFile") + documentBytes;
    const bool timeMet = timeRatio <= kConvertTimeGoal;
    const bool memoryMet = memory <= memoryGoal;
    allMet = allMet && timeMet && memoryMet;
    const std::string shortName = name.substr(0, name.find('/', std::string_view("Convert/").size()));
    std::printf("%-22s %8.1f %8.1f %7.2fx %5.1fx %10.1f %8.1f %s\n", shortName.c_str(),
                counters.at("convertCpuMs"), counters.at("catCpuMs"), timeRatio, kConvertTimeGoal,
                memory / 1e6, memoryGoal / 1e6,
                timeMet && memoryMet ? "both goals met"
                : timeMet            ? "time met, MEMORY MISSED"
                : memoryMet          ? "memory met, TIME MISSED"
                                     : "BOTH MISSED");
  }
  return allMet;
}

}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
  benchmark::Initialize(&argc, argv);

  // The children first, while this process is small.
  const double documentBytes = PrepareConvertFiles();
  const double programOwnBytes = ProgramOwnPeakBytes();
  for (const TextKind& kind : kTextKinds) {
    for (Direction direction : {Direction::FromDataFile, Direction::ToDataFile}) {
      const std::string name = direction == Direction::FromDataFile
                                   ? std::string("Convert/dat->") + kind.kind
                                   : std::string("Convert/") + kind.kind + "->dat";
      benchmark::RegisterBenchmark(name.c_str(), BM_Convert, kind, direction, programOwnBytes)
          ->UseManualTime()
          ->Iterations(15)  // each write waits for the disk: a fixed count bounds the wall time
          ->Unit(benchmark::kMillisecond);
    }
  }
  RatioReporter convertReporter;
  benchmark::RunSpecifiedBenchmarks(&convertReporter, "^Convert/");
  benchmark::ClearRegisteredBenchmarks();

  for (const KindRow& kind : kKinds) {
    benchmark::RegisterBenchmark((std::string("SaveOpen/objects/") + kind.name).c_str(),
                                 BM_SaveOpen, kind, BenchShape::ManyObjects)
        ->Arg(1000)
        ->Arg(32767)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("SaveOpen/polygon/") + kind.name).c_str(),
                                 BM_SaveOpen, kind, BenchShape::OneLargePolygon)
        ->Arg(32767)
        ->Unit(benchmark::kMillisecond);
  }
  // Run the shape benchmarks first to learn their sizes, then plain I/O of each size.
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::map<std::string, std::string> plainNameOf;
  for (const auto& [name, counters] : reporter.counters) {
    const double size = counters.at("bytes");
    auto* plain = benchmark::RegisterBenchmark("PlainStreamIO", BM_PlainStreamIO);
    plain->Arg(static_cast<int64_t>(size))->Unit(benchmark::kMillisecond);
    plainNameOf[name] = "PlainStreamIO/" + std::to_string(static_cast<int64_t>(size));
  }
  RatioReporter plainReporter;
  benchmark::RunSpecifiedBenchmarks(&plainReporter, "PlainStreamIO");

  std::printf("\n%-34s %12s %8s %8s\n", "save+open", "bytes", "ratio", "goal");
  bool allMet = true;
  for (const KindRow& kind : kKinds) {
    for (const char* shape : {"objects", "polygon"}) {
      std::string name = std::string("SaveOpen/") + shape + "/" + kind.name + "/32767";
      double ratio = reporter.timePerIteration[name] / plainReporter.timePerIteration[plainNameOf[name]];
      allMet = allMet && ratio <= kind.goal;
      std::printf("%-34s %12.0f %7.1fx %7.1fx\n", name.c_str(), reporter.counters[name]["bytes"], ratio, kind.goal);
    }
  }
  std::printf("\n%-34s %8s %8s\n", "per-object time 32767 / 1000", "ratio", "goal");
  for (const KindRow& kind : kKinds) {
    std::string base = std::string("SaveOpen/objects/") + kind.name;
    double ratio = (reporter.timePerIteration[base + "/32767"] / 32767) / (reporter.timePerIteration[base + "/1000"] / 1000);
    allMet = allMet && ratio <= 1.5;
    std::printf("%-34s %7.2fx %7.1fx\n", kind.name, ratio, 1.5);
  }
  allMet = ReportConvertGoals(convertReporter, documentBytes) && allMet;
  std::printf("\n%s\n", allMet ? "all goals met" : "SOME GOALS MISSED");
  std::filesystem::remove_all(BenchFolder());
  benchmark::Shutdown();
  return 0;
}
