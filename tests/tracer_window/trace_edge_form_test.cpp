// The tracer window's core driven as its window drives it: loading, the
// tools over the window's life, the picture box's mouse, the hand-over and
// the settings at close.
#include "tracer_window/trace_edge_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/band_builder.h"
#include "display/shape_composition.h"
#include "shell/layout_file.h"
#include "shell/memory_settings_store.h"
#include "support/bitmap_file_bytes.h"
#include "support/headless_editor.h"
#include "support/not_regular_files.h"
#include "support/temp_folder.h"
#include "tracer/fake_trace_listener.h"
#include "tracer_window/recording_tracer_window.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using testing::kInk;
using testing::kPaper;

// Shorthands for the mouse events the form takes.
constexpr MouseButton kLeft = MouseButton::Left;
constexpr KeyModifiers kNoKeys = KeyModifiers::None;

class TraceEdgeFormTest : public ::testing::Test {
 protected:
  // The references below point into editor, so they are declared after it and bound once it is
  // built.
  testing::HeadlessEditor editor{testing::Unstarted()};
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
  // Lets a test look at the tracer in the middle of its work.
  testing::FakeEventPump& events = editor.events;
  // The window outlives the form, which is declared after it and so destroyed first.
  testing::RecordingTracerWindow window;
  // Made afresh by each Open, which drops any earlier form.
  std::unique_ptr<TraceEdgeForm> form;
  testing::TempFolder pictureFolder;
  std::string squarePath;

  TraceEdgeFormTest() {
    // Paper with an ink square of 5 x 5 at (5, 5).
    Raster picture(40, 40, kPaper);
    for (int y = 5; y < 10; ++y) {
      for (int x = 5; x < 10; ++x) picture.SetPixel(x, y, kInk);
    }
    // The 5 x 5 ink square covers (5, 5) to (9, 9) on 40 x 40 paper.
    squarePath = PictureFile("square.png", picture);
  }

  // A file the fake codecs decode as picture; its path.
  std::string PictureFile(const std::string& name, const Raster& picture) {
    // The file's content does not matter; view.pictures maps the path to the raster the fake
    // codecs give for it.
    pictureFolder.Write(name, "a picture for the fake codecs");
    view.pictures.files[pictureFolder.Path(name)] = picture;
    return pictureFolder.Path(name);
  }

  // Opens the tracer on the square picture.
  void Open() { Open(squarePath); }
  // Opens the tracer; the file dialog answers with path, or is cancelled.
  void Open(std::optional<std::string> path) {
    if (path) dialogs.openDialogResults.push_back(FileDialogResult{*path, 1});
    form = std::make_unique<TraceEdgeForm>(win, window);
    // Like the real window, closing runs the form's Unload.
    window.onClose = [this] { form->Unload(); };
    // Load shows the open dialog, which takes the answer queued above, if any.
    form->Load();
  }
  bool Enabled(std::string_view key) const { return form->Bar().Enabled(key); }
  bool Checked(std::string_view key) const { return form->Bar().Checked(key); }
  void Move(double x, double y, MouseButton button = MouseButton::None, KeyModifiers keys = kNoKeys) {
    // With no button held, the move is only hover.
    form->MouseMove({button, keys, x, y});
  }
};

// Load shows one open dialog. Its filter runs from all picture files to all files, and filter
// index 1 is chosen.
TEST_F(TraceEdgeFormTest, LoadAsksForAPictureWithTheLoadBitmapDialog) {
  Open();
  ASSERT_EQ(dialogs.openDialogs.size(), 1u);
  const FileDialogRequest& request = dialogs.openDialogs[0];
  EXPECT_EQ(request.title, "Load Bitmap");
  EXPECT_TRUE(request.filter.starts_with(
      "All Picture Files|*.bmp;*.dib;*.rle;*.gif;*.jpg;*.wmf;*.emf;*.ico;*.cur|Bitmaps"));
  EXPECT_TRUE(request.filter.ends_with("|Icons (*.ico;*.cur)|*.ico;*.cur|All Files (*.*)|*.*"));
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.initialName, "");
  EXPECT_EQ(request.flags, 2101252);
  EXPECT_TRUE(form->PictureBox().Visible());
  // The 40 x 40 picture gives an inner box of 42 x 42.
  EXPECT_EQ(form->PictureBox().InnerWidth(), 42);
  EXPECT_EQ(form->PictureBox().InnerHeight(), 42);
  // The chosen colour starts as the paper here. For the all-ink picture pasted in the next test,
  // it is the ink.
  EXPECT_EQ(form->ChosenColour(), kPaper);
  EXPECT_EQ(form->StatusText(),
            "Click the Transparent Colour label to toggle between solid/Transparent colour select");
  EXPECT_EQ(form->HighlightedTool(), "StartTracing");
  EXPECT_EQ(form->SWentDownHere(), CombineMethod::Or);
}

