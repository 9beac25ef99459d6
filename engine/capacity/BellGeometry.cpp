// The bell of a belled shaft: whether a base/shaft ratio makes one, and its
// base diameter, toe, cone and height (ft).
#include "capacity/BellGeometry.h"

#include <cmath>

#include "storage/UnitFactors.h"

namespace tarvik {

float HeldBaseDiameterRatio(float ratio) { return ratio == 1.0f ? 0.0f : ratio; }

bool RatioMakesBell(float ratio) { return std::trunc(HeldBaseDiameterRatio(ratio)) != 0.0f; }

float BaseDiameterOf(float shaftDiameter, float ratio) {
  return RatioMakesBell(ratio) ? ratio * shaftDiameter : shaftDiameter;
}

Bell BellOf(float shaftDiameter, float ratio, float bellAngleDegrees) {
  const float d = shaftDiameter;
  const float db = ratio * d;
  const float toe = d > 3.52f ? 0.5f : 0.25f;
  const float angle = bellAngleDegrees * kRadiansPerDegree;
  const float cone = (db - d) / (2.0f * std::tan(angle));
  return {db, toe, cone, toe + cone};
}

}  // namespace tarvik
