// Decomposed rock: the step's side and base resistance and the head curve
// worked out by hand from the method's formulas, the steps without effective
// stress, the curves that cannot be formed (no ultimate load, no tip modulus,
// zeta or F not positive) and the load at full side resistance held at the
// ultimate load.
#include "rock/DecomposedRock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

struct StepCase {
  const char* what;
  float blows;
  float stress;
  double side;  // psf
  double base;  // tons
};

double Phi(double n, double sv) { return std::atan(std::pow(n / (12.2 + 0.009594933 * sv), 0.34)); }
double BaseTons(double db, double sv, double n) {
  return 0.0008426949 * db * db * sv * std::pow(423.13998 * n / sv, 0.8);
}

TEST(DecomposedRockStep, FollowsTheBlowCountCorrelations) {
  // K/Ko 0.75, delta/phi 0.9, Db 3 ft.
  const double phi = Phi(30.0, 2000.0);
  const double k0 = (1.0 - std::sin(phi)) * std::pow(423.13998 * 30.0 / 2000.0, std::sin(phi));
  const StepCase cases[] = {
      {"N 30 at 2000 psf", 30.0f, 2000.0f, std::tan(0.9 * phi) * k0 * 0.75 * 2000.0, BaseTons(3.0, 2000.0, 30.0)},
      {"no blow count: no friction angle, no base", 0.0f, 2000.0f, 0.0, 0.0},
      {"a negative blow count counts as 0", -4.0f, 2000.0f, 0.0, 0.0},
      {"no effective stress: no resistance", 30.0f, 0.0f, 0.0, 0.0},
      {"negative effective stress: no resistance", 30.0f, -50.0f, 0.0, 0.0},
  };
  for (const StepCase& c : cases) {
    const DecomposedRockStepValues v = DecomposedRockStep(c.blows, c.stress, 0.75f, 0.9f, 3.0f);
    EXPECT_NEAR(v.unitSidePsf, c.side, 1e-5 * c.side + 1e-9) << c.what;
    EXPECT_NEAR(v.baseTons, c.base, 1e-5 * c.base + 1e-9) << c.what;
  }
}

struct ModulusCase {
  const char* what;
  float blows;
  double modulusPsf;
};

TEST(DecomposedRockModulus, FollowsTheBlowCount) {
  const ModulusCase cases[] = {
      {"N 30", 30.0f, 46545.4 * std::pow(30.0, 0.82)},
      {"N 1", 1.0f, 46545.4},
      {"no blow count: no modulus", 0.0f, 0.0},
      {"a negative blow count counts as 0", -4.0f, 0.0},
  };
  for (const ModulusCase& c : cases) {
    EXPECT_NEAR(DecomposedRockModulusFromBlowsPsf(c.blows), c.modulusPsf, 1e-6 * c.modulusPsf) << c.what;
  }
}

constexpr double kEc = 259200.0;

struct Elastic {
  double influence;
  double factor;
};

// The closed-form terms for nu, rho, LD and lambda.
Elastic Terms(double nu, double rho, double ld, double lambda) {
  const double zeta = std::log(((1.0 - nu) * 12.5 * rho - 0.75) * ld);
  const double mul = 2.0 * ld * std::sqrt(2.0 / (zeta * lambda));
  const double a = 8.0 * ld * std::tanh(mul) / (7.8539996 * (1.0 - nu) * lambda * mul);
  const double i =
      4.0 * (1.0 + nu) * (1.0 + a) / (1.6 / (1.0 - nu) + 12.5664 * ld * rho * std::tanh(mul) / (zeta * mul));
  return {i, 1.0 - i / (2.5 * (1.0 - nu) * (1.0 + nu) * std::cosh(mul))};
}

// N 60, nu 0.3, Db 3 ft, zc 40 ft, a given modulus of 1500 tsf along the
// rock and at the tip (rho 1, Etip 3e6 psf), 200 tons of side and 150 tons of
// base: the curve ends at 350 tons.
TEST(DecomposedRockCurve, FollowsTheElasticSolutionAndTheBaseBranch) {
  const DecomposedRockCurveInputs in{60.0f,  0.3f,  3.0f, 40.0f, 1500.0f, 1500.0f, static_cast<float>(kEc),
                                     200.0f, 150.0f};
  const DecomposedRockCurveResult r = DecomposedRockCurve(in);
  ASSERT_EQ(r.status, DecomposedCurveStatus::Computed);

  const double etip = 3.0e6;
  const Elastic e = Terms(0.3, 1.0, 40.0 / 3.0, 4000.0 * 1.3 * kEc / etip);
  const double qs = 400000.0;
  const double qb = 300000.0;
  const double qult = qs + qb;
  const double p1 = qs / e.factor;
  ASSERT_LT(p1, qult);
  const double w1 = e.influence * p1 / (3.0 * etip);
  const double w2 = (qult - p1) * 0.7 * 1.3 / (0.4 * 3.0 * etip);
  EXPECT_NEAR(r.factorF, e.factor, 1e-5);

  const struct {
    int point;
    double load;      // tons
    double movement;  // ft
  } points[] = {{1, 0.0005 * p1 / 10.0, w1 / 10.0},
                {10, 0.0005 * p1, w1},
                {11, 0.0005 * (p1 + (qult - p1) / 4.0), w1 + w2 / 4.0},
                {14, 0.0005 * qult, w1 + w2},
                {15, 0.0005 * qult, 1.2 * (w1 + w2)}};
  for (const auto& p : points) {
    const std::size_t k = static_cast<std::size_t>(p.point - 1);
    EXPECT_NEAR(r.curve.topLoad[k], p.load, 2e-5 * p.load) << p.point;
    EXPECT_NEAR(r.curve.topMovement[k], p.movement, 2e-5 * p.movement) << p.point;
    EXPECT_EQ(r.curve.tipLoad[k], 0.0f);
    EXPECT_EQ(r.curve.tipMovement[k], 0.0f);
  }
  EXPECT_FALSE(r.sideLoadCapped);
}

