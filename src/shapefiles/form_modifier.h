// Writes a shape into an existing Visual Basic form: the border made none if
// wanted, the declarations after the form's header, the region function and
// the generated event lines replaced or added, the form's own code kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/drawing_object.h"
#include "shapefiles/writer_settings.h"
#include "support/expected.h"

namespace morvane {

// What rewriting a form asks of its caller: two questions, and the region
// function's progress.
class FormModifyHost {
 public:
  virtual ~FormModifyHost() = default;
  // The form or one of its controls has a border: true to make it none.
  virtual bool CorrectBorder() = 0;
  // The form already has a region function: true to replace it; false
  // leaves the form as it is.
  virtual bool ReplaceRegionInformation() = 0;
  // Around writing the region function: started with the number of
  // objects, then each object's 1-based position as it is written.
  virtual void RegionFunctionStarted(int objectCount) = 0;
  virtual void RegionObjectWritten(int objectsDone) = 0;
  virtual void RegionFunctionFinished() = 0;
};

// The form's new text (lines end with CR LF), or nullopt when the user kept
// the existing region information. Fails on a file that is empty or not a
// Visual Basic form by Open's test, on a form that ends inside a procedure or function it had to copy or skip, or has a
// BorderStyle line without a number between "=" and "'". path names the
// form in messages.
Expected<std::optional<std::string>> ModifyFormText(std::string_view form, const std::string& path,
                                                    const DrawingObjectList& objects,
                                                    const WriterSettings& settings,
                                                    FormModifyHost& host);

// Rewrites the form file at path: the new text goes to a temporary file of
// its own, which is then renamed over the form. False when the user kept the
// existing region information. Whenever the result is not true the form is
// as it was: the temporary file is written only for a finished form, and
// removed when it cannot take the form's place.
Expected<bool> ModifyFormFile(const std::string& path, const DrawingObjectList& objects,
                              const WriterSettings& settings, FormModifyHost& host);

}  // namespace morvane
