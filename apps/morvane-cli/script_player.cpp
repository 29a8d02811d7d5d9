#include "script_player.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "dump_lines.h"
#include "edit_actions.h"
#include "editing/pointer_event.h"
#include "platform/blank_screen.h"
#include "platform/memory_clipboard.h"
#include "platform/module_picture_files.h"
#include "shell/editor_state.h"
#include "shell/main_win.h"
#include "support/escaped_text.h"
#include "support/text_lines.h"

namespace morvane::cli {
namespace {

constexpr int kDefaultAreaWidth = 1024;
constexpr int kDefaultAreaHeight = 768;

// Message boxes answered from the script (or by their default button), file
// dialogs from its queued choices; every message is kept for "print".
class ScriptedDialogs : public UserDialogs {
 public:
  std::deque<MessageAnswer> answers;
  std::deque<std::optional<FileDialogResult>> fileChoices;
  std::vector<MessageRequest> shown;

  MessageAnswer ShowMessage(const MessageRequest& request) override {
    shown.push_back(request);
    if (answers.empty()) return DefaultAnswerOf(request);
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<FileDialogResult> ShowSaveDialog(const FileDialogRequest&) override {
    return NextChoice();
  }
  std::optional<FileDialogResult> ShowOpenDialog(const FileDialogRequest&) override {
    return NextChoice();
  }

 private:
  std::optional<FileDialogResult> NextChoice() {
    if (fileChoices.empty()) return std::nullopt;
    auto choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
  }
};

class HeadlessView : public MainWinView {
 public:
  std::function<void()> onClose;
  std::function<void()> onWhatsThis;
  // The status bar's text, as the script prints it.
  std::string status;

  void SetCaption(std::string_view) override {}
  void SetStatusText(std::string_view text) override { status = text; }
  void ShowSaveProgress(int) override {}
  void SetSaveProgress(int) override {}
  void HideSaveProgress() override {}
  void DrawingAreaChanged() override {}
  void OverlayChanged() override {}
  void ShowNumericalEditor(bool) override {}
  void CaptureMouse(bool) override {}
  void CloseWindow() override {
    if (onClose) onClose();
  }
  WriterSettings ScreenFacts() override { return WriterSettings{}; }
  PictureFiles& Pictures() override { return pictures_; }
  Clipboard& SystemClipboard() override { return clipboard_; }
  void ShowHelpContents() override {}
  void ShowPopupHelp(int32_t) override {}
  // Without a window there is nothing to point at: the mode ends at once.
  void EnterWhatsThisMode() override {
    if (onWhatsThis) onWhatsThis();
  }
  void ShowBandAsPopupMenu(std::string_view) override {}
  void ShowWindow() override {}
  void SetZoomWindowVisible(bool) override {}
  bool ZoomWindowHasFocus() override { return false; }
  void ShowTipOfTheDay(SettingsStore&, bool) override {}
  // Nobody answers the dialogs: they close unchanged.
  void ShowUpgradeWizard(UpgradeWizard&) override {}
  void ShowSnapGrid(SnapGrid&) override {}
  void ShowSelectColours(SelectColours&) override {}
  void ShowNewMenu(NewMenu&) override {}
  void ShowAboutBox() override {}
  void Beep() override {}
  // The tracer is a window of its own: without one there is nothing to show.
  void ShowEdgeTracer() override {}
  ScreenReader& Screen() override { return screen_; }
  void ZoomWindowChanged() override {}
  void InstallActivationHook() override {}
  void RemoveActivationHook() override {}
  void ShowCustomise(CustomiseLayout&) override {}
  // Without a desktop there is nowhere to open a window.
  void ShowTryWindow(const TryWindowScene&) override {}

