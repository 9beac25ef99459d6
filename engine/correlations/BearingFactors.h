// Bearing capacity factor Nc of a cohesive base, shared by the base
// resistance of the depth loop and the estimates of missing soil parameters:
// Nc by depth (O'Neill and Reese 1999), Nc by undrained strength (FHWA
// GEC10) and its reduction for a shallow base.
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

// Nc from the undrained strength s (psf; for GEC10 clay its CIUC-equivalent
// strength): 6.5 below 500 psf, 5 + 0.003 s below 1000 psf, 7 + 0.001 s below
// 2000 psf, 9 from there. In float arithmetic the branches meet exactly on the
// breakpoints (6.5, 8 and 9), so a strength on a breakpoint reads the same
// whichever branch takes it. A strength of zero or less gives 6.5, NaN gives 9.
inline float NcByStrength(float s) {
  if (s < 500.0f) return 6.5f;
  if (s < 1000.0f) return 5.0f + 0.003f * s;
  if (s < 2000.0f) return 7.0f + 0.001f * s;
  return 9.0f;
}

// Nc of a base less than three base diameters deep: Nc (2/3 + z / (9 Db)),
// the full Nc from z = 3 Db. Two written forms stand because each fixes the
// last digits of its own results: the step Nc of the depth loop is reduced by
// r / 9 + 0.6666667 with r = z / Db below r = 3; the GEC10 base resistance by
// 0.6666667 + 0.11111112 z / Db below z = 3 Db.
inline float ShallowBaseNcByRatio(float nc, float depthRatio) {
  if (depthRatio < 3.0f) return nc * (depthRatio / 9.0f + 0.6666667f);
  return nc;
}

inline float ShallowBaseNcByDepth(float nc, float depthFeet, float baseDiameterFeet) {
  if (3.0f * baseDiameterFeet > depthFeet) return nc * (0.6666667f + 0.11111112f * depthFeet / baseDiameterFeet);
  return nc;
}

}  // namespace tarvik