TEST_F(TraceEdgeFormTest, ToolStatesFollowTheWindowsLife) {
  Open();
  for (const char* key : {"AND", "XOR", "NOT", "OR", "LoadBitmap", "PasteBitmap", "Options",
                          "SetArea", "ClearArea", "StartTracing", "SetLineColour", "Transparent",
                          "ColourIndicator", "WhatsThis", "Done"}) {
    EXPECT_TRUE(Enabled(key)) << key;
  }
  for (const char* key : {"TryAgain", "Add", "AddAll", "Skip"}) EXPECT_FALSE(Enabled(key)) << key;

  std::vector<std::string> disabledWhileTracing;
  // The form pumps events while tracing. This records which tools are off at the first pump, then
  // clears itself so later pumps change nothing.
  events.onPump = [&] {
    disabledWhileTracing.clear();
    for (const char* key : {"SetArea", "ClearArea", "Options", "SetLineColour", "StartTracing"}) {
      if (!Enabled(key)) disabledWhileTracing.push_back(key);
    }
    events.onPump = nullptr;
  };
  form->RunCommand("StartTracing");
  EXPECT_THAT(disabledWhileTracing,
              ElementsAre("SetArea", "ClearArea", "Options", "SetLineColour", "StartTracing"));
  // Once tracing stops at the first outline, the tools that act on it turn on. StartTracing stays
  // off, and the outline is held in the engine's PolyPoints.
  for (const char* key : {"Add", "AddAll", "Skip", "Done"}) EXPECT_TRUE(Enabled(key)) << key;
  EXPECT_FALSE(Enabled("StartTracing"));
  EXPECT_EQ(form->HighlightedTool(), "Add");
  EXPECT_THAT(form->Engine().PolyPoints, ::testing::Not(::testing::IsEmpty()));

  form->RunCommand("Options");
  EXPECT_TRUE(form->OptionsShown());
  EXPECT_FALSE(form->PictureBox().Visible());
  // While the options show, the tools that work on the picture are off, and hiding them turns
  // those tools back on.
  for (const char* key : {"LoadBitmap", "SetArea", "ClearArea", "StartTracing"}) {
    EXPECT_FALSE(Enabled(key)) << key;
  }
  form->RunCommand("Options");
  EXPECT_FALSE(form->OptionsShown());
  EXPECT_TRUE(form->PictureBox().Visible());
  for (const char* key : {"LoadBitmap", "SetArea", "ClearArea", "StartTracing"}) {
    EXPECT_TRUE(Enabled(key)) << key;
  }
}

TEST_F(TraceEdgeFormTest, ACancelledDialogAtLoadLeavesNoPictureAndLoadingStillWorks) {
  Open(std::nullopt);
  // With the dialog cancelled there is no picture, and tracing cannot start until one is loaded or
  // pasted.
  EXPECT_FALSE(form->PictureBox().Visible());
  EXPECT_EQ(form->StatusText(),
            "Click the Transparent Colour label to toggle between solid/transparant colour select");
  EXPECT_FALSE(Enabled("StartTracing"));
  EXPECT_TRUE(Enabled("LoadBitmap"));
  EXPECT_TRUE(Enabled("PasteBitmap"));

  // A 3 x 4 ink raster on the clipboard gives an inner width of 5 and ink as the chosen colour.
  view.clipboard.SetBitmap(Raster(3, 4, kInk));
  form->RunCommand("PasteBitmap");
  EXPECT_TRUE(form->PictureBox().Visible());
  EXPECT_EQ(form->PictureBox().InnerWidth(), 5);
  EXPECT_EQ(form->ChosenColour(), kInk);
  EXPECT_TRUE(Enabled("StartTracing"));

  // Loading a file replaces the pasted picture, and the chosen colour follows the new one.
  dialogs.openDialogResults.push_back(FileDialogResult{squarePath, 1});
  form->RunCommand("LoadBitmap");
  EXPECT_EQ(form->PictureBox().InnerWidth(), 42);
  EXPECT_EQ(form->ChosenColour(), kPaper);
}

