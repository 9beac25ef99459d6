// The pure rules of a load-transfer pass's set-up: the corrected bottom and
// the five curve depths of a layer, the downdrag comparison, which source
// gives a curve its fmax and the fmax itself, and the side-resistance profile
// on both of its search paths. Then the stop rule after a depth lookup.
#include "loadtransfer/PassSetUp.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "loadtransfer/DepthProfile.h"
#include "support/CapacityCaseSupport.h"

namespace tarvik {
namespace {

// Depth profile of two layers: 12..120 in (1.0 to 1.5 psi) and 132..240 in
// (2.0 to 3.0 psi).
DepthProfile TwoLayerDepthProfile() {
  DepthProfile p{};
  p.PointCount = 4;
  p.Ascending = 1;
  const float depth[] = {12.0f, 120.0f, 132.0f, 240.0f};
  const float value[] = {1.0f, 1.5f, 2.0f, 3.0f};
  for (int j = 1; j <= 4; ++j) {
    p.Depth(j) = depth[j - 1];
    p.StrengthCurve1(j) = value[j - 1];
  }
  return p;
}

// Side-resistance profile: 2 psi at 24 in, 4 psi at 48 in stepping to 6 psi
// there, 8 psi at 96 in (depths in order).
SideResistanceProfile SteppedSideProfile() {
  SideResistanceProfile p{};
  p.ProfilePointCount = 4;
  const float depth[] = {24.0f, 48.0f, 48.0f, 96.0f};
  const float value[] = {2.0f, 4.0f, 6.0f, 8.0f};
  for (int j = 1; j <= 4; ++j) {
    p.ProfileDepth(j) = depth[j - 1];
    p.ProfileSideResistance(j) = value[j - 1];
  }
  return p;
}

float MaxTransferPsi(float depthInches, bool keepsStrengthCurve1) {
  return MaxTransferOfCurve(TwoLayerDepthProfile(), SteppedSideProfile(), true, depthInches, keepsStrengthCurve1).psi;
}

float MaxTransferStatus(float depthInches, bool keepsStrengthCurve1) {
  return static_cast<float>(
      MaxTransferOfCurve(TwoLayerDepthProfile(), SteppedSideProfile(), true, depthInches, keepsStrengthCurve1).status);
}

struct RuleCase {
  const char* what;
  float (*value)();
  double expected;
  double tolerance;
};

TEST(PassSetUp, PureRules) {
  const RuleCase cases[] = {
      {"a bottom below the top stays", [] { return CorrectedLayerBottom(12.0f, 120.0f); }, 120.0, 0.0},
      {"a bottom on the top moves 0.1 in below it", [] { return CorrectedLayerBottom(120.0f, 120.0f); }, 120.1, 1e-5},
      {"a bottom above the top moves 0.1 in below the top", [] { return CorrectedLayerBottom(120.0f, 100.0f); }, 120.1,
       1e-5},
      {"first layer: the first curve at its top", [] { return CurveDepthsOfLayer(0.0f, 120.0f, true).depth[0]; }, 0.0,
       0.0},
      {"other layers: the first curve 12.01 in below the top",
       [] { return CurveDepthsOfLayer(120.0f, 240.0f, false).depth[0]; }, 120.0 + 12.01, 1e-4},
      {"the second curve at the quarter point from the plain top",
       [] { return CurveDepthsOfLayer(120.0f, 240.0f, false).depth[1]; }, (180.0 + 120.0) / 2.0, 0.0},
      {"the third curve at the middle", [] { return CurveDepthsOfLayer(120.0f, 240.0f, false).depth[2]; }, 180.0, 0.0},
      {"the fourth curve midway from the middle to the fifth",
       [] { return CurveDepthsOfLayer(120.0f, 240.0f, false).depth[3]; }, (180.0 + 240.0 - 0.01) / 2.0, 1e-4},
      {"the fifth curve 0.01 in above the bottom", [] { return CurveDepthsOfLayer(120.0f, 240.0f, false).depth[4]; },
       240.0 - 0.01, 1e-4},
      {"English: a curve on the downdrag depth (8 ft = 96 in) is within it",
       [] { return CurveWithinDowndrag(96.0f, 8.0f, false) ? 1.0f : 0.0f; }, 1.0, 0.0},
      {"English: a curve 0.01 in below it is not",
       [] { return CurveWithinDowndrag(96.01f, 8.0f, false) ? 1.0f : 0.0f; }, 0.0, 0.0},
      {"SI: compared in metres, 90 in (2.286 m) above 2.4384 m",
       [] { return CurveWithinDowndrag(90.0f, 8.0f, true) ? 1.0f : 0.0f; }, 1.0, 0.0},
      {"SI: 100 in (2.54 m) below 2.4384 m", [] { return CurveWithinDowndrag(100.0f, 8.0f, true) ? 1.0f : 0.0f; }, 0.0,
       0.0},
      {"a pass's deepest curve keeps strength curve 1",
       [] { return PassCurveKeepsStrengthCurve1(10, 10) ? 1.0f : 0.0f; }, 1.0, 0.0},
      {"a pass's other curves take the side profile", [] { return PassCurveKeepsStrengthCurve1(9, 10) ? 1.0f : 0.0f; },
       0.0, 0.0},
      {"an additional curve 0.005 in above the deepest bottom keeps strength curve 1",
       [] { return AdditionalCurveKeepsStrengthCurve1(599.995f, 600.0f) ? 1.0f : 0.0f; }, 1.0, 0.0},
      {"an additional curve 0.005 in below it keeps it too",
       [] { return AdditionalCurveKeepsStrengthCurve1(600.005f, 600.0f) ? 1.0f : 0.0f; }, 1.0, 0.0},
      {"an additional curve 0.05 in above it takes the side profile",
       [] { return AdditionalCurveKeepsStrengthCurve1(599.95f, 600.0f) ? 1.0f : 0.0f; }, 0.0, 0.0},
      {"fmax from strength curve 1 inside the first layer", [] { return MaxTransferPsi(66.0f, true); },
       1.0 + 54.0 * 0.5 / 108.0, 1e-6},
      {"fmax from the side profile at the same depth", [] { return MaxTransferPsi(66.0f, false); },
       6.0 + 18.0 * 2.0 / 48.0, 1e-6},
      {"fmax within the depth profile: status 0", [] { return MaxTransferStatus(66.0f, false); }, 0.0, 0.0},
      {"fmax beyond the depth profile is 0 whichever source", [] { return MaxTransferPsi(241.0f, false); }, 0.0, 0.0},
      {"fmax beyond the depth profile: status 2", [] { return MaxTransferStatus(241.0f, false); },
       StatusBeyondStrengthCurve1, 0.0},
  };
  for (const RuleCase& c : cases) EXPECT_NEAR(c.value(), c.expected, c.tolerance) << c.what;
}

struct SideProfileCase {
  const char* what;
  float depth;
  double expected;
};

// The profile is in order, so both search paths must give the same value:
// the halving search (ascending) and the walk from the first point.
TEST(PassSetUp, SideProfileOnBothSearchPaths) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const SideProfileCase cases[] = {
      {"above the first point: the line from the surface", 12.0f, 2.0 * 12.0 / 24.0},
      {"on the first point", 24.0f, 2.0},
      {"between points", 36.0f, 2.0 + 12.0 * 2.0 / 24.0},
      {"on a step: the deeper of its two values", 48.0f, 6.0},
      {"below a step", 72.0f, 6.0 + 24.0 * 2.0 / 48.0},
      {"on the last point", 96.0f, 8.0},
      {"below the last point: its value", 200.0f, 8.0},
      {"a negative depth extends the line from the surface", -12.0f, -1.0},
      {"not a number: the last value", nan, 8.0},
      {"huge depth: the last value", 1e38f, 8.0},
  };
  const SideResistanceProfile p = SteppedSideProfile();
  ASSERT_TRUE(SideProfileAscending(p));
  for (const bool ascending : {true, false})
    for (const SideProfileCase& c : cases)
      EXPECT_NEAR(SideProfileAt(p, c.depth, ascending), c.expected, 1e-6)
          << c.what << (ascending ? " (halving)" : " (walk)");

