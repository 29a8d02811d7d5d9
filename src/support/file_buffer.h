// Buffers that hold a whole file: reserved once at their final size, so the
// bytes never move, and backed by large pages where the system allows.
#pragma once

#include <cstddef>
#include <string>

namespace morvane {

// An empty string with room for at least capacity bytes. Pages it never
// writes are never touched, so a generous bound costs no memory.
std::string ReserveFileBuffer(size_t capacity);

}  // namespace morvane
