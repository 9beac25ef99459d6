// A shaft of uniform axial stiffness for the tests of the t-z march: 24 inches
// long, in two segments of 12 inches, with the same E*A at every depth.
#pragma once

#include <array>

#include "loadtransfer/TzMarch.h"
#include "storage/LoadTransferWork.h"

namespace tarvik::test {

// Axial stiffness E*A (pounds) the same at every depth: table points at 0, 12
// and 24 inches.
inline AxialStiffnessTable UniformStiffness(float eaPounds) {
  AxialStiffnessTable t{};
  for (int i = 1; i <= kStiffnessPoints; ++i) {
    t.Depth(i) = 12.0f * static_cast<float>(i - 1);
    t.Stiffness(i) = eaPounds;
  }
  return t;
}

// The two segments of the 24-inch shaft on the given curves (segment 1 at the
// tip, mid depths 18 and 6 inches); a segment whose mid depth lies above
// ignoredTopInches carries no transfer.
inline std::array<SegmentPlan, 2> UniformShaftPlan(const TzCurveTable& curves, float eaPounds, float ignoredTopInches) {
  std::array<SegmentPlan, 2> plan{};
  PlanSegments(curves, UniformStiffness(eaPounds), 24.0f, 2, ignoredTopInches, plan);
  return plan;
}

}  // namespace tarvik::test
