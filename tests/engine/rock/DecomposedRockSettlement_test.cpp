// The decomposed-rock load-settlement routine of the case hand-over: the
// curve formed at the found length from the tip's values there and the found
// row's side and base (so that it ends at the row's QU), in printed units;
// the heading, and the notes of a curve not formed (all four trend columns
// zero) or of a load held at the ultimate load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rock/DecomposedRock.h"
#include "rock/RockMethods.h"
#include "support/CapacityCaseSupport.h"

namespace tarvik {
namespace {

using test::CapacityCase;

constexpr float kEc = 259200.0f;

class DecomposedRoutine : public CapacityCase {
 protected:
  // Sand 0-10 ft over decomposed rock 10-50 ft (N 20 at the top to 100 at
  // the bottom, nu 0.3, socket 3 ft, the given modulus `modulus` tsf or
  // none); the found row at 30 ft with QS 200 tons and QB `base` tons. The
  // depth loop's last step, at the profile's bottom, is left in E as the loop
  // leaves it: the curve must not read it.
  int Profile(float modulus, float base) {
    Layer(SoilType::Sand, 10.0f);
    const int rock = Layer(SoilType::DecomposedRock, 50.0f);
    LayerTable& L = E.Layer;
    L.BlowCountTop(rock) = 20.0f;
    L.BlowCountBottom(rock) = 100.0f;
    Both(L.PoissonRatioTop, L.PoissonRatioBottom, rock, 0.3f);
    Both(L.RockModulusTop, L.RockModulusBottom, rock, modulus);
    Both(L.SocketDiameterTop, L.SocketDiameterBottom, rock, 3.0f);
    E.Geometry.ConcreteModulus = kEc;
    E.TipLayerIndex = rock;
    E.TipProfile.ProfileCumulativeSide(rock) = 200.0f;
    E.TipProfile.TipRowBaseResistance = base;
    E.Step.StepDepthInLayer = 40.0f;
    E.Step.StepAbsoluteDepth = 50.0f;
    E.Step.StepEffectiveStress = 5000.0f;
    for (int i = 1; i <= kCurvePoints; ++i)
      for (int c = 0; c < 12; ++c) E.Curves.At(i, c) = -7.0f;
    return rock;
  }
  static float TrendValue(int point, int tip, int movement) {
    return E.Curves.At(point, ResultCurves::Column(tip, Trend, movement));
  }
};

// At 30 ft, 20 ft into the rock: N = 20 + 80 x 20 / 40 = 60; the socket
// from the rock top, zc = 30 - 10 = 20 ft; the modulus along the rock the
// layer's mean, 1500 tsf (rho 1), or without a given modulus 46545.4 x (mean
// N 60)^0.82 psf against the tip's 46545.4 x 60^0.82 (rho 1 again).
TEST_F(DecomposedRoutine, CurveAtTheFoundLengthEndsAtTheRowsUltimateLoad) {
  const int rock = Profile(1500.0f, 150.0f);
  E.Step.CurrentLayer = 9;
  DecomposedRockLoadSettlement(30.0f);
  const DecomposedRockCurveResult r =
      DecomposedRockCurve({60.0f, 0.3f, 3.0f, 20.0f, 1500.0f, 1500.0f, kEc, 200.0f, 150.0f});
  ASSERT_EQ(r.status, DecomposedCurveStatus::Computed);
  EXPECT_EQ(E.Step.CurrentLayer, rock);
  EXPECT_FLOAT_EQ(E.Step.StepBaseResistance, 150.0f);
  for (int i = 1; i <= kCurvePoints; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    EXPECT_FLOAT_EQ(TrendValue(i, 0, 0), r.curve.topLoad[k]) << i;
    EXPECT_FLOAT_EQ(TrendValue(i, 0, 1), 12.0f * r.curve.topMovement[k]) << i;
    EXPECT_EQ(TrendValue(i, 1, 0), 0.0f) << i;
    EXPECT_EQ(TrendValue(i, 1, 1), 0.0f) << i;
  }
  EXPECT_NEAR(TrendValue(15, 0, 0), 200.0 + 150.0, 1e-4);
  EXPECT_EQ(Count(Report(), "       LOAD SETTLEMENT RELATIONSHIP      "), 1);
  EXPECT_EQ(Count(Report(), "NOTE:"), 0);

  Restart();
  Profile(0.0f, 150.0f);
  DecomposedRockLoadSettlement(30.0f);
  const float byBlows = 46545.4f * std::pow(60.0f, 0.82f);
  const DecomposedRockCurveResult n =
      DecomposedRockCurve({60.0f, 0.3f, 3.0f, 20.0f, byBlows, 0.0f, kEc, 200.0f, 150.0f});
  ASSERT_EQ(n.status, DecomposedCurveStatus::Computed);
  EXPECT_NEAR(TrendValue(1, 0, 1), 12.0 * n.curve.topMovement[0], 1e-5 * 12.0 * n.curve.topMovement[0]);
  EXPECT_NEAR(TrendValue(15, 0, 0), 350.0, 1e-4);

  Restart();
  E.UnitsCode.Assign("SI");
  Profile(1500.0f, 150.0f);
  DecomposedRockLoadSettlement(30.0f);
  EXPECT_NEAR(TrendValue(15, 0, 0), 8.896 * r.curve.topLoad[14], 1e-3);
  EXPECT_NEAR(TrendValue(15, 0, 1), 0.3048037 * r.curve.topMovement[14], 1e-8);
}

TEST_F(DecomposedRoutine, NotesOfACurveNotFormedOrHeld) {
  const int rock = Profile(0.0f, 150.0f);  // no modulus given and no blow count: no tip modulus
  for (LayerReal* blows : {&E.Layer.BlowCountTop, &E.Layer.BlowCountBottom}) (*blows)(rock) = 0.0f;
  DecomposedRockLoadSettlement(30.0f);
  const std::string note = "NOTE: THE MODULUS OF THE DECOMPOSED ROCK AT THE TIP IS NOT POSITIVE:";
  EXPECT_EQ(Count(Report(), note), 1);
  EXPECT_EQ(Count(Runtime(), note), 1);
  for (int i = 1; i <= kCurvePoints; ++i)
    for (int tip : {0, 1})
      for (int movement : {0, 1}) EXPECT_EQ(TrendValue(i, tip, movement), 0.0f) << i;

  Restart();
  Profile(1500.0f, 0.0f);  // no base: Qs / F above Qult = Qs
  DecomposedRockLoadSettlement(30.0f);
  const std::string held = "NOTE: THE HEAD LOAD AT WHICH THE SIDE RESISTANCE IS FULLY";
  EXPECT_EQ(Count(Report(), held), 1);
  EXPECT_EQ(Count(Runtime(), held), 1);
  EXPECT_NEAR(TrendValue(15, 0, 0), 200.0f, 1e-4);
}

}  // namespace
}  // namespace tarvik
