// A document with recording ports and a temporary folder, for the Open and
// Save command tests.
#pragma once

#include <gtest/gtest.h>

#include "shapefiles/shape_file_context.h"
#include "support/document_change_log.h"
#include "support/fake_shape_file_ports.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/temp_folder.h"

namespace morvane::testing {

class ShapeFileCommandsTest : public ::testing::Test {
 protected:
  ShapeDocument document;
  DocumentChangeLog changes{document};
  FakeShapeFilePorts ports;
  FakeUserDialogs dialogs;
  FakeEventPump events;
  TempFolder folder;
  ShapeFileContext context = ports.ContextFor(document, dialogs, events);
  // The screen the commands are given as they begin.
  WriterSettings screen;

  void ChooseInSaveDialog(const std::string& name, FileKind kind) {
    dialogs.saveDialogResults.push_back(FileDialogResult{folder.Path(name), NumberOfFileKind(kind)});
  }
};

}  // namespace morvane::testing
