/*
 * Runs the Modify command. It checks there is a shape, then takes the form's path from the caller
 * or from an open dialog. It hands the rewrite to ModifyFormFile with an
 * InteractiveFormModifyHost, which turns the rewriter's two questions into Yes/No messages and its
 * region progress into a SavingProgress bar. Only a form that was rewritten updates the recent
 * files, the Saved flag, the caption and the change notice.
 */
#include "shapefiles/modify_form.h"

#include <optional>

#include "document/document_commands.h"
#include "shapefiles/form_modifier.h"
#include "shapefiles/path_helpers.h"
#include "shapefiles/save_in_progress_guard.h"
#include "shapefiles/save_shape.h"
#include "shapefiles/saving_progress.h"

namespace morvane {
namespace {

// Hide read-only, file must exist, no read-only return, long names.
constexpr long kModifyDialogFlags = 2134020;

// The questions go to the user; the region function's progress to the bar.
class InteractiveFormModifyHost : public FormModifyHost {
 public:
  explicit InteractiveFormModifyHost(ShapeFileContext& context)
      : context_(context), progress_(context) {}

  bool CorrectBorder() override {
    // Only a Yes answer returns true; any other answer counts as No.
    return context_.dialogs.ShowMessage(
               {"The form being modified is not borderless.  The shape will not appear as "
                "expected.  Correct this?",
                std::string(kProgramTitle), MessageIcon::Question, MessageButtons::YesNo, 1}) ==
           MessageAnswer::Yes;
  }

  bool ReplaceRegionInformation() override {
    return context_.dialogs.ShowMessage({"This form already contains region information.  Replace?",
                                         "Replace Region Information?", MessageIcon::Question,
                                         MessageButtons::YesNo, 2}) == MessageAnswer::Yes;
  }

  // These three forward straight to the bar, so the rewriter alone decides when the bar starts,
  // moves and finishes.
  void RegionFunctionStarted(int objectCount) override { progress_.Start(objectCount); }
  void RegionObjectWritten(int objectsDone) override { progress_.ObjectWritten(objectsDone); }
  void RegionFunctionFinished() override { progress_.Finish(); }

 private:
  ShapeFileContext& context_;
  SavingProgress progress_;
};

// Gives nullopt when the dialog is cancelled; the dialog opens on the document's current file and
// lists .frm files.
std::optional<std::string> ChooseForm(ShapeFileContext& context) {
  FileDialogRequest request{"Modify Form", "Form Files (*.frm)|*.frm",   1,
                            ".frm",        context.document.CurrentFile, kModifyDialogFlags};
  std::optional<FileDialogResult> chosen = context.dialogs.ShowOpenDialog(request);
  if (!chosen) return std::nullopt;
  return chosen->path;
}

}  // namespace

bool ModifyForm(ShapeFileContext& context, const std::string& path, const WriterSettings& screen) {
  ShapeDocument& document = context.document;
  // An empty shape stops before any dialog, with the nothing-to-save message.
  if (document.DrawingObjects.empty()) {
    context.dialogs.ShowMessage(NothingToSaveMessage());
    return false;
  }
  // A non-empty path skips the dialog entirely.
  std::optional<std::string> form = path.empty() ? ChooseForm(context) : path;
  if (!form) return false;

  InteractiveFormModifyHost modifyHost(context);
  // The lambda limits the guard to the rewrite, so the guard has ended before the error message or
  // the updates below.
  Expected<bool> modified = [&] {
    SaveInProgressGuard guard(document);
    return ModifyFormFile(*form, document.DrawingObjects, screen, modifyHost);
  }();
  if (!modified) {
    context.dialogs.ShowMessage({modified.message(), std::string(kProgramTitle), MessageIcon::Error,
                                 MessageButtons::Ok, 1});
    return false;
  }
  // False means the user kept the existing region information: nothing is shown and the document
  // stays as it was.
  if (!*modified) return false;
  // Like an open, only a form that was rewritten joins the recent files.
  context.recent.AddRecentFile(*form);
  // Saved is set although CurrentFile still names the file the shape came from.
  document.Saved = true;
  context.caption.SetCaption(FileNameOf(*form) + " - Morvane");
  document.Changes.Notify(DocumentChange::Saved);
  return true;
}

}  // namespace morvane
