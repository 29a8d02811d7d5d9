// SilentTracerHost: the tracer's window, canvas and event pump for runs that
// show and ask nothing (benchmarks, fuzzing): every call is ignored.
#pragma once

#include "ports/event_pump.h"
#include "tracer/tracer_ports.h"

namespace morvane {

class SilentTracerHost : public TracerHost, public TraceCanvas, public EventPump {
 public:
  void SetStatusText(std::string_view) override {}
  void ShowReadingProgress(const ReadingProgress&) override {}
  void SetToolEnabled(std::string_view, bool) override {}
  void HighlightTool(std::string_view) override {}
  Colour LineColour() override { return 0; }
  FillNext AddRectFillRectangle(int16_t, int16_t, int16_t, int16_t) override { return FillNext::Continue; }
  void RectangleFillFinished() override {}
  void DrawEdge(GridPoint, GridPoint, Colour) override {}
  void DrawBoxOutline(GridPoint, GridPoint, Colour) override {}
  void ClearEdges() override {}
  void ProcessPendingEvents() override {}
};

}  // namespace morvane
