// Friction angle of a sand from the SPT blow count N and the effective
// vertical stress: a chart of three curves (effective stress 0, 20 and 40 psi)
// read between its curves, and a closed form (FHWA GEC10).
//
// A blow count of zero or less carries no information on the friction angle:
// both correlations return 0 degrees for it (the closed form would take the
// logarithm of zero, and the chart has no segment there at low stress), so no
// infinite or undefined angle is ever stored or printed.
#include <algorithm>
#include <cmath>

#include "correlations/Correlations.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Blow-count breakpoints of the chart, shared by its three curves.
constexpr int kBreakpoints = 21;
constexpr float kChartBlowCount[kBreakpoints] = {0.0f,  2.0f,  4.0f,  6.0f,  10.0f, 15.0f, 20.0f,
                                                 25.0f, 30.0f, 35.0f, 40.0f, 45.0f, 50.0f, 55.0f,
                                                 60.0f, 65.0f, 70.0f, 75.0f, 80.0f, 85.0f, 90.0f};

// One curve of the chart: friction angles (degrees) over the breakpoints
// first..last (0-based indices into kChartBlowCount).
struct ChartCurve {
  int first;
  int last;
  float angle[kBreakpoints];  // angle[j - first] belongs to breakpoint j
};

// Effective stress 0 psi: N from 0 to 20.
constexpr ChartCurve kCurve0 = {0, 6, {0.0f, 32.0f, 34.0f, 36.0f, 38.0f, 42.0f, 45.0f}};
// Effective stress 20 psi: N from 6 to 55.
constexpr ChartCurve kCurve20 = {3, 13, {30.0f, 32.0f, 34.0f, 36.0f, 37.0f, 39.0f, 40.0f, 41.0f, 42.0f, 44.0f, 45.0f}};
// Effective stress 40 psi: N from 10 to 90.
constexpr ChartCurve kCurve40 = {4,
                                 20,
                                 {31.0f, 32.0f, 34.0f, 35.0f, 36.0f, 36.0f, 37.0f, 38.0f, 39.0f, 39.0f, 40.0f, 41.0f,
                                  42.0f, 42.0f, 43.0f, 44.0f, 44.0f}};

// Reads a curve at N by linear interpolation on the segment whose upper
// breakpoint is the first breakpoint at or above N; a breakpoint value is
// returned as it stands. The callers ask only within the curve's range.
float ReadCurve(const ChartCurve& curve, float n) {
  if (n <= kChartBlowCount[curve.first]) return curve.angle[0];
  for (int j = curve.first + 1; j <= curve.last; ++j) {
    if (kChartBlowCount[j] >= n) {
      const float n0 = kChartBlowCount[j - 1];
      const float n1 = kChartBlowCount[j];
      const float a0 = curve.angle[j - 1 - curve.first];
      const float a1 = curve.angle[j - curve.first];
      return a0 + (a1 - a0) * (n - n0) / (n1 - n0);
    }
  }
  return curve.angle[curve.last - curve.first];
}

}  // namespace

float FrictionAngleFromSptChart(float blowCount, float effectiveStress) {
  const float n = blowCount;
  if (!(n > 0.0f)) return 0.0f;
  const float s = effectiveStress / kPsfPerPsi;      // psi
  const float w = effectiveStress * 0.00034722223f;  // s / 20

  float phi;
  if (s <= 20.0f) {
    // Between the 0 and the 20 psi curves.
    if (n <= 6.0f) {
      const float c0 = ReadCurve(kCurve0, n);
      phi = c0 + w * (30.0f - c0);
    } else if (n <= 20.0f) {
      const float c0 = ReadCurve(kCurve0, n);
      phi = c0 + w * (ReadCurve(kCurve20, n) - c0);
    } else if (n <= 55.0f) {
      // The 0 psi curve counts as 45 beyond N = 20.
      const float c20 = ReadCurve(kCurve20, n);
      phi = c20 + (1.0f - w) * (45.0f - c20);
    } else {
      phi = 45.0f;
    }
  } else if (s < 40.0f) {
    // Between the 20 and the 40 psi curves.
    if (n <= 6.0f) {
      phi = 5.0f * n;
    } else if (n < 10.0f) {
      phi = 0.5f * n + 27.0f;
    } else if (n <= 55.0f) {
      const float c20 = ReadCurve(kCurve20, n);
      phi = c20 + (1.0f - w) * (c20 - ReadCurve(kCurve40, n));
    } else if (n <= 90.0f) {
      // The 20 psi curve counts as 45 beyond N = 55.
      const float c40 = ReadCurve(kCurve40, n);
      phi = c40 + (2.0f - w) * (45.0f - c40);
    } else {
      phi = 45.0f;
    }
  } else {
    // The 40 psi curve alone.
    if (n <= 10.0f) {
      phi = 3.0f * n;
    } else if (n <= 90.0f) {
      phi = ReadCurve(kCurve40, n);
    } else {
      phi = 45.0f;
    }
  }
  return phi;
}

float FrictionAngleFromSpt(float blowCount, float effectiveStress) {
  if (!(blowCount > 0.0f)) return 0.0f;
  // 2115.7 psf is one atmosphere; stresses below 240 psf count as 240.
  return 27.5f + 9.2f * std::log10(blowCount * std::sqrt(kPsfPerAtmosphere / std::max(240.0f, effectiveStress)));
}

}  // namespace tarvik
