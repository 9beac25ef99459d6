// Weak-rock socket at a depth step: the unit side and base resistance worked
// out by hand from the socket method (chart values read off their nodes for
// the chosen inputs), the running average of the intact modulus, the
// warnings once per clear on the scratch file and at every step on the
// runtime file, and the fallbacks: no fmax, Gamma <= 0, a negative base
// bracket, n above 1, a socket of 0. The hand model is shared with the curve
// tests (support/WeakRockHandModel.h).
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
using test::weakrock::Gamma;
using test::weakrock::kEcTsf;
using test::weakrock::NormalStressPsf;
using test::weakrock::Omega;
using test::weakrock::UnitBasePsf;
using test::weakrock::UnitSidePsf;
using test::weakrock::WorkingAdhesionPsf;

// The step's settlement is 5 % of the socket diameter.
double UnitSide(double fmax, double n, double em, double ds, double zc) {
  return UnitSidePsf(0.05 * ds, fmax, n, em, ds, zc);
}
// Base (tons) at the step's settlement: qb over the socket area 0.7854 Ds^2,
// 2000 lb per ton.
double Base(double em, double ds, double zc, double qu) {
  return ds * ds * 0.0003927 * UnitBasePsf(0.05 * ds, em, ds, zc, qu);
}

class WeakRockStep : public CapacityCase {
 protected:
  // Sand from 0 to 20 ft over weak rock from 20 ft to `bottom`, constant
  // properties; the shaft length 32.5 ft; the step at `depth`.
  int Profile(int code, float qu, float modulus, float socket = 3.0f, float bottom = 40.0f, float rqd = 70.0f) {
    Layer(SoilType::Sand, 20.0f);
    const int rock = Layer(SoilType::WeakRock, bottom, 140.0f);
    LayerTable& L = E.Layer;
    L.WeakRockCodeTop(rock) = code;
    Both(L.SlumpTop, L.SlumpBottom, rock, 6.89f);
    Both(L.InterfaceFrictionAngleTop, L.InterfaceFrictionAngleBottom, rock, 30.0f);
    Both(L.RockStrengthTop, L.RockStrengthBottom, rock, qu);
    Both(L.RockModulusTop, L.RockModulusBottom, rock, modulus);
    Both(L.RqdTop, L.RqdBottom, rock, rqd);
    Both(L.SocketDiameterTop, L.SocketDiameterBottom, rock, socket);
    E.Geometry.ConcreteModulus = static_cast<float>(kEcTsf);
    E.Switches.CurrentLength = 32.5f;
    E.Step.CurrentLayer = rock;
    return rock;
  }
  static void StepAt(float depth) { WeakRockResistance(depth, E.Switches.CurrentLength); }
  std::string Scratch() {
    FlushChannel(ScratchWarningWrite);
    return Read("case.cas");
  }
};

struct StepCase {
  const char* what;
  int code;
  float qu;
  float modulus;   // Ei, tsf
  float priorSum;  // modulus sum and count before the step
  int priorCount;
  double unitSide;  // psf
  double base;      // tons
};

TEST_F(WeakRockStep, SideAndBaseFollowTheSocketMethod) {
  // zc = max(3, 30 - 20) = 10 ft, Ds = 3 ft. RQD 70: Em/Ei 0.30 (open
  // joints) or 0.70 (closed), phi 0.70 or 0.88.
  // Code 5, Em = 600 tsf: Em / sigma_n = 406.3 lies in the 400 to 500 band.
  const double n5 = CapFactorN(600.0);
  const double sigmaN = NormalStressPsf();
  const double adhesion = WorkingAdhesionPsf();
  // Code 2 with a running average (3000 + 2000) / 2: Em = 0.7 x 2500.
  const StepCase cases[] = {
      {"code 5: chart n, adhesion from alpha", 5, 20830.0f, 2000.0f, 0.0f, 0,
       UnitSide(0.70 * adhesion, n5, 600.0, 3.0, 10.0), Base(600.0, 3.0, 10.0, 20830.0)},
      {"code 1: half the strength, n = sigma_n / qu, base at 2.5 qu", 1, 20830.0f, 5000.0f, 0.0f, 0,
       UnitSide(0.88 * 0.5 * 20830.0, sigmaN / 20830.0, 3500.0, 3.0, 10.0), 9.0 * 0.0003927 * 2.5 * 20830.0},
      {"code 2: fmax itself, Em from the running average", 2, 20830.0f, 2000.0f, 3000.0f, 1, 0.88 * adhesion,
       Base(1750.0, 3.0, 10.0, 20830.0)},
      {"code 1 with qu below sigma_n: n held at 1, the side at fmax", 1, 2000.0f, 5000.0f, 0.0f, 0, 0.88 * 0.5 * 2000.0,
       9.0 * 0.0003927 * 2.5 * 2000.0},
      {"no strength: no fmax, no side, no base", 5, 0.0f, 2000.0f, 0.0f, 0, 0.0, 0.0},
  };
  for (const StepCase& k : cases) {
    Restart();
    Profile(k.code, k.qu, k.modulus);
    E.Step.WeakRockModulusSum = k.priorSum;
    E.Step.WeakRockStepCount = k.priorCount;
    StepAt(30.0f);
    EXPECT_NEAR(E.Step.StepSideResistance, k.unitSide, 2e-5 * k.unitSide + 1e-6) << k.what;
    EXPECT_NEAR(E.Step.StepBaseResistance, k.base, 2e-5 * k.base + 1e-6) << k.what;
    EXPECT_EQ(E.Step.WeakRockStepCount, k.priorCount + 1) << k.what;
    EXPECT_FLOAT_EQ(E.Step.WeakRockModulusSum, k.priorSum + k.modulus) << k.what;
  }
}

