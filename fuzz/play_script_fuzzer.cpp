// Fuzzes morvane-cli's script player: any script plays on the headless
// editor, or stops at a line it names.
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_checks.h"
#include "script_player.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;

// Files the script saves and opens stay in a folder of the fuzzer's own,
// emptied before each script so no input depends on the one before, and
// removed at exit. (The fuzzer keeps its working folder: changing it loses
// the coverage.)
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "play-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Emptied() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) fs::remove_all(entry);
    return path_;
  }

 private:
  fs::path path_;
};

bool HasLongNumber(std::string_view line) {
  constexpr size_t kLongestNumber = 4;
  size_t digits = 0;
  for (char c : line) {
    digits = c >= '0' && c <= '9' ? digits + 1 : 0;
    if (digits > kLongestNumber) return true;
  }
  return false;
}

// The script on a small drawing area, with every file it names put into
// folder, without the lines that would reach outside it (any path with a
// "/") or ask for drawing areas that only cost time.
std::string Confined(std::string_view script, const fs::path& folder) {
  const std::string prefix = folder.string() + "/";
  // A small drawing area keeps every redraw quick.
  std::string kept = "set AreaSize 160 120\n";
  for (std::string_view line : morvane::SplitLines(script)) {
    if (line.find('/') != std::string_view::npos) continue;
    if (line.find("AreaSize") != std::string_view::npos && HasLongNumber(line)) continue;
    const size_t action = line.find_first_not_of(" \t");
    const size_t name = line.find_first_not_of(" \t", line.find_first_of(" \t", action));
    const bool namesFile = line.substr(0, name).find("choose") != std::string_view::npos ||
                           line.substr(0, name).find("drop") != std::string_view::npos;
    if (namesFile && name != std::string_view::npos) {
      kept.append(line.substr(0, name)).append(prefix).append(line.substr(name)).append("\n");
      continue;
    }
    kept.append(line).append("\n");
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane::fuzzing;
  static const ScratchFolder scratch;
  const fs::path& folder = scratch.Emptied();
  std::ostringstream out;
  morvane::cli::ScriptPlayer player(out);
  const morvane::Status played = player.Play(Confined(TextOf(data, size), folder));
  if (!played) Require(played.message().starts_with("line "));
  return 0;
}
