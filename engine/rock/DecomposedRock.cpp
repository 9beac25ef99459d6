// Formulas of the decomposed-rock method: step resistance and head curve.
#include "rock/DecomposedRock.h"

#include <cmath>
#include <cstddef>

#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Multiplied by N, this gives the stress that N stands for. Both the base formula and K0 divide it
// by the effective stress, so the exponent acts on a stress ratio.
constexpr float kBlowsToStressPsf = 423.13998f;       // N x 0.2 atmospheres in psf
constexpr float kPhiStressTermPerPsf = 0.009594933f;  // 20.3 / 2115.7 psf per atmosphere: 20.3 sv / pa

// NaN fails the comparison as well, so a NaN input is clamped to 0, just like a negative one.
float NonNegative(float v) { return v > 0.0f ? v : 0.0f; }

}  // namespace

// N at or below 0 gives 0 psf. DecomposedRockCurve then stops with NoTipModulus when no tip
// modulus is given.
float DecomposedRockModulusFromBlowsPsf(float blowCount) { return 46545.4f * std::pow(NonNegative(blowCount), 0.82f); }

float DecomposedRockBaseTons(float baseDiameterFeet, float stressPsf, float blowCount) {
  // The negated test also rejects NaN. It guards the division by sv in the power term.
  if (!(stressPsf > 0.0f)) return 0.0f;
  const float n = NonNegative(blowCount);
  return 0.0008426949f * (baseDiameterFeet * baseDiameterFeet) * stressPsf *
         std::pow(kBlowsToStressPsf * n / stressPsf, 0.8f);
}

DecomposedRockStepValues DecomposedRockStep(float blowCount, float stressPsf, float kOverKo, float deltaOverPhi,
                                            float baseDiameterFeet) {
  if (!(stressPsf > 0.0f)) return {0.0f, 0.0f};
  const float n = NonNegative(blowCount);
  // phi is in radians. For N = 0: phi = 0, sin phi = 0, K0 = 1 x pow(0, 0) = 1, and the side is
  // tan(0) = 0, so the step carries no side resistance.
  const float phi = std::atan(std::pow(n / (12.2f + kPhiStressTermPerPsf * stressPsf), 0.34f));
  const float sinPhi = std::sin(phi);
  const float k0 = (1.0f - sinPhi) * std::pow(kBlowsToStressPsf * n / stressPsf, sinPhi);
  const float side = std::tan(deltaOverPhi * phi) * k0 * kOverKo * stressPsf;
  return {side, DecomposedRockBaseTons(baseDiameterFeet, stressPsf, n)};
}

DecomposedRockCurveResult DecomposedRockCurve(const DecomposedRockCurveInputs& in) {
  DecomposedRockCurveResult r{};
  // Loads in pounds, movements in feet.
  const float qs = kPoundsPerTon * in.sideTons;
  const float qult = qs + kPoundsPerTon * in.baseTons;
  // Zero, negative or NaN resistance all stop here, before any division by a modulus.
  if (!(qult > 0.0f)) {
    r.status = DecomposedCurveStatus::NoUltimateLoad;
    return r;
  }
  const float db = in.baseDiameterFeet;
  const float nu = in.poissonRatio;

  float tipModulus;
  float rho;
  // A tip modulus at or below 0.001 tsf counts as not given, the same threshold the layer readers
  // use.
  if (in.tipModulusTsf > 0.001f) {
    tipModulus = kPsfPerTsf * in.tipModulusTsf;
    rho = in.averageModulus / in.tipModulusTsf;
  } else {
    tipModulus = DecomposedRockModulusFromBlowsPsf(in.blowCount);
    rho = in.averageModulus / tipModulus;
  }
  if (!(tipModulus > 0.0f)) {
    r.status = DecomposedCurveStatus::NoTipModulus;
    return r;
  }

  const float ld = in.socketDepthFeet / db;
  const float lambda = 4000.0f * (1.0f + nu) * in.concreteModulusTsf / tipModulus;
  // A log argument at or below 1, negative or zero gives zeta <= 0, -inf or NaN. All of them fail
  // the next test, so mul never takes the root of a non-positive zeta.
  r.zeta = std::log(((1.0f - nu) * 12.5f * rho - 0.75f) * ld);
  if (!(r.zeta > 0.0f)) {
    r.status = DecomposedCurveStatus::ZetaNotPositive;
    return r;
  }
  const float mul = 2.0f * ld * std::sqrt(2.0f / (r.zeta * lambda));
  const float tanhMul = std::tanh(mul);
  const float a = 8.0f * ld * tanhMul / (7.8539996f * (1.0f - nu) * lambda * mul);
  r.influence = 4.0f * (1.0f + nu) * (1.0f + a) / (1.6f / (1.0f - nu) + 12.5664f * ld * rho * tanhMul / (r.zeta * mul));
  r.factorF = 1.0f - r.influence / (2.5f * (1.0f - nu) * (1.0f + nu) * std::cosh(mul));
  if (!(r.factorF > 0.0f)) {
    r.status = DecomposedCurveStatus::FactorNotPositive;
    return r;
  }

  // P1 is the head load at which the side is fully mobilised. When it is held at Qult, dp and w2
  // become 0 and points 11..14 all fall on (P1, w1).
  float p1 = qs / r.factorF;
  if (p1 > qult) {
    p1 = qult;
    r.sideLoadCapped = true;
  }
  // Pounds over feet times psf leaves w1 in feet, as the curve's movements are kept.
  const float w1 = r.influence * p1 / (db * tipModulus);
  const float dp = qult - p1;
  const float w2 = dp * (1.0f - nu) * (1.0f + nu) / (0.4f * db * tipModulus);

  RockCurve& c = r.curve;
  // Indices 0..9 run linearly from the origin. For example, i = 3 gives 0.3 P1 and 0.3 w1, and i =
  // 10 reaches (P1, w1). The tip columns stay 0.
  for (int i = 1; i <= 10; ++i) {
    const float tenths = static_cast<float>(i);
    c.topLoad[static_cast<std::size_t>(i - 1)] = kTonsPerPound * p1 * tenths / 10.0f;
    c.topMovement[static_cast<std::size_t>(i - 1)] = w1 * tenths / 10.0f;
  }
  // Indices 10..13 run along the base branch. For example, j = 2 gives P1 + dp/2 at w1 + w2/2, and
  // j = 4 reaches Qult at w1 + w2.
  for (int j = 1; j <= 4; ++j) {
    const float quarters = static_cast<float>(j);
    c.topLoad[static_cast<std::size_t>(9 + j)] = kTonsPerPound * (p1 + dp * quarters / 4.0f);
    c.topMovement[static_cast<std::size_t>(9 + j)] = w1 + w2 * quarters / 4.0f;
  }
  // The last point repeats Qult at a movement 20 % beyond w1 + w2.
  c.topLoad[14] = kTonsPerPound * qult;
  c.topMovement[14] = 1.2f * (w1 + w2);
  r.status = DecomposedCurveStatus::Computed;
  return r;
}

}  // namespace tarvik
