// The geometry rules of the drawing tools: snapping, rounding, the Shift
// constraints, the corner point of a rounded rectangle, the position text.
#pragma once

#include <cstdint>
#include <string>

namespace morvane {

// Nearest whole number, halves to the even one; saturated to 16 bits.
int16_t RoundToInt16(double value);

// v to the nearest multiple of spacing (the quotient in single precision,
// halves to even). A spacing below 1 leaves v as it is.
double SnapToGrid(double value, int16_t spacing);

// Shift on a polygon: the segment from the start becomes vertical when it
// is steeper than 45 degrees, otherwise horizontal.
void ConstrainToAxis(double& x, double& y, int16_t startX, int16_t startY);

// Shift on a box: both signed offsets from the start become the larger one.
void ConstrainToSquare(double& x, double& y, int16_t startX, int16_t startY);

// The box of a rounded rectangle whose corner size is being chosen.
struct CornerBox {
  int16_t Left = 0;
  int16_t Top = 0;
  int16_t Right = 0;
  int16_t Bottom = 0;
};

// Holds the corner point inside the box's top-left quarter (at least one
// pixel in), makes the radii equal with Shift, and rounds it down.
void ConstrainCornerPoint(double& x, double& y, const CornerBox& box, bool shiftHeld);

// "x,y": each number in its shortest decimal form, joined by a comma.
std::string FormatPosition(double x, double y);

}  // namespace morvane
