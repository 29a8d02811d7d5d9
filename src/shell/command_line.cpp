/*
 * Turns the already-split arguments into CommandLine flags and one file name, and builds the help,
 * version and missing-file texts. The kSwitches table drives both ParseCommandLine and
 * CommandLineUsage, so a row added there is both recognised and listed. A switch matches only
 * exactly, with letter case, in either of its spellings. Every other non-empty argument becomes
 * part of the file name.
 */
#include "shell/command_line.h"

#include <algorithm>

#include "shapefiles/region_block_format.h"

namespace morvane {
namespace {

struct Switch {
  std::string_view text;
  std::string_view longForm;  // the same switch as Linux programs spell them
  // A pointer to a CommandLine member, so the parser sets the flag through line.*flag without a
  // branch per switch.
  bool CommandLine::*flag;
  std::string_view meaning;
};

constexpr Switch kSwitches[] = {
    {"/RestoreOriginalLayout", "--restore-original-layout", &CommandLine::RestoreOriginalLayout,
     "start with the built-in toolbars and menus"},
    {"/NoZoomWindow", "--no-zoom-window", &CommandLine::NoZoomWindow,
     "run without the zoom window"},
    {"/NoSubclassing", "--no-subclassing", &CommandLine::NoSubclassing,
     "keep the zoom window when another program is active"},
    {"/NoTipWindow", "--no-tip-window", &CommandLine::NoTipWindow,
     "show no tip of the day at start-up"},
    {"/Upgrade", "--upgrade", &CommandLine::Upgrade,
     "offer again the layout upgrades declined for good"},
    {"-h", "--help", &CommandLine::ShowHelp, "show this text and exit"},
    {"--version", "--version", &CommandLine::ShowVersion, "show the version and exit"},
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    // Empty arguments are skipped, so they add no stray spaces to the file name.
    if (argument.empty()) continue;
    bool isSwitch = false;
    for (const Switch& known : kSwitches) {
      // The loop does not stop at a match, so the "--version" row, whose two spellings are the
      // same, still sets its flag just once.
      if (argument != known.text && argument != known.longForm) continue;
      line.*known.flag = true;
      isSwitch = true;
    }
    if (isSwitch) continue;
    // Parts are joined by single spaces in the order given. For example, "My", "/NoTipWindow",
    // "Shape.frm" gives the name "My Shape.frm" with the tip window switched off.
    if (!line.FileName.empty()) line.FileName += ' ';
    line.FileName += argument;
  }
  return line;
}

std::string CommandLineUsage() {
  std::string usage =
      "Usage: morvane [SWITCH...] [SHAPE]\n"
      "Opens SHAPE (a .frm, .dat, .pas or .cpp shape file) in the Morvane shape editor.\n\n";
  for (const Switch& known : kSwitches) {
    std::string names(known.text);
    // A row whose two spellings are equal, such as "--version", is listed once.
    if (known.longForm != known.text) names += ", " + std::string(known.longForm);
    // Pads the names column to 52 characters, leaving at least two spaces after a longer entry.
    // For example, "-h, --help" (10 characters) is padded to 52 before its meaning.
    names.resize(std::max<size_t>(names.size() + 2, 52), ' ');
    usage += "  " + names + std::string(known.meaning) + "\n";
  }
  return usage;
}

std::string VersionLine(std::string_view program) {
  return std::string(program) + " " + std::to_string(kProgramMajorVersion) + "." +
         std::to_string(kProgramMinorVersion) + "\n";
}

std::string MissingFileMessage(std::string_view fileName) {
  // "-x" and "--x" are switches the way Linux programs spell them.
  const bool looksLikeSwitch =
      fileName.starts_with('-') ||
      (fileName.starts_with('/') && fileName.find('/', 1) == std::string_view::npos);
  if (looksLikeSwitch) {
    return "'" + std::string(fileName) +
           "' is not a valid command line parameter.  Valid parameters are "
           "'/RestoreOriginalLayout', '/NoZoomWindow', '/NoSubclassing', '/NoTipWindow' and "
           "'/Upgrade'.";
  }
  return "\"" + std::string(fileName) + "\" does not exist.";
}

}  // namespace morvane
