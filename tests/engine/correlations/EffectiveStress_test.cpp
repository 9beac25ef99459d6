// Effective vertical stress summed over one-foot slices of the profile.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "correlations/Correlations.h"
#include "storage/EngineCommon.h"
#include "support/LayerProfile.h"

namespace tarvik {
namespace {

using test::AddLayer;

struct StressCase {
  const char* what;
  std::function<void()> profile;
  float depth;
  double expected;  // psf, worked by hand slice by slice
};

const StressCase kCases[] = {
    {"above one foot nothing is summed", [] { AddLayer(SoilType::Sand, 20.0f, 120.0f); }, 0.9f, 0.0},
    {"negative depth", [] { AddLayer(SoilType::Sand, 20.0f, 120.0f); }, -3.0f, 0.0},
    {"one layer above the water table: 3 x 120",
     [] {
       AddLayer(SoilType::Sand, 20.0f, 120.0f);
       E.Problem.WaterTableDepth = 5.0f;
     },
     3.0f, 360.0},
    {"one layer, water table at 5 ft: 5 x 120 + 5 x 57.6",
     [] {
       AddLayer(SoilType::Sand, 20.0f, 120.0f);
       E.Problem.WaterTableDepth = 5.0f;
     },
     10.0f, 888.0},
    {"a fractional depth counts its whole feet only",
     [] {
       AddLayer(SoilType::Sand, 20.0f, 120.0f);
       E.Problem.WaterTableDepth = 5.0f;
     },
     10.7f, 888.0},
    {"boundary at a whole foot: 5 x 100 + 3 x 120",
     [] {
       AddLayer(SoilType::Clay, 5.0f, 100.0f);
       AddLayer(SoilType::Sand, 20.0f, 120.0f);
       E.Problem.WaterTableDepth = 100.0f;
     },
     8.0f, 860.0},
    {"boundary at 5.5 ft splits slice 6: 500 + 0.5 x 100 + 0.5 x 120 + 240",
     [] {
       AddLayer(SoilType::Clay, 5.5f, 100.0f);
       AddLayer(SoilType::Sand, 20.0f, 120.0f);
       E.Problem.WaterTableDepth = 100.0f;
     },
     8.0f, 850.0},
    {"the walk uses the bottom as read, not the bottom rounded by the depth loop",
     [] {
       AddLayer(SoilType::Clay, 5.5f, 100.0f);
       AddLayer(SoilType::Sand, 20.0f, 120.0f);
       E.Layer.XBOT(2) = 6.0f;
       E.Problem.WaterTableDepth = 100.0f;
     },
     8.0f, 850.0},
    {"split slice below the water table: both parts submerged",
     [] {
       AddLayer(SoilType::Clay, 5.5f, 100.0f);
       AddLayer(SoilType::Sand, 20.0f, 120.0f);
       E.Problem.WaterTableDepth = 4.0f;
     },
     7.0f, 4 * 100.0 + 37.6 + 0.5 * 37.6 + 0.5 * 57.6 + 57.6},
    {"unit weight varying with depth, water table at 2 ft: 102 + 104 + 43.6 + 45.6",
     [] {
       const int i = AddLayer(SoilType::Sand, 10.0f, 100.0f);
       E.Layer.UnitWeightBottom(i) = 120.0f;
       E.Problem.WaterTableDepth = 2.0f;
     },
     4.0f, 295.2},
    {"a layer of zero thickness takes its top unit weight and the sum stays right",
     [] {
       AddLayer(SoilType::Clay, 5.0f, 100.0f);
       const int thin = AddLayer(SoilType::Sand, 5.0f, 110.0f);
       E.Layer.UnitWeightBottom(thin) = 130.0f;
       AddLayer(SoilType::Sand, 10.0f, 120.0f);
       E.Problem.WaterTableDepth = 100.0f;
     },
     8.0f, 860.0},
};

TEST(EffectiveVerticalStress, SumsOneFootSlicesOfTheProfile) {
  for (const StressCase& c : kCases) {
    ResetEngineCommon();
    c.profile();
    const float depth = c.depth;
    const float sigma = EffectiveVerticalStress(depth);
    EXPECT_TRUE(std::isfinite(sigma)) << c.what;
    EXPECT_NEAR(sigma, c.expected, 1e-3) << c.what;
  }
}

// The unit weight handed to the beta method with the stress: the walk's for
// the step's layer at its last slice in it, or the step's own value where the
// walk does not reach the layer. Clay 0 to 5.5 ft at 100 pcf over sand whose
// unit weight is 110 + (z - 5.5) pcf.
TEST(EffectiveStressAtStep, UnitWeightOfTheWalkOrOfTheStep) {
  struct StepCase {
    const char* what;
    float depth;
    bool lowerLayer;
    float stepUnitWeight;
    double stress;      // psf
    double unitWeight;  // pcf
  };
  const StepCase cases[] = {
      {"sand at 8 ft: the walk's 110 + 2.5", 8.0f, true, 99.0f, 5 * 100.0 + 0.5 * 100.0 + 0.5 * 110.5 + 111.5 + 112.5,
       112.5},
      {"clay at 3 ft: the walk's 100", 3.0f, false, 99.0f, 300.0, 100.0},
      {"under 1 ft: the step's own", 0.5f, false, 99.0f, 0.0, 99.0},
      {"sand at 5.8 ft, the walk still in the clay at slice 5: the step's own", 5.8f, true, 110.3f, 500.0, 110.3},
  };
  for (const StepCase& c : cases) {
    ResetEngineCommon();
    const int upper = AddLayer(SoilType::Clay, 5.5f, 100.0f);
    const int lower = AddLayer(SoilType::Sand, 20.0f, 110.0f);
    E.Layer.UnitWeightBottom(lower) = 124.5f;
    E.Problem.WaterTableDepth = 100.0f;
    const StepStress step = EffectiveStressAtStep(c.depth, c.lowerLayer ? lower : upper, c.stepUnitWeight);
    EXPECT_NEAR(step.effectiveStressPsf, c.stress, 1e-3) << c.what;
    EXPECT_NEAR(step.unitWeightPcf, c.unitWeight, 1e-4) << c.what;
  }
}

// From the start of the case loop the walk is kept between calls: deeper
// depths continue it, shallower ones start again, and every call gives the
// sum and, for a step in any layer, the unit weight of a walk from the
// surface. Each depth asks for a step in each of the three layers, a
// different one first; -1 pcf marks the step's own weight.
TEST(EffectiveVerticalStress, KeptWalkGivesTheWalkFromTheSurface) {
  const auto profile = [] {
    ResetEngineCommon();
    AddLayer(SoilType::Clay, 5.5f, 100.0f);
    const int lower = AddLayer(SoilType::Sand, 12.3f, 110.0f);
    E.Layer.UnitWeightBottom(lower) = 124.5f;
    AddLayer(SoilType::Sand, 40.0f, 121.0f);
    E.Problem.WaterTableDepth = 7.0f;
  };
  const float depths[] = {1.0f, 2.5f, 3.5f, 6.0f, 7.2f, 8.2f, 13.0f, 14.0f, 39.0f, 4.0f, 5.0f, 30.0f, 30.0f};
  const auto layerOf = [](std::size_t step) { return 2 + static_cast<int>((step / 3 + step % 3) % 3); };
  const auto walk = [&] {
    std::vector<StepStress> steps;
    for (std::size_t step = 0; step < 3 * std::size(depths); ++step)
      steps.push_back(EffectiveStressAtStep(depths[step / 3], layerOf(step), -1.0f));
    return steps;
  };
  profile();
  const std::vector<StepStress> plain = walk();
  profile();
  StartStressWalkCache();
  const std::vector<StepStress> kept = walk();
  for (std::size_t step = 0; step < plain.size(); ++step) {
    EXPECT_EQ(kept[step].effectiveStressPsf, plain[step].effectiveStressPsf) << "depth " << depths[step / 3];
    EXPECT_EQ(kept[step].unitWeightPcf, plain[step].unitWeightPcf)
        << "depth " << depths[step / 3] << ", layer " << layerOf(step);
  }
}

}  // namespace
}  // namespace tarvik
