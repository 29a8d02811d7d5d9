// Rewrites a Visual Basic form with the animated region function: the old
// region and point functions go, every four-argument call of the region
// function gets the extra first argument 0, and the new function (and on
// request the example procedure) is appended.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "document/drawing_object.h"
#include "shapefiles/writer_settings.h"
#include "support/expected.h"

namespace morvane {

// line with "0, " inserted after the first "CreateFormRegion(" when that
// call, scanned to its closing ")" on the same line, has four arguments or
// fewer. Lines that declare the function and calls not closed on the line
// stay as they are.
std::string AddAnimationArgument(std::string_view line);

struct AnimatedFormRequest {
  const DrawingObjectList& initial;
  const DrawingObjectList& deltas;
  // "Create ExampleAnimate Sub": the example is written, replacing any from
  // an earlier run; without it an existing example is kept.
  bool withExample = true;
  WriterSettings settings;
};

// The whole text of the animated form made from the form's bytes; path only
// names it in messages. What is not a Visual Basic form (by Open's test) is
// refused, and so is a function the rewrite would drop that is never
// closed, since the rest of the form would go with it.
Expected<std::string> AnimatedFormText(std::string_view formBytes, const std::string& path,
                                       const AnimatedFormRequest& request,
                                       const std::function<void(int)>& progress);

// Rewrites the form at path: the new text goes to a temporary file of its
// own, which is then renamed over the form. On failure the form is as it was
// and the message says why.
Status WriteAnimatedForm(const std::string& path, const AnimatedFormRequest& request,
                         const std::function<void(int)>& progress);

}  // namespace morvane
