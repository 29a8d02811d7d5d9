// A save of a pair (a Delphi unit and its form, a C++ source and its
// header) killed at each of its renames and removals in turn, and the next
// reader killed at each step of finishing it: the command that reads the
// pair at last finds it all old or all new, and no file of ours beside it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::RunCli;
using testing::TempFolder;

struct PairKind {
  const char* kind;
  const char* main;
  const char* companion;
  const char* listing;  // the folder's, sorted
};
constexpr PairKind kPairKinds[] = {{"delphi", "F.pas", "F.dfm", "F.dfm F.pas"},
                                   {"cpp", "F.cpp", "F.h", "F.cpp F.h"}};

constexpr char kOldShape[] =
    "unit old;\r\n//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\nend.\r\n";
constexpr char kNewShape[] =
    "unit new;\r\n//!Shaped Form Region Definition\r\n//!2,-5,-10,40,30,6,7,3\r\n"
    "//!3,0,0,50,40,0,0,0\r\nend.\r\n";

struct Pair {
  std::string main;
  std::string companion;
  bool operator==(const Pair&) const = default;
};

Pair PairIn(const TempFolder& folder, const PairKind& kind) {
  return {folder.Read(kind.main), folder.Read(kind.companion)};
}

// The pair as convert writes it from the shape in input.
Pair Converted(const std::string& input, const PairKind& kind, const TempFolder& folder) {
  const testing::CommandResult converted =
      RunCli("convert " + input + " " + folder.Path(kind.main) + " --kind " + kind.kind);
  EXPECT_EQ(converted.exitCode, 0) << converted.output;
  return PairIn(folder, kind);
}

#ifdef MORVANE_KILL_AT_CALL_LIBRARY
// Runs morvane-cli, killed just before its call-th rename or unlink; whether
// it was killed (false: it ran to its end first).
bool KilledAt(long call, std::vector<std::string> arguments) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("LD_PRELOAD", MORVANE_KILL_AT_CALL_LIBRARY, 1);
    ::setenv("MORVANE_KILL_AT_CALL", std::to_string(call).c_str(), 1);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(MORVANE_CLI_PATH)};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(MORVANE_CLI_PATH, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
#endif

TEST(KilledPairSaveTest, AKillAtAnyRenameOrRemovalLeavesTheNextReaderAMatchedPair) {
#ifndef MORVANE_KILL_AT_CALL_LIBRARY
  GTEST_SKIP() << "a sanitizer build cannot preload the library that kills the program";
#else
  TempFolder inputs;
  inputs.Write("old.pas", kOldShape);
  inputs.Write("new.pas", kNewShape);
  for (const PairKind& kind : kPairKinds) {
    TempFolder reference;
    const Pair oldPair = Converted(inputs.Path("old.pas"), kind, reference);
    const Pair newPair = Converted(inputs.Path("new.pas"), kind, reference);
    ASSERT_NE(oldPair, newPair);

    bool saved = false;
    for (long saveCall = 1; !saved; ++saveCall) {
      ASSERT_LT(saveCall, 20) << "the save never ran to its end";
      bool read = false;
      for (long readCall = 1; !read; ++readCall) {
        SCOPED_TRACE(std::string(kind.kind) + ": save killed at call " + std::to_string(saveCall) +
                     ", reader at call " + std::to_string(readCall));
        ASSERT_LT(readCall, 20) << "the reader never ran to its end";
        TempFolder folder;
        Converted(inputs.Path("old.pas"), kind, folder);
        saved = !KilledAt(saveCall, {"convert", inputs.Path("new.pas"), folder.Path(kind.main),
                                     "--kind", kind.kind});
        read = !KilledAt(readCall, {"dump", folder.Path(kind.main)});

        const testing::CommandResult dump = RunCli("dump " + folder.Path(kind.main));
        EXPECT_EQ(dump.exitCode, 0) << dump.output;
        const Pair after = PairIn(folder, kind);
        EXPECT_TRUE(after == oldPair || after == newPair) << "mismatched pair:\n"
                                                          << after.main << "\n"
                                                          << after.companion;
        EXPECT_TRUE(!saved || after == newPair) << "a save that ran to its end left the old pair";
        EXPECT_EQ(folder.Listing(), kind.listing);
      }
    }
  }
#endif
}

}  // namespace
}  // namespace morvane
