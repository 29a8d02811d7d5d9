// A whole animation run from the command line: what Go does in the window,
// with the choices given as options and every message written as text.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "shapefiles/writer_settings.h"

namespace morvane {

// The form that receives the result.
enum class AnimationTarget { Initial, Final };

struct HeadlessAnimation {
  std::string initial;
  std::string final;
  // Unset: what the window would select (the initial form unless the
  // initial name is a data file's).
  std::optional<AnimationTarget> into;
  bool withExample = true;
  WriterSettings settings;
};

// Runs the animation as Go would. Every message goes to errors as
// "title: text"; questions get No. Returns 0 on success, 1 otherwise.
int RunHeadlessAnimation(const HeadlessAnimation& request, std::ostream& errors);

}  // namespace morvane
