/*
 * Checks WithoutAnimationArgument, which rewrites a source line so that each complete
 * five-argument CreateFormRegion call loses its first argument while the remaining arguments keep
 * their own text.
 */
#include "shapefiles/animated_region_calls.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(AnimatedRegionCallsTest, OnlyFiveArgumentCallsLoseTheirFirstArgument) {
  struct Case {
    const char* line;
    const char* expected;
  };
  // In a nested call, the outer call's first argument goes, and with it the inner call. Calls with
  // four or six arguments, a call cut off by a line continuation, and the function's declaration
  // all stay as they were.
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
  for (const Case& test : cases) EXPECT_EQ(WithoutAnimationArgument(test.line), test.expected);
}

}  // namespace
}  // namespace morvane
