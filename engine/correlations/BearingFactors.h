// Bearing capacity factor Nc of a cohesive base, shared by the base
// resistance of the depth loop and the estimates of missing soil parameters.
#pragma once

#include <algorithm>

namespace tarvik {

// Nc growing with the depth-to-diameter ratio, 6 + 1.2 z / D, limited to cap
// (9 for clay, 7 for clay shale). A diameter of zero or less would make the
// ratio infinite below the surface: the factor is then the cap there, and 6
// at the surface.
inline float NcByDepth(float depth, float minimumDiameter, float cap) {
  float nc;
  if (minimumDiameter > 0.0f) {
    nc = 6.0f + 1.2f * depth / minimumDiameter;
  } else {
    nc = depth > 0.0f ? cap : 6.0f;
  }
  return std::min(cap, nc);
}

// Nc of GEC10 clay from its CIUC-equivalent undrained strength s (psf).
inline float NcByStrength(float s) {
  if (s < 500.0f) return 6.5f;
  if (s < 1000.0f) return 5.0f + 0.003f * s;
  if (s < 2000.0f) return 7.0f + 0.001f * s;
  return 9.0f;
}

}  // namespace tarvik
