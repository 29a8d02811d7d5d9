// Recognising the region function's code in a Visual Basic form, static or
// animated: the function's heads, its point functions, the animation's
// example procedure, and the calls of the function.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The head of the region function with the animation's first parameter.
inline constexpr std::string_view kAnimatedRegionFunctionHead =
    "Private Function CreateFormRegion(Anim As Double, ScaleX As Single, ScaleY As Single, "
    "OffsetX As Integer, OffsetY As Integer) As Long";
// The animation's example procedure, which calls the animated function.
inline constexpr std::string_view kExampleAnimateHead =
    "Private Sub ExampleAnimate(NumSteps As Integer, Direction As Integer)";

// The whole line is the head of a point function, static or animated:
// "Private Function GP", a polygon number, "X" or "Y", then its parameters.
bool IsPointFunctionHead(std::string_view line);

// One call of CreateFormRegion within a line.
struct RegionFunctionCall {
  size_t argumentsStart = 0;  // just after the call's "("
  bool closed = false;        // its ")" is on the line; the counts below hold only then
  int argumentCount = 0;
  size_t firstArgumentEnd = 0;  // after the first argument's "," and the spaces after it
};

// The first call that starts at or after from; nothing when there is none
// or when the line declares the function.
std::optional<RegionFunctionCall> FindRegionFunctionCall(std::string_view line, size_t from = 0);

// line with the first argument taken out of every call of CreateFormRegion
// that has five arguments ("CreateFormRegion(0, 1, 1, 0, 0)" becomes
// "CreateFormRegion(1, 1, 0, 0)"). Declarations of the function, calls with
// other counts and calls not closed on the line stay as they are.
std::string WithoutAnimationArgument(std::string_view line);

}  // namespace morvane
