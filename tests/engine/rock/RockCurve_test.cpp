// Storing a rock load-settlement curve: a curve that overflowed to a value
// that is not finite is noted and leaves zeros, never a NaN on the report.
#include "rock/RockCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/CapacityCaseSupport.h"

namespace tarvik {
namespace {

class RockCurveTest : public test::CapacityCase {};

TEST_F(RockCurveTest, CurveWithoutFiniteValueIsNotedAndZeroed) {
  RockCurve curve;
  for (int i = 0; i < kCurvePoints; ++i) {
    curve.topLoad[static_cast<std::size_t>(i)] = 10.0f * static_cast<float>(i + 1);
    curve.topMovement[static_cast<std::size_t>(i)] = 0.1f * static_cast<float>(i + 1);
  }
  StoreTrendCurve(curve);
  EXPECT_FLOAT_EQ(E.Curves.At(15, ResultCurves::Column(0, Trend, 0)), 150.0f);

  curve.topLoad[11] = std::numeric_limits<float>::infinity();
  StoreTrendCurve(curve);
  for (int point = 1; point <= kCurvePoints; ++point)
    EXPECT_EQ(E.Curves.At(point, ResultCurves::Column(0, Trend, 0)), 0.0f) << point;
  const std::string line =
      " NOTE: THE ROCK LOAD-SETTLEMENT CURVE HAS NO FINITE VALUE AT POINT 12; NO CURVE IS COMPUTED.";
  EXPECT_EQ(Count(Report(), line), 1);
  EXPECT_EQ(Count(Runtime(), line), 1);
}

}  // namespace
}  // namespace tarvik
