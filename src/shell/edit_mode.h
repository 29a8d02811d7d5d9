// EditMode: edit mode's switch and its two editing modes. It enters and
// leaves edit mode with the tools and bands each mode offers, switches
// between graphical and numerical editing, and loads the current object
// into the editor of the mode that is on. It answers the graphical editor
// (which object is current, why an edit was refused) and the numerical
// editor (the "ResetB" tool records its pending changes).
#pragma once

#include <cstdint>
#include <string_view>

#include "document/shape_document.h"
#include "editing/edit_frame.h"
#include "editing/edit_frame_host.h"
#include "editing/edit_mode_host.h"
#include "editing/edit_session.h"
#include "editing/graphical_editor.h"
#include "ports/user_dialogs.h"
#include "shell/area_painter.h"
#include "shell/commands/command_id.h"
#include "shell/editor_settings.h"
#include "shell/main_win_view.h"
#include "shell/toolbar_layout.h"
#include "shell/zoom_controls.h"

namespace morvane {

// Graphical editing, as "ModeSwap" shows by offering numerical editing.
bool InGraphicalEditing(const CommandBar& bar);

class EditMode : public EditModeHost, public EditFrameHost {
 public:
  // Binds the parts only: the editors and this refer to each other, so
  // nothing is called until every one is built.
  EditMode(ShapeDocument& document, EditSession& edit, ToolbarLayout& layout, MainWinView& view,
           ZoomControls& zoom, UserDialogs& dialogs, GraphicalEditor& editor, EditFrame& frame,
           EditorSettings& settings, AreaPainter& painter)
      : document_(document),
        edit_(edit),
        layout_(layout),
        view_(view),
        zoom_(zoom),
        dialogs_(dialogs),
        editor_(editor),
        frame_(frame),
        settings_(settings),
        painter_(painter) {}

  // Starts editing at the first object; with no objects it warns instead.
  void Enter();
  // Back to drawing: pending numerical values are applied first.
  void Leave();
  // Back to drawing without applying anything: the last object was deleted,
  // and the document tells that edit.
  void End();
  // Switches between graphical and numerical editing; pending values are
  // applied, not lost, on the way back to graphical editing.
  void SwapEditing();
  // Cancels an armed adjustment, then selects the object at index (from 1).
  void GoTo(int16_t index);
  // Makes the object a number typed into the object box stands for current.
  void JumpTo(double number);

  // Loads the edit session's current object into the editor: its number in
  // the object box and, in graphical editing, its type and method on the
  // tools and its edit marker; in numerical editing its values in the frame.
  void ShowCurrentObject() override;
  void ShowEditedObject() override;
  // Writes the numerical editor's pending values into the current object;
  // nothing unless there are some. The caller tells the edit.
  void ApplyNumericalEdits() override;
  // Applies pending values, then makes the object at index (from 1) current.
  void SelectObject(int16_t index) override;
  void ShowWarning(std::string_view text) override;
  bool ResetEnabled() const override;
  void SetResetEnabled(bool enabled) override;

 private:
  // How the drawing area learns of what is shown: a repaint, or the
  // document telling an edit of its objects (its listeners repaint).
  enum class Repaint { Plain, TellEdited };

  void ShowObject(Repaint repaint);
  void Finish(Repaint repaint);
  void RepaintArea(Repaint repaint);
  Repaint AfterPendingValues();
  void ShowEditingView(bool numerical);
  bool Useful(CommandId id) const;

  ShapeDocument& document_;
  EditSession& edit_;
  ToolbarLayout& layout_;
  MainWinView& view_;
  ZoomControls& zoom_;
  UserDialogs& dialogs_;
  GraphicalEditor& editor_;
  EditFrame& frame_;
  EditorSettings& settings_;
  AreaPainter& painter_;
};

}  // namespace morvane
