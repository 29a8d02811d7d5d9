// "TryWindow" run as a tool click: what the window shows, the animation
// towards a second shape, and the shapes it refuses.
#include "shell/try_window.h"

#include <gtest/gtest.h>

#include "animator/animated_shape.h"
#include "display/shape_composition.h"
#include "document/shape_document.h"
#include "shapefiles/data_file.h"
#include "support/drawing_objects.h"
#include "support/headless_editor.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakeRectangle;

// Each test drives an editor that is not started. win, view and dialogs are bound to members of
// editor, so editor must stay declared before them.
class TryWindowTest : public ::testing::Test {
 protected:
  testing::HeadlessEditor editor{testing::Unstarted()};
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
  // The second shape's file.
  testing::TempFolder folder;

  // Every test starts from Shape(10, 20): the rectangle with an ellipse cut from 10 to 30 across.
  void SetUp() override { win.Document().DrawingObjects = Shape(10, 20); }
  // A rectangle with an ellipse cut out of it, the ellipse's left edge at left.
  static DrawingObjectList Shape(int16_t left, int16_t width) {
    // Every list built here has the same rectangle and a Not ellipse, so two shapes differ only in
    // the ellipse's place. For example, Shape(40, 30) cuts from 40 to 70.
    return {MakeRectangle(5, 5, 80, 60),
            MakeBox(ObjectType::Ellipse, left, 10, static_cast<int16_t>(left + width), 40,
                    CombineMethod::Not)};
  }
  std::string DataFileOf(const DrawingObjectList& objects) {
    ShapeDocument document;
    document.DrawingObjects = objects;
    // Each call overwrites final.dat, so only the latest list is on disk.
    folder.Write("final.dat", WriteDataFile(document, nullptr));
    return folder.Path("final.dat");
  }
};

TEST_F(TryWindowTest, NoShowsTheShapeStillWithItsColourAndBackground) {
  win.Display().ShapeColour = 0x00FF00;
  win.Area().BackgroundPicture = Raster(4, 4, 0xFF0000);
  // No means animate nothing: the still shape is shown and no file is asked for.
  dialogs.answers = {MessageAnswer::No};
  win.RunCommand("TryWindow");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kTryWindowAnimateQuestion);
  EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(DefaultAnswerOf(dialogs.messages[0]), MessageAnswer::No);
  // Exactly one window scene is recorded, and its region is composed from the document's objects.
  ASSERT_EQ(view.tryWindows.size(), 1u);
  const TryWindowScene& scene = view.tryWindows[0];
  EXPECT_EQ(scene.Shape, ComposeShapeRegion(win.Document().DrawingObjects));
  EXPECT_EQ(scene.ShapeColour, 0x00FF00u);
  ASSERT_TRUE(scene.Background.has_value());
  EXPECT_EQ(scene.Background->Pixel(3, 3), 0xFF0000u);
  EXPECT_TRUE(scene.Frames.empty());
  EXPECT_TRUE(dialogs.openDialogs.empty());

  // Cancel, or cancelling the file dialog, opens nothing.
  dialogs.answers = {MessageAnswer::Cancel};
  win.RunCommand("TryWindow");
  // No open-dialog result is queued here, so this Yes reaches the file dialog but brings no second
  // shape.
  dialogs.answers = {MessageAnswer::Yes};
  win.RunCommand("TryWindow");
  // Neither the Cancel run nor the Yes run added a scene; only the file dialog was recorded, with
  // the shape filter.
  EXPECT_EQ(view.tryWindows.size(), 1u);
  ASSERT_EQ(dialogs.openDialogs.size(), 1u);
  EXPECT_EQ(dialogs.openDialogs[0].filter, kTryWindowShapeFilter);
}

TEST_F(TryWindowTest, ASecondShapeMovesTheWindowThereAndBackAsExampleAnimateDoes) {
  const DrawingObjectList final = Shape(40, 30);
  dialogs.answers = {MessageAnswer::Yes};
  dialogs.openDialogResults.push_back(FileDialogResult{DataFileOf(final), 2});
  win.RunCommand("TryWindow");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  ASSERT_EQ(view.tryWindows.size(), 1u);
  const std::vector<Region>& frames = view.tryWindows[0].Frames;
  // forwards is the count of steps for direction 1. The frames are that run followed by the run
  // for -1, so frames[forwards] is the first backward frame.
  const size_t forwards = ExampleAnimateSteps(kTryAnimationSteps, 1).size();
  ASSERT_EQ(frames.size(), forwards + ExampleAnimateSteps(kTryAnimationSteps, -1).size());
  const Region initialRegion = ComposeShapeRegion(win.Document().DrawingObjects);
  EXPECT_EQ(frames.front(), initialRegion);
  EXPECT_EQ(frames[forwards], ComposeShapeRegion(final));  // backwards starts at the end
  // The middle forward frame differs from both end shapes, so the window does pass through shapes
  // in between.
  EXPECT_NE(frames[forwards / 2], initialRegion);
  EXPECT_NE(frames[forwards / 2], ComposeShapeRegion(final));
}

TEST_F(TryWindowTest, AnEmptyShapeOrAnIncompatibleOneIsRefused) {
  // The same rectangle cut out of itself leaves an empty region. The warning comes before any
  // question, so there is a single message.
  win.Document().DrawingObjects = {MakeRectangle(5, 5, 80, 60),
                                   MakeRectangle(5, 5, 80, 60, CombineMethod::Not)};
  win.RunCommand("TryWindow");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kTryWindowEmpty);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);

  win.Document().DrawingObjects = Shape(10, 20);
  // The first other shape has one object where the document has two. The second cuts its ellipse
  // with Xor instead of Not. Each run asks the animate question and then refuses, hence two
  // messages.
  for (const DrawingObjectList& other :
       {DrawingObjectList{MakeRectangle(0, 0, 9, 9)},
        DrawingObjectList{MakeRectangle(5, 5, 80, 60),
                          MakeBox(ObjectType::Ellipse, 1, 1, 9, 9, CombineMethod::Xor)}}) {
    // Cleared on each pass so that messages[1] is always this run's refusal.
    dialogs.messages.clear();
    dialogs.answers = {MessageAnswer::Yes};
    dialogs.openDialogResults.push_back(FileDialogResult{DataFileOf(other), 2});
    win.RunCommand("TryWindow");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, kTryWindowIncompatible);
  }
  // A file that is no shape is refused by the reader.
  folder.Write("note.dat", "hello");
  dialogs.messages.clear();
  dialogs.answers = {MessageAnswer::Yes};
  dialogs.openDialogResults.push_back(FileDialogResult{folder.Path("note.dat"), 2});
  win.RunCommand("TryWindow");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  // The reader's message names the full path that was chosen.
  EXPECT_EQ(dialogs.messages[1].text, folder.Path("note.dat") + " is not a valid data file.");
  // None of the refused runs in this test recorded a window.
  EXPECT_TRUE(view.tryWindows.empty());
}

}  // namespace
}  // namespace morvane
