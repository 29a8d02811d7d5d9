/*
 * Runs a program as a child process with an environment and file size limit chosen by the test,
 * and keeps its stdout and stderr apart. RunChild builds argv and envp before forking, because
 * after the fork the child may only make async-signal-safe calls. The child points its output at
 * two pipes, resets SIGXFSZ, applies the limit and execs. The parent drains both pipes with poll
 * until each ends or a 60-second deadline passes, kills the child if reading fails, then reaps it.
 */
#include "support/child_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <utility>

// The test's own environment, which ChildEnvironment copies from.
extern char** environ;

namespace morvane::testing {
namespace {

constexpr auto kLongestRun = std::chrono::seconds(60);

// The test's environment with settings' changes, made before the fork: a
// child of a process with threads may only call what is async-signal-safe.
std::vector<std::string> ChildEnvironment(const ChildSettings& settings) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable(*entry);
    // The name is the text before the first '='; an entry with no '=' counts whole as its name.
    const std::string name = variable.substr(0, variable.find('='));
    const auto& unset = settings.unsetVariables;
    if (std::find(unset.begin(), unset.end(), name) != unset.end()) continue;
    environment.push_back(variable);
  }
  const auto& added = settings.setVariables;
  environment.insert(environment.end(), added.begin(), added.end());
  return environment;
}

// The char pointers point into strings, so strings must outlive them and must not change size; the
// trailing null ends the list as execve expects.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Reads both pipes to their ends, together (without closing them), so that neither fills up while
// the other is waited on; false when the time ran out first.
bool ReadBoth(int output, int errors, ChildResult& result) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
  std::array<pollfd, 2> pipes{{{output, POLLIN, 0}, {errors, POLLIN, 0}}};
  std::array<std::string*, 2> texts{&result.output, &result.errors};
  std::array<char, 4096> buffer{};
  while (pipes[0].fd >= 0 || pipes[1].fd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // Waits at most the time left, so with 1500 ms left a silent child costs at most 1.5 s before
    // the loop returns false.
    if (::poll(pipes.data(), pipes.size(), static_cast<int>(left.count())) < 0) return false;
    for (size_t index = 0; index < pipes.size(); ++index) {
      if (pipes[index].fd < 0 || pipes[index].revents == 0) continue;
      const ssize_t count = ::read(pipes[index].fd, buffer.data(), buffer.size());
      if (count > 0) {
        texts[index]->append(buffer.data(), static_cast<size_t>(count));
        continue;
      }
      // A count of 0 (end of pipe) or a read error drops that pipe from the loop.
      pipes[index].fd = -1;  // poll passes over a negative descriptor
    }
  }
  return true;
}

}  // namespace

ChildSettings WithoutDisplay(std::vector<std::string> setVariables) {
  ChildSettings settings;
  settings.unsetVariables = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  settings.setVariables = std::move(setVariables);
  return settings;
}

ChildSettings WithFileSizeLimit(rlim_t bytes) {
  ChildSettings settings;
  settings.fileSizeLimit = bytes;
  return settings;
}

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const ChildSettings& settings) {
  std::vector<std::string> commandLine{program};
  commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = ChildEnvironment(settings);
  std::vector<char*> argv = Pointers(commandLine);
  std::vector<char*> envp = Pointers(environment);
  int output[2];
  int errors[2];
  ChildResult result;
  // O_CLOEXEC keeps the pipe ends from leaking into the exec'd program, while the dup2 copies on
  // stdout and stderr do not carry the flag and stay open.
  if (::pipe2(output, O_CLOEXEC) != 0) return result;
  if (::pipe2(errors, O_CLOEXEC) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    ::dup2(errors[1], STDERR_FILENO);
    ::signal(SIGXFSZ, SIG_DFL);
    if (settings.fileSizeLimit) {
      const rlimit limit{*settings.fileSizeLimit, *settings.fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(output[1]);
  ::close(errors[1]);
  // A failed fork (-1) reads nothing; a false from ReadBoth kills the child so that waitpid below
  // cannot hang.
  if (child > 0 && !ReadBoth(output[0], errors[0], result)) ::kill(child, SIGKILL);
  ::close(output[0]);
  ::close(errors[0]);
  int status = 0;
  // With a failed fork or wait, exitCode stays -1 and killedBy stays 0.
  if (child < 0 || ::waitpid(child, &status, 0) != child) return result;
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.killedBy = WTERMSIG(status);
  return result;
}

}  // namespace morvane::testing