 private:
  ModulePictureFiles pictures_;
  // Without a window the clipboard is the script's own.
  MemoryClipboard clipboard_;
  BlankScreen screen_;
};

class NoEvents : public EventPump {
 public:
  void ProcessPendingEvents() override {}
};

std::vector<std::string> Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The line after its first count words and the one space that follows them.
std::string_view RestAfterWords(std::string_view line, size_t count) {
  size_t position = 0;
  for (size_t word = 0; word < count; ++word) {
    position = line.find_first_not_of(" \t", position);
    position = line.find_first_of(" \t", position);
    if (position == std::string_view::npos) return {};
  }
  return line.substr(position + 1);
}

std::optional<bool> ParseTrueFalse(const std::string& text) {
  if (text == "True") return true;
  if (text == "False") return false;
  return std::nullopt;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The drawing area's coordinates are 16-bit, and its image is held whole in
// memory: larger sizes are refused rather than allocated.
constexpr int kLargestAreaSide = 32767;
constexpr long long kLargestAreaPixels = 100'000'000;

bool AreaCanHold(int width, int height) {
  return width >= 0 && height >= 0 && width <= kLargestAreaSide && height <= kLargestAreaSide &&
         static_cast<long long>(width) * height <= kLargestAreaPixels;
}

// A pointer position: a finite number within the 16-bit coordinates of the
// largest area ("inf", "nan" and 1e308 reach no pixel).
std::optional<double> ParsePosition(const std::string& text) {
  const std::optional<double> value = ParseNumber<double>(text);
  if (!value || !std::isfinite(*value) || std::abs(*value) > kLargestAreaSide + 1) {
    return std::nullopt;
  }
  return value;
}

// The button, the shift mask and the position of a pointer action's line.
std::optional<PointerEvent> PointerEventOf(const std::vector<std::string>& words) {
  std::optional<int> button = ParseNumber<int>(words[1]);
  std::optional<int> shift = ParseNumber<int>(words[2]);
  std::optional<double> x = ParsePosition(words[3]);
  std::optional<double> y = ParsePosition(words[4]);
  if (!button || !shift || !x || !y) return std::nullopt;
  return PointerEvent{MouseButtonFromCode(*button), KeyModifiersFromMask(*shift), *x, *y};
}

// A script line: its words, and its text for the actions whose last
// argument is the rest of the line as written.
struct ScriptLine {
  std::vector<std::string> words;
  std::string_view text;
};

// A text box of the numerical editor keeps the keyboard focus only through
// actions that look or answer.
enum class KeyboardFocus { StaysPut, LeavesTextBox };

// A last argument that takes the rest of the line, however many words.
constexpr size_t kRestOfLine = std::numeric_limits<size_t>::max();

// One action of the script language: its word, how many words its line
// holds (the action's own included), and what it does.
struct PlayVerb {
  std::string_view name;
  size_t fewestWords;
  size_t mostWords;
  KeyboardFocus focus;
  // False when the arguments are malformed or name a control the user
  // could not reach.
  bool (Player::*play)(const ScriptLine& line);
};

}  // namespace

class Player {
 public:
  Player(std::ostream& out) : out_(out) {
    // Without a window, Exit runs the close sequence (its questions are the
    // script's to answer).
    view_.onClose = [this] { win_.QueryClose(); };
    view_.onWhatsThis = [this] { win_.WhatsThisModeEnded(); };
    win_.ResizeDrawingArea(kDefaultAreaWidth, kDefaultAreaHeight);
    win_.RunCommand("Rectangle");
    win_.RunCommand("OR");
  }

  Status Open(const std::string& path) {
    if (win_.Files().OpenPath(path)) return Status::Ok();
    if (dialogs_.shown.empty()) return Failure{"unable to open " + path};
    return Failure{dialogs_.shown.back().text};
  }

  // False when the line is malformed, names no action, or acts on a control
  // the user could not reach.
  bool Run(const ScriptLine& line) {
    const PlayVerb* verb = FindVerb(line.words[0]);
    if (verb == nullptr) return false;
    if (verb->focus == KeyboardFocus::LeavesTextBox) win_.SetTextFieldFocused(false);
    const size_t count = line.words.size();
    if (count < verb->fewestWords || count > verb->mostWords) return false;
    return (this->*verb->play)(line);
  }

