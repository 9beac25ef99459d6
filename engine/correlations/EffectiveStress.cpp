// Effective vertical stress at a depth, summed over one-foot slices of the
// layered profile. Each slice is weighted by the unit weight of its layer at
// the slice's lower depth, submerged (less 62.4 pcf) when the water table lies
// above that depth. A slice that crosses a layer bottom is split there, and
// the walk moves down at most one layer per slice.
#include <algorithm>

#include "correlations/Correlations.h"
#include "storage/EngineCommon.h"
#include "storage/LayerValue.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Unit weight of layer I at depth k (ft), recorded as the layer's step unit
// weight; returns its effective value. The layer's own top and the copy of
// its bottom as read are used (the depth loop rounds XBOT in place). A layer
// of zero thickness takes its top value.
float EffectiveUnitWeightAt(int layer, float k) {
  const float top = E.Layer.XTOP(layer);
  const float bottom = E.Layer.BottomDepthCopy(layer);
  const float gt = E.Layer.UnitWeightTop(layer);
  const float gb = E.Layer.UnitWeightBottom(layer);
  const float thickness = bottom != top ? bottom - top : 0.0f;  // equal depths, infinite ones too: none
  const float gamma = LayerValueAtDepth(gt, gb, k - top, thickness, BeyondLayer::Extrapolated);
  E.Layer.StepUnitWeight(layer) = gamma;
  StressWalkCache& cache = E.StressWalk;
  if (cache.Enabled == 1) {
    cache.LastSlice(layer) = static_cast<int32_t>(k);
    cache.LastWeight(layer) = gamma;
  }
  return E.Problem.WaterTableDepth < k ? gamma - kWaterUnitWeightPcf : gamma;
}

// The walk from slice `from` to slice n (both whole feet), adding to sum and
// moving layer down as it crosses layer bottoms.
void WalkSlices(int from, int n, float& sum, int& layer) {
  for (int slice = from; slice <= n; ++slice) {
    const float k = static_cast<float>(slice);
    const float effective = EffectiveUnitWeightAt(layer, k);
    const float bottom = E.Layer.BottomDepthCopy(layer);
    if (bottom >= k) {
      sum += effective;
    } else {
      sum += (bottom - (k - 1.0f)) * effective;
      if (layer <= E.LayerCount) {
        ++layer;
        const float below = EffectiveUnitWeightAt(layer, k);
        sum += (k - E.Layer.XTOP(layer)) * below;
      }
    }
  }
}

// The cached walk: a walk deeper than the last continues it; the unit weights
// recorded by the slices already walked are recorded again first, so that
// every layer ends with the weight a walk from the surface leaves.
float ContinueCachedWalk(int n) {
  StressWalkCache& cache = E.StressWalk;
  if (n < cache.Slices || cache.Slices < 1) {
    cache.Slices = 0;
    cache.Sum = 0.0f;
    cache.Layer = 2;
    for (int i = 1; i <= kLayerSlots; ++i) cache.LastSlice(i) = 0;
  }
  for (int i = 1; i <= kLayerSlots; ++i)
    if (cache.LastSlice(i) > 0) E.Layer.StepUnitWeight(i) = cache.LastWeight(i);
  WalkSlices(cache.Slices + 1, n, cache.Sum, cache.Layer);
  cache.Slices = n;
  return cache.Sum;
}

}  // namespace

void StartStressWalkCache() {
  E.StressWalk = StressWalkCache{};
  E.StressWalk.Enabled = 1;
}

float EffectiveVerticalStress(float depth) {
  // Whole feet, toward zero. Depths are bounded well inside the profile's
  // capacity; the bound here only keeps the conversion defined.
  if (!(depth >= 1.0f)) return 0.0f;
  const int n = static_cast<int>(std::min(depth, 1.0e6f));
  if (E.StressWalk.Enabled == 1) return ContinueCachedWalk(n);

  float sum = 0.0f;
  int layer = 2;
  WalkSlices(1, n, sum, layer);
  return sum;
}

StepStress EffectiveStressAtStep(float depthFeet, int layer, float stepUnitWeightPcf) {
  // The walk records the unit weight of every layer it reaches, this one
  // included, over the step's own value.
  E.Layer.StepUnitWeight(layer) = stepUnitWeightPcf;
  const float stress = EffectiveVerticalStress(depthFeet);
  return {stress, E.Layer.StepUnitWeight(layer)};
}

}  // namespace tarvik
