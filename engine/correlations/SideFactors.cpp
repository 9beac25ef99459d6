// Side-resistance factors shared by the depth loop and the estimates: the
// sand beta, the gravel and gravelly-sand beta, their limits, and the
// preconsolidation stress of GEC10 sand.
#include "correlations/SideFactors.h"

#include <cmath>

#include "storage/UnitFactors.h"

namespace tarvik {

float Clamp(float value, float low, float high) {
  if (value > high) value = high;
  if (value < low) value = low;
  return value;
}

float SandBeta(float depthFeet, float blowCount, LooseSandRatio ratio) {
  float beta = 1.5f - 0.135f * std::sqrt(depthFeet);
  if (blowCount > 0.0f && blowCount < 15.0f) {
    if (ratio == LooseSandRatio::DividedBy15) {
      beta = beta * (blowCount / 15.0f);
    } else {
      beta = beta * (blowCount * 0.06666667f);
    }
  }
  return beta;
}

float WithinSandBetaRange(float factor) { return Clamp(factor, 0.25f, 1.2f); }

float GravellySandBeta(float depthFeet) {
  return Clamp(2.0f - 0.15f * std::pow(kMetresPerFootExact * depthFeet, 0.75f), 0.25f, 1.8f);
}

float GravelBeta(float depthFeet) { return Clamp(3.4f * std::exp(-0.025908f * depthFeet), 0.25f, 3.0f); }

float SandPreconsolidationStressPsf(float blowCount, float exponent) {
  return 994.37897f * std::pow(blowCount, exponent);
}

}  // namespace tarvik
