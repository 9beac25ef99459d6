// Friction angle from the blow count: the three-curve chart and the closed
// form, with the blow counts that give no angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "correlations/Correlations.h"

namespace tarvik {
namespace {

// One row shape serves both tables: a blow count and an effective stress in psf go in, and the
// angle must land within the tolerance in degrees. Rows with a zero or negative blow count expect
// exactly 0.
struct AngleCase {
  const char* what;
  float blowCount;
  float stress;    // psf
  double degrees;  // expected
  double tolerance;
};

// Chart points: the worked examples and hand readings of the curves
// (w = stress / 2880 psf).
const AngleCase kChartCases[] = {
    {"0 psi, N 1: half of the first segment", 1.0f, 0.0f, 16.0, 1e-5},
    {"0 psi, N 20: end of the 0 psi curve", 20.0f, 0.0f, 45.0, 1e-5},
    {"0 psi, N 30: 0 psi curve counts as 45", 30.0f, 0.0f, 45.0, 1e-5},
    {"0 psi, N 60: beyond the curves", 60.0f, 0.0f, 45.0, 1e-5},
    {"20 psi exactly, N 10: read on the 20 psi curve", 10.0f, 2880.0f, 32.0, 5e-4},
    {"10 psi, N 4: 34 + 0.5 (30 - 34)", 4.0f, 1440.0f, 32.0, 1e-4},
    {"10 psi, N 12: C0 39.6, C20 32.8", 12.0f, 1440.0f, 36.2, 1e-4},
    {"10 psi, N 30: 39 + 0.5 (45 - 39)", 30.0f, 1440.0f, 42.0, 1e-4},
    {"30 psi, N 30: C20 39, C40 36", 30.0f, 4320.0f, 37.5, 1e-4},
    {"30 psi, N 5: 5 N", 5.0f, 4320.0f, 25.0, 1e-5},
    {"30 psi, N 8: 0.5 N + 27", 8.0f, 4320.0f, 31.0, 1e-5},
    {"30 psi, N 60: 40 + 0.5 (45 - 40)", 60.0f, 4320.0f, 42.5, 1e-4},
    {"30 psi, N 95: beyond the curves", 95.0f, 4320.0f, 45.0, 1e-5},
    {"40 psi, N 8: 3 N", 8.0f, 5760.0f, 24.0, 1e-5},
    {"40 psi, N 12: on the 40 psi curve", 12.0f, 5760.0f, 31.4, 1e-4},
    {"60 psi, N 95: beyond the curves", 95.0f, 8640.0f, 45.0, 1e-5},
    {"no blow count at 0 psi", 0.0f, 0.0f, 0.0, 0.0},
    {"negative blow count at 0 psi", -3.0f, 0.0f, 0.0, 0.0},
    {"no blow count at 30 psi", 0.0f, 4320.0f, 0.0, 0.0},
    {"negative blow count at 30 psi", -2.0f, 4320.0f, 0.0, 0.0},
    {"negative blow count at 60 psi", -2.0f, 8640.0f, 0.0, 0.0},
};

// The stresses are the psi in the case names times 144, so 1440 psf is 10 psi, halfway (w = 0.5)
// between the 0 and 20 psi curves. N 4 reads 34 on one and 30 on the other, so the expected angle
// is 32.
TEST(FrictionAngleFromSptChart, ReadsTheCurvesAndGivesZeroWithoutBlowCount) {
  for (const AngleCase& c : kChartCases) {
    const float phi = FrictionAngleFromSptChart(c.blowCount, c.stress);
    // Checking this apart reports an infinite or NaN angle as such, beyond a failed closeness
    // test.
    EXPECT_TRUE(std::isfinite(phi)) << c.what;
    EXPECT_NEAR(phi, c.degrees, c.tolerance) << c.what;
  }
}

// 27.5 + 9.2 log10(N sqrt(2115.7 / max(240, stress))).
double ClosedForm(double n, double stress) {
  // The stress is floored at 240 psf before the square root, so any smaller stress reads as 240.
  // At 2115.7 psf the root is 1, and N 10 gives 27.5 + 9.2 x 1 = 36.7.
  return 27.5 + 9.2 * std::log10(n * std::sqrt(2115.7 / std::max(240.0, stress)));
}

// Most expected angles come from ClosedForm itself, so these rows test the floor and the
// blow-count guard rather than separate hand values. At 8000 psf the root is about 0.514, so N 1
// falls below 27.5 at about 24.8.
const AngleCase kClosedFormCases[] = {
    {"N 10 at one atmosphere", 10.0f, 2115.7f, 36.7, 1e-4},
    {"N 10 at 100 psf counts as 240", 10.0f, 100.0f, ClosedForm(10.0, 240.0), 1e-4},
    {"N 10 at 240 psf", 10.0f, 240.0f, ClosedForm(10.0, 240.0), 1e-4},
    {"N 30 at 4000 psf", 30.0f, 4000.0f, ClosedForm(30.0, 4000.0), 1e-4},
    {"N 1 at 8000 psf: below 27.5", 1.0f, 8000.0f, ClosedForm(1.0, 8000.0), 1e-4},
    {"no blow count", 0.0f, 1000.0f, 0.0, 0.0},
    {"negative blow count", -1.0f, 1000.0f, 0.0, 0.0},
};

TEST(FrictionAngleFromSpt, ClosedFormAndZeroWithoutBlowCount) {
  for (const AngleCase& c : kClosedFormCases) {
    const float phi = FrictionAngleFromSpt(c.blowCount, c.stress);
    EXPECT_TRUE(std::isfinite(phi)) << c.what;
    EXPECT_NEAR(phi, c.degrees, c.tolerance) << c.what;
  }
}

}  // namespace
}  // namespace tarvik