// A missing file, a bitmap cut short (which the codecs would pad and take)
// and a pipe (which would keep the window waiting) are each refused at once.
TEST_F(TraceEdgeFormTest, APictureThatCannotBeLoadedIsReportedAndTheTracerResetsAllTheSame) {
  // The 8 x 8 two-colour BMP has every pixel at index 1 but lacks its last 4 bytes.
  pictureFolder.Write("cut.bmp", testing::BitmapFileBytes({.width = 8, .height = 8,
                                                            .palette = {kInk, kPaper},
                                                            .pixels = std::vector<uint32_t>(64, 1),
                                                            .cutShortBy = 4}));
  // The fake codecs hold a raster for cut.bmp, so a refusal of it cannot come from them.
  view.pictures.files[pictureFolder.Path("cut.bmp")] = Raster(8, 8, kInk);
  const testing::WaitedOnPipe pipe(pictureFolder.Path("pipe.bmp"));
  Open();
  for (const std::string& path :
       {pictureFolder.Path("missing.bmp"), pictureFolder.Path("cut.bmp"), pipe.Path()}) {
    // Tracing first leaves an outline in hand, so the checks below show the reset after the load
    // ran despite the failure.
    form->RunCommand("StartTracing");
    dialogs.messages.clear();
    dialogs.openDialogResults.push_back(FileDialogResult{path, 1});
    form->RunCommand("LoadBitmap");
    ASSERT_EQ(dialogs.messages.size(), 1u) << path;
    EXPECT_EQ(dialogs.messages[0].text, "Could not load picture.");
    EXPECT_EQ(dialogs.messages[0].title, "Edge Tracer");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::Ok);
    // The old picture stays, and the steps after loading ran.
    EXPECT_EQ(form->PictureBox().InnerWidth(), 42) << path;
    // After each failed load, tracing can start again and there is no outline to add.
    EXPECT_TRUE(Enabled("StartTracing"));
    EXPECT_FALSE(Enabled("Add"));
  }
}

TEST_F(TraceEdgeFormTest, ShiftMakesTheDraggedAreaASquare) {
  Open();
  // SetArea turns the next drag into an area drag, with a cross-hair pointer.
  form->RunCommand("SetArea");
  EXPECT_EQ(form->PictureBox().Pointer(), PictureBoxPointer::CrossHair);
  form->MouseDown({kLeft, kNoKeys, 10, 10});
  Move(15, 12);
  EXPECT_EQ(form->StatusText(), "(15,12)");
  // The drag spans 20 across and 10 down. With Shift it becomes a 20 x 20 square, and the status
  // shows its far corner, (30, 30).
  Move(30, 20, kLeft, KeyModifiers::Shift);
  const PreviewRectangle& preview = form->PictureBox().Preview();
  EXPECT_TRUE(preview.Visible);
  EXPECT_EQ(preview.Left, 10);
  EXPECT_EQ(preview.Top, 10);
  EXPECT_EQ(preview.Width, 20);
  EXPECT_EQ(preview.Height, 20);
  EXPECT_EQ(form->StatusText(), "(30,30)");
  form->MouseUp({kLeft, KeyModifiers::Shift, 30, 20});
  EXPECT_FALSE(form->AreaDragging());
  // Releasing sets the area with an inclusive far corner: 10 + 20 − 1 = 29 each way.
  EXPECT_EQ(form->Engine().Area(), (TraceArea{10, 10, 29, 29}));
}

TEST_F(TraceEdgeFormTest, ADragStaysInsideThePictureBox) {
  Open();
  form->RunCommand("SetArea");
  form->MouseDown({kLeft, kNoKeys, 4, 6});
  // The point (100, −5) is clamped into the 42-wide box. The preview then runs from x 4 to 42, a
  // width of 38, and from y 0 to the press at 6, a height of 6.
  Move(100, -5, kLeft);
  const PreviewRectangle& preview = form->PictureBox().Preview();
  EXPECT_EQ(preview.Left, 4);
  EXPECT_EQ(preview.Top, 0);
  EXPECT_EQ(preview.Width, 38);
  EXPECT_EQ(preview.Height, 6);
}

