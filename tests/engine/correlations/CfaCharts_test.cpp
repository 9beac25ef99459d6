// CFA side-resistance charts: readings at breakpoints, between them, beyond
// the last one, and across the blends of the LPC cone curves.
#include <gtest/gtest.h>

#include <string>

#include "correlations/Correlations.h"

namespace tarvik {
namespace {

using Chart = float (*)(float);

struct ChartReading {
  const char* name;
  Chart chart;
  float input;
  float expected;
};

class CfaChartReading : public ::testing::TestWithParam<ChartReading> {};

TEST_P(CfaChartReading, ReadsTheChartValue) {
  const ChartReading& c = GetParam();
  const float result = c.chart(c.input);
  EXPECT_NEAR(result, c.expected, 1e-3f * (1.0f + c.expected)) << c.name << " at " << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Charts, CfaChartReading,
    ::testing::Values(
        // Coleman and Arcement clay factor by undrained strength (psf).
        ChartReading{"clay factor", CfaClayFactorChart, 0.0f, 3.5f},
        ChartReading{"clay factor", CfaClayFactorChart, 1044.0f, 1.09f},
        ChartReading{"clay factor", CfaClayFactorChart, 6000.0f, 0.25f},
        ChartReading{"clay factor", CfaClayFactorChart, 5221.0f, 0.25f},
        // Half-way between 552 and 835 psf.
        ChartReading{"clay factor", CfaClayFactorChart, 693.5f, (2.25f + 1.32f) / 2.0f},
        // Coleman and Arcement sand factors by depth (ft).
        ChartReading{"sand chart 1", CfaSandFactorByDepth1, 5.0f, 3.0f},
        ChartReading{"sand chart 2", CfaSandFactorByDepth2, 5.0f, 2.2f + (5.0f - 3.281f) * (1.4f - 2.2f) / 3.281f},
        ChartReading{"sand chart 1", CfaSandFactorByDepth1, 11.4835f, (2.5f + 1.75f) / 2.0f},
        ChartReading{"sand chart 1", CfaSandFactorByDepth1, 82.025f, 0.2f},
        ChartReading{"sand chart 2", CfaSandFactorByDepth2, 100.0f, 0.2f},
        // LPC clay: the lower curve below 25062 psf.
        ChartReading{"clay cone", CfaClayConeSideResistance, 0.0f, 0.0f},
        ChartReading{"clay cone", CfaClayConeSideResistance, 20885.0f, 1148.7f},
        ChartReading{"clay cone", CfaClayConeSideResistance, 25061.0f,
                     1148.7f + (25061.0f - 20885.0f) * (1566.4f - 1148.7f) / 10442.5f},
        // Blend: w = 0.5 at 64743.5 psf, between the two curves.
        ChartReading{"clay cone", CfaClayConeSideResistance, 64743.5f,
                     0.5f * ((2401.8f + (64743.5f - 62655.0f) * (2506.2f - 2401.8f) / 20885.0f) +
                             (1670.8f + (64743.5f - 62655.0f) * (1712.6f - 1670.8f) / 20885.0f))},
        ChartReading{"clay cone", CfaClayConeSideResistance, 104425.0f, 2548.0f},
        ChartReading{"clay cone", CfaClayConeSideResistance, 200000.0f, 2589.7f},
        // LPC sand.
        ChartReading{"sand cone", CfaSandConeSideResistance, 73097.5f, 73097.5f * 584.8f / 104425.0f},
        ChartReading{"sand cone", CfaSandConeSideResistance, 104425.0f, 1253.1f},
        ChartReading{"sand cone", CfaSandConeSideResistance, 208850.0f, 1566.4f},
        ChartReading{"sand cone", CfaSandConeSideResistance, 730975.0f, 1691.7f},
        ChartReading{"sand cone", CfaSandConeSideResistance, 1.0e6f, 1691.7f}),
    [](const ::testing::TestParamInfo<ChartReading>& info) { return "Reading" + std::to_string(info.index); });

// The blends join their curves: just below and at the start of a blend the
// value is the same lower-curve reading, and at its end the upper curve.
TEST(CfaConeCharts, BlendsAreContinuous) {
  float below = CfaClayConeSideResistance(25061.999f);
  float at = CfaClayConeSideResistance(25062.0f);
  EXPECT_NEAR(below, at, 0.5f);
  below = CfaSandConeSideResistance(73097.49f);
  at = CfaSandConeSideResistance(73097.5f);
  EXPECT_NEAR(below, at, 0.5f);
  below = CfaSandConeSideResistance(104424.99f);
  at = CfaSandConeSideResistance(104425.0f);
  EXPECT_NEAR(below, at, 0.5f);
}

}  // namespace
}  // namespace tarvik

