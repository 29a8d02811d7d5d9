// Replays the inputs kept for a fuzz target (its seeds and the regressions
// it once found) without libFuzzer: a target that traps fails the test.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "replay_targets.h"
#include "support/file_io.h"

namespace {

namespace fs = std::filesystem;

// The regular files of each folder, in name order; a missing folder has none.
std::vector<fs::path> InputsIn(const std::vector<fs::path>& folders) {
  std::vector<fs::path> inputs;
  for (const fs::path& folder : folders) {
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fuzz_replay TARGET [FOLDER...]\n";
    return 2;
  }
  const std::string_view name = argv[1];
  const auto targets = morvane::fuzzing::ReplayTargets();
  const auto target = std::find_if(targets.begin(), targets.end(),
                                   [&](const auto& candidate) { return candidate.name == name; });
  if (target == targets.end()) {
    std::cerr << "fuzz_replay: no target " << name << "\n";
    return 2;
  }
  const std::vector<fs::path> inputs = InputsIn({argv + 2, argv + argc});
  for (const fs::path& input : inputs) {
    // Named first, so a trap shows which input it was.
    std::cout << input.string() << std::endl;
    morvane::Expected<std::string> bytes = morvane::ReadWholeFile(input.string());
    if (!bytes) {
      std::cerr << "fuzz_replay: " << bytes.message() << "\n";
      return 1;
    }
    target->testOneInput(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
  }
  std::cout << inputs.size() << " inputs replayed\n";
  return 0;
}