 private:
  static const PlayVerb* FindVerb(std::string_view name) {
    static constexpr PlayVerb kVerbs[] = {
        {"set", 3, 4, KeyboardFocus::StaysPut, &Player::Set},
        {"edit", 2, kRestOfLine, KeyboardFocus::LeavesTextBox, &Player::Edit},
        {"click", 2, 2, KeyboardFocus::LeavesTextBox, &Player::Click},
        {"select", 3, 3, KeyboardFocus::LeavesTextBox, &Player::Select},
        {"drop", 2, kRestOfLine, KeyboardFocus::LeavesTextBox, &Player::Drop},
        {"command", 2, 2, KeyboardFocus::LeavesTextBox, &Player::Command},
        {"press", 5, 5, KeyboardFocus::LeavesTextBox, &Player::Press},
        {"move", 5, 5, KeyboardFocus::LeavesTextBox, &Player::Move},
        {"release", 5, 5, KeyboardFocus::LeavesTextBox, &Player::Release},
        {"key", 3, 3, KeyboardFocus::LeavesTextBox, &Player::Key},
        {"answer", 2, 2, KeyboardFocus::StaysPut, &Player::Answer},
        {"choose", 3, 3, KeyboardFocus::LeavesTextBox, &Player::Choose},
        {"cancel-dialog", 1, 1, KeyboardFocus::StaysPut, &Player::CancelDialog},
        {"print", 2, 3, KeyboardFocus::StaysPut, &Player::Print},
    };
    for (const PlayVerb& verb : kVerbs) {
      if (verb.name == name) return &verb;
    }
    return nullptr;
  }

  // The whole text of the box is replaced by the rest of the line, and the
  // box keeps the keyboard focus.
  bool Edit(const ScriptLine& line) {
    if (!TypeIntoControl(win_, line.words[1], std::string(RestAfterWords(line.text, 2)))) {
      return false;
    }
    win_.SetTextFieldFocused(true);
    return true;
  }

  bool Click(const ScriptLine& line) { return ClickControl(win_, line.words[1]); }

  bool Select(const ScriptLine& line) {
    std::optional<int> item = ParseNumber<int>(line.words[2]);
    return item && SelectListItem(win_, line.words[1], *item);
  }

  // A path may hold spaces: it is the rest of the line.
  bool Drop(const ScriptLine& line) {
    win_.DropFile(std::string(RestAfterWords(line.text, 1)));
    return true;
  }

  bool Command(const ScriptLine& line) {
    win_.RunCommand(line.words[1]);
    return true;
  }

  bool Press(const ScriptLine& line) {
    const std::optional<PointerEvent> event = PointerEventOf(line.words);
    if (event) win_.MouseDown(*event);
    return event.has_value();
  }

  bool Move(const ScriptLine& line) {
    const std::optional<PointerEvent> event = PointerEventOf(line.words);
    if (event) win_.MouseMove(*event);
    return event.has_value();
  }

  bool Release(const ScriptLine& line) {
    const std::optional<PointerEvent> event = PointerEventOf(line.words);
    if (event) win_.MouseUp(*event);
    return event.has_value();
  }

  bool Choose(const ScriptLine& line) {
    std::optional<int> index = ParseNumber<int>(line.words[2]);
    if (!index) return false;
    dialogs_.fileChoices.push_back(FileDialogResult{line.words[1], *index});
    return true;
  }

  bool CancelDialog(const ScriptLine&) {
    dialogs_.fileChoices.push_back(std::nullopt);
    return true;
  }

  bool Set(const ScriptLine& line) {
    const std::vector<std::string>& words = line.words;
    if (words.size() == 4 && words[1] == "AreaSize") {
      std::optional<int> width = ParseNumber<int>(words[2]);
      std::optional<int> height = ParseNumber<int>(words[3]);
      if (!width || !height || !AreaCanHold(*width, *height)) return false;
      win_.ResizeDrawingArea(*width, *height);
      return true;
    }
    if (words.size() != 3) return false;
    const std::string& name = words[1];
    const std::string& value = words[2];
    if (name == "DrawMode" && (value == "TwoClick" || value == "ClickDrag")) {
      win_.RunCommand(value);
      return true;
    }
    if (name == "PolygonFill" && (value == "Alternate" || value == "Winding")) {
      win_.RunCommand(value == "Alternate" ? "PolyAlternate" : "PolyWinding");
      return true;
    }
    if (name == "SnapSpacing") {
      std::optional<int16_t> spacing = ParseNumber<int16_t>(value);
      if (!spacing) return false;
      SetSnapSpacing(win_.Settings(), *spacing);
      return true;
    }
    std::optional<bool> flag = ParseTrueFalse(value);
    if (!flag) return false;
    if (name == "CenterCircles") {
      win_.RunCommand(*flag ? "CenterCircles" : "NormalCircle");
    } else if (name == "FilledShapes") {
      win_.RunCommand(*flag ? "FilledShapes" : "OutlinedShapes");
    } else if (name == "SnapOn") {
      win_.ToolSettings().SnapOn = *flag;
    } else if (name == "GridOn") {
      win_.Display().GridOn = *flag;
    } else {
      return false;
    }
    return true;
  }

