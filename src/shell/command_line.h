// The editor's command line: the five switches (each also in the
// "--no-tip-window" spelling), help and version, taken out wherever they
// stand, and the file to open. Arguments arrive already split: every
// argument that is not a switch is part of one file name, joined by single
// spaces, so an unquoted name with a space still opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

struct CommandLine {
  bool RestoreOriginalLayout = false;
  bool NoZoomWindow = false;
  bool NoSubclassing = false;
  bool NoTipWindow = false;
  bool Upgrade = false;
  bool ShowHelp = false;     // "-h", "--help": the usage on standard output, no window
  bool ShowVersion = false;  // "--version"
  std::string FileName;  // empty when none was named
};

// What "--help" prints, and what "--version" prints (each ends its lines);
// the other programs name themselves in their version line.
std::string CommandLineUsage();
std::string VersionLine(std::string_view program = "morvane");

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The message for a named file that cannot be opened: an invalid switch for
// a name that begins with "/", holds no further "/" and names nothing;
// otherwise the does-not-exist message.
std::string MissingFileMessage(std::string_view fileName);

}  // namespace morvane
