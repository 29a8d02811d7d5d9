/*
 * Hands the link to the desktop shell; when the shell reports that it cannot open it, returns a
 * failure whose message quotes the link.
 */
#include "shell/open_link.h"

#include <string>

namespace morvane {

Status OpenLink(DesktopShell& shell, std::string_view link) {
  if (shell.Open(link)) return Status::Ok();
  std::string message = "The link \"";
  message.append(link);
  message.append("\" could not be opened: no program on this computer is set up to open it.");
  return Failure{std::move(message)};
}

}  // namespace morvane