  bool Key(const ScriptLine& line) {
    const std::vector<std::string>& words = line.words;
    std::optional<int> code = ParseNumber<int>(words[1]);
    std::optional<int> shift = ParseNumber<int>(words[2]);
    if (!code || !shift) return false;
    win_.KeyDown(*code, KeyModifiersFromMask(*shift));
    return true;
  }

  bool Answer(const ScriptLine& line) {
    const std::string& answer = line.words[1];
    static const std::map<std::string, MessageAnswer> answers = {
        {"Yes", MessageAnswer::Yes}, {"No", MessageAnswer::No},
        {"Cancel", MessageAnswer::Cancel}, {"OK", MessageAnswer::Ok}};
    auto found = answers.find(answer);
    if (found == answers.end()) return false;
    dialogs_.answers.push_back(found->second);
    return true;
  }

  bool Print(const ScriptLine& line) {
    const std::vector<std::string>& words = line.words;
    const std::string& what = words[1];
    if (what == "status" && words.size() == 2) {
      out_ << "status: " << view_.status << "\n";
      out_ << "readout: " << win_.Bar().Caption("CoOrdinates") << "\n";
      return true;
    }
    if (what == "tool" && words.size() == 3) {
      const std::string& key = words[2];
      out_ << "tool " << key << " enabled=" << win_.Bar().Enabled(key)
           << " checked=" << win_.Bar().Checked(key) << " visible=" << win_.Bar().Visible(key)
           << "\n";
      return true;
    }
    if (what == "saved" && words.size() == 2) {
      out_ << "saved: " << TrueFalse(win_.Document().Saved) << "\n";
      return true;
    }
    if (what == "messages" && words.size() == 2) {
      for (const MessageRequest& message : dialogs_.shown) {
        // A message of several lines is printed on one, its lines joined by spaces.
        out_ << EscapeControlCharacters(message.title) << "|"
             << EscapeMessageText(message.text, " ") << "\n";
      }
      dialogs_.shown.clear();
      return true;
    }
    if (what == "edit" && words.size() == 2) {
      PrintEdit(win_, out_);
      return true;
    }
    if (what == "dump" && words.size() == 2) {
      out_ << DumpLines(win_.Document().DrawingObjects);
      return true;
    }
    return false;
  }

  std::ostream& out_;
  HeadlessView view_;
  ScriptedDialogs dialogs_;
  NoEvents events_;
  EditorState state_;
  MainWin win_{state_, view_, dialogs_, events_};
};

ScriptPlayer::ScriptPlayer(std::ostream& out) : player_(std::make_unique<Player>(out)) {}

ScriptPlayer::~ScriptPlayer() = default;

Status ScriptPlayer::OpenShape(const std::string& path) { return player_->Open(path); }

Status ScriptPlayer::Play(std::string_view script) {
  const std::vector<std::string_view> lines = SplitLines(script);
  for (size_t index = 0; index < lines.size(); ++index) {
    std::string_view line = lines[index];
    line = line.substr(0, line.find('#'));
    ScriptLine played{Words(line), line};
    if (played.words.empty()) continue;
    if (!player_->Run(played)) {
      return Failure{"line " + std::to_string(index + 1) + ": cannot play \"" +
                     std::string(lines[index]) + "\""};
    }
  }
  return Status::Ok();
}

}  // namespace morvane::cli
