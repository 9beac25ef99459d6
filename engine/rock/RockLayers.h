// Layer values read by the rock methods at a depth within a layer.
#pragma once

#include "storage/EngineCommon.h"

namespace tarvik {

// A layer property at the depth z (ft) below the top of layer I, linear
// between its top and bottom values over the thickness H = XBOT(I) -
// XBOT(I-1) (LayerValueAtDepth). z is held to [0, H], so no property is
// extrapolated beyond its layer; a layer without thickness gives its top
// value. Reads XBOT from E.
float RockLayerValue(const LayerReal& top, const LayerReal& bottom, int layer, float depthInLayer);

}  // namespace tarvik
