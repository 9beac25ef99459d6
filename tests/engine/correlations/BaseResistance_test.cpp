// Base resistance of the current step for granular, cohesive and strong-rock
// bases. Each case sets one layer at boundary 2 and the step within it; the
// expected values are worked from the correlations by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "correlations/Correlations.h"
#include "storage/EngineCommon.h"
#include "storage/LayerValue.h"

namespace tarvik {
namespace {

// Uses the same rounded pi/4 that SetStep stores in BaseArea as 0.7854f, so expected areas are
// computed the same way as the engine's.
constexpr double kCircle = 0.7854;

// One step in layer 2 (top `top`, bottom `bottom`), d ft below its top, of a
// case with base diameter db and base area pi/4 db^2.
void SetStep(float ksoil, float top, float bottom, float d, float db) {
  // The routines read the layer's top as the depth loop walks it, the bottom
  // of the boundary above the layer rounded to the whole foot.
  ResetEngineCommon();
  // Boundary 1 only carries the depth of the layer's top in XBOT(1), and the layer under test sits
  // at index 2.
  E.LayerCount = 1;
  E.BoundaryCount = 2;
  E.Layer.XBOT(1) = top;
  E.Layer.XTOP(2) = top;
  E.Layer.XBOT(2) = bottom;
  // Kept equal to XBOT(2).
  E.Layer.BottomDepthCopy(2) = bottom;
  E.Layer.KSOIL(2) = ksoil;
  E.Step.CurrentLayer = 2;
  E.Step.StepDepthInLayer = d;
  E.Step.StepLayerTop = WholeFootDepth(top);
  E.Geometry.BaseDiameter = db;
  // The base area is set from db. RockTipResistance overwrites it with the socket's area, as
  // SetsTheBaseAreaOfTheSocket checks.
  E.Geometry.BaseArea = 0.7854f * db * db;
  // A ratio of 1 leaves the rock socket diameter unscaled unless a case changes it.
  E.Geometry.DiameterRatio = 1.0f;
  // The cohesive case with a 6 ft base still gets Nc 6 + 1.2 x 2 / 3 = 6.8, which takes its
  // divisor from this 3 ft minimum.
  E.Problem.MinimumDiameter = 3.0f;
  // Off by default, and the granular cases that expect the 50 / (12 Db) factor turn it on.
  E.Switches.LargeBaseSwitch = 0;
}

// setUp rebuilds the whole engine state for its case: every setUp here begins with SetStep, which
// calls ResetEngineCommon first.
struct BaseCase {
  const char* what;
  std::function<void()> setUp;
  double expected;  // tons
};

// Calls each case's setUp and then the routine. It checks for a finite result before the value, so
// a NaN or infinity is reported as such.
void ExpectCases(const BaseCase* begin, const BaseCase* end, float (*routine)()) {
  for (const BaseCase* c = begin; c != end; ++c) {
    c->setUp();
    const float q = routine();
    EXPECT_TRUE(std::isfinite(q)) << c->what;
    // The tolerance is relative, plus 1e-9. For example, 30 tsf on a 3 ft base is 30 x 7.0686 =
    // 212.06 tons, allowed within about 4.2e-4. The fixed 1e-5 ton cases are allowed only about
    // 1e-9.
    EXPECT_NEAR(q, c->expected, std::fabs(c->expected) * 2e-6 + 1e-9) << c->what;
  }
}

// ---- granular --------------------------------------------------------------

void Granular(float n, float phi, float db, float z, int largeBase) {
  // The layer starts at the surface, so z is both the step's depth in the layer and its depth
  // below ground. The shallow-base factor z / (10 Db) reads it as such.
  SetStep(SoilType::Sand, 0.0f, 100.0f, z, db);
  // A blow count of 0 makes the routine fall back to the friction angle in the no-N cases.
  E.Layer.StepBlowCount(2) = n;
  E.Layer.StepFrictionAngle(2) = phi;
  E.Switches.LargeBaseSwitch = largeBase;
}

const double kArea3 = kCircle * 9.0;   // base of 3 ft
const double kArea6 = kCircle * 36.0;  // base of 6 ft

// Worked values: N 40 gives 0.6 x 40 = 24 tsf, and N 50 or more reaches the cap of 30. Phi 36
// gives 2.667 x 36 - 80.01 = 16.002 tsf, and phi 38 gives 2.8 x 38 - 84.8 = 21.6 tsf. A 6 ft large
// base takes 50 / 72 = 0.694. A 3 ft base at 20 ft takes 20 / 30 = 2/3. At exactly 4.17 ft no
// factor is expected, though 50 / (12 x 4.17) would be 0.9992. For the phi 25 fixed value, only
// the depth factor 30 / 60 applies.
const BaseCase kGranularCases[] = {
    {"N 60: 30 tsf", [] { Granular(60.0f, 0.0f, 3.0f, 50.0f, 0); }, 30.0 * kArea3},
    {"N 50: 30 tsf", [] { Granular(50.0f, 0.0f, 3.0f, 50.0f, 0); }, 30.0 * kArea3},
    {"N 40: 0.6 N = 24 tsf", [] { Granular(40.0f, 0.0f, 3.0f, 50.0f, 0); }, 24.0 * kArea3},
    {"N 10: 6 tsf", [] { Granular(10.0f, 0.0f, 3.0f, 50.0f, 0); }, 6.0 * kArea3},
    {"no N, phi 30: the fixed 1e-5 tons", [] { Granular(0.0f, 30.0f, 3.0f, 50.0f, 0); }, 1e-5},
    {"no N, phi 30, large base: 1e-5 whatever the area", [] { Granular(0.0f, 30.0f, 6.0f, 100.0f, 1); }, 1e-5},
    {"no N, phi 33: 2.667 phi - 80.01", [] { Granular(0.0f, 33.0f, 3.0f, 50.0f, 0); }, (2.667 * 33.0 - 80.01) * kArea3},
    {"no N, phi 36: 16 tsf", [] { Granular(0.0f, 36.0f, 3.0f, 50.0f, 0); }, (2.667 * 36.0 - 80.01) * kArea3},
    {"no N, phi 38: 2.8 phi - 84.8", [] { Granular(0.0f, 38.0f, 3.0f, 50.0f, 0); }, (2.8 * 38.0 - 84.8) * kArea3},
    {"no N, phi 45: 30 tsf", [] { Granular(0.0f, 45.0f, 3.0f, 50.0f, 0); }, 30.0 * kArea3},
    {"large base 6 ft: x 50 / (12 Db)", [] { Granular(60.0f, 0.0f, 6.0f, 100.0f, 1); }, 30.0 * kArea6 * 50.0 / 72.0},
    {"large base without the switch", [] { Granular(60.0f, 0.0f, 6.0f, 100.0f, 0); }, 30.0 * kArea6},
    {"Db 4.17 ft is no large base", [] { Granular(60.0f, 0.0f, 4.17f, 100.0f, 1); }, 30.0 * kCircle * 4.17 * 4.17},
    {"shallow base 3 ft at 20 ft: x z / (10 Db)", [] { Granular(60.0f, 0.0f, 3.0f, 20.0f, 1); },
     30.0 * kArea3 * 20.0 / 30.0},
    {"large and shallow 6 ft base at 30 ft", [] { Granular(60.0f, 0.0f, 6.0f, 30.0f, 1); },
     30.0 * kArea6 * 50.0 / 72.0 * 30.0 / 60.0},
    {"fixed value reduced for depth only", [] { Granular(0.0f, 25.0f, 6.0f, 30.0f, 1); }, 1e-5 * 30.0 / 60.0},
};

TEST(GranularTipResistance, FromBlowCountOrFrictionAngleWithReductions) {
  ExpectCases(std::begin(kGranularCases), std::end(kGranularCases), GranularTipResistance);
}

// ---- cohesive --------------------------------------------------------------

// Clay layer from 0 to 40 ft, cu 2000 psf (1 tsf), Nc to be estimated.
void Cohesive(float ksoil, float z, float db) {
  // A uniform cu of 2000 psf is 1 tsf. The GEC10 cases convert CIUC strength from psf to tsf with
  // the same factor, 0.0005.
  SetStep(ksoil, 0.0f, 40.0f, z, db);
  E.Layer.ClayMethod(2) = 1.0f;
  E.Layer.UndrainedStrengthTop(2) = 2000.0f;
  E.Layer.UndrainedStrengthBottom(2) = 2000.0f;
  E.Layer.NcEstimated(2) = 1;
}

// Large-base factor of a cohesive base, cu in tsf.
double CohesiveReduction(double db, double z, double cu) {
  // Worked for db 8, z 10, cu 1: a = 0.0071 + 0.0021 x 10 / 8 = 0.009725. b = 0.45 x sqrt(2) =
  // 0.6364, inside 0.5 to 1.5. The factor is 2.5 / (0.9336 + 1.591) = 0.990. At z 30, a = 0.014975
  // and the factor is 0.826.
  const double a = std::min(0.015, 0.0071 + 0.0021 * z / db);
  const double b = std::min(1.5, std::max(0.5, 0.45 * std::sqrt(2.0 * cu)));
  return std::min(1.0, 2.5 / (12.0 * db * a + 2.5 * b));
}

// At 10 ft, 6 + 1.2 x 10 / 3 = 10 is held to 9 for clay and to 7 for clay shale. Strength is
// capped at 40 tsf for clay and CFA clay (9 x 5 = 45 gives 40), but not for clay shale (7 x 7 =
// 49). A 6.25 ft base gets no large-base factor while an 8 ft base does.
const BaseCase kCohesiveCases[] = {
    {"clay at 2 ft: Nc 6 + 1.2 x 2 / 3 = 6.8", [] { Cohesive(SoilType::Clay, 2.0f, 3.0f); }, 6.8 * kArea3},
    {"clay at 2 ft under a 6 ft base: Nc over the run's smallest diameter (3 ft), 6.8",
     [] { Cohesive(SoilType::Clay, 2.0f, 6.0f); }, 6.8 * kArea6},
    {"clay at 10 ft: Nc limited to 9", [] { Cohesive(SoilType::Clay, 10.0f, 3.0f); }, 9.0 * kArea3},
    {"clay shale at 10 ft: Nc limited to 7", [] { Cohesive(SoilType::ClayShale, 10.0f, 3.0f); }, 7.0 * kArea3},
    {"no cu, N 10 to 20 half-way: cu 1.5 tsf",
     [] {
       Cohesive(SoilType::Clay, 20.0f, 3.0f);
       // With cu zero at both ends, the expected 1.5 tsf is half the blow count at the step (N 15,
       // half-way from 10 to 20).
       E.Layer.UndrainedStrengthTop(2) = 0.0f;
       E.Layer.UndrainedStrengthBottom(2) = 0.0f;
       E.Layer.BlowCountTop(2) = 10.0f;
       E.Layer.BlowCountBottom(2) = 20.0f;
     },
     9.0 * 1.5 * kArea3},
    {"Nc given 7 to 9, half-way: 8",
     [] {
       Cohesive(SoilType::Clay, 20.0f, 3.0f);
       // Switching the estimate off makes the routine take Nc from NcTop and NcBottom, here 7 to 9
       // interpolated to 8 at mid-layer.
       E.Layer.NcEstimated(2) = 0;
       E.Layer.NcTop(2) = 7.0f;
       E.Layer.NcBottom(2) = 9.0f;
     },
     8.0 * kArea3},
    {"no usable Nc: the step's Nc stands",
     [] {
       Cohesive(SoilType::Clay, 20.0f, 3.0f);
       E.Layer.NcEstimated(2) = 0;
       // NcTop and NcBottom are left at their reset values, and the expected result uses the 5.5
       // already in StepNc.
       E.Layer.StepNc(2) = 5.5f;
     },
     5.5 * kArea3},
    {"clay: 9 x 5 tsf limited to 40",
     [] {
       Cohesive(SoilType::Clay, 20.0f, 3.0f);
       // 10000 psf is 5 tsf, so Nc 9 gives 45 tsf, above the 40 tsf cap.
       E.Layer.UndrainedStrengthTop(2) = 10000.0f;
       E.Layer.UndrainedStrengthBottom(2) = 10000.0f;
     },
     40.0 * kArea3},
    {"CFA clay: 9 x 5 tsf limited to 40",
     [] {
       Cohesive(SoilType::CfaClay, 20.0f, 3.0f);
       E.Layer.UndrainedStrengthTop(2) = 10000.0f;
       E.Layer.UndrainedStrengthBottom(2) = 10000.0f;
     },
     40.0 * kArea3},
    {"clay shale: 7 x 7 tsf not limited",
     [] {
       // 14000 psf is 7 tsf, and Nc 7 gives 49 tsf, which the clay shale case keeps uncapped.
       Cohesive(SoilType::ClayShale, 20.0f, 3.0f);
       E.Layer.UndrainedStrengthTop(2) = 14000.0f;
       E.Layer.UndrainedStrengthBottom(2) = 14000.0f;
     },
     49.0 * kArea3},
    {"base of 6.25 ft: no large-base factor", [] { Cohesive(SoilType::Clay, 10.0f, 6.25f); },
     9.0 * kCircle * 6.25 * 6.25},
    {"base of 8 ft at 10 ft: large-base factor", [] { Cohesive(SoilType::Clay, 10.0f, 8.0f); },
     CohesiveReduction(8.0, 10.0, 1.0) * kCircle * 64.0 * 9.0},
    {"GEC10 clay, CIUC 1500 psf below 3 Db: Nc 8.5",
     [] {
       Cohesive(SoilType::Clay, 10.0f, 3.0f);
       // Method 2 makes the routine read the CIUC strengths. The case expects 1500 x 0.0005 = 0.75
       // tsf with Nc 8.5 below 3 Db.
       E.Layer.ClayMethod(2) = 2.0f;
       E.Layer.CiucStrengthTop(2) = 1500.0f;
       E.Layer.CiucStrengthBottom(2) = 1500.0f;
     },
     0.0005 * 1500.0 * 8.5 * kArea3},
    {"GEC10 clay at 6 ft, within 3 Db: Nc x (2/3 + z / 9 Db)",
     [] {
       // 6 ft lies within 3 Db = 9 ft, so Nc is scaled by 2/3 + 6/27 = 0.889, giving 7.556.
       Cohesive(SoilType::Clay, 6.0f, 3.0f);
       E.Layer.ClayMethod(2) = 2.0f;
       E.Layer.CiucStrengthTop(2) = 1500.0f;
       E.Layer.CiucStrengthBottom(2) = 1500.0f;
     },
     0.0005 * 1500.0 * 8.5 * (2.0 / 3.0 + 6.0 / 27.0) * kArea3},
    {"GEC10 clay, CIUC 200000 psf: no 40 tsf limit",
     [] {
       Cohesive(SoilType::Clay, 10.0f, 3.0f);
       E.Layer.ClayMethod(2) = 2.0f;
       // 200000 psf is 100 tsf, so Nc 9 gives 900 tsf with no 40 tsf cap.
       E.Layer.CiucStrengthTop(2) = 200000.0f;
       E.Layer.CiucStrengthBottom(2) = 200000.0f;
     },
     0.0005 * 200000.0 * 9.0 * kArea3},
    {"GEC10 clay with the large-base factor",
     [] {
       // With an 8 ft base at 30 ft, the large-base factor is about 0.826.
       Cohesive(SoilType::Clay, 30.0f, 8.0f);
       E.Layer.ClayMethod(2) = 2.0f;
       E.Layer.CiucStrengthTop(2) = 1500.0f;
       E.Layer.CiucStrengthBottom(2) = 1500.0f;
     },
     CohesiveReduction(8.0, 30.0, 1.0) * 0.0005 * 1500.0 * 8.5 * kCircle * 64.0},
    {"layer of zero thickness: top values",
     [] {
       // Top and bottom are both 10 ft and the step sits at 0, so the expected result takes the
       // top values, Nc 7 and 1 tsf, not the bottom ones.
       SetStep(SoilType::Clay, 10.0f, 10.0f, 0.0f, 3.0f);
       E.Layer.ClayMethod(2) = 1.0f;
       E.Layer.UndrainedStrengthTop(2) = 2000.0f;
       E.Layer.UndrainedStrengthBottom(2) = 4000.0f;
       E.Layer.NcTop(2) = 7.0f;
       E.Layer.NcBottom(2) = 9.0f;
     },
     7.0 * 1.0 * kArea3},
};

TEST(CohesiveTipResistance, NcTimesCuWithLimitsAndLargeBaseFactor) {
  ExpectCases(std::begin(kCohesiveCases), std::end(kCohesiveCases), CohesiveTipResistance);
}

// StepNc in the layer table is left holding the Nc the routine used: 6.8 for clay at 2 ft and
// 7.556 for GEC10 clay at 6 ft.
TEST(CohesiveTipResistance, LeavesTheNcItUsedInTheStep) {
  Cohesive(SoilType::Clay, 2.0f, 3.0f);
  CohesiveTipResistance();
  EXPECT_NEAR(E.Layer.StepNc(2), 6.8f, 1e-6f);

  Cohesive(SoilType::Clay, 6.0f, 3.0f);
  E.Layer.ClayMethod(2) = 2.0f;
  E.Layer.CiucStrengthTop(2) = 1500.0f;
  E.Layer.CiucStrengthBottom(2) = 1500.0f;
  CohesiveTipResistance();
  EXPECT_NEAR(E.Layer.StepNc(2), 8.5 * (2.0 / 3.0 + 6.0 / 27.0), 1e-5);
}

// ---- strong rock -----------------------------------------------------------

// Strong rock from 10 to 30 ft, step at 20 ft: qu 10000 psi, socket 4 ft,
// spacing 2 ft, joints 0.01 ft thick.
void Rock(float ksoil) {
  // The step is 10 ft into a layer that starts at 10 ft, so it is at 20 ft, mid-layer.
  SetStep(ksoil, 10.0f, 30.0f, 10.0f, 3.0f);
  // 10000 psi x 144 = 1440000 psf.
  E.Layer.RockStrengthTop(2) = 1440000.0f;
  E.Layer.RockStrengthBottom(2) = 1440000.0f;
  E.Layer.SocketDiameterTop(2) = 4.0f;
  E.Layer.SocketDiameterBottom(2) = 4.0f;
  E.Layer.DiscontinuitySpacingTop(2) = 2.0f;
  E.Layer.DiscontinuitySpacingBottom(2) = 2.0f;
  E.Layer.DiscontinuityThicknessTop(2) = 0.01f;
  E.Layer.DiscontinuityThicknessBottom(2) = 0.01f;
}

// 3 qu Ksp (0.7854 Bs^2) / 2000, Ksp = (3 + s/Bs) / (10 sqrt(1 + 300 td / s)).
double RockBase(double qu, double bs, double s, double td) {
  // Worked for Bs 4, s 2, td 0.01: Ksp = 3.5 / (10 x sqrt(2.5)) = 0.2214. The result is 3 x
  // 1440000 x 0.2214 x 0.7854 x 16 / 2000, about 6008 tons.
  const double ksp = (3.0 + s / bs) / (10.0 * std::sqrt(1.0 + 300.0 * td / s));
  return 3.0 * qu * ksp * kCircle * bs * bs / 2000.0;
}

// Ratio 1.5 scales the 4 ft socket to 6 ft. Ratio 0.5 gives 2 ft, below both ends, and the
// expected value falls back to the unscaled 4 ft top. With no socket diameter the 5 ft base
// diameter is used.
const BaseCase kRockCases[] = {
    {"strong rock (4)", [] { Rock(SoilType::StrongRock); }, RockBase(1440000.0, 4.0, 2.0, 0.01)},
    {"strong rock side and base (7)", [] { Rock(SoilType::StrongRockSideAndBase); },
     RockBase(1440000.0, 4.0, 2.0, 0.01)},
    {"strength 1e6 to 2e6 psf, half-way",
     [] {
       Rock(SoilType::StrongRock);
       E.Layer.RockStrengthTop(2) = 1000000.0f;
       E.Layer.RockStrengthBottom(2) = 2000000.0f;
     },
     RockBase(1500000.0, 4.0, 2.0, 0.01)},
    {"socket scaled with the diameter ratio 1.5",
     [] {
       Rock(SoilType::StrongRock);
       E.Geometry.DiameterRatio = 1.5f;
     },
     RockBase(1440000.0, 6.0, 2.0, 0.01)},
    {"scaled socket below both ends: the unscaled top",
     [] {
       Rock(SoilType::StrongRock);
       E.Geometry.DiameterRatio = 0.5f;
     },
     RockBase(1440000.0, 4.0, 2.0, 0.01)},
    {"no socket diameter: the case's base diameter",
     [] {
       Rock(SoilType::StrongRock);
       E.Layer.SocketDiameterTop(2) = 0.0f;
       E.Layer.SocketDiameterBottom(2) = 0.0f;
       E.Geometry.BaseDiameter = 5.0f;
     },
     RockBase(1440000.0, 5.0, 2.0, 0.01)},
};

TEST(RockTipResistance, BearingFromStrengthSocketAndDiscontinuities) {
  ExpectCases(std::begin(kRockCases), std::end(kRockCases), RockTipResistance);
}

// SetStep stored the area of the 3 ft base (7.07). The routine replaces it with the 6 ft socket's
// area (28.27) and, without a socket, with the 5 ft base's area (19.63).
TEST(RockTipResistance, SetsTheBaseAreaOfTheSocket) {
  Rock(SoilType::StrongRock);
  E.Geometry.DiameterRatio = 1.5f;
  RockTipResistance();
  EXPECT_NEAR(E.Geometry.BaseArea, kCircle * 36.0, 1e-4);

  Rock(SoilType::StrongRock);
  E.Layer.SocketDiameterTop(2) = 0.0f;
  E.Layer.SocketDiameterBottom(2) = 0.0f;
  E.Geometry.BaseDiameter = 5.0f;
  RockTipResistance();
  EXPECT_NEAR(E.Geometry.BaseArea, kCircle * 25.0, 1e-4);
}

}  // namespace
}  // namespace tarvik
