// DisplayOpening: while a program's QApplication opens the display, Qt's
// answer to a display it cannot open (lines of its own, then an abort)
// becomes one line of the program's and exit code 1.
#pragma once

#include <QtGlobal>
#include <string>

namespace morvane {

// Lives from just before the QApplication is made until Done: Qt's
// start-up messages are held back meanwhile, and a failure to open the
// display writes "program: no display could be opened." on stderr and ends
// the process with exit code 1, as nothing has been written yet.
class DisplayOpening {
 public:
  explicit DisplayOpening(std::string program);
  ~DisplayOpening();
  DisplayOpening(const DisplayOpening&) = delete;
  DisplayOpening& operator=(const DisplayOpening&) = delete;

  // The display is open: Qt's messages take their usual way again.
  void Done();

 private:
  QtMessageHandler previous_ = nullptr;
  bool opening_ = true;
};

}  // namespace morvane