TEST_F(TraceEdgeFormTest, PickingChoosesThePixelUnderThePointerExceptOnRowAndColumnZero) {
  Open();
  // A move with the left button held inside the picture picks.
  Move(6, 6, kLeft);
  EXPECT_EQ(form->ChosenColour(), kInk);
  EXPECT_TRUE(form->MouseCaptured());
  EXPECT_EQ(form->StatusText(), "(6,6)");
  // A release picks as well: (12, 12) lies outside the square, so paper is chosen.
  form->MouseUp({kLeft, kNoKeys, 12, 12});
  EXPECT_EQ(form->ChosenColour(), kPaper);
  form->MouseUp({kLeft, kNoKeys, 6, 6});
  EXPECT_EQ(form->ChosenColour(), kInk);
  // Row 0 and column 0 lie on the picture's edge: moves do not pick there.
  Move(0, 6, kLeft);
  Move(6, 0, kLeft);
  EXPECT_EQ(form->ChosenColour(), kInk);
  EXPECT_EQ(form->PictureBox().BackgroundColour(), kInk);
  // A release picks wherever it is, clamped into the picture.
  form->MouseUp({kLeft, kNoKeys, 7, -3});
  EXPECT_EQ(form->ChosenColour(), kPaper);
  form->MouseUp({kLeft, kNoKeys, 6, 6});
  EXPECT_EQ(form->ChosenColour(), kInk);
  // In Transparent mode the box's background colour follows the chosen colour.
  EXPECT_EQ(form->PictureBox().BackgroundColour(), kInk);
  // Leaving the picture lets the mouse go and clears the position.
  Move(60, 6);
  EXPECT_FALSE(form->MouseCaptured());
  EXPECT_EQ(form->StatusText(), "");
}

TEST_F(TraceEdgeFormTest, PickingInSolidModeKeepsTheTopLeftPixelAsBackground) {
  Open();
  form->RunCommand("Transparent");
  // The switch's caption shows the mode it is in.
  EXPECT_EQ(form->Bar().Caption("Transparent"), "Solid");
  form->MouseUp({kLeft, kNoKeys, 6, 6});
  EXPECT_EQ(form->ChosenColour(), kInk);
  // In Solid mode the picked ink is chosen, but the background stays the paper.
  EXPECT_EQ(form->PictureBox().BackgroundColour(), kPaper);
  form->RunCommand("Transparent");
  EXPECT_EQ(form->Bar().Caption("Transparent"), "Transparent");
}

TEST_F(TraceEdgeFormTest, TheLastCombinationToolChosenIsTheMethodAndTheOnlyOneChecked) {
  Open();
  form->RunCommand("AND");
  form->RunCommand("XOR");
  EXPECT_EQ(form->SWentDownHere(), CombineMethod::Xor);
  // The combine method's underlying value for XOR is 2.
  EXPECT_EQ(static_cast<int>(form->SWentDownHere()), 2);
  EXPECT_FALSE(Checked("AND"));
  EXPECT_TRUE(Checked("XOR"));
  EXPECT_FALSE(Checked("NOT"));
  EXPECT_FALSE(Checked("OR"));
}

TEST_F(TraceEdgeFormTest, AddHandsTheOutlineToTheShapeWithTheChosenMethod) {
  Open();
  // NOT is chosen before tracing and goes with the added polygon.
  form->RunCommand("NOT");
  form->RunCommand("StartTracing");
  form->RunCommand("Add");
  ASSERT_EQ(win.Document().DrawingObjects.size(), 1u);
  const DrawingObject& polygon = *win.Document().DrawingObjects[0];
  EXPECT_EQ(polygon.ObjectType, ObjectType::Polygon);
  EXPECT_EQ(polygon.Method, CombineMethod::Not);
  EXPECT_FALSE(polygon.PolyPoints.empty());
  // Adding goes through the main window's history, so Undo turns on.
  EXPECT_TRUE(win.Bar().Enabled("Undo"));
  // The only shape is gone: nothing more to add.
  EXPECT_TRUE(form->Engine().NoMoreEdges());
  EXPECT_FALSE(Enabled("Add"));
  EXPECT_FALSE(Enabled("Skip"));
  EXPECT_EQ(form->HighlightedTool(), "Done");
  EXPECT_EQ(form->StatusText(), "No more edges to trace.");
  // A second Add, with nothing traced, adds nothing.
  form->RunCommand("Add");
  EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);
}

