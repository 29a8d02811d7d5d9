/*
 * Models the animation tool's main window: two name boxes for the initial and final shapes, option
 * buttons that pick which one receives the result, a Go button and a status line. Every text
 * change or option click runs UpdateInputState. It colours the boxes by whether their files exist
 * and bars a box ending in ".dat" from being the target. It enables Go only when both files exist.
 * Go loads both shapes, checks that they are compatible, computes the deltas and writes the
 * animated form through WriteTarget, setting the status at each stage. saveInProgress_ shuts out
 * edits, browsing and a second Go while the save pumps window events. Views learn of every change
 * through Hooks.changed.
 */
#include "animator/frm_animator.h"

#include <cctype>
#include <utility>

#include "animator/animated_form.h"
#include "animator/load_shape.h"
#include "animator/ostrane_texts.h"
#include "animator/read_shape.h"
#include "animator/shape_deltas.h"
#include "support/expected.h"

namespace morvane {
namespace {

// Shown when both boxes name data files, since neither can then take the result.
constexpr std::string_view kBothDataFiles =
    "One of the input files must be a form file to be modified";
constexpr std::string_view kDoesNotExist = " does not exist";
constexpr std::string_view kIncompatible = "Incompaitble Forms";
constexpr std::string_view kSavingErrorTitle = "Error whilst saving";

constexpr std::string_view kOpeningInitialStatus = "Opening Initial Form...";
constexpr std::string_view kOpeningFinalStatus = "Opening Final Form...";
constexpr std::string_view kCalculatingStatus = "Calculating Animation...";
constexpr std::string_view kSavingStatus = "Saving...";
constexpr std::string_view kDoneStatus = "All done!";
constexpr std::string_view kTargetStatusPrefix = "Go will write the animation into ";
constexpr std::string_view kFailedStatus = "Failed!";

constexpr std::string_view kOpenDialogTitle = "Open Form";
constexpr std::string_view kFormsAndDataFilter =
    "Form Files (*.frm)|*.frm;|Data Files (*.dat)|*.dat";
constexpr std::string_view kFormsOnlyFilter = "Form Files|*.frm";
constexpr std::string_view kFormExtension = ".frm";
// Hide the read-only box, the file must exist, long file names.
constexpr long kOpenDialogFlags = 2101252;

constexpr std::string_view kDataFileEnding = ".dat";

// The window judges a data file by its last four characters in lower case.
bool EndsAsDataFile(std::string_view name) {
  if (name.size() < kDataFileEnding.size()) return false;
  std::string_view ending = name.substr(name.size() - kDataFileEnding.size());
  for (size_t index = 0; index < ending.size(); ++index) {
    // Cast to unsigned char because std::tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(ending[index])) != kDataFileEnding[index]) {
      return false;
    }
  }
  return true;
}

}  // namespace

frmAnimator::frmAnimator(UserDialogs& dialogs, EventPump& events, const WriterSettings& settings)
    : dialogs_(dialogs), events_(events), settings_(settings) {}

// Any id other than txtFromForm maps to the final box.
AnimatorTextBox& frmAnimator::Box(AnimatorTextBoxId id) {
  return id == AnimatorTextBoxId::txtFromForm ? fromForm_ : toForm_;
}

void frmAnimator::ChangeInitialText(std::string text) {
  ChangeText(AnimatorTextBoxId::txtFromForm, std::move(text));
}

void frmAnimator::ChangeFinalText(std::string text) {
  ChangeText(AnimatorTextBoxId::txtToForm, std::move(text));
}

void frmAnimator::ChangeText(AnimatorTextBoxId id, std::string text) {
  // Ignored during a save, so a name cannot change under a write that is already under way.
  if (saveInProgress_) return;
  Box(id).Text = std::move(text);
  UpdateInputState();
}

void frmAnimator::SelectInitialOption() {
  // A disabled option cannot be picked. The pick is remembered in userChoseInitial_ so
  // UpdateInputState can bring it back once both boxes name forms again.
  if (saveInProgress_ || !initialOption_.Enabled) return;
  SelectTarget(true);
  userChoseInitial_ = true;
  UpdateInputState();
}

