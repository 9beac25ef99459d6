// The three weak-rock design charts, read against their published nodes and
// by hand interpolation between them: band edges (lower bound inclusive),
// arguments below the first abscissa (the last band's first column), rows
// held at their first and last ordinates, extrapolation beyond the last
// column, and the factor n held at 0 or above.
#include "rock/RockCharts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvik {
namespace {

enum class Chart { M, Alpha, N };

struct ChartCase {
  const char* what;
  Chart chart;
  float first;   // slump (in), stress ratio, or modulus ratio
  float second;  // depth (ft), qu (psf), or strength ratio
  double expected;
  double tolerance;
};

float Read(Chart chart, float first, float second) {
  switch (chart) {
    case Chart::M:
      return ConcretePressureFactorM(first, second);
    case Chart::Alpha:
      return AdhesionFactorAlpha(first, second);
    default:
      return SideCapFactorN(first, second);
  }
}

const ChartCase kChartCases[] = {
    // M by slump and depth.
    {"M at the surface", Chart::M, 5.0f, 0.0f, 1.0, 1e-6},
    {"M at the last node", Chart::M, 8.86f, 39.37f, 0.90, 1e-6},
    {"M on a band edge takes that column", Chart::M, 6.89f, 26.25f, 0.75, 1e-6},
    {"M slump below the first row reads 5.0", Chart::M, 4.0f, 20.0f,
     0.52 + (0.47 - 0.52) * (20.0 - 13.12) / (26.25 - 13.12), 1e-5},
    {"M slump above the last row reads 8.86", Chart::M, 10.0f, 30.0f,
     1.0 + (0.90 - 1.0) * (30.0 - 26.25) / (39.37 - 26.25), 1e-5},
    {"M between rows and columns", Chart::M, 6.0f, 6.56f,
     1.0 + ((0.52 + (0.96 - 0.52) * (1.0 / 1.89)) - 1.0) * (6.56 / 13.12), 1e-5},
    {"M beyond 39.37 ft extends the last segment", Chart::M, 5.0f, 40.0f,
     0.47 + (0.35 - 0.47) * (40.0 - 26.25) / (39.37 - 26.25), 1e-5},
    {"M below 0 ft takes the 26.25 ft column", Chart::M, 6.89f, -1.0f, 0.75, 1e-6},
    // alpha by stress ratio and qu.
    {"alpha at the first node", Chart::Alpha, 1.0f, 10415.0f, 0.20, 1e-6},
    {"alpha at the last node", Chart::Alpha, 7.0f, 104150.0f, 0.156, 1e-6},
    {"alpha midway between columns", Chart::Alpha, 2.5f, 20830.0f, 0.2675, 1e-6},
    {"alpha between rows", Chart::Alpha, 3.0f, 31245.0f, 0.30 + (0.208 - 0.30) * 0.5, 1e-5},
    {"alpha qu above the last row reads 104150", Chart::Alpha, 7.0f, 200000.0f, 0.156, 1e-6},
    {"alpha below the first abscissa takes the column of 6", Chart::Alpha, 0.5f, 20830.0f, 0.44, 1e-6},
    {"alpha beyond 7 extends the 6 to 7 segment", Chart::Alpha, 8.0f, 20830.0f, 0.47 + (0.47 - 0.44), 1e-5},
    // n by modulus ratio and strength ratio.
    {"n at the first node", Chart::N, 400.0f, 5.0f, 0.5, 1e-6},
    {"n at the last node", Chart::N, 4000.0f, 48.0f, 0.0, 1e-6},
    {"n inside the first band", Chart::N, 450.0f, 5.0f, 0.5, 1e-6},
    {"n between rows and columns", Chart::N, 1250.0f, 20.0f,
     (0.38 + (0.29 - 0.38) * 0.6) + ((0.35 + (0.255 - 0.35) * 0.6) - (0.38 + (0.29 - 0.38) * 0.6)) * 0.5, 1e-5},
    {"n below 400 takes the 3000 column", Chart::N, 300.0f, 14.0f, 0.24, 1e-6},
    {"n beyond 4000 extends the 3000 to 4000 segment", Chart::N, 5000.0f, 14.0f, 0.20, 1e-5},
    {"n extended below 0 is held at 0", Chart::N, 5000.0f, 24.0f, 0.0, 0.0},
    {"n for a huge modulus ratio on flat columns stays finite", Chart::N, 1e38f, 5.0f, 0.40, 1e-6},
    {"n for a huge modulus ratio on falling columns is 0", Chart::N, 1e38f, 14.0f, 0.0, 0.0},
};

TEST(RockCharts, ReadTheChartsAsPublished) {
  for (const ChartCase& c : kChartCases) {
    const float value = Read(c.chart, c.first, c.second);
    EXPECT_TRUE(std::isfinite(value)) << c.what;
    EXPECT_NEAR(value, c.expected, c.tolerance) << c.what;
  }
}

}  // namespace
}  // namespace tarvik