TEST_F(TraceEdgeFormTest, AddAllHandsOverEveryShapeAndCloses) {
  Open();
  form->RunCommand("StartTracing");
  form->RunCommand("AddAll");
  EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);
  // AddAll requests one close, which through onClose runs the form's Unload.
  EXPECT_EQ(window.closeRequests, 1);
  EXPECT_TRUE(Enabled("Done"));
}

TEST_F(TraceEdgeFormTest, AddAllOfAShapeBeyondWhatARegionHoldsNamesTheLimitNotMemory) {
  Open();
  form->RunCommand("StartTracing");
  // The limit holds while this object lives; at 0, the one shape is over it.
  const RegionLimitForTesting limit(0);  // any shape is beyond it
  form->RunCommand("AddAll");
  // The shape is kept for the user to undo.
  EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "The shape has more than 268,435,454 rectangles, more than a region can hold. Undo "
            "the last change or remove objects.");
}

TEST_F(TraceEdgeFormTest, ExactTracingCutsAHoleOutWithXorWhateverMethodTheBlobTakes) {
  // Ink fills 1 to 7 both ways except a hole from 3 to 5, on 9 x 9 paper.
  Raster ring(9, 9, kPaper);
  for (int y = 1; y < 8; ++y) {
    for (int x = 1; x < 8; ++x) {
      if (x < 3 || x > 5 || y < 3 || y > 5) ring.SetPixel(x, y, kInk);
    }
  }
  Open(PictureFile("ring.png", ring));
  form->SetMethod(TraceMethod::Exact);
  form->RunCommand("XOR");
  form->RunCommand("StartTracing");
  // With the Exact method, TryAgain stays off after tracing.
  EXPECT_FALSE(Enabled("TryAgain"));
  form->RunCommand("AddAll");
  const DrawingObjectList& objects = win.Document().DrawingObjects;
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[1]->Method, CombineMethod::Xor);
  // Exclusive edges: the ink spanning 1 to 7 is the rectangle (1, 1, 8, 8), and the hole spanning
  // 3 to 5 is (3, 3, 6, 6). The hole is taken out whatever method the blob was given.
  EXPECT_EQ(ComposeShapeRegion(objects), Region::Combine(Region::Rectangle(1, 1, 8, 8),
                                                         Region::Rectangle(3, 3, 6, 6), CombineMode::Diff));
}

TEST_F(TraceEdgeFormTest, RectangleFillAddsRectanglesAndCloses) {
  Open();
  form->SetMethod(TraceMethod::RectFill);
  constexpr Colour kGreen = 0x00FF00;
  win.ToolSettings().LineColour = kGreen;
  // The fill adds its rectangles and closes without any Add.
  form->RunCommand("StartTracing");
  // Each rectangle's outline is drawn over the picture in the line colour.
  EXPECT_EQ(form->PictureBox().PixelColour(5, 5), kGreen);
  EXPECT_EQ(form->PictureBox().PixelColour(9, 9), kGreen);
  ASSERT_EQ(win.Document().DrawingObjects.size(), 1u);
  const DrawingObject& rectangle = *win.Document().DrawingObjects[0];
  EXPECT_EQ(rectangle.ObjectType, ObjectType::Rectangle);
  // The rectangle's right and bottom lie one past the last ink pixel at 9.
  EXPECT_EQ(rectangle.Left, 5);
  EXPECT_EQ(rectangle.Top, 5);
  EXPECT_EQ(rectangle.Right, 10);
  EXPECT_EQ(rectangle.Bottom, 10);
  EXPECT_TRUE(win.Bar().Enabled("Undo"));
  EXPECT_EQ(window.closeRequests, 1);
}

TEST_F(TraceEdgeFormTest, HoverShowsTheMethodOrTheDescription) {
  Open();
  const std::pair<const char*, const char*> cases[] = {
      {"AND", "AND combine (Intersection)"},
      {"NOT", "NOT combine (Subtraction)"},
      {"XOR", "XOR combine (Inversion)"},
      {"OR", "OR combine (Addition)"},
      {"Done", "Close the Edge Tracer window"},
      {"SetLineColour", "Sets the colour to use for displaying the lines around the edges."},
  };
  for (const auto& [key, text] : cases) {
    // The combination tools show their method, and other tools show their description.
    form->ToolHover(key);
    EXPECT_EQ(form->StatusText(), text) << key;
  }
  form->ToolLeave();
  // Leaving a tool clears the status text.
  EXPECT_EQ(form->StatusText(), "");
}

