// frmAnimator: the animation tool's window as a model. It holds the state of
// the window's controls, checks the two file names as they are typed, and
// runs a whole animation (read, match, write) when Go is pressed. The view
// shows the state and passes the user's actions in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/drawing_object.h"
#include "ports/event_pump.h"
#include "ports/user_dialogs.h"
#include "shapefiles/writer_settings.h"

namespace morvane {

// Background colours of the two name boxes (0x00BBGGRR).
inline constexpr int32_t kMissingFileColour = 12632319;   // light red: no such file
inline constexpr int32_t kExistingFileColour = 12648384;  // light green: the file exists

// The texts of the window's controls.
namespace AnimatorCaptions {
inline constexpr std::string_view kFilesFrame = "Source files";
inline constexpr std::string_view kInitialLabel = "&Initial Position:";
inline constexpr std::string_view kFinalLabel = "&Final Position:";
inline constexpr std::string_view kBrowse = "...";
inline constexpr std::string_view kExample = "Create ExampleAnimate Sub";
inline constexpr std::string_view kAbout = "About";
inline constexpr std::string_view kInitialOption = "Save result to Initial Position form";
inline constexpr std::string_view kFinalOption = "Save result to Final Position form";
inline constexpr std::string_view kGo = "Go";
}  // namespace AnimatorCaptions

struct AnimatorTextBox {
  std::string Text;
  int32_t BackColor = kMissingFileColour;
  bool Enabled = true;
};

struct AnimatorOption {
  bool Enabled = true;
  bool Value = false;  // selected
};

struct AnimatorProgress {
  bool Visible = false;
  int Max = 0;
  int Value = 0;
};

enum class AnimatorTextBoxId { txtFromForm, txtToForm };

// What the model asks of its view.
struct frmAnimatorHooks {
  // Opens the about box modally.
  std::function<void()> showAbout;
  // Puts the keyboard focus into a name box.
  std::function<void(AnimatorTextBoxId)> setFocus;
  // Some control's state changed: show it again.
  std::function<void()> changed;
};

class frmAnimator {
 public:
  // settings gives the twips per pixel of this machine's screen, written into
  // the animated function.
  frmAnimator(UserDialogs& dialogs, EventPump& events, const WriterSettings& settings);

  frmAnimatorHooks Hooks;

  // The controls' state.
  const AnimatorTextBox& txtFromForm() const { return fromForm_; }
  const AnimatorTextBox& txtToForm() const { return toForm_; }
  const AnimatorOption& optInitial() const { return initialOption_; }
  const AnimatorOption& optFinal() const { return finalOption_; }
  bool chkExample() const { return createExample_; }
  bool cmdGoEnabled() const { return goEnabled_; }
  // Both "..." buttons.
  bool cmdBrowseEnabled() const { return browseEnabled_; }
  const std::string& lblStatus() const { return status_; }
  const AnimatorProgress& SavingProgress() const { return progress_; }
  // True while Go writes the form; the user's actions are then ignored.
  bool SaveInProgress() const { return saveInProgress_; }

  // The user's actions. Each text change runs UpdateInputState.
  void ChangeInitialText(std::string text);
  void ChangeFinalText(std::string text);
  void SelectInitialOption();
  void SelectFinalOption();
  void SetCreateExample(bool on);
  void BrowseInitial();
  void BrowseFinal();
  // A whole run; true when it ended with "All done!".
  bool Go();
  void About();

  // Colours the name boxes, enables the options and Go from the two names.
  void UpdateInputState();
  // The form that receives the result: the name beside the selected option.
  const std::string& TargetPath() const;

  // Kept from the last run of Go.
  DrawingObjectList InitialShape;
  DrawingObjectList ShapeDeltas;

 private:
  AnimatorTextBox& Box(AnimatorTextBoxId id);
  void ChangeText(AnimatorTextBoxId id, std::string text);
  void Browse(AnimatorTextBoxId id);
  bool FilesExist();
  void SelectTarget(bool initial);
  bool WriteTarget();
  bool Fail();
  void SetStatus(std::string_view status);
  void Tell(std::string text, MessageIcon icon, std::string_view title);
  void NotifyChanged();

  UserDialogs& dialogs_;
  EventPump& events_;
  WriterSettings settings_;
  AnimatorTextBox fromForm_;
  AnimatorTextBox toForm_;
  AnimatorOption initialOption_{true, true};
  AnimatorOption finalOption_{true, false};
  // The option the user picked last; none while only the program chose.
  std::optional<bool> userChoseInitial_;
  bool createExample_ = true;
  bool goEnabled_ = false;
  bool browseEnabled_ = true;
  std::string status_;
  AnimatorProgress progress_;
  bool saveInProgress_ = false;
};

}  // namespace morvane