  // Depths out of order are walked.
  SideResistanceProfile unordered = p;
  unordered.ProfileDepth(3) = 40.0f;
  EXPECT_FALSE(SideProfileAscending(unordered));
  EXPECT_NEAR(SideProfileAt(unordered, 44.0f, false), 2.0 + 20.0 * 2.0 / 24.0, 1e-6);
  EXPECT_EQ(SideProfileAt(SideResistanceProfile{}, 12.0f, false), 0.0f);
}

using PassStopRuleTest = test::CapacityCase;

// After each lookup: a depth beyond the profile warns and stores its code; the
// pass stops whenever the run status is positive, a status left by an earlier
// pass included.
TEST_F(PassStopRuleTest, StopsOnALookupBeyondOrAStatusLeftBefore) {
  int32_t status = StatusOk;
  EXPECT_FALSE(PassStopsAfterLookup(StatusOk, 66.0f, status));
  EXPECT_EQ(status, StatusOk);
  EXPECT_EQ(Report().find("WARNING"), std::string::npos);

  EXPECT_TRUE(PassStopsAfterLookup(StatusBeyondStrengthCurve, 250.0f, status));
  EXPECT_EQ(status, StatusBeyondStrengthCurve);
  const std::string line = "     THE VALUE OF X = 0.25E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE\n";
  EXPECT_EQ(Count(Report(), line), 1);
  EXPECT_EQ(Count(Runtime(), line), 1);

  status = StatusBeyondStrengthCurve1;
  EXPECT_TRUE(PassStopsAfterLookup(StatusOk, 66.0f, status));
  EXPECT_EQ(status, StatusBeyondStrengthCurve1);
  EXPECT_EQ(Count(Report(), "WARNING"), 1);
}

}  // namespace
}  // namespace tarvik
