// Nc by undrained strength, read on and between its breakpoints, and the two
// written forms of its reduction for a shallow base.
#include "correlations/BearingFactors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

// One row of the Nc table: the strength fed to NcByStrength, the expected Nc and the allowed gap.
// A zero tolerance demands an exact value, used where the table is flat or two pieces meet.
struct NcCase {
  const char* what;
  float strengthPsf;
  double expected;
  double tolerance;
};

// Rows sit on 500, 1000 and 2000 psf and one psf below each, checking that the pieces meet: 999
// psf gives 5 + 0.003 x 999 = 7.997, while 1000 psf gives 8 from either piece.
const NcCase kStrengthCases[] = {
    {"no strength", 0.0f, 6.5, 0.0},
    {"just below 500 psf", 499.0f, 6.5, 0.0},
    {"on 500 psf: both branches give 6.5", 500.0f, 6.5, 0.0},
    {"750 psf: 5 + 0.003 x 750", 750.0f, 7.25, 1e-6},
    {"on 1000 psf: both branches give 8", 1000.0f, 8.0, 0.0},
    {"just below 1000 psf: 5 + 0.003 x 999", 999.0f, 7.997, 1e-6},
    {"1500 psf: 7 + 0.001 x 1500", 1500.0f, 8.5, 1e-6},
    {"on 2000 psf: both branches give 9", 2000.0f, 9.0, 0.0},
    {"just below 2000 psf: 7 + 0.001 x 1999", 1999.0f, 8.999, 1e-6},
    {"stiff clay", 6000.0f, 9.0, 0.0},
};

TEST(NcByStrength, ReadsTheTableOnAndBetweenItsBreakpoints) {
  // Streaming the row's text into the failure message lets a failing row name itself.
  for (const NcCase& c : kStrengthCases) EXPECT_NEAR(NcByStrength(c.strengthPsf), c.expected, c.tolerance) << c.what;
}

// Db in the table's comment is baseDiameterFeet, and every expected value assumes an unreduced Nc
// of 9.
struct ShallowCase {
  const char* what;
  float depthFeet;
  float baseDiameterFeet;
  double expected;  // of Nc = 9
};

// Nc (2/3 + z / (9 Db)) below z = 3 Db.
const ShallowCase kShallowCases[] = {
    {"at the surface: 2/3 Nc", 0.0f, 3.0f, 6.0},
    {"z = 1.5 Db: 9 x (2/3 + 1/6)", 4.5f, 3.0f, 7.5},
    {"z = 3 Db: the full Nc", 9.0f, 3.0f, 9.0},
    {"z = 5 Db: the full Nc", 15.0f, 3.0f, 9.0},
};

TEST(ShallowBaseNc, BothWrittenFormsReduceBelowThreeBaseDiameters) {
  for (const ShallowCase& c : kShallowCases) {
    // The two forms must agree. The ratio form takes z / Db already divided, and the depth form
    // takes z and Db apart. For example, z = 4.5 and Db = 3 give a ratio of 1.5, so 9 x (2/3 + 1.5
    // / 9) = 6 + 1.5 = 7.5.
    EXPECT_NEAR(ShallowBaseNcByRatio(9.0f, c.depthFeet / c.baseDiameterFeet), c.expected, 1e-5) << c.what;
    EXPECT_NEAR(ShallowBaseNcByDepth(9.0f, c.depthFeet, c.baseDiameterFeet), c.expected, 1e-5) << c.what;
  }
}

}  // namespace
}  // namespace tarvik