void frmAnimator::SelectFinalOption() {
  if (saveInProgress_ || !finalOption_.Enabled) return;
  SelectTarget(false);
  userChoseInitial_ = false;
  UpdateInputState();
}

void frmAnimator::SelectTarget(bool initial) {
  initialOption_.Value = initial;
  finalOption_.Value = !initial;
}

// Does not revalidate; only WriteTarget reads the flag.
void frmAnimator::SetCreateExample(bool on) {
  createExample_ = on;
  NotifyChanged();
}

void frmAnimator::UpdateInputState() {
  const bool initialExists = NamesExistingFile(fromForm_.Text);
  const bool finalExists = NamesExistingFile(toForm_.Text);
  fromForm_.BackColor = initialExists ? kExistingFileColour : kMissingFileColour;
  toForm_.BackColor = finalExists ? kExistingFileColour : kMissingFileColour;

  // For example, an initial box holding "a.DAT" disables the initial option and forces the final
  // form as the target.
  initialOption_.Enabled = !EndsAsDataFile(fromForm_.Text);
  finalOption_.Enabled = !EndsAsDataFile(toForm_.Text);
  // A data file cannot take the result; once both are forms again the
  // choice is the user's own, or the initial form while they made none.
  if (!initialOption_.Enabled) {
    SelectTarget(false);
  } else if (!finalOption_.Enabled) {
    SelectTarget(true);
  } else {
    SelectTarget(userChoseInitial_.value_or(true));
  }

  // Go stays disabled and the status is left as it was. The message appears on every update made
  // while both names still end in ".dat".
  if (!initialOption_.Enabled && !finalOption_.Enabled) {
    goEnabled_ = false;
    NotifyChanged();
    Tell(std::string(kBothDataFiles), MessageIcon::Information, kOstraneTitle);
    return;
  }
  // A folder keeps Go disabled here, although FilesExist lets one through.
  goEnabled_ = initialExists && finalExists;
  // Before Go the status says which file it will write.
  status_ = goEnabled_ ? std::string(kTargetStatusPrefix) + TargetPath() : std::string();
  NotifyChanged();
}

// The file Go writes into follows whichever option is selected.
const std::string& frmAnimator::TargetPath() const {
  return initialOption_.Value ? fromForm_.Text : toForm_.Text;
}

void frmAnimator::BrowseInitial() { Browse(AnimatorTextBoxId::txtFromForm); }

void frmAnimator::BrowseFinal() { Browse(AnimatorTextBoxId::txtToForm); }

void frmAnimator::Browse(AnimatorTextBoxId id) {
  if (saveInProgress_) return;
  const std::string& other =
      id == AnimatorTextBoxId::txtFromForm ? toForm_.Text : fromForm_.Text;
  // Two data files cannot be animated: once the other box names one, only
  // forms are offered.
  const bool otherIsDataFile = other.size() > kDataFileEnding.size() && EndsAsDataFile(other);
  FileDialogRequest request;
  request.title = kOpenDialogTitle;
  request.filter = otherIsDataFile ? kFormsOnlyFilter : kFormsAndDataFilter;
  // Preselects the first filter, which lists forms.
  request.filterIndex = 1;
  request.defaultExtension = kFormExtension;
  request.flags = kOpenDialogFlags;
  std::optional<FileDialogResult> chosen = dialogs_.ShowOpenDialog(request);
  // A cancelled dialog leaves the box as it was.
  if (!chosen) return;
  // Goes through ChangeText, so a chosen name is validated like typed text.
  ChangeText(id, std::move(chosen->path));
}

