// The value of a layer property at a depth within the layer: linear between
// the value at the layer's top and the value at its bottom. Shared by the
// depth step loop, the base resistance of a step and the rock methods, which
// differ only in what a depth outside the layer reads.
#pragma once

#include <cmath>

namespace tarvik {

// What a depth outside [0, thickness] reads. Each caller keeps its own rule
// because each fixes the last digits of its results:
// - EndValue: the nearer end value as it stands (the depth loop, whose last
//   step of a layer can lie past the rounded bottom);
// - ClampedDepth: the line at the depth held to [0, thickness] (the rock
//   methods; at the bottom this is top + (bottom - top) t / t, which can
//   differ from the bottom value in the last digit);
// - Extrapolated: the line continued, also over a negative thickness (the
//   base resistance of a step and the unit weights of the effective-stress
//   walk, which meets layers whose bottom lies above their top when the
//   input's depths do not increase).
enum class BeyondLayer { EndValue, ClampedDepth, Extrapolated };

// Value at depthInLayer (ft below the layer's top) of a property that is
// `top` at the layer's top and `bottom` at thickness (ft) below it:
// top + (bottom - top) s / t. A layer without thickness gives its top value:
// t = 0 under Extrapolated, t <= 0 or NaN under the other rules. Outside the
// layer, `beyond` decides (a NaN depth reads as outside: the bottom value
// under EndValue, the top value under ClampedDepth). End values a user gives
// near the largest float can make the difference or its product with s
// overflow although the value lies between them: the value is then formed as
// top (1 - s/t) + bottom s/t, which is finite; that form is used only where
// the first is not finite, so every finite result keeps its digits. Reads
// nothing from E.
inline float LayerValueAtDepth(float top, float bottom, float depthInLayer, float thickness, BeyondLayer beyond) {
  const bool noThickness = beyond == BeyondLayer::Extrapolated ? thickness == 0.0f : !(thickness > 0.0f);
  if (noThickness) return top;
  float s = depthInLayer;
  if (beyond == BeyondLayer::EndValue) {
    const float fraction = s / thickness;
    if (!(fraction >= 0.0f && fraction <= 1.0f)) return fraction < 0.0f ? top : bottom;
  } else if (beyond == BeyondLayer::ClampedDepth) {
    if (!(s > 0.0f)) s = 0.0f;
    if (s > thickness) s = thickness;
  }
  const float value = top + (bottom - top) * s / thickness;
  if (std::isfinite(value) || !std::isfinite(top) || !std::isfinite(bottom)) return value;
  const float fraction = s / thickness;
  return top * (1.0f - fraction) + bottom * fraction;
}

// The depth loop walks whole feet: it rounds each layer's bottom to the
// nearest whole foot (halves away from zero) in place, and the layer below
// starts at that rounded depth. depthFeet in ft, finite; reads nothing from E.
inline float WholeFootDepth(float depthFeet) { return std::round(depthFeet); }

// A strength or diameter read at a step that came out below both end values
// (only rounding can put it there within the layer) takes the top value.
inline float TopValueIfBelowBothEnds(float value, float top, float bottom) {
  return value < top && value < bottom ? top : value;
}

}  // namespace tarvik
