// The C function table of the picture module: decoding and encoding pictures
// through Qt's image codecs for a program that starts without Qt.
#pragma once

#include <stddef.h>
#include <stdint.h>

extern "C" {

// A module answering another version is refused, so an old module left beside
// a newer program fails clearly instead of misreading the table.
#define MORVANE_PICTURE_MODULE_VERSION 3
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
  // Encodes the pixels as a BMP or PNG: format is "BMP" or "PNG", or null
  // for the one name's extension gives; name is the file's, for messages.
  // Returns 1 with *bytes and *size set, or 0 with *error a message naming
  // the file; both are released with release. The program writes the bytes.
  int (*encode)(const char* name, const char* format, const struct MorvanePicture* picture,
                char** bytes, size_t* size, char** error);
  // Frees what decode or encode handed out (pixels, bytes or a message).
  void (*release)(void* allocation);
};

typedef const struct MorvanePictureModule* (*MorvanePictureModuleEntry)(void);

}  // extern "C"
