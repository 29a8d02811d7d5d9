// ShapeSaver: the Save command, as the questions that offer to save an
// unsaved shape first run it. The file commands implement it.
#pragma once

namespace morvane {

class ShapeSaver {
 public:
  virtual ~ShapeSaver() = default;
  // True when the shape was written.
  virtual bool SaveShape() = 0;
};

}  // namespace morvane
