// Normalized load-transfer curves of drilled shafts (after the trend, upper-
// and lower-bound curves of Reese and O'Neill, 1988): ten points each, whose
// movements are fixed fractions of a diameter and whose loads are fixed
// ratios of a maximum, one set of ratios per bound line.
//
// Side (t-z) families: A for cohesive soil (softening after a peak at 0.008 D,
// ending at 0.02 D), B for sand, C for rock with side and base resistance,
// D for gravelly sand (B, C, D end at 0.1 D). Tip (q-w) families: granular
// (rising past the reference load) and cohesive (levelling off below it).
#pragma once

#include <cstdint>

namespace tarvik {

enum class SideFamily { A, B, C, D };
enum class TipFamily { Granular, Cohesive };

// Family of a side curve by the type code of its layer: 1 sand B, 7 rock
// with side and base C, 8 gravelly sand D, every other code A.
SideFamily SideFamilyFor(int32_t typeCode);

// Ten points of a normalized curve.
struct CurvePoints {
  float movement[10];  // inches
  float load[10];      // psi for a side curve, pounds for a tip curve
};

// Side curve: point 1 at the origin, point i at Ds x fraction(i) with the
// load fmax x ratio(i, bound line). fmaxPsi of any sign (0 gives zero loads);
// dsInches the shaft diameter; boundLine 1 trend, 2 upper, 3 lower (any other
// value is a programming fault and throws).
CurvePoints SideCurvePoints(SideFamily family, float fmaxPsi, float dsInches, int32_t boundLine);

// Tip curve: point 1 at the origin, point i at Dt x fraction(i) with the load
// QB x ratio(i, bound line), Dt the larger of the base and shaft diameters.
CurvePoints TipCurvePoints(TipFamily family, float qbPounds, float dsInches, float dbInches, int32_t boundLine);

}  // namespace tarvik