TEST_F(TraceEdgeFormTest, WhatsThisShowsHelpInsteadOfRunningTools) {
  Open();
  form->RunCommand("WhatsThis");
  EXPECT_EQ(window.whatsThisModes, 1);
  EXPECT_TRUE(form->WhatsThisActive());
  // In this mode, hovering a tool shows that tool's help topic in the tracer window.
  form->ToolHover("Skip");
  EXPECT_THAT(window.popupTopics, ElementsAre(730));
  // A command shows its topic through the main view instead of running, so the options stay
  // hidden.
  form->RunCommand("Options");
  EXPECT_FALSE(form->OptionsShown());
  EXPECT_THAT(view.popupTopics, ElementsAre(710));
  form->RunCommand("SetLineColour");  // no help id: nothing
  EXPECT_THAT(view.popupTopics, ElementsAre(710));
  // Once the window reports the mode ended, commands run again.
  form->WhatsThisModeEnded();
  EXPECT_FALSE(form->WhatsThisActive());
}

TEST_F(TraceEdgeFormTest, AnUnknownKeyIsReported) {
  Open();
  // A key the form does not know is named in an error message.
  form->RunCommand("Frobnicate");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Unknown Command: Frobnicate");
  EXPECT_EQ(dialogs.messages[0].title, "Morvane");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
}

class TracerSettingsTest : public TraceEdgeFormTest {
 protected:
  MemorySettingsStore store;
  testing::TempFolder folder;

  void SetUp() override {
    // Loading the main window from the memory store lets the tracer read and write settings, with
    // layouts kept in a temporary folder.
    win.Load(store, {});
    win.Layout().SetFolder(folder.Path("layouts"));
    // Messages from the main window's load are cleared so tests see only the tracer's.
    dialogs.messages.clear();
  }
};

TEST_F(TracerSettingsTest, StoredOptionsAndPlacementAreApplied) {
  // "0" turns AutoTryAgain off, and "True" picks the original method.
  store.WriteSetting("Settings", "AutoTryAgain", "0");
  store.WriteSetting("Settings", "UseOriginalTrace", "True");
  store.WriteSetting("Settings", "ELeft", "150");
  store.WriteSetting("Settings", "ETop", "300");
  store.WriteSetting("Settings", "EWidth", "4500");
  store.WriteSetting("Settings", "EHeight", "3000");
  store.WriteSetting("Settings", "EWindowState", "2");
  Open();
  EXPECT_FALSE(form->AutoTry());
  EXPECT_EQ(form->Method(), TraceMethod::Original);
  EXPECT_EQ(window.placement, (WindowPlacement{150, 300, 4500, 3000}));
  // The stored state 2 opens the window maximised.
  EXPECT_EQ(window.state, WindowState::Maximised);
}

TEST_F(TracerSettingsTest, CloseWritesTheOptionsPlacementAndLayout) {
  Open();
  form->SetAutoTry(false);
  form->SetMethod(TraceMethod::Original);
  window.placement = {15, 30, 6000, 4500};
  // Done closes the window, and Unload writes the options, the placement, state 0 for a normal
  // window and the default layout file.
  form->RunCommand("Done");
  EXPECT_EQ(store.ReadSetting("Settings", "AutoTryAgain", ""), "0");
  EXPECT_EQ(store.ReadSetting("Settings", "UseOriginalTrace", ""), "True");
  EXPECT_EQ(store.ReadSetting("Settings", "ELeft", ""), "15");
  EXPECT_EQ(store.ReadSetting("Settings", "EHeight", ""), "4500");
  EXPECT_EQ(store.ReadSetting("Settings", "EWindowState", ""), "0");
  EXPECT_TRUE(std::filesystem::exists(folder.Path("layouts/EDefault.lyt")));
  EXPECT_TRUE(editor.state.stored.savedLayoutsMayLoad);
}

