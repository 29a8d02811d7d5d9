// EditFrameHost: what the numerical editor asks of the window around it.
#pragma once

#include <string_view>

namespace morvane {

class EditFrameHost {
 public:
  virtual ~EditFrameHost() = default;
  // The "ResetB" tool's enabled state is the editor's only record of pending
  // changes.
  virtual bool ResetEnabled() const = 0;
  virtual void SetResetEnabled(bool enabled) = 0;
  virtual void SetStatusText(std::string_view text) = 0;
};

}  // namespace morvane
