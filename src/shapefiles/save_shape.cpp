/*
 * Runs the Save command. An empty document is refused, and the save dialog repeats until the
 * chosen file does not exist yet or the user agrees to replace it. For a Visual Basic kind the
 * user may instead hand the file to ModifyForm. The files are then built and written with
 * SaveInProgress set and the progress bar shown. Only after a successful write does the document
 * take the name as its current file and count as saved.
 */
#include "shapefiles/save_shape.h"

#include <optional>
#include <string>

#include "document/document_commands.h"
#include "shapefiles/file_kinds.h"
#include "shapefiles/modify_form.h"
#include "shapefiles/path_helpers.h"
#include "shapefiles/save_in_progress_guard.h"
#include "shapefiles/saving_progress.h"
#include "shapefiles/shape_file_writer.h"
#include "support/file_io.h"

namespace morvane {
namespace {

constexpr long kSaveDialogFlags = 2099204;  // hide read-only, path must exist, long names

// Modify is offered only for Visual Basic kinds.
enum class ExistingFileAnswer { Replace, Modify, ChooseAgain };

std::optional<FileDialogResult> AskForName(ShapeFileContext& context) {
  FileDialogRequest request{"Save Form",
                            SaveDialogFilter(),
                            NumberOfFileKind(context.document.FileKind),
                            ".frm",
                            context.document.CurrentFile,
                            kSaveDialogFlags};
  return context.dialogs.ShowSaveDialog(request);
}

ExistingFileAnswer AskAboutExistingFile(ShapeFileContext& context, const std::string& name) {
  if (IsVisualBasicKind(context.document.FileKind)) {
    MessageRequest question{
        name + " already exists.\r\nDo you want to replace it, or modify it?  Click Yes to "
               "replace it, No to modify it, or Cancel to choose a different file.",
        "Save Form", MessageIcon::Warning, MessageButtons::YesNoCancel, 3};
    switch (context.dialogs.ShowMessage(question)) {
      case MessageAnswer::Yes:
        return ExistingFileAnswer::Replace;
      case MessageAnswer::No:
        return ExistingFileAnswer::Modify;
      // Cancel, or any answer other than Yes or No, sends the user back to the dialog.
      default:
        return ExistingFileAnswer::ChooseAgain;
    }
  }
  MessageRequest question{name + " already exists.\r\nDo you want to replace it?",
                          "Save Data File", MessageIcon::Question, MessageButtons::YesNo, 2};
  // For other kinds, No also sends the user back to the dialog.
  return context.dialogs.ShowMessage(question) == MessageAnswer::Yes
             ? ExistingFileAnswer::Replace
             : ExistingFileAnswer::ChooseAgain;
}

Status WriteShape(ShapeFileContext& context, const std::string& name,
                  const WriterSettings& screen) {
  ShapeDocument& document = context.document;
  // The guard is made before progress, so it is destroyed last and SaveInProgress is still set
  // while the bar is hidden.
  SaveInProgressGuard guard(document);

  SavingProgress progress(context);
  progress.Start(static_cast<int>(document.DrawingObjects.size()));
  Expected<std::vector<OutputFile>> files =
      BuildShapeFiles(document, document.FileKind, name, screen,
                      [&progress](int objectsDone) { progress.ObjectWritten(objectsDone); });
  // Hides the bar before the failure check, so a failed build leaves no bar behind.
  progress.Finish();
  if (!files) return files.failure();
  // Nothing reaches disk until every file has been built, so a build failure writes nothing.
  return WriteFilesAtomically(*files);
}

}  // namespace

MessageRequest NothingToSaveMessage() {
  return {"There are no drawing objects in the current file to save.", "Nothing to Save",
          MessageIcon::Warning, MessageButtons::Ok, 1};
}

bool SaveShape(ShapeFileContext& context, const WriterSettings& screen) {
  ShapeDocument& document = context.document;
  if (document.DrawingObjects.empty()) {
    context.dialogs.ShowMessage(NothingToSaveMessage());
    return false;
  }

  std::string name;
  for (;;) {
    std::optional<FileDialogResult> chosen = AskForName(context);
    // Cancelling the dialog ends the command with the document unchanged.
    if (!chosen) return false;
    // The typed extension outranks the filter left selected.
    document.FileKind = FileKindToSave(chosen->path, FileKindFromNumber(chosen->filterIndex));
    name = WithDefaultExtension(chosen->path, ExtensionOfFileKind(document.FileKind));
    // The existence check uses the name with the kind's default extension, the same name that is
    // written.
    if (!FileExists(name)) break;
    ExistingFileAnswer answer = AskAboutExistingFile(context, name);
    // ModifyForm's result is returned directly, and the bookkeeping below is skipped.
    if (answer == ExistingFileAnswer::Modify) return ModifyForm(context, name, screen);
    if (answer == ExistingFileAnswer::Replace) break;
  }

  // The extent is computed before the writers read the document.
  document.ComputeShapeExtent();
  Status written = WriteShape(context, name, screen);
  // On a failed write the error is shown, and Saved, CurrentFile and the caption keep their old
  // values.
  if (!written) {
    context.dialogs.ShowMessage(
        {written.message(), std::string(kProgramTitle), MessageIcon::Error, MessageButtons::Ok, 1});
    return false;
  }
  // Only a file that now exists joins the recent files.
  context.recent.AddRecentFile(name);
  document.Saved = true;
  context.caption.SetCaption(FileNameOf(name) + " - Morvane");
  document.CurrentFile = name;
  document.BelongsToCurrentFile = true;
  // Listeners are told only after every field above has been set.
  document.Changes.Notify(DocumentChange::Saved);
  return true;
}

}  // namespace morvane
