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

// The layer of a depth-loop step, and the unit weight (pcf) the walk took for
// it at its last slice in it. A walk that does not reach the layer leaves the
// weight as it was; layer 0 watches none.
struct WatchedLayer {
  int layer;
  float weightPcf;
};

// Unit weight of layer I at depth k (ft), noted for the watched layer; returns
// its effective value. The layer's own top and the copy of its bottom as read
// are used (the depth loop rounds XBOT in place). A layer of zero thickness
// takes its top value.
float EffectiveUnitWeightAt(int layer, float k, WatchedLayer& watched) {
  const float top = E.Layer.XTOP(layer);
  const float bottom = E.Layer.BottomDepthCopy(layer);
  const float gt = E.Layer.UnitWeightTop(layer);
  const float gb = E.Layer.UnitWeightBottom(layer);
  const float thickness = bottom != top ? bottom - top : 0.0f;  // equal depths, infinite ones too: none
  const float gamma = LayerValueAtDepth(gt, gb, k - top, thickness, BeyondLayer::Extrapolated);
  if (layer == watched.layer) watched.weightPcf = gamma;
  StressWalkCache& cache = E.StressWalk;
  if (cache.Enabled == 1) {
    cache.LastSlice(layer) = static_cast<int32_t>(k);
    cache.LastWeight(layer) = gamma;
  }
  return E.Problem.WaterTableDepth < k ? gamma - kWaterUnitWeightPcf : gamma;
}

// The walk from slice `from` to slice n (both whole feet), adding to sum and
// moving layer down as it crosses layer bottoms.
void WalkSlices(int from, int n, float& sum, int& layer, WatchedLayer& watched) {
  for (int slice = from; slice <= n; ++slice) {
    const float k = static_cast<float>(slice);
    const float effective = EffectiveUnitWeightAt(layer, k, watched);
    const float bottom = E.Layer.BottomDepthCopy(layer);
    if (bottom >= k) {
      sum += effective;
    } else {
      sum += (bottom - (k - 1.0f)) * effective;
      if (layer <= E.LayerCount) {
        ++layer;
        const float below = EffectiveUnitWeightAt(layer, k, watched);
        sum += (k - E.Layer.XTOP(layer)) * below;
      }
    }
  }
}

// The cached walk: a walk deeper than the last continues it. The watched
// layer first takes the weight the slices already walked left for it, so that
// it ends with the weight a walk from the surface leaves.
float ContinueCachedWalk(int n, WatchedLayer& watched) {
  StressWalkCache& cache = E.StressWalk;
  if (n < cache.Slices || cache.Slices < 1) {
    cache.Slices = 0;
    cache.Sum = 0.0f;
    cache.Layer = 2;
    for (int i = 1; i <= kLayerSlots; ++i) cache.LastSlice(i) = 0;
  }
  if (watched.layer > 0 && cache.LastSlice(watched.layer) > 0) watched.weightPcf = cache.LastWeight(watched.layer);
  WalkSlices(cache.Slices + 1, n, cache.Sum, cache.Layer, watched);
  cache.Slices = n;
  return cache.Sum;
}

// EffectiveVerticalStress, noting on the way the watched layer's unit weight.
float WalkedStress(float depth, WatchedLayer& watched) {
  // Whole feet, toward zero. Depths are bounded well inside the profile's
  // capacity; the bound here only keeps the conversion defined.
  if (!(depth >= 1.0f)) return 0.0f;
  const int n = static_cast<int>(std::min(depth, 1.0e6f));
  if (E.StressWalk.Enabled == 1) return ContinueCachedWalk(n, watched);

  float sum = 0.0f;
  int layer = 2;
  WalkSlices(1, n, sum, layer, watched);
  return sum;
}

}  // namespace

void StartStressWalkCache() {
  E.StressWalk = StressWalkCache{};
  E.StressWalk.Enabled = 1;
}

float EffectiveVerticalStress(float depth) {
  WatchedLayer none{0, 0.0f};
  return WalkedStress(depth, none);
}

StepStress EffectiveStressAtStep(float depthFeet, int layer, float stepUnitWeightPcf) {
  // The walk puts the unit weight it takes for the layer over the step's own.
  WatchedLayer watched{layer, stepUnitWeightPcf};
  const float stress = WalkedStress(depthFeet, watched);
  return {stress, watched.weightPcf};
}

}  // namespace tarvik
