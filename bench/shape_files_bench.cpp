// Saving then opening large shapes in every kind, against plain stream I/O
// of the same number of bytes measured in the same run. Prints the ratios
// the goals are stated in:
//   save+open / plain I/O      at most 4x (data file) and 8x (text kinds)
//   per-object time at 32,767 objects / per-object time at 1,000: at most 1.5x
#include <benchmark/benchmark.h>

#include "ratio_reporter.h"
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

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


}  // namespace
}  // namespace morvane

int main(int argc, char** argv) {
  using namespace morvane;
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
  benchmark::Initialize(&argc, argv);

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
  std::printf("\n%s\n", allMet ? "all goals met" : "SOME GOALS MISSED");
  std::filesystem::remove_all(BenchFolder());
  benchmark::Shutdown();
  return 0;
}
