/*
 * Checks StatusLine, which writes progress texts to a stream on one line, each preceded by a
 * carriage return. Texts are held back to at most one per kInterval. Time comes from an injected
 * clock, so tests advance the fixture's now by hand.
 */
#include "tracer/status_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace morvane {
namespace {

using std::chrono::milliseconds;

struct StatusLineTest : ::testing::Test {
  std::ostringstream out;
  std::chrono::steady_clock::time_point now{};
  // Reading the fixture's now lets a test move time by simply adding to it.
  StatusLine::Clock clock = [this] { return now; };
};

TEST_F(StatusLineTest, AtMostTenTextsASecondAndTheLineEndsOnTheLatest) {
  StatusLine line(out, StatusShown::OnTerminal, clock);
  for (int text = 0; text < 1000; ++text) {
    line.Show("shape " + std::to_string(text));
    now += milliseconds(1);
  }
  line.End();
  // One text each 100 ms of the second, then the latest at the end.
  std::string written = out.str();
  // Texts come 1 ms apart over 1000 ms. Those shown fall at 0, 100, up to 900 ms, making 10, and
  // End writes the held-back "shape 999" as the 11th.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), 11);
  EXPECT_EQ(written.rfind("\rshape 0", 0), 0u);
  EXPECT_TRUE(written.ends_with("\rshape 999\n")) << written;
}

TEST_F(StatusLineTest, AShorterTextBlanksTheRestAndEndingTwiceEndsOnce) {
  StatusLine line(out, StatusShown::OnTerminal, clock);
  line.Show("Reading Bitmap...");
  now += StatusLine::kInterval;
  line.Show("Done.");
  line.End();
  line.End();
  // "Done." is padded with 12 spaces to the 17 characters of the longer text. Since it was already
  // shown, End writes only the newline, and a second End writes nothing.
  EXPECT_EQ(out.str(), "\rReading Bitmap...\rDone.            \n");
}

TEST_F(StatusLineTest, NeverShownWritesNothing) {
  {
    StatusLine line(out, StatusShown::Never, clock);
    line.Show("Reading Bitmap...");
    line.End();
  }
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace morvane
