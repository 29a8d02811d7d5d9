/*
 * Checks two line-level helpers for Visual Basic region code. WithoutAnimationArgument drops the
 * first argument only from CreateFormRegion calls that hold exactly five arguments.
 * IsPointFunctionHead accepts only a whole GP<digits>X or GP<digits>Y function head. Each helper
 * is fed single lines and its result is compared with an expected line or truth value.
 */
#include "shapefiles/region_function_code.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// The rewritten cases cover a normal call, a first argument that is itself a call, and two calls
// on one line. The unchanged cases have four or six arguments, a call left open by a line
// continuation, or the function's own declaration.
TEST(RegionFunctionCodeTest, OnlyFiveArgumentCallsLoseTheirFirstArgument) {
  struct Case {
    const char* line;
    const char* expected;
  };
  const Case cases[] = {
      {"    nRet = SetWindowRgn(Me.hWnd, CreateFormRegion(0, 1, 1, 0, 0), True)",
       "    nRet = SetWindowRgn(Me.hWnd, CreateFormRegion(1, 1, 0, 0), True)"},
      {"X = CreateFormRegion(Step(a, b), 1, 1, 0, 0) + CreateFormRegion(1,2, 3, 4, 5)",
       "X = CreateFormRegion(1, 1, 0, 0) + CreateFormRegion(2, 3, 4, 5)"},
      {"X = CreateFormRegion(CreateFormRegion(0, 1, 1, 0, 0), 1, 1, 0, 0)",
       "X = CreateFormRegion(1, 1, 0, 0)"},
      {"X = CreateFormRegion(1, 1, 0, 0)", "X = CreateFormRegion(1, 1, 0, 0)"},
      {"X = CreateFormRegion(0, 1, 1, 0, 0, 9)", "X = CreateFormRegion(0, 1, 1, 0, 0, 9)"},
      {"X = CreateFormRegion(0, 1, 1, 0, 0 _", "X = CreateFormRegion(0, 1, 1, 0, 0 _"},
      {"Private Function CreateFormRegion(Anim As Double, ScaleX As Single, ScaleY As Single, "
       "OffsetX As Integer, OffsetY As Integer) As Long",
       "Private Function CreateFormRegion(Anim As Double, ScaleX As Single, ScaleY As Single, "
       "OffsetX As Integer, OffsetY As Integer) As Long"},
  };
  // Every case runs even if an earlier one fails, because EXPECT_EQ does not stop the loop.
  for (const Case& test : cases) EXPECT_EQ(WithoutAnimationArgument(test.line), test.expected);
}

// Any count of digits and an added Anim parameter are accepted. A missing number, a letter other
// than X or Y, a trailing comment or a cut-off line is refused, so the whole line has to be the
// head.
TEST(RegionFunctionCodeTest, PointFunctionHeadsAreWholeLinesOfAnyPolygonNumber) {
  EXPECT_TRUE(IsPointFunctionHead("Private Function GP0X(Number As Integer) As Integer"));
  EXPECT_TRUE(
      IsPointFunctionHead("Private Function GP12Y(Anim As Double, Number As Integer) As Integer"));
  EXPECT_FALSE(IsPointFunctionHead("Private Function GPX(Number As Integer) As Integer"));
  EXPECT_FALSE(IsPointFunctionHead("Private Function GP1Z(Number As Integer) As Integer"));
  EXPECT_FALSE(IsPointFunctionHead("Private Function GP1X(Number As Integer) As Integer 'mine"));
  EXPECT_FALSE(IsPointFunctionHead("Private Function GP12"));
}

}  // namespace
}  // namespace morvane
