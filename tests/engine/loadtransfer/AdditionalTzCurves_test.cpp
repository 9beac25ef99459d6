// t-z curves at the user's depths in the first case of a run: the layer that
// holds each depth, the maximum transfer at the profile's edges, a depth
// beyond the profile, and the ordinary passes that follow, which find the
// hand-over converted once as without the extra curves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "storage/EngineCommon.h"
#include "support/WholeRun.h"

namespace tarvik {
namespace {

using AdditionalTzCurvesTest = testing::WholeRun<>;

// The sample shaft in sand (layer 0 to 50 ft, a first step at 6 ft below the
// 5 ft ignored top) with additional curves at the given depths (ft).
std::string SampleWithDepths(const std::vector<std::string>& depths) {
  std::string input = testing::kSampleSandInput;
  input.replace(input.find("1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0"), 33, "1 1 0.7 1 1 0 0 0 0 0 1 0 0 0 0 0");
  input += std::to_string(depths.size()) + "\n";
  for (const std::string& d : depths) input += d + "\n";
  return input;
}

std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& to) {
  std::vector<std::string> part;
  bool in = false;
  for (const std::string& l : lines) {
    if (l == from) in = true;
    if (in && l == to) break;
    if (in) part.push_back(l);
  }
  return part;
}

TEST_F(AdditionalTzCurvesTest, CurvesAtTheGivenDepthsAndTheOrdinaryPassesUnchanged) {
  ASSERT_EQ(Run(testing::kSampleSandInput), StatusOk) << console_.str();
  const std::vector<std::string> plain = Lines(".out");
  const std::string settlement = "     AXIAL LOAD VS SETTLEMENT CURVES";
  const std::string efficient = " THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE APPEARS TO BE THE FOLLOWING ONE:";
  const std::vector<std::string> plainTables = Between(plain, settlement, efficient);

  // Above the first step, inside the layer, at the deepest step (50 ft).
  ASSERT_EQ(Run(SampleWithDepths({"0", "20", "50"})), StatusOk) << console_.str();
  const std::vector<std::string> report = Lines(".out");
  EXPECT_EQ(Between(report, settlement, efficient), plainTables);

  const std::vector<std::string> listing = Between(report, "     ADDITIONAL TZ CURVES", settlement);
  int trend = 0;
  for (const std::string& l : listing) trend += l == "        RESULT FROM TREND (AVERAGED) LINE" ? 1 : 0;
  EXPECT_EQ(trend, 1);
  // Curve lines: number, 10 points, depth in ft.
  std::vector<std::string> curves;
  for (const std::string& l : listing)
    if (l.size() == 40 && l.find("   10  ") != std::string::npos) curves.push_back(l);
  ASSERT_EQ(curves.size(), 9u);  // three curves on each of three passes
  EXPECT_EQ(curves[0], "            1         10      0.0000E+00");
  EXPECT_EQ(curves[2], "            3         10      0.5000E+02");
  // The curve above the first profile point reads the line from (0, 0):
  // zero transfer at every point.
  std::size_t at = 0;
  while (at < listing.size() && listing[at] != curves[0]) ++at;
  ASSERT_LT(at + 10, listing.size());
  // Point 10 of a sand curve: 0.1 Ds = 3.6 in.
  EXPECT_EQ(listing[at + 10], std::string(47, ' ') + "0.0000E+00" + std::string(6, ' ') + "0.3600E+01");

  // The t-z plot data: the count of the additional curves, then the
  // first case's layer-curve count.
  const std::vector<std::string> plot = Lines(".tzp");
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(plot.front(), "            3");
}

TEST_F(AdditionalTzCurvesTest, DepthBelowTheProfileEndsTheRunWithStatus2) {
  ASSERT_EQ(Run(SampleWithDepths({"20", "50.5"})), StatusBeyondStrengthCurve1) << console_.str();
  const std::vector<std::string> report = Lines(".out");
  int warnings = 0;
  for (const std::string& l : report)
    warnings += l == "     THE VALUE OF X = 0.606E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1" ? 1 : 0;
  EXPECT_EQ(warnings, 1);
  for (const std::string& l : report) EXPECT_NE(l, "        RESULT FROM UPPER-BOUND LINE");
}

TEST_F(AdditionalTzCurvesTest, NoDepthsWritesTheHeadingsAndACountOfZero) {
  ASSERT_EQ(Run(SampleWithDepths({})), StatusOk) << console_.str();
  const std::vector<std::string> plot = Lines(".tzp");
  ASSERT_FALSE(plot.empty());
  EXPECT_EQ(plot.front(), "            0");
  const std::vector<std::string> report = Lines(".out");
  int headings = 0;
  for (const std::string& l : report) headings += l == "     ADDITIONAL TZ CURVES" ? 1 : 0;
  EXPECT_EQ(headings, 1);
}

}  // namespace
}  // namespace tarvik
