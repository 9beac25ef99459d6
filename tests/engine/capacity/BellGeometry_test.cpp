// The bell rule (which base/shaft ratios make a bell) and the bell's
// dimensions, at their edges.
#include "capacity/BellGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

struct RatioCase {
  const char* what;
  float ratio;
  bool bell;
  float held;
};

const RatioCase kRatioCases[] = {
    {"exactly 1 is a straight shaft, held as 0", 1.0f, false, 0.0f},
    {"just above 1 is a bell", 1.0001f, true, 1.0001f},
    {"below 1 is a straight shaft, held as given", 0.999f, false, 0.999f},
    {"0 is a straight shaft", 0.0f, false, 0.0f},
    {"2 is a bell", 2.0f, true, 2.0f},
};

TEST(BellGeometryTest, RatiosThatMakeABell) {
  for (const RatioCase& c : kRatioCases) {
    EXPECT_EQ(RatioMakesBell(c.ratio), c.bell) << c.what;
    EXPECT_EQ(RatioMakesBell(HeldBaseDiameterRatio(c.ratio)), c.bell) << c.what;
    EXPECT_FLOAT_EQ(HeldBaseDiameterRatio(c.ratio), c.held) << c.what;
  }
}

// Height = toe + (Db - D) / (2 tan a), the angle turned to radians with
// 0.017455053 per degree.
struct BellCase {
  const char* what;
  float d, ratio, angle;
  double toe;
};

const BellCase kBellCases[] = {
    {"D = 3.52 ft takes the 0.25 ft toe", 3.52f, 2.0f, 45.0f, 0.25},
    {"D above 3.52 ft takes the 0.5 ft toe", 3.53f, 2.0f, 45.0f, 0.5},
    {"steep bell", 3.0f, 1.5f, 20.0f, 0.25},
};

TEST(BellGeometryTest, DiameterAndHeightOfTheBell) {
  for (const BellCase& c : kBellCases) {
    const Bell bell = BellOf(c.d, c.ratio, c.angle);
    const double db = static_cast<double>(c.ratio) * c.d;
    const double cone = (db - c.d) / (2.0 * std::tan(c.angle * 0.017455053));
    EXPECT_NEAR(bell.baseDiameter, db, 1e-5) << c.what;
    EXPECT_NEAR(bell.toe, c.toe, 0.0) << c.what;
    EXPECT_NEAR(bell.cone, cone, 1e-5) << c.what;
    EXPECT_NEAR(bell.height, c.toe + cone, 1e-5) << c.what;
  }
}

}  // namespace
}  // namespace tarvik
