#include "animator/load_shape.h"

#include <string_view>
#include <utility>

#include "animator/ostrane_texts.h"
#include "animator/read_shape.h"
#include "document/document_commands.h"
#include "shapefiles/read_asking_user.h"
#include "support/file_io.h"

namespace morvane {
namespace {

void Tell(UserDialogs& dialogs, std::string text, MessageIcon icon, std::string_view title) {
  MessageRequest request;
  request.text = std::move(text);
  request.title = title;
  request.icon = icon;
  dialogs.ShowMessage(request);
}

// A data file's refusal comes from the editor's own reader and is titled as
// the editor titles it.
std::string_view RefusalTitle(const std::string& path) {
  return NamesDataFile(path) ? kProgramTitle : kOstraneTitle;
}

}  // namespace

bool LoadShape(const std::string& path, DrawingObjectList& shape, UserDialogs& dialogs) {
  shape.clear();
  // A folder is there all right: reading it says what it is.
  if (!NamesExistingFile(path) && !NamesFolder(path)) {
    Tell(dialogs, path + " does not exist.", MessageIcon::Warning, kProgramTitle);
    return false;
  }
  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    Tell(dialogs, bytes.message(), MessageIcon::Error, kOstraneTitle);
    return false;
  }
  ReadOutcome<RegionBlockReading> reading = ReadAskingUser(
      dialogs, [&](const ReadAnswers& answers) { return ReadShape(*bytes, path, answers); });
  if (!reading) {
    Tell(dialogs, reading.message(), MessageIcon::Error, RefusalTitle(path));
    return false;
  }
  if (reading->stoppedByUser) return false;
  shape = std::move(reading->objects);
  return true;
}

}  // namespace morvane
