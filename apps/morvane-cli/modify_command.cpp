// morvane-cli modify SHAPE FORM: writes a shape into an existing Visual
// Basic form as the editor's Modify command would, with the user's two
// answers given as options.
#include <memory>
#include <string>

#include "cli_command.h"
#include "shape_loading.h"
#include "shapefiles/form_modifier.h"
#include "shapefiles/save_shape.h"

namespace morvane::cli {
namespace {

// Filled by CLI11. keepBorder and keepExisting stay false unless their flags are given.
struct ModifyOptions {
  std::string shape;
  std::string form;
  bool keepBorder = false;
  bool keepExisting = false;
};

// Answers the questions from the options; no progress to show.
class OptionAnswers : public FormModifyHost {
 public:
  // Holds a reference, so the options must outlive this object; in Modify both live through the
  // ModifyFormFile call.
  explicit OptionAnswers(const ModifyOptions& options) : options_(options) {}
  // Both answers are yes by default; --keep-border and --keep-existing turn them to no.
  bool CorrectBorder() override { return !options_.keepBorder; }
  bool ReplaceRegionInformation() override { return !options_.keepExisting; }
  // Progress callbacks do nothing because there is no window to update.
  void RegionFunctionStarted(int) override {}
  void RegionObjectWritten(int) override {}
  void RegionFunctionFinished() override {}

 private:
  const ModifyOptions& options_;
};

int Modify(const ModifyOptions& options) {
  Expected<DrawingObjectList> objects = LoadShapeObjects(options.shape);
  if (!objects) return ReportError(objects.message());
  // An empty object list is refused before the form is touched, using the shared nothing-to-save
  // message.
  if (objects->empty()) {
    return ReportError(options.shape + ": " + NothingToSaveMessage().text);
  }
  OptionAnswers answers(options);
  Expected<bool> modified = ModifyFormFile(options.form, *objects, WriterSettings{}, answers);
  if (!modified) return ReportError(modified.message());
  // A false result without an error means the form kept its region information. It is reported as
  // a failure, so a script sees a nonzero exit code.
  if (!*modified) {
    return ReportError(options.form +
                       " already contains region information; it was left as it was.");
  }
  return 0;
}

}  // namespace

CommandAction DefineModify(CLI::App& command) {
  auto options = std::make_shared<ModifyOptions>();
  command.add_option("SHAPE", options->shape, "The shape file to write into the form")->required();
  command.add_option("FORM", options->form, "The Visual Basic form to modify")->required();
  // --fix-border and --replace store nothing. They only name the default, and through excludes
  // they cannot be given with their opposite.
  CLI::Option* fixBorder = command.add_flag("--fix-border")
                               ->description("Make a form with a border borderless (the default)");
  CLI::Option* keepBorder =
      command.add_flag("--keep-border", options->keepBorder, "Leave the form's border as it is");
  // excludes makes CLI11 reject a command line that gives both flags.
  fixBorder->excludes(keepBorder);
  CLI::Option* replace = command.add_flag("--replace")
                             ->description("Replace the form's region information (the default)");
  CLI::Option* keepExisting =
      command.add_flag("--keep-existing", options->keepExisting,
                       "Leave a form that already has region information unchanged, and fail");
  replace->excludes(keepExisting);
  return [options] { return Modify(*options); };
}

}  // namespace morvane::cli
