#include "platform/qt/display_opening.h"

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <utility>

#include "support/program_errors.h"

namespace morvane {
namespace {

constexpr std::string_view kNoDisplay = "no display could be opened.";

// The program whose display is being opened; a message handler is a plain
// function, so it lives here.
std::string& OpeningProgram() {
  static std::string program;
  return program;
}

// A platform that cannot start is Qt's one fatal message while the
// application is made; the warnings before it only say the same at length.
void ReportNoDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  WriteMessageLine(std::cerr, OpeningProgram(), kNoDisplay);
  std::_Exit(1);
}

}  // namespace

DisplayOpening::DisplayOpening(std::string program) {
  OpeningProgram() = std::move(program);
  previous_ = qInstallMessageHandler(ReportNoDisplay);
}

DisplayOpening::~DisplayOpening() { Done(); }

void DisplayOpening::Done() {
  if (!opening_) return;
  opening_ = false;
  qInstallMessageHandler(previous_);
}

}  // namespace morvane
