// Running a program as a child process and reading what it cost: the CPU
// time (user and system) and the peak resident memory the kernel counted
// for it alone, so a benchmark can compare whole programs on a shared
// machine.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace morvane {

struct ChildCost {
  bool succeeded = false;  // exited with code 0
  double cpuSeconds = 0;
  double peakResidentBytes = 0;
};

// The CPU time and peak resident memory a usage record holds.
inline ChildCost CostOf(const rusage& usage) {
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  ChildCost cost;
  cost.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  cost.peakResidentBytes = 1024.0 * static_cast<double>(usage.ru_maxrss);
  return cost;
}

// Runs program with the arguments, its standard output sent to outputPath
// (created or truncated), its standard error thrown away.
inline ChildCost RunChild(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& outputPath = "/dev/null") {
  const pid_t child = ::fork();
  if (child < 0) return {};
  if (child == 0) {
    const int output = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (output < 0 || devNull < 0) ::_exit(126);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(devNull, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execvp(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) return {};
  ChildCost cost = CostOf(usage);
  cost.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return cost;
}

}  // namespace morvane
