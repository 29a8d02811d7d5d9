#include "support/file_buffer.h"

#include <sys/mman.h>

#include <cstdint>

namespace morvane {
namespace {

// Below this a buffer gains nothing from large pages.
constexpr size_t kLargePageWorthwhile = 4u * 1024 * 1024;
constexpr uintptr_t kPageSize = 4096;

}  // namespace

std::string ReserveFileBuffer(size_t capacity) {
  std::string buffer;
  buffer.reserve(capacity);
  if (buffer.capacity() < kLargePageWorthwhile) return buffer;
  // Filling tens of megabytes page by page spent a third of a conversion in
  // page faults; with 2 MB pages, converting to or from a form of 20 MB
  // took about 30% less CPU time. Only advice: where it is refused, the
  // pages stay small.
  const auto start = reinterpret_cast<uintptr_t>(buffer.data());
  const uintptr_t first = (start + kPageSize - 1) & ~(kPageSize - 1);
  const uintptr_t end = (start + buffer.capacity()) & ~(kPageSize - 1);
  ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  return buffer;
}

}  // namespace morvane
