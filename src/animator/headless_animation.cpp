/*
 * Runs the animator model with no window. A dialogs port that writes every message to the errors
 * stream and answers for the user, and an event pump that does nothing, are handed to a
 * frmAnimator. That model is then driven in the order a user would follow: type both names, pick
 * the target option, set the example check box, press Go. The exit code is 0 only when Go reports
 * success.
 */
#include "animator/headless_animation.h"

#include "animator/frm_animator.h"
#include "animator/ostrane_texts.h"
#include "ports/event_pump.h"
#include "ports/user_dialogs.h"
#include "support/program_errors.h"

namespace morvane {
namespace {

// Without a user: messages are written out, questions are answered No (a
// corrupt shape stops the run) and file dialogs are cancelled.
class WrittenMessages : public UserDialogs {
 public:
  explicit WrittenMessages(std::ostream& out) : out_(out) {}

  // Each message is written as one line first. The answer then depends only on the button set: Ok
  // alone gets Ok, OkCancel gets Cancel, and both Yes/No sets get No, so no run ever goes on by
  // consent.
  MessageAnswer ShowMessage(const MessageRequest& request) override {
    WriteMessageLine(out_, request.title, request.text);
    switch (request.buttons) {
      case MessageButtons::Ok:
        return MessageAnswer::Ok;
      case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
      case MessageButtons::YesNo:
      case MessageButtons::YesNoCancel:
        return MessageAnswer::No;
    }
    // Reached only for a button value outside the four cases above; it is treated as a cancel.
    return MessageAnswer::Cancel;
  }
  std::optional<FileDialogResult> ShowSaveDialog(const FileDialogRequest&) override { return {}; }
  std::optional<FileDialogResult> ShowOpenDialog(const FileDialogRequest&) override { return {}; }

 private:
  std::ostream& out_;
};

class NoEvents : public EventPump {
 public:
  void ProcessPendingEvents() override {}
};

}  // namespace

int RunHeadlessAnimation(const HeadlessAnimation& request, std::ostream& errors) {
  WrittenMessages dialogs(errors);
  NoEvents events;
  frmAnimator animator(dialogs, events, request.settings);
  // Each text change runs UpdateInputState, so after these two calls the options' Enabled and
  // Value flags reflect both names.
  animator.ChangeInitialText(request.initial);
  animator.ChangeFinalText(request.final);
  // Two data files: the window has said so and keeps Go disabled.
  if (!animator.optInitial().Enabled && !animator.optFinal().Enabled) return 1;

  // With no target given, the model's own selection decides: if optInitial is selected the result
  // goes into the initial form, otherwise into the final form.
  const AnimationTarget into = request.into.value_or(
      animator.optInitial().Value ? AnimationTarget::Initial : AnimationTarget::Final);
  const bool intoInitial = into == AnimationTarget::Initial;
  const AnimatorOption& option = intoInitial ? animator.optInitial() : animator.optFinal();
  // A disabled option means the name beside it cannot receive the result, so the run ends with 1
  // before Go is tried.
  if (!option.Enabled) {
    WriteMessageLine(errors, kOstraneTitle,
                     (intoInitial ? animator.txtFromForm().Text : animator.txtToForm().Text) +
                         " is a data file: the result can only be saved into a form.");
    return 1;
  }
  // The target is selected through the model, as a click would, so TargetPath and Go use it.
  if (intoInitial) {
    animator.SelectInitialOption();
  } else {
    animator.SelectFinalOption();
  }
  animator.SetCreateExample(request.withExample);
  return animator.Go() ? 0 : 1;
}

}  // namespace morvane
