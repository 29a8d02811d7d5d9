// An EditFrameHost standing for the "ResetB" tool and the status bar.
#pragma once

#include <string>
#include <string_view>

#include "editing/edit_frame_host.h"
#include "ports/window_feedback.h"

namespace morvane::testing {

class FakeEditFrameHost : public EditFrameHost, public StatusSink {
 public:
  bool ResetEnabled() const override { return resetEnabled; }
  void SetResetEnabled(bool enabled) override { resetEnabled = enabled; }
  void SetStatusText(std::string_view text) override { statusText = text; }

  bool resetEnabled = false;
  std::string statusText = "(never set)";
};

}  // namespace morvane::testing
