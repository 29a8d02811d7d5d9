// For tests only: preloaded into a program, kills it just before its N-th
// rename or unlink (rename, renameat, renameat2, unlink, unlinkat), N given
// by MORVANE_KILL_AT_CALL, so a test can stop a save at each of its steps.
#include <dlfcn.h>
#include <signal.h>

#include <atomic>
#include <cstdlib>

namespace {

void CountCall() {
  static std::atomic<long> calls{0};
  static const long killAt = [] {
    const char* setting = std::getenv("MORVANE_KILL_AT_CALL");
    return setting ? std::atol(setting) : 0L;
  }();
  if (++calls == killAt) ::raise(SIGKILL);
}

// The C library's own function of that name.
template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept {
  CountCall();
  static const auto next = Next<int (*)(const char*, const char*)>("rename");
  return next(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
  CountCall();
  static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
  return next(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
              unsigned flags) noexcept {
  CountCall();
  static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  return next(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) noexcept {
  CountCall();
  static const auto next = Next<int (*)(const char*)>("unlink");
  return next(path);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
  CountCall();
  static const auto next = Next<int (*)(int, const char*, int)>("unlinkat");
  return next(folder, path, flags);
}

}  // extern "C"