// Proportion, stiffness and diameter warnings: every step on the runtime
// file, once on the scratch file until the weak-rock words are cleared.
TEST_F(WeakRockStep, WarningsOncePerClearOnTheScratchFile) {
  Profile(5, 20830.0f, 2000.0f, 0.9f);  // Ds 0.9 ft < 1.64; (12.5 + 2 x 3) / 0.9 > 20
  StepAt(30.0f);
  StepAt(31.0f);
  const std::string diameter = "                         Diameter (FT) =      0.90";
  const std::string slenderness = "                SOCKET LENGTH/SOCKET DIAMETER =     20.56";
  EXPECT_EQ(Count(Runtime(), diameter), 2);
  EXPECT_EQ(Count(Runtime(), slenderness), 2);
  EXPECT_EQ(Count(Scratch(), diameter), 1);
  EXPECT_EQ(Count(Scratch(), slenderness), 1);
  EXPECT_EQ(Count(Scratch(), "     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0"), 1);
  EXPECT_EQ(Count(Scratch(), "Ec/Em"), 0);  // Ec/Em = 432 lies within 10 to 500

  ClearWeakRockCaseWords();
  EXPECT_EQ(E.Step.WeakRockModulusSum, 0.0f);
  EXPECT_EQ(E.Step.WeakRockStepCount, 0);
  StepAt(32.0f);
  EXPECT_EQ(Count(Scratch(), diameter), 2);
  EXPECT_EQ(Count(Scratch(), slenderness), 2);
}

// A socket of 0 takes the shaft diameter (the socket area would be 0 and
// LD infinite).
TEST_F(WeakRockStep, SocketOfZeroTakesTheShaftDiameter) {
  Profile(5, 20830.0f, 2000.0f, 0.0f);
  Shaft(3.0f);
  StepAt(30.0f);
  EXPECT_NEAR(E.Step.StepBaseResistance, Base(600.0, 3.0, 10.0, 20830.0), 2e-5 * Base(600.0, 3.0, 10.0, 20830.0));
}

// Long sockets: Gamma <= 0 (Ec/Em 1000 at LD 66.7) takes K = n and no base;
// a negative base bracket (S < Omega: Ec/Em 5 at LD 25) takes no base. Each
// with its warning, once on the scratch file.
TEST_F(WeakRockStep, LongSocketsTakeTheFallbacks) {
  // Em = 0.3 x 864 = 259.2: Ec/Em = 1000; zc = 220 - 20 = 200, LD 66.7.
  Profile(5, 20830.0f, 864.0f, 3.0f, 240.0f);
  E.Switches.CurrentLength = 32.5f;
  ASSERT_LT(Gamma(200.0 / 3.0, 1000.0), 0.0);
  StepAt(220.0f);
  StepAt(221.0f);
  // Em / sigma_n = 175.5, below the first column: n is the 3000 column's.
  const double c = test::weakrock::kAtmospheresPerPsf * test::weakrock::kQuPsf;
  const double n = 0.40 + (0.24 - 0.40) * (c - 5.0) / 9.0;
  EXPECT_NEAR(E.Step.StepSideResistance, n * 0.70 * WorkingAdhesionPsf(), 1e-3);
  EXPECT_FLOAT_EQ(E.Step.StepBaseResistance, 0.0f);
  const std::string gamma = "                SOCKET STIFFNESS FACTOR GAMMA =";
  EXPECT_EQ(Count(Runtime(), gamma), 2);
  EXPECT_EQ(Count(Scratch(), gamma), 1);

  Restart();
  // Em = 0.3 x 172800 = 51840: Ec/Em = 5; zc = 95 - 20 = 75, LD 25.
  Profile(5, 20830.0f, 172800.0f, 3.0f, 240.0f);
  const double ld = 25.0;
  ASSERT_LT(std::sqrt(ld) - Omega(ld, 5.0), 0.0);
  ASSERT_GT(Gamma(ld, 5.0), 0.0);
  StepAt(95.0f);
  EXPECT_FLOAT_EQ(E.Step.StepBaseResistance, 0.0f);
  EXPECT_GT(E.Step.StepSideResistance, 0.0f);
  EXPECT_EQ(Count(Scratch(), "     (S < OMEGA): THE SOCKET BASE RESISTANCE IS TAKEN AS ZERO"), 1);
  EXPECT_EQ(Count(Scratch(), "                SOCKET DEPTH/SOCKET DIAMETER =     25.00"), 1);
}

}  // namespace
}  // namespace tarvik
