// Weak-rock load-settlement: head loads at the prescribed socket settlements
// worked out by hand from the socket method, the side above the rock capped
// by the found side resistance, the head movement with the shortening of the
// shaft above the socket, codes 2 and 4 capped with n = 0, and the routine
// the case hand-over calls (a length below every weak-rock layer takes the
// tip layer as the socket layer).
#include "rock/WeakRockSettlement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "rock/RockMethods.h"
#include "support/CapacityCaseSupport.h"
#include "support/WeakRockHandModel.h"

namespace tarvik {
namespace {

using test::CapacityCase;

using test::weakrock::CapFactorN;
using test::weakrock::kEcTsf;
using test::weakrock::kQuPsf;
using test::weakrock::UnitBasePsf;
using test::weakrock::UnitSidePsf;
using test::weakrock::WorkingAdhesionPsf;

// The tip is the hand model's example socket (RQD 70: open joints, Em/Ei
// 0.30 and phi 0.70; closed joints for code 2, 0.70 and 0.88), Ei 2000 tsf,
// Ds 3 ft. L = 32.5 ft and zc = 12.5 ft: Lup = 20 ft and zM = (20 + 32.5) / 2
// = 26.25 ft, where M = 0.75.
WeakRockLayerValues Tip(int code) { return {code, 6.89f, 70.0f, 2000.0f, static_cast<float>(kQuPsf), 30.0f, 3.0f}; }

double Level(int i) { return i <= 12 ? 0.00009 * std::pow(1.5, i - 1) : (i == 13 ? 0.0125 : (i == 14 ? 0.025 : 0.05)); }

// Head load (tons) at level i: codes 2 and 4 cap K with n = 0.
double HeadLoad(int code, int i, double foundSide, double sideAbove) {
  const bool closed = code == 2;
  const double em = closed ? 1400.0 : 600.0;
  const double fmax = (closed ? 0.88 : 0.70) * WorkingAdhesionPsf();
  const double n = closed ? 0.0 : CapFactorN(600.0);
  const double ds = 3.0, zc = 12.5;
  const double w = Level(i) * ds;
  const double fs = UnitSidePsf(w, fmax, n, em, ds, zc);
  const double qb = UnitBasePsf(w, em, ds, zc, kQuPsf);
  const double side = std::min(2000.0 * foundSide, 2000.0 * sideAbove + 3.1416 * ds * zc * fs);
  return 0.0005 * (0.7854 * ds * ds * qb + side);
}

struct CurveCase {
  const char* what;
  int code;
  float foundSide;
  float sideAbove;
};

TEST(WeakRockCurve, HeadLoadsFollowTheSocketMethod) {
  const CurveCase cases[] = {
      {"chart n, side above well within the found side", 5, 1000.0f, 30.0f},
      {"code 2 capped with n = 0", 2, 1000.0f, 30.0f},
      {"side above already at the found side: growth from the base alone", 5, 30.0f, 30.0f},
  };
  for (const CurveCase& c : cases) {
    const WeakRockCurveInputs in{Tip(c.code), 32.5f,       12.5f, static_cast<float>(kEcTsf),
                                 c.foundSide, c.sideAbove, 0.0f,  0};
    const WeakRockCurveResult r = WeakRockCurve(in);
    for (int i : {1, 8, 15}) {
      const std::size_t k = static_cast<std::size_t>(i - 1);
      const double load = HeadLoad(c.code, i, c.foundSide, c.sideAbove);
      EXPECT_NEAR(r.curve.topLoad[k], load, 2e-5 * load) << c.what << " " << i;
      EXPECT_NEAR(r.curve.topMovement[k], Level(i) * 3.0, 1e-6 * Level(i)) << c.what << " " << i;
      EXPECT_EQ(r.curve.tipLoad[k], 0.0f);
      EXPECT_EQ(r.curve.tipMovement[k], 0.0f);
    }
    EXPECT_EQ(r.stepCount, 15) << c.what;
    EXPECT_FLOAT_EQ(r.modulusSum, 30000.0f) << c.what;
    EXPECT_FALSE(r.gammaNotPositive || r.bracketNegative) << c.what;
  }
}

// The routine of the case hand-over: the tip read at L, zc from the rock
// top, the head movement with the shortening of the 20 ft above the socket,
// in inches (English) or metres and kN (SI).
class WeakRockRoutine : public CapacityCase {
 protected:
  // The slump is read in metres in SI runs: 6.89 in is 0.175006 m.
  int Profile() {
    const float slump = IsSiRun() ? 6.89f / 39.37008f : 6.89f;
    Layer(SoilType::Sand, 20.0f);
    const int rock = Layer(SoilType::WeakRock, 40.0f, 140.0f);
    LayerTable& L = E.Layer;
    L.WeakRockCodeTop(rock) = 5;
    Both(L.SlumpTop, L.SlumpBottom, rock, slump);
    Both(L.InterfaceFrictionAngleTop, L.InterfaceFrictionAngleBottom, rock, 30.0f);
    Both(L.RockStrengthTop, L.RockStrengthBottom, rock, static_cast<float>(kQuPsf));
    Both(L.RockModulusTop, L.RockModulusBottom, rock, 2000.0f);
    Both(L.RqdTop, L.RqdBottom, rock, 70.0f);
    Both(L.SocketDiameterTop, L.SocketDiameterBottom, rock, 3.0f);
    E.Geometry.ConcreteModulus = static_cast<float>(kEcTsf);
    E.Switches.FoundSideResistance = 1000.0f;
    E.Step.WeakRockSideAbove = 30.0f;
    E.TipLayerIndex = rock;
    return rock;
  }
  static float TrendValue(int point, int tip, int movement) {
    return E.Curves.At(point, ResultCurves::Column(tip, Trend, movement));
  }
};

TEST_F(WeakRockRoutine, StoresTheHeadCurveInPrintedUnits) {
  const int rock = Profile();
  E.Step.StepDepthInLayer = 7.0f;
  WeakRockLoadSettlement(32.5f);
  EXPECT_EQ(E.Step.CurrentLayer, rock);
  EXPECT_FLOAT_EQ(E.Step.StepDepthInLayer, 7.0f);  // the step state of the depth loop stays
  EXPECT_EQ(E.Step.WeakRockStepCount, 15);
  EXPECT_FLOAT_EQ(E.Step.WeakRockModulusSum, 15.0f * 2000.0f);
  EXPECT_EQ(Count(Report(), "       LOAD SETTLEMENT RELATIONSHIP      "), 1);
  const double shortening = 20.0 * 24000.0 / (1570.7999 * 9.0 * kEcTsf);  // inches per ton
  for (int i : {1, 15}) {
    const double load = HeadLoad(5, i, 1000.0, 30.0);
    EXPECT_NEAR(TrendValue(i, 0, 0), load, 2e-5 * load) << i;
    const double movement = 12.0 * Level(i) * 3.0 + load * shortening;
    EXPECT_NEAR(TrendValue(i, 0, 1), movement, 2e-5 * movement) << i;
    EXPECT_EQ(TrendValue(i, 1, 0), 0.0f);
  }

  Restart();
  E.UnitsCode.Assign("SI");
  Profile();
  WeakRockLoadSettlement(32.5f);
  const double load = HeadLoad(5, 15, 1000.0, 30.0);
  EXPECT_NEAR(TrendValue(15, 0, 0), 8.896 * load, 2e-5 * 8.896 * load);
  const double metres = 0.3048037 * 0.05 * 3.0 + load * 20.0 * 609.60004 / (1570.7999 * 9.0 * kEcTsf);
  EXPECT_NEAR(TrendValue(15, 0, 1), metres, 2e-5 * metres);

  // The tip's values are read at L, 12.5 ft below the rock layer's top: Ei
  // 1000 to 3000 tsf over 20 ft reads 1000 + 2000 x 12.5 / 20 = 2250 tsf at
  // each of the fifteen levels.
  Restart();
  const int layer = Profile();
  E.Layer.RockModulusTop(layer) = 1000.0f;
  E.Layer.RockModulusBottom(layer) = 3000.0f;
  WeakRockLoadSettlement(32.5f);
  EXPECT_FLOAT_EQ(E.Step.WeakRockModulusSum, 15.0f * 2250.0f);
}

// A rock far stiffer than the concrete (Ec/Em 0.086) makes the base bracket
// negative at LD 6.7: the curve carries no base and its warning goes once to
// the report and the runtime file.
TEST_F(WeakRockRoutine, NegativeBaseBracketWarnsOncePerCurve) {
  const int rock = Profile();
  Both(E.Layer.RockModulusTop, E.Layer.RockModulusBottom, rock, 1.0e7f);
  WeakRockLoadSettlement(40.0f);
  const std::string warning = "     (S < OMEGA): THE SOCKET BASE RESISTANCE IS TAKEN AS ZERO";
  EXPECT_EQ(Count(Report(), warning), 1);
  EXPECT_EQ(Count(Runtime(), warning), 1);
  EXPECT_FLOAT_EQ(E.Step.StepBaseResistance, 0.0f);
  EXPECT_GT(TrendValue(15, 0, 0), 0.0f);
}

// A length below the deepest weak-rock layer (in load mode the depth loop
// leaves the layer's mid-depth plus the ignored top in CurrentLength): the
// tip layer is the socket layer and its values are read at its bottom.
TEST_F(WeakRockRoutine, LengthBelowEveryWeakRockLayerUsesTheTipLayer) {
  Profile();
  WeakRockLoadSettlement(45.0f);
  const WeakRockCurveInputs in{Tip(5), 45.0f, 25.0f, static_cast<float>(kEcTsf), 1000.0f, 30.0f, 0.0f, 0};
  RockCurve expected = WeakRockCurve(in).curve;
  ConvertWeakRockCurveForPrint(expected, 20.0f, 3.0f, static_cast<float>(kEcTsf), false);
  for (int i = 1; i <= kCurvePoints; ++i) {
    EXPECT_FLOAT_EQ(TrendValue(i, 0, 0), expected.topLoad[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_FLOAT_EQ(TrendValue(i, 0, 1), expected.topMovement[static_cast<std::size_t>(i - 1)]) << i;
  }
}

}  // namespace
}  // namespace tarvik
