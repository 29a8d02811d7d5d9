// Plays a script of user actions against the editor's core without a
// window, one action a line, and prints what the script asks to see.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "support/expected.h"

namespace morvane::cli {

class Player;

// A new editor with default settings, its output going to out.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::ostream& out);
  ~ScriptPlayer();

  // Opens a shape file as the Open command does.
  Status OpenShape(const std::string& path);
  // Runs the script's lines. A malformed line or an unknown action stops the
  // run with a Failure naming the line.
  Status Play(std::string_view script);

 private:
  std::unique_ptr<Player> player_;
};

}  // namespace morvane::cli