// Without a base the load at full side resistance Qs / F exceeds Qult = Qs:
// it is held at Qult, the base branch is flat and point 15 moves 1.2 times
// point 14.
TEST(DecomposedRockCurve, LoadAtFullSideHeldAtTheUltimateLoad) {
  const DecomposedRockCurveInputs in{60.0f, 0.3f, 3.0f, 40.0f, 1500.0f, 1500.0f, static_cast<float>(kEc), 200.0f, 0.0f};
  const DecomposedRockCurveResult r = DecomposedRockCurve(in);
  ASSERT_EQ(r.status, DecomposedCurveStatus::Computed);
  EXPECT_TRUE(r.sideLoadCapped);
  const Elastic e = Terms(0.3, 1.0, 40.0 / 3.0, 4000.0 * 1.3 * kEc / 3.0e6);
  const double w1 = e.influence * 400000.0 / (3.0 * 3.0e6);
  for (int k = 9; k <= 13; ++k) {
    EXPECT_NEAR(r.curve.topLoad[static_cast<std::size_t>(k)], 200.0, 1e-4) << k + 1;
    EXPECT_NEAR(r.curve.topMovement[static_cast<std::size_t>(k)], w1, 2e-5 * w1) << k + 1;
  }
  EXPECT_NEAR(r.curve.topMovement[14], 1.2 * w1, 2e-5 * w1);
}

struct SkipCase {
  const char* what;
  DecomposedRockCurveInputs in;
  DecomposedCurveStatus status;
};

TEST(DecomposedRockCurve, CurvesThatCannotBeFormedAreZero) {
  const float ec = static_cast<float>(kEc);
  const SkipCase cases[] = {
      {"no ultimate load",
       {60.0f, 0.3f, 3.0f, 40.0f, 1500.0f, 1500.0f, ec, 0.0f, 0.0f},
       DecomposedCurveStatus::NoUltimateLoad},
      {"a drag larger than the base: no ultimate load",
       {60.0f, 0.3f, 3.0f, 40.0f, 1500.0f, 1500.0f, ec, -80.0f, 50.0f},
       DecomposedCurveStatus::NoUltimateLoad},
      {"no modulus given and no blow count",
       {0.0f, 0.3f, 3.0f, 40.0f, 0.0f, 0.0f, ec, 200.0f, 150.0f},
       DecomposedCurveStatus::NoTipModulus},
      // (1 - nu) 12.5 rho - 0.75 < 0: the logarithm has no real value.
      {"rho of 0.05: zeta not a number",
       {60.0f, 0.3f, 3.0f, 40.0f, 75.0f, 1500.0f, ec, 200.0f, 150.0f},
       DecomposedCurveStatus::ZetaNotPositive},
      // (8.75 x 0.2 - 0.75) x 0.1 = 0.1: zeta = ln 0.1 < 0.
      {"zeta below 0",
       {60.0f, 0.3f, 3.0f, 0.3f, 300.0f, 1500.0f, ec, 200.0f, 150.0f},
       DecomposedCurveStatus::ZetaNotPositive},
      // nu 0.45, rho 6.5, LD 0.1, lambda 0.0145: F = -0.074.
      {"F below 0",
       {60.0f, 0.45f, 3.0f, 0.3f, 6.5e6f, 1.0e6f, 5000.0f, 200.0f, 150.0f},
       DecomposedCurveStatus::FactorNotPositive},
  };
  for (const SkipCase& c : cases) {
    const DecomposedRockCurveResult r = DecomposedRockCurve(c.in);
    EXPECT_EQ(r.status, c.status) << c.what;
    for (int k = 0; k < 15; ++k) {
      EXPECT_EQ(r.curve.topLoad[static_cast<std::size_t>(k)], 0.0f) << c.what;
      EXPECT_EQ(r.curve.topMovement[static_cast<std::size_t>(k)], 0.0f) << c.what;
    }
  }
}

}  // namespace
}  // namespace tarvik
