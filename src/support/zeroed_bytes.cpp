#include "support/zeroed_bytes.h"

#include <sys/mman.h>

#include <new>

namespace morvane {

ZeroedBytes::~ZeroedBytes() { Release(); }

ZeroedBytes& ZeroedBytes::operator=(ZeroedBytes&& other) noexcept {
  if (this != &other) {
    Release();
    bytes_ = std::exchange(other.bytes_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

// Straight from the system: the allocator would hand back a freed run of
// its own and have to write the zeros.
void ZeroedBytes::Reset(size_t size) {
  // The old run goes first, so the two are never held at once.
  Release();
  if (size == 0) return;
  void* bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (bytes == MAP_FAILED) throw std::bad_alloc();
  bytes_ = static_cast<uint8_t*>(bytes);
  size_ = size;
}

void ZeroedBytes::Release() {
  if (bytes_ != nullptr) munmap(bytes_, size_);
  bytes_ = nullptr;
  size_ = 0;
}

}  // namespace morvane
