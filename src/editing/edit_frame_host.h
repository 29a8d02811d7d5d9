// EditFrameHost: what the numerical editor asks of edit mode, which
// implements it.
#pragma once

namespace morvane {

class EditFrameHost {
 public:
  virtual ~EditFrameHost() = default;
  // The "ResetB" tool's enabled state is the editor's only record of pending
  // changes.
  virtual bool ResetEnabled() const = 0;
  virtual void SetResetEnabled(bool enabled) = 0;
};

}  // namespace morvane
