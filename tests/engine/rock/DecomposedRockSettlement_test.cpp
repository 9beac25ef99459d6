// The decomposed-rock load-settlement routine of the case hand-over: the
// curve in printed units, the heading, and the notes of a curve not formed
// (all four trend columns zero) or of a load held at the ultimate load.
#include <gtest/gtest.h>

#include <string>

#include "rock/DecomposedRock.h"
#include "rock/RockMethods.h"
#include "support/CapacityCaseSupport.h"

namespace tarvik {
namespace {

using test::CapacityCase;

class DecomposedRoutine : public CapacityCase {
 protected:
  // Decomposed rock 0-40 ft (N 60, nu 0.3, modulus 1500 tsf, socket 3 ft),
  // the tip at 40 ft with 200 tons of side; the last step at 40 ft with an
  // effective stress of 3000 psf.
  int Profile(float blows, float modulus) {
    const int rock = Layer(SoilType::DecomposedRock, 40.0f);
    LayerTable& L = E.Layer;
    Both(L.BlowCountTop, L.BlowCountBottom, rock, blows);
    Both(L.PoissonRatioTop, L.PoissonRatioBottom, rock, 0.3f);
    Both(L.RockModulusTop, L.RockModulusBottom, rock, modulus);
    Both(L.SocketDiameterTop, L.SocketDiameterBottom, rock, 3.0f);
    E.Geometry.ConcreteModulus = 259200.0f;
    E.TipLayerIndex = rock;
    E.TipProfile.ProfileCumulativeSide(rock) = 200.0f;
    E.Step.StepDepthInLayer = 40.0f;
    E.Step.StepAbsoluteDepth = 40.0f;
    E.Step.StepEffectiveStress = 3000.0f;
    for (int i = 1; i <= kCurvePoints; ++i)
      for (int c = 0; c < 12; ++c) E.Curves.At(i, c) = -7.0f;
    return rock;
  }
  static float TrendValue(int point, int tip, int movement) {
    return E.Curves.At(point, ResultCurves::Column(tip, Trend, movement));
  }
  static DecomposedRockCurveResult Expected(float blows) {
    return DecomposedRockCurve({blows, 0.3f, 3000.0f, 3.0f, 40.0f, 1500.0f, 1500.0f, 259200.0f, 200.0f});
  }
};

TEST_F(DecomposedRoutine, CurveInPrintedUnits) {
  const int rock = Profile(60.0f, 1500.0f);
  E.Step.CurrentLayer = 9;
  DecomposedRockLoadSettlement(40.0f);
  const DecomposedRockCurveResult r = Expected(60.0f);
  EXPECT_EQ(E.Step.CurrentLayer, rock);
  EXPECT_FLOAT_EQ(E.Step.StepBaseResistance, r.baseTons);
  for (int i = 1; i <= kCurvePoints; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    EXPECT_FLOAT_EQ(TrendValue(i, 0, 0), r.curve.topLoad[k]) << i;
    EXPECT_FLOAT_EQ(TrendValue(i, 0, 1), 12.0f * r.curve.topMovement[k]) << i;
    EXPECT_EQ(TrendValue(i, 1, 0), 0.0f) << i;
    EXPECT_EQ(TrendValue(i, 1, 1), 0.0f) << i;
  }
  EXPECT_EQ(Count(Report(), "       LOAD SETTLEMENT RELATIONSHIP      "), 1);
  EXPECT_EQ(Count(Report(), "NOTE:"), 0);

  Restart();
  E.UnitsCode.Assign("SI");
  Profile(60.0f, 1500.0f);
  DecomposedRockLoadSettlement(40.0f);
  EXPECT_NEAR(TrendValue(15, 0, 0), 8.896 * r.curve.topLoad[14], 1e-3);
  EXPECT_NEAR(TrendValue(15, 0, 1), 0.3048037 * r.curve.topMovement[14], 1e-8);
}

TEST_F(DecomposedRoutine, NotesOfACurveNotFormedOrHeld) {
  Profile(0.0f, 0.0f);  // no modulus given and no blow count: no tip modulus
  DecomposedRockLoadSettlement(40.0f);
  const std::string note = "NOTE: THE MODULUS OF THE DECOMPOSED ROCK AT THE TIP IS NOT POSITIVE:";
  EXPECT_EQ(Count(Report(), note), 1);
  EXPECT_EQ(Count(Runtime(), note), 1);
  for (int i = 1; i <= kCurvePoints; ++i)
    for (int tip : {0, 1})
      for (int movement : {0, 1}) EXPECT_EQ(TrendValue(i, tip, movement), 0.0f) << i;

  Restart();
  Profile(0.0f, 1500.0f);  // no base: Qs / F above Qult = Qs
  DecomposedRockLoadSettlement(40.0f);
  const std::string held = "NOTE: THE HEAD LOAD AT WHICH THE SIDE RESISTANCE IS FULLY";
  EXPECT_EQ(Count(Report(), held), 1);
  EXPECT_EQ(Count(Runtime(), held), 1);
  EXPECT_NEAR(TrendValue(15, 0, 0), 200.0f, 1e-4);
}

}  // namespace
}  // namespace tarvik