bool frmAnimator::Go() {
  // Stops Go from running again from window events pumped during a save.
  if (saveInProgress_) return false;
  if (!FilesExist()) return Fail();
  SetStatus(kOpeningInitialStatus);
  // InitialShape is replaced even if a later step fails. After success, it and ShapeDeltas stay
  // available as members.
  if (!LoadShape(fromForm_.Text, InitialShape, dialogs_)) return Fail();
  SetStatus(kOpeningFinalStatus);
  DrawingObjectList finalShape;
  if (!LoadShape(toForm_.Text, finalShape, dialogs_)) return Fail();
  SetStatus(kCalculatingStatus);
  // Incompatible shapes are refused before any deltas are computed.
  if (!ShapesCompatible(InitialShape, finalShape)) {
    Tell(std::string(kIncompatible), MessageIcon::Error, kOstraneTitle);
    return Fail();
  }
  // Can still refuse compatible-looking shapes, with a message of its own.
  Expected<DrawingObjectList> deltas = ComputeShapeDeltas(InitialShape, finalShape);
  if (!deltas) {
    Tell(deltas.message(), MessageIcon::Error, kOstraneTitle);
    return Fail();
  }
  ShapeDeltas = std::move(*deltas);
  SetStatus(kSavingStatus);
  if (!WriteTarget()) return Fail();
  SetStatus(kDoneStatus);
  return true;
}

bool frmAnimator::FilesExist() {
  const struct {
    AnimatorTextBoxId id;
    const std::string& name;
  } boxes[] = {{AnimatorTextBoxId::txtFromForm, fromForm_.Text},
               {AnimatorTextBoxId::txtToForm, toForm_.Text}};
  // Checks the initial name before the final one and stops at the first that is missing, moving
  // focus to that box.
  for (const auto& box : boxes) {
    // A folder is there all right: loading it says what it is.
    if (NamesExistingFile(box.name) || NamesFolder(box.name)) continue;
    Tell(box.name + std::string(kDoesNotExist), MessageIcon::Error, kOstraneTitle);
    if (Hooks.setFocus) Hooks.setFocus(box.id);
    return false;
  }
  return true;
}

// Writes the result with the progress bar showing. The name boxes, the
// browse buttons and Go stay disabled meanwhile, as pending window events
// run after each object.
bool frmAnimator::WriteTarget() {
  // Go's state is kept and restored rather than recomputed, since the names cannot change during
  // the save.
  const bool goWasEnabled = goEnabled_;
  saveInProgress_ = true;
  fromForm_.Enabled = toForm_.Enabled = browseEnabled_ = goEnabled_ = false;
  // The bar runs from 0 to the object count, and progress reports each object's 1-based position.
  progress_ = AnimatorProgress{true, static_cast<int>(InitialShape.size()), 0};
  NotifyChanged();
  auto stepProgress = [this](int position) {
    progress_.Value = position;
    NotifyChanged();
    // Window events run in the middle of the save; saveInProgress_ is what makes the handlers
    // ignore them.
    events_.ProcessPendingEvents();
  };
  AnimatedFormRequest request{InitialShape, ShapeDeltas, createExample_, settings_};
  Status written = WriteAnimatedForm(TargetPath(), request, stepProgress);
  // The window is re-enabled before any error message, so the message box opens over a usable
  // window.
  progress_.Visible = false;
  saveInProgress_ = false;
  fromForm_.Enabled = toForm_.Enabled = browseEnabled_ = true;
  goEnabled_ = goWasEnabled;
  NotifyChanged();
  if (!written) Tell(written.message(), MessageIcon::Error, kSavingErrorTitle);
  return written.ok();
}

// Always returns false so that callers can write "return Fail();".
bool frmAnimator::Fail() {
  SetStatus(kFailedStatus);
  return false;
}

void frmAnimator::About() {
  if (Hooks.showAbout) Hooks.showAbout();
}

void frmAnimator::SetStatus(std::string_view status) {
  status_ = status;
  NotifyChanged();
}

void frmAnimator::Tell(std::string text, MessageIcon icon, std::string_view title) {
  MessageRequest request;
  request.text = std::move(text);
  request.title = title;
  request.icon = icon;
  dialogs_.ShowMessage(request);
}

// Does nothing when no view has set the hook.
void frmAnimator::NotifyChanged() {
  if (Hooks.changed) Hooks.changed();
}

}  // namespace morvane