TEST_F(TracerSettingsTest, TheExactMethodIsKeptAndComesBack) {
  Open();
  form->SetMethod(TraceMethod::Exact);
  form->RunCommand("Done");
  // The exact method is stored with UseOriginalTrace set to "False", and it is read back on the
  // next Open.
  EXPECT_EQ(store.ReadSetting("Settings", "UseExactTrace", ""), "True");
  EXPECT_EQ(store.ReadSetting("Settings", "UseOriginalTrace", ""), "False");
  Open();
  EXPECT_EQ(form->Method(), TraceMethod::Exact);
}

TEST_F(TracerSettingsTest, AMaximisedWindowKeepsTheOldSize) {
  Open();
  window.placement = {15, 30, 6000, 4500};
  form->RunCommand("Done");
  Open();
  // Closing while maximised stores state 2 but keeps the size and position stored at the normal
  // close before.
  window.placement = {0, 0, 19200, 12000};
  window.state = WindowState::Maximised;
  form->RunCommand("Done");
  EXPECT_EQ(store.ReadSetting("Settings", "EWindowState", ""), "2");
  EXPECT_EQ(store.ReadSetting("Settings", "EWidth", ""), "6000");
  EXPECT_EQ(store.ReadSetting("Settings", "ELeft", ""), "15");
}

TEST_F(TracerSettingsTest, NothingIsWrittenOnceTheSettingsWereDeleted) {
  // Once the settings are marked deleted, closing writes no setting and no layout, and saved
  // layouts stay barred from loading.
  editor.state.stored.savedLayoutsMayLoad = false;
  editor.state.stored.deleted = true;
  Open();
  form->RunCommand("Done");
  EXPECT_EQ(store.ReadSetting("Settings", "EWindowState", "none"), "none");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("layouts/EDefault.lyt")));
  EXPECT_FALSE(editor.state.stored.savedLayoutsMayLoad);
}

TEST_F(TracerSettingsTest, TheSavedLayoutComesBackAndAnOldOneGetsTheLineColourTool) {
  Open();
  form->Bar().SetBandVisible("Tracing", false);
  form->RunCommand("Done");
  Open();
  // The hidden band stays hidden after the layout is read back.
  EXPECT_FALSE(form->Bar().FindBand("Tracing")->Visible);
  // A layout from before the line colour tool existed.
  ASSERT_TRUE(form->Bar().SetBandTools("Bitmap", {"LoadBitmap", "PasteBitmap"}));
  CommandBarLayout older = form->Bar().CaptureLayout();
  std::erase_if(older.Tools, [](const Tool& tool) { return tool.Key == "SetLineColour"; });
  ASSERT_TRUE(SaveLayoutFile(older, folder.Path("layouts/EDefault.lyt")));
  // Unload writes the layout at close. Clearing onClose keeps a window close from running it over
  // the older layout saved just above.
  window.onClose = nullptr;
  Open();
  // Reading a layout that lacks SetLineColour puts the tool back in the Bitmap band, enabled.
  EXPECT_TRUE(form->Bar().BandHasTool("Bitmap", "SetLineColour"));
  EXPECT_TRUE(Enabled("SetLineColour"));
}

TEST_F(TracerSettingsTest, ALayoutWithoutTheColourSwitchStillTracesTheChosenColourAsBackground) {
  Open();
  form->RunCommand("Done");
  CommandBarLayout without = form->Bar().CaptureLayout();
  std::erase_if(without.Tools, [](const Tool& tool) { return tool.Key == "Transparent"; });
  for (Band& band : without.Bands) std::erase(band.ToolKeys, "Transparent");
  ASSERT_TRUE(SaveLayoutFile(without, folder.Path("layouts/EDefault.lyt")));
  window.onClose = nullptr;
  Open();
  // With the switch's tool gone from the layout, the switch keeps Transparent, so the chosen paper
  // stays the background.
  ASSERT_EQ(form->Bar().FindTool("Transparent"), nullptr);
  EXPECT_EQ(form->Switch(), ColourSwitch::Transparent);
  form->RunCommand("StartTracing");
  form->RunCommand("Add");
  // The ink square is the shape, not the paper around it.
  ASSERT_EQ(win.Document().DrawingObjects.size(), 1u);
  // The ink square from (5, 5) to (9, 9) gives the bounding box (5, 5, 10, 10), right and bottom
  // exclusive.
  EXPECT_EQ(ComposeShapeRegion(win.Document().DrawingObjects).BoundingBox(), (RegionRect{5, 5, 10, 10}));
}

}  // namespace
}  // namespace morvane
