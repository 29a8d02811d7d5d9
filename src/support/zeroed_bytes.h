// ZeroedBytes: a run of bytes that starts as zeros without writing them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace morvane {

// The bytes are fresh pages the system gives zeroed, so a part never
// touched costs neither time nor resident memory: a grid one method of
// tracing never reads is not paid for.
class ZeroedBytes {
 public:
  ZeroedBytes() = default;
  ~ZeroedBytes();
  ZeroedBytes(ZeroedBytes&& other) noexcept
      : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  ZeroedBytes& operator=(ZeroedBytes&& other) noexcept;

  // size zeros; throws std::bad_alloc when they cannot be had.
  void Reset(size_t size);

  size_t size() const { return size_; }
  uint8_t* data() { return bytes_; }
  const uint8_t* data() const { return bytes_; }
  uint8_t& operator[](size_t index) { return bytes_[index]; }
  uint8_t operator[](size_t index) const { return bytes_[index]; }
  uint8_t* begin() { return bytes_; }
  uint8_t* end() { return bytes_ + size_; }

 private:
  void Release();

  uint8_t* bytes_ = nullptr;
  size_t size_ = 0;
};

}  // namespace morvane
