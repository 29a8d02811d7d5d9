// Reads a Visual Basic form's description: the form's size and its controls'
// boxes in pixels, for the drawing area's background.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "support/text_lines.h"

namespace morvane {

struct FormOutlineStep {
  enum class Kind {
    FormSize,  // resize the drawing area to Right x Bottom and fill with button face
    Control,   // a dotted, inverted box outline
  };
  Kind kind = Kind::Control;
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const FormOutlineStep&) const = default;
};

struct FormHeader {
  std::vector<FormOutlineStep> steps;  // in the order they are drawn
};

// True when the first line begins "VERSION" (any case) and the second
// "begin vb.form" (any case).
bool IsVisualBasicForm(const std::vector<std::string_view>& lines);
// The same for the lines from where lines stand, which stay where they are.
bool IsVisualBasicForm(const LineReader& lines);

struct FormHeaderReading {
  FormHeader header;
  size_t nextLine = 0;  // the line after the marker, or the line count
};

FormHeaderReading ReadFormHeader(const std::vector<std::string_view>& lines,
                                 int16_t twipsPerPixelX, int16_t twipsPerPixelY);

// The same, reading in place: lines are left after the marker line, or at
// their end when there is none.
FormHeader ReadFormHeader(LineReader& lines, int16_t twipsPerPixelX, int16_t twipsPerPixelY);

}  // namespace morvane