namespace tarvik {
namespace {

// Every breakpoint of every chart reads back its tabulated value; the cone
// curves are checked through the blend that uses them at that breakpoint.
TEST(CfaCharts, EveryBreakpointReadsItsTabulatedValue) {
  struct Point {
    double x;
    double y;
  };
  const Point clayFactor[] = {{0, 3.5},     {552, 2.25},  {835, 1.32},  {1044, 1.09}, {1462, 0.76},
                              {1880, 0.62}, {2611, 0.40}, {3133, 0.35}, {4177, 0.27}, {5221, 0.25}};
  for (const Point& p : clayFactor) {
    const float f = CfaClayFactorChart(static_cast<float>(p.x));
    EXPECT_NEAR(f, p.y, 1e-6) << "clay factor at " << p.x;
  }

  const double depth[] = {0, 3.281, 6.562, 9.843, 13.124, 16.405, 19.686, 22.967, 26.248, 32.81, 49.215, 65.62, 82.025};
  const double chart1[] = {3.0, 3.0, 3.0, 2.5, 1.75, 1.4, 1.15, 0.85, 0.75, 0.62, 0.38, 0.25, 0.2};
  const double chart2[] = {3.0, 2.2, 1.4, 1.1, 0.9, 0.78, 0.68, 0.62, 0.58, 0.5, 0.38, 0.25, 0.2};
  for (int k = 0; k < 13; ++k) {
    const float f1 = CfaSandFactorByDepth1(static_cast<float>(depth[k]));
    const float f2 = CfaSandFactorByDepth2(static_cast<float>(depth[k]));
    EXPECT_NEAR(f1, chart1[k], 1e-5) << "sand chart 1 at " << depth[k];
    EXPECT_NEAR(f2, chart2[k], 1e-5) << "sand chart 2 at " << depth[k];
  }

  // LPC clay: Q1 below 25062 psf, Q2 from 104425 psf, a blend between.
  const double clayQc[] = {0, 10442.5, 20885, 31327.5, 41770, 62655, 83540, 104425, 125310, 146195};
  const double q1[] = {0, 626.6, 1148.7, 1566.4, 1629.0, 1670.8, 1712.6, 1733.5, 1743.9, 1754.3};
  const double q2[] = {0, 1044.3, 1629.0, 1775.2, 2088.5, 2401.8, 2506.2, 2548.0, 2569.0, 2589.7};
  for (int k = 0; k < 10; ++k) {
    const double qc = clayQc[k];
    double expected = q2[k];
    if (qc < 25062.0) {
      expected = q1[k];
    } else if (qc < 104425.0) {
      const double w = (104425.0 - qc) / (104425.0 - 25062.0);
      expected = q2[k] + w * (q1[k] - q2[k]);
    }
    const float side = CfaClayConeSideResistance(static_cast<float>(qc));
    EXPECT_NEAR(side, expected, 0.02) << "clay cone at " << qc;
  }

  // LPC sand: S1 below 73097.5 psf, S2 from 104425 psf.
  const double sandQc[] = {0, 104425, 208850, 313275, 417700, 522125, 626550, 730975};
  const double s2[] = {0, 1253.1, 1566.4, 1629.0, 1670.8, 1691.7, 1691.7, 1691.7};
  for (int k = 0; k < 8; ++k) {
    const float side = CfaSandConeSideResistance(static_cast<float>(sandQc[k]));
    EXPECT_NEAR(side, s2[k], 1e-3) << "sand cone at " << sandQc[k];
  }
  // The lower sand curve S1 is read only on its first segment (0 to 584.8).
  const float side = CfaSandConeSideResistance(52212.5f);
  EXPECT_NEAR(side, 584.8 / 2.0, 1e-3);
}

}  // namespace
}  // namespace tarvik
