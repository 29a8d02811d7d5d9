/*
 * Writes and reads the recovery format: a signature line, two key-number lines, the file name,
 * then a data file. Reading checks each part in that order and stops at the first bad one with a
 * one-line failure naming the path. When every part is good, the remaining bytes go to the data
 * file reader.
 */
#include "shell/recovery_file.h"

#include <charconv>
#include <optional>

#include "shapefiles/data_file.h"

namespace morvane {
namespace {

constexpr std::string_view kSignatureLine = "Morvane recovery 1\n";
constexpr std::string_view kFileKindKey = "FileKind ";
constexpr std::string_view kCurrentFileKey = "CurrentFile ";

// Reads "KEY NUMBER\n" at the front of rest and moves past it.
std::optional<size_t> TakeNumberLine(std::string_view& rest, std::string_view key) {
  if (!rest.starts_with(key)) return std::nullopt;
  // Without a newline there is no complete line, so the key is not accepted.
  const size_t end = rest.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view digits = rest.substr(key.size(), end - key.size());
  size_t number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars must consume every digit, so "FileKind 3x" or "FileKind " fails instead of yielding
  // 3 or 0.
  if (error != std::errc() || stop != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  rest.remove_prefix(end + 1);
  return number;
}

Failure Damaged(const std::string& path, std::string_view what) {
  return Failure{path + " is damaged: " + std::string(what) + "."};
}

}  // namespace

std::string WriteRecoveryFile(const ShapeDocument& document) {
  // A name the shape no longer belongs to (after New) would make its
  // restored copy offer to overwrite that file.
  const std::string_view name =
      document.BelongsToCurrentFile ? std::string_view(document.CurrentFile) : std::string_view();
  std::string out(kSignatureLine);
  out.append(kFileKindKey).append(std::to_string(NumberOfFileKind(document.FileKind))).append("\n");
  // The name's length marks its end rather than a terminator, so a name holding a newline still
  // reads back whole.
  out.append(kCurrentFileKey).append(std::to_string(name.size())).append("\n");
  out.append(name).append("\n");
  out.append(WriteDataFile(document, nullptr));
  return out;
}

Expected<RecoveredShape> ReadRecoveryFile(std::string_view bytes, const std::string& path) {
  if (!bytes.starts_with(kSignatureLine)) return Failure{path + " is not a recovery file."};
  std::string_view rest = bytes.substr(kSignatureLine.size());
  const std::optional<size_t> kind = TakeNumberLine(rest, kFileKindKey);
  constexpr auto kLastKind = static_cast<size_t>(NumberOfFileKind(FileKind::Cpp));
  // Kind numbers run from 1 to that of FileKind::Cpp; 0 or anything larger is refused before
  // conversion.
  if (!kind || *kind == 0 || *kind > kLastKind) return Damaged(path, "no valid file kind");
  const std::optional<size_t> nameLength = TakeNumberLine(rest, kCurrentFileKey);
  // With a length of 4, the name is rest[0..3] and rest[4] must be the newline written after it,
  // so the length must leave room for that byte.
  if (!nameLength || *nameLength >= rest.size() || rest[*nameLength] != '\n') {
    return Damaged(path, "no valid file name");
  }
  RecoveredShape shape;
  shape.fileKind = FileKindFromNumber(static_cast<int>(*kind));
  shape.currentFile = std::string(rest.substr(0, *nameLength));
  rest.remove_prefix(*nameLength + 1);
  Expected<DrawingObjectList> objects = ReadDataFile(rest, path);
  if (!objects) return objects.failure();
  shape.objects = std::move(*objects);
  return shape;
}

}  // namespace morvane
