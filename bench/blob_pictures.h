// The blob pictures the tracing benchmarks trace: elliptic blobs, some
// with holes, at the same density at every size.
#pragma once

#include <cmath>
#include <random>
#include <string>

#include "display/raster.h"
#include "support/bitmap_file_bytes.h"
#include "support/temp_folder.h"

namespace morvane {

inline constexpr int kSide = 4096;
inline constexpr int kBlobs = 2000;
inline constexpr int kBlobsPerRow = 45;
inline constexpr Colour kPaper = 0xFFFFFF;
inline constexpr Colour kInk = 0x203040;

inline void InkDisc(Raster& picture, int centreX, int centreY, int radiusX, int radiusY,
                    Colour colour) {
  for (int y = -radiusY; y <= radiusY; ++y) {
    for (int x = -radiusX; x <= radiusX; ++x) {
      const double distance = static_cast<double>(x * x) / (radiusX * radiusX) +
                              static_cast<double>(y * y) / (radiusY * radiusY);
      if (distance <= 1.0) picture.SetPixel(centreX + x, centreY + y, colour);
    }
  }
}

// Elliptic blobs on a jittered square lattice that fills the picture, of
// about the same pitch at every size, so that a larger picture holds more
// blobs rather than larger ones at the same density; every third has an
// off-centre hole.
inline Raster BlobPicture(int side) {
  Raster picture(side, side, kPaper);
  std::mt19937 random(7);
  const int perRow = static_cast<int>(std::lround(kBlobsPerRow * side / (kSide - 2.0)));
  const int pitch = side / perRow;
  const int blobs = perRow * perRow * kBlobs / (kBlobsPerRow * kBlobsPerRow);
  for (int blob = 0; blob < blobs; ++blob) {
    const int radiusX = std::uniform_int_distribution<int>(12, pitch / 2 - 4)(random);
    const int radiusY = std::uniform_int_distribution<int>(12, pitch / 2 - 4)(random);
    auto jitter = [&random] { return std::uniform_int_distribution<int>(-3, 3)(random); };
    const int centreX = (blob % perRow) * pitch + pitch / 2 + jitter();
    const int centreY = (blob / perRow) * pitch + pitch / 2 + jitter();
    InkDisc(picture, centreX, centreY, radiusX, radiusY, kInk);
    if (blob % 3 == 0) InkDisc(picture, centreX + 2, centreY - 1, radiusX / 3, radiusY / 3, kPaper);
  }
  return picture;
}

// The 4096 x 4096 blob picture as a 1-bit BMP, ink at index 0.
inline std::string BlobBitmapFile(const testing::TempFolder& folder) {
  const Raster picture = BlobPicture(kSide);
  testing::BitmapFileSpec spec{.width = kSide, .height = kSide, .palette = {kInk, kPaper}};
  spec.pixels.reserve(picture.Pixels().size());
  for (Colour pixel : picture.Pixels()) spec.pixels.push_back(pixel == kInk ? 0 : 1);
  folder.Write("blobs.bmp", testing::BitmapFileBytes(spec));
  return folder.Path("blobs.bmp");
}

}  // namespace morvane
