#include "shell/command_line.h"

namespace morvane {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  struct Switch {
    std::string_view text;
    bool CommandLine::*flag;
  };
  constexpr Switch switches[] = {
      {"/RestoreOriginalLayout", &CommandLine::RestoreOriginalLayout},
      {"/NoZoomWindow", &CommandLine::NoZoomWindow},
      {"/NoSubclassing", &CommandLine::NoSubclassing},
      {"/NoTipWindow", &CommandLine::NoTipWindow},
      {"/Upgrade", &CommandLine::Upgrade},
  };
  for (const std::string& argument : arguments) {
    if (argument.empty()) continue;
    bool isSwitch = false;
    for (const Switch& known : switches) {
      if (argument != known.text) continue;
      line.*known.flag = true;
      isSwitch = true;
    }
    if (isSwitch) continue;
    if (!line.FileName.empty()) line.FileName += ' ';
    line.FileName += argument;
  }
  return line;
}

std::string MissingFileMessage(std::string_view fileName) {
  const bool looksLikeSwitch =
      fileName.starts_with('/') && fileName.find('/', 1) == std::string_view::npos;
  if (looksLikeSwitch) {
    return "'" + std::string(fileName) +
           "' is not a valid command line parameter.  Valid parameters are "
           "'/RestoreOriginalLayout', '/NoZoomWindow', '/NoSubclassing', '/NoTipWindow' and "
           "'/Upgrade'.";
  }
  return "\"" + std::string(fileName) + "\" does not exist.";
}

}  // namespace morvane
