// The C function table of the picture module: loading and saving pictures
// through Qt's image codecs for a program that starts without Qt.
#pragma once

#include <stddef.h>
#include <stdint.h>

extern "C" {

// A module answering another version is refused, so an old module left beside
// a newer program fails clearly instead of misreading the table.
#define MORVANE_PICTURE_MODULE_VERSION 2
#define MORVANE_PICTURE_MODULE_ENTRY "morvane_picture_module"

// Pixels row by row, each colour 0x00BBGGRR.
struct MorvanePicture {
  int32_t width;
  int32_t height;
  uint32_t* pixels;
};

struct MorvanePictureModule {
  uint32_t version;
  // Decodes any picture the codecs know from the size bytes of the file at
  // path, which the program has read; path names it in messages and its
  // extension hints at the codec. Returns 1 with *picture filled, or 0 with
  // *error a message naming the file; both are released with release.
  int (*decode)(const char* bytes, size_t size, const char* path, struct MorvanePicture* picture,
                char** error);
  // Writes the pixels as a BMP or PNG by the path's extension, atomically.
  // Returns 1, or 0 with *error a message naming the file.
  int (*save)(const char* path, const struct MorvanePicture* picture, char** error);
  // Frees what load or save handed out (pixels or a message).
  void (*release)(void* allocation);
};

typedef const struct MorvanePictureModule* (*MorvanePictureModuleEntry)(void);

}  // extern "C"
