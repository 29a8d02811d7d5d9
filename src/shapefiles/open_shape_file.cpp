/*
 * Opens a shape file into the document. After the user has dealt with pending changes, the path is
 * made absolute, checked to exist, given a kind from its name, read whole, and parsed through
 * ReadAskingUser, which puts any corrupt-region question to the user and reads again. Every
 * refusal shows a message and returns false before ApplyOpenedShape, the only step that replaces
 * the document. The file kind is set earlier, so it stays even when the open then fails.
 */
#include "shapefiles/open_shape_file.h"

#include <filesystem>
#include <system_error>

#include "document/document_commands.h"
#include "shapefiles/file_kinds.h"
#include "shapefiles/path_helpers.h"
#include "shapefiles/read_asking_user.h"
#include "shapefiles/shape_file_reader.h"
#include "support/file_io.h"

namespace morvane {
namespace {

// Every message here carries the program title and a single OK button.
void Tell(UserDialogs& dialogs, std::string text, MessageIcon icon) {
  dialogs.ShowMessage({std::move(text), std::string(kProgramTitle), icon, MessageButtons::Ok, 1});
}

// When the path cannot be made absolute, the open goes on with the path as given.
std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

void ApplyOpenedShape(ShapeFileContext& context, ShapeFileContent& content,
                      const std::string& path) {
  ShapeDocument& document = context.document;
  // A form header is shown as the background; any other file clears the document to a new shape
  // first.
  if (content.formHeader) {
    context.background.ShowFormBackground(*content.formHeader);
  } else {
    ClearToNewShape(document, context.caption);
  }
  document.DrawingObjects = std::move(content.objects);
  // Nothing of the shape before can be redone on this one.
  document.RedoObjects.clear();
  // Saved is set before the Opened notice, so at that notice the document already counts as saved.
  document.Saved = true;
  document.Changes.Notify(DocumentChange::Opened);
  context.caption.SetCaption(FileNameOf(path) + " - Morvane");
  // CurrentFile changes only after the notice; anything reading it during Notify still sees the
  // previous file.
  document.CurrentFile = path;
  document.BelongsToCurrentFile = true;
  // Only a file that opened joins the recent files: an entry that failed
  // would fail again each time it is chosen.
  context.recent.AddRecentFile(path);
}

}  // namespace

bool OpenShapeFile(ShapeFileContext& context, const std::string& requestedPath,
                   const WriterSettings& screen) {
  ShapeDocument& document = context.document;
  if (!ConfirmSaveFirst(document, context.saver, context.dialogs, "opening")) return false;

  const std::string path = AbsolutePath(requestedPath);
  if (!FileExists(path)) {
    Tell(context.dialogs, path + " does not exist.", MessageIcon::Warning);
    return false;
  }

  FileKindChoice choice = ChooseFileKind(path, document.FileKind);
  // Stored before reading so the reader uses it.
  document.FileKind = choice.fileKind;
  // An unrecognised name is only reported; reading goes on with the chosen kind.
  if (!choice.recognised) Tell(context.dialogs, std::string(kUnknownFileKindMessage), MessageIcon::Information);

  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    Tell(context.dialogs, bytes.message(), MessageIcon::Error);
    return false;
  }
  // The lambda runs once more for each answer gathered, parsing the same bytes again each time.
  ReadOutcome<ShapeFileContent> content =
      ReadAskingUser(context.dialogs, [&](const ReadAnswers& answers) {
        return ReadShapeFile(*bytes, document.FileKind, path, screen.TwipsPerPixelX,
                             screen.TwipsPerPixelY, answers);
      });
  if (!content) {
    Tell(context.dialogs, content.message(), MessageIcon::Error);
    return false;
  }
  // The user's Stop ends the open silently and leaves the document untouched.
  if (content->stoppedByUser) return false;

  ApplyOpenedShape(context, *content, path);
  return true;
}

}  // namespace morvane
