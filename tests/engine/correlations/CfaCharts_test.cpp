// CFA side-resistance charts: readings at breakpoints, between them, beyond
// the last one, and across the blends of the LPC cone curves.
#include <gtest/gtest.h>

#include <string>

#include "correlations/Correlations.h"

namespace tarvik {
namespace {

using Chart = void (*)(float&, const float&);

struct ChartReading {
  const char* name;
  Chart chart;
  float input;
  float expected;
};

class CfaChartReading : public ::testing::TestWithParam<ChartReading> {};

TEST_P(CfaChartReading, ReadsTheChartValue) {
  const ChartReading& c = GetParam();
  float result = -1.0f;
  c.chart(result, c.input);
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
  float below = 0.0f;
  float at = 0.0f;
  CfaClayConeSideResistance(below, 25061.999f);
  CfaClayConeSideResistance(at, 25062.0f);
  EXPECT_NEAR(below, at, 0.5f);
  CfaSandConeSideResistance(below, 73097.49f);
  CfaSandConeSideResistance(at, 73097.5f);
  EXPECT_NEAR(below, at, 0.5f);
  CfaSandConeSideResistance(below, 104424.99f);
  CfaSandConeSideResistance(at, 104425.0f);
  EXPECT_NEAR(below, at, 0.5f);
}

}  // namespace
}  // namespace tarvik
