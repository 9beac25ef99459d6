// Effective vertical stress at a depth, summed over one-foot slices of the
// layered profile. Each slice is weighted by the unit weight of its layer at
// the slice's lower depth, submerged (less 62.4 pcf) when the water table lies
// above that depth. A slice that crosses a layer bottom is split there, and
// the walk moves down at most one layer per slice.
#include <algorithm>

#include "correlations/Correlations.h"
#include "storage/EngineCommon.h"

namespace tarvik {

namespace {

constexpr float kWaterUnitWeight = 62.4f;

// Unit weight of layer I at depth k (ft), recorded as the layer's step unit
// weight; returns its effective value. The layer's own top and the copy of
// its bottom as read are used (the depth loop rounds XBOT in place). A layer
// of zero thickness takes its top value.
float EffectiveUnitWeightAt(int layer, float k) {
  const float top = E.Layer.XTOP(layer);
  const float bottom = E.Layer.BottomDepthCopy(layer);
  const float gt = E.Layer.UnitWeightTop(layer);
  const float gb = E.Layer.UnitWeightBottom(layer);
  float gamma = gt;
  if (bottom != top) gamma = gt + (gb - gt) * (k - top) / (bottom - top);
  E.Layer.StepUnitWeight(layer) = gamma;
  return E.Problem.WaterTableDepth < k ? gamma - kWaterUnitWeight : gamma;
}

}  // namespace

float EffectiveVerticalStress(const float& depth) {
  // Whole feet, toward zero. Depths are bounded well inside the profile's
  // capacity; the bound here only keeps the conversion defined.
  if (!(depth >= 1.0f)) return 0.0f;
  const int n = static_cast<int>(std::min(depth, 1.0e6f));

  float sum = 0.0f;
  int layer = 2;
  for (int slice = 1; slice <= n; ++slice) {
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
  return sum;
}

}  // namespace tarvik
