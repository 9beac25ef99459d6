// The layer value at a depth: the line between the end values, the three
// rules for a depth outside the layer, a layer without thickness, and end
// values near the largest float.
#include "storage/LayerValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvik {
namespace {

// One case: a layer's top and bottom values, the depth below its top, its thickness and the rule
// for depths outside it; a relative tolerance of 0 asks for the exact value.
struct LayerValueCase {
  const char* what;
  float top;
  float bottom;
  float depthInLayer;
  float thickness;
  BeyondLayer beyond;
  double expected;
  double relativeTolerance;
};

// Short names keep each case on one line; the cases call ClampedDepth the rock rule and
// Extrapolated the base rule.
constexpr BeyondLayer kEnd = BeyondLayer::EndValue;
constexpr BeyondLayer kClamped = BeyondLayer::ClampedDepth;
constexpr BeyondLayer kLine = BeyondLayer::Extrapolated;
// A NaN depth gives the bottom value under EndValue but the top value under ClampedDepth.
const float kNan = std::numeric_limits<float>::quiet_NaN();

// Inside the layer all three rules agree. Beyond it, EndValue takes the nearer end, ClampedDepth
// holds the depth at the layer's bounds, and Extrapolated continues the line: 12 ft into a 10 ft
// layer from 10 to 20 gives 10 + 10 x 12 / 10 = 22. A thickness of zero or less gives the top
// value, except under Extrapolated with a negative thickness.
const LayerValueCase kCases[] = {
    {"a quarter down: 10 + (20 - 10) 2.5 / 10", 10.0f, 20.0f, 2.5f, 10.0f, kEnd, 12.5, 1e-7},
    {"a quarter down, rock rule", 10.0f, 20.0f, 2.5f, 10.0f, kClamped, 12.5, 1e-7},
    {"a quarter down, base rule", 10.0f, 20.0f, 2.5f, 10.0f, kLine, 12.5, 1e-7},
    {"at the top", 10.0f, 20.0f, 0.0f, 10.0f, kEnd, 10.0, 0.0},
    {"on the bottom", 10.0f, 20.0f, 10.0f, 10.0f, kEnd, 20.0, 0.0},
    {"no thickness: the top value", 10.0f, 20.0f, 1.0f, 0.0f, kEnd, 10.0, 0.0},
    {"negative thickness: the top value", 10.0f, 20.0f, 1.0f, -2.0f, kEnd, 10.0, 0.0},
    {"negative thickness, rock rule: the top value", 10.0f, 20.0f, 1.0f, -2.0f, kClamped, 10.0, 0.0},
    {"negative thickness, base rule: the line continued, 10 + 10 x 1 / -2", 10.0f, 20.0f, 1.0f, -2.0f, kLine, 5.0, 0.0},
    {"no thickness, base rule: the top value", 10.0f, 20.0f, 1.0f, 0.0f, kLine, 10.0, 0.0},
    {"2 ft past the bottom: the bottom value", 10.0f, 20.0f, 12.0f, 10.0f, kEnd, 20.0, 0.0},
    {"2 ft past the bottom, rock rule: 10 + 10 x 10 / 10", 10.0f, 20.0f, 12.0f, 10.0f, kClamped, 20.0, 0.0},
    {"2 ft past the bottom, base rule: 10 + 10 x 12 / 10", 10.0f, 20.0f, 12.0f, 10.0f, kLine, 22.0, 1e-7},
    {"1 ft above the top: the top value", 10.0f, 20.0f, -1.0f, 10.0f, kEnd, 10.0, 0.0},
    {"1 ft above the top, rock rule", 10.0f, 20.0f, -1.0f, 10.0f, kClamped, 10.0, 0.0},
    {"1 ft above the top, base rule: 10 - 10 / 10", 10.0f, 20.0f, -1.0f, 10.0f, kLine, 9.0, 1e-7},
    {"no depth (NaN): the bottom value", 10.0f, 20.0f, kNan, 10.0f, kEnd, 20.0, 0.0},
    {"no depth (NaN), rock rule: the top value", 10.0f, 20.0f, kNan, 10.0f, kClamped, 10.0, 0.0},
    // bottom - top = 6e38 overflows: -3e38 x 0.5 + 3e38 x 0.5.
    {"-3e38 to 3e38 half-way", -3e38f, 3e38f, 5.0f, 10.0f, kEnd, 0.0, 0.0},
    {"-3e38 to 3e38 half-way, rock rule", -3e38f, 3e38f, 5.0f, 10.0f, kClamped, 0.0, 0.0},
    {"-3e38 to 3e38 half-way, base rule", -3e38f, 3e38f, 5.0f, 10.0f, kLine, 0.0, 0.0},
    // (3.4e38 - 1e10) x 5 overflows: 1e10 x 0.5 + 3.4e38 x 0.5.
    {"1e10 to 3.4e38 half-way", 1e10f, 3.4e38f, 5.0f, 10.0f, kEnd, 1.7e38, 1e-6},
    {"1e10 to 3.4e38 half-way, rock rule", 1e10f, 3.4e38f, 5.0f, 10.0f, kClamped, 1.7e38, 1e-6},
};

TEST(LayerValueAtDepth, LineBetweenTheEndsAndTheRulesOutsideTheLayer) {
  for (const LayerValueCase& c : kCases) {
    const float value = LayerValueAtDepth(c.top, c.bottom, c.depthInLayer, c.thickness, c.beyond);
    // ASSERT stops the whole test at the first infinite or NaN value, so an overflow in the
    // near-largest-float cases is reported as itself, not as a far miss.
    ASSERT_TRUE(std::isfinite(value)) << c.what;
    // The tolerance scales with |expected|, so an expected 0, as in the cases from -3e38 to 3e38,
    // must come out exactly.
    EXPECT_NEAR(value, c.expected, c.relativeTolerance * std::fabs(c.expected)) << c.what;
  }
}

// An infinite end value is no overflow of the formula: it passes through.
TEST(LayerValueAtDepth, InfiniteEndValuePassesThrough) {
  const float inf = std::numeric_limits<float>::infinity();
  // With the bottom at infinity, half-way down is infinity, not NaN.
  EXPECT_EQ(LayerValueAtDepth(10.0f, inf, 5.0f, 10.0f, BeyondLayer::EndValue), inf);
}

struct BelowBothEndsCase {
  const char* what;
  float value;
  float top;
  float bottom;
  float expected;
};

// Only a value strictly below both ends is raised to the top value, whichever end is larger: 9
// between 20 and 10 becomes 20, while 10 on the lower end stays.
const BelowBothEndsCase kBelowBothEndsCases[] = {
    {"between the ends", 15.0f, 10.0f, 20.0f, 15.0f},
    {"below both ends: the top value", 9.0f, 10.0f, 20.0f, 10.0f},
    {"below both ends of a falling pair: the top value", 9.0f, 20.0f, 10.0f, 20.0f},
    {"on the lower end", 10.0f, 10.0f, 20.0f, 10.0f},
    {"above both ends stays", 25.0f, 10.0f, 20.0f, 25.0f},
};

TEST(TopValueIfBelowBothEnds, RaisesOnlyAValueBelowBothEnds) {
  for (const BelowBothEndsCase& c : kBelowBothEndsCases)
    EXPECT_EQ(TopValueIfBelowBothEnds(c.value, c.top, c.bottom), c.expected) << c.what;
}

}  // namespace
}  // namespace tarvik
