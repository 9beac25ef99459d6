// Normalized side and tip curves: the family by type code and the published
// fractions and ratios of each bound line.
#include "loadtransfer/CurveFamilies.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Type codes 1, 7 and 8 give families B, C and D; every other code tested, zero and negatives
// included, falls back to family A.
TEST(CurveFamilies, FamilyByTypeCode) {
  const struct {
    int32_t type;
    SideFamily family;
  } cases[] = {{1, SideFamily::B}, {7, SideFamily::C}, {8, SideFamily::D},  {2, SideFamily::A}, {3, SideFamily::A},
               {6, SideFamily::A}, {9, SideFamily::A}, {12, SideFamily::A}, {0, SideFamily::A}, {-3, SideFamily::A}};
  for (const auto& c : cases) EXPECT_EQ(SideFamilyFor(c.type), c.family) << "type " << c.type;
}

// One expected side-curve point: the family, bound line, fmax and shaft diameter go in, and the
// movement and load at one point come out.
struct SidePoint {
  const char* what;
  SideFamily family;
  int32_t boundLine;
  float fmax;
  float ds;
  int point;  // 1-based
  float movement;
  float load;
};

TEST(CurveFamilies, SideCurvePoints) {
  // Movements scale on the diameter and loads on fmax, so a negative fmax flips only the load's
  // sign: point 2 of sand's upper bound is 0.001 × 36 = 0.036 in and 0.45 × −2 = −0.9.
  const SidePoint cases[] = {
      {"origin", SideFamily::B, 1, 2.0f, 36.0f, 1, 0.0f, 0.0f},
      {"clay trend peak at 0.008 D", SideFamily::A, 1, 2.0f, 36.0f, 7, 0.288f, 2.0f * 0.955f},
      {"clay trend ends at 0.02 D softened", SideFamily::A, 1, 2.0f, 36.0f, 10, 0.72f, 2.0f * 0.835f},
      {"sand lower bound ends at 0.1 D", SideFamily::B, 3, 2.0f, 36.0f, 10, 3.6f, 1.8f},
      {"rock upper bound first point", SideFamily::C, 2, 10.0f, 48.0f, 2, 0.048f, 3.2f},
      {"rock upper bound reaches fmax", SideFamily::C, 2, 10.0f, 48.0f, 9, 1.056f, 10.0f},
      {"gravelly sand trend", SideFamily::D, 1, 4.0f, 24.0f, 6, 0.192f, 2.8f},
      {"zero fmax gives zero loads", SideFamily::D, 3, 0.0f, 24.0f, 10, 2.4f, 0.0f},
      {"negative fmax keeps the shape", SideFamily::B, 2, -2.0f, 36.0f, 2, 0.036f, -0.9f},
  };
  for (const SidePoint& c : cases) {
    const CurvePoints p = SideCurvePoints(c.family, c.fmax, c.ds, c.boundLine);
    // Subtracting one turns the 1-based point into the array index.
    EXPECT_NEAR(p.movement[c.point - 1], c.movement, 1e-6f) << c.what;
    EXPECT_NEAR(p.load[c.point - 1], c.load, 1e-6f) << c.what;
  }
}

TEST(CurveFamilies, TipCurvesScaleOnTheLargerDiameter) {
  // Granular trend: 1.46 QB at 0.1 Dt; a bell (Db > Ds) sets Dt.
  CurvePoints p = TipCurvePoints(TipFamily::Granular, 1000.0f, 36.0f, 72.0f, 1);
  EXPECT_FLOAT_EQ(p.movement[9], 7.2f);
  EXPECT_FLOAT_EQ(p.load[9], 1460.0f);
  // Cohesive upper bound levels off below QB; Db smaller than Ds uses Ds.
  p = TipCurvePoints(TipFamily::Cohesive, 1000.0f, 36.0f, 24.0f, 2);
  // Db of 24 in is below Ds, so Ds = 36 in sets the scale: point 2 lies at 0.005 × 36 = 0.18 in
  // and carries 0.59 QB.
  EXPECT_FLOAT_EQ(p.movement[1], 0.18f);
  EXPECT_FLOAT_EQ(p.load[1], 590.0f);
  EXPECT_FLOAT_EQ(p.load[9], 992.0f);
  EXPECT_EQ(p.load[0], 0.0f);
}

TEST(CurveFamilies, BoundLineOutsideOneToThreeIsAFault) {
  EXPECT_THROW(SideCurvePoints(SideFamily::A, 1.0f, 1.0f, 0), std::logic_error);
  EXPECT_THROW(TipCurvePoints(TipFamily::Granular, 1.0f, 1.0f, 1.0f, 4), std::logic_error);
}

}  // namespace
}  // namespace tarvik
