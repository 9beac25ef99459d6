// Side factors of granular soils: beta of sand with its loose-sand reduction
// in both written forms, its range, and the gravel betas with their limits.
#include "correlations/SideFactors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <limits>

namespace tarvik {
namespace {

constexpr double kMetre = 1.0 / 0.3048;  // ft

struct FactorCase {
  const char* what;
  float (*factor)(float depthFeet, float blowCount);
  float depthFeet;
  float blowCount;
  double expected;
  double tolerance;
};

float BetaDivided(float z, float n) { return SandBeta(z, n, LooseSandRatio::DividedBy15); }
float BetaTimesReciprocal(float z, float n) { return SandBeta(z, n, LooseSandRatio::TimesOneFifteenth); }
float GravellySand(float z, float) { return GravellySandBeta(z); }
float Gravel(float z, float) { return GravelBeta(z); }

const FactorCase kCases[] = {
    {"sand at 16 ft, N 20: 1.5 - 0.135 x 4", BetaDivided, 16.0f, 20.0f, 0.96, 1e-6},
    {"sand at 16 ft, N 10: 0.96 x 10 / 15", BetaDivided, 16.0f, 10.0f, 0.64, 1e-6},
    {"sand at 16 ft, N 10, estimates' form", BetaTimesReciprocal, 16.0f, 10.0f, 0.64, 1e-6},
    {"sand at 16 ft, N 15 on the breakpoint: unreduced", BetaDivided, 16.0f, 15.0f, 0.96, 1e-6},
    {"sand at 16 ft, no blow count: unreduced", BetaTimesReciprocal, 16.0f, 0.0f, 0.96, 1e-6},
    {"sand at 144 ft: 1.5 - 0.135 x 12, not limited", BetaDivided, 144.0f, 20.0f, -0.12, 1e-6},
    {"gravelly sand at 10 m: 2 - 0.15 x 10^0.75", GravellySand, static_cast<float>(10.0 * kMetre), 0.0f,
     2.0 - 0.15 * std::pow(10.0, 0.75), 1e-5},
    {"gravelly sand at the surface: 2 held to 1.8", GravellySand, 0.0f, 0.0f, 1.8, 1e-6},
    {"gravelly sand at 100 m: held to 0.25", GravellySand, static_cast<float>(100.0 * kMetre), 0.0f, 0.25, 0.0},
    {"gravel at 10 m: 3.4 exp(-0.85)", Gravel, static_cast<float>(10.0 * kMetre), 0.0f, 3.4 * std::exp(-0.85), 1e-5},
    {"gravel at the surface: 3.4 held to 3", Gravel, 0.0f, 0.0f, 3.0, 0.0},
    {"gravel at 50 m: held to 0.25", Gravel, static_cast<float>(50.0 * kMetre), 0.0f, 0.25, 0.0},
    {"gravel far above the surface: held to 3", Gravel, -1e38f, 0.0f, 3.0, 0.0},
};

TEST(SideFactors, BetaOfSandAndOfGravels) {
  for (const FactorCase& c : kCases) EXPECT_NEAR(c.factor(c.depthFeet, c.blowCount), c.expected, c.tolerance) << c.what;
}

// The two written forms of the loose-sand ratio, compared exactly: a tolerance
// hides the last bit that tells them apart. At the surface beta is 1.5
// exactly. 7 / 15 rounds to 0.46666667 and 1.5 times it to 0.7 to the nearest
// float, 0x1.666666p-1 (0.69999999); 0.06666667 is a float above 1 / 15, 7
// times it rounds one bit higher, to 0.4666667, and 1.5 times that is the
// next float up, 0x1.666668p-1 (0.70000005).
TEST(SideFactors, LooseSandRatioInItsTwoWrittenForms) {
  struct RatioCase {
    const char* what;
    LooseSandRatio ratio;
    float blowCount;
    float expected;
  };
  const RatioCase cases[] = {
      {"N 7 divided by 15", LooseSandRatio::DividedBy15, 7.0f, 0x1.666666p-1f},
      {"N 7 times 0.06666667", LooseSandRatio::TimesOneFifteenth, 7.0f, 0x1.666668p-1f},
  };
  for (const RatioCase& c : cases) {
    const float beta = SandBeta(0.0f, c.blowCount, c.ratio);
    EXPECT_EQ(beta, c.expected) << c.what << ": " << std::hexfloat << beta << " against " << c.expected;
  }
}

TEST(SideFactors, SandBetaRange) {
  struct RangeCase {
    const char* what;
    float factor;
    float expected;
  };
  const RangeCase cases[] = {
      {"below 0.25", 0.1f, 0.25f}, {"within", 0.7f, 0.7f}, {"above 1.2", 1.5f, 1.2f},
      {"on 0.25", 0.25f, 0.25f},   {"on 1.2", 1.2f, 1.2f}, {"negative beta of deep sand", -0.12f, 0.25f},
  };
  for (const RangeCase& c : cases) EXPECT_EQ(WithinSandBetaRange(c.factor), c.expected) << c.what;
  EXPECT_TRUE(std::isnan(WithinSandBetaRange(std::numeric_limits<float>::quiet_NaN())));
}

// 0.47 N^m atmospheres of 2115.7 psf.
TEST(SideFactors, PreconsolidationStressOfSandFromTheBlowCount) {
  EXPECT_NEAR(SandPreconsolidationStressPsf(20.0f, 0.5f), 0.47 * 2115.7 * std::sqrt(20.0), 1e-2);
  EXPECT_NEAR(SandPreconsolidationStressPsf(10.0f, 1.0f), 0.47 * 2115.7 * 10.0, 1e-2);
  EXPECT_EQ(SandPreconsolidationStressPsf(0.0f, 0.5f), 0.0f);
}

}  // namespace
}  // namespace tarvik
