/*
 * Sends the files to WriteFilesAtomically unless the last one is named "-". In that case it must
 * be the only file, and its bytes go straight to the standard output descriptor after std::cout is
 * flushed.
 */
#include "output_files.h"

#include <unistd.h>

#include <iostream>

namespace morvane::cli {

Status WriteOutputFiles(const std::vector<OutputFile>& files) {
  if (files.empty() || files.back().path != kStandardOutput) return WriteFilesAtomically(files);
  if (files.size() > 1) {
    return Failure{
        "Only a kind of one file can be written to standard output (-): vb5, vb4, dat, qt, "
        "gtk3, x11, sdl2, pyqt or css."};
  }
  // Whatever the command printed before goes first.
  std::cout.flush();
  return WriteAllBytes(STDOUT_FILENO, "standard output", files.back().bytes);
}

}  // namespace morvane::cli
